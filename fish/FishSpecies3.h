#pragma once
// Fish species 3: a tall, flat, short-bodied fish with a high dorsal fin, long
// ventral fins and an anal fin hanging below the body, a two-part mouth that
// opens apart, and eyes that wander slightly.
#include "fish/FishModel.h"

class CFishSpecies3 : public CFishModel {
public:
    CFishSpecies3();
    ~CFishSpecies3() override = default;
    CFishSpecies3(const CFishSpecies3&) = default;
    CFishSpecies3& operator=(const CFishSpecies3&) = default;

    void Draw(int variant);
};
