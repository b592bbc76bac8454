// The first battlefield's sound (scene 9): the bed on loop channel 1 from the start; the scene
// starts the tank engine (engine and tracks swelling to the effects volume on loop channels 3 and
// 2), the random battle one-shots (every 2 to 4 s on effect channel 1, every 3 to 7 s on channel
// 2) and the explosions.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioControl_Battlefield01 : public Component {
public:
    static constexpr float kEngineStep = 0.01f;
    static constexpr float kEngineStepSeconds = 0.01f;
    static constexpr float kMinBattleDelay = 2.0f;
    static constexpr float kMaxBattleDelay = 4.0f;
    static constexpr float kMinBattle2Delay = 3.0f;
    static constexpr float kMaxBattle2Delay = 7.0f;

    // Set in the scene: 0 bed, 1 tank engine, 2 tank tracks, 3 near explosion, 4 debris.
    std::vector<Asset<AudioClip>> audioClips;
    std::vector<Asset<AudioClip>> battlefieldClips;
    std::vector<Asset<AudioClip>> battlefieldClips2;

    void StartTankEngine();
    void StartBattleFieldSound();
    void Explosion();

    void Start() override;

private:
    Task TankEngine();
};

}  // namespace tw
