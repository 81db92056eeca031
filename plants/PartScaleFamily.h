#pragma once
// The animation fields that the sprig plant, the cross decoration, the leaf
// plant and the radial decoration keep after their leaf-part frame, in this
// order, and the eight constructor draws that fill them.
#include "plants/LeafPartFrame.h"

#include <cstdint>

// How a class's constructor draws its values: the wave frequency is
// pi / (r % 5 + frequencyBase), the ramp step (r % 5 + 1) * rampFactor, the
// phase step pi / (r % phaseModulus + phaseBase) * phaseFactor.
struct FamilyDrawRule {
    int frequencyBase;
    double rampFactor;
    int phaseModulus;
    int phaseBase;
    double phaseFactor;
};

class PartScaleFamily : public LeafPartFrame {
public:
    float m_sway;
    bool m_swayRising;
    float m_waveFrequency;
    float m_wavePhase;
    float m_rampStep;
    float m_rampBend;
    float m_wavePhaseStep;
    int32_t m_waveCounter;
    int32_t m_rampCounter;
    float m_layoutScale[3];

protected:
    // Sets the part scale, then draws sway, frequency, ramp step, bend, phase
    // step and the layout scale's x, y, z, in this order.
    PartScaleFamily(float scaleX, float scaleY, float scaleZ, const FamilyDrawRule& rule);
    ~PartScaleFamily() = default;
    PartScaleFamily(const PartScaleFamily&) = default;
    PartScaleFamily& operator=(const PartScaleFamily&) = default;
};
