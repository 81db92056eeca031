#pragma once
// Fish species 14: a long smooth swimmer with a rounded head, a pair of side
// flippers and horizontal tail flukes that beat up and down. It shares its
// behaviour with species 13 (kSpecies14GroupBehaviour).
#include "fish/FishModel.h"

class CFishSpecies14 : public CFishModel {
public:
    CFishSpecies14();
    ~CFishSpecies14() override = default;
    CFishSpecies14(const CFishSpecies14&) = default;
    CFishSpecies14& operator=(const CFishSpecies14&) = default;

    void Draw(int variant);

    // The body sway: nothing on the first five columns, then a wave whose
    // amplitude grows toward the tail.
    void BendWave1(float* out, int count);
    // The flipper wave, folded so both ends of the flipper move alike.
    void BendWave2(float* out, int count);
    // The fluke beat (the species-13 group's wave on block 9).
    void BendWave(float* out, int count);
};
