// The fish family's behaviour: construction, limits and walls, turn and pitch
// commands, the turn-and-bend step, wandering, and the class tables.
#include "fish/FishNeverDrawn.h"
#include "fish/FishSpecies17.h"
#include "fish/FishSpecies23.h"
#include "fish/FishSpecies24.h"
#include "fish/FishSpecies3.h"
#include "fish/FishSpecies5.h"
#include "fish/FishSpecies6.h"
#include "platform/Rand.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using Make = std::function<std::unique_ptr<CFishModel>()>;

template <class Fish>
Make MakeOf()
{
    return [] { return std::make_unique<Fish>(); };
}

// A fish in the program's limits: x -75..75, y -17..40, z -82..-41.
template <class Fish>
Fish Placed(float x = 0.0f, float y = 0.0f, float z = -60.0f)
{
    Fish fish;
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
    fish.m_pitch = fish.m_targetPitch = 0.0f;
    fish.m_position[0] = x;
    fish.m_position[1] = y;
    fish.m_position[2] = z;
    return fish;
}

// A seed whose first draw gives rand() % mod == want.
unsigned SeedFor(int mod, int want)
{
    for (unsigned seed = 1;; ++seed) {
        CrtSrand(seed);
        if (CrtRand() % mod == want) {
            CrtSrand(seed);
            return seed;
        }
    }
}

} // namespace

TEST(FishFamily, ConstructorsDrawTheirParametersInTheFamilysOrder)
{
    const struct {
        const char* name;
        Make make;
        bool targets, ramps;
    } cases[] = {
        {"6", MakeOf<CFishSpecies6>(), true, true},    {"3", MakeOf<CFishSpecies3>(), false, true},
        {"23", MakeOf<CFishSpecies23>(), true, true},  {"24", MakeOf<CFishSpecies24>(), true, true},
        {"5", MakeOf<CFishSpecies5>(), true, false},   {"17", MakeOf<CFishSpecies17>(), true, true},
        {"K25", MakeOf<CFishKind25>(), true, true},    {"K33", MakeOf<CFishKind33>(), true, true},
        {"K87", MakeOf<CFishKind87>(), true, true},
    };
    for (const auto& c : cases) {
        for (unsigned seed : {1u, 77u, 4242u}) {
            CrtSrand(seed);
            const std::unique_ptr<CFishModel> fish = c.make();
            const int next = CrtRand();
            CrtSrand(seed);
            EXPECT_EQ(fish->m_sizeFactor, CrtRand() % 7 + 2) << c.name;
            EXPECT_EQ(fish->m_targetPitch, c.targets ? static_cast<float>(CrtRand() % 45) : 0.0f) << c.name;
            EXPECT_EQ(fish->m_targetHeading, c.targets ? static_cast<float>(CrtRand() % 180) : 0.0f) << c.name;
            if (c.ramps) {
                EXPECT_EQ(fish->m_waves[1].m_counter, CrtRand() % 15) << c.name;
                EXPECT_EQ(fish->m_waves[2].m_counter, CrtRand() % 15) << c.name;
                EXPECT_FLOAT_EQ(fish->m_waves[1].m_amplitude, 0.003f) << c.name;
            }
            EXPECT_EQ(fish->m_wanderFrames, CrtRand() % 200) << c.name;
            EXPECT_EQ(CrtRand(), next) << c.name << ": no further draws";
            // Everything else starts defined, the last wall included.
            EXPECT_EQ(fish->m_wallHit, 0);
            EXPECT_TRUE(fish->m_swimToggle);
            EXPECT_EQ(fish->m_heading, 0.0f);
            EXPECT_EQ(fish->m_pitch, 0.0f);
            EXPECT_EQ(fish->m_position[0], 0.0f);
            EXPECT_EQ(fish->m_variant, 0);
            EXPECT_EQ(fish->m_mode, 8);
            EXPECT_FALSE(fish->m_attracted);
            EXPECT_EQ(fish->m_speed, fish->ClassInfo().row->speed);
            EXPECT_EQ(fish->m_finLimit, fish->ClassInfo().row->hasFin ? 0.008f : 0.0f);
        }
    }
    // The wave blocks a species sets up.
    CFishSpecies6 six;
    EXPECT_FLOAT_EQ(six.m_waves[8].m_frequency, 1.5707963f);
    EXPECT_FLOAT_EQ(six.m_waves[8].m_amplitude, 0.02f);
    EXPECT_EQ(six.m_waves[8].m_phase, 0.0f);
    CFishSpecies23 fish23;
    EXPECT_FLOAT_EQ(fish23.m_waves[10].m_frequency, 0.3141592f);
    EXPECT_FLOAT_EQ(fish23.m_waves[7].m_amplitude, 0.03f);
}

TEST(FishFamily, GrowHoldsTheSizeWithinFourToEight)
{
    const struct {
        int size;
        float delta;
        bool up;
        int expected;
    } cases[] = {{3, 1.0f, true, 4}, {2, 1.0f, true, 4}, {8, 1.0f, true, 8}, {4, 1.0f, false, 4},
                 {6, 1.0f, false, 5}, {5, 2.7f, true, 7}, {6, 1e30f, true, 8}, {6, NAN, true, 4}};
    for (const auto& c : cases) {
        CFishSpecies23 fish;
        fish.m_sizeFactor = c.size;
        fish.Grow(c.delta, c.up);
        EXPECT_EQ(fish.m_sizeFactor, c.expected) << c.size << " " << c.delta;
    }
}

TEST(FishFamily, SetBoundsDerivesTheLimitsAndExtents)
{
    CFishSpecies24 fish;
    fish.m_wallHit = 3;
    fish.SetBounds(-75, 75, 30, -22, -41, 0);
    EXPECT_EQ(fish.m_xMin, -75.0f);
    EXPECT_EQ(fish.m_yTop, 40.0f);
    EXPECT_EQ(fish.m_yBottom, -17.0f);
    EXPECT_EQ(fish.m_zLimit, -41.0f);
    EXPECT_EQ(fish.m_wallHit, 3);
    EXPECT_FLOAT_EQ(fish.m_halfExtents[1], 0.36675f);
    // Species 3 alone forgets the last wall.
    CFishSpecies3 three;
    three.m_wallHit = 3;
    three.SetBounds(-75, 75, 30, -22, -41, 0);
    EXPECT_EQ(three.m_wallHit, 0);
    EXPECT_FLOAT_EQ(three.m_halfExtents[0], 0.64383f);
}

TEST(FishFamily, TheWallsTurnAndHoldTheFish)
{
    // Past the side limit with its target still facing it: put back, target
    // reversed, wall 1; the next turn step snaps the heading round.
    auto fish = Placed<CFishSpecies23>(-75.01f);
    fish.MoveStep();
    EXPECT_EQ(fish.m_position[0], -73.0f);
    EXPECT_EQ(fish.m_targetHeading, 180.0f);
    EXPECT_EQ(fish.m_wallHit, 1);
    float turn[15] = {};
    fish.TurnBend(turn, 15, fish.m_targetHeading);
    EXPECT_EQ(fish.m_heading, 180.0f);
    for (float t : turn)
        EXPECT_EQ(t, 180.0f);

    // While it is still turning away from the wall it does not move.
    auto held = Placed<CFishSpecies23>(-73.0f);
    held.m_wallHit = 1;
    held.m_targetHeading = 90.0f;
    held.MoveStep();
    EXPECT_EQ(held.m_position[0], -73.0f);
    EXPECT_EQ(held.m_wallHit, 1);

    // Beyond the limit but already heading back: neither turned nor moved back.
    auto away = Placed<CFishSpecies23>(-80.0f);
    away.m_heading = away.m_targetHeading = 180.0f;
    away.MoveStep();
    EXPECT_NEAR(away.m_position[0], -79.95f, 1e-4f);
    EXPECT_EQ(away.m_wallHit, 0);
    EXPECT_EQ(away.m_targetHeading, 180.0f);

    // Top and bottom: the target pitch reverses and the fish slows right down.
    auto top = Placed<CFishSpecies23>(0, 40.0f);
    top.m_targetPitch = 20.0f;
    top.MoveStep();
    EXPECT_EQ(top.m_position[1], 40.0f);
    EXPECT_EQ(top.m_targetPitch, -20.0f);
    EXPECT_EQ(top.m_wallHit, 5);
    EXPECT_EQ(top.m_speed, 0.025f);
    auto bottom = Placed<CFishSpecies23>(0, -17.0f);
    bottom.m_targetPitch = -10.0f;
    bottom.MoveStep();
    EXPECT_EQ(bottom.m_targetPitch, 10.0f);
    EXPECT_EQ(bottom.m_wallHit, 6);

    // The back wall: clamped to twice the depth limit, a small turn, wall 3.
    auto back = Placed<CFishSpecies23>(0, 0, -82.5f);
    back.m_heading = back.m_targetHeading = back.m_turnStart = 270.0f;
    CrtSrand(5);
    back.MoveStep();
    EXPECT_EQ(back.m_position[2], -82.0f);
    EXPECT_EQ(back.m_wallHit, 3);
    EXPECT_LE(std::fabs(back.m_targetHeading - 270.0f), 14.0f);
    // Near the front and back the fish speeds up.
    auto front = Placed<CFishSpecies23>(0, 0, -45.0f);
    front.m_heading = front.m_targetHeading = 180.0f;
    front.MoveStep();
    EXPECT_FLOAT_EQ(front.m_speed, 0.06f);
}

TEST(FishFamily, TurnCommandFollowsItsTypesSignsAndLimits)
{
    // Only between turns.
    auto busy = Placed<CFishSpecies23>();
    busy.m_targetHeading = 10.0f;
    busy.TurnCommand(30.0f, true, 7);
    EXPECT_EQ(busy.m_targetHeading, 10.0f);

    const struct {
        const char* name;
        float target;
        float angle;
        bool dir;
        int type;
        float z;
        float expected23, expected3, expected6;
    } cases[] = {
        // Type 7 steps by the whole degrees of the angle; down when dir equals
        // the facing flag (heading = target here, 0 faces -x).
        {"steer down", 0.0f, -12.7f, true, 7, -60, -12.0f, -12.0f, -12.0f},
        {"steer up", 0.0f, 12.7f, false, 7, -60, 12.0f, 12.0f, 12.0f},
        {"past 360", 300.0f, 100.0f, false, 7, -60, 360.0f, -360.0f, 360.0f},
        {"below -360", -300.0f, 100.0f, true, 7, -60, -360.0f, 360.0f, -360.0f},
        {"reverse", 200.0f, 0.0f, false, 1, -60, 20.0f, 20.0f, 20.0f},
        {"reverse low", 100.0f, 0.0f, false, 1, -60, 280.0f, 280.0f, 280.0f},
        // Type 4 turns a fish in a depth band, in classes that know it.
        {"depth band", 100.0f, 0.0f, true, 4, -70, 190.0f, 100.0f, 100.0f},
        {"band edge", 100.0f, 0.0f, true, 4, -75, 100.0f, 100.0f, 100.0f},
        {"unknown", 100.0f, 0.0f, true, 9, -60, 100.0f, 100.0f, 100.0f},
    };
    for (const auto& c : cases) {
        auto run = [&](CFishModel& fish) {
            fish.m_heading = fish.m_targetHeading = c.target;
            fish.m_position[2] = c.z;
            fish.UpdateDirectionFlags();
            fish.TurnCommand(c.angle, c.dir, c.type);
            return fish.m_targetHeading;
        };
        auto f23 = Placed<CFishSpecies23>();
        auto f3 = Placed<CFishSpecies3>();
        auto f6 = Placed<CFishSpecies6>();
        EXPECT_EQ(run(f23), c.expected23) << c.name;
        EXPECT_EQ(run(f3), c.expected3) << c.name;
        EXPECT_EQ(run(f6), c.expected6) << c.name;
    }
    // Species 24 shares the depth-band turn of its group.
    auto f24 = Placed<CFishSpecies24>(0, 0, -70);
    f24.m_heading = f24.m_targetHeading = 200.0f;
    f24.TurnCommand(0, true, 4);
    EXPECT_EQ(f24.m_targetHeading, 110.0f);

    // Random turns: type 0 adds (or, above 180, subtracts) rand() % 170.
    auto random = Placed<CFishSpecies23>();
    random.m_heading = random.m_targetHeading = 100.0f;
    CrtSrand(9);
    const int r = CrtRand() % 170;
    CrtSrand(9);
    random.TurnCommand(0, true, 0);
    EXPECT_EQ(random.m_targetHeading, 100.0f + r);
}

TEST(FishFamily, PitchCommandKeepsTheTargetWithinItsLimits)
{
    const struct {
        float target, angle;
        bool dir;
        int type;
        float expected, expectedStepping;
    } cases[] = {
        {40, 60, true, 7, 40, 40},   // refused: 40 + 60 > 90
        {30, 20, true, 7, 45, 45},   // 50, held at 45
        {10, 30, false, 7, -20, -20},
        {40, 0, false, 3, -40, -40}, // reversed
        {10, 0, true, 5, 10, 11},    // one-degree steps only where the class has them
        {45, 0, true, 5, 45, 45},
    };
    for (const auto& c : cases) {
        auto plain = Placed<CFishSpecies23>();
        auto stepping = Placed<CFishSpecies24>();
        plain.m_targetPitch = stepping.m_targetPitch = c.target;
        plain.PitchCommand(c.angle, c.dir, c.type);
        stepping.PitchCommand(c.angle, c.dir, c.type);
        EXPECT_EQ(plain.m_targetPitch, c.expected) << c.target << " type " << c.type;
        EXPECT_EQ(stepping.m_targetPitch, c.expectedStepping) << c.target << " type " << c.type;
    }
    auto six = Placed<CFishSpecies6>();
    six.PitchCommand(0, false, 5);
    EXPECT_EQ(six.m_targetPitch, -1.0f);
}

TEST(FishFamily, TurnBendWalksTheHeadingAndCurvesTheBody)
{
    auto fish = Placed<CFishSpecies23>();
    fish.m_targetHeading = 45.0f;
    float turn[15];
    int call = 0;
    while (!fish.m_turnSettled && call < 200) {
        ++call;
        fish.TurnBend(turn, 15, fish.m_targetHeading);
        if (call == 3) {
            // While more than 14 degrees remain, each segment lags one more.
            EXPECT_EQ(fish.m_heading, 2.0f);
            EXPECT_NEAR(turn[14], -12.0f, 1e-5f);
            EXPECT_EQ(fish.m_segmentAngles[7], -5);
        }
        if (call == 66) {
            // Then the lag shrinks with the remaining turn.
            EXPECT_EQ(fish.m_heading, 44.0f);
            EXPECT_NEAR(turn[14], 43.0f, 1e-4f);
        }
        if (call < 66) {
            EXPECT_EQ(fish.m_heading, 2.0f * (call / 3));
        }
    }
    EXPECT_EQ(call, 69); // 44 after 66 calls, then 45 (held at the target)
    EXPECT_EQ(fish.m_heading, 45.0f);
    // Then the segments catch up a whole degree or two per call.
    int relaxCalls = 0;
    while (!fish.m_bendRelaxed && relaxCalls < 100) {
        ++relaxCalls;
        const int before = fish.m_segmentAngles[14];
        fish.TurnBend(turn, 15, fish.m_targetHeading);
        if (!fish.m_bendRelaxed) {
            const int step = fish.m_segmentAngles[14] - before;
            EXPECT_TRUE(step == 0 || step == 1 || step == 2) << step;
        }
    }
    EXPECT_TRUE(fish.m_bendRelaxed);
    for (float t : turn)
        EXPECT_EQ(t, 45.0f);
}

TEST(FishFamily, RelaxingSegmentsTruncateTowardZero)
{
    const struct {
        int angle;
        float target;
        int expected;
    } cases[] = {{-10, 0, -8}, {10, 0, 8}, {-10, -20, -11}, {44, 45, 45}};
    for (const auto& c : cases) {
        auto fish = Placed<CFishSpecies23>();
        fish.m_heading = fish.m_targetHeading = fish.m_turnStart = c.target;
        fish.m_turnSettled = true;
        fish.m_segmentAngles[0] = c.angle;
        float out[1];
        SeedFor(90, 50); // r = 1.5
        fish.TurnBend(out, 1, c.target);
        EXPECT_EQ(fish.m_segmentAngles[0], c.expected) << c.angle << " toward " << c.target;
        EXPECT_EQ(out[0], static_cast<float>(c.expected));
    }
}

TEST(FishFamily, TurnBendGuardsCountsNoCallerUses)
{
    auto fish = Placed<CFishSpecies23>();
    fish.m_targetHeading = 30.0f;
    float one[1];
    for (int i = 0; i < 3; ++i)
        fish.TurnBend(one, 1, fish.m_targetHeading);
    EXPECT_EQ(one[0], 2.0f); // one segment: no spread, no division by zero
    // A count beyond the record's segment angles writes no further.
    float many[40] = {};
    const float turnStart = fish.m_turnStart;
    fish.TurnBend(many, 40, fish.m_targetHeading);
    EXPECT_EQ(fish.m_turnStart, turnStart);
    EXPECT_EQ(many[kFishSegmentCapacity], 0.0f);
}

TEST(FishFamily, WavesAdvanceOnTheirCadenceAndRestartAtZero)
{
    FishWave w{0.0f, 0, 0.1f, 1.0f, 0.5f};
    for (int call = 1; call <= 14; ++call) {
        CFishModel::AdvanceWave(w, 5); // every 7th call
        EXPECT_EQ(w.m_phase, (call / 7) * 0.5f) << call;
    }
    FishWave edge{6.2f, 5, 0.1f, 1.0f, 0.1f};
    CFishModel::AdvanceWave(edge, 3);
    EXPECT_EQ(edge.m_phase, 0.0f) << "restarts at exactly zero";
    FishWave tail{6.0f, 0, 0.1f, 1.0f, 0.5f};
    for (int call = 1; call <= 5; ++call)
        CFishModel::AdvanceWave(tail, 3);
    EXPECT_EQ(tail.m_phase, 0.0f) << "6.5 > 2 pi after the fifth call";
}

TEST(FishFamily, FlipsInvertTheToggleOnTheirPeriods)
{
    // A fixed limit L flips on every (L + 2)-th call from a zero counter.
    const struct {
        int limit, period;
    } fixed[] = {{15, 17}, {50, 52}, {20, 22}};
    for (const auto& c : fixed) {
        auto fish = Placed<CFishSpecies23>();
        fish.m_waves[1].m_counter = 0;
        float out[4];
        std::vector<int> flips;
        for (int call = 1; call <= 3 * c.period; ++call) {
            const bool before = fish.m_swimToggle;
            fish.BendFlip(out, 4, 1, {true, false, 0}, c.limit);
            if (fish.m_swimToggle != before)
                flips.push_back(call);
        }
        EXPECT_EQ(flips, (std::vector<int>{c.period, 2 * c.period, 3 * c.period})) << c.limit;
    }
    // The drawn limit gives runs of 17 to 26 calls.
    auto six = Placed<CFishSpecies6>();
    six.m_waves[1].m_counter = 0;
    float jaw[5];
    int last = 0;
    std::set<int> runs;
    for (int call = 1; call <= 2000; ++call) {
        const bool before = six.m_swimToggle;
        six.BendFlip(jaw, 5, 1, {false, true, 2}, -1);
        if (six.m_swimToggle != before) {
            runs.insert(call - last);
            last = call;
        }
    }
    EXPECT_GE(*runs.begin(), 17);
    EXPECT_LE(*runs.rbegin(), 26);
    // Ramps: zero while the toggle is set; the family form leaves the last two
    // entries alone.
    six.m_swimToggle = false;
    six.m_sizeFactor = 2;
    float ramp[5] = {9, 9, 9, 9, 9};
    six.BendRamp(ramp, 5, 2, {false, true, 2});
    EXPECT_FLOAT_EQ(ramp[0], 2 * 0.003f * 5);
    EXPECT_FLOAT_EQ(ramp[2], 2 * 0.003f * 3);
    EXPECT_EQ(ramp[3], 9.0f);
    float tiny[1] = {9};
    six.BendRamp(tiny, 1, 2, {false, true, 2});
    EXPECT_EQ(tiny[0], 9.0f);
}

TEST(FishFamily, WanderFiresAfterFourHundredFramesAndRetunesTheWaves)
{
    auto fish = Placed<CFishSpecies23>(0, 0, -50.0f);
    fish.m_wanderFrames = 400;
    fish.Wander();
    EXPECT_EQ(fish.m_wanderFrames, 401) << "400 does not fire";
    const float heading = fish.m_targetHeading, pitch = fish.m_targetPitch;
    fish.Wander();
    EXPECT_LT(fish.m_wanderFrames, 200);
    EXPECT_FALSE(fish.m_swimToggle);
    EXPECT_EQ(fish.m_targetHeading, heading) << "outside both depth bands: no turn";
    EXPECT_NE(fish.m_targetPitch, pitch);
    EXPECT_GE(fish.m_targetPitch, 15.0f);
    EXPECT_FLOAT_EQ(fish.m_waves[3].m_frequency, 0.6283185f);
    EXPECT_FLOAT_EQ(fish.m_waves[3].m_amplitude, 0.0225f);
    EXPECT_FLOAT_EQ(fish.m_waves[3].m_step, 0.5890486f);
    EXPECT_FLOAT_EQ(fish.m_waves[7].m_amplitude, 0.03f) << "pelvic wave never changes";

    // Attracted fish neither count nor wander.
    auto fed = Placed<CFishSpecies23>();
    fed.m_wanderFrames = 401;
    fed.SetAttracted(true);
    fed.Wander();
    EXPECT_EQ(fed.m_wanderFrames, 401);

    // In a depth band with its turn complete, the fish picks a new course.
    auto band = Placed<CFishSpecies6>(0, 0, -70.0f);
    band.m_wanderFrames = 401;
    CrtSrand(11);
    band.Wander();
    EXPECT_NE(band.m_targetHeading, 0.0f);

    // Species 5 closes its mouth instead of flipping it.
    auto five = Placed<CFishSpecies5>();
    five.m_swimToggle = false;
    five.m_wanderFrames = 401;
    five.Wander();
    EXPECT_TRUE(five.m_swimToggle);
    EXPECT_FLOAT_EQ(five.m_waves[3].m_amplitude, 0.03f);

    // A slow target retunes with factor 1.
    auto slow = Placed<CFishSpecies17>();
    slow.SetSwimWave(0.0499f, 0, 0, true);
    EXPECT_FLOAT_EQ(slow.m_waves[5].m_amplitude, 0.01f);
    slow.SetSwimWave(0.05f, 0, 0, true);
    EXPECT_FLOAT_EQ(slow.m_waves[5].m_amplitude, 0.015f);
    EXPECT_FLOAT_EQ(slow.m_waves[0].m_step, 1.1780972f);
}

TEST(FishFamily, TheMouthPointLeadsTheFish)
{
    auto fish = Placed<CFishSpecies23>(10, 5, -60);
    fish.m_sizeFactor = 4;
    fish.UpdateDirectionFlags();
    fish.UpdateBoundingBox();
    EXPECT_NEAR(fish.m_headPoint[0], 10.0f - 2.0f, 1e-5f); // half of 4 x 1.0
    EXPECT_NEAR(fish.m_headPoint[1], 5.0f, 1e-5f);
    EXPECT_NEAR(fish.m_headPoint[2], -60.0f, 1e-5f);
    EXPECT_NEAR(fish.m_box[2] - fish.m_box[3], 4 * 0.2778f, 1e-5f);
    EXPECT_NEAR(fish.m_box[4] - fish.m_box[5], 4 * 0.34605f, 1e-5f);
    fish.m_heading = fish.m_targetHeading = 90.0f;
    fish.UpdateDirectionFlags();
    fish.UpdateBoundingBox();
    EXPECT_NEAR(fish.m_headPoint[2], -58.0f, 1e-5f); // heading 90 swims toward +z
}

TEST(FishFamily, KindsSlotsAndClassesFollowTheClassTable)
{
    std::set<int> slots;
    for (int kind = 0; kind < kFishSpeciesCount; ++kind) {
        EXPECT_EQ(FishClassOfKind(kind), kind);
        const int slot = FishSlotOfKind(kind);
        ASSERT_GE(slot, 0) << kind;
        EXPECT_EQ(FishKindOfSlot(slot), kind);
        EXPECT_EQ(FishClassOfSlot(slot), static_cast<FishClassId>(kind));
        slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), 25u);
    EXPECT_EQ(FishSlotOfKind(3), 0);
    EXPECT_EQ(FishSlotOfKind(24), 26);
    EXPECT_EQ(FishSlotOfKind(6), 30);
    EXPECT_EQ(FishSlotOfKind(17), 78);
    for (int kind : {26, 35, 36, 38, 78, 85, 88, 89}) {
        EXPECT_EQ(FishClassOfKind(kind), -1) << kind;
        EXPECT_EQ(FishSlotOfKind(kind), -1) << kind;
    }
    EXPECT_EQ(FishClassOfKind(43), kFishSpecies6);
    EXPECT_EQ(FishClassOfKind(72), kFishSpecies23);
    EXPECT_EQ(FishClassOfKind(51), kFishKind27);
    EXPECT_EQ(FishClassOfKind(99), kFishKind86);
    for (int slot = 11; slot <= 24; ++slot)
        EXPECT_EQ(FishKindOfSlot(slot), -1);
    EXPECT_EQ(FishClassOfSlot(19), kFishKind30);
    // Every slot holds some class, and each kind with an array is in one slot.
    int kinds = 0;
    for (int slot = 0; slot < kFishKindCount; ++slot) {
        EXPECT_NE(FishClassOfSlot(slot), kFishClassCount) << slot;
        kinds += FishKindOfSlot(slot) >= 0;
    }
    EXPECT_EQ(kinds, 86);
    // The classes built here carry their own rows of the class table.
    const struct {
        Make make;
        FishClassId id;
    } classes[] = {{MakeOf<CFishSpecies6>(), kFishSpecies6}, {MakeOf<CFishSpecies3>(), kFishSpecies3},
                   {MakeOf<CFishSpecies23>(), kFishSpecies23}, {MakeOf<CFishSpecies24>(), kFishSpecies24},
                   {MakeOf<CFishSpecies5>(), kFishSpecies5}, {MakeOf<CFishSpecies17>(), kFishSpecies17},
                   {MakeOf<CFishKind31>(), kFishKind31}, {MakeOf<CFishKind39>(), kFishKind39}};
    for (const auto& c : classes) {
        const auto fish = c.make();
        EXPECT_EQ(fish->ClassInfo().row, &g_fishClassTable[c.id]) << g_fishClassTable[c.id].name;
        fish->InitExtents();
        EXPECT_EQ(fish->m_halfExtents[2], g_fishClassTable[c.id].extents[2]);
    }
}
