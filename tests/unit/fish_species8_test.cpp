// Species 8: construction, what Draw emits, its jaws and fin waves, and the
// species 7 and 9 swimming it shares.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies8.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

CFishSpecies8 Placed(int size = 4, float z = -60.0f) { return fixture::LevelFish<CFishSpecies8>(size, z); }

} // namespace

TEST(FishSpecies8, ConstructorSetsItsGroupsWaveValues)
{
    const CFishSpecies8 fish;
    EXPECT_EQ(fish.m_speed, 0.1f);
    EXPECT_EQ(fish.m_finLimit, 0.0f);
    EXPECT_FLOAT_EQ(fish.m_waves[5].m_frequency, 0.03141592f);
    EXPECT_FLOAT_EQ(fish.m_waves[9].m_amplitude, 0.009f);
    EXPECT_FLOAT_EQ(fish.m_waves[10].m_step, 0.1308997f);
}

TEST(FishSpecies8, DrawEmitsItsTablesAndCountsTheDorsalBlockTwice)
{
    CrtSrand(4);
    auto fish = Placed();
    CRecordingSink sink;
    // Body 224, jaws 84 + 28, dorsals 30 + 18, pectorals 36, pelvics 40,
    // anal 20, tail 38, eyes 56.
    ASSERT_NO_FATAL_FAILURE(fixture::ExpectSteadyDraws(fish, sink, 574, 28));
    // Block 3 feeds both dorsal fins: two counts a frame, the phase stepping
    // on every 7th call (3.5 frames); the pectoral block counts once.
    auto f = Placed();
    f.SetAttracted(true);
    for (int frame = 1; frame <= 7; ++frame) {
        f.Draw();
        sink.Clear();
    }
    EXPECT_FLOAT_EQ(f.m_waves[3].m_phase, 2 * f.m_waves[3].m_step);
    EXPECT_FLOAT_EQ(f.m_waves[5].m_phase, f.m_waves[5].m_step);
    // The body wave steps every 5th frame.
    EXPECT_FLOAT_EQ(f.m_waves[0].m_phase, f.m_waves[0].m_step);
}

TEST(FishSpecies8, JawsOpenByAFallingRampAndFinsBeatInMirror)
{
    for (bool open : {false, true}) {
        CrtSrand(1);
        auto f = Placed(8);
        f.SetAttracted(true);
        f.m_swimToggle = !open;
        f.m_waves[1].m_counter = 0;
        CRecordingSink sink;
        f.Draw();
        const auto v = sink.Vertices();
        // Upper jaw, first strip, column k: ring 0's vertex lifts by
        // 8 x 0.003 x (7 - k) for k < 6; the body end (k = 6) stays.
        const size_t upper = 224, lower = 224 + 84;
        for (int k = 0; k < 7; ++k) {
            const float lift = open && k < 6 ? 8 * 0.003f * (7 - k) : 0.0f;
            EXPECT_NEAR(v[upper + 2 * k].position[2], 8 * g_fish8Mesh[kFish8UpperJaw].At(0, k).z + lift, 1e-5f);
            EXPECT_NEAR(v[lower + 2 * k].position[2], 8 * g_fish8Mesh[kFish8LowerJaw].At(0, k).z - lift, 1e-5f);
        }
    }
    // The pectoral fins: the mirrored copy is the exact mirror image.
    auto f = Placed(6);
    f.SetAttracted(true);
    f.m_waves[5].m_phase = 1.2f;
    CRecordingSink sink;
    f.Draw();
    const auto v = sink.Vertices();
    const size_t pectoral = 224 + 84 + 28 + 30 + 18;
    bool moved = false;
    for (size_t i = 0; i < 18; ++i) {
        EXPECT_NEAR(v[pectoral + i].position[1], -v[pectoral + 18 + i].position[1], 1e-5f) << i;
        EXPECT_EQ(v[pectoral + i].position[0], v[pectoral + 18 + i].position[0]);
        moved |= std::fabs(v[pectoral + i].position[1] - 6 * g_fish8Mesh[kFish8Pectoral].At(i % 2, i / 2).y) > 1e-4f;
    }
    EXPECT_TRUE(moved);
}

TEST(FishSpecies8, SwimsWithTheSpecies9Group)
{
    // The depth-band turn and the one-degree pitch steps of the group.
    auto f = Placed(4, -70.0f);
    f.m_heading = f.m_targetHeading = 100.0f;
    f.TurnCommand(0, true, 4);
    EXPECT_EQ(f.m_targetHeading, 190.0f);
    f.m_targetPitch = 10.0f;
    f.PitchCommand(0, true, 5);
    EXPECT_EQ(f.m_targetPitch, 11.0f);
    // Wandering retunes the pectoral block to pi/24 with 1.5 times its step.
    f.m_heading = f.m_targetHeading;
    f.m_wanderFrames = 401;
    f.Wander();
    EXPECT_FLOAT_EQ(f.m_waves[5].m_frequency, 0.1308997f);
    EXPECT_FLOAT_EQ(f.m_waves[5].m_step, 0.3926991f * 1.5f);
    EXPECT_FLOAT_EQ(f.m_waves[3].m_amplitude, 0.0225f);
    EXPECT_FALSE(f.m_swimToggle);
}
