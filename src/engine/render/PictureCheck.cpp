// --check-content: every picture under the content folder decodes. Loading reads only a picture's
// size, and a game rasterises each one when it is first drawn, so this is where a damaged picture
// is found before a player meets it.
#include "engine/core/ContentChecks.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace tw {

namespace {

void CheckPictures(Resources& resources, std::vector<ContentProblem>& problems) {
    for (const std::string& path : ContentFilesEndingIn(resources, {".svg", ".png"})) {
        try {
            auto sprite = Sprite::LoadAsset(resources, path);
            // The smallest size proves the document decodes without the cost of a full picture.
            sprite->Rasterize(sprite->BucketOf(0.0f) - 100);
        } catch (const ContentError& e) {
            problems.insert(problems.end(), e.problems().begin(), e.problems().end());
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(Pictures, {"every picture decodes", CheckPictures, nullptr});

}  // namespace tw
