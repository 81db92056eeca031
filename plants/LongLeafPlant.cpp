/*
 * Animates and draws the long-leaf plant: each Draw fills one ripple array and one bend array,
 * shared by all eight leaves, then places each leaf at its own angle and emits it as one quad
 * strip through the leaf-part frame's matrix. The constructor's four random draws fix the ripple
 * frequency, the bend speed, the starting bend and the phase speed.
 */
#include "plants/LongLeafPlant.h"

#include "platform/Rand.h"
#include "plants/PlantMeshes.h"
#include "plants/PlantState.h"
#include "plants/PlantWaves.h"
#include "render/GLSink.h"

#include <cmath>

CLongLeafPlant::CLongLeafPlant()
    : m_waveFrequency(0.0f), m_wavePhase(5.0f), m_bendStep(0.0f), m_bend(0.0f),
      m_phaseStep(0.0f), m_waveCounter(0), m_bendCounter(0), m_layoutScale{0.0f, 0.0f, 0.0f}
{
    // The draw order is part of the tank's one random sequence.
    m_waveFrequency = 3.1415925f / static_cast<float>(CrtRand() % 5 + 10);
    // Ranges: frequency pi/14..pi/10, bend step 0.025..0.125, bend 0..9, phase step pi/19..pi/15.
    m_bendStep = static_cast<float>((CrtRand() % 5 + 1) * 0.025);
    m_bend = static_cast<float>(CrtRand() % 10);
    m_phaseStep = 3.1415925f / static_cast<float>(CrtRand() % 5 + 15);
}

CLongLeafPlant::~CLongLeafPlant() = default;

void CLongLeafPlant::BendWave(float* values, int count)
{
    StepWavePhase(m_waveCounter, m_wavePhase, m_phaseStep);
    if (count < 1)
        return;
    FillSineWave(values, count, m_waveFrequency, m_wavePhase, 0.02);
    // The first offset is zeroed, so edge A of the leaf's root row never ripples.
    values[0] = 0.0f;
}

void CLongLeafPlant::BendRamp(float* values, int count, float limit)
{
    // The direction flag is g_longLeafBendRising, which is not a member of this plant.
    StepBendRamp(m_bendCounter, g_longLeafBendRising, m_bend, m_bendStep, limit);
    FillRamp(values, count, m_bend, 4.0f);
}

void CLongLeafPlant::Draw()
{
    gls::PushMatrix();
    gls::Scalef(0.8f * m_layoutScale[0], 0.8f * m_layoutScale[1], 0.8f * m_layoutScale[2]);
    float wave[13];
    float ramp[13];
    BendWave(wave, 13);
    BendRamp(ramp, 13, 10.0f);
    // a runs from 90 to 405 in 45-degree steps, giving eight leaves. With zero rotation, the first
    // leaf turns -70 degrees about z.
    for (int a = 90; a < 450; a += 45) {
        gls::PushMatrix();
        gls::Translatef(m_position[0], m_position[1], m_position[2]);
        gls::Rotatef(m_rotation[0] + 60.0f, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(m_rotation[1], 0.0f, 1.0f, 0.0f);
        gls::Rotatef(m_rotation[2] - 160.0f + static_cast<float>(a), 0.0f, 0.0f, 1.0f);
        SetPartScale(10.0f, 2.0f, 10.0f);
        // Puts the root's edge-A point, the leaf's pivot, at the origin.
        gls::Translatef(-0.474594f * m_partScale[0], 0.0955728f * m_partScale[1],
                        -0.123621f * m_partScale[2]);
        DrawLeaf(ramp, wave);
        gls::PopMatrix();
    }
    gls::PopMatrix();
}

void CLongLeafPlant::DrawLeaf(const float* ramp, const float* wave)
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    gls::Begin(GL_QUAD_STRIP);
    for (int i = 0; i < 10; ++i) {
        // Row i's bend replaces the part matrix before both of its vertices, so each row bends by
        // its own ramp value.
        RotateLeafMatrix(ramp[i], 1.0f, 1.0f, 1.0f);
        const MeshPoint& a = g_longLeafTable[i][0];
        EmitLeafVertex((a.x + 0.5f * wave[i]) * sx, (a.y + wave[i]) * sy, a.z * sz, a.nx, a.ny,
                       a.nz, a.u, a.v);
        // Edge B runs one wave value ahead.
        const MeshPoint& b = g_longLeafTable[i][1];
        EmitLeafVertex((b.x + 0.5f * wave[i + 1]) * sx, (b.y + wave[i + 1]) * sy, b.z * sz, b.nx,
                       b.ny, b.nz, b.u, b.v);
    }
    gls::End();
}
