/*
 * Reads the speaker table into a SpeakerList and checks it against kSpeakerTags on the way. The
 * data is first bound to file-shaped structs that still carry the tag; after the comparison the
 * tag is dropped, and a speaker is known by its position alone.
 */
#include "dialogue/SpeakerList.h"

namespace tw {

namespace {

// The file's shape: each entry names its tag, which the game's table fixes by position.
struct SpeakerEntry {
    std::string tag;
    Asset<Sprite> face;
    std::string speakerName_ENG;
    std::string speakerName_JPN;

    static void Reflect(StructBuilder<SpeakerEntry>& b) {
        b.Field("tag", &SpeakerEntry::tag);
        b.Field("face", &SpeakerEntry::face);
        b.Field("speakerName_ENG", &SpeakerEntry::speakerName_ENG);
        b.Field("speakerName_JPN", &SpeakerEntry::speakerName_JPN);
    }
};

struct SpeakerFile {
    std::vector<SpeakerEntry> speakers;

    static void Reflect(StructBuilder<SpeakerFile>& b) { b.Field("speakers", &SpeakerFile::speakers); }
};

}  // namespace

std::shared_ptr<SpeakerList> SpeakerList::LoadAsset(Resources& resources, const std::string& path) {
    auto list = std::make_shared<SpeakerList>();
    ReadDataFile(resources, path, [&](const Node& node, BindContext& ctx) {
        SpeakerFile file;
        ReadField(node, file, ctx);
        // The pushed names tell where a problem lies, such as entry 3 of "speakers". Each push
        // needs its pop, or later problems would be reported under the wrong place.
        ctx.PushField("speakers");
        if (file.speakers.size() != kSpeakerTags.size()) {
            ctx.Problem("has " + std::to_string(file.speakers.size()) + " entries; there are " +
                        std::to_string(kSpeakerTags.size()) + " speaker tags");
        }
        for (size_t i = 0; i < file.speakers.size(); ++i) {
            const SpeakerEntry& entry = file.speakers[i];
            ctx.PushField("[" + std::to_string(i) + "]");
            // The bound keeps a table that is too long from reading past the tags: with 18 tags,
            // an entry at index 18 has none to compare with. The tags are compared by content, not
            // by address.
            if (i < kSpeakerTags.size() && entry.tag != kSpeakerTags[i]) {
                ctx.Problem("tag is \"" + entry.tag + "\"; entry " + std::to_string(i) + " belongs to " +
                            kSpeakerTags[i]);
            }
            if (entry.face == nullptr) {
                ctx.Problem("face is missing");
            }
            ctx.PopField();
            list->speakers.push_back({entry.face, entry.speakerName_ENG, entry.speakerName_JPN});
        }
        ctx.PopField();
    });
    return list;
}

}  // namespace tw
