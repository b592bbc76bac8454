// The second battlefield's sound (scene 11): bed, tracks and engine on the three loop channels and
// the random battle one-shots from the start; the scene triggers explosions and the aircraft pass
// (the flyover, then three explosions over 3.5 s, the one-shots ending after the second).
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioControl_Battlefield02 : public Component {
public:
    static constexpr float kMinBattleDelay = 2.0f;
    static constexpr float kMaxBattleDelay = 4.0f;
    static constexpr float kMinBattle2Delay = 3.0f;
    static constexpr float kMaxBattle2Delay = 7.0f;
    static constexpr float kAircraftSeconds = 15.0f;
    static constexpr float kSecondBombSeconds = 1.5f;
    static constexpr float kThirdBombSeconds = 2.0f;

    // Set in the scene: 0 bed, 1 tank engine, 2 tank tracks, 3 near explosion, 4 debris, 5 aircraft.
    std::vector<Asset<AudioClip>> audioClips;
    std::vector<Asset<AudioClip>> battlefieldClips;
    std::vector<Asset<AudioClip>> battlefieldClips2;

    void StartBattleFieldSound();
    void StartExplosion();
    void AircraftFlyOver();
    // Ends the random one-shots at once; sounds already playing finish.
    void StopBattlefieldSounds();

    void Start() override;

private:
    Task Aircraft();
};

}  // namespace tw
