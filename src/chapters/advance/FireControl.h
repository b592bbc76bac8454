// The old stone fire pit, the fire, and the rain that puts it out. Dry leaves and twigs go in, in
// either order (use entries 0 and 1, objects 0 and 1 fade in); the second lights the fire and
// records ADVFireOn. The wet matches (entry 2, object 2) are dried at once: the dry matches are this
// object's own pickup, granted in the same step that uses the wet ones, and 1.5 s of game time
// later the rain begins. The rain builds from 0 to 1000 particles, 4 more every 0.1 s; at exactly
// 500 the rain reaches the ground, the fire goes out, its glow (object 3) fades, event 0 fires (the
// canteen is ready) and ADVCanteenIsReady is recorded. While it rains the smoke thickens and the
// fire's flames fade over 20 s. Event 1 fires when the rain begins, event 2 from the restores of the
// rainy states, event 3 whenever the fire catches (its glow and crackle). An empty pit tapped answers
// with dialogue 1; any other tap that changes nothing is answered by the object's SmartReply, if it
// has one.
//
// The pit's pickup keeps its object (KeepActive, dontDestroyAfterSave): this object carries the
// restores of every later state.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class ParticleSystem;
class SmartSave;
class SmartReply;
class SmartUtilities;

class FireControl : public Component {
public:
    static constexpr const char* kDryLeaves = "Dry Leaves";
    static constexpr const char* kTwigs = "Twigs";
    static constexpr const char* kWetMatches = "Wet Matches";
    static constexpr float kLerpSeconds = 20.0f;
    static constexpr float kPlaceSeconds = 1.0f;
    static constexpr float kDryMatchSeconds = 1.5f;
    static constexpr float kLeavesGoneSeconds = 10.0f;
    static constexpr float kGlowGoneSeconds = 2.0f;
    static constexpr int kRainStep = 4;
    static constexpr float kRainStepSeconds = 0.1f;
    static constexpr int kRainHalf = 500;
    static constexpr int kRainFull = 1000;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene.
    ParticleSystem* pRain = nullptr;
    ParticleSystem* pSmoke = nullptr;
    ParticleSystem* pFire = nullptr;
    ParticleSystem* pRainHittingGround = nullptr;
    float lerpTime = kLerpSeconds;
    float currentLerpTime = 0.0f;
    bool dryLeavesOn = false;
    bool woodSticksOn = false;
    bool rainHasStarted = false;
    // Set in the scene; no code changes it.
    bool matchIsObtained = false;

    // Tap on the fire pit.
    void FirePitSequence();
    // The rain begins: rain, smoke and splashes play, the leaves and twigs fade over 10 s, event 1,
    // and the rain builds up.
    void InitiateRain();
    // Restores.
    void DryLeavesHaveBeenPlaced();
    void WoodSticksHaveBeenPlaced();
    void FireIsOn();
    void AfterGettingDryMatchSegment();
    void CanteenIsReadySegment();
    void AfterGettingCanteenSegment();

    void Awake() override;
    void Update() override;

private:
    void PlaceLeaves(float fadeTime);
    void PlaceTwigs(float fadeTime);
    void LightFire();
    void RainingLook();
    Task GetDryMatch();
    Task RainIncrease();
};

}  // namespace tw
