// The plant models through the recording sink: what one Draw emits, where the
// roots stay, and how the sway and wave state (per object or class-wide)
// advances, turns and is shared between the kinds one object serves.
#include "platform/Rand.h"
#include "plants/AnemonePlant.h"
#include "plants/BackgroundPlantGroup.h"
#include "plants/Clusters.h"
#include "plants/ColorLayers.h"
#include "plants/FrondPlant.h"
#include "plants/LongLeafPlant.h"
#include "plants/PlantLayout.h"
#include "plants/PlantLists.h"
#include "plants/PlantMeshes.h"
#include "plants/PlantState.h"
#include "plants/RedStemPlant.h"
#include "plants/RosettePlant.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

// Fixture for the model tests. SetUp resets the class-wide plant state and seeds CrtRand with 1,
// so every test starts from the same shared sway and wave counters and the same random sequence.
// TearDown resets the state again, so a test that moves shared flags or phases leaves nothing
// behind for the next one.
class PlantModels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlantClassState();
        CrtSrand(1);
    }
    void TearDown() override { ResetPlantClassState(); }
};

// Sums the vertex counts of all blocks the sink recorded, so a draw's total can be checked however
// it is split into strips. An empty sink gives 0, because the sum starts from size_t{0}.
size_t VertexCount(const CRecordingSink& sink)
{
    const auto blocks = sink.VerticesPerBlock();
    return std::accumulate(blocks.begin(), blocks.end(), size_t{0});
}

// Plain Euclidean distance between two points, used to check that roots, rim ends and stalk feet
// land where the models pin them.
float Distance(const std::array<float, 3>& a, std::array<float, 3> b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// The seed is set to 7, four values are recorded, and then the seed is set to 7 again, so each
// constructor sees those same values. The exact float comparisons hold only if each constructor
// draws its values in exactly this order and count. For example, if r[0] % 5 is 2, the long leaf's
// wave frequency is 3.1415925f / 12.
TEST_F(PlantModels, ConstructorsDrawTheirRandomParametersInOrder)
{
    CrtSrand(7);
    const int r[4] = {CrtRand(), CrtRand(), CrtRand(), CrtRand()};
    CrtSrand(7);
    const CLongLeafPlant leaf;
    // The long leaf takes four draws: r[0] for the frequency, r[1] for the bend step, r[2] for the
    // starting bend and r[3] for the phase step. Its wave phase starts at 5 no matter what the
    // draws are.
    EXPECT_EQ(leaf.m_waveFrequency, 3.1415925f / static_cast<float>(r[0] % 5 + 10));
    // The bend step is computed in double and then cast, as in the expectation, so EXPECT_EQ can
    // compare exactly. For example, r[1] % 5 == 3 gives 4 * 0.025 = 0.1.
    EXPECT_EQ(leaf.m_bendStep, static_cast<float>((r[1] % 5 + 1) * 0.025));
    EXPECT_EQ(leaf.m_bend, static_cast<float>(r[2] % 10));
    EXPECT_EQ(leaf.m_phaseStep, 3.1415925f / static_cast<float>(r[3] % 5 + 15));
    EXPECT_EQ(leaf.m_wavePhase, 5.0f);

    // After the reseed the frond takes r[0], the rosette r[1] and the anemone r[2] and r[3]. This
    // chain holds only if the frond and the rosette each draw exactly one value and the anemone
    // draws two.
    CrtSrand(7);
    const CFrondPlant frond;
    EXPECT_EQ(frond.m_phaseStep, 3.1415925f / static_cast<float>(r[0] % 5 + 30));
    const CRosettePlant rosette;
    EXPECT_EQ(rosette.m_waveStep, 3.1415925f / static_cast<float>(15 + r[1] % 5));
    const CAnemonePlant anemone;
    EXPECT_EQ(anemone.m_bladeHeights[0], static_cast<float>((r[2] % 100) * 0.001));
    EXPECT_EQ(anemone.m_bladeHeights[1], static_cast<float>((r[3] % 100) * 0.001));

    // The red-stem plant, the background group and the clusters draw nothing.
    CrtSrand(7);
    const CRedStemPlant red;
    const CBackgroundPlantGroup group;
    const CTwigCluster twig;
    const CDecorationCluster decoration;
    // Four constructors ran after the reseed, yet the next CrtRand still returns r[0], so none of
    // them consumed a random value.
    EXPECT_EQ(CrtRand(), r[0]);
    // These unseeded members start at fixed defaults: list names of 0 and a twig scale of 10.
    EXPECT_EQ(group.m_cupList, 0u);
    EXPECT_EQ(decoration.m_greenLayersList, 0u);
    EXPECT_EQ(twig.m_scale[0], 10.0f);
}

// Each row draws once into a fresh sink and checks the total vertex count and the number of
// CallList calls. Several totals are written as products. For example, the frond gives 4 * (56 +
// 66 + 18) = 560, background variant 0 gives 6000 + 576 + 3000 + 84 = 9660, and the anemone gives
// 540 * 16 = 8640.
TEST_F(PlantModels, EachDrawEmitsItsVertexCount)
{
    CLongLeafPlant leaf;
    CFrondPlant frond;
    CRosettePlant rosette;
    CRedStemPlant red;
    CAnemonePlant anemone;
    CBackgroundPlantGroup group;
    // The whorl records are filled before any draw, as in the background tests below, because
    // drawing the background variants moves these records.
    InitialWhorlRecords(group.m_whorls);
    // Only the long leaf gets a unit layout scale here. The other models draw with their
    // constructed scale.
    for (CLongLeafPlant* p : {&leaf})
        p->m_layoutScale[0] = p->m_layoutScale[1] = p->m_layoutScale[2] = 1.0f;
    // One row per draw: a name for failure messages, a closure that captures the models by
    // reference, and the expected vertex and CallList counts.
    const struct {
        const char* name;
        std::function<void()> draw;
        size_t vertices, callLists;
    } cases[] = {
        {"long-leaf plant", [&] { leaf.Draw(); }, 160, 0},
        {"frond plant", [&] { frond.Draw(); }, 4 * (7 * 8 + 66 + 18), 0},
        {"rosette form 1", [&] { rosette.Draw(1); }, 2164, 0},
        {"rosette form 0", [&] { rosette.Draw(0); }, 1052, 0},
        {"red-stem plant", [&] { red.Draw(1); }, 372, 0},
        {"red-stem other variant", [&] { red.Draw(0); }, 0, 0},
        {"background variant 0", [&] { group.Draw(0, 1, 2, 3); }, 75 * 80 + 36 * 16 + 250 * 12 + 84, 2},
        {"background variant 1", [&] { group.Draw(1, 1, 2, 3); }, 96 * 80 + 195 * 12 + 2 * 84, 1},
        {"background variant 2", [&] { group.Draw(2, 1, 2, 3); }, 18 * 80 + 180 * 12 + 2 * 84, 1},
        {"background other variant", [&] { group.Draw(3, 1, 2, 3); }, 0, 0},
        {"anemone", [&] { anemone.Draw(); }, 540 * 16, 0},
        {"twig mesh", [] { EmitIndexedMesh(g_twigMesh, 1, 1, 1); }, 3 * 1120, 0},
    };
    for (const auto& c : cases) {
        // The sink is created inside the loop body, so the counts below cover only this row's
        // draw.
        CRecordingSink sink;
        c.draw();
        EXPECT_EQ(VertexCount(sink), c.vertices) << c.name;
        EXPECT_EQ(sink.Count(GLOp::CallList), c.callLists) << c.name;
        EXPECT_EQ(sink.Errors(), 0) << c.name;
        // Equal PushMatrix and PopMatrix counts mean a draw leaves the matrix stack as deep as it
        // found it.
        EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix)) << c.name;
    }
}

// The layout scale is set to 1.6, 1.6 and 0.04 before 240 animated frames. Each frame must emit
// 160 vertices, which is 8 leaves of 20, and vertex 20 * k, the first of leaf k, must stay within
// 1e-5 of the world origin on every frame.
TEST_F(PlantModels, LongLeafRootsStayOnThePivotWhileTheLeavesBend)
{
    CLongLeafPlant leaf;
    leaf.m_layoutScale[0] = 1.6f, leaf.m_layoutScale[1] = 1.6f, leaf.m_layoutScale[2] = 0.04f;
    for (int frame = 0; frame < 240; ++frame) {
        CRecordingSink sink;
        leaf.Draw();
        const auto v = sink.Vertices();
        ASSERT_EQ(v.size(), 160u);
        for (int k = 0; k < 8; ++k)
            ASSERT_LT(Distance(v[20 * k].world, {0, 0, 0}), 1e-5f) << "frame " << frame << " leaf " << k;
    }
    // The root's edge-B vertex moves with wave value 1.
    EXPECT_NE(leaf.m_bend, 0.0f);
}

TEST_F(PlantModels, LongLeafWaveAndBendTurnAsStated)
{
    CLongLeafPlant leaf;
    float values[13];
    // The first two calls leave the phase at its constructed 5. The third adds m_phaseStep, so the
    // phase moves on every third call.
    leaf.BendWave(values, 13);
    leaf.BendWave(values, 13);
    EXPECT_EQ(leaf.m_wavePhase, 5.0f);
    leaf.BendWave(values, 13);
    EXPECT_EQ(leaf.m_wavePhase, 5.0f + leaf.m_phaseStep);
    // Element 0, the root row, is always written as 0.
    EXPECT_EQ(values[0], 0.0f);
    // Past the limit the phase is set to 0, not wrapped, and used at once.
    leaf.m_wavePhase = 6.28f;
    leaf.m_phaseStep = 0.1f;
    leaf.m_waveCounter = 2;
    leaf.BendWave(values, 13);
    EXPECT_EQ(leaf.m_wavePhase, 0.0f);
    EXPECT_NEAR(values[1], std::sin(leaf.m_waveFrequency) * 0.02, 1e-7);

    // Turning at the top subtracts the step in the same update; at the bottom
    // the bend stays at the limit. The direction is shared by the class.
    leaf.m_bend = 9.99f, leaf.m_bendStep = 0.05f, leaf.m_bendCounter = 2;
    float ramp[13];
    leaf.BendRamp(ramp, 13, 10.0f);
    EXPECT_FLOAT_EQ(leaf.m_bend, 9.95f);
    EXPECT_FALSE(g_longLeafBendRising);
    EXPECT_EQ(ramp[0], 0.0f);
    // Element 9 of the 13-entry ramp is 9 * (9.95 / 13) * 4. Element 0 stays 0.
    EXPECT_FLOAT_EQ(ramp[9], 9.0f * (9.95f / 13.0f) * 4.0f);
    CLongLeafPlant other;
    // The second object has never turned, yet it falls, because it reads the class flag the first
    // object cleared. -9.99 - 0.05 passes -10, so the bend is clamped to -10 and the flag is set
    // true again.
    other.m_bend = -9.99f, other.m_bendStep = 0.05f, other.m_bendCounter = 2;
    other.BendRamp(ramp, 13, 10.0f);
    EXPECT_EQ(other.m_bend, -10.0f);
    EXPECT_TRUE(g_longLeafBendRising);
    // Only every third call moves the bend.
    const float before = other.m_bend;
    other.BendRamp(ramp, 13, 10.0f);
    other.BendRamp(ramp, 13, 10.0f);
    EXPECT_EQ(other.m_bend, before);
}

// The layout scale is 1.2, 1.8 and 0.03. The first Draw is the one the inline comment calls
// compiled, and after it the counter is 2 and the phase still 5. The next six frames then add
// m_phaseStep on frames 1 and 4, 0.06283185 on frames 2 and 5, and nothing on frames 3 and 6.
TEST_F(PlantModels, FrondTicksAlternateAfterItsCompiledFrameAndTheRimStaysClosed)
{
    CFrondPlant frond;
    frond.m_layoutScale[0] = 1.2f, frond.m_layoutScale[1] = 1.8f, frond.m_layoutScale[2] = 0.03f;
    {
        CRecordingSink sink; // the frame that Init compiles
        frond.Draw();
    }
    EXPECT_EQ(frond.m_waveCounter, 2);
    EXPECT_EQ(frond.m_wavePhase, 5.0f);
    float expected = 5.0f;
    for (int frame = 1; frame <= 6; ++frame) {
        CRecordingSink sink;
        frond.Draw();
        if (frame % 3 == 1)
            expected += frond.m_phaseStep;
        else if (frame % 3 == 2)
            expected += 0.06283185f;
        EXPECT_FLOAT_EQ(frond.m_wavePhase, expected) << "frame " << frame;
        // Per frond: 7 stalk strips, the rim strip, the centre strip.
        const auto blocks = sink.VerticesPerBlock();
        // 36 blocks is 4 fronds times 9 strips.
        ASSERT_EQ(blocks.size(), 36u);
        const auto v = sink.Vertices();
        size_t first = 0;
        for (int k = 0; k < 4; ++k) {
            // The stalk's foot sits at the plant's origin.
            EXPECT_LT(Distance(v[first + 6].world, {0, 0, 0}), 1e-4f);
            const size_t rim = first + 56;
            // The rim strip holds 33 points at two vertices each, so index rim + 64 is point 32.
            // It must coincide with point 0, so the ring closes.
            EXPECT_LT(Distance(v[rim].world, v[rim + 64].world), 1e-5f) << "rim points 0 and 32";
            first += 56 + 66 + 18;
        }
    }
}

// A single Draw(1) moves the shared rosette sway to 0.01.
TEST_F(PlantModels, RosetteSwayIsSharedByBothFormsAndTurnsAboveFive)
{
    CRosettePlant rosette;
    {
        CRecordingSink sink;
        rosette.Draw(1);
    }
    EXPECT_FLOAT_EQ(g_rosetteSwayPhase, 0.01f);
    float ramp[29] = {};
    // With 29 entries, element 28 is 0.01 / 29 * 28 * 5.
    rosette.BendRamp(ramp, 29, 0.01f);
    EXPECT_FLOAT_EQ(ramp[28], 0.01f / 29.0f * 28.0f * 5.0f);
    float ramp7[7] = {9, 9, 9, 9, 9, 9, 9};
    // With 7 entries, element 2 keeps its 9, while element 6 is 0.01 / 7 * 6, without the factor
    // of 5 used for 29 entries.
    rosette.BendRamp(ramp7, 7, 0.01f);
    EXPECT_EQ(ramp7[2], 9.0f);
    EXPECT_FLOAT_EQ(ramp7[6], 0.01f / 7.0f * 6.0f);
    float untouched[13] = {3};
    // With 13 entries, even element 0 is left untouched.
    rosette.BendRamp(untouched, 13, 1.0f);
    EXPECT_EQ(untouched[0], 3.0f);

    // Kinds 3 and 6 in one frame: the one object moves twice as fast.
    ResetPlantClassState();
    // Both forms advance the same class-wide phase by 0.01 per draw. Two draws per frame over 100
    // frames gives 200 * 0.01 = 2.0.
    for (int frame = 0; frame < 100; ++frame) {
        CRecordingSink sink;
        rosette.Draw(1);
        rosette.Draw(0);
    }
    EXPECT_NEAR(g_rosetteSwayPhase, 2.0f, 1e-3f);

    // The first turn comes once the sway is above 5; it then falls to below -5.
    ResetPlantClassState();
    int calls = 0;
    // The sway starts at 0 and rises by 0.01 per draw, so it passes 5 at about call 501, when the
    // flag turns. The cap of 2000 stops the loop if the flag never turns.
    while (g_rosetteSwayRising && calls < 2000) {
        CRecordingSink sink;
        rosette.Draw(0);
        ++calls;
    }
    EXPECT_GT(g_rosetteSwayPhase, 5.0f);
    EXPECT_NEAR(calls, 501, 1);
}

TEST_F(PlantModels, RosetteWaveAdvancesEveryThirdCallAcrossBothArrays)
{
    CRosettePlant rosette;
    // The step is copied before drawing so the expected phase can be computed afterwards.
    const float step = rosette.m_waveStep;
    for (int draw = 1; draw <= 3; ++draw) {
        CRecordingSink sink;
        rosette.Draw(0); // form 0 still fills both arrays
    }
    // Three draws advance the phase twice. This matches two counted calls per draw, one for each
    // array, with every third call advancing: 6 calls and 2 advances.
    EXPECT_FLOAT_EQ(rosette.m_wavePhase, 5.0f + 2 * step);
    // The midrib never flutters: only the other columns take the wave.
    const float zeros[7] = {};
    const float wave[7] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    std::vector<CRecordingSink::Vertex3> a, b;
    {
        CRecordingSink still;
        rosette.Blade1(zeros, zeros);
        a = still.Vertices();
    }
    {
        CRecordingSink fluttering;
        rosette.Blade1(zeros, wave);
        b = fluttering.Vertices();
    }
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Within each group of 10 vertices, positions 4 and 5 form the midrib column and must be
        // identical in both draws. For example, i = 14 is midrib and i = 7 is not. Every other
        // vertex moves in z by exactly 0.3.
        const bool midrib = (i % 10) / 2 == 2;
        if (midrib)
            EXPECT_EQ(a[i].position, b[i].position) << i;
        else
            EXPECT_FLOAT_EQ(b[i].position[2] - a[i].position[2], 0.3f) << i;
    }
}

TEST_F(PlantModels, RedStemSwingsOnceEvery504Draws)
{
    CRedStemPlant red;
    int turns[2] = {0, 0};
    // Odd calls draw variant 1 and even calls draw variant 0. Both count toward the one class-wide
    // sway.
    for (int call = 1; call <= 504; ++call) {
        const bool before = g_redStemSwayRising;
        CRecordingSink sink;
        red.Draw(call % 2); // variant 0 draws nothing but sways too
        if (before && !g_redStemSwayRising)
            turns[0] = call;
        if (!before && g_redStemSwayRising)
            turns[1] = call;
    }
    // The sway rises for 126 calls before its first turn, falls for 252 calls until call 378, then
    // rises for 126 more. That brings it back near 0 after 504 calls.
    EXPECT_EQ(turns[0], 126);
    EXPECT_EQ(turns[1], 378);
    EXPECT_NEAR(g_redStemSwayPhase, 0.0f, 1e-3f);
    float ramp[12];
    // With 12 entries and amplitude 5.04, element 10 is 10 * 5.04 / 12.
    red.BendRamp(ramp, 12, 5.04f);
    EXPECT_FLOAT_EQ(2 * ramp[10], 10 * 5.04f / 6); // the pair leaf's tip ring
    float none[2] = {7, 7};
    // A count of 0 writes nothing.
    red.BendRamp(none, 0, 1.0f);
    EXPECT_EQ(none[0], 7.0f);
}

TEST_F(PlantModels, BackgroundRimWaveTicksTwicePerDrawAndRepeatsAfterFortySteps)
{
    CBackgroundPlantGroup group;
    InitialWhorlRecords(group.m_whorls);
    // Eleven calls leave the class-wide phase at 0, and the twelfth moves it to 0.15707962, so the
    // phase steps once every 12 calls.
    float w[33];
    for (int i = 0; i < 11; ++i)
        group.RimWave(w, 33);
    EXPECT_EQ(g_rimWavePhase, 0.0f);
    group.RimWave(w, 33);
    EXPECT_EQ(g_rimWavePhase, 0.15707962f);
    // The first and last of the 33 entries are equal.
    EXPECT_EQ(w[0], w[32]);
    // 39 more steps, 40 in all, bring the phase back to exactly 0.
    for (int i = 0; i < 39 * 12; ++i)
        group.RimWave(w, 33);
    EXPECT_EQ(g_rimWavePhase, 0.0f);

    ResetPlantClassState();
    CRecordingSink sink;
    for (int i = 0; i < 3; ++i)
        group.Draw(3, 1, 2, 3); // draws and binds nothing, still ticks once
    EXPECT_EQ(g_rimWaveCounter, 3);
    EXPECT_EQ(sink.Count(GLOp::BindTexture), 0u);
    // Variant 2 raises the counter by two in one draw, from 3 to 5.
    group.Draw(2, 1, 2, 3);
    EXPECT_EQ(g_rimWaveCounter, 5);
}

TEST_F(PlantModels, BackgroundVariantsBindTheirTextureAndMoveOnlyTheirOwnState)
{
    CBackgroundPlantGroup group;
    InitialWhorlRecords(group.m_whorls);
    // Draws one variant with textures 11, 22 and 33 into its own sink and returns the name of the
    // first BindTexture call, or 0 if nothing was bound.
    auto boundTexture = [&](int variant) {
        CRecordingSink sink;
        group.Draw(variant, 11, 22, 33);
        for (const GLCall& c : sink.Calls())
            if (c.op == GLOp::BindTexture)
                return c.name;
        return 0u;
    };
    const WhorlRecord start4 = group.m_whorls[4];
    // Variant 2 binds the first texture and moves record 0 only. Record 4 and the group's sway
    // angle stay where they were.
    EXPECT_EQ(boundTexture(2), 11u);
    EXPECT_FLOAT_EQ(group.m_whorls[0].m_angle, -10.05f);
    EXPECT_EQ(group.m_whorls[4].m_angle, start4.m_angle);
    EXPECT_EQ(group.m_swayAngle, 0.0f);

    // Variant 0 binds the second texture and moves record 4.
    EXPECT_EQ(boundTexture(0), 22u);
    EXPECT_FLOAT_EQ(group.m_whorls[4].m_angle, -10.05f);
    EXPECT_FLOAT_EQ(group.m_whorls[0].m_angle, -10.05f);
    EXPECT_EQ(group.m_swayAngle, 0.0f);

    // Variant 1 binds the third texture, moves only the sway angle (by -0.025) and leaves the
    // whorl records alone.
    EXPECT_EQ(boundTexture(1), 33u);
    EXPECT_FLOAT_EQ(group.m_swayAngle, -0.025f);
    EXPECT_FLOAT_EQ(group.m_whorls[4].m_angle, -10.05f);

    // A record passes its bound by at most one step before it turns.
    WhorlRecord& r = group.m_whorls[0];
    // Trace: the record is already below its bound while still descending. This draw clears the
    // descending flag and moves it up by 0.05, from -80.03 to -79.98.
    r.m_angle = -80.03f;
    r.m_descending = true;
    boundTexture(2);
    EXPECT_FLOAT_EQ(r.m_angle, -79.98f);
    EXPECT_FALSE(r.m_descending);
}

TEST_F(PlantModels, BackgroundWhorlGroupsTakeEqualNumbersOfSteps)
{
    // The records are split into groups 0-3, 4-8, 9-13 and 14-15. Within a group, (upper - lower)
    // / step agrees to within 1e-2, so each record in a group takes the same number of steps to
    // cross its range. Every record starts at its upper bound, descending, at its rest scale.
    WhorlRecord r[16];
    InitialWhorlRecords(r);
    const struct {
        int first, last;
    } groups[] = {{0, 3}, {4, 8}, {9, 13}, {14, 15}};
    for (const auto& g : groups) {
        const double n = (r[g.first].m_upper - r[g.first].m_lower) / r[g.first].m_step;
        for (int k = g.first; k <= g.last; ++k) {
            EXPECT_NEAR((r[k].m_upper - r[k].m_lower) / r[k].m_step, n, 1e-2) << k;
            EXPECT_EQ(r[k].m_angle, r[k].m_upper);
            EXPECT_TRUE(r[k].m_descending);
            EXPECT_EQ(r[k].m_scale[0], r[k].m_restScale[0]);
        }
    }
    EXPECT_NEAR(r[1].m_step, 0.017857144f, 1e-7f);
    EXPECT_NEAR(r[15].m_step, 0.053333335f, 1e-7f);
    // Variant 0 moves its records by half a step per draw: record 4 by 0.05,
    // so about 1400 draws from -10 to below -80.
    CBackgroundPlantGroup group;
    InitialWhorlRecords(group.m_whorls);
    for (int draw = 0; draw < 20; ++draw) {
        CRecordingSink sink;
        // Twenty variant-0 draws move record 4 from -10 to -11 at 0.05 each, record 14 from -5 to
        // -6, and record 15 by half its step per draw.
        group.DrawVariant0(0);
    }
    EXPECT_NEAR(group.m_whorls[4].m_angle, -11.0f, 1e-4f);
    EXPECT_NEAR(group.m_whorls[14].m_angle, -5.0f - 20 * 0.05f, 1e-4f);
    EXPECT_NEAR(group.m_whorls[15].m_angle, -20 * 0.5f * r[15].m_step, 1e-4f);
}

TEST_F(PlantModels, BackgroundPartsFollowTheirTables)
{
    CBackgroundPlantGroup group;
    float bend[51];
    // The 51-entry table is 0 at entry 0, about the amplitude 0.005 at entry 25, and about 0 again
    // at entry 50.
    group.FillBendTable(bend, 51, 0.06283185f, 0.005f);
    EXPECT_EQ(bend[0], 0.0f);
    EXPECT_NEAR(bend[25], 0.005f, 1e-6f);
    EXPECT_NEAR(bend[50], 0.0f, 1e-6f);
    {
        CRecordingSink sink;
        // An empty range, first equal to last, records no calls.
        group.DrawStemTube(bend, 20, 20);
        EXPECT_TRUE(sink.Calls().empty());
        // A range past the tube's rings draws the rings there are.
        group.DrawStemTube(bend, -5, 60);
        EXPECT_EQ(sink.VerticesPerBlock().size(), 50u);
    }
    {
        // An empty table is not written, but the ripple still ticks.
        float sentinel[1] = {7.0f};
        // The counter is copied first so that the single tick from the zero-length call can be
        // seen.
        const int counter = g_rimWaveCounter;
        group.RimWave(sentinel, 0);
        EXPECT_EQ(sentinel[0], 7.0f);
        EXPECT_EQ(g_rimWaveCounter, counter + 1);
        CFrondPlant frond;
        CLongLeafPlant leaf;
        // A count of 0 writes nothing here either.
        frond.FrondWave(sentinel, 0);
        leaf.BendWave(sentinel, 0);
        EXPECT_EQ(sentinel[0], 7.0f);
    }
    {
        CRecordingSink sink;
        // The y scale is 30 and only entry 16 of the bend table is non-zero.
        group.SetPartScale(1, 30, 1);
        float lifted[51] = {};
        lifted[16] = 0.1f;
        group.DrawStemTube(lifted, 15, 40);
        // Segments 15 to 39 make 25 strips.
        EXPECT_EQ(sink.VerticesPerBlock().size(), 25u);
        // Ring 16 is emitted as the second vertex of each pair in segment 15.
        const auto v = sink.Vertices();
        const float* p = g_bgStemPositions[g_bgStemRings[16][0][0]];
        // The bend is added to the table's y before the part scale is applied: 30 * (p.y + 0.1).
        EXPECT_FLOAT_EQ(v[1].position[1], 30.0f * (p[1] + 0.1f));
    }
    {
        CRecordingSink sink;
        // All three scales are 10 and the wave is all zero, so positions are the disc tables times
        // 10.
        group.SetPartScale(10, 10, 10);
        float still[33] = {};
        group.DrawDiscLeaf(still);
        const auto v = sink.Vertices();
        // 84 vertices is the frond's 66 rim vertices plus 18 centre vertices.
        ASSERT_EQ(v.size(), 84u);
        EXPECT_FLOAT_EQ(v[0].position[0], 10.0f * g_frondRim[0].x);
        // Vertex 64 repeats vertex 0, so the rim strip closes.
        EXPECT_EQ(v[0].position, v[64].position);
    }
}

TEST_F(PlantModels, AnemoneWaveStartsAtZeroPhaseAndRepeatsEvery52Draws)
{
    CAnemonePlant anemone;
    float w[4];
    // The first call uses phase 0: the values are 0, about 0.1414, 0.1 and about 0.
    anemone.BendWave(w);
    EXPECT_EQ(w[0], 0.0f);
    EXPECT_NEAR(w[1], 0.1414f, 1e-4f);
    EXPECT_NEAR(w[2], 0.1f, 1e-6f);
    EXPECT_NEAR(w[3], 0.0f, 1e-7f);
    ResetPlantClassState();
    int firstAdvance = 0;
    // After a reset the phase first changes on call 4. After 52 calls, which is 13 advances, both
    // the phase and the counter are back at 0.
    for (int call = 1; call <= 52; ++call) {
        const float before = g_anemoneSwayPhase;
        anemone.BendWave(w);
        if (firstAdvance == 0 && g_anemoneSwayPhase != before)
            firstAdvance = call;
    }
    EXPECT_EQ(firstAdvance, 4);
    EXPECT_EQ(g_anemoneSwayPhase, 0.0f);
    EXPECT_EQ(g_anemoneSwayCounter, 0);
}

TEST_F(PlantModels, ClustersCallTheirCompiledList)
{
    CDecorationCluster decoration;
    // The list name is set by hand so that the CallList argument can be recognised.
    decoration.m_geometryList = 42;
    CRecordingSink sink;
    decoration.DrawClusterList();
    ASSERT_EQ(sink.Count(GLOp::CallList), 1u);
    EXPECT_EQ(sink.Calls()[0].name, 42u);
    CRecordingSink mesh;
    CTwigCluster twig;
    twig.DrawMesh();
    // The second sink holds the twig mesh draw: four Rotate calls, the first call's first argument
    // is 225, and 3 * 1120 vertices, one per corner of the twig mesh's 1120 triangles.
    EXPECT_EQ(mesh.Count(GLOp::Rotate), 4u);
    EXPECT_EQ(mesh.Calls()[0].args[0], 225.0f);
    EXPECT_EQ(VertexCount(mesh), 3u * 1120u);
}

TEST(PlantColorLayers, ColoursStayInRangeFromFirstToLastLayer)
{
    // Each builder has its expected colours for layer 0 and the last layer, plus its scale triple.
    const struct {
        ColorLayers builder;
        unsigned char first[3], last[3];
        float scale[3];
    } cases[] = {
        {ColorLayers::Green, {50, 50, 50}, {182, 226, 182}, {0.6f, 0.5f, 0.6f}},
        {ColorLayers::Warm, {50, 50, 50}, {226, 182, 138}, {0.5f, 0.5f, 0.5f}},
        {ColorLayers::Fading, {200, 200, 180}, {68, 24, 92}, {0.5f, 0.6f, 0.6f}},
    };
    for (const auto& c : cases) {
        unsigned char rgb[3];
        ColorLayerColor(c.builder, 0, rgb);
        // The bytes are widened into int vectors so that a mismatch prints readable numbers.
        EXPECT_EQ(std::vector<int>(rgb, rgb + 3), std::vector<int>(c.first, c.first + 3));
        ColorLayerColor(c.builder, kColorLayerCount - 1, rgb);
        EXPECT_EQ(std::vector<int>(rgb, rgb + 3), std::vector<int>(c.last, c.last + 3));
        float scale[3];
        ColorLayerScale(c.builder, scale);
        EXPECT_EQ(std::vector<float>(scale, scale + 3), std::vector<float>(c.scale, c.scale + 3));
    }
}

TEST(PlantLayout, PlacementValuesAreDrawnInOrderWithinTheirRanges)
{
    // The seed is set to 3, six values are recorded, and the seed is set to 3 again, so the twig
    // placement draws the same values in this order.
    CrtSrand(3);
    int r[6];
    for (int& v : r)
        v = CrtRand();
    CrtSrand(3);
    const PlacementValues twig = DrawTwigClusterPlacement();
    // The three scales take r[0], r[1] and r[2], each as an offset plus 0..4.
    EXPECT_EQ(twig.scale[0], static_cast<float>(15.5 + r[0] % 5));
    EXPECT_EQ(twig.scale[1], static_cast<float>(15.4 + r[1] % 5));
    EXPECT_EQ(twig.scale[2], static_cast<float>(15.05 + r[2] % 5));
    // Each rotation draws its sign first: odd is positive.
    EXPECT_EQ(twig.rotation[0], static_cast<float>(r[3] % 2 ? r[4] % 10 : -(r[4] % 10)));
    // 500 draws from the running sequence check that each placement stays within the ranges its
    // offsets and moduli allow. For example, twig x scale 15.5 + (0..4) lies between 15.5 and
    // 19.5.
    for (int i = 0; i < 500; ++i) {
        const PlacementValues t = DrawTwigClusterPlacement();
        EXPECT_TRUE(t.scale[0] >= 15.5f && t.scale[0] <= 19.5f && std::fabs(t.rotation[0]) <= 9 &&
                    std::fabs(t.rotation[2]) <= 4);
        const PlacementValues a = DrawAnemonePlacement();
        EXPECT_TRUE(a.scale[0] >= 50.5f && a.scale[0] <= 59.5f && a.scale[1] <= 54.4f &&
                    a.scale[2] <= 59.05f && a.rotation[1] >= 0 && a.rotation[1] <= 44);
        const PlacementValues d = DrawDecorationClusterPlacement();
        EXPECT_TRUE(d.scale[2] >= 10.05f && d.scale[2] <= 14.05f && d.rotation[0] == 0);
    }
}

TEST(PlantLists, AZeroListNameIsReportedOncePerRun)
{
    // The report state is cleared first, so that a zero name reported elsewhere cannot hide this
    // one.
    ResetPlantListReport();
    testing::internal::CaptureStderr();
    // The name is returned as given, even when it is 0. Only the first zero is written to stderr,
    // so the twig cluster's zero is silent, and the non-zero 7 writes nothing.
    EXPECT_EQ(NotePlantListName(0, "decoration cluster"), 0u);
    EXPECT_EQ(NotePlantListName(0, "twig cluster"), 0u);
    EXPECT_EQ(NotePlantListName(7, "frond plant"), 7u);
    const std::string first = testing::internal::GetCapturedStderr();
    EXPECT_NE(first.find("decoration cluster"), std::string::npos);
    EXPECT_EQ(first.find("twig cluster"), std::string::npos);
    // Clearing the report re-arms it, so the next zero name is written again.
    ResetPlantListReport();
    testing::internal::CaptureStderr();
    NotePlantListName(0, "twig cluster");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("twig cluster"), std::string::npos);
    // The report is cleared again so that later tests start with it armed.
    ResetPlantListReport();
}
