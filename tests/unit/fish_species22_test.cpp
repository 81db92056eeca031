// Species 22: construction, the wave and jaw cadences, what Draw emits, and
// its swimming behaviour (limits, walls, turn types, the depth band, wander).
#include "fish/FishMeshData.h"
#include "fish/FishSpecies22.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Placed forwards to the shared LevelFish fixture, adding the starting x and y so the wall cases
// can begin outside a limit.
CFishSpecies22 Placed(int size = 4, float z = -60.0f, float x = 0.0f, float y = 0.0f)
{
    return fixture::LevelFish<CFishSpecies22>(size, z, x, y);
}

} // namespace

TEST(FishSpecies22, ConstructorDrawsFiveValuesInOrder)
{
    // For each seed, replaying the sequence shows the constructor takes exactly five CrtRand
    // values in this order. That gives a size factor of 2 to 8, a target pitch of 0 to 44, a
    // heading of 0 to 179, a jaw counter of 0 to 14 and a wander count of 0 to 199.
    for (unsigned seed : {1u, 99u, 31337u}) {
        CrtSrand(seed);
        const CFishSpecies22 fish;
        // The first draw after construction must equal the sixth replayed draw, which proves the
        // constructor consumed nothing more.
        const int next = CrtRand();
        CrtSrand(seed);
        EXPECT_EQ(fish.m_sizeFactor, CrtRand() % 7 + 2);
        EXPECT_EQ(fish.m_targetPitch, static_cast<float>(CrtRand() % 45));
        EXPECT_EQ(fish.m_targetHeading, static_cast<float>(CrtRand() % 180));
        EXPECT_EQ(fish.m_waves[1].m_counter, CrtRand() % 15); // the jaw flip's counter
        EXPECT_EQ(fish.m_wanderFrames, CrtRand() % 200);
        EXPECT_EQ(CrtRand(), next) << "no further draws";
        EXPECT_EQ(fish.m_waves[2].m_counter, 0);
    }
    // These values do not depend on the random draws, so an unseeded fish is enough.
    const CFishSpecies22 fish;
    EXPECT_TRUE(fish.m_swimToggle);
    EXPECT_EQ(fish.m_speed, 0.1f);
    EXPECT_EQ(fish.m_mode, 8);
    EXPECT_EQ(fish.m_finLimit, 0.008f);
    EXPECT_EQ(fish.m_finStep, 0.002f);
    EXPECT_EQ(fish.m_finAngle, 0.0f);
    EXPECT_FLOAT_EQ(fish.m_waves[1].m_amplitude, 0.003f); // flip slope
    EXPECT_FLOAT_EQ(fish.m_waves[2].m_amplitude, 0.003f); // ramp slope
    // Tail, two dorsals, pectorals, pelvics, anal, tail fin.
    const float freq[] = {0.224399f, 1.570796f, 1.570796f, 0.130900f, 0.157080f, 1.570796f, 0.785398f};
    const float amp[] = {0.01f, 0.01f, 0.01f, 0.05f, 0.01f, 0.01f, 0.03f};
    const float step[] = {0.523599f, 0.523599f, 0.523599f, 0.392699f, 0.392699f, 0.523599f, 0.523599f};
    // The three arrays above run in parallel, and blocks maps each entry to its wave block; blocks
    // 1 and 2 hold the slopes checked just above.
    const int blocks[] = {0, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 7; ++k) {
        const FishWave& w = fish.m_waves[blocks[k]];
        EXPECT_FLOAT_EQ(w.m_frequency, freq[k]) << k;
        EXPECT_FLOAT_EQ(w.m_amplitude, amp[k]) << k;
        EXPECT_FLOAT_EQ(w.m_step, step[k]) << k;
        EXPECT_EQ(w.m_phase, 0.0f);
        EXPECT_EQ(w.m_counter, 0);
    }
}

TEST(FishSpecies22, DrawEmitsItsTablesWithTheAnalFinTwice)
{
    CrtSrand(3);
    auto fish = Placed();
    CRecordingSink sink;
    // Body 448, jaws 64 + 48, dorsals 10 + 14, pectorals 2 x 28, pelvics
    // 2 x 14, anal 88, stalk 72 and tail fin 18, eyes 2 x 30, anal 88.
    ASSERT_NO_FATAL_FAILURE(fixture::ExpectSteadyDraws(fish, sink, 994, 53));
    // The anal fin's two passes are the same vertices.
    const auto v = sink.Vertices();
    // The first anal pass starts at 668, after the body, jaws, dorsals, pectorals and pelvics; the
    // second is the last 88 of 994, starting at 906.
    const size_t first = 448 + 64 + 48 + 10 + 14 + 56 + 28;
    const size_t second = 994 - 88;
    for (size_t i = 0; i < 88; ++i) {
        // Positions and texture coordinates are compared; normals are not.
        EXPECT_EQ(v[first + i].position, v[second + i].position) << i;
        EXPECT_EQ(v[first + i].texCoord, v[second + i].texCoord) << i;
    }
}

TEST(FishSpecies22, WavesAndJawsKeepTheirCadences)
{
    auto fish = Placed();
    // The jaw counter starts at 0, so the mouth should switch on frames 22 and 44 only.
    fish.SetAttracted(true); // no wandering
    fish.m_waves[1].m_counter = 0;
    fish.m_swimToggle = true;
    CRecordingSink sink;
    // Phases step on every 7th frame (limit 5) or every 4th (limit 2).
    const struct {
        int block, period;
    } cadences[] = {{0, 7}, {3, 7}, {4, 4}, {5, 4}, {6, 4}, {7, 7}, {8, 7}};
    int flips = 0;
    for (int frame = 1; frame <= 44; ++frame) {
        const bool before = fish.m_swimToggle;
        fish.Draw();
        sink.Clear();
        if (fish.m_swimToggle != before) {
            ++flips;
            EXPECT_EQ(frame % 22, 0) << "the mouth switches on every 22nd frame";
        }
        for (const auto& c : cadences)
            EXPECT_FLOAT_EQ(fish.m_waves[c.block].m_phase,
                            static_cast<float>(frame / c.period) * fish.m_waves[c.block].m_step)
                << "block " << c.block << " frame " << frame;
    }
    EXPECT_EQ(flips, 2);

    // The mouth: both jaws shut while the toggle is set, open by i x 0.003
    // (times the size) while it is clear; the snout column moves most.
    for (bool open : {false, true}) {
        // At size 8 the snout column, index 3, opens by 8 x 3 x 0.003 = 0.072.
        auto f = Placed(8);
        f.SetAttracted(true);
        f.m_swimToggle = !open;
        f.m_waves[1].m_counter = 0;
        sink.Clear();
        f.Draw();
        const auto v = sink.Vertices();
        // The upper jaw starts after the body's 448 vertices and the lower jaw 64 later, at 512.
        // Strips alternate rings, so index 6 is column 3 of ring 0.
        const size_t upper = 448, lower = 448 + 64;
        // First strip, column 3: ring 0 and ring 1 of the upper jaw, then the
        // lower jaw's ring 0.
        const FishVertex& u = g_fish22Mesh[kFish22UpperJaw].At(0, 3);
        const FishVertex& l = g_fish22Mesh[kFish22LowerJaw].At(0, 3);
        const float lift = open ? 8 * 3 * 0.003f : 0.0f;
        EXPECT_NEAR(v[upper + 6].position[2], 8 * u.z + lift, 1e-5f);
        EXPECT_NEAR(v[lower + 6].position[2], 8 * l.z - lift, 1e-5f);
        const FishVertex& u0 = g_fish22Mesh[kFish22UpperJaw].At(0, 0);
        // Column 0 opens by 0 x 0.003, so it stays at its table value.
        EXPECT_NEAR(v[upper].position[2], 8 * u0.z, 1e-5f) << "the jaws' root stays";
    }
}

TEST(FishSpecies22, TailWaveAndEyesScaleWithTheFish)
{
    // Both sizes use the same seed and setup, so they draw the same random values and take the
    // same fin walk.
    auto run = [](int size) {
        CrtSrand(5);
        auto fish = Placed(size);
        fish.SetAttracted(true);
        fish.m_waves[0].m_phase = 1.0f;
        fish.m_finAngle = 0.008f;
        fish.m_targetPitch = 30.0f; // the fin walk only climbs: stays at its limit
        CRecordingSink sink;
        fish.Draw();
        return std::make_pair(sink.Vertices(), fish.m_finAngle);
    };
    const auto [small, walk2] = run(2);
    const auto [large, walk] = run(8);
    // An equal walk at sizes 2 and 8 shows the fin walk does not depend on the size factor.
    EXPECT_EQ(walk, walk2);
    EXPECT_LE(std::fabs(walk), 0.008f);
    const FishPart& body = g_fish22Mesh[kFish22Body];
    for (int c = 0; c < 14; ++c) {
        // Index 2c is the ring-0 vertex of column c in the first body strip; the sway is its drawn
        // y less the table y scaled by size.
        const float sway2 = small[2 * c].position[1] - 2 * body.At(0, c).y;
        const float sway8 = large[2 * c].position[1] - 8 * body.At(0, c).y;
        if (c <= 10) {
            EXPECT_NEAR(sway2, 0.0f, 1e-6f) << "column " << c << " does not sway";
        } else {
            EXPECT_GT(std::fabs(sway2), 1e-6f) << c;
            // The sway scales linearly with size, so 8 / 2 gives four times the size-2 sway.
            EXPECT_NEAR(sway8, 4 * sway2, 1e-5f) << c;
        }
    }
    // The left eye's first vertex: moved by the fin walk in x and z, scaled.
    const size_t eye = 994 - 88 - 60;
    // The left eye starts at 846, which is 994 less the second anal pass of 88 and both eyes' 60.
    const FishVertex& p = g_fish22Mesh[kFish22EyeLeft].At(0, 0);
    EXPECT_NEAR(large[eye].position[0], 8 * p.x + 8 * walk, 1e-5f);
    EXPECT_NEAR(large[eye].position[2], 8 * p.z + 8 * walk, 1e-5f);
    EXPECT_NEAR(large[eye].position[1], 8 * p.y, 1e-5f);
}

TEST(FishSpecies22, LimitsWallsAndTurns)
{
    auto fish = Placed();
    EXPECT_EQ(fish.m_yTop, 40.0f);
    EXPECT_EQ(fish.m_yBottom, -17.0f);
    EXPECT_EQ(fish.m_zLimit, -41.0f);
    EXPECT_FLOAT_EQ(fish.m_halfExtents[1], 0.35038799f);
    EXPECT_FLOAT_EQ(fish.m_halfExtents[2], 0.38044801f);

    // Headings past a full turn fold to half a turn.
    for (const auto& h : {std::pair<float, float>{361.0f, 180.0f}, {-361.0f, -180.0f}}) {
        // With no turn pending, MoveStep folds 361 to 180 and -361 to -180.
        auto f = Placed();
        f.m_heading = f.m_targetHeading = h.first;
        f.MoveStep();
        EXPECT_EQ(f.m_heading, h.second);
    }

    // In order, the turn cases show that a command arriving while the heading differs from the
    // target changes nothing, even at 400. Type 7 drops the fraction of its angle, and a target
    // past 360 is clamped there. Type 4 acts only inside the depth band: it adds 90 (100 to 190),
    // except that a heading above 180 or below -180 moves 90 toward zero and -90 goes to -180.
    // Type 1 takes 180 off, so 200 becomes 20.
    const struct {
        const char* name;
        float heading, target, angle;
        bool dir;
        int type;
        float z, expected;
    } turns[] = {
        {"busy: nothing, not even the clamp", 0.0f, 400.0f, 12.0f, true, 7, -60, 400.0f},
        {"type 7 whole degrees", 0.0f, 0.0f, -12.7f, true, 7, -60, -12.0f},
        {"type 7 the other way", 0.0f, 0.0f, 12.7f, false, 7, -60, 12.0f},
        {"type 4 outside the band", 100.0f, 100.0f, 0.0f, true, 4, -60, 100.0f},
        {"type 4 at -75 exactly", 100.0f, 100.0f, 0.0f, true, 4, -75, 100.0f},
        {"type 4 in the band", 100.0f, 100.0f, 0.0f, true, 4, -70, 190.0f},
        {"type 4 above 180", 200.0f, 200.0f, 0.0f, true, 4, -80, 110.0f},
        {"type 4 below -180", -200.0f, -200.0f, 0.0f, true, 4, -80, -110.0f},
        {"type 4 at -90", -90.0f, -90.0f, 0.0f, true, 4, -80, -180.0f},
        {"type 1 reverses", 200.0f, 200.0f, 0.0f, false, 1, -60, 20.0f},
        {"clamp at 360", 300.0f, 300.0f, 100.0f, false, 7, -60, 360.0f},
    };
    for (const auto& t : turns) {
        auto f = Placed(4, t.z);
        f.m_heading = t.heading;
        f.m_targetHeading = t.target;
        // The direction flags are refreshed from the new heading before the command is given.
        f.UpdateDirectionFlags();
        f.TurnCommand(t.angle, t.dir, t.type);
        EXPECT_EQ(f.m_targetHeading, t.expected) << t.name;
    }

    // In order, a fish at -75.05 still facing -x is pushed back to -73, its target reversed to 180
    // and wall 1 recorded. One already heading back just moves 0.1 to -79.9. Past the top or
    // bottom the fish is held at 40 or -17, its target pitch changes sign, its depth moves 0.1
    // toward zero, wall 5 or 6 is recorded and its speed drops to 0.025.
    const struct {
        const char* name;
        float x, y, z, heading, targetPitch;
        float wantX, wantY, wantZ;
        int wall;
        float wantTarget, wantPitch;
    } walls[] = {
        // Left of the limit, still facing it: back inside, reversed.
        {"left", -75.05f, 0, -60, 0, 0, -73.0f, 0, -60, 1, 180.0f, 0},
        // Left of the limit but already heading back: left alone.
        {"left, heading back", -80.0f, 0, -60, 180.0f, 0, -79.9f, 0, -60, 0, 180.0f, 0},
        {"above the top", 0, 40.5f, -60, 90.0f, 20.0f, 0, 40.0f, -59.9f, 5, 90.0f, -20.0f},
        {"below the bottom", 0, -17.5f, -60, 90.0f, -10.0f, 0, -17.0f, -59.9f, 6, 90.0f, 10.0f},
    };
    for (const auto& w : walls) {
        auto f = Placed(4, w.z, w.x, w.y);
        f.m_heading = f.m_targetHeading = f.m_turnStart = w.heading;
        f.m_targetPitch = w.targetPitch;
        f.MoveStep();
        EXPECT_NEAR(f.m_position[0], w.wantX, 0.02f) << w.name;
        EXPECT_NEAR(f.m_position[1], w.wantY, 0.06f) << w.name;
        EXPECT_NEAR(f.m_position[2], w.wantZ, 0.02f) << w.name;
        EXPECT_EQ(f.m_wallHit, w.wall) << w.name;
        EXPECT_EQ(f.m_targetHeading, w.wantTarget) << w.name;
        EXPECT_EQ(f.m_targetPitch, w.wantPitch) << w.name;
        if (w.wall >= 5) {
            EXPECT_EQ(f.m_speed, 0.025f) << w.name;
        }
    }

    // The frame after a side-wall hit completes the turn at once.
    auto hit = Placed(4, -60.0f, -75.05f);
    // The side-wall hit sets the target to 180. The next TurnBend over 14 segments then completes
    // at once, bringing the heading and every segment angle to 180.
    hit.MoveStep();
    float turn[14];
    hit.TurnBend(turn, 14, hit.m_targetHeading);
    EXPECT_EQ(hit.m_heading, 180.0f);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(turn[i], 180.0f);
        EXPECT_EQ(hit.m_segmentAngles[i], 180);
    }

    // The depth band: (-90, -75) and (-75, -60), open at both ends.
    const std::pair<float, bool> band[] = {{-60.0f, false}, {-60.5f, true}, {-75.0f, false},
                                           {-75.5f, true},  {-89.5f, true}, {-90.0f, false}};
    // -60, -75 and -90 themselves fall outside the band, while depths just inside each end fall in
    // it.
    for (const auto& b : band) {
        auto f = Placed(4, b.first);
        EXPECT_EQ(f.InDepthBand(), b.second) << b.first;
    }
}

TEST(FishSpecies22, WanderRetunesEveryWaveAndTurnsOnlyInTheBand)
{
    // Held: attracted or marked fish do not count.
    for (int held = 0; held < 2; ++held) {
        // Pass 0 holds the fish as attracted and pass 1 as marked; in either case Draw leaves the
        // wander count at 10.
        auto f = Placed();
        f.m_wanderFrames = 10;
        f.m_attracted = held == 0;
        f.m_marked = held == 1;
        CRecordingSink sink;
        f.Draw();
        EXPECT_EQ(f.m_wanderFrames, 10);
    }
    const struct {
        float z;
        bool turns;
    } cases[] = {{-70.0f, true}, {-80.0f, true}, {-75.0f, false}, {-50.0f, false}};
    // With a count past 400 and seed 11, Wander resets the count below 200 and gives a new pitch
    // of the other sign. It turns only at -70 and -80, inside the band, and not at -75 or -50.
    for (const auto& c : cases) {
        auto f = Placed(4, c.z);
        f.m_heading = f.m_targetHeading = 100.0f;
        f.m_targetPitch = 10.0f;
        f.m_wanderFrames = 401;
        CrtSrand(11);
        f.Wander();
        EXPECT_LT(f.m_wanderFrames, 200);
        EXPECT_EQ(f.m_targetHeading != 100.0f, c.turns) << c.z;
        EXPECT_LE(f.m_targetPitch, -5.0f) << "a new pitch of the other sign";
        EXPECT_FALSE(f.m_swimToggle);
        // Every block back to its frequency, amplitude and step times 1.5.
        EXPECT_FLOAT_EQ(f.m_waves[5].m_amplitude, 0.075f);
        EXPECT_FLOAT_EQ(f.m_waves[5].m_step, 0.392699f * 1.5f);
        EXPECT_FLOAT_EQ(f.m_waves[8].m_amplitude, 0.045f);
        EXPECT_FLOAT_EQ(f.m_waves[0].m_frequency, 0.224399f);
    }
}
