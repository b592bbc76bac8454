// Switches configured scene objects on and off by number; the kinematic forms also hand the
// object's body to scripts or to physics as it appears.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Initiator_ObjectDeactivation : public Component {
public:
    // Set in the scene; an identifier is an index into this list.
    std::vector<GameObject*> go;

    void DeactivateGameObject(int goID);
    void ActivateGameObject(int goID);
    // Switch on, then the body moves only by scripts. The object needs a Rigidbody2D.
    void ActivateGameObjectKinematicTrue(int goID);
    // Switch on, then the body moves by physics. The object needs a Rigidbody2D.
    void ActivateGameObjectKinematicFalse(int goID);

private:
    void ActivateWithBody(int goID, bool kinematic);
};

}  // namespace tw
