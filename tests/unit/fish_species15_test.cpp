// Species 15: what each variant draws, the anal fin's wave over all ten of
// its columns, the folded dorsal fin and turned-over tail, and the mirrored
// halves of the body and the paired fins.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies15.h"
#include "fish/FishWaveFamilies.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Level, with no bend: raw positions.
CFishSpecies15 Placed(int size) { return fixture::LevelFish<CFishSpecies15>(size); }

struct Frame {
    std::vector<CRecordingSink::Vertex3> vertices;
    std::vector<size_t> blocks;
    std::vector<GLenum> modes;
};

Frame DrawFrame(int variant, int size = 4, float phase = 0.0f)
{
    CrtSrand(9);
    auto fish = Placed(size);
    for (FishWave& w : fish.m_waves)
        w.m_phase = phase;
    CRecordingSink sink;
    fish.Draw(variant);
    EXPECT_EQ(sink.Errors(), 0);
    EXPECT_EQ(fish.m_variant, variant);
    Frame f{sink.Vertices(), sink.VerticesPerBlock(), {}};
    for (const GLCall& call : sink.Calls())
        if (call.op == GLOp::Begin)
            f.modes.push_back(call.mode);
    return f;
}

size_t Sum(const std::vector<size_t>& v) { return std::accumulate(v.begin(), v.end(), size_t{0}); }

// Where the parts start in a frame: body 300, heads 84 + 96, dorsal 46 (32
// folded), pectorals 80, pelvics 40, anal 80.
constexpr size_t kDorsal = 300 + 84 + 96;

} // namespace

TEST(FishSpecies15, EachVariantDrawsItsParts)
{
    const struct {
        int variant;
        size_t vertices, blocks, lines;
    } cases[] = {
        // 300 body, 84 + 96 heads, 46 dorsal, 80 pectorals, 40 pelvics, 80
        // anal, 50 tail, 56 eyes.
        {0, 832, 10 + 6 + 6 + 1 + 2 + 2 + 4 + 1 + 4, 0},
        // 16-column dorsal; the tail's rear half twice (26 + 26).
        {1, 832 - 14 + 2, 37, 0},
        // Folded dorsal and its rays (32 + 32), anal rays (80), the turned
        // tail and its outline (50 + 50).
        {2, 832 - 14 + 32 + 80 + 50, 39, 3},
        // The plain dorsal and anal fins, no tail.
        {3, 832 - 50, 35, 0},
        {-1, 832 - 50, 35, 0},
    };
    for (const auto& c : cases) {
        const Frame f = DrawFrame(c.variant);
        EXPECT_EQ(Sum(f.blocks), c.vertices) << c.variant;
        EXPECT_EQ(f.blocks.size(), c.blocks) << c.variant;
        size_t lines = 0;
        for (GLenum mode : f.modes)
            lines += mode != GL_QUAD_STRIP;
        EXPECT_EQ(lines, c.lines) << c.variant;
    }
    const Frame two = DrawFrame(2);
    EXPECT_EQ(two.modes[23], static_cast<GLenum>(GL_LINES));      // dorsal rays
    EXPECT_EQ(two.modes[32], static_cast<GLenum>(GL_LINES));      // anal rays
    EXPECT_EQ(two.modes[34], static_cast<GLenum>(GL_LINE_LOOP));  // tail outline
    EXPECT_EQ(two.blocks[34], 50u);
}

TEST(FishSpecies15, TheAnalWaveFillsAllTenColumns)
{
    // The wave writes ten entries, each by the formula, and nothing past them.
    CFishSpecies15 fish;
    fish.m_waves[8].m_phase = 1.0f;
    float anal[11];
    std::fill(std::begin(anal), std::end(anal), 7.0f);
    RunWave(fish, fish_waves::k15BendWave2, anal);
    const FishWave& w = fish.m_waves[8];
    for (int k = 0; k < 10; ++k)
        EXPECT_FLOAT_EQ(anal[k], std::sin(static_cast<float>(k) * w.m_frequency + w.m_phase) * w.m_amplitude) << k;
    EXPECT_EQ(anal[10], 7.0f);
    EXPECT_EQ(CFishSpecies15::kAnalColumns, fish_waves::k15BendWave2.count);

    // In the drawing, lines 3 to 5 of each column sit off lines 1 and 2 by
    // s x anal[k], columns 7 to 9 included.
    const int s = 3;
    const Frame f = DrawFrame(0, s, 1.0f);
    CFishSpecies15 probe;
    probe.m_waves[8].m_phase = 1.0f;
    float expected[10];
    RunWave(probe, fish_waves::k15BendWave2, expected);
    const FishPart& fin = g_fish15Mesh[kFish15Anal];
    const size_t anal0 = kDorsal + 46 + 80 + 40;
    for (int k = 0; k < 10; ++k) {
        // Strip 1 holds lines 2 and 3, strip 2 lines 3 and 4.
        const float line2 = f.vertices[anal0 + 20 + 2 * k].position[1];
        const float line3 = f.vertices[anal0 + 20 + 2 * k + 1].position[1];
        const float line4 = f.vertices[anal0 + 40 + 2 * k + 1].position[1];
        EXPECT_NEAR(line3 - line2, s * (fin.At(2, k).y - fin.At(1, k).y) + s * expected[k], 1e-5f) << k;
        EXPECT_NEAR(line4 - line3, s * (fin.At(3, k).y - fin.At(2, k).y), 1e-5f) << k;
    }
    EXPECT_GT(std::fabs(expected[8]), 1e-3f);
    // The belly line is lifted by 0.02 x s.
    EXPECT_NEAR(f.vertices[anal0].position[2], s * fin.At(0, 0).z + 0.02f * s, 1e-5f);
}

TEST(FishSpecies15, FoldedDorsalAndTurnedTail)
{
    const float s = 4.0f;
    const Frame plain = DrawFrame(0), one = DrawFrame(1), two = DrawFrame(2);
    const FishPart& dorsal = g_fish15Mesh[kFish15Dorsal];
    // Folded: the edge 0.05 x s forward, the base at 1.5 x and 0.1 x s lower;
    // the rays take 1.2 z before the drop.
    for (int i = 0; i < 16; ++i) {
        const auto& edge = one.vertices[kDorsal + 2 * i];
        const auto& base = one.vertices[kDorsal + 2 * i + 1];
        EXPECT_NEAR(edge.position[0], s * dorsal.At(0, i).x - 0.05f * s, 1e-5f) << i;
        EXPECT_NEAR(edge.position[0], plain.vertices[kDorsal + 2 * i].position[0] - 0.2f, 1e-5f) << i;
        EXPECT_NEAR(base.position[0], 1.5f * s * dorsal.At(1, i).x, 1e-5f) << i;
        EXPECT_NEAR(base.position[2], s * dorsal.At(1, i).z - 0.1f * s, 1e-5f) << i;
        const auto& rayBase = two.vertices[kDorsal + 32 + 2 * i + 1];
        EXPECT_NEAR(rayBase.position[2], 1.2f * s * dorsal.At(1, i).z - 0.1f * s, 1e-5f) << i;
    }
    // The base: twelve columns on one point of the back, eleven on another.
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(dorsal.At(1, i).x, i < 12 ? -0.163f : -0.0657f) << i;
        EXPECT_EQ(dorsal.At(1, i).z, i < 12 ? 0.157f : 0.135f) << i;
    }

    // Tail, variant 1: columns 12 to 24 with the edge raised by 0.065 x s,
    // then the same columns turned over (z' = 0.065 x s - z).
    const FishPart& tail = g_fish15Mesh[kFish15Tail];
    const size_t tail1 = kDorsal + 32 + 80 + 40 + 80;
    for (int k = 0; k < 13; ++k)
        for (int row = 0; row < 2; ++row) {
            const FishVertex& p = tail.At(row, 12 + k);
            const auto& raised = one.vertices[tail1 + 2 * k + row];
            const auto& turned = one.vertices[tail1 + 26 + 2 * k + row];
            EXPECT_NEAR(raised.position[0], s * p.x, 1e-5f);
            EXPECT_NEAR(raised.position[2], s * p.z + (row == 0 ? 0.065f * s : 0.0f), 1e-5f) << k;
            EXPECT_NEAR(turned.position[2], 0.065f * s - s * p.z, 1e-5f) << k;
        }
    // Variant 2: the strip at 0.9 x, turned over about 0.08 x s; the outline
    // through the same pairs at full x.
    const size_t tail2 = kDorsal + 64 + 80 + 40 + 80 + 80;
    for (int k = 0; k < 25; ++k)
        for (int row = 0; row < 2; ++row) {
            const FishVertex& p = tail.At(row, k);
            EXPECT_NEAR(two.vertices[tail2 + 2 * k + row].position[0], 0.9f * s * p.x, 1e-5f);
            EXPECT_NEAR(two.vertices[tail2 + 2 * k + row].position[2], 0.08f * s - s * p.z, 1e-5f);
            EXPECT_NEAR(two.vertices[tail2 + 50 + 2 * k + row].position[0], s * p.x, 1e-5f);
            EXPECT_NEAR(two.vertices[tail2 + 50 + 2 * k + row].position[2], 0.08f * s - s * p.z, 1e-5f);
        }
}

TEST(FishSpecies15, HalvesAndPairsMirrorAsTheyShould)
{
    // The body's mirror keeps the sway's sign; the pectoral and pelvic pairs
    // mirror theirs, and both pelvic lines sway.
    const float s = 2.0f;
    const Frame f = DrawFrame(0, 2, 1.3f);
    for (int k = 0; k < 15; ++k) {
        const auto& near = f.vertices[2 * 15 * 2 + 2 * k]; // strip 2, line 3
        const auto& far = f.vertices[5 * 30 + 2 * 15 * 2 + 2 * k];
        EXPECT_NEAR(near.position[1] + far.position[1], 2 * (near.position[1] - s * g_fish15Mesh[kFish15Body].At(2, k).y), 1e-5f);
    }
    const size_t pectoral = kDorsal + 46, pelvic = pectoral + 80;
    bool swayed = false;
    for (int k = 0; k < 20; ++k) {
        EXPECT_NEAR(f.vertices[pectoral + 40 + 2 * k].position[1], -f.vertices[pectoral + 2 * k].position[1], 1e-5f);
        EXPECT_NEAR(f.vertices[pectoral + 40 + 2 * k].position[0], f.vertices[pectoral + 2 * k].position[0], 1e-6f);
    }
    for (int k = 0; k < 10; ++k)
        for (int row = 0; row < 2; ++row) {
            const auto& a = f.vertices[pelvic + 2 * k + row];
            const auto& b = f.vertices[pelvic + 20 + 2 * k + row];
            EXPECT_NEAR(b.position[1], -a.position[1], 1e-5f);
            swayed = swayed || std::fabs(a.position[1] - s * g_fish15Mesh[kFish15Pelvic].At(row, k).y) > 1e-4f;
        }
    EXPECT_TRUE(swayed);
}
