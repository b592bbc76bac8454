// The crib: its mobile's arm is stiff until the gel is applied; then the bird toy goes back on the
// mobile. With the gel first and then the bird toy accepted, the crib fires event 0 and is done.
// Before the gel, the bird toy or a bare tap shows dialogue 3; any other tap is answered by the
// crib's SmartReply.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartUtilities;

class CribControl : public Component {
public:
    static constexpr const char* kGel = "Gel";
    static constexpr const char* kBirdToy = "Bird Toy";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    Collider2D* tapAreaS = nullptr;
    bool gelIsUsed = false;
    bool birdIsUsed = false;

    // Tap on the crib.
    void FixBirdToy();
    // Restores after BBRGelApplied, BBRBirdToyFixed and BBRYearChanged.
    void GelIsApplied();
    void BirdIsFixedHelper();
    void YearIsChangedHelper();

    void Awake() override;

private:
    void Finish();
};

}  // namespace tw
