/*
 * Drives the fades of one slot's picture, name label and sparkle, partly through two named
 * sequences. An add runs ItemAddLerp and keeps addItemRunning set until its name fade-out begins;
 * deleting or highlighting stops that sequence first, so that its late fade cannot hide a label
 * they have taken over. The rotate flag alone tells Update whether to turn the sparkle.
 */
#include "inventory/ItemEffect.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tw {

namespace {
constexpr float kAddFadeSeconds = 1.0f;
constexpr float kNameShownSeconds = 1.0f;
constexpr float kQuickFadeSeconds = 0.25f;
}  // namespace

void ItemEffect::Awake() {
    if (iImage == nullptr || iName == nullptr || sparkle == nullptr) {
        throw ContentError(ContentProblem{"", gameObject()->Path(), "ItemEffect",
                                          "iImage, iName and sparkle must all be set"});
    }
    // Fades of zero length make all three start invisible.
    iImage->CrossFadeAlpha(0.0f, 0.0f, true);
    iName->CrossFadeAlpha(0.0f, 0.0f, true);
    sparkle->CrossFadeAlpha(0.0f, 0.0f, true);
}

void ItemEffect::Update() {
    if (rotate) {
        GameObject* spinning = sparkle->gameObject();
        // Scaled by real frame time, so the speed depends on neither frame rate nor game time: a
        // 0.02 s frame adds 0.6 degrees, and a full turn takes 12 s.
        spinning->transform().localRotation += kSparkleTurnSpeed * time().unscaledDeltaTime;
    }
}

void ItemEffect::AddItemEffect() {
    addItemRunning = true;
    StartSequence("ItemAddLerp", ItemAddLerp());
}

Task ItemEffect::ItemAddLerp() {
    iImage->CrossFadeAlpha(1.0f, kAddFadeSeconds, true);
    iName->CrossFadeAlpha(1.0f, kAddFadeSeconds, true);
    // The wait is as long as the fade-in, so the label starts to leave once it is fully shown:
    // opaque at 1 s, gone at 2 s.
    co_await WaitRealSeconds(kNameShownSeconds);
    iName->CrossFadeAlpha(0.0f, kAddFadeSeconds, true);
    addItemRunning = false;
}

void ItemEffect::DeleteItem() {
    // A name fade still pending from the add would otherwise reach into the next item's label.
    StopSequence("ItemAddLerp");
    addItemRunning = false;
    iImage->CrossFadeAlpha(0.0f, kQuickFadeSeconds, false);
    iName->CrossFadeAlpha(0.0f, kQuickFadeSeconds, false);
    sparkle->CrossFadeAlpha(0.0f, kQuickFadeSeconds, true);
    StartSequence("ItemDeletion", ItemDeletion());
}

Task ItemEffect::ItemDeletion() {
    // The sprite may go only after the fade; clearing it at once would make the picture vanish
    // without one.
    co_await WaitRealSeconds(kQuickFadeSeconds);
    iImage->SetSprite(nullptr);
    iImage->SetEnabled(false);
    sparkle->SetEnabled(false);
    rotate = false;
}

void ItemEffect::StartHintEffect() {
    // Without this stop, a slot selected within a second of its add would lose its name when the
    // pending fade-out ran.
    if (addItemRunning) {
        StopSequence("ItemAddLerp");
        addItemRunning = false;
    }
    sparkle->SetEnabled(true);
    sparkle->CrossFadeAlpha(1.0f, kQuickFadeSeconds, true);
    iName->CrossFadeAlpha(1.0f, kQuickFadeSeconds, true);
    rotate = true;
}

void ItemEffect::EndHintEffect() {
    sparkle->CrossFadeAlpha(0.0f, kQuickFadeSeconds, true);
    iName->CrossFadeAlpha(0.0f, kQuickFadeSeconds, true);
    sparkle->SetEnabled(false);
    rotate = false;
}

void ItemEffect::ResetInventory() {
    sparkle->SetEnabled(false);
    rotate = false;
}

void ItemEffect::ResetSelection() {
    sparkle->CrossFadeAlpha(0.0f, 0.0f, true);
    iName->CrossFadeAlpha(0.0f, 0.0f, true);
    sparkle->SetEnabled(false);
    rotate = false;
}

TW_REGISTER_COMPONENT(ItemEffect) {
    t.Field("iImage", &ItemEffect::iImage).Required();
    t.Field("iName", &ItemEffect::iName).Required();
    t.Field("sparkle", &ItemEffect::sparkle).Required();
}

}  // namespace tw
