#pragma once
// Fish species 8: a deep-bodied, green-gold fish with dark bars, jaws that open
// and close, a spiny and a soft dorsal fin, orange paired fins, an anal fin
// and a forked tail fin.
#include "fish/FishModel.h"

class CFishSpecies8 : public CFishModel {
public:
    CFishSpecies8();
    ~CFishSpecies8() override = default;
    CFishSpecies8(const CFishSpecies8&) = default;
    CFishSpecies8& operator=(const CFishSpecies8&) = default;

    void Draw();
};
