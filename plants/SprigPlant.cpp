/*
 * Draws three plants of the part-scale family as immediate-mode quad strips. Each Draw pushes the
 * matrix and applies the layout scale. Each leaf or arm is then placed by the position, the
 * rotations and an offset multiplied by the part scale, and its vertices come from mesh tables
 * with every coordinate multiplied by the part scale. The part scale is state shared between
 * placing and drawing: SetPartScale before the offset changes both, and after it changes only the
 * vertices and the next offset. The leaf plant also advances its wave and bend state once per fan,
 * before any leaf is drawn.
 */
#include "plants/SprigPlant.h"

#include "plants/PlantMeshes2.h"
#include "plants/PlantWaves.h"
#include "render/GLSink.h"

namespace {

// Moves by x, then y, then z as three translations, which compose to one translation by the whole
// position vector.
void TranslateApart(const float position[3])
{
    gls::Translatef(position[0], 0.0f, 0.0f);
    gls::Translatef(0.0f, position[1], 0.0f);
    gls::Translatef(0.0f, 0.0f, position[2]);
}

} // namespace

// ---- sprig plant ---------------------------------------------------------------

CSprigPlant::CSprigPlant() : PartScaleFamily(5.0f, 5.0f, 5.0f, {2, 0.05, 5, 5, 1.0}) {}

CSprigPlant::~CSprigPlant() = default;

void CSprigPlant::Draw()
{
    gls::PushMatrix();
    gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
    for (int n = 1; n <= 4; ++n) {
        // Leaf n turns by m_rotation[1] minus 0, 90, 180 and 270 degrees for n = 1..4.
        const float a = 90.0f * static_cast<float>(n - 1);
        gls::PushMatrix();
        TranslateApart(m_position);
        gls::Rotatef(m_rotation[0] - 90.0f, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(m_rotation[1] - a, 0.0f, 0.0f, 1.0f);
        gls::Rotatef(m_rotation[2], 0.0f, 0.0f, 1.0f);
        // With the scale the previous leaf left behind.
        gls::Translatef(-0.0905328f * m_partScale[0], -0.184795f * m_partScale[1],
                        0.232735f * m_partScale[2]);
        // The z stretch grows 5, 10, 15, 20 over the four leaves while x and y stay 10.
        SetPartScale(10.0f, 10.0f, 5.0f * static_cast<float>(n));
        DrawLeaf();
        gls::PopMatrix();
    }
    gls::PopMatrix();
}

void CSprigPlant::DrawLeaf()
{
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    // The two halves each pair an edge table with a midrib table, and both halves share the same
    // normal and texture tables.
    const float(*edges[2])[3] = {g_sprigEdgeA, g_sprigEdgeC};
    const float(*ribs[2])[3] = {g_sprigMidribB, g_sprigMidribD};
    for (int half = 0; half < 2; ++half) {
        gls::Begin(GL_QUAD_STRIP);
        // Twelve edge points, each followed by a midrib point, give 24 vertices per strip, 48 for
        // the leaf. Since i / 3 runs 0..3, only four midrib points are read.
        for (int i = 0; i < 12; ++i) {
            const float* e = edges[half][i];
            gls::Normal3fv(g_sprigEdgeNormals[i]);
            gls::TexCoord2fv(g_sprigEdgeTexCoords[i]);
            gls::Vertex3f(e[0] * sx, e[1] * sy, e[2] * sz);
            // Each midrib point serves three edge points.
            const float* m = ribs[half][i / 3];
            gls::Normal3fv(g_sprigMidribNormals[i / 3]);
            gls::TexCoord2fv(g_sprigMidribTexCoords[i / 3]);
            gls::Vertex3f(m[0] * sx, m[1] * sy, m[2] * sz);
        }
        gls::End();
    }
}

// ---- cross decoration ----------------------------------------------------------

CCrossDecoration::CCrossDecoration() : PartScaleFamily(5.0f, 15.0f, 25.0f, {4, 0.1 * 0.2, 5, 5, 0.2}) {}

CCrossDecoration::~CCrossDecoration() = default;

void CCrossDecoration::Draw()
{
    gls::PushMatrix();
    gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
    // Four arms at 0, 90, 180 and 270 degrees about z, applied after the tilt about x and the turn
    // about y.
    for (int a = 0; a < 360; a += 90) {
        gls::PushMatrix();
        TranslateApart(m_position);
        gls::Rotatef(m_rotation[0] + 90.0f, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(m_rotation[1], 0.0f, 1.0f, 0.0f);
        gls::Rotatef(static_cast<float>(a), 0.0f, 0.0f, 1.0f);
        gls::Translatef(0.283128f * m_partScale[0], -0.263121f * m_partScale[1],
                        -0.193716f * m_partScale[2]);
        DrawPart();
        gls::PopMatrix();
    }
    gls::PopMatrix();
}

void CCrossDecoration::DrawPart()
{
    gls::Begin(GL_QUAD_STRIP);
    // Fourteen columns, each emitting row 0 then row 1 of the arm table, make one strip of 28
    // vertices.
    for (int k = 0; k < 14; ++k)
        for (int r = 0; r < 2; ++r) {
            const MeshPoint& p = g_crossArm[r][k];
            gls::Normal3f(p.nx, p.ny, p.nz);
            gls::TexCoord2f(p.u, p.v);
            gls::Vertex3f(p.x * m_partScale[0], p.y * m_partScale[1], p.z * m_partScale[2]);
        }
    gls::End();
}

// ---- leaf plant ----------------------------------------------------------------

CLeafPlant::CLeafPlant() : PartScaleFamily(5.0f, 5.0f, 5.0f, {4, 0.1, 4, 5, 0.5}), m_rampRising(true) {}

CLeafPlant::~CLeafPlant() = default;

void CLeafPlant::BendWave(float* values, int count)
{
    StepWavePhase(m_waveCounter, m_wavePhase, m_wavePhaseStep);
    // The amplitude grows with the index, so at i = 10 a value is at most 0.0075 in size.
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(
            std::sin(static_cast<double>(static_cast<float>(i) * m_waveFrequency + m_wavePhase)) *
            i * 0.00075);
    // Zeroing the first three values keeps the leaf's base still. The count test keeps arrays
    // shorter than three in bounds.
    for (int i = 0; i < count && i < 3; ++i)
        values[i] = 0.0f;
}

void CLeafPlant::BendRamp(float* values, int count, float limit)
{
    StepBendRamp(m_rampCounter, m_rampRising, m_rampBend, m_rampStep, limit);
    FillRamp(values, count, m_rampBend, 1.0f);
}

void CLeafPlant::DrawFan(float firstAngle, int leaves, float step, const float scale[3])
{
    // Fourteen values match the fourteen columns that DrawLeaf reads with wave[k].
    float bend[14] = {};
    float wave[14] = {};
    // Filled once per fan, so every leaf of one call shares the same wave, and each call advances
    // the wave and bend state exactly once.
    BendWave(wave, 14);
    BendRamp(bend, 14, 10.0f);
    for (int n = 0; n < leaves; ++n) {
        SetPartScale(scale[0], scale[1], scale[2]);
        gls::PushMatrix();
        TranslateApart(m_position);
        gls::Rotatef(m_rotation[0] + 90.0f, 1.0f, 0.0f, 0.0f);
        // Leaf n turns by firstAngle + n * step: for Draw this is -150, -210, ... down to -450
        // degrees, and for DrawClump -150 down to -470 in steps of 40.
        gls::Rotatef(firstAngle + step * static_cast<float>(n), 0.0f, 0.0f, 1.0f);
        gls::Rotatef(m_rotation[2], 0.0f, 0.0f, 1.0f);
        gls::Translatef(-0.0980393f * m_partScale[0], -0.0957351f * m_partScale[1],
                        -0.497306f * m_partScale[2]);
        DrawLeaf(bend, wave);
        gls::PopMatrix();
    }
}

void CLeafPlant::Draw()
{
    static const float scale[3] = {10.0f, 10.0f, 20.0f};
    gls::PushMatrix();
    gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
    DrawFan(-150.0f, 6, -60.0f, scale);
    gls::PopMatrix();
}

void CLeafPlant::DrawClump()
{
    static const float scale[3] = {2.0f, 2.0f, 0.6f};
    // The wave and bend advance before the tilt, as for the full plant.
    gls::PushMatrix();
    gls::Rotatef(45.0f, 1.0f, 0.0f, 0.0f);
    DrawFan(-150.0f, 9, -40.0f, scale);
    gls::PopMatrix();
}

void CLeafPlant::DrawLeaf(const float* bend, const float* wave)
{
    (void)bend;
    RotateLeafMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    // Three strips between rows s and s + 1, so the table has four rows. At 28 vertices each, the
    // leaf has 84.
    for (int s = 0; s < 3; ++s) {
        gls::Begin(GL_QUAD_STRIP);
        for (int k = 0; k < 14; ++k) {
            // Both points of a column move by the same wave value in x and y, so the leaf shifts
            // column by column.
            const float w = wave[k];
            for (int r = 0; r < 2; ++r) {
                const MeshPoint& p = g_leafPlantLeaf[s + r][k];
                EmitLeafVertex((p.x + w) * sx, (p.y + w) * sy, p.z * sz, p.nx, p.ny, p.nz, p.u,
                               p.v);
            }
        }
        gls::End();
    }
}
