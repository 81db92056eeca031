#pragma once
// Plant kind 1: eight long, narrow leaves fanned out from one base, rippled by
// a running sine wave and bent ever more toward their tips by a slowly swinging
// bend value.
#include "plants/LeafPartFrame.h"

#include <cstdint>

class CLongLeafPlant : public LeafPartFrame {
public:
    CLongLeafPlant();
    virtual ~CLongLeafPlant();

    // Draws the eight leaves at the current matrix and advances the animation.
    void Draw();
    // Ripple offsets along a leaf; the phase moves on every third call.
    void BendWave(float* values, int count);
    // Bend angles (degrees) along a leaf; the bend moves on every third call.
    void BendRamp(float* values, int count, float limit);
    // One leaf: reads ramp[0..9] and wave[0..10].
    void DrawLeaf(const float* ramp, const float* wave);

    float m_waveFrequency;
    float m_wavePhase;
    float m_bendStep;
    float m_bend;
    float m_phaseStep;
    int32_t m_waveCounter;
    int32_t m_bendCounter;
    float m_layoutScale[3];
};
