/*
 * Animates and draws the frond plant: Draw gives each of four fronds a part scale, DrawFrond
 * places it, and DrawStalk and DrawBlade emit its quad strips through the leaf-part frame's
 * matrix. One phase drives the rim ripple, and StepPhase and FrondWave both advance it through
 * Tick's shared counter. Init compiles a full Draw, so building the list also moves the animation.
 */
#include "plants/FrondPlant.h"

#include "platform/Rand.h"
#include "plants/PlantLists.h"
#include "plants/PlantMeshes.h"
#include "render/GLSink.h"

#include <cmath>

CFrondPlant::CFrondPlant()
    : m_wavePhase(5.0f), m_phaseStep(0.0f), m_waveCounter(0), m_layoutScale{0.0f, 0.0f, 0.0f},
      m_displayList(0)
{
    // One draw: the step is pi / (30..34), chosen by r % 5.
    m_phaseStep = 3.1415925f / static_cast<float>(CrtRand() % 5 + 30);
}

CFrondPlant::~CFrondPlant() = default;

int CFrondPlant::Init()
{
    BuildLists();
    return 1;
}

void CFrondPlant::BuildLists()
{
    m_displayList = CompilePlantList("frond plant", [this] { Draw(); });
}

void CFrondPlant::Tick(float step)
{
    // The phase moves only on a call that finds the counter at 2, which then resets, so it moves
    // on every third call. Past 2 pi it restarts at 0 and drops the excess.
    const int c = m_waveCounter++;
    if (c > 1) {
        m_wavePhase += step;
        m_waveCounter = 0;
    }
    if (m_wavePhase > 6.283185f)
        m_wavePhase = 0.0f;
}

void CFrondPlant::StepPhase()
{
    Tick(m_phaseStep);
}

void CFrondPlant::FrondWave(float* values, int count)
{
    Tick(0.06283185f);
    // With a count of zero, values[count - 1] would index -1.
    if (count < 1)
        return;
    // Offset i is 0.02 * sin(i * pi / 10 + phase), so the 33 points cover about 1.6 sine periods.
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(
            std::sin(static_cast<double>(static_cast<float>(i) * 0.31415924f + m_wavePhase)) *
            0.02);
    // Rim points 0 and 32 coincide and must move together.
    values[0] = values[count - 1];
}

void CFrondPlant::Draw()
{
    static const float kStalkLengths[4] = {13.0f, 11.0f, 8.0f, 11.0f};
    gls::PushMatrix();
    // Each Draw ticks the one counter twice. From 0, three Draws move the phase by nothing, by
    // m_phaseStep, then by the fixed 0.0628, and the cycle repeats.
    StepPhase();
    float wave[33];
    FrondWave(wave, 33);
    for (int k = 0; k < 4; ++k) {
        gls::PushMatrix();
        gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
        SetPartScale(10.0f, 10.0f, kStalkLengths[k]);
        gls::Rotatef(90.0f * static_cast<float>(k), 0.0f, 1.0f, 0.0f);
        DrawFrond(wave);
        gls::PopMatrix();
    }
    gls::PopMatrix();
}

void CFrondPlant::DrawFrond(const float* wave)
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    gls::PushMatrix();
    gls::Rotatef(120.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(-160.0f, 0.0f, 0.0f, 1.0f);
    // The stalk's foot (row 0, column 3, its z stretched five times) to the origin.
    gls::Translatef(-0.0441879f * sx, -0.0470131f * sy, 1.077805f * sz);
    DrawStalk();
    DrawBlade(wave);
    gls::PopMatrix();
}

void CFrondPlant::DrawStalk()
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    // Zero degrees resets the part matrix to identity, so the stalk is not bent.
    RotateLeafMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    for (int s = 0; s < 7; ++s) {
        gls::Begin(GL_QUAD_STRIP);
        for (int c = 0; c < 4; ++c) {
            // Only the columns below the disc are stretched along the stalk.
            const float stretch = c >= 1 ? 5.0f : 1.0f;
            for (int row = s; row <= s + 1; ++row) {
                const MeshPoint& p = g_frondStalk[row][c];
                EmitLeafVertex(p.x * sx, p.y * sy, p.z * sz * stretch, p.nx, p.ny, p.nz, p.u,
                               p.v);
            }
        }
        gls::End();
    }
}

void CFrondPlant::DrawBlade(const float* wave)
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    RotateLeafMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    gls::Begin(GL_QUAD_STRIP);
    // Rim point j pairs with its inner disc point, giving 66 vertices. The wave moves the rim
    // equally on x, y and z.
    for (int j = 0; j <= 32; ++j) {
        const MeshPoint& r = g_frondRim[j];
        EmitLeafVertex((r.x + wave[j]) * sx, (r.y + wave[j]) * sy, (r.z + wave[j]) * sz, r.nx,
                       r.ny, r.nz, r.u, r.v);
        const MeshPoint& n = g_frondInner[DiscInnerPointForRim(j)];
        EmitLeafVertex(n.x * sx, n.y * sy, n.z * sz, n.nx, n.ny, n.nz, n.u, n.v);
    }
    gls::End();
    gls::Begin(GL_QUAD_STRIP);
    // The inner points 0..8 join the stalk's top ring, which the wave leaves still.
    for (int k = 0; k <= 8; ++k) {
        const MeshPoint& n = g_frondInner[k];
        EmitLeafVertex(n.x * sx, n.y * sy, n.z * sz, n.nx, n.ny, n.nz, n.u, n.v);
        const MeshPoint& t = g_frondStalkTop[k];
        EmitLeafVertex(t.x * sx, t.y * sy, t.z * sz, t.nx, t.ny, t.nz, t.u, t.v);
    }
    gls::End();
}
