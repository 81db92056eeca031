/*
 * Draws a tuft of thin blades whose points sway with a sine wave kept in globals, so every
 * instance shares one phase and counter. Draw computes four wave values once, then places 180
 * blades in each of three rings and calls DrawBlade for each; DrawBlade writes two quad strips
 * through the part matrix, offsetting each ring of blade points by its wave value.
 */
#include "plants/AnemonePlant.h"

#include "platform/Rand.h"
#include "plants/PlantMeshes.h"
#include "plants/PlantState.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

#include <cmath>

// Blade heights start random in 0 to 0.099 ((rand % 100) * 0.001); Draw reads only the even
// indices.
CAnemonePlant::CAnemonePlant()
    : PlacementFields(10.0f, 10.0f), m_bladeSize{10, 10, 10}, m_layoutScale{0.0f, 0.0f, 0.0f},
      m_layoutRotation{0.0f, 0.0f, 0.0f}
{
    LoadIdentityMatrix(m_partMatrix);
    for (float& height : m_bladeHeights)
        height = static_cast<float>((CrtRand() % 100) * 0.001);
}

CAnemonePlant::~CAnemonePlant() = default;

void CAnemonePlant::BendWave(float values[4])
{
    // The counter is post-incremented, so the phase moves by 0.5235987 when the counter held 3,
    // once every four calls counted across all instances.
    const int c = g_anemoneSwayCounter++;
    if (c > 2) {
        g_anemoneSwayPhase += 0.5235987f;
        g_anemoneSwayCounter = 0;
    }
    if (g_anemoneSwayPhase > 6.283185f)
        g_anemoneSwayPhase = 0.0f;
    // Amplitude falls with i: with blade size 10 it is 0.3, 0.2, 0.1 and 0 for entries 0 to 3, so
    // entry 3 is always 0.
    for (int i = 0; i < 4; ++i)
        values[i] = static_cast<float>(
            std::sin(static_cast<double>(static_cast<float>(i) * 0.7853981f + g_anemoneSwayPhase)) *
            ((3 - i) * 0.01) * m_bladeSize[0]);
}

void CAnemonePlant::Draw()
{
    float wave[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // One wave per Draw, shared by all 540 blades.
    BendWave(wave);
    static const float kTilts[3] = {0.0f, 45.0f, -45.0f};
    for (int ring = 0; ring < 3; ++ring) {
        gls::PushMatrix();
        // Steps of two give 180 blades per ring, each at its own y angle, reading heights 0, 2,
        // ..., 358.
        for (int i = 0; i < 360; i += 2) {
            gls::PushMatrix();
            if (ring != 0)
                gls::Rotatef(kTilts[ring], 0.0f, 0.0f, 1.0f);
            gls::Rotatef(static_cast<float>(i), 0.0f, 1.0f, 0.0f);
            gls::Rotatef(130.0f, 0.0f, 0.0f, 1.0f);
            gls::Scalef(0.01f, m_bladeHeights[i] * 5.0f, 0.01f);
            // The blade's base point 2, after the blade's own scaling, onto the axis.
            gls::Translatef(static_cast<float>(m_bladeSize[0]) * m_scale[0] * 0.0484923f,
                            static_cast<float>(m_bladeSize[1]) * m_scale[1] * 0.0177504f,
                            static_cast<float>(m_bladeSize[2]) * m_scale[2] * -0.352539f);
            DrawBlade(wave);
            gls::PopMatrix();
        }
        gls::PopMatrix();
    }
}

void CAnemonePlant::DrawBlade(const float wave[4])
{
    const float size[3] = {static_cast<float>(m_bladeSize[0]), static_cast<float>(m_bladeSize[1]),
                           static_cast<float>(m_bladeSize[2])};
    auto scaled = [&](const MeshPoint& p, float out[3]) {
        out[0] = static_cast<float>(p.x * m_scale[0]) * size[0];
        out[1] = static_cast<float>(p.y * m_scale[1]) * size[1];
        out[2] = static_cast<float>(p.z * m_scale[2]) * size[2];
    };
    // Every blade pulls one point of each strip by the plant's first two heights.
    const float pull[2] = {size[1] * m_bladeHeights[0], size[1] * m_bladeHeights[1]};
    auto emit = [&](int ring, int j, float w, int pulledRing, float pullBy) {
        const MeshPoint& p = g_bladeRings[ring][j];
        float q[3];
        scaled(p, q);
        // Point 2 of the pulled ring drops by the pull and gets no z offset; every other point
        // moves by the wave in both y and z. Ring 1 is emitted in both strips but pulled only in
        // the second.
        if (ring == pulledRing && j == 2)
            EmitPlantVertex(q[0], q[1] + w - pullBy, q[2], p.nx, p.ny, p.nz, p.u, p.v);
        else
            EmitPlantVertex(q[0], q[1] + w, q[2] + w, p.nx, p.ny, p.nz, p.u, p.v);
    };
    gls::Begin(GL_QUAD_STRIP);
    for (int j = 0; j < 4; ++j) {
        RotatePlantMatrix(0.0f, 0.0f, 0.0f, 1.0f);
        emit(0, j, wave[0], 0, pull[0]);
        emit(1, j, wave[1], 0, pull[0]);
    }
    gls::End();
    gls::Begin(GL_QUAD_STRIP);
    for (int j = 0; j < 4; ++j) {
        RotatePlantMatrix(0.0f, 0.0f, 0.0f, 1.0f);
        emit(1, j, wave[1], 1, pull[1]);
        emit(2, j, wave[2], 1, pull[1]);
    }
    gls::End();
}

void CAnemonePlant::RotatePlantMatrix(float degrees, float x, float y, float z)
{
    RotatePartMatrix(m_partMatrix, degrees, x, y, z);
}

void CAnemonePlant::EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz,
                                    float u, float v) const
{
    EmitPartVertex(m_partMatrix, x, y, z, nx, ny, nz, u, v);
}
