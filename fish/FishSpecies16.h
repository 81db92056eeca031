#pragma once
// Fish species 16: a round, deep-bodied fish with a high back and no dorsal
// fin, bulging eyes, three pairs of fins and a double tail. It turns as one
// rigid body; only the rear of the body, the fins and the tail wave.
#include "fish/FishModel.h"

class CFishSpecies16 : public CFishModel {
public:
    CFishSpecies16();
    ~CFishSpecies16() override = default;
    CFishSpecies16(const CFishSpecies16&) = default;
    CFishSpecies16& operator=(const CFishSpecies16&) = default;

    // Variant 1 stretches the tail lobes; every other value draws as 0.
    void Draw(int variant);
};
