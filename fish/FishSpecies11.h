#pragma once
// Fish species 11: a long, slender fish with a pointed snout whose jaws open
// and close, barbels that wave, short strips under the snout, eyes, a small
// dorsal fin, pectoral and pelvic fin pairs, a long anal fin and a tail fin.
// It neither wanders nor tilts: only the walls and the view's commands turn it.
#include "fish/FishModel.h"

class CFishSpecies11 : public CFishModel {
public:
    CFishSpecies11();
    ~CFishSpecies11() override = default;
    CFishSpecies11(const CFishSpecies11&) = default;
    CFishSpecies11& operator=(const CFishSpecies11&) = default;

    void Draw(int variant);
};
