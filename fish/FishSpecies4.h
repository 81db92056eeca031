#pragma once
// Fish species 4: a deep-bodied fish with a high, rounded forehead, jaws that
// open and close as it swims, a long dorsal fin hanging over the tail root,
// wide pectoral fans, long trailing pelvic fins, an anal fin and a fan tail.
// Its eyes shift with the fin walk. Variant 3 gives a pointed tail; variant 4
// a longer fish with a serrated dorsal, short pelvics and a two-tipped tail.
#include "fish/FishModel.h"

class CFishSpecies4 : public CFishModel {
public:
    CFishSpecies4();
    ~CFishSpecies4() override = default;
    CFishSpecies4(const CFishSpecies4&) = default;
    CFishSpecies4& operator=(const CFishSpecies4&) = default;

    void Draw(int variant);
};
