#pragma once
// Fish species 7: a long, slender, round-bodied fish with three pairs of
// barbels, eyes on top of the head, broad pectoral fins and a forked tail.
#include "fish/FishModel.h"

class CFishSpecies7 : public CFishModel {
public:
    CFishSpecies7();
    ~CFishSpecies7() override = default;
    CFishSpecies7(const CFishSpecies7&) = default;
    CFishSpecies7& operator=(const CFishSpecies7&) = default;

    // The view passes variant 0; every variant draws the same fish.
    void Draw(int variant);
};
