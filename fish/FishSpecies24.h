#pragma once
// Fish species 24: a salmon-like fish whose jaws open and close, with a dorsal
// fin, a small adipose fin, a forked tail fin, paired pectoral and pelvic
// fins, an anal fin and eyes.
#include "fish/FishModel.h"

class CFishSpecies24 : public CFishModel {
public:
    CFishSpecies24();
    ~CFishSpecies24() override = default;
    CFishSpecies24(const CFishSpecies24&) = default;
    CFishSpecies24& operator=(const CFishSpecies24&) = default;

    void Draw();
};
