/*
 * Holds the decoration's one material row and texture record. Init uploads the texture's picture.
 * On each Draw the wave phase advances and the bend takes a step, then 13 wave and 13 bend values
 * are built and reused by all eleven spokes. Each spoke has three lifted, tilted parts, and each
 * part is a stalk followed by a blade. SelectMaterial applies the material row, but leaves GL
 * untouched while a recorder is active.
 */
#include "plants/RadialDecoration.h"

#include "app/Textures.h"
#include "plants/PlantMeshes2.h"
#include "plants/PlantState.h"
#include "plants/PlantWaves.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

// White colours, alpha 1, shininess 24.2515, using texture record 0.
const RadialMaterial g_radialMaterials[1] = {
    {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 1.0f, 24.2515f, 0},
};
// The GL name stays 0 until Init stores the generated texture in it.
RadialTexture g_radialTextures[1] = {{"RozaV0.mp_0.bmp", 0}};
int32_t g_radialMaterialIndex = 0;

CRadialDecoration::CRadialDecoration() : PartScaleFamily(5.0f, 5.0f, 5.0f, {4, 0.05, 5, 16, 1.0}) {}

CRadialDecoration::~CRadialDecoration() = default;

bool CRadialDecoration::Init()
{
    // The name is generated and bound before the upload so the picture lands in this texture. It
    // stays bound after Init, and true is returned even if no image was read.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    g_radialTextures[0].name = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The checked reader: a missing, short or malformed picture gives no image.
    UploadBmpTexture(g_radialTextures[0].fileName);
    return true;
}

void CRadialDecoration::BendWave(float* values, int count)
{
    // The phase moves on only every third call. Zeroing values[0] keeps the spoke's root still
    // while the other points ripple by up to 0.05.
    StepWavePhase(m_waveCounter, m_wavePhase, m_wavePhaseStep);
    if (count < 1)
        return;
    FillSineWave(values, count, m_waveFrequency, m_wavePhase, 0.05);
    values[0] = 0.0f;
}

void CRadialDecoration::BendRamp(float* values, int count, float limit)
{
    // The direction flag is shared by every radial decoration, while the counter, step and bend
    // belong to this instance, so one instance reaching the limit also turns the others.
    StepBendRamp(m_rampCounter, g_radialRampRising, m_rampBend, m_rampStep, limit);
    // With scale 2 and a bend of 5, values[i] = i * 5 / 13 * 2, so values[12] is about 9.23
    // degrees.
    FillRamp(values, count, m_rampBend, 2.0f);
}

void CRadialDecoration::Draw()
{
    gls::PushMatrix();
    gls::Scalef(m_layoutScale[0], m_layoutScale[1], m_layoutScale[2]);
    float bend[13] = {};
    float wave[13] = {};
    BendWave(wave, 13);
    BendRamp(bend, 13, 10.0f);
    // Eleven spokes; the last lies on the first.
    for (int a = 0; a <= 360; a += 36) {
        gls::PushMatrix();
        gls::Rotatef(static_cast<float>(a), 0.0f, 1.0f, 0.0f);
        DrawSpoke(bend, wave);
        gls::PopMatrix();
    }
    gls::PopMatrix();
}

void CRadialDecoration::DrawSpoke(const float* bend, const float* wave)
{
    // Part k is lifted 2 * k units, stretched in z by kScaleZ[k], and, for k 1 and 2, turned plus
    // or minus 45 degrees about y.
    static const float kScaleZ[3] = {25.0f, 20.0f, 10.0f};
    static const float kTurn[3] = {0.0f, 45.0f, -45.0f};
    for (int k = 0; k < 3; ++k) {
        gls::PushMatrix();
        gls::Translatef(0.0f, 2.0f * static_cast<float>(k), 0.0f);
        gls::Rotatef(m_rotation[0] - 120.0f, 1.0f, 0.0f, 0.0f);
        // This call comes before the pivot offset below, which reads m_partScale.
        SetPartScale(10.0f, 10.0f, kScaleZ[k]);
        if (k != 0)
            gls::Rotatef(kTurn[k], 0.0f, 1.0f, 0.0f);
        gls::Rotatef(m_rotation[2] - 160.0f, 0.0f, 0.0f, 1.0f);
        gls::Translatef(-0.00855551f * m_partScale[0], 0.466179f * m_partScale[1],
                        0.260047f * m_partScale[2]);
        DrawStalk(bend, wave);
        SetPartScale(5.0f, 10.0f, 10.0f);
        // The blade is drawn in the same placed frame as the stalk, only with its own part scale.
        DrawBlade(bend, wave);
        gls::PopMatrix();
    }
}

void CRadialDecoration::DrawStalk(const float* bend, const float* wave)
{
    // Three strips join stalk rows s and s + 1, each with 8 point pairs, so 48 vertices are drawn
    // and only bend[0..7] and wave[0..7] are read.
    SelectMaterial(g_radialMaterialIndex);
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    for (int s = 0; s < 3; ++s) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 8; ++j) {
            // Each point pair is turned by its own bend about the (1, 1, 1) diagonal, so the stalk
            // curls more toward its tip.
            RotateLeafMatrix(bend[j], 1.0f, 1.0f, 1.0f);
            const float w = wave[j];
            for (int r = 0; r < 2; ++r) {
                const MeshPoint& p = g_radialStalk[s + r][j];
                EmitLeafVertex(p.x * sx, (p.y + w) * sy, p.z * sz, p.nx, p.ny, p.nz, p.u, p.v);
            }
        }
        gls::End();
    }
}

void CRadialDecoration::DrawBlade(const float* bend, const float* wave)
{
    (void)bend;
    // The blade gets a 0-degree leaf turn instead of inheriting bend[7] from the stalk's last
    // pair.
    RotateLeafMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    SelectMaterial(g_radialMaterialIndex);
    const float sx = m_partScale[0], sy = m_partScale[1], sz = m_partScale[2];
    gls::Begin(GL_QUAD_STRIP);
    for (int j = 0; j < 13; ++j) {
        const float w = wave[j];
        for (int r = 0; r < 2; ++r) {
            const MeshPoint& p = g_radialBlade[r][j];
            // The wave value is added to both y and z before scaling, so all 13 wave values shift
            // the blade on a diagonal.
            EmitLeafVertex(p.x * sx, (p.y + w) * sy, (p.z + w) * sz, p.nx, p.ny, p.nz, p.u, p.v);
        }
    }
    gls::End();
}

void CRadialDecoration::SelectMaterial(int row)
{
    // Only row 0 exists; any other row leaves the current material untouched.
    if (row < 0 || row >= static_cast<int>(sizeof g_radialMaterials / sizeof g_radialMaterials[0]))
        return;
    if (g_glRecorder)
        return; // material and texture state are not recorded
    const RadialMaterial& m = g_radialMaterials[row];
    const struct {
        GLenum which;
        const float* rgb;
    } colours[] = {{GL_AMBIENT, m.ambient}, {GL_DIFFUSE, m.diffuse}, {GL_SPECULAR, m.specular},
                   {GL_EMISSION, m.emission}};
    for (const auto& c : colours) {
        // The one alpha value is shared by all four colours.
        const float rgba[4] = {c.rgb[0], c.rgb[1], c.rgb[2], m.alpha};
        glMaterialfv(GL_FRONT_AND_BACK, c.which, rgba);
    }
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.shininess);
    // A texture record of -1 turns texturing off for the parts that follow.
    if (m.texture >= 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, g_radialTextures[m.texture].name);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}
