#pragma once
// Fish species 10: a white koi with orange-red and black patches, a low mouth
// whose jaws open and close, barbels at its corners, a long dorsal fin,
// broad pectoral paddles and a wide tail. It swims with species 12's
// behaviour. Draw takes a variant number; the view passes 0.
#include "fish/FishModel.h"

class CFishSpecies10 : public CFishModel {
public:
    CFishSpecies10();
    ~CFishSpecies10() override = default;
    CFishSpecies10(const CFishSpecies10&) = default;
    CFishSpecies10& operator=(const CFishSpecies10&) = default;

    void Draw(int variant);
};
