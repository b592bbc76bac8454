// --check-content, a reviewer's hint questions for every scene: does every puzzle step (a hint that
// is not an intermission) have a target, and can a player act on that target? The finger and the
// autoplayer go to the target: it must carry a tap area, a walk-in trigger area or be an interface
// element (a collider counts as a tap area even when it starts switched off, since scripts switch tap
// areas on as the story goes), and a target that nothing moves must lie where the player can bring
// it on screen (a tap area within the view of some camera position the camera can take, at the
// narrowest screen the game supports, 4:3) or walk into it (a trigger inside the player's walking
// limits). Targets that move (animated, physical or moved by an action component) are only checked
// for their tap area: where they stand when the hint is current is known only when playing.
#include <algorithm>
#include <cmath>

#include "actions/Initiator_MoveRigidbody.h"
#include "actions/Initiator_MoveTranslate.h"
#include "camera/Cam_Follow.h"
#include "engine/anim/Animator.h"
#include "engine/core/ContentChecks.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "hints/HintList.h"
#include "player/PlayerControl.h"

namespace tw {

namespace {

constexpr float kNarrowestAspect = 4.0f / 3.0f;

struct Span {
    float min;
    float max;
    bool Contains(float x) const { return x >= min && x <= max; }
};

// Where the camera's centre can be: the follow limits, met by where the player can walk.
struct Reach {
    Span view{-1e9f, 1e9f};
    Span walk{-1e9f, 1e9f};
};

bool Moves(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o->GetComponent<Animator>() || o->GetComponent<Rigidbody2D>() ||
            o->GetComponent<Initiator_MoveTranslate>() || o->GetComponent<Initiator_MoveRigidbody>()) {
            return true;
        }
    }
    return false;
}

Reach SceneReach(World& world) {
    Reach reach;
    auto* player = world.FindObjectOfType<PlayerControl>(true);
    if (player != nullptr && player->playerClamp) {
        reach.walk = {player->minPos.x, player->maxPos.x};
    }
    GameObject* cameraObject = world.FindWithTag("MainCamera");
    auto* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (camera == nullptr) {
        return reach;
    }
    Span centre{cameraObject->position().x, cameraObject->position().x};
    // A follow switched off in the scene file is one the chapter switches on when play begins (a
    // battlefield follows a tank through its march first): its bounds are still the camera's reach.
    auto* follow = cameraObject->GetComponent<Cam_Follow>();
    if (follow != nullptr) {
        centre = {std::max(follow->minPos.x, reach.walk.min), std::min(follow->maxPos.x, reach.walk.max)};
        if (centre.min > centre.max) {
            centre = {follow->minPos.x, follow->maxPos.x};
        }
    }
    const float halfWidth = camera->halfHeight() * kNarrowestAspect;
    reach.view = {centre.min - halfWidth, centre.max + halfWidth};
    return reach;
}

void ReviewHints(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    std::optional<Reach> reach;
    for (HintList* list : world.FindObjectsOfType<HintList>(true)) {
        const std::string path = list->gameObject()->Path();
        for (size_t i = 0; i < list->hintUnits.size(); ++i) {
            const HintUnit& unit = list->hintUnits[i];
            const std::string field = "HintList.hintUnits[" + std::to_string(i) + "]";
            const std::string step =
                "hint step " + std::to_string(i) + " (" + CheckPointName(unit.checkpoint) + ")";
            if (unit.hasItem && unit.item == nullptr) {
                problems.push_back(
                    {sceneFile, path, field + ".item", step + " shows an item but names none"});
            }
            if (unit.intermission) {
                continue;
            }
            GameObject* target = unit.targetPos;
            if (target == nullptr) {
                problems.push_back({sceneFile, path, field + ".targetPos",
                                    step + " has no target: the hint finger has nowhere to point"});
                continue;
            }
            if (target->GetComponent<UIRect>() != nullptr) {
                continue;
            }
            Collider2D* tap = nullptr;
            Collider2D* walkIn = nullptr;
            for (const auto& c : target->components()) {
                if (auto* collider = dynamic_cast<Collider2D*>(c.get())) {
                    if (collider->isTrigger && !collider->tapArea()) {
                        walkIn = collider;
                    } else {
                        tap = collider;
                    }
                }
            }
            if (tap == nullptr && walkIn == nullptr) {
                problems.push_back(
                    {sceneFile, path, field + ".targetPos",
                     step + "'s target " + target->Path() +
                         " can be neither tapped nor walked into: it has no collider for a tap "
                         "or trigger area and is no interface element"});
                continue;
            }
            if (Moves(target)) {
                continue;
            }
            if (!reach) {
                reach = SceneReach(world);
            }
            const float x = (tap ? tap : walkIn)->WorldCenter().x;
            const bool reachable = tap ? reach->view.Contains(x) : reach->walk.Contains(x);
            if (!reachable) {
                const Span& span = tap ? reach->view : reach->walk;
                char where[160];
                std::snprintf(where, sizeof where, "at x %.2f, outside %s %.2f to %.2f", x,
                              tap ? "what the camera can show on a 4:3 screen," : "the player's walk,",
                              span.min, span.max);
                problems.push_back(
                    {sceneFile, path, field + ".targetPos",
                     step + "'s target " + target->Path() + " cannot be reached: it lies " + where});
            }
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(HintReview, {"hint steps with targets a player can reach", nullptr, ReviewHints});

}  // namespace tw
