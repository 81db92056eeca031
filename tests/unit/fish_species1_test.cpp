// Species 1: its fourteen parts and their variants, the still body, the
// mouth's flip period and the fin walk on the eyes.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies1.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

// Placed returns a fish of the given size factor at depth -60 with heading, target heading, turn
// start and target pitch all zero, so every test starts from the same level pose.
CFishSpecies1 Placed(int size = 4)
{
    CFishSpecies1 fish;
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    fish.m_sizeFactor = size;
    fish.m_position[2] = -60.0f;
    fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
    fish.m_targetPitch = 0.0f;
    return fish;
}

// PartBlocks sets the variant on the fish and also passes it to Animate, fills one frame of bends,
// then meshes just the one part into a fresh sink and returns its vertex count per strip. Animate
// advances the fish's wave state, so repeated calls on one fish see later frames.
std::vector<size_t> PartBlocks(CFishSpecies1& fish, int part, int variant = 0)
{
    fish.m_variant = variant;
    CFishSpecies1::Bends b;
    fish.Animate(b, variant);
    CRecordingSink sink;
    fish.MeshPart(part, b);
    EXPECT_EQ(sink.Errors(), 0);
    return sink.VerticesPerBlock();
}

// The size_t{0} start keeps std::accumulate summing in size_t rather than int.
size_t Sum(const std::vector<size_t>& v) { return std::accumulate(v.begin(), v.end(), size_t{0}); }

} // namespace

// In variant 0 the fourteen parts total 716 vertices: the body's 16 x 28 = 448 plus 268 for the
// other thirteen parts, which is the figure the Draw test expects.
TEST(FishSpecies1, EachPartEmitsTheStripsItsTablesGive)
{
    // Part: strips x vertices per strip, in variant 0.
    const struct {
        int part;
        size_t strips, vertices;
    } parts[] = {{1, 16, 28}, {2, 2, 8},  {3, 2, 8},  {4, 1, 8},  {5, 1, 14}, {6, 1, 32}, {7, 1, 32},
                 {8, 1, 10},  {9, 1, 10}, {10, 1, 8}, {11, 1, 10}, {12, 1, 40}, {13, 2, 18}, {14, 2, 18}};
    auto fish = Placed();
    for (const auto& p : parts) {
        const std::vector<size_t> blocks = PartBlocks(fish, p.part);
        ASSERT_EQ(blocks.size(), p.strips) << "part " << p.part;
        for (size_t n : blocks)
            EXPECT_EQ(n, p.vertices) << "part " << p.part;
    }
    // The variants' reactions: the middle eight pectoral rings, three
    // ventral rings.
    EXPECT_EQ(Sum(PartBlocks(fish, 6, 5)), 16u);
    // Variant 5 halves both pectorals from 32 vertices to the 16 of their middle eight rings, and
    // variant 4 cuts each ventral part from 10 to 6.
    EXPECT_EQ(Sum(PartBlocks(fish, 7, 5)), 16u);
    EXPECT_EQ(Sum(PartBlocks(fish, 8, 4)), 6u);
    EXPECT_EQ(Sum(PartBlocks(fish, 9, 4)), 6u);
    // Variant 4 leaves the pectoral at its full 32.
    EXPECT_EQ(Sum(PartBlocks(fish, 6, 4)), 32u);
}

// Variants 7 and -1 draw nothing, yet every case moves the fish one step of 0.1 along -x, so Draw
// moves the fish whatever it emits.
TEST(FishSpecies1, DrawsByVariantAndAlwaysSwims)
{
    const struct {
        int variant;
        size_t vertices;
    } cases[] = {{0, 716}, {1, 716}, {3, 716}, {4, 668}, {5, 624}, {6, 656}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Reseeding before each case makes every Draw see the same random sequence.
        CrtSrand(4);
        auto fish = Placed();
        CRecordingSink sink;
        fish.Draw(c.variant);
        EXPECT_EQ(sink.Errors(), 0) << c.variant;
        // Every matrix push must be matched by a pop, including when nothing is drawn.
        EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix)) << c.variant;
        EXPECT_EQ(Sum(sink.VerticesPerBlock()), c.vertices) << c.variant;
        EXPECT_EQ(fish.m_variant, c.variant);
        EXPECT_NEAR(fish.m_position[0], -0.1f, 1e-6f) << c.variant; // heading 0 swims toward -x
    }
}

TEST(FishSpecies1, TheBodyKeepsStillAndTheMouthFlipsEveryTwentySecondFrame)
{
    auto fish = Placed();
    // The counter starts at 14, so the flip comes on call 8, since 14 + 8 = 22; later flips come
    // 22 calls apart, on calls 30 and 52.
    fish.m_waves[1].m_counter = 14;
    const bool start = fish.m_swimToggle;
    CFishSpecies1::Bends b;
    for (int call = 1; call <= 29; ++call) {
        fish.Animate(b, 0);
        for (float a : b.body)
            EXPECT_EQ(a, 0.0f);
        const bool flipped = fish.m_swimToggle != start;
        EXPECT_EQ(flipped, call >= 8) << call;
        // Both lips follow the state before this frame's flip.
        if (call == 8) {
            // On call 8 the lips are still shut because they read the toggle from before the flip;
            // call 9 is the first to show them open.
            EXPECT_EQ(b.lowerLip[0], 0.0f);
        }
        if (call == 9) {
            EXPECT_FLOAT_EQ(b.lowerLip[0], 0.02f);
            EXPECT_FLOAT_EQ(b.upperLip[3], 0.005f);
        }
    }
    // The body wave's amplitude stays zero, which is why every body bend above was zero.
    EXPECT_EQ(fish.m_waves[0].m_amplitude, 0.0f);
    // Flipped back on call 30; again 22 calls later.
    for (int call = 30; call <= 51; ++call) {
        fish.Animate(b, 0);
        EXPECT_EQ(fish.m_swimToggle, start) << call;
    }
    fish.Animate(b, 0);
    EXPECT_NE(fish.m_swimToggle, start);
    // Variant 5 leaves the mouth shut and the switch alone.
    auto shut = Placed();
    shut.m_swimToggle = false;
    for (int call = 0; call < 60; ++call) {
        shut.Animate(b, 5);
        EXPECT_EQ(b.lowerLip[0], 0.0f);
        EXPECT_FALSE(shut.m_swimToggle);
    }
}

TEST(FishSpecies1, EyesDriftWithTheFinWalkAndTheFinsMirror)
{
    // With size 8 and a fin walk of 0.008, the eye's first vertex should move by 8 x 0.008 = 0.064
    // in x and z and not at all in y. The bends are zero-initialised, so only the walk moves it.
    auto fish = Placed(8);
    CFishSpecies1::Bends b{};
    fish.m_finAngle = 0.008f;
    CRecordingSink sink;
    fish.MeshPart(13, b);
    const auto v = sink.Vertices();
    const FishVertex& p = g_fish1Mesh[kFish1Eye].At(0, 0);
    ASSERT_FALSE(v.empty());
    EXPECT_NEAR(v[0].position[0], 8 * p.x + 0.064f, 1e-5f);
    EXPECT_NEAR(v[0].position[2], 8 * p.z + 0.064f, 1e-5f);
    EXPECT_NEAR(v[0].position[1], 8 * p.y, 1e-5f);
    // Part 7 is part 6 with y negated; the wave moves x alike and y opposite.
    for (int i = 0; i < 16; ++i)
        b.pectoral[i] = 0.01f * static_cast<float>(i);
    // The sink is cleared between parts so that each vector holds one part only.
    sink.Clear();
    fish.MeshPart(6, b);
    const auto a6 = sink.Vertices();
    sink.Clear();
    fish.MeshPart(7, b);
    const auto a7 = sink.Vertices();
    ASSERT_EQ(a6.size(), a7.size());
    for (size_t i = 0; i < a6.size(); ++i) {
        EXPECT_FLOAT_EQ(a6[i].position[0], a7[i].position[0]);
        EXPECT_FLOAT_EQ(a6[i].position[1], -a7[i].position[1]);
        // Mirroring negates the position's y but leaves the normal's y unchanged.
        EXPECT_FLOAT_EQ(a6[i].normal[1], a7[i].normal[1]);
    }
}
