#pragma once
// Fish species 17: a slender, streamlined fish with a shallowly forked tail
// fin, a dorsal fin, fan-shaped pectoral and pelvic fins, an anal fin, eyes
// and a two-piece mouth. Its waves do not grow with the fish.
#include "fish/FishModel.h"

class CFishSpecies17 : public CFishModel {
public:
    CFishSpecies17();
    ~CFishSpecies17() override = default;
    CFishSpecies17(const CFishSpecies17&) = default;
    CFishSpecies17& operator=(const CFishSpecies17&) = default;

    void Draw(int variant);
};
