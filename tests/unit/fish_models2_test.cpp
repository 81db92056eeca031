// The fish classes of species 0, 2, 7 and 9 (and the constructors of 8 and
// 21, which share their groups'): the behaviour their groups share,
// their own turn and wave steps, and their constructors.
#include "fish/FishMeshData.h"
#include "fish/FishModel.h"
#include "fish/FishNeverDrawn.h"
#include "fish/FishSpecies0.h"
#include "fish/FishSpecies2.h"
#include "fish/FishSpecies21.h"
#include "fish/FishSpecies7.h"
#include "fish/FishSpecies8.h"
#include "fish/FishSpecies9.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>

namespace {

// A family record on a class row of the test's own.
class CTestFish : public CFishModel {
public:
    // Builds a CFishModel straight from a class record, so the group routines can run on a record
    // defined here.
    explicit CTestFish(const FishClassInfo& info) : CFishModel(info) {}
};

const FishWaveInit kNoWaves[1] = {{-1, 0, 0, 0}};
// Pairs species 9's swim-wave table and behaviour with the one-row kNoWaves table. This gives
// CTestFish a species-9 record without going through CFishSpecies9's constructor.
const FishClassInfo kNineLike =
    DrawnFishClass(kFishSpecies9, true, true, 0.003f, kNoWaves, g_speciesNineSwimWaves, kSpeciesNineFishBehaviour);

} // namespace

// Each constructor must take exactly seven numbers, in this order: size rand % 7 + 2 (2 to 8),
// target pitch % 45, target heading % 180, the counters of blocks 1 and 2 % 15 each, and wander
// frames % 200. The drawn pitch and heading go to the targets, while the current ones start at 0.
TEST(FishModels2, ConstructorsDrawSizePitchHeadingTwoCountersAndTheWanderCounter)
{
    auto expectDraws = [](auto make, const char* name) {
        CrtSrand(77);
        const int size = CrtRand() % 7 + 2, pitch = CrtRand() % 45, heading = CrtRand() % 180;
        const int c1 = CrtRand() % 15, c2 = CrtRand() % 15, wander = CrtRand() % 200;
        const int next = CrtRand();
        CrtSrand(77);
        const auto fish = make();
        // The next number must be the replay's eighth, so the constructor spent exactly seven.
        EXPECT_EQ(CrtRand(), next) << name << ": no further draws";
        EXPECT_EQ(fish.m_sizeFactor, size) << name;
        EXPECT_EQ(fish.m_targetPitch, pitch) << name;
        EXPECT_EQ(fish.m_targetHeading, heading) << name;
        EXPECT_EQ(fish.m_waves[1].m_counter, c1) << name;
        EXPECT_EQ(fish.m_waves[2].m_counter, c2) << name;
        EXPECT_EQ(fish.m_wanderFrames, wander) << name;
        EXPECT_EQ(fish.m_speed, 0.1f) << name;
        EXPECT_EQ(fish.m_mode, 8) << name;
        EXPECT_TRUE(fish.m_swimToggle) << name;
        EXPECT_EQ(fish.m_heading, 0.0f) << name;
        EXPECT_EQ(fish.m_pitch, 0.0f) << name;
    };
    expectDraws([] { return CFishSpecies9(); }, "9");
    expectDraws([] { return CFishSpecies7(); }, "7");
    expectDraws([] { return CFishSpecies2(); }, "2");
    expectDraws([] { return CFishKind34(); }, "kind 34");
    expectDraws([] { return CFishKind37(); }, "kind 37");
    expectDraws([] { return CFishSpecies8(); }, "8");
    expectDraws([] { return CFishSpecies21(); }, "21");
    // Species 2 and 9 differ in fin limit and block amplitudes, and species 7's block 3 frequency
    // is pi / 20 as built.
    const CFishSpecies2 two;
    EXPECT_EQ(two.m_finLimit, 0.008f);
    EXPECT_EQ(two.m_finStep, 0.002f);
    EXPECT_EQ(two.m_waves[1].m_amplitude, 0.0f);
    EXPECT_EQ(two.m_waves[2].m_amplitude, 0.005f);
    const CFishSpecies9 nine;
    EXPECT_EQ(nine.m_finLimit, 0.0f);
    EXPECT_EQ(nine.m_waves[9].m_amplitude, 0.05f);
    const CFishSpecies7 seven;
    EXPECT_FLOAT_EQ(seven.m_waves[3].m_frequency, 0.15707962f);
}

// The never-drawn twins own the wave blocks their constructors set: kind 34
// those of species 9 with a quieter anal fin, kind 37 a table of its own.
TEST(FishModels2, TwinKindsOwnTheirWaveBlocks)
{
    const CFishSpecies9 nine;
    const CFishKind34 k34;
    // Kind 34 matches species 9 block for block in frequency and step. Amplitudes are compared
    // except on blocks 1, 2 and 9, and block 9 is five times quieter, 0.01 against 0.05.
    for (int b = 0; b < kFishWaveCapacity; ++b) {
        EXPECT_EQ(k34.m_waves[b].m_frequency, nine.m_waves[b].m_frequency) << b;
        EXPECT_EQ(k34.m_waves[b].m_step, nine.m_waves[b].m_step) << b;
        if (b != 9 && b != 1 && b != 2) {
            EXPECT_EQ(k34.m_waves[b].m_amplitude, nine.m_waves[b].m_amplitude) << b;
        }
    }
    EXPECT_EQ(k34.m_waves[9].m_amplitude, 0.01f);
    EXPECT_EQ(nine.m_waves[9].m_amplitude, 0.05f);

    const float pi = 3.14159265f;
    const struct {
        int block;
        float frequency, amplitude, step;
    } k37Blocks[] = {
        {0, pi / 12, 0.1f, pi / 4},   {1, 0, 0.003f, 0},           {2, 0, 0.003f, 0},
        {3, pi / 5, 0.01f, pi / 8},   {4, pi / 5, 0.01f, pi / 8},  {5, pi / 24, 0.05f, pi / 8},
        {6, 0, 0, 0},                 {7, pi / 20, 0.01f, pi / 8}, {8, pi / 2, 0.02f, pi / 6},
        {9, pi / 4, 0.01f, pi / 6},   {10, pi / 4, 0.03f, pi / 24}, {11, pi / 4, 0.02f, pi / 24},
    };
    const CFishKind37 k37;
    // Each of kind 37's twelve blocks is checked against the table, and every phase starts at 0.
    for (const auto& c : k37Blocks) {
        const FishWave& w = k37.m_waves[c.block];
        EXPECT_NEAR(w.m_frequency, c.frequency, 1e-6f) << c.block;
        EXPECT_FLOAT_EQ(w.m_amplitude, c.amplitude) << c.block;
        EXPECT_NEAR(w.m_step, c.step, 1e-6f) << c.block;
        EXPECT_EQ(w.m_phase, 0.0f) << c.block;
    }
    EXPECT_EQ(k37.m_variant, 0);
    // Both retune blocks 0, 3 and 5 as their group does.
    std::unique_ptr<CFishModel> twins[] = {std::make_unique<CFishKind34>(), std::make_unique<CFishKind37>()};
    // SetSwimWave(0.2) retunes blocks 0, 3 and 5 just as species 9's does. Since 0.2 is past the
    // 0.05 threshold, block 3's amplitude is 0.015 x 1.5 = 0.0225, and the toggle is cleared.
    for (auto& fish : twins) {
        CFishSpecies9 reference;
        fish->SetSwimWave(0.2f, false);
        reference.SetSwimWave(0.2f, false);
        for (int b : {0, 3, 5}) {
            EXPECT_EQ(fish->m_waves[b].m_frequency, reference.m_waves[b].m_frequency) << b;
            EXPECT_EQ(fish->m_waves[b].m_step, reference.m_waves[b].m_step) << b;
        }
        EXPECT_FLOAT_EQ(fish->m_waves[3].m_amplitude, 0.0225f);
        EXPECT_FALSE(fish->m_swimToggle);
    }
}

TEST(FishModels2, PitchEasesByWholeDegrees)
{
    // One attracted Draw moves the pitch by a whole degree. It moves down whenever the pitch is
    // above the target, even by 0.5 (11 toward 10.5 gives 10). It moves up only when a degree or
    // more short, so 9.5 toward 10 and 10 toward 10.5 stay put. 3 toward -2 gives 2.
    const struct {
        float pitch, target, after;
    } cases[] = {{9.5f, 10.0f, 9.5f}, {0.0f, 10.5f, 1.0f}, {11.0f, 10.5f, 10.0f}, {10.0f, 10.5f, 10.0f}, {3.0f, -2.0f, 2.0f}};
    for (const auto& c : cases) {
        auto nine = fixture::PlacedFish<CFishSpecies9>();
        auto two = fixture::PlacedFish<CFishSpecies2>();
        for (CFishModel* fish : {static_cast<CFishModel*>(&nine), static_cast<CFishModel*>(&two)}) {
            fish->m_pitch = c.pitch;
            fish->m_targetPitch = c.target;
            fish->SetAttracted(true);
        }
        CRecordingSink sink;
        nine.Draw();
        two.Draw(0);
        EXPECT_EQ(nine.m_pitch, c.after) << c.pitch << " to " << c.target;
        EXPECT_EQ(two.m_pitch, c.after) << c.pitch << " to " << c.target;
    }
}

TEST(FishModels2, FrontSegmentsStillAndTheMouthOpensWithTheRamps)
{
    // Species 9: the body's first six columns never sway; the mouth opens by
    // s x 0.003 x (6 - k) on both jaws while the toggle is clear.
    for (bool open : {false, true}) {
        auto fish = fixture::LevelFish<CFishSpecies9>(2);
        fish.SetAttracted(true);
        fish.m_waves[0].m_phase = 1.0f;
        fish.m_waves[1].m_counter = 0; // no flip in this frame
        // A clear toggle opens the mouth, so the open case runs with the toggle clear and the
        // closed case with it set.
        fish.m_swimToggle = !open;
        CRecordingSink sink;
        fish.Draw();
        const auto v = sink.Vertices();
        for (int c = 0; c < 6; ++c)
            EXPECT_FLOAT_EQ(v[2 * c].position[1], 2 * g_fish9Mesh[kFish9Body].At(0, c).y) << c;
        EXPECT_NE(v[2 * 11].position[1], 2 * g_fish9Mesh[kFish9Body].At(0, 11).y);
        // The upper head starts after the body's 8 strips of 24 vertices, and the lower jaw after
        // the head's 6 strips of 12. At size 2 the lift is 2 x 0.003 x (6 - k), for example 0.036
        // on column 0; it raises the upper head and lowers the jaw, and column 5 stays still.
        const size_t head = 8 * 24, jaw = head + 6 * 12;
        for (int k = 0; k < 6; ++k) {
            const float lift = open ? 2 * 0.003f * (k < 5 ? 6 - k : 0) : 0.0f;
            EXPECT_NEAR(v[head + 2 * k].position[2], 2 * g_fish9Mesh[kFish9UpperHead].At(0, k).z + lift, 1e-6f);
            EXPECT_NEAR(v[jaw + 2 * k].position[2], 2 * g_fish9Mesh[kFish9LowerJaw].At(0, k).z - lift, 1e-6f);
        }
    }
    // Species 7: the barbels swing sideways by the head ramp's first entry.
    for (bool open : {false, true}) {
        auto fish = fixture::PlacedFish<CFishSpecies7>(4);
        fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
        fish.SetAttracted(true);
        fish.m_waves[1].m_counter = 0;
        fish.m_swimToggle = !open;
        CRecordingSink sink;
        fish.Draw(0);
        const auto v = sink.Vertices();
        // The barbels are the last 48 vertices. At size 4 the swing is 4 x 0.015 = 0.06, added to
        // y on a vertex and on its mirror 8 entries on, so the pair moves sideways together.
        const size_t barbels = v.size() - 48;
        const float swing = open ? 4 * 0.015f : 0.0f;
        EXPECT_NEAR(v[barbels].position[1], 4 * g_fish7Mesh[kFish7FrontBarbel].At(0, 0).y + swing, 1e-6f);
        EXPECT_NEAR(v[barbels + 8].position[1], -4 * g_fish7Mesh[kFish7FrontBarbel].At(0, 0).y + swing, 1e-6f);
    }
}

TEST(FishModels2, SpeciesNineAndSevenWaveLaws)
{
    auto nine = fixture::PlacedFish<CFishSpecies9>(3);
    CRecordingSink sink;
    // Dorsal wave (block 3): every 5th call; pelvic entry 0 always 0.
    for (int frame = 1; frame <= 10; ++frame) {
        nine.SetAttracted(true);
        nine.Draw();
        // By frame 10, block 3, stepping by pi / 8 every fifth frame, has moved twice, and block
        // 4, stepping every seventh frame, has moved once.
        EXPECT_FLOAT_EQ(nine.m_waves[3].m_phase, (frame / 5) * 0.39269906f) << frame;
        EXPECT_FLOAT_EQ(nine.m_waves[4].m_phase, (frame / 7) * 0.39269906f) << frame;
    }
    // Species 7 after its first wander: the dorsal wave runs at pi/5 with 0.0225.
    auto seven = fixture::PlacedFish<CFishSpecies7>();
    seven.m_wanderFrames = 401;
    seven.m_heading = seven.m_targetHeading = seven.m_turnStart = 0.0f;
    seven.Draw(0);
    EXPECT_FLOAT_EQ(seven.m_waves[3].m_frequency, 0.62831849f);
    EXPECT_FLOAT_EQ(seven.m_waves[3].m_amplitude, 0.0225f);
}

TEST(FishModels2, SpeciesTwoRampsTailAndTurn)
{
    auto fish = fixture::PlacedFish<CFishSpecies2>();
    // The snout ramp: model units, the last entry 0; all zero while the toggle is set.
    fish.m_swimToggle = false;
    // With the toggle clear, the snout ramp falls from 0.03 by 0.005 per entry to 0 on entry 5.
    float snout[6] = {};
    fish.BendRamp(snout, 6, 2, {false, false, 1});
    const float want[6] = {0.03f, 0.025f, 0.02f, 0.015f, 0.01f, 0.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(snout[i], want[i]) << i;
    // The tail's entries 22..25 repeat entry 21; shorter counts write nothing past their end.
    fish.m_waves[6].m_phase = 0.7f;
    float tail[37] = {};
    fish.TailWave(tail, 37);
    for (int i = 22; i <= 25; ++i)
        EXPECT_EQ(tail[i], tail[21]) << i;
    EXPECT_NE(tail[26], tail[21]);
    // One slot beyond the count of 22 is kept so that any write past the count would show.
    float shortTail[23] = {};
    fish.TailWave(shortTail, 22);
    EXPECT_EQ(shortTail[22], 0.0f);
    // A crown counter starting at 7 flips the toggle on the 45th frame, then every 52nd.
    auto flipper = fixture::PlacedFish<CFishSpecies2>();
    // The crown counter flips at 52. Starting at 7 it takes 52 - 7 = 45 frames, then a full 52
    // each time: 45, 97, 149.
    flipper.m_waves[1].m_counter = 7;
    flipper.SetAttracted(true);
    std::vector<int> flips;
    CRecordingSink sink;
    for (int frame = 1; frame <= 150; ++frame) {
        const bool before = flipper.m_swimToggle;
        flipper.Draw(0);
        if (flipper.m_swimToggle != before)
            flips.push_back(frame);
    }
    EXPECT_EQ(flips, (std::vector<int>{45, 97, 149}));
    // A turn from 0 to 7: heading steps 2, 4, 6, 7 on every third frame, then settled.
    auto turner = fixture::PlacedFish<CFishSpecies2>();
    turner.SetAttracted(true);
    // The heading moves 2 degrees every third frame, and the last step is cut to the target, 6 to
    // 7, after which m_turnSettled is set.
    turner.m_targetHeading = 7.0f;
    std::vector<float> headings;
    for (int frame = 1; frame <= 12; ++frame) {
        turner.Draw(0);
        if (headings.empty() || headings.back() != turner.m_heading)
            headings.push_back(turner.m_heading);
    }
    EXPECT_EQ(headings, (std::vector<float>{0.0f, 2.0f, 4.0f, 6.0f, 7.0f}));
    EXPECT_TRUE(turner.m_turnSettled);
    // The eyes wobble with the fin walk, scaled: at most 0.064 at size 8.
    EXPECT_LE(std::fabs(turner.m_finAngle), 0.008f);
}

TEST(FishGroups, SpeciesNineRampLeavesItsLastEntry)
{
    // At size 3 with the toggle clear, entry i is 3 x 0.003 x (6 - i), from 0.054 on entry 0 down
    // to 0.009 on entry 4, and entry 5 stays 0. Setting the toggle zeroes all six entries,
    // including those filled before.
    CTestFish fish(kNineLike);
    fish.m_sizeFactor = 3;
    fish.m_swimToggle = false;
    float ramp[6] = {};
    fish.BendRamp(ramp, 6, 2, kSpeciesNineRamp);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(ramp[i], 3 * 0.003f * (6 - i)) << i;
    EXPECT_EQ(ramp[5], 0.0f);
    fish.m_swimToggle = true;
    fish.BendRamp(ramp, 6, 2, kSpeciesNineRamp);
    for (float v : ramp)
        EXPECT_EQ(v, 0.0f);
    // Counts of 1 and 0 both leave the single entry as it was.
    float one[1] = {7.0f};
    fish.BendRamp(one, 1, 2, kSpeciesNineRamp); // nothing to fill
    fish.BendRamp(one, 0, 2, kSpeciesNineRamp);
    EXPECT_EQ(one[0], 7.0f);
}

TEST(FishGroups, SwimWavesOfSpeciesSevenAndNine)
{
    const struct {
        float target, factor;
    } cases[] = {{0.05f, 1.5f}, {0.0499f, 1.0f}, {0.4f, 1.5f}};
    // Block 0's amplitude and block 3's phase and counter are set off their defaults to show that
    // SetSwimWave leaves them alone. Targets 0.05 and 0.4 both scale by 1.5 and 0.0499 by 1, so
    // there is one threshold and no further tier.
    for (const auto& c : cases) {
        CTestFish fish(kNineLike);
        fish.m_waves[0].m_amplitude = 0.7f;
        fish.m_waves[3].m_phase = 1.25f;
        fish.m_waves[3].m_counter = 3;
        fish.SetSwimWave(c.target, false);
        EXPECT_FALSE(fish.m_swimToggle);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_frequency, 0.26179937f);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_amplitude, 0.7f);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_step, 0.78539813f * c.factor);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_frequency, 0.62831849f);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_amplitude, 0.015f * c.factor);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_step, 0.39269906f * c.factor);
        EXPECT_EQ(fish.m_waves[3].m_phase, 1.25f);
        EXPECT_EQ(fish.m_waves[3].m_counter, 3);
        // Block 5 runs at pi / 24 in this group, against pi / 16 in group 14.
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_frequency, 0.13089968f);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_amplitude, 0.02f * c.factor);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_step, 0.39269906f * c.factor);
    }
}

TEST(FishGroups, AnalFinWaveIsUnsizedAndStepsEverySeventhCall)
{
    CTestFish fish(kNineLike);
    fish.m_sizeFactor = 8;
    // The wave is read as phase, counter, frequency, amplitude and step: pi / 20 frequency, 0.001
    // amplitude and a pi / 8 step.
    fish.m_waves[8] = FishWave{0.0f, 0, 0.15707962f, 0.001f, 0.39269906f};
    float out[19];
    for (int call = 1; call <= 14; ++call) {
        fish.AnalFinWave(out, 19);
        // The phase steps before the output is filled, so on call 7 the entries already use one
        // step of pi / 8. The 0.001 amplitude is not multiplied by size 8.
        const float phase = (call / 7) * 0.39269906f;
        EXPECT_FLOAT_EQ(fish.m_waves[8].m_phase, phase) << call;
        for (int i = 0; i < 19; ++i)
            EXPECT_NEAR(out[i], 0.001f * std::sin(i * 0.15707962f + phase), 1e-7f);
    }
}

TEST(FishModels2, SpeciesZeroTurnsItsWholeBodyByTheSizeOfTheTarget)
{
    // Steps by the size of the target; an attracted fish steps by 10.
    const struct {
        float target;
        bool attracted;
        float step;
    } steps[] = {{4, false, 1}, {5, false, 3}, {9.9f, false, 3}, {10, false, 10}, {-10, false, 10}, {4, true, 4}};
    // Without attraction the step is 1 for a target under 5, 3 from 5 to below 10, and 10 from 10
    // on, taken by magnitude since -10 also steps 10. With attraction the step of 10 stops at a
    // target of 4.
    for (const auto& c : steps) {
        CFishSpecies0 fish;
        fish.m_heading = fish.m_turnStart = 0.0f;
        fish.m_wallHit = 0;
        fish.m_targetHeading = c.target;
        fish.m_attracted = c.attracted;
        fish.m_turnFrame = 2; // steps in this call
        float turn[17];
        fish.TurnBend(turn, 17, fish.m_targetHeading);
        EXPECT_FLOAT_EQ(std::fabs(fish.m_heading), c.step) << c.target;
        // Once the target is reached the turn is settled, and the segment output is not checked.
        if (!fish.m_turnSettled) {
            for (float t : turn) {
                EXPECT_EQ(t, fish.m_heading); // the whole body at once
            }
        }
    }
    // 0 toward 25 goes 10, 20, 25 on every third call and is then settled.
    CFishSpecies0 fish;
    fish.m_heading = fish.m_turnStart = 0.0f;
    fish.m_wallHit = 0;
    fish.m_attracted = false;
    // Starting at frame 0, the heading moves on every third call, 10 per step while 10 or more
    // remain, then the last 5.
    fish.m_turnFrame = 0;
    fish.m_targetHeading = 25.0f;
    float turn[17];
    std::vector<float> headings;
    for (int call = 0; call < 9; ++call) {
        fish.TurnBend(turn, 17, fish.m_targetHeading);
        if (headings.empty() || headings.back() != fish.m_heading)
            headings.push_back(fish.m_heading);
    }
    EXPECT_EQ(headings, (std::vector<float>{0.0f, 10.0f, 20.0f, 25.0f}));
    EXPECT_TRUE(fish.m_turnSettled);
    // Settled segments 7 below reach the target in four calls.
    fish.m_bendRelaxed = false;
    // With every segment at 18 and the target 25, each call adds 2 (20, 22, 24), and the fourth
    // call settles on 25.
    for (int& a : fish.m_segmentAngles)
        a = 18;
    for (int call = 1; call <= 4; ++call) {
        fish.TurnBend(turn, 17, fish.m_targetHeading);
        EXPECT_EQ(fish.m_segmentAngles[0], call < 4 ? 18 + 2 * call : 25) << call;
    }
    // A count beyond the record writes no further than its segment angles.
    float many[40] = {};
    // With a count of 40, TurnBend writes at most kFishSegmentCapacity entries, so the entry at
    // that index keeps its 0.
    fish.TurnBend(many, 40, fish.m_targetHeading);
    EXPECT_EQ(many[kFishSegmentCapacity], 0.0f);
}

// Both turn steps, the family's and species 0's whole-body one: while a turn
// is under way, a side wall (codes 1 and 2) turns the heading and every
// segment to the target in one call; the other walls do not.
TEST(FishModels2, ASideWallTurnsTheWholeBodyAtOnce)
{
    const auto check = [](auto fish, int n, int wall) {
        fish.m_heading = fish.m_turnStart = 0.0f;
        fish.m_turnFrame = 0; // no heading step in this call
        fish.m_attracted = false;
        fish.m_targetHeading = 100.0f;
        fish.m_wallHit = wall;
        float turn[17] = {};
        fish.TurnBend(turn, n, fish.m_targetHeading);
        // Walls 1 and 2 set the heading, every turn entry and every segment angle to 100 at once.
        // Any other wall code leaves the heading at 0 and no entry above it. The turn stays
        // unsettled in both cases.
        const bool snaps = wall == 1 || wall == 2;
        EXPECT_EQ(fish.m_heading, snaps ? 100.0f : 0.0f) << "wall " << wall;
        EXPECT_FALSE(fish.m_turnSettled) << "wall " << wall;
        for (int i = 0; i < n; ++i) {
            if (snaps) {
                EXPECT_EQ(turn[i], 100.0f) << "wall " << wall << " entry " << i;
                EXPECT_EQ(fish.m_segmentAngles[i], 100) << "wall " << wall << " entry " << i;
            } else {
                EXPECT_LE(turn[i], 0.0f) << "wall " << wall << " entry " << i;
            }
        }
    };
    // Walls 0 to 6 are run on both turn steps: species 9 with 12 entries and species 0 with all
    // 17.
    for (int wall = 0; wall <= 6; ++wall) {
        check(CFishSpecies9(), 12, wall);
        check(CFishSpecies0(), 17, wall);
    }
}

TEST(FishModels2, SpeciesZeroJawsAndTellingPoints)
{
    CFishSpecies0 fish;
    float upper[3] = {9, 9, 9}, lower[3] = {9, 9, 9};
    // With the toggle clear and the counter at 0, the upper jaw reads 0, 0.01, 0.026. The lower
    // jaw reads 0.013 on entry 2, with entry 1 at 0. Once the toggle is set, the upper ramp writes
    // 0.
    fish.m_swimToggle = false;
    fish.m_waves[1].m_counter = 0;
    fish.UpperJawRamp(upper, 3);
    fish.LowerJawFlip(lower, 3);
    EXPECT_FLOAT_EQ(upper[1], 0.01f);
    EXPECT_FLOAT_EQ(upper[2], 0.026f);
    EXPECT_EQ(upper[0], 0.0f);
    EXPECT_FLOAT_EQ(lower[2], 0.013f);
    EXPECT_EQ(lower[1], 0.0f);
    fish.UpperJawRamp(upper, 0); // no entry to scale: nothing written
    fish.m_swimToggle = true;
    fish.UpperJawRamp(upper, 3);
    EXPECT_EQ(upper[2], 0.0f);
    // The flip every 52nd frame.
    fish.m_waves[1].m_counter = 0;
    // Starting from counter 0, 104 frames of LowerJawFlip give two flips, one every 52 frames.
    int flips = 0;
    for (int frame = 1; frame <= 104; ++frame) {
        const bool before = fish.m_swimToggle;
        fish.LowerJawFlip(lower, 3);
        flips += fish.m_swimToggle != before;
    }
    EXPECT_EQ(flips, 2);
    // Spot values pin species 0's tables: ring 0 of the 9-ring body has 17 points, and the tail's
    // rings differ in length, 7 then 21.
    const FishVertex& first = g_fish0Mesh[kFish0Body].At(0, 0);
    EXPECT_EQ(first.x, -0.459288f);
    EXPECT_EQ(first.z, -0.12227f);
    EXPECT_EQ(first.u, 0.0484811f);
    const FishVertex& tip = g_fish0Mesh[kFish0Tail].At(1, 5);
    EXPECT_EQ(tip.x, 0.499826f);
    EXPECT_EQ(tip.z, 0.200389f);
    EXPECT_EQ(g_fish0Mesh[kFish0Body].ringCount, 9);
    EXPECT_EQ(g_fish0Mesh[kFish0Body].rings[0].count, 17);
    EXPECT_EQ(g_fish0Mesh[kFish0Tail].rings[0].count, 7);
    EXPECT_EQ(g_fish0Mesh[kFish0Tail].rings[1].count, 21);
}

TEST(FishModels2, PickProxyIsOneFixedSquareBehindTheFish)
{
    CRecordingSink sink;
    CFishModel::DrawPickProxy();
    // DrawPickProxy makes six calls, a GL_QUADS begin first, then four vertices on z = -1 spanning
    // -1 to 1 in x and y, counter-clockwise seen from +z. No normal, texture coordinate or colour
    // goes with them.
    ASSERT_EQ(sink.Calls().size(), 6u);
    EXPECT_EQ(sink.Calls()[0].op, GLOp::Begin);
    EXPECT_EQ(sink.Calls()[0].mode, static_cast<GLenum>(GL_QUADS));
    const float corners[4][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sink.Calls()[1 + k].op, GLOp::Vertex);
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(sink.Calls()[1 + k].args[a], corners[k][a]);
    }
    EXPECT_EQ(sink.Count(GLOp::Normal) + sink.Count(GLOp::TexCoord) + sink.Count(GLOp::Color), 0u);
}
