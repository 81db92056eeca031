#pragma once
// Fish species 20: a flat ray whose two pointed wings beat together, with a
// whip tail that swings behind its turns, a small fin on the tail root, two
// curled lobes under the head and eye knobs that shift with the fin walk.
// Draw takes a variant: 3, 4 and 5 are alternative shapes, the view passes 0.
#include "fish/FishModel.h"

class CFishSpecies20 : public CFishModel {
public:
    CFishSpecies20();
    ~CFishSpecies20() override = default;
    CFishSpecies20(const CFishSpecies20&) = default;
    CFishSpecies20& operator=(const CFishSpecies20&) = default;

    void Draw(int variant);
};
