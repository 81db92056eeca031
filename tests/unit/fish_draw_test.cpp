// Each species' Draw through the recording sink: the vertex count its tables
// and strips give, balanced begin/end and matrices, and the per-species
// animation details that show in the emitted vertices.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies1.h"
#include "fish/FishSpecies13.h"
#include "fish/FishSpecies14.h"
#include "fish/FishSpecies16.h"
#include "fish/FishSpecies17.h"
#include "fish/FishSpecies23.h"
#include "fish/FishSpecies24.h"
#include "fish/FishSpecies3.h"
#include "fish/FishSpecies4.h"
#include "fish/FishSpecies5.h"
#include "fish/FishSpecies6.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <type_traits>

namespace {

template <class Fish>
Fish Placed(int size = 4)
{
    Fish fish;
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    fish.m_sizeFactor = size;
    fish.m_position[2] = -60.0f;
    return fish;
}

template <class Fish>
void DrawOnce(Fish& fish)
{
    if constexpr (std::is_same_v<Fish, CFishSpecies5> || std::is_same_v<Fish, CFishSpecies24>)
        fish.Draw();
    else
        fish.Draw(0);
}

template <class Fish>
std::vector<size_t> Blocks(int frames = 1)
{
    CrtSrand(3);
    auto fish = Placed<Fish>();
    CRecordingSink sink;
    for (int i = 0; i < frames; ++i) {
        sink.Clear();
        DrawOnce(fish);
    }
    EXPECT_EQ(sink.Errors(), 0);
    EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix));
    for (const GLCall& call : sink.Calls()) {
        if (call.op == GLOp::Begin) {
            EXPECT_EQ(call.mode, static_cast<GLenum>(GL_QUAD_STRIP));
        }
    }
    return sink.VerticesPerBlock();
}

size_t Sum(const std::vector<size_t>& v) { return std::accumulate(v.begin(), v.end(), size_t{0}); }

} // namespace

TEST(FishDraw, EachSpeciesEmitsTheVerticesItsTablesGive)
{
    const struct {
        const char* name;
        std::function<std::vector<size_t>()> blocks;
        size_t vertices, strips;
    } cases[] = {
        // 144 body, 40 + 40 jaws, 18 dorsal, 24 pectoral, 20 ventral, 14 anal,
        // 18 tail, 40 eyes, 16 snout tip.
        {"6", [] { return Blocks<CFishSpecies6>(); }, 374, 8 + 8 + 1 + 2 + 2 + 1 + 1 + 4 + 2},
        // 576 body, 40 + 48 jaws, 40 + 40 dorsal, 14 + 14 pectoral, 16 + 16
        // ventral, 16 anal, 30 tail, 20 + 20 eyes.
        {"3", [] { return Blocks<CFishSpecies3>(); }, 890, 18 + 4 + 4 + 2 + 4 + 2 + 2 + 1 + 1 + 4},
        {"23", [] { return Blocks<CFishSpecies23>(); }, 834, 16 + 12 + 6 + 1 + 1 + 2 + 2 + 1 + 1 + 4},
        {"24", [] { return Blocks<CFishSpecies24>(); }, 450, 8 + 4 + 4 + 1 + 1 + 2 + 2 + 1 + 1 + 4},
        // 448 body, 48 lower jaw, 80 upper head, 22 dorsal, 16 + 16 pectoral,
        // 30 + 30 pelvic, 12 anal, 12 tail, 36 + 36 eyes.
        {"5", [] { return Blocks<CFishSpecies5>(); }, 786, 16 + 6 + 10 + 1 + 2 + 2 + 1 + 1 + 4},
        {"17", [] { return Blocks<CFishSpecies17>(); }, 684, 10 + 8 + 2 + 2 + 4 + 1 + 1 + 4},
        // 448 body, 16 + 16 lips, 8 + 14 dorsal, 32 + 32 pectoral, 10 + 10
        // ventral, 8 + 10 anal, 40 tail, 36 + 36 eyes.
        {"1", [] { return Blocks<CFishSpecies1>(); }, 716, 16 + 4 + 2 + 2 + 2 + 2 + 1 + 4},
        // 460 body, 84 face, 24 chin, 92 pectoral, 76 pelvic, 40 anal, 140
        // tail, 56 eyes: every part twice.
        {"16", [] { return Blocks<CFishSpecies16>(); }, 972, 10 + 6 + 2 + 2 + 2 + 2 + 2 + 4},
        // 400 body, 100 head, 52 flippers, 46 flukes.
        {"14", [] { return Blocks<CFishSpecies14>(); }, 598, 10 + 5 + 2 + 1},
        // 400 body, 84 + 56 jaws, 8 dorsal, 20 rear fin, 92 pectoral, 36
        // pelvic, 24 anal, 62 tail, 56 head patches.
        {"13", [] { return Blocks<CFishSpecies13>(); }, 838, 10 + 6 + 4 + 1 + 1 + 2 + 2 + 1 + 1 + 4},
        // 576 body, 48 + 60 jaws, 26 dorsal, 42 + 42 pectoral, 16 + 16
        // pelvic, 18 anal, 54 tail, 36 + 36 eyes.
        {"4", [] { return Blocks<CFishSpecies4>(); }, 970, 16 + 6 + 10 + 1 + 2 + 2 + 1 + 1 + 4},
    };
    for (const auto& c : cases) {
        const std::vector<size_t> first = c.blocks();
        EXPECT_EQ(Sum(first), c.vertices) << "species " << c.name;
        EXPECT_EQ(first.size(), c.strips) << "species " << c.name;
        for (size_t n : first)
            EXPECT_EQ(n % 2, 0u) << "species " << c.name;
    }
    // The count does not change as the fish animates.
    EXPECT_EQ(Sum(Blocks<CFishSpecies23>(200)), 834u);
    EXPECT_EQ(Sum(Blocks<CFishSpecies5>(150)), 786u);
}

TEST(FishDraw, DrawMovesTheFishAndKeepsItsVariant)
{
    auto fish = Placed<CFishSpecies6>();
    fish.m_variant = 5;
    fish.m_targetHeading = fish.m_targetPitch = 0.0f;
    CRecordingSink sink;
    fish.Draw(0);
    EXPECT_EQ(fish.m_variant, 0);
    EXPECT_NEAR(fish.m_position[0], -0.1f, 1e-6f); // heading 0 swims toward -x
    EXPECT_NEAR(fish.m_headPoint[0], fish.m_position[0] - 2.0f, 1e-5f);
    // Species 3 draws white-modulated whatever colour was current.
    auto three = Placed<CFishSpecies3>();
    sink.Clear();
    three.Draw(0);
    ASSERT_GE(sink.Count(GLOp::Color), 1u);
    EXPECT_EQ(sink.Calls()[1].op, GLOp::Color);
}

TEST(FishDraw, FrontSegmentsNeverSwayAndSpecies17SwaysAlikeAtEverySize)
{
    // With the heading and turn at 0 the body's first strip is the table,
    // scaled, plus the body wave on y: zero at the head, not at the tail.
    struct Probe {
        std::function<std::vector<CRecordingSink::Vertex3>(int size)> draw;
        const FishPart& body;
        int columns, stillColumns;
        bool sizedWaves;
    };
    auto run = [](auto make) {
        return [make](int size) {
            CrtSrand(5);
            auto fish = make(size);
            fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
            fish.m_pitch = fish.m_targetPitch = 0.0f;
            fish.SetAttracted(true);
            // Move the body waves' phases off zero.
            fish.m_waves[0].m_phase = 1.0f;
            CRecordingSink sink;
            DrawOnce(fish);
            return sink.Vertices();
        };
    };
    const Probe probes[] = {
        {run([](int s) { return Placed<CFishSpecies6>(s); }), g_fish6Mesh[kFish6Body], 9, 4, true},
        {run([](int s) { return Placed<CFishSpecies23>(s); }), g_fish23Mesh[kFish23Body], 14, 5, true},
        {run([](int s) { return Placed<CFishSpecies24>(s); }), g_fish24Mesh[kFish24Body], 12, 8, true},
        {run([](int s) { return Placed<CFishSpecies5>(s); }), g_fish5Mesh[kFish5Body], 14, 8, true},
        {run([](int s) { return Placed<CFishSpecies17>(s); }), g_fish17Mesh[kFish17Body], 16, 9, false},
        {run([](int s) { return Placed<CFishSpecies3>(s); }), g_fish3Mesh[kFish3Body], 16, 13, true},
    };
    for (const Probe& probe : probes) {
        const auto small = probe.draw(2);
        const auto large = probe.draw(8);
        for (int c = 0; c < probe.columns; ++c) {
            // First strip, column c: the vertex of ring 0.
            const float sway2 = small[2 * c].position[1] - 2 * probe.body.At(0, c).y;
            const float sway8 = large[2 * c].position[1] - 8 * probe.body.At(0, c).y;
            if (c < probe.stillColumns) {
                EXPECT_NEAR(sway2, 0.0f, 1e-6f) << "column " << c;
            } else if (c == probe.columns - 1) {
                EXPECT_GT(std::fabs(sway2), 1e-5f) << "column " << c;
                const float expected = probe.sizedWaves ? 4 * sway2 : sway2;
                EXPECT_NEAR(sway8, expected, 1e-5f) << "column " << c;
            }
        }
    }
}

TEST(FishDraw, Species23MouthFollowsTheFlipOfTheSameFrame)
{
    auto fish = Placed<CFishSpecies23>(2);
    fish.m_waves[1].m_counter = 51; // flips in this frame: the mouth opens
    fish.m_swimToggle = true;
    CRecordingSink sink;
    fish.Draw(0);
    EXPECT_FALSE(fish.m_swimToggle);
    // The snout cap's first strip starts after the body's 16 strips; its tip
    // column (3) rises by s x 0.009 over the table.
    const auto v = sink.Vertices();
    const size_t snout = 16 * 28;
    const FishVertex& tip = g_fish23Mesh[kFish23Snout].At(0, 3);
    EXPECT_NEAR(v[snout + 6].position[2], 2 * tip.z + 2 * 0.009f, 1e-5f);
}

TEST(FishDraw, Species24CountsItsDorsalBlockTwice)
{
    auto fish = Placed<CFishSpecies24>();
    CRecordingSink sink;
    fish.Draw();
    EXPECT_EQ(fish.m_waves[3].m_counter, 2);
    EXPECT_EQ(fish.m_waves[5].m_counter, 1);
    for (int i = 0; i < 6; ++i)
        fish.Draw();
    EXPECT_EQ(fish.m_waves[3].m_phase, 2 * fish.m_waves[3].m_step); // advanced twice in 7 frames
    EXPECT_EQ(fish.m_waves[5].m_phase, fish.m_waves[5].m_step);
}

TEST(FishDraw, Species5MouthsShareOneCounter)
{
    CFishSpecies5::s_jawCounter = 0;
    auto a = Placed<CFishSpecies5>();
    auto b = Placed<CFishSpecies5>();
    a.SetAttracted(true);
    b.SetAttracted(true);
    CRecordingSink sink;
    int flipsA = 0, flipsB = 0;
    for (int frame = 0; frame < 102; ++frame) {
        const bool ta = a.m_swimToggle, tb = b.m_swimToggle;
        a.Draw();
        b.Draw();
        flipsA += a.m_swimToggle != ta;
        flipsB += b.m_swimToggle != tb;
        sink.Clear();
    }
    // 204 calls in all: two toggles, both on the same fish (102 is even).
    EXPECT_EQ(flipsA + flipsB, 2);
    EXPECT_EQ(flipsA, 0);
    EXPECT_EQ(CFishSpecies5::s_jawCounter, 0);
    // The jaw ramps with the mouth open.
    a.m_swimToggle = false;
    float lower[4], upper[4];
    CFishSpecies5::s_jawCounter = 0;
    a.BendRamp(lower, 4);
    a.BendFlip(upper, 4);
    EXPECT_FLOAT_EQ(lower[0], 0.0f);
    EXPECT_FLOAT_EQ(lower[2], 0.002f);
    EXPECT_FLOAT_EQ(lower[3], 0.0048f);
    EXPECT_FLOAT_EQ(upper[0], -0.005f);
    EXPECT_FLOAT_EQ(upper[3], 0.01f);
    float none[1] = {7};
    a.BendRamp(none, 0); // nothing to write, nothing written
    EXPECT_EQ(none[0], 7.0f);
}

TEST(FishDraw, Species17DrawsItsDorsalFinTwice)
{
    auto fish = Placed<CFishSpecies17>();
    CRecordingSink sink;
    fish.Draw(0);
    const auto blocks = sink.VerticesPerBlock();
    const auto v = sink.Vertices();
    // Body 10 strips, snout 8, jaw 2, then the dorsal fin twice.
    const size_t first = 10 * 32 + 8 * 14 + 2 * 14;
    ASSERT_EQ(blocks[20], 12u);
    ASSERT_EQ(blocks[21], 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(v[first + i].position, v[first + 12 + i].position);
        EXPECT_EQ(v[first + i].texCoord, v[first + 12 + i].texCoord);
    }
}
