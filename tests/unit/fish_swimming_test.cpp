// The swimming behaviour and the nine body-wave families of species 4, 11,
// 12, 13, 15, 16, 18, 19 and 20, on fish made from their class rows.
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"
#include "platform/Rand.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A fish with one of the classes' rows and behaviours.
class CProbeFish : public CFishModel {
public:
    // Adds nothing to CFishModel, so every value a test reads comes from the class row handed in;
    // the probes below differ only in that row.
    explicit CProbeFish(const FishClassInfo& info) : CFishModel(info) {}
};

// The wave-init list every probe row receives, a single entry led by -1; the silent-block check at
// the end of the shape test relies on a block this list leaves unset giving only zeros.
const FishWaveInit kNoWaves[] = {{-1, 0, 0, 0}};

// Builds a probe row from a class id, a swim-wave table and a behaviour; N is deduced from the
// array reference, so swim tables of any length fit, and the remaining arguments are the same for
// every probe.
template <int N>
FishClassInfo Info(FishClassId id, const FishSwimWave (&swim)[N], const FishBehaviour& behaviour)
{
    return DrawnFishClass(id, true, true, 0.003f, kNoWaves, swim, behaviour);
}

// Species 12 with the common swim table and depth-band behaviour: the default fish for the turn,
// wander and wave-family tests.
const FishClassInfo kProbe12 = Info(kFishSpecies12, kCommonSwimWaves, kDepthBandFishBehaviour);
// Species 4 with its own swim table and behaviour plus ramp slopes 0.01 and 0.005; the pitch table
// and the one wander case whose toggle ends set use it.
const FishClassInfo kProbe4 =
    WithRampSlopes(Info(kFishSpecies4, kSpecies4SwimWaves, kSpecies4FishBehaviour), 0.01f, 0.005f);
// Species 11, whose behaviour row has wanders false, as the end of the wander test checks.
const FishClassInfo kProbe11 = Info(kFishSpecies11, kCommonSwimWaves, kSpecies11FishBehaviour);
// Species 20; its class table lists two wave blocks, which is why its wander case checks only
// blocks 0 and 1.
const FishClassInfo kProbe20 = Info(kFishSpecies20, kSpecies20SwimWaves, kDepthBandFishBehaviour);

// Returns a fish with fixed bounds, level and facing 0, at depth z; heading equal to target means
// no turn is under way, which TurnCommand needs before it accepts a command. The default -60 lies
// just outside the depth band.
CProbeFish Placed(const FishClassInfo& info, float z = -60.0f)
{
    CProbeFish fish(info);
    // The same five limits as the extents test, with 0 last; that test shows the last argument
    // lands in m_zLimit2.
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
    fish.m_pitch = fish.m_targetPitch = 0.0f;
    // Index 2 is the depth the depth-band checks read.
    fish.m_position[2] = z;
    return fish;
}

} // namespace

// Nine class ids, one probe each: seven share one extent triple, species 4 and 20 have their own,
// and every one gets the same bounds and fin-walk start.
TEST(FishSwimming, InitExtentsWritesTheConstantsOfTheClasssGroup)
{
    const struct {
        FishClassId cls;
        float e0, e1, e2;
    } cases[] = {
        {kFishSpecies11, 1, 0.34605f, 0.2778f}, {kFishSpecies12, 1, 0.34605f, 0.2778f},
        {kFishSpecies13, 1, 0.34605f, 0.2778f}, {kFishSpecies15, 1, 0.34605f, 0.2778f},
        {kFishSpecies16, 1, 0.34605f, 0.2778f}, {kFishSpecies18, 1, 0.34605f, 0.2778f},
        {kFishSpecies19, 1, 0.34605f, 0.2778f}, {kFishSpecies4, 1, 0.59327f, 0.441172f},
        {kFishSpecies20, 0.975276f, 1.998394f, 1.95248f},
    };
    for (const auto& c : cases) {
        // Only the class id varies between rows, so the expected extents follow from the id alone.
        const FishClassInfo info = Info(c.cls, kCommonSwimWaves, kDepthBandFishBehaviour);
        CProbeFish fish(info);
        // Set beforehand so the check below proves SetBounds clears it.
        fish.m_marked = true;
        // A last argument of -7 rather than 0 shows it is stored unchanged in m_zLimit2.
        fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, -7.0f);
        EXPECT_EQ(fish.m_halfExtents[0], c.e0) << c.cls;
        EXPECT_EQ(fish.m_halfExtents[1], c.e1) << c.cls;
        EXPECT_EQ(fish.m_halfExtents[2], c.e2) << c.cls;
        EXPECT_FALSE(fish.m_marked);
        // The stored limits are not the raw arguments: 30 becomes 40 and -22 becomes -17.
        EXPECT_EQ(fish.m_yTop, 40.0f);
        EXPECT_EQ(fish.m_yBottom, -17.0f);
        EXPECT_EQ(fish.m_zLimit2, -7.0f);
        // The fin walk starts at 0 within +-0.008 in steps of 0.002.
        EXPECT_EQ(fish.m_finLimit, 0.008f);
        EXPECT_EQ(fish.m_finStep, 0.002f);
        EXPECT_EQ(fish.m_finAngle, 0.0f);
    }
    // Block counts bound the indices used elsewhere: species 20's wander case stops at block 1,
    // and species 11's block 9 exists among its 12.
    EXPECT_EQ(g_fishClassTable[kFishSpecies20].waveCount, 2);
    EXPECT_EQ(g_fishClassTable[kFishSpecies11].waveCount, 12);
    // Species 20 swims at twice species 19's speed.
    EXPECT_EQ(g_fishClassTable[kFishSpecies20].speed, 0.1f);
    EXPECT_EQ(g_fishClassTable[kFishSpecies19].speed, 0.05f);
}

TEST(FishSwimming, TurnAndPitchCommandsAndDepthBands)
{
    // Depth band: open intervals on both sides of -75.
    const struct {
        float z;
        bool in;
    } bands[] = {{-60, false}, {-60.01f, true}, {-75, false}, {-74.9f, true}, {-75.1f, true}, {-90, false},
                 {-89.99f, true}, {-50, false}};
    // -60, -75 and -90 are all excluded and -50 lies outside, so the band is the two open
    // intervals (-90, -75) and (-75, -60).
    for (const auto& b : bands)
        EXPECT_EQ(Placed(kProbe12, b.z).InDepthBand(), b.in) << b.z;

    // Each row sets heading and target to one value, then issues a command; e.g. type 4 in band
    // adds 90 between 0 and 180 (100 to 190) and subtracts 90 above 180 (200 to 110), type 1 turns
    // by 180 (200 to 20, 100 to 280), and the clamped row stops 350 + 20 at 360.
    const struct {
        const char* name;
        float target, z, angle;
        bool dir;
        int type;
        float expected;
    } turns[] = {
        {"band 0..180", 100, -70, 0, true, 4, 190},
        {"band above 180", 200, -70, 0, true, 4, 110},
        {"band -180..0", -100, -80, 0, true, 4, -190},
        {"band below -180", -200, -80, 0, true, 4, -110},
        {"band edge", 100, -75, 0, true, 4, 100},
        {"out of band", 100, -50, 0, true, 4, 100},
        {"food, flag 0 and dir agree", 0, -60, -12.7f, true, 7, -12},
        {"food, they differ", 0, -60, -12.7f, false, 7, 12},
        {"side wall", 200, -60, 0, false, 1, 20},
        {"side wall, low", 100, -60, 0, false, 1, 280},
        {"clamped", 350, -60, 20, false, 7, 360},
    };
    for (const auto& t : turns) {
        auto fish = Placed(kProbe12, t.z);
        fish.m_heading = fish.m_targetHeading = t.target;
        // Refreshes the direction flags from the heading just set; the two food rows compare dir
        // with flag 0, so skipping this would leave flags from another heading.
        fish.UpdateDirectionFlags();
        fish.TurnCommand(t.angle, t.dir, t.type);
        EXPECT_EQ(fish.m_targetHeading, t.expected) << t.name;
    }
    // A turn under way refuses new commands.
    auto busy = Placed(kProbe12);
    busy.m_targetHeading = 30.0f;
    busy.TurnCommand(50, true, 7);
    EXPECT_EQ(busy.m_targetHeading, 30.0f);

    // The shared pitch command: 7 steers (refused past +-90), 3 reverses, the
    // rest change nothing; the result is held within +-45.
    const struct {
        float target, angle;
        bool dir;
        int type;
        float expected;
    } pitches[] = {{40, 60, true, 7, 40}, {30, 20, true, 7, 45}, {10, 30, false, 7, -20},
                   {40, 0, false, 3, -40}, {10, 0, true, 5, 10}, {10, 0, true, 2, 10}};
    for (const auto& p : pitches) {
        auto fish = Placed(kProbe4);
        fish.m_targetPitch = p.target;
        fish.PitchCommand(p.angle, p.dir, p.type);
        EXPECT_EQ(fish.m_targetPitch, p.expected) << p.target << " type " << p.type;
    }
}

// Each case lets the wander counter fire at -70, inside the depth band, and compares the retuned
// blocks, the toggle and the kept phase and counter.
TEST(FishSwimming, WanderRetunesTheSwimWavesOfTheClass)
{
    // A block index and the frequency, amplitude and step it must hold after the retune.
    struct Expect {
        int block;
        float frequency, amplitude, step;
    };
    const struct {
        const char* name;
        const FishClassInfo& info;
        // Whether m_swimToggle is set after the retune; only the species 4 case expects it.
        bool toggleAfter;
        std::vector<Expect> blocks;
    } cases[] = {
        {"12", kProbe12, false,
         {{0, 0.26179937f, 0.15f, 0.7853981f * 1.5f}, {3, 0.6283185f, 0.015f * 1.5f, 0.39269906f * 1.5f},
          {5, 0.19634953f, 0.01f * 1.5f, 0.52359873f * 1.5f}}},
        {"4", kProbe4, true,
         {{0, 0.19634953f, 0.01f * 1.5f, 0.52359873f}, {3, 0.19634953f, 0.03f * 1.5f, 0.52359873f * 1.5f},
          {4, 0.13089968f, 0.05f * 1.5f, 0.39269906f * 1.5f}, {6, 0.15707962f, 0.01f * 1.5f, 0.39269906f * 1.5f},
          {8, 0.19634953f, 0.03f * 1.5f, 0.52359873f * 1.5f}, {9, 0.39269906f, 0.03f * 1.5f, 0.52359873f * 1.5f}}},
        {"20", kProbe20, false,
         {{0, 0.7853981f, 0.01f * 1.5f, 0.52359873f * 1.5f}, {1, 0.31415924f, 0.01f * 1.5f, 0.52359873f * 1.5f}}},
    };
    for (const auto& c : cases) {
        auto fish = Placed(c.info, -70.0f);
        // Non-zero values so the checks at the end prove Wander leaves phase and counter alone.
        fish.m_waves[0].m_phase = 1.25f;
        fish.m_waves[0].m_counter = 3;
        // At 400 the first Wander only counts to 401; the second, past 400, retunes and restarts
        // the count below 200.
        fish.m_wanderFrames = 400;
        fish.Wander();
        EXPECT_EQ(fish.m_wanderFrames, 401) << c.name << ": fires only past 400";
        fish.Wander();
        EXPECT_LT(fish.m_wanderFrames, 200) << c.name;
        EXPECT_EQ(fish.m_swimToggle, c.toggleAfter) << c.name;
        for (const Expect& e : c.blocks) {
            // Frequencies are compared exactly; amplitude and step carry a factor of 1.5, so they
            // get float tolerance.
            EXPECT_EQ(fish.m_waves[e.block].m_frequency, e.frequency) << c.name << " block " << e.block;
            EXPECT_FLOAT_EQ(fish.m_waves[e.block].m_amplitude, e.amplitude) << c.name << " block " << e.block;
            EXPECT_FLOAT_EQ(fish.m_waves[e.block].m_step, e.step) << c.name << " block " << e.block;
        }
        // Phase and counter are kept.
        EXPECT_EQ(fish.m_waves[0].m_phase, 1.25f) << c.name;
        EXPECT_EQ(fish.m_waves[0].m_counter, 3) << c.name;
    }
    // A slow target scales by 1; attraction stops the count; species 11 never wanders.
    auto slow = Placed(kProbe12);
    slow.SetSwimWave(0.0499f, true);
    EXPECT_FLOAT_EQ(slow.m_waves[0].m_amplitude, 0.1f);
    auto held = Placed(kProbe12);
    // Already past the firing threshold, yet once attracted Wander neither counts nor fires, so
    // 500 stays.
    held.m_wanderFrames = 500;
    held.SetAttracted(true);
    held.Wander();
    EXPECT_EQ(held.m_wanderFrames, 500);
    auto eleven = Placed(kProbe11);
    EXPECT_FALSE(eleven.ClassInfo().wanders);
}

// Drives a fish into the left wall to reverse its target, then checks TurnBend writes the reversed
// heading into every entry; a second fish shows the pace of an ordinary turn.
TEST(FishSwimming, TurnBendKeepsTheBodyOnTheHeadingAfterASideWall)
{
    // After the snap onto the reversed target the heading equals the target
    // until the next third-call step settles the turn: the body stays on it
    // (it is never left at the caller's zeros, which would turn it back).
    auto fish = Placed(kProbe12);
    // Half a unit beyond the -75 bound, so one MoveStep registers wall hit 1.
    fish.m_position[0] = -75.5f;
    fish.MoveStep();
    ASSERT_EQ(fish.m_wallHit, 1);
    // The first call takes the snap; only the four calls after it are checked.
    float bend[15] = {};
    fish.TurnBend(bend, 15, fish.m_targetHeading);
    for (int frame = 0; frame < 4; ++frame) {
        float next[15] = {};
        fish.TurnBend(next, 15, fish.m_targetHeading);
        for (float b : next)
            EXPECT_EQ(b, 180.0f) << "frame " << frame;
    }
    EXPECT_TRUE(fish.m_turnSettled);
    // Heading 0 to 3: 2 after the third call, 3 after the sixth.
    auto turn = Placed(kProbe12);
    turn.m_targetHeading = 3.0f;
    float out[15];
    for (int call = 1; call <= 6; ++call) {
        turn.TurnBend(out, 15, turn.m_targetHeading);
        if (call == 3) {
            EXPECT_EQ(turn.m_heading, 2.0f);
        }
    }
    EXPECT_EQ(turn.m_heading, 3.0f);
    EXPECT_TRUE(turn.m_turnSettled);
}

// ---- the wave families ---------------------------------------------------------

namespace {

// A wave member and the call on which its phase first moves from 0 under a fresh counter.
struct FamilyCase {
    const char* name;
    FishWaveMember member;
    int advanceCall; // the call on which the phase first moves (0: never)
};

} // namespace

// Runs each family twelve times from phase 0 and counter 0; the phase must hold at 0 until the
// advance call and then equal the step 0.5.
TEST(FishWaveFamilies, PhasesAdvanceOnTheFamilysCadenceAndRestartAtZero)
{
    // The tail-ramp limits 3 and 5 show as advance calls 5 and 7; the ramp family has no phase
    // cadence at all.
    const FamilyCase cases[] = {
        {"plain", fish_waves::Plain(3, 8), 7},
        {"tail ramp M3", fish_waves::TailRamp(0, 15, 7, 0.01f, 3), 5},
        {"tail ramp M5", fish_waves::k4BendWave3, 7},
        {"growing", fish_waves::k20BendWave1, 7},
        {"variant", fish_waves::k20BendWave2, 7},
        {"zero head", fish_waves::k4BendWave4, 4},
        {"rising amplitude", fish_waves::k4BendWave5, 7},
        {"ramp", fish_waves::k18BendRamp, 0},
    };
    for (const FamilyCase& c : cases) {
        CProbeFish fish(kProbe12);
        // A reference into the fish's own block, so changes RunWave makes are read back through w.
        FishWave& w = fish.m_waves[c.member.block];
        // Phase 0 and counter 0, then 0.3, 0.2 and a step of 0.5, the amount the phase must show
        // once it moves.
        w = FishWave{0.0f, 0, 0.3f, 0.2f, 0.5f};
        float out[45];
        for (int call = 1; call <= 12; ++call) {
            RunWave(fish, c.member, out);
            const float want = c.advanceCall && call >= c.advanceCall ? 0.5f : 0.0f;
            // Calls after the advance are not checked, since a later advance may move the phase
            // again.
            if (call <= c.advanceCall || c.advanceCall == 0) {
                EXPECT_EQ(w.m_phase, want) << c.name << " call " << call;
            }
        }
        // A phase past 6.283185 after the advance is 0 in the same call.
        if (c.advanceCall) {
            // Counter past the limit makes this call advance: 6 + 0.5 = 6.5 overshoots, so the
            // phase lands on 0 and the counter restarts too.
            w = FishWave{6.0f, c.member.limit + 1, 0.3f, 0.2f, 0.5f};
            RunWave(fish, c.member, out);
            EXPECT_EQ(w.m_phase, 0.0f) << c.name;
            EXPECT_EQ(w.m_counter, 0) << c.name;
        }
    }
    // Species 11's second wave moves its phase by block 3's step.
    CProbeFish eleven(kProbe11);
    // Block 9's own step is 0.1, yet its phase must move by block 3's step while its step stays
    // 0.1.
    eleven.m_waves[9] = FishWave{0.0f, 6, 0.3f, 0.2f, 0.1f};
    eleven.m_waves[3].m_step = 0.52359873f;
    float out[25];
    RunWave(eleven, fish_waves::k11BendWave2, out);
    EXPECT_EQ(eleven.m_waves[9].m_phase, 0.52359873f);
    EXPECT_EQ(eleven.m_waves[9].m_step, 0.1f);
}

// Sets a block to phase 0.4, 0.3, 0.2 and step 0.5, then compares each family's output with sine
// formulas built from those numbers.
TEST(FishWaveFamilies, EachFamilyWritesItsShape)
{
    CProbeFish fish(kProbe12);
    auto set = [&](int block) { fish.m_waves[block] = FishWave{0.4f, 0, 0.3f, 0.2f, 0.5f}; };
    // sin(k times i times 0.3 plus 0.4): the block's 0.3 and phase 0.4, with k multiplying the
    // index; e.g. sine(0) is sin(0.4), about 0.389.
    auto sine = [](int i, int k = 1) { return static_cast<float>(std::sin(static_cast<float>(k * i) * 0.3f + 0.4f)); };
    float out[45];

    set(3);
    // Plain: entry i is sine(i) times 0.2, so entry 0 is about 0.078.
    RunWave(fish, fish_waves::Plain(3, 8), out);
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(out[i], sine(i) * 0.2f) << "plain " << i;

    // k = 10, count 15: entries 0..10 are 0, movement from entry 11.
    set(0);
    // With k = 10 the first moving entry is 11, scaled by 1 times 0.01; entry 14 is scaled by 4
    // times 0.01.
    RunWave(fish, fish_waves::TailRamp(0, 15, 10, 0.01f, 3), out);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(out[i], 0.0f) << "tail ramp " << i;
    for (int i = 11; i < 15; ++i)
        EXPECT_FLOAT_EQ(out[i], (i - 10) * 0.01f * sine(i) * 0.5f) << "tail ramp " << i;

    set(0);
    // Growing: entry i gains a factor i + 1, so entry 3 is four times sine(3) times 0.2.
    RunWave(fish, fish_waves::k20BendWave1, out);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(out[i], sine(i) * 0.2f * (i + 1)) << "growing " << i;

    set(4);
    // Zero head: entry 0 is forced to 0 and entries 1 to 20 follow the plain formula.
    RunWave(fish, fish_waves::k4BendWave4, out);
    EXPECT_EQ(out[0], 0.0f);
    for (int i = 1; i < 21; ++i)
        EXPECT_FLOAT_EQ(out[i], sine(i) * 0.2f) << "zero head " << i;

    set(6);
    // Rising amplitude: entry i uses i times 0.01 in place of the block's 0.2, so entry 0 would be
    // 0 either way.
    RunWave(fish, fish_waves::k4BendWave5, out);
    EXPECT_EQ(out[0], 0.0f);
    for (int i = 1; i < 8; ++i)
        EXPECT_FLOAT_EQ(out[i], i * 0.01f * sine(i)) << "rising " << i;

    // The variant wave by variant; 2 leaves the caller's zeros.
    const struct {
        int variant;
        float gain;
        int k;
    } variants[] = {{0, 3, 1}, {4, 3, 1}, {3, 2, 1}, {5, 4, 3}, {2, 0, 1}};
    // Rows give gain and index multiplier k: variants 0 and 4 share gain 3, 5 triples the index
    // with gain 4, and 2 has gain 0, meaning its entries keep the caller's zeros.
    for (const auto& v : variants) {
        set(1);
        fish.m_variant = v.variant;
        // Zeroed so variant 2, which writes nothing, reads back as 0.
        float arr[10] = {};
        RunWave(fish, fish_waves::k20BendWave2, arr);
        EXPECT_EQ(arr[0], 0.0f);
        EXPECT_FLOAT_EQ(arr[1], sine(1, v.k) * 0.2f * v.gain * 0.5f) << v.variant;
        for (int i = 2; i < 10; ++i)
            EXPECT_FLOAT_EQ(arr[i], sine(i, v.k) * 0.2f * v.gain) << "variant " << v.variant << " " << i;
    }
    // Back to variant 0 so the sections below are not shaped by variant 2.
    fish.m_variant = 0;

    // Ramps: zeros while the toggle is set; i x slope (falling: (n - i) x
    // slope from entry 1) once it is clear.
    for (bool toggle : {true, false}) {
        fish.m_swimToggle = toggle;
        // The ramp slope 0.003 is taken from block 1, the falling ramp's 0.005 from block 2; the
        // expected values below use exactly these.
        fish.m_waves[1].m_amplitude = 0.003f;
        fish.m_waves[2].m_amplitude = 0.005f;
        float ramp[6], falling[4];
        // With the toggle clear, ramp entry 5 is 5 times 0.003 and falling entry 1 is 3 times
        // 0.005.
        RunWave(fish, fish_waves::k12BendRamp, ramp);
        RunWave(fish, fish_waves::k4BendRamp, falling);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ramp[i], toggle ? 0.0f : i * 0.003f) << i;
        EXPECT_EQ(falling[0], 0.0f);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(falling[i], toggle ? 0.0f : (4 - i) * 0.005f) << i;
    }

    // A block the constructor never set stays silent however often it runs.
    CProbeFish silent(kProbe11);
    for (int call = 0; call < 30; ++call) {
        float arr[25];
        RunWave(silent, fish_waves::k11BendWave2, arr);
        for (float a : arr)
            ASSERT_EQ(a, 0.0f);
    }
}

// Each flip member runs two periods from toggle set; the toggle must invert on calls 52 and 104
// for species 13, or 22 and 44 for species 4, and nowhere else.
TEST(FishWaveFamilies, FlipsInvertTheToggleOnTheirPeriods)
{
    const struct {
        FishWaveMember member;
        int period;
    } cases[] = {{fish_waves::k13BendFlip, 52}, {fish_waves::k4BendFlip, 22}};
    for (const auto& c : cases) {
        CProbeFish fish(kProbe12);
        // Counter 0 and slope 0.003 make entry 2 either 0 or 0.006 depending on the toggle.
        fish.m_waves[1].m_counter = 0;
        fish.m_waves[1].m_amplitude = 0.003f;
        fish.m_swimToggle = true;
        float out[7];
        for (int call = 1; call <= 2 * c.period; ++call) {
            const bool before = fish.m_swimToggle;
            RunWave(fish, c.member, out);
            // The ramp follows the toggle found on entry.
            EXPECT_EQ(out[2], before ? 0.0f : 2 * 0.003f);
            EXPECT_EQ(fish.m_swimToggle, call % c.period == 0 ? !before : before) << call;
        }
    }
    // Counter 50 counts to 51; at 51 the ramp uses the old toggle, then flips.
    CProbeFish fish(kProbe12);
    fish.m_swimToggle = false;
    fish.m_waves[1] = FishWave{0, 50, 0, 0.003f, 0};
    float out[7];
    RunWave(fish, fish_waves::k13BendFlip, out);
    EXPECT_EQ(fish.m_waves[1].m_counter, 51);
    EXPECT_FALSE(fish.m_swimToggle);
    RunWave(fish, fish_waves::k13BendFlip, out);
    EXPECT_EQ(out[1], 0.003f);
    EXPECT_EQ(fish.m_waves[1].m_counter, 0);
    EXPECT_TRUE(fish.m_swimToggle);
}

TEST(FishWaveFamilies, HeadEntriesStayWithinShortArrays)
{
    // Families 4 to 6 set entry 0 (and the variant wave halves entry 1)
    // whatever the count; arrays shorter than that are not written past.
    for (FishWaveMember m : {fish_waves::k20BendWave2, fish_waves::k4BendWave4, fish_waves::k4BendWave5}) {
        for (int count : {0, 1}) {
            CProbeFish fish(kProbe12);
            fish.m_waves[m.block] = FishWave{0.4f, 0, 0.3f, 0.2f, 0.5f};
            // m is a loop copy, so changing count leaves the shared member constant alone.
            m.count = count;
            // Sentinel 7s: count 0 must leave all three, count 1 only entry 0, even for the
            // variant wave that would otherwise halve entry 1.
            float arr[3] = {7.0f, 7.0f, 7.0f};
            RunWave(fish, m, arr);
            EXPECT_EQ(arr[0], count ? 0.0f : 7.0f);
            EXPECT_EQ(arr[1], 7.0f);
        }
    }
}

// Walks every recorded use of a wave member: the block must exist within its class's waveCount,
// the count within 1 to 45, ramps and flips must use block 1, and tail ramps limit 5 for species
// 4, 3 for all others.
TEST(FishWaveFamilies, EveryMemberFitsItsClassRecord)
{
    for (int i = 0; i < g_fishWaveUseCount; ++i) {
        const FishWaveUse& use = g_fishWaveUses[i];
        // The using routine's name, attached to each failure.
        const std::string what = use.routine;
        EXPECT_GE(use.member.block, 0) << what;
        EXPECT_LT(use.member.block, g_fishClassTable[use.cls].waveCount) << what;
        EXPECT_GT(use.member.count, 0) << what;
        EXPECT_LE(use.member.count, 45) << what;
        const FishWaveFamily f = use.member.family;
        if (f == FishWaveFamily::Ramp || f == FishWaveFamily::Flip) {
            EXPECT_EQ(use.member.block, 1) << what;
        }
        if (f == FishWaveFamily::TailRamp) {
            EXPECT_EQ(use.member.limit, use.cls == kFishSpecies4 ? 5 : 3) << what;
        }
    }
}
