// The behaviour that species 13 and 14 share (turn command, swim waves,
// direction flags, limits), run on both classes, and species 14's own waves
// and drawing.
#include "fish/FishMeshData.h"
#include "fish/FishNeverDrawn.h"
#include "fish/FishSpecies13.h"
#include "fish/FishSpecies14.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Builds a fish of the class inside the tank limits used throughout this file. Heading, target
// heading and turn start are all set equal, so no turn is under way, with level pitch and the
// given depth; the defaults are heading 0 at depth -60.
template <class Fish>
Fish Placed(float heading = 0.0f, float z = -60.0f)
{
    Fish fish;
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    fish.m_heading = fish.m_targetHeading = fish.m_turnStart = heading;
    fish.m_pitch = fish.m_targetPitch = 0.0f;
    fish.m_position[2] = z;
    // Run after the heading is set, so the direction flags match that heading before any routine
    // under test reads them.
    fish.UpdateDirectionFlags();
    return fish;
}

// How many numbers `action` takes from the random sequence.
template <class F>
int DrawsOf(F&& action)
{
    // Runs the action, reads the next number, then replays the sequence from the same seed; the
    // position where that number reappears is the count. For example, an action that takes two
    // numbers leaves the third as next, found at n = 2. The result -1 means no match among the
    // first eight.
    CrtSrand(31);
    action();
    const int next = CrtRand();
    CrtSrand(31);
    for (int n = 0; n < 8; ++n)
        if (CrtRand() == next)
            return n;
    return -1;
}

} // namespace

// Every routine of the group, on every class that runs it.
template <class Fish>
class FishGroup14 : public ::testing::Test {};
using GroupClasses = ::testing::Types<CFishSpecies14, CFishSpecies13>;
TYPED_TEST_SUITE(FishGroup14, GroupClasses);

TYPED_TEST(FishGroup14, TurnCommandActsOnlyBetweenTurnsByItsType)
{
    // Each row sets heading and target, then calls TurnCommand(angle, dir, type) at depth z;
    // expected is the target heading afterwards and draws the random numbers spent. The rows show
    // that 0.1 off the target counts as between turns and 0.2 off does not. Type 1 adds 180 up to
    // a heading of 180 and subtracts it above. Type 4 moves 90 at depths -70 and -80 but not at
    // -75. Type 7 steers by the angle cut to whole degrees (-12.9 gives -12).
    const struct {
        const char* name;
        float heading, target, angle;
        bool dir;
        int type;
        float z;
        float expected;
        int draws;
    } cases[] = {
        {"busy", 0.2f, 0.0f, 30.0f, true, 7, -60, 0.0f, 0},
        {"just settled", 0.1f, 0.0f, 12.0f, false, 7, -60, 12.0f, 0},
        {"reverse at 180", 180.0f, 180.0f, 0, false, 1, -60, 360.0f, 0},
        {"reverse above 180", 180.5f, 180.5f, 0, false, 1, -60, 0.5f, 0},
        {"band edge", 100.0f, 100.0f, 0, true, 4, -75, 100.0f, 0},
        {"startle in band", 100.0f, 100.0f, 0, true, 4, -70, 190.0f, 0},
        {"startle low band", -100.0f, -100.0f, 0, true, 4, -80, -190.0f, 0},
        {"steer", 0.0f, 0.0f, -12.9f, true, 7, -60, -12.0f, 0},
        {"nothing", 50.0f, 50.0f, 0, true, 3, -60, 50.0f, 0},
        // Type 6 reverses by the sign rule: heading 0 faces -x, dir set: down.
        {"reverse by side", 0.0f, 0.0f, 0, true, 6, -60, -180.0f, 0},
        {"reverse by side up", 0.0f, 0.0f, 0, false, 6, -60, 180.0f, 0},
        {"unknown", 50.0f, 50.0f, 0, true, 8, -60, 50.0f, 0},
    };
    for (const auto& c : cases) {
        auto fish = Placed<TypeParam>(c.heading, c.z);
        fish.m_targetHeading = c.target;
        EXPECT_EQ(DrawsOf([&] { fish.TurnCommand(c.angle, c.dir, c.type); }), c.draws) << c.name;
        EXPECT_EQ(fish.m_targetHeading, c.expected) << c.name;
    }

    // Type 0 spends one number before it draws its amount; types 2 and 5
    // draw one each, by the sign rule.
    auto wander = Placed<TypeParam>(100.0f);
    // The replay skips the first number and takes the second modulo 170, so type 0 from heading
    // 100 with dir set lands on 100 plus a value from 0 to 169.
    CrtSrand(5);
    CrtRand();
    const int k0 = CrtRand() % 170;
    CrtSrand(5);
    wander.TurnCommand(0, true, 0);
    EXPECT_EQ(wander.m_targetHeading, 100.0f + k0);
    auto high = Placed<TypeParam>(250.0f);
    EXPECT_EQ(DrawsOf([&] { high.TurnCommand(0, false, 0); }), 2);

    auto medium = Placed<TypeParam>(355.0f); // 355 faces -x: dir set subtracts
    // Type 5 takes rand() % 10 + 10, 10 to 19 degrees, off a heading of 355 when dir is set.
    CrtSrand(8);
    const int k5 = CrtRand() % 10 + 10;
    CrtSrand(8);
    medium.TurnCommand(0, true, 5);
    EXPECT_EQ(medium.m_targetHeading, 355.0f - k5);
    auto over = Placed<TypeParam>(355.0f);
    // With dir clear, adding to 355 would pass 360, and the target ends on 360 exactly.
    over.TurnCommand(0, false, 5);
    EXPECT_EQ(over.m_targetHeading, 360.0f);
    for (int type : {2, 5}) {
        auto fish = Placed<TypeParam>(10.0f);
        EXPECT_EQ(DrawsOf([&] { fish.TurnCommand(0, true, type); }), 1) << type;
    }
}

TYPED_TEST(FishGroup14, SetSwimWaveRetunesThreeBlocksAndSpendsOneNumber)
{
    // The two targets lie either side of 0.05. At 0.05 and above, blocks 0, 3 and 5 get amplitude
    // and step times 1.5, so block 0's 0.1 becomes 0.15. Below it they stay unscaled, and the
    // frequencies are the same in both cases.
    for (const float target : {0.05f, 0.0499f}) {
        auto fish = Placed<TypeParam>();
        const float block9 = fish.m_waves[9].m_frequency;
        fish.m_waves[0].m_phase = 1.0f;
        fish.m_waves[0].m_counter = 3;
        const float f = target >= 0.05f ? 1.5f : 1.0f;
        EXPECT_EQ(DrawsOf([&] { fish.SetSwimWave(target, target, target, false); }), 1);
        EXPECT_FALSE(fish.m_swimToggle);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_frequency, 0.26179937f);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_amplitude, 0.1f * f);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_step, 0.7853981f * f);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_frequency, 0.6283185f);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_amplitude, 0.015f * f);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_step, 0.39269906f * f);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_frequency, 0.19634953f);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_amplitude, 0.01f * f);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_step, 0.52359873f * f);
        // Retuning leaves block 0's phase and counter as set above, so a running wave keeps its
        // place.
        EXPECT_EQ(fish.m_waves[0].m_phase, 1.0f);
        EXPECT_EQ(fish.m_waves[0].m_counter, 3);
        EXPECT_EQ(fish.m_waves[9].m_frequency, block9); // never retuned
        EXPECT_GT(block9, 0.0f);
    }
}

TYPED_TEST(FishGroup14, DirectionFlagsAndLimits)
{
    const struct {
        float heading, pitch;
        int set, clear;
    } cases[] = {{90.0f, 0.0f, 0, 1}, {90.001f, 0.0f, 1, 0}, {-180.0f, 0.0f, 5, 4}, {181.0f, 0.0f, 4, 5}};
    // Heading 90 sets flag 0 and 90.001 sets flag 1, while -180 sets flag 5 and 181 sets flag 4.
    // At pitch 0, flags 2 and 3 stay clear.
    for (const auto& c : cases) {
        auto fish = Placed<TypeParam>(c.heading);
        fish.m_pitch = c.pitch;
        fish.UpdateDirectionFlags();
        EXPECT_TRUE(fish.m_dirFlags[c.set]) << c.heading;
        EXPECT_FALSE(fish.m_dirFlags[c.clear]) << c.heading;
        EXPECT_FALSE(fish.m_dirFlags[2]);
        EXPECT_FALSE(fish.m_dirFlags[3]);
    }
    TypeParam fish;
    fish.m_marked = true;
    // SetBounds keeps the x and z limits as given. It stores 40 for a top given as 30 and -17 for
    // a bottom given as -22, and it clears m_marked.
    fish.SetBounds(-75, 75, 30, -22, -41, 0);
    EXPECT_EQ(fish.m_xMin, -75.0f);
    EXPECT_EQ(fish.m_xMax, 75.0f);
    EXPECT_EQ(fish.m_yTop, 40.0f);
    EXPECT_EQ(fish.m_yBottom, -17.0f);
    EXPECT_EQ(fish.m_zLimit, -41.0f);
    EXPECT_EQ(fish.m_zLimit2, 0.0f);
    EXPECT_FALSE(fish.m_marked);
    // The never-drawn kind 86 takes the same limits and extents.
    CFishKind86 kind86;
    kind86.SetBounds(-75, 75, 30, -22, -41, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kind86.m_halfExtents[i], fish.m_halfExtents[i]);
    EXPECT_EQ(kind86.m_yTop, fish.m_yTop);
    EXPECT_EQ(fish.m_halfExtents[1], 0.34605f);
}

TEST(FishSpecies14, WavesFoldAndRampAsTheFishNeeds)
{
    // Block 0's phase moves only on the fifth BendWave1 call, by pi / 4. The body's first five
    // entries stay 0, and entry 19 is 0.07 sin(19 f + phase) halved.
    CFishSpecies14 fish;
    float body[20], flap[13], beat[23];
    for (int call = 1; call <= 5; ++call) {
        fish.BendWave1(body, 20);
        EXPECT_EQ(fish.m_waves[0].m_phase, call < 5 ? 0.0f : 3.1415925f / 4) << call;
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(body[i], 0.0f);
    const float arg = 19 * fish.m_waves[0].m_frequency + fish.m_waves[0].m_phase;
    EXPECT_NEAR(body[19], 0.07f * std::sin(arg) * 0.5f, 1e-6f);

    // Block 3 moves on the seventh BendWave2 call, by pi / 6. The output folds: entries 6 and 7
    // repeat entry 5, and entries 8 to 12 mirror 4 down to 0, so the 13 entries are symmetric
    // about the middle.
    for (int call = 1; call <= 7; ++call) {
        fish.BendWave2(flap, 13);
        EXPECT_EQ(fish.m_waves[3].m_phase, call < 7 ? 0.0f : 3.1415925f / 6) << call;
    }
    EXPECT_EQ(flap[6], flap[5]);
    EXPECT_EQ(flap[7], flap[5]);
    for (int i = 8; i <= 12; ++i)
        EXPECT_EQ(flap[i], flap[12 - i]);
    EXPECT_NEAR(flap[4], std::sin(4 * fish.m_waves[3].m_frequency + fish.m_waves[3].m_phase) * 0.05f, 1e-6f);

    // A phase of 6.2 with counter 6 steps past 2 pi on this call and is reset to 0. The beat uses
    // that reset phase, so entry 2 is 0.01 sin(2 pi / 16).
    fish.m_waves[9].m_phase = 6.2f;
    fish.m_waves[9].m_counter = 6;
    fish.BendWave(beat, 23);
    EXPECT_EQ(fish.m_waves[9].m_phase, 0.0f); // past 2 pi: restarts at exactly 0
    EXPECT_NEAR(beat[2], std::sin(2 * 3.1415925f / 16) * 0.01f, 1e-6f);
}

// At size 8 with variant 3, Draw keeps the variant and emits 400 + 100 + 52 + 46 = 598 vertices in
// 18 blocks.
TEST(FishSpecies14, DrawEmitsBodyHeadFlippersAndFlukes)
{
    auto fish = Placed<CFishSpecies14>(0.0f, -60.0f);
    fish.m_sizeFactor = 8;
    CRecordingSink sink;
    fish.Draw(3);
    EXPECT_EQ(fish.m_variant, 3);
    EXPECT_EQ(sink.Errors(), 0);
    const std::vector<size_t> blocks = sink.VerticesPerBlock();
    // 10 body strips of 40, 5 head strips of 20, 2 flipper strips of 26, the
    // flukes' 46.
    ASSERT_EQ(blocks.size(), 18u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(blocks[i], 40u);
    for (size_t i = 10; i < 15; ++i)
        EXPECT_EQ(blocks[i], 20u);
    EXPECT_EQ(blocks[15], 26u);
    EXPECT_EQ(blocks[16], 26u);
    EXPECT_EQ(blocks[17], 46u);
    // Heading 0 and a still body: the first body vertex is the table's,
    // scaled; the head's mirrored half negates y.
    const auto& v = sink.Vertices();
    const FishVertex& p = g_fish14Mesh[kFish14Body].At(0, 0);
    EXPECT_NEAR(v[0].position[0], 8 * p.x, 1e-5f);
    EXPECT_NEAR(v[0].position[2], 8 * p.z, 1e-5f);
    // Vertex 440 opens the third head strip (400 + 2 x 20). Its entries 4 and 14 carry the head
    // table's point (2, 2), with y as is and negated.
    const FishVertex& h = g_fish14Mesh[kFish14Head].At(2, 2);
    EXPECT_NEAR(v[400].position[1], 0.0f, 1e-5f); // the snout lies on the midline
    EXPECT_NEAR(v[440 + 4].position[1], 8 * h.y, 1e-5f);
    EXPECT_NEAR(v[440 + 14].position[1], -8 * h.y, 1e-5f);
    // A y clearly below zero keeps the mirror check above from passing on a zero coordinate.
    EXPECT_LT(h.y, -0.01f);
}

TEST(FishNeverDrawn, Kinds86And87AreBuiltLikeSpecies14)
{
    // For both seeds, building kind 86 or 87 leaves the same next random number as species 14, so
    // all three spend the same draws. Kind 86 gets species 14's size and kind 87 its wander
    // frames, while speed, fin step and some wave blocks are their own.
    for (unsigned seed : {2u, 99u}) {
        CrtSrand(seed);
        CFishSpecies14 fourteen;
        const int after14 = CrtRand();
        CrtSrand(seed);
        CFishKind86 k86;
        EXPECT_EQ(CrtRand(), after14);
        CrtSrand(seed);
        CFishKind87 k87;
        EXPECT_EQ(CrtRand(), after14);
        EXPECT_EQ(k86.m_sizeFactor, fourteen.m_sizeFactor);
        EXPECT_EQ(k87.m_wanderFrames, fourteen.m_wanderFrames);
        EXPECT_EQ(k86.m_speed, 0.05f);
        EXPECT_EQ(k87.m_finStep, 0.002f);
        EXPECT_FLOAT_EQ(k86.m_waves[3].m_frequency, 3.1415925f / 4);
        EXPECT_FLOAT_EQ(k87.m_waves[3].m_frequency, 3.1415925f / 20);
        EXPECT_FLOAT_EQ(k86.m_waves[8].m_amplitude, 0.03f);
        EXPECT_EQ(k87.m_waves[8].m_amplitude, 0.0f);
        EXPECT_FLOAT_EQ(k87.m_waves[10].m_step, 3.1415925f / 4);
    }
}
