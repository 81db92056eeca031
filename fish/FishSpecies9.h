#pragma once
// Fish species 9: a deep-bodied red fish with a high dorsal fin and a small
// second one, jaws that open and close, paired fins, an anal fin and a rounded
// tail.
#include "fish/FishModel.h"

class CFishSpecies9 : public CFishModel {
public:
    CFishSpecies9();
    ~CFishSpecies9() override = default;
    CFishSpecies9(const CFishSpecies9&) = default;
    CFishSpecies9& operator=(const CFishSpecies9&) = default;

    void Draw();
};
