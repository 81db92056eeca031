#pragma once
// Fish species 19: a short, very deep, flat-sided fish with a domed face,
// a tall dorsal and a matching anal fin, a waving fringe along its rear
// edge, cone-shaped eyes and small pectoral flaps.
#include "fish/FishModel.h"

class CFishSpecies19 : public CFishModel {
public:
    CFishSpecies19();
    ~CFishSpecies19() override = default;
    CFishSpecies19(const CFishSpecies19&) = default;
    CFishSpecies19& operator=(const CFishSpecies19&) = default;

    void Draw(int variant);
};
