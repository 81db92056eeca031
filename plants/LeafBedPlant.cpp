/*
 * Animates and draws the leaf-bed plant: Init gives all 100 leaf records random sway values, and
 * each Draw advances every record with Animate, then draws 19 of them on a five-by-five grid
 * through DrawLeaf. DrawLeaf bends rings by replacing the plant's own part matrix before each
 * vertex, so between calls that matrix holds only the last bend.
 */
#include "plants/LeafBedPlant.h"

#include "platform/Rand.h"
#include "plants/ColorLayers.h"
#include "plants/PlantMeshes2.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

#include <algorithm>
#include <iterator>

CLeafBedPlant::CLeafBedPlant()
    : m_scale{10.0f, 10.0f, 10.0f}, m_rotation{10.0f, 10.0f, 10.0f}, m_geometryList(0),
      m_greenLayerList(0), m_warmLayerList(0), m_fadingLayerList(0), m_size{10, 10, 10},
      m_leaves{}, m_layoutScale{0.0f, 0.0f, 0.0f}, m_layoutRotation{0.0f, 0.0f, 0.0f}
{
    LoadIdentityMatrix(m_partMatrix);
}

CLeafBedPlant::~CLeafBedPlant() = default;

void CLeafBedPlant::Init(float scaleX, float scaleY, float scaleZ, float rotationX,
                         float rotationY, float rotationZ)
{
    m_scale[0] = scaleX;
    m_scale[1] = scaleY;
    m_scale[2] = scaleZ;
    m_rotation[0] = rotationX;
    m_rotation[1] = rotationY;
    m_rotation[2] = rotationZ;
    // The leaves are drawn directly by Draw, so the geometry slot takes the no-geometry name.
    m_geometryList = NoGeometryList();
    m_greenLayerList = BuildGreenColorLayers();
    m_warmLayerList = BuildWarmColorLayers();
    m_fadingLayerList = BuildFadingColorLayers();
    for (LeafBedLeaf& leaf : m_leaves) {
        std::fill(std::begin(leaf.m_bend), std::end(leaf.m_bend), 0.0f);
        std::fill(std::begin(leaf.m_spareBend), std::end(leaf.m_spareBend), 0.0f);
        // Nine draws per record, in this order (the layout after it depends on it).
        leaf.m_sway = static_cast<float>(CrtRand() % 10);
        // Ranges: sway 0..9, step 0.10..0.19, lift 0..0.09, limit 10..99.
        leaf.m_step = static_cast<float>((CrtRand() % 10) * 0.01 + 0.1);
        leaf.m_lift = static_cast<float>((CrtRand() % 10) * 0.01);
        leaf.m_rising = CrtRand() % 2 != 0;
        leaf.m_spareCountA = CrtRand() % 10 + 1;
        leaf.m_spareFlag = CrtRand() % 2 != 0;
        leaf.m_spareCountB = CrtRand() % 10 + 1;
        leaf.m_limit = static_cast<float>(CrtRand() % 90 + 10);
        leaf.m_spareC = static_cast<float>(CrtRand() % 10 + 1);
        leaf.m_spareA = 0.0f;
        leaf.m_spareB = 0.01f;
        std::fill(std::begin(leaf.m_spareScale), std::end(leaf.m_spareScale), 1.0f);
    }
}

void CLeafBedPlant::Animate()
{
    for (LeafBedLeaf& leaf : m_leaves) {
        // Sway moves by twice the step per Draw and turns only after passing 0 or the limit, so it
        // can overshoot by one move. For example, step 0.15 from 9.9 under limit 10 reaches 10.2,
        // then falls.
        leaf.m_sway += leaf.m_rising ? 2.0f * leaf.m_step : -2.0f * leaf.m_step;
        if (leaf.m_sway > leaf.m_limit)
            leaf.m_rising = false;
        if (leaf.m_sway < 0.0f)
            leaf.m_rising = true;
        for (int i = 0; i < 31; ++i)
            leaf.m_bend[i] = leaf.m_sway * 0.125f * static_cast<float>(std::min(i, 20));
    }
}

int CLeafBedPlant::RecordOfCell(int cell)
{
    if (cell < 0 || cell > 24)
        return -1;
    // Cells 0..2 and 7..9 stay empty, leaving 19 cells, and each of these draws the record with
    // its own number.
    switch (cell) {
    case 0: case 1: case 2: case 7: case 8: case 9:
        return -1;
    default:
        return cell;
    }
}

void CLeafBedPlant::Draw()
{
    // These turns come before the push, so they stay on the caller's matrix after Draw returns.
    gls::Rotatef(-180.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(135.0f, 0.0f, 1.0f, 0.0f);
    gls::Rotatef(20.0f, 0.0f, 0.0f, 1.0f);
    Animate();
    gls::PushMatrix();
    gls::Scalef(1.0f, 2.5f, 1.0f);
    int cell = 0;
    // The cell number is a / 2 * 5 + b / 2. Cell 12 is a = 4, b = 4, placed at x 10 and z 13.2; y
    // runs from -1 to -0.55 with lift, all under the 2.5 vertical stretch.
    for (int a = 0; a <= 8; a += 2)
        for (int b = 0; b <= 8; b += 2, ++cell) {
            const int record = RecordOfCell(cell);
            if (record < 0)
                continue;
            gls::PushMatrix();
            gls::Translatef(static_cast<float>(a) * 2.5f, m_leaves[record].m_lift * 5.0f - 1.0f,
                            static_cast<float>(b) * 3.3f);
            DrawLeaf(m_leaves[record]);
            gls::PopMatrix();
        }
    gls::PopMatrix();
}

void CLeafBedPlant::DrawLeaf(const LeafBedLeaf& leaf)
{
    const float sx = static_cast<float>(m_size[0]);
    const float sy = static_cast<float>(m_size[1]);
    const float sz = static_cast<float>(m_size[2]);
    // 29 strips cover rows 0..29 across 11 columns, giving 22 vertices per strip.
    for (int strip = 0; strip < 29; ++strip) {
        // Strips 20 and up are the tip: half as wide, a fifth as tall, lowered.
        const bool tip = strip >= 20;
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 11; ++j)
            for (int r = strip; r <= strip + 1; ++r) {
                // The matrix is replaced per vertex, so each row of a strip bends by its own
                // ring's angle.
                RotatePlantMatrix(leaf.m_bend[r], 0.0f, 1.0f, 0.0f);
                const MeshPoint& p = g_leafBedLeaf[r][j];
                float x = p.x * sx, y = p.y * sy, z = p.z * sz;
                if (tip) {
                    x *= 0.5f;
                    // With size 10, a tip point's y becomes 0.2 * y - 0.3.
                    y = 0.2f * y - 0.03f * sy;
                    z *= 0.5f;
                }
                EmitPlantVertex(x, y, z, p.nx, p.ny, p.nz, p.u, p.v);
            }
        gls::End();
    }
}

void CLeafBedPlant::RotatePlantMatrix(float degrees, float x, float y, float z)
{
    RotatePartMatrix(m_partMatrix, degrees, x, y, z);
}

void CLeafBedPlant::EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz,
                                    float u, float v) const
{
    EmitPartVertex(m_partMatrix, x, y, z, nx, ny, nz, u, v);
}
