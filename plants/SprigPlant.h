#pragma once
// Plant kind 15: small four-leaf sprigs, frozen into one display list; and
// two decorations of the same family that the tank builds but never shows:
// the cross decoration (four curved arms) and the leaf plant (a fan of long
// leaves, and a smaller tilted clump of them).
#include "plants/PartScaleFamily.h"

#include <cstdint>

class CSprigPlant : public PartScaleFamily {
public:
    CSprigPlant();
    virtual ~CSprigPlant();

    // Four leaves 90 degrees apart, growing longer; each leaf is offset by the
    // part scale left from the leaf before it.
    void Draw();
    // One leaf (48 vertices) scaled by the part scale; no part matrix.
    void DrawLeaf();
};

class CCrossDecoration : public PartScaleFamily {
public:
    CCrossDecoration();
    virtual ~CCrossDecoration();

    void Draw();
    // One arm (28 vertices) scaled by the part scale.
    void DrawPart();
};

class CLeafPlant : public PartScaleFamily {
public:
    CLeafPlant();
    virtual ~CLeafPlant();

    // Six leaves 60 degrees apart at the layout scale.
    void Draw();
    // Nine small leaves 40 degrees apart, tilted by 45 degrees, unscaled.
    void DrawClump();
    // sin(i * frequency + phase) * i * 0.00075, the first three 0.
    void BendWave(float* values, int count);
    void BendRamp(float* values, int count, float limit);
    // One leaf (84 vertices); the wave moves each point pair in x and y.
    void DrawLeaf(const float* bend, const float* wave);
    bool m_rampRising;

private:
    void DrawFan(float firstAngle, int leaves, float step, const float scale[3]);
};
