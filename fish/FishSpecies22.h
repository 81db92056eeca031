#pragma once
// Fish species 22: a brown, mottled, heavy-bodied bottom fish with a wide mouth
// that opens and closes, eyes set high, two dorsal fins, broad pectoral fins,
// paired pelvic fins, an anal fin, a tail stalk and a fan-shaped tail fin.
#include "fish/FishModel.h"

class CFishSpecies22 : public CFishModel {
public:
    CFishSpecies22();
    ~CFishSpecies22() override = default;
    CFishSpecies22(const CFishSpecies22&) = default;
    CFishSpecies22& operator=(const CFishSpecies22&) = default;

    void Draw();
};
