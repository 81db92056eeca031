/*
 * Draws a grass clump from one leaf mesh placed around a pivot, either animated or still. The
 * constructor takes six CrtRand draws that set the wave frequency, steps and starting bend. Draw
 * computes the wave once per frame and, for variant 0, the bend once per ring. PlaceLeaf pushes a
 * matrix that its caller pops after drawing the leaf. DrawStatic draws the same rings with plain
 * vertices and no leaf matrix, so its leaves are straight and still.
 */
#include "plants/RingPlant.h"

#include "platform/Rand.h"
#include "plants/PlantMeshes2.h"
#include "plants/PlantWaves.h"
#include "render/GLSink.h"

namespace {

struct RingSpec {
    float limit;
    float scale[3];
};
// The three rings of the clump: bend limit and leaf scale.
const RingSpec kRings[3] = {{10.0f, {10.0f, 10.0f, 10.0f}},
                            {20.0f, {1.0f, 8.0f, 20.0f}},
                            {45.0f, {1.0f, 5.0f, 30.0f}}};

} // namespace

// The phase starts at 5.0 and the layout scale at 0.1 until the layout sets it.
CRingPlant::CRingPlant()
    : m_sway(0.0f), m_swayRising(true), m_waveFrequency(0.0f), m_wavePhase(5.0f),
      m_rampStep(0.0f), m_savedRampStep(0.0f), m_spareStep(0.0f), m_rampBend(0.0f),
      m_wavePhaseStep(0.0f), m_waveCounter(0), m_rampCounter(0), m_layoutScale{0.1f, 0.1f, 0.1f},
      m_rampRising(true)
{
    SetPartScale(5.0f, 5.0f, 5.0f);
    // Six draws in this order; they are part of the tank's random sequence.
    m_sway = static_cast<float>(CrtRand() % 100);
    // The frequency is pi divided by 4..8; a draw of 7 gives pi / 6, about 0.52.
    m_waveFrequency = 3.1415925f / static_cast<float>(CrtRand() % 5 + 4);
    // The step is 0.01..0.05, and its saved copy is put back at the start of every Draw.
    m_rampStep = m_savedRampStep = static_cast<float>((CrtRand() % 5 + 1) * 0.01);
    m_spareStep = static_cast<float>((CrtRand() % 5 + 1) * 0.01);
    m_rampBend = static_cast<float>(CrtRand() % 10);
    // The phase step is pi divided by 15..19.
    m_wavePhaseStep = 3.1415925f / static_cast<float>(CrtRand() % 5 + 15);
}

CRingPlant::~CRingPlant() = default;

void CRingPlant::BendWave(float* values, int count)
{
    StepWavePhase(m_waveCounter, m_wavePhase, m_wavePhaseStep);
    if (count < 1)
        return;
    // The amplitude is 0.01, and values[0] is zeroed so each leaf's base stays put.
    FillSineWave(values, count, m_waveFrequency, m_wavePhase, 0.01);
    values[0] = 0.0f;
}

void CRingPlant::BendRamp(float* values, int count, float limit)
{
    // Variant 0 calls this three times per Draw, so the counter, starting at 0, steps the bend
    // only on the third ring's call, with limit 45. The first two rings use the bend left from the
    // frame before.
    StepBendRamp(m_rampCounter, m_rampRising, m_rampBend, m_rampStep, limit);
    FillRamp(values, count, m_rampBend, 1.0f);
}

void CRingPlant::PlaceLeaf(float angle)
{
    gls::PushMatrix();
    gls::Rotatef(m_rotation[0] - 90.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(angle, 0.0f, 0.0f, 1.0f);
    gls::Rotatef(m_rotation[2] - 160.0f, 0.0f, 0.0f, 1.0f);
    gls::Translatef(0.492957f * m_partScale[0], -0.403705f * m_partScale[1],
                    0.379808f * m_partScale[2]);
}

void CRingPlant::Draw(int variant)
{
    // Restores the step drawn in the constructor.
    m_rampStep = m_savedRampStep;
    gls::PushMatrix();
    // The animated clump is drawn at 0.8 of the layout scale; DrawStatic uses the full scale.
    gls::Scalef(0.8f * m_layoutScale[0], 0.8f * m_layoutScale[1], 0.8f * m_layoutScale[2]);
    float bend[13] = {};
    // Only 13 wave values are filled, so wave[13], which DrawLeaf reads for the last point, stays
    // 0.
    float wave[14] = {};
    BendWave(wave, 13);
    if (variant == 0) {
        for (const RingSpec& ring : kRings) {
            BendRamp(bend, 13, ring.limit);
            for (int a = 0; a < 360; a += 45) {
                SetPartScale(ring.scale[0], ring.scale[1], ring.scale[2]);
                // PlaceLeaf pushes; the PopMatrix after DrawLeaf undoes that push.
                PlaceLeaf(static_cast<float>(a));
                DrawLeaf(bend, wave);
                gls::PopMatrix();
            }
        }
    } else if (variant == 2) {
        // a = 0, 35, ..., 350 gives eleven leaves. BendRamp isn't called here, so bend stays all
        // zero and the leaves only wave.
        for (int a = 0; a <= 350; a += 35) {
            SetPartScale(5.0f, 5.0f, 5.0f);
            PlaceLeaf(static_cast<float>(a));
            DrawLeaf(bend, wave);
            gls::PopMatrix();
        }
    }
    gls::PopMatrix();
}

void CRingPlant::DrawStatic()
{
    gls::PushMatrix();
    gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
    for (const RingSpec& ring : kRings)
        for (int a = 0; a < 360; a += 45) {
            SetPartScale(ring.scale[0], ring.scale[1], ring.scale[2]);
            PlaceLeaf(static_cast<float>(a));
            DrawLeafStatic();
            gls::PopMatrix();
        }
    gls::PopMatrix();
}

void CRingPlant::DrawLeaf(const float* bend, const float* wave)
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    for (int s = 0; s < 3; ++s) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 13; ++j) {
            // One turn about y per point pair, by that column's bend.
            RotateLeafMatrix(bend[j], 0.0f, 1.0f, 0.0f);
            // The second row runs one wave value ahead.
            for (int r = 0; r < 2; ++r) {
                const MeshPoint& p = g_ringLeaf[s + r][j];
                // The wave value is scaled by sy and added to y and z alike.
                const float w = sy * wave[j + r];
                EmitLeafVertex(p.x * sx, p.y * sy + w, p.z * sz + w, p.nx, p.ny, p.nz, p.u, p.v);
            }
        }
        gls::End();
    }
}

void CRingPlant::DrawLeafStatic()
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    for (int s = 0; s < 3; ++s) {
        gls::Begin(GL_QUAD_STRIP);
        // Plain normals, texture coordinates and vertices, with no leaf matrix, so the leaf is
        // neither bent nor waved.
        for (int j = 0; j < 13; ++j)
            for (int r = 0; r < 2; ++r) {
                const MeshPoint& p = g_ringLeaf[s + r][j];
                gls::Normal3f(p.nx, p.ny, p.nz);
                gls::TexCoord2f(p.u, p.v);
                gls::Vertex3f(p.x * sx, p.y * sy, p.z * sz);
            }
        gls::End();
    }
}
