/*
 * Draws the sway plant in one of three forms from mesh tables, sending every vertex through a part
 * matrix that is turned per leaf or per ring before its vertices are emitted. The constructor
 * seeds its wave, ramp and layout values from the C runtime generator. Draw advances a sway value
 * shared by all instances, fills a 21-float block with one bend ramp and two waves, and passes it
 * to the chosen form. RotatePlantMatrix and EmitPlantVertex share m_partMatrix, so a turn must
 * come before the vertices it is meant to affect. Coordinates are multiplied by m_size before they
 * are handed on.
 */
#include "plants/SwayPlant.h"

#include "platform/Rand.h"
#include "plants/PlantMeshes2.h"
#include "plants/PlantState.h"
#include "plants/PlantWaves.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

CSwayPlant::CSwayPlant()
    : m_rotation{0.0f, 0.0f, 0.0f}, m_position{0.0f, 0.0f, 0.0f}, m_partScale{5.0f, 5.0f, 5.0f},
      m_size(5), m_sway(0.0f), m_swayRising(true), m_waveFrequency(0.0f), m_wavePhase(5.0f),
      m_rampStep(0.0f), m_savedRampStep(0.0f), m_spareStep(0.0f), m_rampBend(0.0f),
      m_wavePhaseStep(0.0f), m_savedPhaseStep(0.0f), m_smallPhaseStep(0.0f), m_waveCounter(0),
      m_rampCounter(0), m_layoutScale{0.0f, 0.0f, 0.0f}
{
    LoadIdentityMatrix(m_partMatrix);
    // Nine draws in this order; they are part of the tank's random sequence.
    m_sway = static_cast<float>(CrtRand() % 100);
    // The frequency is pi over 10..14, between about 0.224 and 0.314 radians per point.
    m_waveFrequency = 3.1415925f / static_cast<float>(CrtRand() % 5 + 10);
    // The step is one of 0.025, 0.05, 0.075, 0.1 or 0.125, and the saved copy keeps the drawn
    // value.
    m_rampStep = m_savedRampStep = static_cast<float>((CrtRand() % 5 + 1) * 0.025);
    m_spareStep = static_cast<float>((CrtRand() % 5 + 1) * 0.005);
    m_rampBend = static_cast<float>(CrtRand() % 10);
    // The phase step is pi over 15..19, and the small step is a fifth of it.
    m_wavePhaseStep = m_savedPhaseStep = 3.1415925f / static_cast<float>(CrtRand() % 5 + 15);
    m_smallPhaseStep = m_wavePhaseStep * 0.2f;
    for (float& s : m_layoutScale)
        s = static_cast<float>(10.5 + (CrtRand() % 10) * 0.1);
}

CSwayPlant::~CSwayPlant() = default;

void CSwayPlant::Draw(int form)
{
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    // The shared sway moves 0.08 per call and turns back once it passes ±5. The step is taken
    // before the test, so the value can exceed the bound by up to one step.
    const float s = g_swayPlantSway + (g_swayPlantRising ? 0.08f : -0.08f);
    g_swayPlantSway = s;
    if (s > 5.0f)
        g_swayPlantRising = false;
    if (s < -5.0f)
        g_swayPlantRising = true;
    float block[21];
    BendRamp(block, 7, s);
    // BendWave runs twice per draw, so the phase state is stepped twice per frame.
    BendWave(block + 7, 7);
    BendWave(block + 14, 7);
    switch (form) {
    case 1:
        gls::PushMatrix();
        gls::Scalef(15.0f, 15.0f, 15.0f);
        DrawForm1(block, block + 7);
        gls::PopMatrix();
        break;
    case 2:
        gls::PushMatrix();
        gls::Translatef(62.356f, 11.8f, -1.2f);
        gls::Scalef(10.0f, 10.0f, 10.0f);
        DrawForm2(block, block + 7);
        gls::PopMatrix();
        break;
    case 0:
        gls::PushMatrix();
        gls::Translatef(62.356f, 11.8f, 10.2f);
        DrawForm0(block, block + 7);
        gls::PopMatrix();
        break;
    // Any other form draws nothing, although the sway and wave state have already moved.
    default:
        break;
    }
}

void CSwayPlant::BendRamp(float* out, int count, float value)
{
    if (count <= 0)
        return;
    // With count 7 and value 3.5, d = 0.5 gives 3.5, 3, 2.5, 2, 1.5, and then 0, 0 in place of 1
    // and 0.5.
    const float d = value / static_cast<float>(count);
    for (int k = 0; k < count; ++k)
        out[k] = static_cast<float>(count - k) * d;
    if (count == 7)
        out[5] = out[6] = 0.0f;
}

void CSwayPlant::BendWave(float* out, int count)
{
    StepWavePhase(m_waveCounter, m_wavePhase, m_wavePhaseStep);
    FillSineWave(out, count, m_waveFrequency, m_wavePhase, 0.02);
}

void CSwayPlant::DrawForm1(const float* block, const float* waveA)
{
    (void)waveA;
    // Drawing starts at strip 3, so the first three strips of each stem are left out.
    for (int stem = 0; stem < 4; ++stem)
        DrawStem(stem, 3);
    for (int leaf = 0; leaf < 16; ++leaf)
        DrawTuftLeaf(leaf, block);
}

void CSwayPlant::DrawForm2(const float* block, const float* waveA)
{
    DrawBroadLeaf(-1, block, waveA);
    DrawForm2Tube(block);
}

void CSwayPlant::DrawForm0(const float* block, const float* waveA)
{
    for (int leaf = 0; leaf < 5; ++leaf)
        DrawBroadLeaf(leaf, block, waveA);
    for (int tube = 0; tube < 5; ++tube)
        DrawForm0Tube(tube, block);
}

namespace {

// Quad strips between consecutive rings first..last of a table, the part
// matrix set before every vertex to its ring's turn about `axis`.
template <int Points, typename Turn>
void DrawTurnedRings(CSwayPlant& plant, const MeshPoint (*rings)[Points], int firstStrip,
                     int lastRing, const float axis[3], Turn turnOfRing)
{
    const float s = static_cast<float>(plant.m_size);
    // The strips run from firstStrip to lastRing - 1, and strip joins rings strip and strip + 1,
    // so the table must hold rings 0..lastRing.
    for (int strip = firstStrip; strip < lastRing; ++strip) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < Points; ++j) {
            for (int r = strip; r <= strip + 1; ++r) {
                plant.RotatePlantMatrix(turnOfRing(r), axis[0], axis[1], axis[2]);
                const MeshPoint& p = rings[r][j];
                plant.EmitPlantVertex(p.x * s, p.y * s, p.z * s, p.nx, p.ny, p.nz, p.u, p.v);
            }
        }
        gls::End();
    }
}

const float kAxisX[3] = {1.0f, 0.0f, 0.0f};
const float kAxisZ[3] = {0.0f, 0.0f, 1.0f};

// Form-1 leaves: turn sign of each (leaves 5..8 turn about z by the ramp
// element of their row, leaves 9..20 about x by the element of 6 - row).
const float kTuftLeafSign[16] = {1, -1, 1, -1, 1, -1, -1, 1, 1, -1, 1, -1, -1, 1, 1, -1};

// Form-0 tubes: the factor on the block value and whether the rings are
// stored from the base (then ring k turns by block[rings - 1 - k]).
const float kForm0TubeFactor[5] = {2.0f, 1.0f, 1.0f, -1.0f, 1.0f};
const bool kForm0TubeFromBase[5] = {false, true, false, false, true};

} // namespace

void CSwayPlant::DrawStem(int stem, int firstStrip)
{
    if (stem < 0 || stem > 3)
        return;
    RotatePlantMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    const float s = static_cast<float>(m_size);
    const MeshPoint(*rings)[6] = g_swayStems[stem];
    // A negative firstStrip starts at 0, and a firstStrip at or past the stem's last ring pair
    // draws nothing.
    for (int strip = firstStrip < 0 ? 0 : firstStrip; strip + 1 < kSwayStemRings[stem]; ++strip) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 6; ++j)
            for (int r = strip; r <= strip + 1; ++r) {
                const MeshPoint& p = rings[r][j];
                EmitPlantVertex(p.x * s, p.y * s, p.z * s, p.nx, p.ny, p.nz, p.u, p.v);
            }
        gls::End();
    }
}

void CSwayPlant::DrawTuftLeaf(int leaf, const float* block)
{
    if (leaf < 0 || leaf > 15)
        return;
    const float sign = kTuftLeafSign[leaf];
    // Leaves 0..3 turn rings 0..5 about z by block[0..5]. The others turn rings 0..6 about x in
    // reverse order: ring 6 takes the full ramp value, and rings 0 and 1 take the two zeroed
    // values.
    if (leaf < 4)
        DrawTurnedRings<3>(*this, g_swayLeaves[leaf], 0, 5, kAxisZ,
                           [&](int r) { return sign * block[r]; });
    else
        DrawTurnedRings<3>(*this, g_swayLeaves[leaf], 0, 6, kAxisX,
                           [&](int r) { return sign * block[6 - r]; });
}

void CSwayPlant::DrawBroadLeaf(int leaf, const float* block, const float* waveA)
{
    if (leaf < -1 || leaf > 4)
        return;
    // Leaf -1 picks the form-2 table, and leaves 0..4 pick the five form-0 leaves.
    const MeshPoint(*rows)[3] = leaf < 0 ? g_swayForm2Leaf : g_swayForm0Leaves[leaf];
    // The fourth leaf of form 0 turns the other way.
    RotatePlantMatrix(leaf == 3 ? -block[0] : block[0], 0.0f, 0.0f, 1.0f);
    const float s = static_cast<float>(m_size);
    // Six strips cover rows 0..6, so each of wave A's seven values lifts one row in z.
    for (int strip = 0; strip < 6; ++strip) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 3; ++j)
            for (int r = strip; r <= strip + 1; ++r) {
                const MeshPoint& p = rows[r][j];
                EmitPlantVertex(p.x * s, p.y * s, p.z * s + waveA[r], p.nx, p.ny, p.nz, p.u, p.v);
            }
        gls::End();
    }
}

void CSwayPlant::DrawForm2Tube(const float* block)
{
    // Rings 0..10: ring 0 reads block[11], the fifth value of wave A; ring 4 reads wave A's first
    // value; and rings 5..10 read the ramp from block[6] down to block[1].
    DrawTurnedRings<5>(*this, g_swayForm2Tube, 0, 10, kAxisZ,
                       [&](int r) { return block[11 - r]; });
}

void CSwayPlant::DrawForm0Tube(int tube, const float* block)
{
    if (tube < 0 || tube > 4)
        return;
    const int rings = kSwayForm0TubeRings[tube];
    const float f = kForm0TubeFactor[tube];
    const bool fromBase = kForm0TubeFromBase[tube];
    // Every ring 0..rings-1 is drawn. With seven rings stored from the base, ring 0 takes block[6]
    // and ring 6 takes block[0]. A factor of 2 doubles the turn, and -1 reverses it.
    DrawTurnedRings<6>(*this, g_swayForm0Tubes[tube], 0, rings - 1, kAxisZ,
                       [&](int r) { return f * block[fromBase ? rings - 1 - r : r]; });
}

void CSwayPlant::RotatePlantMatrix(float degrees, float x, float y, float z)
{
    RotatePartMatrix(m_partMatrix, degrees, x, y, z);
}

void CSwayPlant::EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz,
                                 float u, float v) const
{
    EmitPartVertex(m_partMatrix, x, y, z, nx, ny, nz, u, v);
}
