#pragma once
// Fish species 18: a slender, flat-sided fish with jaws that open and close,
// small patches on the head, pectoral and pelvic fin pairs, a dorsal and an
// anal fin on the rear half and a tall tail fin.
#include "fish/FishModel.h"

class CFishSpecies18 : public CFishModel {
public:
    CFishSpecies18();
    ~CFishSpecies18() override = default;
    CFishSpecies18(const CFishSpecies18&) = default;
    CFishSpecies18& operator=(const CFishSpecies18&) = default;

    void Draw(int variant);
};
