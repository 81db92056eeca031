// Species 10: its jaws, waves and telling points as Draw emits them, the
// routines it shares with species 4 and 12, and species 12's swimming.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies10.h"
#include "fish/FishSpecies12.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

CFishSpecies10 Placed(int size = 4)
{
    auto fish = fixture::LevelFish<CFishSpecies10>(size);
    fish.SetAttracted(true); // no wandering
    return fish;
}

// Where each part's vertices start in one Draw.
constexpr size_t kUpperJaw = 360, kLowerJaw = kUpperJaw + 60, kDorsal = kLowerJaw + 40, kTail = 736 - 12 - 56 - 46;

} // namespace

TEST(FishSpecies10, JawsOpenInProportionToTheSizeAndFlipEvery52Frames)
{
    for (int size : {2, 7})
        for (bool open : {false, true}) {
            auto f = Placed(size);
            f.m_swimToggle = !open;
            f.m_waves[1].m_counter = 0;
            CRecordingSink sink;
            f.Draw(0);
            const auto v = sink.Vertices();
            const float s = static_cast<float>(size);
            for (int k = 0; k < 5; ++k) {
                // First strip: line 0 then line 1 at each cross-section.
                const float lift = open ? s * 0.003f * k : 0.0f;
                EXPECT_NEAR(v[kUpperJaw + 2 * k].position[2], s * g_fish10Mesh[kFish10UpperJaw].At(0, k).z + lift,
                            1e-5f);
                const float sink4 = open && k < 4 ? s * 0.003f * k : 0.0f;
                EXPECT_NEAR(v[kLowerJaw + 2 * k].position[2], s * g_fish10Mesh[kFish10LowerJaw].At(0, k).z - sink4,
                            1e-5f);
            }
        }
    // The toggle (closed mouth) inverts on the 52nd frame from a counter of 0.
    auto f = Placed();
    f.m_waves[1].m_counter = 0;
    CRecordingSink sink;
    for (int frame = 1; frame <= 104; ++frame) {
        f.Draw(0);
        if (frame == 51 || frame == 52 || frame == 103 || frame == 104) {
            EXPECT_EQ(f.m_swimToggle, frame < 52 || frame >= 104) << frame;
        }
    }
}

TEST(FishSpecies10, BodySwaysOnlyBehindCrossSection10AndWavesKeepTheirCadences)
{
    auto f = Placed(3);
    f.m_waves[0].m_phase = 1.0f;
    CRecordingSink sink;
    f.Draw(0);
    const auto v = sink.Vertices();
    for (int c = 0; c < 18; ++c) {
        const float sway = v[2 * c].position[1] - 3 * g_fish10Mesh[kFish10Body].At(0, c).y;
        if (c <= 10) {
            EXPECT_EQ(sway, 0.0f) << c;
        } else {
            EXPECT_NE(sway, 0.0f) << c;
        }
    }
    // The dorsal fin's base sways with the cross-section it stands on.
    EXPECT_NEAR(v[kDorsal + 2 * 13].position[1] - 3 * g_fish10Mesh[kFish10Dorsal].At(0, 13).y,
                v[2 * 14].position[1] - 3 * g_fish10Mesh[kFish10Body].At(0, 14).y, 1e-6f);
    // The body's phase steps every 5th frame, the fins' every 7th.
    auto g = Placed();
    for (int frame = 1; frame <= 14; ++frame) {
        g.Draw(0);
        const int bodySteps = frame / 5, finSteps = frame / 7;
        EXPECT_FLOAT_EQ(g.m_waves[0].m_phase, bodySteps * 0.7853981f) << frame;
        for (int b : {3, 4, 5, 9}) {
            EXPECT_FLOAT_EQ(g.m_waves[b].m_phase, finSteps * g.m_waves[b].m_step) << frame << " block " << b;
        }
    }
}

TEST(FishSpecies10, TellingPointsAreTheStatedOnes)
{
    const FishVertex& a = g_fish10Mesh[kFish10Body].At(0, 0);
    EXPECT_FLOAT_EQ(a.x, -0.46468f);
    EXPECT_FLOAT_EQ(a.z, -0.0020994f);
    EXPECT_FLOAT_EQ(a.nx, -0.74939f);
    EXPECT_FLOAT_EQ(a.nz, 0.66213f);
    EXPECT_FLOAT_EQ(a.u, 0.047137f);
    EXPECT_FLOAT_EQ(a.v, 1.2025f);
    const FishVertex& t = g_fish10Mesh[kFish10Tail].At(0, 0);
    EXPECT_FLOAT_EQ(t.x, 0.37282f);
    EXPECT_FLOAT_EQ(t.y, -0.00024997f);
    EXPECT_FLOAT_EQ(t.z, 0.083982f);
    EXPECT_FLOAT_EQ(t.ny, -0.99987f);
    EXPECT_FLOAT_EQ(t.u, 0.19323f);
    EXPECT_FLOAT_EQ(t.v, 1.7163f);
    // Draw emits the tail fin's first outer vertex there, scaled, at heading 0.
    auto f = Placed(5);
    CRecordingSink sink;
    f.Draw(0);
    EXPECT_NEAR(sink.Vertices()[kTail].position[0], 5 * 0.37282f, 1e-5f);
    EXPECT_NEAR(sink.Vertices()[kTail].position[2], 5 * 0.083982f, 1e-5f);
}

TEST(FishSpecies10, SharedRoutinesGiveTheSameResultToEachCaller)
{
    namespace fw = fish_waves;
    // One routine, two callers: on the same record state each pair writes
    // the same entries (as far as the shorter count) and leaves the same state.
    const std::pair<FishWaveMember, FishWaveMember> pairs[] = {
        {fw::k10BendFlip, fw::k12BendFlip},       {fw::k10BendRamp, fw::k12BendRamp},
        {fw::k10BendWave1, fw::k12Species10Wave1}, {fw::k10BendWave2, fw::k12Species10Wave2},
        {fw::k10Species4Wave1, fw::k4BendWave1},
    };
    for (const auto& [mine, theirs] : pairs)
        for (bool toggle : {false, true}) {
            CrtSrand(11);
            CFishSpecies10 a;
            CFishSpecies12 b;
            b.m_sizeFactor = a.m_sizeFactor;
            b.m_swimToggle = a.m_swimToggle = toggle;
            b.m_waves[mine.block] = a.m_waves[mine.block] = FishWave{6.0f, 50, 0.6f, 0.02f, 0.5f};
            float x[45] = {}, y[45] = {};
            for (int call = 0; call < 3; ++call) {
                RunWave(a, mine, x);
                RunWave(b, theirs, y);
                for (int i = 0; i < std::min(mine.count, theirs.count); ++i)
                    EXPECT_EQ(x[i], y[i]) << mine.block << " entry " << i;
                EXPECT_EQ(a.m_swimToggle, b.m_swimToggle);
                EXPECT_EQ(a.m_waves[mine.block].m_phase, b.m_waves[mine.block].m_phase);
                EXPECT_EQ(a.m_waves[mine.block].m_counter, b.m_waves[mine.block].m_counter);
            }
        }
    // SetBounds and InitExtents are species 12's too.
    CFishSpecies10 a;
    CFishSpecies12 b;
    a.m_marked = b.m_marked = true;
    a.SetBounds(-70, 60, 25, -20, -40, -3);
    b.SetBounds(-70, 60, 25, -20, -40, -3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.m_halfExtents[i], b.m_halfExtents[i]);
    EXPECT_EQ(a.m_halfExtents[1], 0.34605f);
    EXPECT_EQ(a.m_yTop, 35.0f);
    EXPECT_EQ(a.m_yBottom, -15.0f);
    EXPECT_FALSE(a.m_marked);
}

TEST(FishSpecies10, WandersAndTurnsAsSpecies12)
{
    // A wander event retunes blocks 0, 3 and 5 with species 12's swim waves
    // and inverts the toggle; a fish at the edge of its depth band turns.
    for (float z : {-70.0f, -80.0f, -50.0f}) {
        CrtSrand(21);
        auto f = Placed();
        f.SetAttracted(false);
        f.m_position[2] = z;
        f.m_wanderFrames = 401;
        const bool toggle = f.m_swimToggle;
        CrtSrand(5);
        f.Draw(0);
        EXPECT_NE(f.m_swimToggle, toggle) << z;
        EXPECT_EQ(f.m_waves[0].m_frequency, kCommonSwimWaves[0].frequency) << z;
        EXPECT_FLOAT_EQ(f.m_waves[3].m_amplitude, 0.015f * 1.5f) << z;
        EXPECT_FLOAT_EQ(f.m_waves[5].m_step, kCommonSwimWaves[2].step * 1.5f) << z;
        EXPECT_EQ(f.m_targetHeading != 0.0f, z != -50.0f) << z;
    }
    auto f = Placed();
    f.m_position[2] = -70.0f;
    f.TurnCommand(0, true, 4);
    EXPECT_EQ(f.m_targetHeading, -90.0f);
    EXPECT_TRUE(f.InDepthBand());
}
