// Species 21: construction, what Draw emits, its mouth, fins and eyes, and the
// species 2 swimming it shares.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies21.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

CFishSpecies21 Placed(int size = 4, float z = -60.0f) { return fixture::LevelFish<CFishSpecies21>(size, z); }

// Where each part's vertices start in one Draw.
constexpr size_t kUpperHead = 480, kLowerJaw = 480 + 80, kPectoral = 480 + 80 + 48 + 20 + 12 + 40,
                 kPelvic = kPectoral + 28, kTail = kPelvic + 20 + 10 + 40, kEyes = kTail + 52;

} // namespace

TEST(FishSpecies21, ConstructorSetsItsGroupsWaveValues)
{
    const auto fish = Placed();
    EXPECT_FLOAT_EQ(fish.m_waves[1].m_amplitude, 0.005f);
    EXPECT_FLOAT_EQ(fish.m_waves[2].m_amplitude, 0.005f);
    EXPECT_FLOAT_EQ(fish.m_waves[12].m_frequency, 0.13089968f);
    EXPECT_EQ(fish.m_finLimit, 0.008f);
    EXPECT_FLOAT_EQ(fish.m_halfExtents[1], 0.41035199f);
    EXPECT_FLOAT_EQ(fish.m_halfExtents[2], 0.66903198f);
    EXPECT_EQ(fish.m_yTop, 40.0f);
}

TEST(FishSpecies21, EveryDrawEmits938Vertices)
{
    CrtSrand(6);
    auto fish = Placed();
    CRecordingSink sink;
    ASSERT_NO_FATAL_FAILURE(fixture::ExpectSteadyDraws(fish, sink, 938, 46, [](const std::vector<size_t>& blocks) {
        ASSERT_EQ(std::accumulate(blocks.begin(), blocks.begin() + 16, size_t{0}), 480u) << "the body";
        EXPECT_EQ(blocks.back(), 27u) << "an eye strip's odd vertex";
    }));
}

TEST(FishSpecies21, MouthFinsAndEyesMoveAsTheyShould)
{
    for (bool open : {false, true}) {
        auto f = Placed(8);
        f.SetAttracted(true);
        f.m_swimToggle = !open;
        f.m_waves[1].m_counter = 0;
        f.m_waves[0].m_phase = 1.0f;
        f.m_waves[12].m_phase = 0.7f;
        f.m_waves[8].m_phase = 0.4f;
        CRecordingSink sink;
        f.Draw();
        const auto v = sink.Vertices();
        // The snout column (3) of the first strip: lifted and lowered by
        // 8 x 0.015 while the mouth is open; column 0 stays.
        const float lift = open ? 8 * 0.015f : 0.0f;
        EXPECT_NEAR(v[kUpperHead + 6].position[2], 8 * g_fish21Mesh[kFish21UpperHead].At(0, 3).z + lift, 1e-5f);
        EXPECT_NEAR(v[kLowerJaw + 6].position[2], 8 * g_fish21Mesh[kFish21LowerJaw].At(0, 3).z - lift, 1e-5f);
        EXPECT_NEAR(v[kUpperHead].position[2], 8 * g_fish21Mesh[kFish21UpperHead].At(0, 0).z, 1e-5f);
        // Tail fin: root then edge per pair; the edge carries the fin wave
        // except at pairs 3 and 23.
        auto waveAt = [&](int k) {
            const float root = v[kTail + 2 * k].position[1] - 8 * g_fish21Mesh[kFish21Tail].At(0, k).y;
            const float edge = v[kTail + 2 * k + 1].position[1] - 8 * g_fish21Mesh[kFish21Tail].At(1, k).y;
            return edge - root;
        };
        EXPECT_NEAR(waveAt(3), 0.0f, 1e-6f);
        EXPECT_NEAR(waveAt(23), 0.0f, 1e-6f);
        EXPECT_GT(std::fabs(waveAt(4)) + std::fabs(waveAt(10)), 1e-4f);
        // The pelvic fins open and close in mirror.
        const float right = v[kPelvic + 4].position[1] - 8 * g_fish21Mesh[kFish21PelvicRight].At(0, 2).y;
        const float left = v[kPelvic + 10 + 4].position[1] - 8 * g_fish21Mesh[kFish21PelvicLeft].At(0, 2).y;
        EXPECT_NEAR(right, -left, 1e-5f);
        EXPECT_GT(std::fabs(right), 1e-5f);
        // The eyes jiggle by the fin walk in x and z.
        const FishVertex& e = g_fish21Mesh[kFish21EyeRight].At(0, 0);
        EXPECT_NEAR(v[kEyes].position[0], 8 * (e.x + f.m_finAngle), 1e-5f);
        EXPECT_NEAR(v[kEyes].position[2], 8 * (e.z + f.m_finAngle), 1e-5f);
        EXPECT_LE(std::fabs(f.m_finAngle), 0.008f);
    }
    // The body sways only on its last four cross-sections.
    auto f = Placed(2);
    f.SetAttracted(true);
    f.m_waves[0].m_phase = 1.0f;
    CRecordingSink sink;
    f.Draw();
    const auto v = sink.Vertices();
    for (int c = 0; c < 15; ++c) {
        const float sway = v[2 * c].position[1] - 2 * g_fish21Mesh[kFish21Body].At(0, c).y;
        if (c <= 10) {
            EXPECT_EQ(sway, 0.0f) << c;
        } else {
            EXPECT_NE(sway, 0.0f) << c;
        }
    }
}

TEST(FishSpecies21, SwimsWithSpecies2AndRetunesItsFinsWhenItWanders)
{
    auto f = Placed(4, -80.0f);
    f.m_heading = f.m_targetHeading = 100.0f;
    f.TurnCommand(0, true, 4);
    EXPECT_EQ(f.m_targetHeading, 190.0f);
    f.m_targetPitch = 10.0f;
    f.PitchCommand(0, true, 5); // no one-degree steps in this group
    EXPECT_EQ(f.m_targetPitch, 10.0f);
    f.m_heading = f.m_targetHeading;
    f.m_wanderFrames = 401;
    f.Wander();
    EXPECT_FLOAT_EQ(f.m_waves[3].m_frequency, 0.78539813f);
    EXPECT_FLOAT_EQ(f.m_waves[3].m_amplitude, 0.03f);
    EXPECT_FLOAT_EQ(f.m_waves[6].m_step, 0.39269906f * 1.5f);
    EXPECT_FLOAT_EQ(f.m_waves[8].m_frequency, 0.31415924f);
    EXPECT_FLOAT_EQ(f.m_waves[12].m_step, 0.52359873f) << "the tail fin keeps its own";
    EXPECT_FALSE(f.m_swimToggle);
}

namespace {

// The body's midline height at x along one of its lines (ring 0 the back,
// ring 8 the belly), straight between cross-sections as drawn.
float BodyLineAt(int ring, float x)
{
    const FishPart& body = g_fish21Mesh[kFish21Body];
    for (int c = 0; c + 1 < body.rings[ring].count; ++c) {
        const FishVertex& a = body.At(ring, c);
        const FishVertex& b = body.At(ring, c + 1);
        if (x >= a.x && x <= b.x)
            return a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
    }
    return NAN;
}

} // namespace

TEST(FishSpecies21, FinletsStandClearOfTheTailStockAndTheFinsSitOnTheBody)
{
    // Each finlet's tip (the second vertex of its front pair) stands out of
    // the stock; its base lies inside.
    const struct {
        int table, ring;
        float side; // +1 above the back, -1 below the belly
    } rows[] = {{kFish21UpperFinlets, 0, 1.0f}, {kFish21LowerFinlets, 8, -1.0f}};
    for (const auto& row : rows) {
        const FishPart& finlets = g_fish21Mesh[row.table];
        for (int j = 0; j < 10; ++j) {
            const FishVertex& tip = finlets.At(1, 2 * j);
            const FishVertex& base = finlets.At(0, 2 * j);
            EXPECT_GT(row.side * (tip.z - BodyLineAt(row.ring, tip.x)), 0.008f) << row.table << " finlet " << j;
            EXPECT_LT(row.side * (base.z - BodyLineAt(row.ring, base.x)), 0.0f) << row.table << " finlet " << j;
        }
    }
    // The second dorsal and the anal fin grow from the body line (their first
    // pair is the base): at most a little sunk into it, never apart from it.
    for (const auto& row : rows) {
        const int fin = row.table == kFish21UpperFinlets ? kFish21SecondDorsal : kFish21Anal;
        for (int r = 0; r < 2; ++r) {
            const FishVertex& p = g_fish21Mesh[fin].At(r, 0);
            const float out = row.side * (p.z - BodyLineAt(row.ring, p.x));
            EXPECT_LT(out, 0.003f) << fin << " ring " << r;
            EXPECT_GT(out, -0.01f) << fin << " ring " << r;
        }
    }
}
