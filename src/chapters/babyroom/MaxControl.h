// Max the puppy: talks when tapped (dialogue 2) and, once he has his chew, trots over to lie by
// Kyle: object 0 (Max with the bird toy) fades out while object 1 (Max by Kyle) fades in.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class MaxControl : public Component {
public:
    static constexpr float kFadeOutSeconds = 1.0f;
    static constexpr float kFadeInSeconds = 2.0f;

    // Found on his own object when created.
    SmartUtilities* smartS = nullptr;

    void MaxDialogue();
    void BeWithKyle();
    // Restore: Max already lies by Kyle.
    void WithKyleSegment();

    void Awake() override;
};

}  // namespace tw
