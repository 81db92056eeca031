#pragma once
// Fish species 12: a deep, narrow fish with an upper head and a lower jaw
// that part and close, cone eyes, fanning pectoral fins, pelvic fins, a tall
// dorsal fin, a long anal fin and a forked tail. Variant 1 notches the
// edges of four fins; the view passes 0.
#include "fish/FishModel.h"

class CFishSpecies12 : public CFishModel {
public:
    CFishSpecies12();
    ~CFishSpecies12() override = default;
    CFishSpecies12(const CFishSpecies12&) = default;
    CFishSpecies12& operator=(const CFishSpecies12&) = default;

    void Draw(int variant);
};
