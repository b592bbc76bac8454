// The speaker table shared by every scene: position n belongs to speaker tag n of kSpeakerTags.
// Loaded from a JSON data file ({"speakers": [{"tag": "[SpeakerKyle]", "face": "art/faces/kyle.svg",
// "speakerName_ENG": ..., "speakerName_JPN": ...}]}); each entry names its tag so that a table out
// of order is refused, with the file and the entry named, instead of giving lines the wrong face.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/Speaker.h"
#include "engine/Engine.h"

namespace tw {

inline constexpr const char* kSpeakerListPath = "speakers/speakers.json";

// The speaker tags, in table order; a tag selects the speaker at its position. New looks go at the
// end, so that every other tag keeps its position.
inline constexpr std::array<const char*, 18> kSpeakerTags = {
    "[SpeakerKyle]",     "[SpeakerAna]",          "[SpeakerAna_Hospital]",  "[SpeakerAna_Blue]",
    "[SpeakerDoc]",      "[SpeakerMax_Puppy]",    "[SpeakerMax_Adult]",     "[SpeakerNaomi]",
    "[SpeakerJikyle]",   "[SpeakerNaolami_Side]", "[SpeakerNaolami_Front]", "[SpeakerDelanna]",
    "[SpeakerLex]",      "[SpeakerEnemy]",        "[SpeakerRadio]",         "[SpeakerSoul]",
    "[SpeakerAircraft]", "[SpeakerKyle_Uniform]"};

struct SpeakerList {
    std::vector<Speaker> speakers;

    // Reads and checks the table; throws ContentError naming the file and the entry.
    static std::shared_ptr<SpeakerList> LoadAsset(Resources& resources, const std::string& path);
};

}  // namespace tw
