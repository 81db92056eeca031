#pragma once
// Fish species 0: a dark telescope-eyed goldfish with a deep short body, eye
// tubes, a tall dorsal fin, long pelvic fins and a double tail. It turns its
// whole body at once, by steps that depend on how far it is asked to turn.
#include "fish/FishModel.h"

class CFishSpecies0 : public CFishModel {
public:
    CFishSpecies0();
    ~CFishSpecies0() override = default;
    CFishSpecies0(const CFishSpecies0&) = default;
    CFishSpecies0& operator=(const CFishSpecies0&) = default;

    void Draw();

    // The whole-body turn: the heading steps every third call by 10, 3 or 1
    // degrees (by the size of the target), then the segments settle by 2.
    void TurnBend(float* out, int n, float target);
    // The jaw ramps in model units: the upper (0, k, 2.6 k) and the lower
    // (0, 0, 1.3 k) for three entries; the lower one also counts the frames
    // to the next toggle of the mouth.
    void UpperJawRamp(float* out, int n);
    void LowerJawFlip(float* out, int n);

    // Table points and offsets in model units, scaled together.
    void EmitScaled(const FishVertex& p, bool mirrored, float dx, float dy, float dz)
    {
        const float s = static_cast<float>(m_sizeFactor);
        EmitPoint(p, mirrored, s * dx, s * dy, s * dz);
    }
};
