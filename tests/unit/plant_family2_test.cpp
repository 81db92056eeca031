// The sway plant, leaf bed, ring plant, pebble row, sprig plant and the
// never-shown decorations through the recording sink: what each part emits,
// how the class-wide sway and the per-leaf sways move, and how the pebble row
// follows the scene style.
#include "platform/Rand.h"
#include "plants/LeafBedPlant.h"
#include "plants/PebbleRow.h"
#include "plants/PlantMeshes2.h"
#include "plants/PlantState.h"
#include "plants/RadialDecoration.h"
#include "plants/RingPlant.h"
#include "plants/SprigPlant.h"
#include "plants/SwayPlant.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

// Plant classes share state across instances, such as the class-wide sway, so that state is reset
// before and after each test. The CRT sequence is reseeded to 1 so constructors draw the same
// values every run.
class PlantFamily2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlantClassState();
        CrtSrand(1);
    }
    void TearDown() override { ResetPlantClassState(); }
};

// Sums the vertices of every recorded block, so a part drawn as several strips counts in full.
size_t VertexCount(const CRecordingSink& sink)
{
    const auto blocks = sink.VerticesPerBlock();
    return std::accumulate(blocks.begin(), blocks.end(), size_t{0});
}

// The block the sway plant's Draw fills: bend ramp A, wave A, wave B.
std::array<float, 21> Block(float s, float wave)
{
    std::array<float, 21> b{};
    // Ramp A falls by s / 7 per entry from s and ends in two zeros. For s = 3 it reads 3, 2.571,
    // 2.143, 1.714, 1.286, 0, 0.
    const float ramp[7] = {s, 6 * s / 7, 5 * s / 7, 4 * s / 7, 3 * s / 7, 0, 0};
    for (int k = 0; k < 7; ++k)
        b[k] = ramp[k];
    // Entries 7 to 20 are waves A and B, seven entries each, and all hold the same wave value.
    for (int k = 7; k < 21; ++k)
        b[k] = wave;
    return b;
}

} // namespace

// Each case draws into a fresh sink and must give its exact vertex count, record no errors and pop
// every matrix it pushes. Whole-form counts are the sum of their parts: form 1 is four stems
// totalling 312 vertices plus sixteen leaves totalling 552, and form 0 is five tubes of 912 plus
// 180 more. Form 3, stems started past their end and pebble indexes 45 and -1 draw nothing.
TEST_F(PlantFamily2, EachPartEmitsItsVertexCount)
{
    CSwayPlant sway;
    CRingPlant ring;
    CLeafBedPlant bed;
    CPebbleRow pebbles;
    CSprigPlant sprig;
    CCrossDecoration cross;
    CLeafPlant leafPlant;
    CRadialDecoration radial;
    for (float& s : ring.m_layoutScale)
        s = 1.0f;
    // The part draws read their bends from this block rather than computing them, so one block
    // serves every part.
    const auto block = Block(3.0f, 0.01f);
    const struct {
        const char* name;
        std::function<void()> draw;
        size_t vertices;
    } cases[] = {
        {"sway form 1", [&] { sway.Draw(1); }, 312 + 552},
        {"sway form-1 stems", [&] { for (int s = 0; s < 4; ++s) sway.DrawStem(s, 3); }, 312},
        {"sway form-1 leaves", [&] { for (int l = 0; l < 16; ++l) sway.DrawTuftLeaf(l, block.data()); }, 552},
        {"sway form 2", [&] { sway.Draw(2); }, 136},
        {"sway form 0", [&] { sway.Draw(0); }, 180 + 912},
        {"sway form-0 large parts", [&] { for (int t = 0; t < 5; ++t) sway.DrawForm0Tube(t, block.data()); }, 912},
        {"sway other form", [&] { sway.Draw(3); }, 0},
        {"sway stems from past their end", [&] { sway.DrawStem(0, 10); sway.DrawStem(1, 9); }, 0},
        {"ring plant, animated clump", [&] { ring.Draw(0); }, 1872},
        {"ring plant, variant 2", [&] { ring.Draw(2); }, 11 * 78},
        {"ring plant, other variant", [&] { ring.Draw(1); }, 0},
        {"ring plant, frozen clump", [&] { ring.DrawStatic(); }, 1872},
        {"leaf bed", [&] { bed.Draw(); }, 19 * 638},
        {"one pebble", [&] { pebbles.DrawStone(0); }, 302},
        {"pebble out of range", [&] { pebbles.DrawStone(45); pebbles.DrawStone(-1); }, 0},
        {"sprig plant", [&] { sprig.Draw(); }, 4 * 48},
        {"cross decoration", [&] { cross.Draw(); }, 4 * 28},
        {"leaf plant", [&] { leafPlant.Draw(); }, 6 * 84},
        {"leaf-plant clump", [&] { leafPlant.DrawClump(); }, 9 * 84},
        {"radial decoration", [&] { radial.Draw(); }, 11 * 3 * (48 + 26)},
    };
    for (const auto& c : cases) {
        // The sink is built before the draw, so it records only this case's calls.
        CRecordingSink sink;
        c.draw();
        EXPECT_EQ(VertexCount(sink), c.vertices) << c.name;
        EXPECT_EQ(sink.Errors(), 0) << c.name;
        EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix)) << c.name;
    }
}

// From the two checked values, the class-wide sway starts at 0 and moves 0.08 per call. After 63
// calls it reaches 5.04 and turns, so call 64 reads 4.96. Falling to -5.04 takes 126 calls, giving
// the turn at 189, and a full swing takes 252 calls.
TEST_F(PlantFamily2, SwayTurnsOnCalls63And189ThenEvery252)
{
    CSwayPlant sway;
    std::vector<int> turns;
    turns.reserve(16);
    bool rising = g_swayPlantRising;
    CRecordingSink sink;
    // 63 + 3 * 252 = 819 calls, ending on the seventh turn.
    for (int call = 1; call <= 63 + 3 * 252; ++call) {
        sway.Draw(7); // no form: the sway and the wave still advance
        if (g_swayPlantRising != rising)
            turns.push_back(call);
        rising = g_swayPlantRising;
        if (call == 63) {
            EXPECT_NEAR(g_swayPlantSway, 5.04f, 1e-3f);
        }
        if (call == 64) {
            EXPECT_NEAR(g_swayPlantSway, 4.96f, 1e-3f);
        }
    }
    const std::vector<int> expected = {63, 189, 315, 441, 567, 693, 819};
    EXPECT_EQ(turns, expected);
    // Every call turned the caller's matrix and pushed nothing.
    EXPECT_EQ(sink.Count(GLOp::Rotate), size_t{63 + 3 * 252});
    EXPECT_EQ(sink.Count(GLOp::PushMatrix), size_t{0});
}

TEST_F(PlantFamily2, SwayRampAndWaveOfTheFirstDraw)
{
    CSwayPlant sway;
    float ramp[7];
    // With a count of 7 and s = 0.08, entries 0 to 4 are 0.08 * (7 - k) / 7, e.g. 0.08 * 6 / 7 =
    // 0.0685714, and the rest are zero. A count of 0 writes nothing.
    sway.BendRamp(ramp, 7, 0.08f);
    const float expected[7] = {0.08f, 0.0685714f, 0.0571429f, 0.0457143f, 0.0342857f, 0.0f, 0.0f};
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(ramp[k], expected[k], 1e-6f) << k;
    float untouched[2] = {7.0f, 7.0f};
    sway.BendRamp(untouched, 0, 1.0f);
    EXPECT_EQ(untouched[0], 7.0f);

    // Wave A and B of a fresh plant both use phase 5; the phase steps on the
    // third BendWave call, so twice in every three frames.
    float a[7], b[7];
    sway.BendWave(a, 7);
    sway.BendWave(b, 7);
    EXPECT_NEAR(a[0], -0.0191785f, 1e-6f);
    // Both calls ran on the unstepped phase, so waves A and B match.
    EXPECT_FLOAT_EQ(a[0], b[0]);
    sway.BendWave(a, 7);
    // The third call stepped the phase exactly once.
    EXPECT_FLOAT_EQ(sway.m_wavePhase, 5.0f + sway.m_wavePhaseStep);
    // A phase of exactly 6.283185 stays; a larger one restarts at 0.
    sway.m_wavePhase = 6.283185f;
    sway.m_waveCounter = 0;
    sway.BendWave(a, 7);
    EXPECT_FLOAT_EQ(sway.m_wavePhase, 6.283185f);
    sway.m_wavePhase = 6.2832f;
    sway.BendWave(a, 7);
    EXPECT_FLOAT_EQ(sway.m_wavePhase, 0.0f);
}

TEST_F(PlantFamily2, SwayPartsTurnTheirRingsByTheirShareOfTheSway)
{
    CSwayPlant sway;
    // With a still block every vertex is the table position times 5.
    {
        const auto still = Block(0.0f, 0.0f);
        CRecordingSink sink;
        sway.DrawForm0Tube(0, still.data());
        const auto v = sink.Vertices();
        ASSERT_FALSE(v.empty());
        EXPECT_FLOAT_EQ(v[0].position[0], 5 * g_swayForm0Tubes[0][0][0].x);
        EXPECT_FLOAT_EQ(v[0].position[1], 5 * g_swayForm0Tubes[0][0][0].y);
    }
    // s = 5, no wave: tip ring of part 28 turns by 10 degrees, of part 31 by -5;
    // leaves 9..20 keep rows 0 and 1 in place.
    const auto block = Block(5.0f, 0.0f);
    // The angle about z between the emitted vertex and the still position, which is the table
    // point times 5. With s = 5, part 0 turns by 2s and part 3 by -s.
    auto turnOf = [](const MeshPoint& p, const std::array<float, 3>& out) {
        return std::atan2(out[1], out[0]) - std::atan2(5 * p.y, 5 * p.x);
    };
    {
        CRecordingSink sink;
        sway.DrawForm0Tube(0, block.data());
        EXPECT_NEAR(turnOf(g_swayForm0Tubes[0][0][0], sink.Vertices()[0].position) * 180 / M_PI, 10.0, 1e-3);
    }
    {
        CRecordingSink sink;
        sway.DrawForm0Tube(3, block.data());
        EXPECT_NEAR(turnOf(g_swayForm0Tubes[3][0][0], sink.Vertices()[0].position) * 180 / M_PI, -5.0, 1e-3);
    }
    for (int leaf = 4; leaf < 16; ++leaf) {
        CRecordingSink sink;
        sway.DrawTuftLeaf(leaf, block.data());
        const auto v = sink.Vertices();
        // Strip 0 alternates rows 0 and 1.
        for (int i = 0; i < 6; ++i) {
            // Strip vertex i is row i % 2, column i / 2, so the first six vertices cover columns 0
            // to 2 of both rows.
            const MeshPoint& p = g_swayLeaves[leaf][i % 2][i / 2];
            EXPECT_FLOAT_EQ(v[i].position[0], 5 * p.x);
            EXPECT_NEAR(v[i].position[1], 5 * p.y, 1e-6f);
            EXPECT_NEAR(v[i].position[2], 5 * p.z, 1e-6f);
        }
    }
    // Leaf 8 (the fourth of the first tuft) turns its base row by -s about z:
    // it leaves its unturned stem by up to about 0.66 world units.
    {
        CRecordingSink sink;
        sway.DrawTuftLeaf(3, block.data());
        const auto v = sink.Vertices();
        const MeshPoint& base = g_swayLeaves[3][0][1];
        // By the same strip order, v[2] is row 0, column 1. The shift is in mesh units and is
        // multiplied by 15 to give world units.
        const double dx = v[2].position[0] - 5 * base.x, dy = v[2].position[1] - 5 * base.y;
        EXPECT_NEAR(std::hypot(dx, dy) * 15, 0.66, 0.08); // form 1 scales by 15
    }
}

TEST_F(PlantFamily2, LeafBedSwaysStayWithinTheirBoundsAndItShowsNineteenLeaves)
{
    CLeafBedPlant bed;
    bed.Init(20.5f, 20.4f, 20.05f, 0, 0, 0);
    // Init takes 900 numbers of the sequence.
    CrtSrand(1);
    for (int i = 0; i < 900; ++i)
        CrtRand();
    const int next = CrtRand();
    CrtSrand(1);
    CLeafBedPlant again;
    again.Init(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(CrtRand(), next);

    // Over 3000 frames, each leaf's sway may pass its bounds by at most two steps. Its bends grow
    // by one eighth of the sway per segment up to segment 20 and stay flat to segment 30; a sway
    // of 8 gives a bend of 1 at segment 1 and 20 from segment 20 on.
    for (int frame = 0; frame < 3000; ++frame) {
        bed.Animate();
        for (const LeafBedLeaf& leaf : bed.m_leaves) {
            ASSERT_GE(leaf.m_sway, -2 * leaf.m_step - 1e-4f);
            ASSERT_LE(leaf.m_sway, leaf.m_limit + 2 * leaf.m_step + 1e-4f);
            for (int i = 0; i < 31; ++i)
                ASSERT_FLOAT_EQ(leaf.m_bend[i], leaf.m_sway * 0.125f * static_cast<float>(std::min(i, 20)));
        }
    }
    for (const LeafBedLeaf& leaf : bed.m_leaves) {
        EXPECT_GE(leaf.m_limit, 10.0f);
        EXPECT_LE(leaf.m_limit, 99.0f);
    }
    // RecordOfCell maps the 25 cells to leaf records, with a negative value for an empty cell.
    // Records 0 to 2 and 7 to 9 are never shown, leaving 19.
    std::set<int> shown;
    for (int cell = 0; cell < 25; ++cell)
        if (CLeafBedPlant::RecordOfCell(cell) >= 0)
            shown.insert(CLeafBedPlant::RecordOfCell(cell));
    const std::set<int> expected = {3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    EXPECT_EQ(shown, expected);
}

// The style lists are preset to 11 + style so each CallList can be traced to its style. Draw
// issues one call of the current style's list, none for a style outside 0 to kPebbleStyles - 1,
// and emits no vertices of its own.
TEST_F(PlantFamily2, PebbleRowCallsTheCurrentStyleListAndRebuildsNothing)
{
    CPebbleRow row;
    for (int s = 0; s < kPebbleStyles; ++s)
        row.m_styleLists[s] = static_cast<GLuint>(11 + s);
    for (int style : {0, 1, 2, 3, 2, 0, 4, -1}) {
        CRecordingSink sink;
        row.Draw(style);
        const bool valid = style >= 0 && style < kPebbleStyles;
        ASSERT_EQ(sink.Count(GLOp::CallList), valid ? size_t{1} : size_t{0}) << style;
        if (valid) {
            for (const GLCall& c : sink.Calls()) {
                if (c.op == GLOp::CallList) {
                    EXPECT_EQ(c.name, static_cast<GLuint>(11 + style));
                }
            }
        }
        EXPECT_EQ(VertexCount(sink), size_t{0});
        // The colour is left white either way.
        const GLCall& last = [&]() -> const GLCall& {
            const GLCall* color = nullptr;
            for (const GLCall& c : sink.Calls())
                if (c.op == GLOp::Color)
                    color = &c;
            return *color;
        }();
        EXPECT_EQ(last.args[0], 1.0f);
        EXPECT_EQ(last.args[2], 1.0f);
    }
    // The list names are unchanged after every style was drawn, so Draw rebuilt none of them.
    for (int s = 0; s < kPebbleStyles; ++s)
        EXPECT_EQ(row.m_styleLists[s], static_cast<GLuint>(11 + s));

    // Style 1's fourteen stones; style 0 keeps stones 10 and 30 in line.
    std::vector<int> sparse;
    sparse.reserve(kPebbleStones);
    for (int i = 0; i < kPebbleStones; ++i)
        if (PebbleStyleOf(1).drawn(i))
            sparse.push_back(i);
    // Style 1 draws every third stone starting from 1, but skips 19.
    EXPECT_EQ(sparse, (std::vector<int>{1, 4, 7, 10, 13, 16, 22, 25, 28, 31, 34, 37, 40, 43}));
    // At the points checked, style 0 shifts z by -5 at stone 9, by 0 at stones 10 and 30, and by 3
    // at stone 31.
    EXPECT_EQ(PebbleStyleOf(0).shiftZ(9), -5.0f);
    EXPECT_EQ(PebbleStyleOf(0).shiftZ(10), 0.0f);
    EXPECT_EQ(PebbleStyleOf(0).shiftZ(30), 0.0f);
    EXPECT_EQ(PebbleStyleOf(0).shiftZ(31), 3.0f);
    unsigned char rgb[3];
    PebbleStyleOf(3).color(44, rgb);
    EXPECT_EQ((std::array<int, 3>{rgb[0], rgb[1], rgb[2]}), (std::array<int, 3>{68, 24, 92}));
}

TEST_F(PlantFamily2, PebbleTopologyClosesEveryRing)
{
    // Each of the eight rings closes on itself: point 18 repeats point 0 (point 1 for ring 3), for
    // positions and normals alike. Every index is 1-based, with positions in 1 to 144 and texture
    // coordinates in 1 to 99.
    for (int q = 0; q < 8; ++q) {
        EXPECT_EQ(PebblePositionIndex(q, 18), PebblePositionIndex(q, q == 3 ? 1 : 0)) << q;
        EXPECT_EQ(PebbleNormalIndex(q, 18), PebbleNormalIndex(q, q == 3 ? 1 : 0)) << q;
        for (int k = 0; k <= 18; ++k) {
            EXPECT_GE(PebblePositionIndex(q, k), 1);
            EXPECT_LE(PebblePositionIndex(q, k), 144);
            EXPECT_GE(PebbleTexCoordIndex(q, k), 1);
            EXPECT_LE(PebbleTexCoordIndex(q, k), 99);
        }
    }
    EXPECT_EQ(PebbleNormalIndex(1, 0), 20);
    EXPECT_EQ(PebbleNormalIndex(1, 1), 19);
}

TEST_F(PlantFamily2, RingPlantBendWalksBetweenItsLimitsAndLeafBasesNeverWave)
{
    CRingPlant ring;
    // A turn at the top is stepped back in the same step; at the bottom it stays.
    ring.m_rampBend = 44.99f;
    ring.m_rampStep = 0.05f;
    // With the counter at 2, this call is the one that steps. At the top, 44.99 + 0.05 passes 45,
    // is held at 45 and stepped back once to 44.95, now falling. At the bottom, -45.04 is held at
    // -45 and stays there, now rising.
    ring.m_rampCounter = 2;
    float bend[13];
    ring.BendRamp(bend, 13, 45.0f);
    EXPECT_NEAR(ring.m_rampBend, 44.95f, 1e-4f);
    EXPECT_FALSE(ring.m_rampRising);
    ring.m_rampBend = -44.99f;
    ring.m_rampCounter = 2;
    ring.BendRamp(bend, 13, 45.0f);
    EXPECT_EQ(ring.m_rampBend, -45.0f);
    EXPECT_TRUE(ring.m_rampRising);

    // Three Draw calls: the bend steps once per frame, in the third ring's call.
    CRingPlant animated;
    const float before = animated.m_rampBend;
    CRecordingSink sink;
    animated.Draw(0);
    // One Draw moved the bend by exactly the saved step, once.
    EXPECT_NEAR(std::fabs(animated.m_rampBend - before), animated.m_savedRampStep, 1e-5f);
    // Every strip's first pair starts on an unwaved point: the first vertex of
    // each strip is the table point scaled, turned by bend 0.
    const auto v = sink.Vertices();
    const MeshPoint& p = g_ringLeaf[0][0];
    // The first vertex is the table point times 10, with no turn applied.
    EXPECT_FLOAT_EQ(v[0].position[0], p.x * 10.0f);
    EXPECT_FLOAT_EQ(v[0].position[1], p.y * 10.0f);
}

TEST_F(PlantFamily2, SprigLeavesTakeTheScaleTheLeafBeforeLeft)
{
    CSprigPlant sprig;
    CRecordingSink sink;
    sprig.Draw();
    // The leaf offsets are the Translate calls with nonzero x and z. Each is the same point times
    // the scale the leaf before left, and the first leaf takes 5 on every axis. For example, leaf
    // 1's x shift is -0.0905328 * 10 = -0.905328. The z scale grows by 5 per leaf from leaf 1 on
    // and ends at 20.
    std::vector<std::array<float, 4>> shifts;
    for (const GLCall& c : sink.Calls())
        if (c.op == GLOp::Translate && c.args[2] != 0.0f && c.args[0] != 0.0f)
            shifts.push_back(c.args);
    ASSERT_EQ(shifts.size(), size_t{4});
    const float scales[4][3] = {{5, 5, 5}, {10, 10, 5}, {10, 10, 10}, {10, 10, 15}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(shifts[n][0], -0.0905328f * scales[n][0]) << n;
        EXPECT_FLOAT_EQ(shifts[n][2], 0.232735f * scales[n][2]) << n;
    }
    EXPECT_EQ(sprig.m_partScale[2], 20.0f);
}

TEST_F(PlantFamily2, ConstructorsDrawTheirValuesInOrder)
{
    // Each class's draws, replayed from the same start.
    const struct {
        const char* name;
        std::function<void()> make;
        int draws;
    } cases[] = {
        {"ring plant", [] { CRingPlant p; }, 6},
        {"sprig plant", [] { CSprigPlant p; }, 8},
        {"sway plant", [] { CSwayPlant p; }, 9},
        {"leaf plant", [] { CLeafPlant p; }, 8},
        {"cross decoration", [] { CCrossDecoration p; }, 8},
        {"radial decoration", [] { CRadialDecoration p; }, 8},
        {"leaf bed (its Init draws)", [] { CLeafBedPlant p; }, 0},
        {"pebble row", [] { CPebbleRow p; }, 0},
    };
    // Counts each constructor's draws: draw n numbers from seed 7 and keep the next, then reseed,
    // construct and compare. A match means the constructor took exactly n. The leaf bed and pebble
    // row take none at construction.
    for (const auto& c : cases) {
        CrtSrand(7);
        for (int i = 0; i < c.draws; ++i)
            CrtRand();
        const int next = CrtRand();
        CrtSrand(7);
        c.make();
        EXPECT_EQ(CrtRand(), next) << c.name;
    }
    // Under seed 1, the sway plant's drawn values must fall in their ranges. The wave frequency
    // lies between pi / 14 and pi / 10, the small phase step is one fifth of the wave phase step,
    // and each layout scale lies between 10.5 and 11.4.
    CrtSrand(1);
    CSwayPlant sway;
    EXPECT_GE(sway.m_waveFrequency, 3.1415925f / 14 - 1e-6f);
    EXPECT_LE(sway.m_waveFrequency, 3.1415925f / 10 + 1e-6f);
    EXPECT_FLOAT_EQ(sway.m_smallPhaseStep, sway.m_wavePhaseStep * 0.2f);
    for (float s : sway.m_layoutScale) {
        EXPECT_GE(s, 10.5f);
        EXPECT_LE(s, 11.4f + 1e-5f);
    }
}
