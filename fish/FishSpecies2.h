#pragma once
// Fish species 2: a short orange fish with a large, tall tail fin, a tall
// dorsal fin, a snout that opens and wobbling eyes.
#include "fish/FishModel.h"

class CFishSpecies2 : public CFishModel {
public:
    CFishSpecies2();
    ~CFishSpecies2() override = default;
    CFishSpecies2(const CFishSpecies2&) = default;
    CFishSpecies2& operator=(const CFishSpecies2&) = default;

    // The view passes variant 0; every variant draws the same fish.
    void Draw(int variant);

    // The tail wave: half the block's amplitude, its last four entries those
    // of entry 21 (the seventh ray's pairs after the first).
    void TailWave(float* out, int n);

    // Offsets of the mesh tables are in model units, scaled with the points.
    void EmitScaled(const FishVertex& p, bool mirrored, float dx, float dy, float dz)
    {
        const float s = static_cast<float>(m_sizeFactor);
        EmitPoint(p, mirrored, s * dx, s * dy, s * dz);
    }
};
