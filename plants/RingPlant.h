#pragma once
// The ring plant: a grass clump of three rings of eight narrow leaves. Plant
// kind 0 is one animated clump; kind 14 nine frozen clumps in a display list.
#include "plants/LeafPartFrame.h"

#include <cstdint>

class CRingPlant : public LeafPartFrame {
public:
    CRingPlant();
    virtual ~CRingPlant();

    // Variant 0: three rings of eight leaves, bending and waving; variant 2:
    // one ring of eleven unbent leaves; others draw nothing. Advances the wave
    // (and for variant 0 the bend).
    void Draw(int variant);
    // The three rings once, unbent and still, at the full layout scale.
    void DrawStatic();
    void BendWave(float* values, int count);
    void BendRamp(float* values, int count, float limit);
    // One leaf: bend[0..12], wave[0..13].
    void DrawLeaf(const float* bend, const float* wave);
    void DrawLeafStatic();

    float m_sway;
    bool m_swayRising;
    float m_waveFrequency;
    float m_wavePhase;
    float m_rampStep;
    float m_savedRampStep;
    float m_spareStep;
    float m_rampBend;
    float m_wavePhaseStep;
    int32_t m_waveCounter;
    int32_t m_rampCounter;
    float m_layoutScale[3];
    bool m_rampRising;

private:
    // Pushes, turns the leaf to angle a and puts its base on the pivot.
    void PlaceLeaf(float angle);
};
