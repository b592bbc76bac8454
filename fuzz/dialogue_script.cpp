// Fuzz target for dialogue scripts: any bytes are split into lines and their speaker tags resolved,
// and the author check runs over them; neither may crash, and every speaker found is in the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogue/DialogueScript.h"
#include "dialogue/SpeakerList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    for (const tw::ScriptLine& line : tw::ParseDialogueScript(script, tw::kSpeakerTags)) {
        if (line.speaker < -1 || line.speaker >= int(tw::kSpeakerTags.size())) {
            std::abort();
        }
    }
    tw::CheckDialogueScript(script, tw::kSpeakerTags, "fuzz.txt");
    return 0;
}
