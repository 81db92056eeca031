/*
 * Draws a red-stemmed shoot whose leaves bend with a sway phase shared by the whole class. Draw
 * turns the frame to z-up and steps the phase, then builds a 12-value ramp from it. For variant 1
 * it then draws the main shoot, a leaf turned half a turn, and a half-size side shoot. Every part
 * goes through DrawBentPart, which rebuilds the part matrix before each vertex from its ring's
 * angle.
 */
#include "plants/RedStemPlant.h"

#include "plants/PlantMeshes.h"
#include "plants/PlantState.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

// The layout scale starts at zero, so the plant draws collapsed until it is set. The part matrix
// starts as the identity.
CRedStemPlant::CRedStemPlant() : m_vertexScale(5), m_layoutScale{0.0f, 0.0f, 0.0f}
{
    LoadIdentityMatrix(m_partMatrix);
}

CRedStemPlant::~CRedStemPlant() = default;

void CRedStemPlant::Draw(int variant)
{
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    // The phase steps by 0.04 on every Draw of any red-stem plant, for every variant. It turns
    // only once it has passed plus or minus 5, so it reaches about 5.04, for example 4.98, then
    // 5.02, then back.
    g_redStemSwayPhase += g_redStemSwayRising ? 0.04f : -0.04f;
    if (g_redStemSwayPhase > 5.0f)
        g_redStemSwayRising = false;
    if (g_redStemSwayPhase < -5.0f)
        g_redStemSwayRising = true;
    float ramp[12];
    // ramp[i] = i * phase / 12; a phase of 3 gives ramp[10] = 2.5 and ramp[11] = 2.75.
    BendRamp(ramp, 12, g_redStemSwayPhase);
    if (variant == 1) {
        gls::PushMatrix();
        gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
        DrawShoots(ramp);
        gls::PopMatrix();
    }
}

void CRedStemPlant::BendRamp(float* out, int count, float value)
{
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<float>(i) * value / static_cast<float>(count);
}

void CRedStemPlant::DrawOppositeLeaf(const float* ramp)
{
    // Half a turn about the stem's axis at the leaf node.
    const float m = static_cast<float>(m_vertexScale);
    gls::PushMatrix();
    gls::Translatef(0.1131f * m, 0.0528293f * m, -0.0006896f * m);
    gls::Rotatef(180.0f, 0.0f, 0.0f, 1.0f);
    DrawPairLeaf(ramp);
    gls::PopMatrix();
}

void CRedStemPlant::DrawShoots(const float* ramp)
{
    // The main shoot is pushed so its parts don't move the frame. The opposite leaf and the side
    // shoot are then placed from the plant's frame.
    gls::PushMatrix();
    DrawStem();
    DrawPairLeaf(ramp);
    DrawTipLeaf(ramp);
    gls::PopMatrix();

    DrawOppositeLeaf(ramp);

    gls::PushMatrix();
    gls::Scalef(0.5f, 0.5f, 0.5f);
    gls::Rotatef(180.0f, 0.0f, 0.0f, 1.0f);
    // The translation comes after the half-scale, so it moves in half units. The side shoot has no
    // tip leaf.
    gls::Translatef(1.7f, -2.0f, -3.0f);
    DrawStem();
    DrawPairLeaf(ramp);
    DrawOppositeLeaf(ramp);
    gls::PopMatrix();
}

namespace {

// Quad strips between consecutive rings, the part matrix rebuilt before every
// vertex to the ring's bend about `axis`.
template <int R, int V, typename Angle>
void DrawBentPart(CRedStemPlant& plant, const MeshPoint (&table)[R][V], const float axis[3],
                  Angle angleOfRing)
{
    const float s = static_cast<float>(plant.m_vertexScale);
    // A table of R rings gives R - 1 strips of 2 * V vertices, for example 5 strips of 12 for the
    // stem.
    for (int strip = 0; strip + 1 < R; ++strip) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < V; ++j) {
            for (int r = strip; r <= strip + 1; ++r) {
                // The two rings of a strip can have different angles, so the matrix is rebuilt
                // before every vertex.
                plant.RotatePlantMatrix(angleOfRing(r), axis[0], axis[1], axis[2]);
                const MeshPoint& p = table[r][j];
                plant.EmitPlantVertex(p.x * s, p.y * s, p.z * s, p.nx, p.ny, p.nz, p.u, p.v);
            }
        }
        gls::End();
    }
}

} // namespace

void CRedStemPlant::DrawStem()
{
    static const float axis[3] = {0.0f, 0.0f, 1.0f};
    // The stem is unbent: every ring gets 0 degrees.
    DrawBentPart(*this, g_redStemStem, axis, [](int) { return 0.0f; });
}

void CRedStemPlant::DrawPairLeaf(const float* ramp)
{
    static const float axis[3] = {0.0f, 1.0f, 0.0f};
    // Rings 0..9 read ramp[10] down to ramp[1], so ring 0, the leaf tip, bends most. With a phase
    // of 3 that is 5 degrees at the tip and 0.5 at ring 9.
    DrawBentPart(*this, g_redStemPairLeaf, axis, [ramp](int r) { return 2.0f * ramp[10 - r]; });
}

void CRedStemPlant::DrawTipLeaf(const float* ramp)
{
    static const float axis[3] = {0.0f, 1.0f, 0.0f};
    // Rings 0..6 read ramp[7] down to ramp[1], negated, so the tip leaf bends against the pair
    // leaf.
    DrawBentPart(*this, g_redStemTipLeaf, axis, [ramp](int r) { return -2.0f * ramp[7 - r]; });
}

void CRedStemPlant::RotatePlantMatrix(float degrees, float x, float y, float z)
{
    RotatePartMatrix(m_partMatrix, degrees, x, y, z);
}

void CRedStemPlant::EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz,
                                    float u, float v) const
{
    EmitPartVertex(m_partMatrix, x, y, z, nx, ny, nz, u, v);
}
