#pragma once
// Fish species 15: a short, deep magenta fish with very large fins: a sail
// of a dorsal fin, an anal fin along the whole belly, a round tail as long
// as the body, pectoral fans and long pelvic ribbons. Variants 1 and 2
// reshape the dorsal, anal and tail fins; the view passes 0.
#include "fish/FishModel.h"

class CFishSpecies15 : public CFishModel {
public:
    CFishSpecies15();
    ~CFishSpecies15() override = default;
    CFishSpecies15(const CFishSpecies15&) = default;
    CFishSpecies15& operator=(const CFishSpecies15&) = default;

    void Draw(int variant);

    static constexpr int kAnalColumns = 10;
};
