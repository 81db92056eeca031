/*
 * Draws a rosette of stalks and blades swaying with a phase shared by the class. Draw turns the
 * frame to z-up and steps the sway. It then fills 7- and 29-value ramp and wave arrays; the
 * 7-value ones serve the side clusters and the 29-value ones the main cluster. DrawStalk draws
 * stalks unbent. DrawBlade turns each blade ring by its ramp value and offsets the outer columns
 * in z by the wave.
 */
#include "plants/RosettePlant.h"

#include "platform/Rand.h"
#include "plants/PlantMeshes.h"
#include "plants/PlantState.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

// The frequency is pi / 2 and the phase starts at 5. One CrtRand draw sets the phase step to pi
// divided by 15..19.
CRosettePlant::CRosettePlant()
    : m_vertexScale(5), m_waveFrequency(1.5707963f), m_wavePhase(5.0f), m_waveStep(0.0f),
      m_waveCounter(0), m_layoutScale{0.0f, 0.0f, 0.0f}
{
    LoadIdentityMatrix(m_partMatrix);
    m_waveStep = 3.1415925f / static_cast<float>(15 + CrtRand() % 5);
}

CRosettePlant::~CRosettePlant() = default;

void CRosettePlant::Draw(int variant)
{
    // The frame is turned for every variant; the caller's push and pop contain it.
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    float ramp7[7], wave7[7], ramp29[29], wave29[29];
    // The arrays are zeroed because BendRamp with n 7 writes only indices 3..6, leaving 0..2 at 0.
    std::memset(ramp7, 0, sizeof ramp7);
    std::memset(wave7, 0, sizeof wave7);
    std::memset(ramp29, 0, sizeof ramp29);
    std::memset(wave29, 0, sizeof wave29);

    // The phase moves 0.01 per Draw of any rosette plant and turns only after passing plus or
    // minus 5.
    g_rosetteSwayPhase += g_rosetteSwayRising ? 0.01f : -0.01f;
    if (g_rosetteSwayPhase > 5.0f)
        g_rosetteSwayRising = false;
    if (g_rosetteSwayPhase < -5.0f)
        g_rosetteSwayRising = true;
    const float sway = g_rosetteSwayPhase;

    BendRamp(ramp7, 7, sway);
    // BendWave runs twice per Draw, so its counter steps the phase on the third, sixth, ... call.
    // In Draw 2 wave7 sees the new phase and wave29 too; in Draw 3 only wave29 does.
    BendWave(wave7, 7);
    BendRamp(ramp29, 29, sway);
    BendWave(wave29, 29);

    if (variant == 1) {
        gls::PushMatrix();
        gls::Scalef(5.0f, 5.0f, 5.0f);
        // Both translations are in the 5x-scaled frame and add up: the side clusters sit at x = -8
        // and the main cluster at -7.
        gls::Translatef(-8.0f, 0.0f, 0.0f);
        DrawSideClusters(ramp7, wave7);
        gls::Translatef(1.0f, 0.0f, 0.0f);
        DrawMainCluster(ramp29, wave29);
        gls::PopMatrix();
    } else if (variant == 0) {
        gls::PushMatrix();
        gls::Scalef(8.0f, 4.0f, 9.0f);
        gls::Translatef(4.12f, -0.4f, 0.2f);
        DrawMainCluster(ramp29, wave29);
        gls::PopMatrix();
    }
}

void CRosettePlant::BendWave(float* values, int n)
{
    const int c = m_waveCounter++;
    if (c > 1) {
        m_wavePhase += m_waveStep;
        m_waveCounter = 0;
    }
    if (m_wavePhase > 6.283185f)
        m_wavePhase = 0.0f;
    // The amplitude is 0.005, and unlike the ring plant, values[0] isn't zeroed.
    for (int i = 0; i < n; ++i)
        values[i] = static_cast<float>(
            std::sin(static_cast<double>(static_cast<float>(i) * m_waveFrequency + m_wavePhase)) *
            0.005);
}

void CRosettePlant::BendRamp(float* values, int n, float sway)
{
    // For n 7 a sway of 3.5 gives values[3] = 1.5 and values[6] = 3. Any n other than 7 or 29
    // writes nothing.
    if (n == 7) {
        for (int i = 3; i < 7; ++i)
            values[i] = sway / 7.0f * static_cast<float>(i);
    } else if (n == 29) {
        // Example: values[28] = sway / 29 * 28 * 5, about 4.83 times the sway.
        for (int i = 0; i < 29; ++i)
            values[i] = sway / 29.0f * static_cast<float>(i) * 5.0f;
    }
}

void CRosettePlant::DrawMainCluster(const float* ramp, const float* wave)
{
    // Stalk3 is drawn twice, and Blade5 is drawn only in the side clusters.
    Stalk1();
    Stalk2();
    Stalk3();
    Stalk3();
    Stalk4();
    Stalk5();
    Stalk6();
    Stalk7();
    Blade1(ramp, wave);
    Blade2(ramp, wave);
    Blade3(ramp, wave);
    Blade4(ramp, wave);
    Blade6(ramp, wave);
    Blade7(ramp, wave);
    Blade8(ramp, wave);
}

void CRosettePlant::DrawSideClusters(const float* ramp, const float* wave)
{
    // Two copies turned -90 and +90 degrees about z, each drawing stalks 4..7 and blades 5..8.
    for (float angle : {-90.0f, 90.0f}) {
        gls::PushMatrix();
        gls::Rotatef(angle, 0.0f, 0.0f, 1.0f);
        Stalk4();
        Stalk5();
        Stalk6();
        Stalk7();
        Blade5(ramp, wave);
        Blade6(ramp, wave);
        Blade7(ramp, wave);
        Blade8(ramp, wave);
        gls::PopMatrix();
    }
}

void CRosettePlant::RotateMatrix(float degrees, float x, float y, float z)
{
    RotatePartMatrix(m_partMatrix, degrees, x, y, z);
}

void CRosettePlant::EmitVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                               float v) const
{
    EmitPartVertex(m_partMatrix, x, y, z, nx, ny, nz, u, v);
}

void CRosettePlant::DrawStalk(int index)
{
    const float s = static_cast<float>(m_vertexScale);
    const auto& rings = g_rosetteStalks[index];
    // Each stalk gets a zero turn, then 7 strips of 12 vertices between its 8 rings.
    RotateMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    for (int b = 0; b < 7; ++b) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 6; ++j) {
            for (int r = b; r <= b + 1; ++r) {
                const MeshPoint& p = rings[r][j];
                EmitVertex(p.x * s, p.y * s, p.z * s, p.nx, p.ny, p.nz, p.u, p.v);
            }
        }
        gls::End();
    }
}

void CRosettePlant::DrawBlade(int index, const float* ramp, const float* wave)
{
    const float s = static_cast<float>(m_vertexScale);
    const RosetteBlade& blade = g_rosetteBlades[index];
    // A blade of 6 rings gives 5 strips and one of 7 gives 6, so ramp is read at indices 0..6
    // only.
    for (int b = 0; b + 1 < blade.rings; ++b) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 5; ++j) {
            // The midrib column never flutters.
            const float bend = j == 2 ? 0.0f : wave[j];
            for (int r = b; r <= b + 1; ++r) {
                // Each vertex turns about y by the ramp value of its ring.
                RotateMatrix(ramp[r], 0.0f, 1.0f, 0.0f);
                const MeshPoint& p = blade.points[r][j];
                EmitVertex(p.x * s, p.y * s, p.z * s + bend, p.nx, p.ny, p.nz, p.u, p.v);
            }
        }
        gls::End();
    }
}

// Stalk1..Stalk7 and Blade1..Blade8 draw table entries 0..6 and 0..7.
void CRosettePlant::Stalk1() { DrawStalk(0); }
void CRosettePlant::Stalk2() { DrawStalk(1); }
void CRosettePlant::Stalk3() { DrawStalk(2); }
void CRosettePlant::Stalk4() { DrawStalk(3); }
void CRosettePlant::Stalk5() { DrawStalk(4); }
void CRosettePlant::Stalk6() { DrawStalk(5); }
void CRosettePlant::Stalk7() { DrawStalk(6); }
void CRosettePlant::Blade1(const float* ramp, const float* wave) { DrawBlade(0, ramp, wave); }
void CRosettePlant::Blade2(const float* ramp, const float* wave) { DrawBlade(1, ramp, wave); }
void CRosettePlant::Blade3(const float* ramp, const float* wave) { DrawBlade(2, ramp, wave); }
void CRosettePlant::Blade4(const float* ramp, const float* wave) { DrawBlade(3, ramp, wave); }
void CRosettePlant::Blade5(const float* ramp, const float* wave) { DrawBlade(4, ramp, wave); }
void CRosettePlant::Blade6(const float* ramp, const float* wave) { DrawBlade(5, ramp, wave); }
void CRosettePlant::Blade7(const float* ramp, const float* wave) { DrawBlade(6, ramp, wave); }
void CRosettePlant::Blade8(const float* ramp, const float* wave) { DrawBlade(7, ramp, wave); }
