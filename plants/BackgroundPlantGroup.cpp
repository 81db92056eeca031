/*
 * Builds and animates the background plant assemblies: Draw picks one of three variants, each a
 * hand-placed set of bent stem tubes, leaf whorls, disc leaves, filaments and flower cups under
 * the GL matrix stack. Init must run first, compiling the cup display list and seeding 16 whorl
 * records grouped so that every record of a group reaches its bounds on the same update.
 * SetPartScale sets m_partScale, which each part drawer reads as it emits vertices, so it must
 * come before the part it sizes. The rim wave counter and phase and the sway direction flag are
 * globals shared by every instance.
 */
#include "plants/BackgroundPlantGroup.h"

#include "plants/PlantLists.h"
#include "plants/PlantMeshes.h"
#include "plants/PlantState.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Starting data for one whorl record: the angle bounds its leaves swing between, and the rest and
// open leaf scales per axis.
struct WhorlStart {
    float upper, lower;
    float rest[3], open[3];
};

// Groups: A = records 0..3 (variant 2), B = 4..8, C = 9..13, D = 14..15
// (variant 0). Within a group every record takes as many steps as the first.
const WhorlStart kWhorlStarts[16] = {
    {-10, -80, {0.5f, 0.4f, 1}, {1, 1, 1}},         {-5, -30, {0.3f, 0.6f, 1}, {0.8f, 1, 1}},
    {0, -20, {0.3f, 0.65f, 1}, {0.45f, 1, 1}},      {2.5f, -10, {0.1f, 0.7f, 1}, {0.2f, 1, 1}},
    {-10, -80, {0.2f, 1, 0.5f}, {0.3f, 1, 0.5f}},   {-5, -70, {0.15f, 0.9f, 0.5f}, {0.2f, 0.9f, 0.5f}},
    {-2, -60, {0.1f, 0.8f, 0.5f}, {0.15f, 0.8f, 0.5f}}, {0, -40, {0.05f, 0.7f, 0.5f}, {0.1f, 0.7f, 0.5f}},
    {0, -20, {0.05f, 0.6f, 0.5f}, {0.1f, 0.6f, 0.5f}}, {-10, -80, {0.2f, 0.4f, 0.5f}, {0.3f, 1, 0.5f}},
    {-5, -70, {0.15f, 0.6f, 0.5f}, {0.2f, 1, 0.5f}},  {-2, -60, {0.1f, 0.65f, 0.5f}, {0.15f, 1, 0.5f}},
    {0, -40, {0.05f, 0.7f, 0.5f}, {0.1f, 1, 0.5f}},   {0, -30, {0.05f, 0.75f, 0.5f}, {0.1f, 1, 0.5f}},
    {-5, -80, {0.2f, 0.4f, 0.5f}, {0.3f, 1, 0.5f}},   {0, -40, {0.2f, 0.3f, 0.5f}, {0.3f, 0.3f, 0.5f}},
};
// Record ranges of the four groups and the step each group's first record takes.
const struct {
    int first, last;
    float step;
} kWhorlGroups[4] = {{0, 3, 0.05f}, {4, 8, 0.1f}, {9, 13, 0.1f}, {14, 15, 0.1f}};

} // namespace

void InitialWhorlRecords(WhorlRecord records[16])
{
    for (const auto& group : kWhorlGroups) {
        const WhorlStart& lead = kWhorlStarts[group.first];
        // The number of updates that the group's first record needs.
        const double n = static_cast<double>(lead.upper - lead.lower) / group.step;
        for (int k = group.first; k <= group.last; ++k) {
            const WhorlStart& s = kWhorlStarts[k];
            WhorlRecord& r = records[k];
            r.m_upper = s.upper;
            r.m_lower = s.lower;
            // Each record starts at its upper bound, descending, with its rest scale.
            r.m_angle = s.upper;
            // Every other record divides its own range by n, so all records of a group reach their
            // bounds on the same update. Group A: n = (-10 - -80) / 0.05 = 1400, and record 1 gets
            // (-5 - -30) / 1400, about 0.0179.
            r.m_step = k == group.first ? group.step
                                        : static_cast<float>((s.upper - s.lower) / n);
            r.m_descending = true;
            for (int i = 0; i < 3; ++i) {
                r.m_restScale[i] = s.rest[i];
                r.m_openScale[i] = s.open[i];
                r.m_scale[i] = s.rest[i];
            }
        }
    }
}

// m_cupList stays 0 until Init builds the cup list, so DrawFlowerCup needs Init first.
CBackgroundPlantGroup::CBackgroundPlantGroup()
    : m_cupList(0), m_partScale{10, 10, 10}, m_swayAngle(0.0f), m_swayStep(0.5f)
{
    LoadIdentityMatrix(m_partMatrix);
    std::memset(m_whorls, 0, sizeof m_whorls);
}

CBackgroundPlantGroup::~CBackgroundPlantGroup() = default;

// Must run before the first Draw; calling it again reseeds all 16 whorl records from kWhorlStarts,
// restarting their motion.
void CBackgroundPlantGroup::Init()
{
    m_cupList = BuildLists();
    InitialWhorlRecords(m_whorls);
}

void CBackgroundPlantGroup::Draw(int variant, GLuint textureA, GLuint textureB, GLuint textureC)
{
    float scratch[33];
    // The scratch values are discarded, but the call still advances the shared rim counter; with
    // the variant's own RimWave call each Draw advances it twice, so the phase moves once every
    // six Draws.
    RimWave(scratch, 33);
    // Each variant binds its own texture and offset; any other variant value draws nothing.
    switch (variant) {
    case 0:
        gls::PushMatrix();
        gls::BindTexture2D(textureB);
        gls::Translatef(-14.0f, 0.0f, -9.4f);
        // The nonzero argument makes variant 0 draw its extra disc leaf.
        DrawVariant0(3);
        gls::PopMatrix();
        break;
    case 1:
        gls::PushMatrix();
        gls::BindTexture2D(textureC);
        gls::Translatef(7.5f, -5.0f, 20.0f);
        gls::PushMatrix();
        gls::Scalef(0.3f, 0.3f, 0.3f);
        DrawVariant1();
        gls::PopMatrix();
        gls::PopMatrix();
        break;
    case 2:
        gls::PushMatrix();
        gls::BindTexture2D(textureA);
        gls::Translatef(26.0f, 0.0f, -9.4f);
        DrawVariant2();
        gls::PopMatrix();
        break;
    default:
        break;
    }
}

void CBackgroundPlantGroup::RimWave(float* values, int count)
{
    // The counter is shared by all instances and post-incremented: the phase moves by 0.15707962
    // on every twelfth call.
    const int c = g_rimWaveCounter++;
    if (c > 10) {
        g_rimWaveCounter = 0;
        g_rimWavePhase += 0.15707962f;
    }
    if (g_rimWavePhase > 6.283185f)
        g_rimWavePhase = 0.0f;
    // A count below 1 still advances the counter but writes nothing.
    if (count < 1)
        return;
    // Entry i is offset by i * 0.31415924, so entry 32 sits about 10.05 radians from entry 0, not
    // a whole turn: with phase 0 entry 32 is 0.005 * sin(10.05), about -0.0029, while entry 0 is 0
    // until the copy below. That copy lines up with rim point 32 only when count is 33, as every
    // caller passes.
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(
            std::sin(static_cast<double>(static_cast<float>(i) * 0.31415924f + g_rimWavePhase)) *
            0.005);
    // Rim points 0 and 32 coincide and must move together.
    values[0] = values[count - 1];
}

void CBackgroundPlantGroup::FillBendTable(float* values, int count, float frequency,
                                          float amplitude)
{
    // No phase term: the table depends only on frequency and amplitude, so a stem's bend never
    // changes. With frequency 0.06283185, entry 25 is amplitude * sin(1.5708), about the full
    // amplitude.
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(
            amplitude * std::sin(static_cast<double>(frequency * static_cast<float>(i))));
}

// ---- assembly elements ----------------------------------------------------------

void CBackgroundPlantGroup::Stem(float frequency, float amplitude, int sx, int sy, int sz,
                                 int firstRing, int lastRing, bool turn45)
{
    float bend[51];
    // 51 entries, one for each tube ring 0..50 that DrawStemTube reads.
    FillBendTable(bend, 51, frequency, amplitude);
    // Turns the tube's axis by -90 degrees about x before drawing; the flag adds a 45-degree turn
    // about z.
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    if (turn45)
        gls::Rotatef(45.0f, 0.0f, 0.0f, 1.0f);
    // Set here because DrawStemTube reads m_partScale as it emits each vertex.
    SetPartScale(sx, sy, sz);
    DrawStemTube(bend, firstRing, lastRing);
}

void CBackgroundPlantGroup::LeafPivot()
{
    // Fixed offsets multiplied by the current part scale, so LeafPivot must follow the
    // SetPartScale of the leaf it moves; as the last transform before drawing, it acts on the
    // leaf's points first.
    gls::Translatef(static_cast<float>(m_partScale[0]) * -0.068951f,
                    static_cast<float>(m_partScale[1]) * 0.114618f,
                    static_cast<float>(m_partScale[2]) * -0.494455f);
}

void CBackgroundPlantGroup::UpdateWhorl(WhorlRecord& r, float delta)
{
    // Direction is checked before the step, so the angle passes a bound by up to one delta before
    // it turns: from the upper bound it descends until below lower, then ascends until above
    // upper.
    if (r.m_angle > r.m_upper)
        r.m_descending = true;
    if (r.m_angle < r.m_lower)
        r.m_descending = false;
    r.m_angle += r.m_descending ? -delta : delta;
}

void CBackgroundPlantGroup::Whorl(int record, int leaves, float first, float every,
                                  float deltaFactor)
{
    WhorlRecord& r = m_whorls[record];
    // One update per call, so each record moves once per Draw of its variant; a deltaFactor of 0.5
    // halves every record of a group alike, keeping them in step.
    UpdateWhorl(r, r.m_step * deltaFactor);
    // The leaves widen from their rest width to their open width as the angle
    // goes from the upper to the lower bound.
    const float sx =
        std::fabs((r.m_angle - r.m_upper) / (r.m_lower - r.m_upper) *
                  (r.m_openScale[0] - r.m_restScale[0])) +
        r.m_restScale[0];
    for (int j = 0; j < leaves; ++j) {
        gls::PushMatrix();
        gls::Rotatef(first + static_cast<float>(j) * every, 0.0f, 1.0f, 0.0f);
        gls::PushMatrix();
        // With record 0 (upper -10, lower -80, rest 0.5, open 1) at angle -45, x is 0.5 * 0.5 +
        // 0.5 = 0.75; y and z keep the rest scale that InitialWhorlRecords set, since nothing here
        // writes m_scale.
        gls::Scalef(sx, r.m_scale[1], r.m_scale[2]);
        gls::Rotatef(r.m_angle, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(-45.0f, 0.0f, 0.0f, 1.0f);
        LeafPivot();
        DrawWhorlLeaf();
        gls::PopMatrix();
        gls::PopMatrix();
    }
}

void CBackgroundPlantGroup::SwayWhorl(int whorl, float lift, float first, float a, float b)
{
    const float angle = m_swayAngle;
    // k grows as the sway angle falls: 0 at angle 0 and about 0.44 at -80 (-80 * -1/90 * 0.5).
    const float k = angle * -0.011111111f * 0.5f;
    // Whorls other than 1 lead the shared angle by 10 degrees per index and bend only while that
    // stays inside (-90, 0): at angle -40 whorl 3 bends by -10 degrees, but at angle -5 whorl 2
    // would be +15 and stays unbent.
    const float bend = whorl == 1 ? angle : angle + 10.0f * static_cast<float>(whorl);
    const bool bent = whorl == 1 || (bend > -90.0f && bend < 0.0f);
    // Twelve leaves 30 degrees apart fill a full circle.
    for (int j = 0; j < 12; ++j) {
        gls::PushMatrix();
        if (lift != 0.0f)
            gls::Translatef(0.0f, lift, 0.0f);
        gls::Rotatef(first + 30.0f * static_cast<float>(j), 0.0f, 1.0f, 0.0f);
        gls::PushMatrix();
        // Width and length both grow with k, so the leaves lengthen as the sway angle falls.
        gls::Scalef((k + a) * 0.25f, k + b, 0.5f);
        if (bent)
            gls::Rotatef(bend, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(-45.0f, 0.0f, 0.0f, 1.0f);
        LeafPivot();
        DrawWhorlLeaf();
        gls::PopMatrix();
        gls::PopMatrix();
    }
}

void CBackgroundPlantGroup::SwayStep()
{
    // The angle belongs to this instance, but the direction flag is a global shared by every
    // instance.
    if (g_backgroundSwayDescending)
        m_swayAngle -= m_swayStep * 0.05f;
    else
        m_swayAngle += m_swayStep * 0.05f;
    // Each call moves 0.5 * 0.05 = 0.025 degrees, so a sweep from 0 to -80 takes 3200 calls; the
    // flag flips only after the angle has crossed a bound.
    if (m_swayAngle < -80.0f)
        g_backgroundSwayDescending = false;
    if (m_swayAngle > 0.0f)
        g_backgroundSwayDescending = true;
}

// ---- the three assemblies ------------------------------------------------------

void CBackgroundPlantGroup::DrawVariant1()
{
    float rim[33];
    // Fills the rim wave that both disc leaves below read, advancing the shared counter once more.
    RimWave(rim, 33);

    gls::PushMatrix();
    gls::Translatef(1.3f, 0.0f, 0.0f);
    gls::Rotatef(1.0f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    // Rings 0 to 50 draw the whole tube.
    Stem(0.06283185f, 0.005f, 30, 30, 20, 0, 50);
    gls::PopMatrix();
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(1.0f, 9.9f, 0.5f);
    gls::Rotatef(20.0f, 0.0f, 0.0f, 1.0f);
    SetPartScale(30, 30, 30);
    // Both whorl sets read m_swayAngle before SwayStep below, so they share one angle per frame.
    SwayWhorl(1, 0.0f, 0.0f, 0.5f, 0.25f);
    SwayWhorl(2, 0.2f, 45.0f, 0.4f, 0.25f);
    SwayWhorl(3, 0.4f, 25.0f, 0.4f, 0.15f);
    SwayWhorl(4, 0.6f, 45.0f, 0.4f, 0.1f);
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(-1.8f, 0.3f, -4.4f);
    gls::Rotatef(12.0f, 0.0f, 0.0f, 1.0f);
    gls::Translatef(-0.2f, -4.4f, 4.4f);
    gls::Rotatef(-355.5f, 0.0f, 1.0f, 0.0f);
    gls::PushMatrix();
    // Rings 15 to 40 draw only the middle of the tube.
    Stem(0.1256637f, 0.05f, 30, 30, 20, 15, 40);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(-4.2f, -4.0999f, -5.8999f);
    gls::Rotatef(33.5f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(-19.5f, 0.0f, 0.0f, 1.0f);
    SetPartScale(30, 30, 20);
    gls::Translatef(-0.3f, 10.1f, 0.0f);
    gls::Rotatef(28.5f, 0.0f, 0.0f, 1.0f);
    SwayWhorl(1, 0.2f, 0.0f, 0.5f, 0.25f);
    SwayWhorl(2, 0.2f, 45.0f, 0.4f, 0.25f);
    SwayWhorl(3, 0.4f, 25.0f, 0.4f, 0.15f);
    SwayWhorl(4, 0.6f, 45.0f, 0.4f, 0.1f);
    // Variant 1 is the only caller of SwayStep, so the sway moves only while this variant is
    // drawn, once per Draw.
    SwayStep();
    gls::PopMatrix();
    gls::PopMatrix();

    // Two disc leaves on stalks, stretched upright.
    for (int side = 0; side < 2; ++side) {
        gls::PushMatrix();
        // Doubling y stretches stalk and disc leaf alike; the second side is then turned about by
        // -181 degrees around y.
        gls::Scalef(1.0f, 2.0f, 1.0f);
        if (side == 0) {
            gls::Translatef(-4.4f, 5.8f, 0.0f);
            gls::Rotatef(1.0f, 0.0f, 0.0f, 1.0f);
        } else {
            gls::Translatef(7.8999f, 5.1f, -3.3f);
            gls::Rotatef(-181.0f, 0.0f, 1.0f, 0.0f);
            gls::Rotatef(11.0f, 0.0f, 0.0f, 1.0f);
        }
        gls::PushMatrix();
        gls::Translatef(-2.9f, -7.1f, 0.3f);
        gls::Rotatef(22.5f, 0.0f, 0.0f, 1.0f);
        gls::PushMatrix();
        Stem(0.08975979f, 0.1f, 20, 20, 10, 10, 50);
        gls::PopMatrix();
        gls::PopMatrix();
        gls::PushMatrix();
        gls::Translatef(-5.3f, -4.3f, -0.7f);
        gls::Rotatef(250.0f, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(5.0f, 0.0f, 1.0f, 0.0f);
        SetPartScale(10, 10, 20);
        // Both leaves read the same rim array, so they ripple identically.
        DrawDiscLeaf(rim);
        gls::PopMatrix();
        gls::PopMatrix();
    }

    gls::PushMatrix();
    gls::Translatef(-1.0f, 0.0f, 6.0f);
    gls::PushMatrix();
    gls::PushMatrix();
    float bend[51];
    // This stalk bypasses Stem and so has no -90 degree turn; it builds its bend table and calls
    // DrawStemTube under its own rotations.
    FillBendTable(bend, 51, 0.08975979f, 0.1f);
    gls::Translatef(2.2f, -4.8f, -9.9f);
    gls::Rotatef(-69.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(19.0f, 0.0f, 1.0f, 0.0f);
    gls::Rotatef(34.0f, 0.0f, 0.0f, 1.0f);
    SetPartScale(30, 30, 25);
    DrawStemTube(bend, 0, 40);
    gls::PopMatrix();
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(6.6f, 8.5f, -4.7f);
    gls::Rotatef(-62.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(25.0f, 0.0f, 1.0f, 0.0f);
    // The cup geometry was recorded into the display list, so SetPartScale calls here do not
    // resize it; only the matrix stack does.
    DrawFlowerCup();
    gls::PopMatrix();
    gls::PopMatrix();
}

void CBackgroundPlantGroup::DrawVariant2()
{
    float rim[33];
    RimWave(rim, 33);

    gls::PushMatrix();
    gls::Rotatef(1.0f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    Stem(0.1256637f, 0.005f, 30, 30, 20, 0, 50);
    gls::PopMatrix();
    gls::PushMatrix();
    SetPartScale(20, 20, 20);
    gls::Translatef(-0.2f, 9.9f, 0.8f);
    gls::Rotatef(-55.0f, 0.0f, 1.0f, 0.0f);
    // Records 0 to 3 move at full step; 3, 4, 5 and 6 leaves at 120, 90, 72 and 60 degrees each
    // fill a full circle.
    Whorl(0, 3, 0.0f, 120.0f, 1.0f);
    Whorl(1, 4, 45.0f, 90.0f, 1.0f);
    Whorl(2, 5, 0.0f, 72.0f, 1.0f);
    Whorl(3, 6, 45.0f, 60.0f, 1.0f);
    gls::PopMatrix();
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Scalef(0.8f, 0.8f, 0.8f);
    gls::Translatef(0.15f, 2.9f, 0.9f);
    gls::Rotatef(-190.0f, 0.0f, 1.0f, 0.0f);
    gls::Rotatef(-2.0f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    Stem(0.15707962f, 0.1f, 30, 30, 30, 20, 50);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(-1.2f, 4.7f, -0.3f);
    gls::Rotatef(-99.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(-25.0f, 0.0f, 1.0f, 0.0f);
    DrawFlowerCup();
    gls::PopMatrix();
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(-6.3f, -0.8f, 0.0f);
    gls::Rotatef(22.5f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    Stem(0.07853981f, 0.1f, 20, 20, 20, 0, 50);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(0.0f, 10.1f, 1.0f);
    gls::Rotatef(-64.5f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(-22.0f, 0.0f, 1.0f, 0.0f);
    gls::Rotatef(180.0f, 0.0f, 0.0f, 1.0f);
    SetPartScale(10, 10, 10);
    DrawDiscLeaf(rim);
    gls::PopMatrix();
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(6.4f, -1.4f, 0.0f);
    gls::Rotatef(-30.5f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    // false leaves out the 45-degree turn about z.
    Stem(0.15707962f, 0.01f, 20, 20, 20, 0, 50, false);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(-0.5f, 10.4f, 0.0f);
    gls::Rotatef(-81.0f, 1.0f, 0.0f, 0.0f);
    SetPartScale(10, 10, 10);
    DrawDiscLeaf(rim);
    gls::PopMatrix();
    gls::PopMatrix();
}

void CBackgroundPlantGroup::DrawVariant0(int withDiscLeaf)
{
    float rim[33];
    RimWave(rim, 33);
    // Variant 0's whorls move by half a step.
    const float half = 0.5f;

    gls::PushMatrix();
    SetPartScale(20, 20, 20);
    gls::Translatef(-0.2f, 9.8f, 0.1f);
    // Group B, records 4 to 8, each updated once at half its step.
    Whorl(4, 6, 0.0f, 60.0f, half);
    Whorl(5, 6, 30.0f, 60.0f, half);
    Whorl(6, 6, 0.0f, 60.0f, half);
    Whorl(7, 6, 30.0f, 60.0f, half);
    Whorl(8, 6, 0.0f, 60.0f, half);
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(0.02f, 0.02f, 0.0f);
    Stem(0.06283185f, 0.1f, 30, 30, 20, 0, 50);
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(-5.3f, -1.4f, 0.0f);
    gls::Rotatef(25.0f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    SetPartScale(20, 20, 20);
    // Three translations in a row, the same as one by (-0.1, 10.1, 0.1).
    gls::Translatef(-0.1f, 0.0f, 0.0f);
    gls::Translatef(0.0f, 10.1f, 0.0f);
    gls::Translatef(0.0f, 0.0f, 0.1f);
    // Group C, records 9 to 13, with leaf offsets alternating 0 and 30 degrees like group B.
    Whorl(9, 6, 0.0f, 60.0f, half);
    Whorl(10, 6, 30.0f, 60.0f, half);
    Whorl(11, 6, 0.0f, 60.0f, half);
    Whorl(12, 6, 30.0f, 60.0f, half);
    Whorl(13, 6, 0.0f, 60.0f, half);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(0.12f, 0.02f, 0.0f);
    Stem(0.10471975f, 0.1f, 30, 30, 20, 0, 50);
    gls::PopMatrix();
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(1.8f, 5.1f, 21.9f);
    gls::Rotatef(62.5f, 1.0f, 0.0f, 0.0f);
    // -483 degrees is the same turn as -123 degrees about y.
    gls::Rotatef(-483.0f, 0.0f, 1.0f, 0.0f);
    gls::Rotatef(4.5f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    gls::Rotatef(180.0f, 1.0f, 0.0f, 0.0f);
    gls::PushMatrix();
    gls::Rotatef(105.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(90.0f, 1.0f, 0.0f, 0.0f);
    SetPartScale(20, 20, 20);
    gls::Translatef(-0.1f, -5.0f, 0.0f);
    // Group D: record 14 has six leaves 60 degrees apart, record 15 nine leaves 40 degrees apart.
    Whorl(14, 6, 0.0f, 60.0f, half);
    Whorl(15, 9, 0.0f, 40.0f, half);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(0.04999f, 4.049999f, 1.05f);
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(180.0f, 0.0f, 1.0f, 0.0f);
    gls::Scalef(0.3f, 0.3f, 0.3f);
    DrawFlowerCup();
    gls::PopMatrix();
    gls::PopMatrix();
    gls::PushMatrix();
    gls::Translatef(0.1f, -14.7f, -1.8f);
    Stem(0.07853981f, 0.1f, 30, 30, 20, 0, 50);
    gls::PopMatrix();
    gls::PopMatrix();

    gls::PushMatrix();
    gls::Translatef(3.79f, 1.5f, 6.5f);
    gls::Rotatef(-26.0f, 0.0f, 0.0f, 1.0f);
    gls::PushMatrix();
    Stem(0.07853981f, 0.1f, 30, 30, 20, 0, 50);
    gls::PopMatrix();
    gls::PushMatrix();
    gls::PushMatrix();
    gls::Translatef(0.1f, 14.7f, 3.4f);
    gls::Rotatef(-162.0f, 1.0f, 0.0f, 0.0f);
    SetPartScale(30, 30, 30);
    gls::Translatef(0.04999f, 4.049999f, 1.05f);
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(180.0f, 0.0f, 1.0f, 0.0f);
    gls::Scalef(0.7f, 0.7f, 0.7f);
    DrawFlowerCup();
    gls::PopMatrix();
    gls::PushMatrix();
    SetPartScale(30, 30, 30);
    gls::Translatef(-0.2f, 9.15f, 0.0999f);
    gls::Rotatef(-162.0f, 1.0f, 0.0f, 0.0f);
    gls::Scalef(0.5f, 0.25f, 0.5f);
    // Read after SetPartScale(30, 30, 30), so each offset below is 30 times its constant.
    const float psx = static_cast<float>(m_partScale[0]);
    // 36 filaments 10 degrees apart form a full ring.
    for (int j = 0; j < 36; ++j) {
        gls::PushMatrix();
        gls::Rotatef(10.0f * static_cast<float>(j), 0.0f, 1.0f, 0.0f);
        gls::Rotatef(90.0f, 1.0f, 0.0f, 0.0f);
        // The filament's base point to the origin (all three by the x scale).
        gls::Translatef(psx * 0.0484923f, psx * 0.0177504f, psx * -0.352539f);
        DrawFilament();
        gls::PopMatrix();
    }
    gls::PopMatrix();
    gls::PopMatrix();
    gls::PopMatrix();

    // Draw passes 3, so the leaf is drawn there; 0 would leave it out.
    if (withDiscLeaf != 0) {
        gls::PushMatrix();
        gls::Translatef(10.0f, -1.4f, 0.0f);
        gls::PushMatrix();
        Stem(0.15707962f, 0.01f, 30, 30, 20, 0, 50, false);
        gls::PopMatrix();
        gls::PushMatrix();
        gls::Translatef(-0.5f, 0.0f, 0.0f);
        gls::Translatef(0.0f, 10.4f, 0.0f);
        gls::Rotatef(-81.0f, 1.0f, 0.0f, 0.0f);
        // A z scale of 1 makes this leaf far thinner than the others, which use 10 or 20.
        SetPartScale(10, 15, 1);
        DrawDiscLeaf(rim);
        gls::PopMatrix();
        gls::PopMatrix();
    }
}

// ---- parts ---------------------------------------------------------------------

void CBackgroundPlantGroup::SetPartScale(int x, int y, int z)
{
    // Part drawers read these as they emit, so the last call before a part sets its size.
    m_partScale[0] = x;
    m_partScale[1] = y;
    m_partScale[2] = z;
}

void CBackgroundPlantGroup::RotateMatrix(float degrees, float ax, float ay, float az)
{
    RotatePartMatrix(m_partMatrix, degrees, ax, ay, az);
}

void CBackgroundPlantGroup::EmitVertex(float x, float y, float z, int normalIndex,
                                       int texIndex) const
{
    // Normal and texture coordinate are looked up by index; the position arrives already scaled by
    // the caller and goes through the part matrix.
    const float* n = g_discNormals[normalIndex];
    const float* t = g_discTexCoords[texIndex];
    EmitPartVertex(m_partMatrix, x, y, z, n[0], n[1], n[2], t[0], t[1]);
}

GLuint CBackgroundPlantGroup::BuildLists()
{
    // Cup vertices are scaled by half of m_partScale as it stands when the lambda runs.
    return CompilePlantList("background plants' flower cup", [this] {
        const float sx = static_cast<float>(m_partScale[0]) * 0.5f;
        const float sy = static_cast<float>(m_partScale[1]) * 0.5f;
        const float sz = static_cast<float>(m_partScale[2]) * 0.5f;
        const IndexedMesh& cup = g_flowerCupMesh;
        gls::Begin(GL_TRIANGLES);
        for (int f = 0; f < cup.faceCount; ++f) {
            for (int k = 0; k < 3; ++k) {
                // Each face row holds three position indices, then three normal indices at 3..5,
                // then three texture indices at 6..8.
                gls::Normal3fv(cup.normals[cup.faces[f][3 + k]]);
                gls::TexCoord2fv(cup.texCoords[cup.faces[f][6 + k]]);
                const float* p = cup.positions[cup.faces[f][k]];
                gls::Vertex3f(sx * p[0], sy * p[1], sz * p[2]);
            }
        }
        gls::End();
    });
}

void CBackgroundPlantGroup::DrawFlowerCup()
{
    // Needs the list that Init builds.
    gls::CallList(m_cupList);
}

void CBackgroundPlantGroup::DrawStemTube(const float* bend, int firstRing, int lastRing)
{
    // The tube has rings 0..50; a range beyond them draws what lies inside.
    firstRing = std::max(firstRing, 0);
    lastRing = std::min(lastRing, 50);
    const float sx = static_cast<float>(m_partScale[0]);
    const float sy = static_cast<float>(m_partScale[1]);
    const float sz = static_cast<float>(m_partScale[2]);
    // Each ring r is stitched to r + 1, so 0 to 50 makes 50 strips and 15 to 40 makes 25; an empty
    // or inverted range draws nothing.
    for (int r = firstRing; r < lastRing; ++r) {
        gls::Begin(GL_QUAD_STRIP);
        for (int k = 0; k < 6; ++k) {
            // q reaches at most 50 after the clamp, so bend tables need 51 entries.
            for (int q = r; q <= r + 1; ++q) {
                const int16_t* idx = g_bgStemRings[q][k];
                const float* p = g_bgStemPositions[idx[0]];
                gls::Normal3fv(g_bgStemNormals[idx[1]]);
                gls::TexCoord2fv(g_bgStemTexCoords[idx[2]]);
                // The bend lifts the whole ring along y before scaling.
                gls::Vertex3f(sx * p[0], sy * (p[1] + bend[q]), sz * p[2]);
            }
        }
        gls::End();
    }
}

void CBackgroundPlantGroup::DrawWhorlLeaf()
{
    const float sx = static_cast<float>(m_partScale[0]);
    const float sy = static_cast<float>(m_partScale[1]);
    const float sz = static_cast<float>(m_partScale[2]);
    // Eight bands between grid rows 0 to 8, five columns each.
    for (int b = 0; b < 8; ++b) {
        gls::Begin(GL_QUAD_STRIP);
        for (int c = 0; c < 5; ++c) {
            for (int row = b; row <= b + 1; ++row) {
                const int16_t* idx = g_whorlGrid[row][c];
                const float* p = g_whorlPositions[idx[0]];
                gls::Normal3fv(g_whorlNormals[idx[1]]);
                gls::TexCoord2fv(g_whorlTexCoords[idx[2]]);
                gls::Vertex3f(sx * p[0], sy * p[1], sz * p[2]);
            }
        }
        gls::End();
    }
}

void CBackgroundPlantGroup::DrawFilament()
{
    const float sx = static_cast<float>(m_partScale[0]);
    const float sy = static_cast<float>(m_partScale[1]);
    const float sz = static_cast<float>(m_partScale[2]);
    // Two bands between rings 0 to 2, four points each.
    for (int b = 0; b < 2; ++b) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j < 4; ++j) {
            for (int ring = b; ring <= b + 1; ++ring) {
                const int16_t* idx = g_filamentRings[ring][j];
                const float* p = g_filamentPositions[idx[0]];
                gls::Normal3fv(g_filamentNormals[idx[1]]);
                gls::TexCoord2fv(g_filamentTexCoords[idx[2]]);
                gls::Vertex3f(sx * p[0], sy * p[1], sz * p[2]);
            }
        }
        gls::End();
    }
}

void CBackgroundPlantGroup::DrawDiscLeaf(const float* w)
{
    const float sx = static_cast<float>(m_partScale[0]);
    const float sy = static_cast<float>(m_partScale[1]);
    const float sz = static_cast<float>(m_partScale[2]);
    RotateMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    auto inner = [&](int k) {
        const int16_t* idx = g_discInner[k];
        const float* p = g_discPositions[idx[0]];
        EmitVertex(sx * p[0], sy * p[1], sz * p[2], idx[1], idx[2]);
    };
    gls::Begin(GL_QUAD_STRIP);
    // 33 rim points, 0 to 32; because RimWave copies its last value into entry 0, points 0 and 32
    // get the same offset, added equally to x, y and z before scaling.
    for (int i = 0; i <= 32; ++i) {
        const int16_t* idx = g_discRim[i];
        const float* p = g_discPositions[idx[0]];
        EmitVertex(sx * (p[0] + w[i]), sy * (p[1] + w[i]), sz * (p[2] + w[i]), idx[1], idx[2]);
        inner(DiscInnerPointForRim(i));
    }
    gls::End();
    gls::Begin(GL_QUAD_STRIP);
    const float* c = g_discPositions[g_discCentrePosition];
    // The centre strip pairs each of the nine inner points with the one centre position, using a
    // per-k normal from g_discCentreNormals and the inner point's texture index.
    for (int k = 0; k <= 8; ++k) {
        inner(k);
        EmitVertex(sx * c[0], sy * c[1], sz * c[2], g_discCentreNormals[k], g_discInner[k][2]);
    }
    gls::End();
}
