#pragma once
// Fish species 23: a slender fish whose mouth opens and closes while it swims,
// with a dorsal fin and a small second dorsal fin, paired pectoral and pelvic
// fins, an anal fin, a tail fin and two eyes that wander slightly.
#include "fish/FishModel.h"

class CFishSpecies23 : public CFishModel {
public:
    CFishSpecies23();
    ~CFishSpecies23() override = default;
    CFishSpecies23(const CFishSpecies23&) = default;
    CFishSpecies23& operator=(const CFishSpecies23&) = default;

    void Draw(int variant);
};
