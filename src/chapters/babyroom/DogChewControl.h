// The dog chew on the shelf: kinematic and untappable until it drops; then it falls under physics,
// its colliders and tap areas come on, and its shadow (object 0) appears as it lands.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class Rigidbody2D;
class SmartUtilities;

class DogChewControl : public Component {
public:
    // Game time from the drop to the shadow showing: about the fall from the shelf to the floor.
    static constexpr float kShadowSeconds = 1.7f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    std::vector<Collider2D*> col;
    Rigidbody2D* rb = nullptr;
    // Set by the first drop: Max's arrival and the restore after BBRAnnaIsGone both ask for it,
    // and a second drop would pull a chew already lying on the floor back into the fall.
    bool dropped = false;

    void ActivateDogChew();

    void Awake() override;

private:
    Task ShowShadow();
};

}  // namespace tw
