/*
 * Sets the family's starting animation values: the part scale as given, and the rest from random
 * draws whose bases and factors each class supplies in its rule.
 */
#include "plants/PartScaleFamily.h"

#include "platform/Rand.h"

PartScaleFamily::PartScaleFamily(float scaleX, float scaleY, float scaleZ, const FamilyDrawRule& rule)
    : m_sway(0.0f), m_swayRising(true), m_waveFrequency(0.0f), m_wavePhase(5.0f), m_rampStep(0.0f),
      m_rampBend(0.0f), m_wavePhaseStep(0.0f), m_waveCounter(0), m_rampCounter(0),
      m_layoutScale{0.0f, 0.0f, 0.0f}
{
    SetPartScale(scaleX, scaleY, scaleZ);
    // The draws are part of the tank's one random sequence.
    m_sway = static_cast<float>(CrtRand() % 100);
    m_waveFrequency = 3.1415925f / static_cast<float>(CrtRand() % 5 + rule.frequencyBase);
    m_rampStep = static_cast<float>((CrtRand() % 5 + 1) * rule.rampFactor);
    m_rampBend = static_cast<float>(CrtRand() % 10);
    m_wavePhaseStep = static_cast<float>(
        3.1415925f / static_cast<float>(CrtRand() % rule.phaseModulus + rule.phaseBase) * rule.phaseFactor);
    // Each axis is ((r % 10) * 0.1 + 0.05) * 2, from 0.1 to 1.9; for example, r % 10 = 4 gives
    // 0.9.
    for (float& s : m_layoutScale)
        s = static_cast<float>((CrtRand() % 10 * 0.1 + 0.05) * 2);
}
