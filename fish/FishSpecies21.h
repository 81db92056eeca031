#pragma once
// Fish species 21: a fast, streamlined silver-blue fish with a mouth that opens
// and closes, jiggling eyes, a rippling first dorsal fin, a low second dorsal,
// yellow finlets above and below the tail stock, long pectoral fins that beat
// up and down, pelvic fins, an anal fin and a tall forked tail.
#include "fish/FishModel.h"

class CFishSpecies21 : public CFishModel {
public:
    CFishSpecies21();
    ~CFishSpecies21() override = default;
    CFishSpecies21(const CFishSpecies21&) = default;
    CFishSpecies21& operator=(const CFishSpecies21&) = default;

    void Draw();
};
