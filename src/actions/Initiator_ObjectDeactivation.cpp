/*
 * Looks up a scene object by its position in a list and switches it; the two kinematic operations
 * share one helper that also sets the body type.
 */
#include "actions/Initiator_ObjectDeactivation.h"

#include "engine/physics/Rigidbody2D.h"

namespace tw {

void Initiator_ObjectDeactivation::DeactivateGameObject(int goID) {
    // at() throws for a number outside the list, so no object is touched.
    go.at(goID)->SetActive(false);
}

void Initiator_ObjectDeactivation::ActivateGameObject(int goID) {
    go.at(goID)->SetActive(true);
}

void Initiator_ObjectDeactivation::ActivateGameObjectKinematicTrue(int goID) {
    ActivateWithBody(goID, true);
}

void Initiator_ObjectDeactivation::ActivateGameObjectKinematicFalse(int goID) {
    ActivateWithBody(goID, false);
}

void Initiator_ObjectDeactivation::ActivateWithBody(int goID, bool kinematic) {
    GameObject* target = go.at(goID);
    target->SetActive(true);
    // Set on each call, even if the object was already on, so a later call with the other form
    // turns a Kinematic body into a Dynamic one or back.
    target->GetComponent<Rigidbody2D>()->SetBodyType(kinematic ? RigidbodyType2D::Kinematic
                                                               : RigidbodyType2D::Dynamic);
}

TW_REGISTER_COMPONENT(Initiator_ObjectDeactivation) {
    t.Field("go", &Initiator_ObjectDeactivation::go).Required();
    t.Op("DeactivateGameObject", &Initiator_ObjectDeactivation::DeactivateGameObject);
    t.Op("ActivateGameObject", &Initiator_ObjectDeactivation::ActivateGameObject);
    t.Op("ActivateGameObjectKinematicTrue", &Initiator_ObjectDeactivation::ActivateGameObjectKinematicTrue);
    t.Op("ActivateGameObjectKinematicFalse", &Initiator_ObjectDeactivation::ActivateGameObjectKinematicFalse);
}

}  // namespace tw
