// Species 11, 12, 13, 15, 18, 19 and 20: their construction, the vertices each
// Draw emits, the animation that shows in them, and their mesh tables'
// layouts, extents and texture regions.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies10.h"
#include "fish/FishSpecies11.h"
#include "fish/FishSpecies4.h"
#include "fish/FishSpecies12.h"
#include "fish/FishSpecies13.h"
#include "fish/FishSpecies15.h"
#include "fish/FishSpecies18.h"
#include "fish/FishSpecies19.h"
#include "fish/FishSpecies20.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Builds a level fish of the given species under a fixed seed and draws it `frames` times, keeping
// only the last frame's calls. It checks that nothing failed, that every PushMatrix has a
// PopMatrix and that every Begin opens a GL_QUAD_STRIP. It returns the vertex count of each
// Begin/End block, so the size of the result is the strip count and its sum is the vertex total.
template <class Fish>
std::vector<size_t> Blocks(int variant = 0, int frames = 1)
{
    // Seeding before the fixture builds the fish makes its constructor's random draws, and so
    // every count below, the same on each call.
    CrtSrand(3);
    auto fish = fixture::LevelFish<Fish>();
    CRecordingSink sink;
    for (int i = 0; i < frames; ++i) {
        // Clearing at the top of each pass leaves only the final frame in the sink, while the
        // earlier passes still advance the fish's animation state.
        sink.Clear();
        fish.Draw(variant);
    }
    EXPECT_EQ(sink.Errors(), 0);
    EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix));
    for (const GLCall& call : sink.Calls())
        if (call.op == GLOp::Begin) {
            EXPECT_EQ(call.mode, static_cast<GLenum>(GL_QUAD_STRIP));
        }
    // Draw must record the variant it was given even when that variant draws nothing; the cases
    // for species 20 variants 1 and -2 rely on this.
    EXPECT_EQ(fish.m_variant, variant);
    return sink.VerticesPerBlock();
}

// The `size_t{0}` start makes std::accumulate add in size_t rather than int.
size_t Sum(const std::vector<size_t>& v) { return std::accumulate(v.begin(), v.end(), size_t{0}); }

} // namespace

// For each species, the constructor's calls to CrtRand are replayed from the same seed in order:
// size factor 2..8, pitch 0..44, heading 0..179, two ramp counters 0..14 when the species ramps,
// then wander frames 0..199. Comparing the next draw with the one taken right after construction
// shows that the constructor made exactly that many draws.
TEST(FishModels4, ConstructorsDrawTheirParametersInOrder)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<CFishModel>()> make;
        // When false, as for species 20, no ramp counters are drawn, so the wander draw comes
        // straight after the heading.
        bool ramps;
        float speed;
        // Species 4 overrides this with 0.01; every other case uses the default.
        float slope = 0.003f; // block 1's ramp slope
        float finLimit = 0.008f; // species 10 sets none of its three spare floats
    } cases[] = {
        {"4", [] { return std::make_unique<CFishSpecies4>(); }, true, 0.1f, 0.01f},
        {"10", [] { return std::make_unique<CFishSpecies10>(); }, true, 0.05f, 0.003f, 0.0f},
        {"11", [] { return std::make_unique<CFishSpecies11>(); }, true, 0.05f},
        {"12", [] { return std::make_unique<CFishSpecies12>(); }, true, 0.05f},
        {"13", [] { return std::make_unique<CFishSpecies13>(); }, true, 0.05f},
        {"15", [] { return std::make_unique<CFishSpecies15>(); }, true, 0.05f},
        {"18", [] { return std::make_unique<CFishSpecies18>(); }, true, 0.05f},
        {"19", [] { return std::make_unique<CFishSpecies19>(); }, true, 0.05f},
        {"20", [] { return std::make_unique<CFishSpecies20>(); }, false, 0.1f},
    };
    for (const auto& c : cases) {
        // The first pass only learns which value follows the constructor's draws; the reseed below
        // replays the same sequence for checking.
        CrtSrand(77);
        const auto fish = c.make();
        const int next = CrtRand();
        CrtSrand(77);
        // `% 7 + 2` maps any draw to 2..8, so the size factor is never below 2.
        EXPECT_EQ(fish->m_sizeFactor, CrtRand() % 7 + 2) << c.name;
        EXPECT_EQ(fish->m_targetPitch, static_cast<float>(CrtRand() % 45)) << c.name;
        EXPECT_EQ(fish->m_targetHeading, static_cast<float>(CrtRand() % 180)) << c.name;
        if (c.ramps) {
            // The two counters are drawn in this order, block 1 before block 2, and each falls in
            // 0..14.
            EXPECT_EQ(fish->m_waves[1].m_counter, CrtRand() % 15) << c.name;
            EXPECT_EQ(fish->m_waves[2].m_counter, CrtRand() % 15) << c.name;
            EXPECT_EQ(fish->m_waves[1].m_amplitude, c.slope) << c.name;
        }
        EXPECT_EQ(fish->m_wanderFrames, CrtRand() % 200) << c.name;
        // If the constructor drew one value more or fewer, this draw would be shifted and differ
        // from `next`.
        EXPECT_EQ(CrtRand(), next) << c.name;
        EXPECT_EQ(fish->m_speed, c.speed) << c.name;
        EXPECT_EQ(fish->m_finLimit, c.finLimit) << c.name;
        // The fin step is 0.002 exactly when a fin limit is set, so species 10, whose limit is 0,
        // also gets a zero step.
        EXPECT_EQ(fish->m_finStep, c.finLimit > 0.0f ? 0.002f : 0.0f) << c.name;
        EXPECT_TRUE(fish->m_swimToggle);
        // Every species here starts with the toggle set and mode 8, whatever its random draws.
        EXPECT_EQ(fish->m_mode, 8);
    }
    // The blocks the constructors leave unset stay silent: species 18's
    // pectoral and anal waves, species 19's pectoral wave.
    CFishSpecies18 f18;
    CFishSpecies19 f19;
    // Blocks 4 and 8 of species 18 must be zero in both amplitude and step; a zero amplitude alone
    // would not stop the phase from advancing.
    for (int b : {4, 8}) {
        EXPECT_EQ(f18.m_waves[b].m_amplitude, 0.0f);
        EXPECT_EQ(f18.m_waves[b].m_step, 0.0f);
    }
    EXPECT_EQ(f19.m_waves[4].m_amplitude, 0.0f);
    // These frequencies are compared with EXPECT_EQ, so the constructors must store these exact
    // float values.
    EXPECT_EQ(f18.m_waves[0].m_frequency, 0.26179937f);
    EXPECT_EQ(f19.m_waves[9].m_frequency, 0.39269906f);
    CFishSpecies20 f20;
    EXPECT_EQ(f20.m_waves[0].m_frequency, 0.7853981f);
    EXPECT_EQ(f20.m_waves[1].m_step, 0.52359873f);
    // Species 13's blocks (frequency, amplitude, step); 4, 6 and 8 stay unset.
    CFishSpecies13 f13;
    // Blocks 1 and 2 are left out of this table: block 1's slope is covered by the first loop, and
    // block 2 is checked on its own below.
    const struct {
        int block;
        float frequency, amplitude, step;
    } blocks13[] = {{0, 0.09817477f, 0.01f, 0.3926991f}, {3, 0.1963495f, 0.01f, 0.5235987f},
                    {4, 0, 0, 0}, {5, 0.1308997f, 0.01f, 0.3926991f}, {6, 0, 0, 0},
                    {7, 0.1570796f, 0.03f, 0.3926991f}, {8, 0, 0, 0}, {9, 0.7853981f, 0.01f, 0.5235987f},
                    {10, 0.7853981f, 0.02f, 0.3926991f}};
    for (const auto& b : blocks13) {
        // EXPECT_FLOAT_EQ accepts a few ULPs of difference, so these seven-digit literals need not
        // match the stored floats bit for bit.
        EXPECT_FLOAT_EQ(f13.m_waves[b.block].m_frequency, b.frequency) << b.block;
        EXPECT_FLOAT_EQ(f13.m_waves[b.block].m_amplitude, b.amplitude) << b.block;
        EXPECT_FLOAT_EQ(f13.m_waves[b.block].m_step, b.step) << b.block;
        // Every listed block starts at phase zero, including the unset blocks 4, 6 and 8.
        EXPECT_EQ(f13.m_waves[b.block].m_phase, 0.0f) << b.block;
    }
    // Block 2 is the second ramp group; its amplitude is the same 0.003 slope the first test
    // expects for block 1.
    EXPECT_EQ(f13.m_waves[2].m_amplitude, 0.003f);
    // Species 15: every block but the two ramp groups is a wave.
    CFishSpecies15 f15;
    // The file's own names: 0.19634953 is pi/16 and 0.31415924 is close to pi/10, both as stored
    // floats.
    const float pi16 = 0.19634953f, pi10 = 0.31415924f;
    // Blocks 1 and 2, the ramp groups, carry no frequency. Their 0.003 amplitudes are the ramp
    // slope, and the step check below expects 0 for them.
    const float freq15[11] = {pi16, 0, 0, pi10, pi10, pi10, pi10, pi10, pi16, pi10, pi10};
    const float amp15[11] = {0.03f, 0.003f, 0.003f, 0.01f, 0.02f, 0.02f, 0.02f, 0.005f, 0.03f, 0.03f, 0.02f};
    for (int b = 0; b < 11; ++b) {
        EXPECT_EQ(f15.m_waves[b].m_frequency, freq15[b]) << b;
        EXPECT_EQ(f15.m_waves[b].m_amplitude, amp15[b]) << b;
        EXPECT_EQ(f15.m_waves[b].m_step, b == 1 || b == 2 ? 0.0f : 0.52359873f) << b;
    }
}

// Checks the vertex totals and strip counts of the non-zero variants against the point counts of
// the mesh tables further down.
TEST(FishModels4, EachVariantEmitsTheVerticesItsTablesGive)
{
    // Variant 0 of every species: FishDraw.EveryBuiltSpeciesEmitsTheVerticesItsTablesGive.
    const struct {
        const char* name;
        std::function<std::vector<size_t>()> blocks;
        size_t vertices, strips;
    } cases[] = {
        {"12 variant 1", [] { return Blocks<CFishSpecies12>(1); }, 872, 31},
        {"13 variant 2", [] { return Blocks<CFishSpecies13>(2); }, 838, 32},
        {"18 variant 3", [] { return Blocks<CFishSpecies18>(3); }, 638, 31},
        // Folded wings without patches, a 4-point tail.
        {"20 variant 3", [] { return Blocks<CFishSpecies20>(3); }, 364 + 32, 14 + 4},
        // The lower body only, a 5-point tail.
        {"20 variant 4", [] { return Blocks<CFishSpecies20>(4); }, 208 + 40, 8 + 4},
        // Only the tail and the back fin.
        {"20 variant 5", [] { return Blocks<CFishSpecies20>(5); }, 80 + 16, 4 + 2},
        {"20 variant 1", [] { return Blocks<CFishSpecies20>(1); }, 0, 0},
        {"20 variant -2", [] { return Blocks<CFishSpecies20>(-2); }, 0, 0},
    };
    for (const auto& c : cases) {
        // Each lambda builds a new fish with seed 3, so one case's drawing does not change the
        // next case's state.
        const std::vector<size_t> first = c.blocks();
        EXPECT_EQ(Sum(first), c.vertices) << "species " << c.name;
        EXPECT_EQ(first.size(), c.strips) << "species " << c.name;
    }
}

// Size 2 is used for the jaw half and size 8 for the tail half, so every expected offset is the
// size times a per-unit amount.
TEST(FishModels4, Species13JawsPartAndVariant2IndentsTheTail)
{
    // Offsets of the vertex blocks: body, upper jaw, lower jaw, ... tail.
    const size_t upper = 400, lower = upper + 84, tailAt = lower + 56 + 8 + 20 + 92 + 36 + 24;
    for (bool open : {false, true}) {
        auto fish = fixture::LevelFish<CFishSpecies13>(2);
        // A clear toggle opens the mouth; setting it to !open makes the first pass draw the jaws
        // closed and the second draw them open.
        fish.m_swimToggle = !open;
        // With the counter at zero the toggle does not flip during this frame, so the drawn jaw
        // matches the toggle set just above.
        fish.m_waves[1].m_counter = 0;
        CRecordingSink sink;
        fish.Draw(0);
        const auto v = sink.Vertices();
        // Upper-jaw points 0 to 5 rise by s x 0.003 x k, point 6 stays; the
        // lower jaw's points 0 to 3 sink, 4 to 6 stay.
        for (int k = 0; k < 7; ++k) {
            // At size 2, point k of the upper jaw rises by 2 x 0.003 x k; point 5, for example,
            // rises by 0.03 and point 6 does not move.
            const float rise = open && k < 6 ? 2 * 0.003f * k : 0.0f;
            const float drop = open && k < 4 ? 2 * 0.003f * k : 0.0f;
            // Even offsets inside a strip are points of its first ring, odd offsets points of its
            // second, so the upper jaw reads ring 0 and the lower jaw ring 1.
            EXPECT_NEAR(v[upper + 2 * k].position[2], 2 * g_fish13Mesh[kFish13UpperJaw].At(0, k).z + rise, 1e-6f) << k;
            EXPECT_NEAR(v[lower + 2 * k + 1].position[2], 2 * g_fish13Mesh[kFish13LowerJaw].At(1, k).z - drop, 1e-6f) << k;
        }
        // Opening the jaws moves vertices but emits none extra: both passes total 838.
        EXPECT_EQ(v.size(), 838u);
    }

    // Draw(2) differs from Draw(0) only in the tail edge's x, by s x 0.004 x
    // p(k) with p = 0..14, then 16 down to 1; other variants draw as 0.
    auto draw = [](int variant) {
        auto fish = fixture::LevelFish<CFishSpecies13>(8);
        CRecordingSink sink;
        fish.Draw(variant);
        return sink.Vertices();
    };
    const auto plain = draw(0), indented = draw(2);
    ASSERT_EQ(plain.size(), indented.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        // The tail's 62 vertices alternate between ring 0 and ring 1; only the even ones, the 31
        // points of ring 0, are the edge that shifts.
        const bool edge = i >= tailAt && i < tailAt + 62 && (i - tailAt) % 2 == 0;
        const int k = static_cast<int>(i - tailAt) / 2;
        // p(k) climbs 0..14, then takes 31 - k, giving 16 at k = 15 and 1 at k = 30. At size 8
        // point 15 moves by -8 x 0.004 x 16 = -0.512 in x.
        const float want = edge ? -8 * 0.004f * static_cast<float>(k <= 14 ? k : 31 - k) : 0.0f;
        EXPECT_NEAR(indented[i].position[0] - plain[i].position[0], want, 1e-5f) << i;
        // y and z must match exactly, so the indent touches only x.
        EXPECT_EQ(indented[i].position[1], plain[i].position[1]) << i;
        EXPECT_EQ(indented[i].position[2], plain[i].position[2]) << i;
    }
    // Offset 30 is ring-0 point 15, the deepest notch; this checks the -0.512 from above directly.
    EXPECT_NEAR(plain[tailAt + 30].position[0] - indented[tailAt + 30].position[0], 8 * 0.064f, 1e-5f);
    // ASSERT_EQ returns from the test at the first x that differs, so a variant other than 2 that
    // moved the tail reports only once.
    for (int variant : {1, 3, -7}) {
        const auto other = draw(variant);
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(other[i].position[0], plain[i].position[0]) << variant;
    }
    // With variant 2 the edge reaches no further back than 0.475.
    float back = 0.0f;
    // Using the unscaled tail edge minus the indent, the largest x over all 31 points becomes the
    // rearmost point the indented edge reaches.
    for (int k = 0; k < 31; ++k)
        back = std::max(back, g_fish13Mesh[kFish13Tail].At(0, k).x - 0.004f * static_cast<float>(k <= 14 ? k : 31 - k));
    // The table's own rearmost tail x is 0.499, so without the indent this maximum would be about
    // 0.024 larger.
    EXPECT_NEAR(back, 0.475f, 0.002f);
}

TEST(FishModels4, Species11NeitherTiltsNorWanders)
{
    auto fish = fixture::LevelFish<CFishSpecies11>();
    // Both a non-zero target pitch and a large wander count are set, so any tilt or wander step in
    // Draw would show.
    fish.m_targetPitch = 30.0f;
    fish.m_wanderFrames = 1000;
    const float heading = fish.m_targetHeading;
    CRecordingSink sink;
    for (int i = 0; i < 5; ++i)
        fish.Draw(0);
    // After five frames the pitch is still exactly zero, the wander count and the heading are
    // unchanged, and the fish has still risen in y.
    EXPECT_EQ(fish.m_pitch, 0.0f);
    EXPECT_EQ(fish.m_wanderFrames, 1000);
    EXPECT_EQ(fish.m_targetHeading, heading);
    EXPECT_GT(fish.m_position[1], 0.0f); // it still climbs by its target pitch
    // The sink is created after the fixture builds the fish, so this counts the five Draw calls
    // only: one Rotate each.
    EXPECT_EQ(sink.Count(GLOp::Rotate), 5u);  // only the upright turn
    // Two flip calls a frame: with the counter at 50 the toggle flips in the
    // first frame's second call.
    auto jaws = fixture::LevelFish<CFishSpecies11>();
    // At 50 the counter reaches its limit within the frame, so the toggle flips and the counter
    // goes back to 0.
    jaws.m_waves[1].m_counter = 50;
    jaws.m_swimToggle = true;
    jaws.Draw(0);
    EXPECT_FALSE(jaws.m_swimToggle);
    EXPECT_EQ(jaws.m_waves[1].m_counter, 0);
}

TEST(FishModels4, Species12Variant1NotchesFourFins)
{
    // Two fish built the same way start in the same animation state, so drawing one cannot shift
    // the other's phases.
    auto a = fixture::LevelFish<CFishSpecies12>(2), b = fixture::LevelFish<CFishSpecies12>(2);
    CRecordingSink sink;
    a.Draw(0);
    const auto plain = sink.Vertices();
    sink.Clear();
    b.Draw(1);
    const auto notched = sink.Vertices();
    ASSERT_EQ(plain.size(), notched.size());
    // Dorsal edge: odd points up by 0.03 x s.
    const size_t dorsal = 360 + 72 + 48;
    for (int j = 0; j < 10; ++j)
        EXPECT_NEAR(notched[dorsal + 2 * j + 1].position[2] - plain[dorsal + 2 * j + 1].position[2], j % 2 ? 0.06f : 0.0f, 1e-5f);
    // Tail edge: odd points back by 0.1 x s.
    const size_t tail = dorsal + 20 + 80 + 68 + 90;
    for (int j = 0; j < 31; ++j)
        EXPECT_NEAR(notched[tail + 2 * j].position[0] - plain[tail + 2 * j].position[0], j % 2 ? 0.2f : 0.0f, 1e-5f);
}

TEST(FishModels4, Species18MouthOpensWhileTheToggleIsClear)
{
    for (bool open : {false, true}) {
        // Size 2 doubles every table coordinate, hence the factor 2 on the table z and on each jaw
        // offset.
        auto fish = fixture::LevelFish<CFishSpecies18>(2);
        fish.m_swimToggle = !open;
        fish.m_waves[1].m_counter = 0;
        CRecordingSink sink;
        fish.Draw(0);
        const auto v = sink.Vertices();
        // Upper jaw strips follow the body's 10; point k of its first strip
        // rises by s x 0.003 x k; the lower jaw's points 4 and 5 never move.
        const size_t upper = 10 * 30, lower = upper + 6 * 10;
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(v[upper + 2 * k].position[2], 2 * g_fish18Mesh[kFish18UpperJaw].At(0, k).z + (open ? 2 * 0.003f * k : 0.0f), 1e-6f);
        for (int k = 0; k < 6; ++k) {
            // Only points 0 to 3 of the lower jaw drop when open; at k = 3 the drop is 2 x 0.003 x
            // 3 = 0.018.
            const float drop = open && k < 4 ? 2 * 0.003f * k : 0.0f;
            EXPECT_NEAR(v[lower + 2 * k].position[2], 2 * g_fish18Mesh[kFish18LowerJaw].At(0, k).z - drop, 1e-6f);
        }
    }
}

TEST(FishModels4, Species19FringeAndFlapsWaveOnTheirEdgesOnly)
{
    auto fish = fixture::LevelFish<CFishSpecies19>(3);
    // A non-zero phase on block 9 gives the fringe a visible offset in this very first frame.
    fish.m_waves[9].m_phase = 1.0f;
    fish.m_waves[4] = FishWave{0.5f, 0, 0.3f, 0.02f, 0.1f}; // give the flaps a wave to show
    CRecordingSink sink;
    fish.Draw(0);
    const auto v = sink.Vertices();
    // The fringe comes after body 512, upper face 168, lower face 144, dorsal 28 and anal 28. The
    // flaps follow its 18 vertices and the 56 eye vertices.
    const size_t fringe = 512 + 168 + 144 + 28 + 28, flaps = fringe + 18 + 56;
    bool moved = false;
    for (int k = 0; k < 9; ++k) {
        const FishVertex& in = g_fish19Mesh[kFish19Fringe].At(0, k);
        const FishVertex& out = g_fish19Mesh[kFish19Fringe].At(1, k);
        // The fringe's inner ring, at even offsets, stays exactly at three times the table y.
        EXPECT_NEAR(v[fringe + 2 * k].position[1], 3 * in.y, 1e-6f);
        const float d = v[fringe + 2 * k + 1].position[1] - 3 * out.y;
        // The outer ring may move by at most the amplitude times the size, 3 x 0.03 = 0.09.
        EXPECT_LE(std::fabs(d), 3 * 0.03f + 1e-6f);
        moved = moved || std::fabs(d) > 1e-4f;
    }
    // At least one outer point must have moved by more than 1e-4, so a fringe that never waves
    // fails here.
    EXPECT_TRUE(moved);
    // Flap edge points 9 to 11 get no wave entries; the two flaps mirror.
    for (int k = 0; k < 12; ++k) {
        const FishVertex& e = g_fish19Mesh[kFish19Pectoral].At(0, k);
        const float dy = v[flaps + 2 * k].position[1] - 3 * e.y;
        const float dyMirror = v[flaps + 24 + 2 * k].position[1] + 3 * e.y;
        EXPECT_NEAR(dyMirror, -dy, 1e-5f);
        // Points 9 to 11 of the flap edge must not move even with the flap wave set.
        if (k >= 9) {
            EXPECT_NEAR(dy, 0.0f, 1e-6f) << k;
        }
    }
}

TEST(FishModels4, Species20WingsBeatTogetherAndKnobsFollowTheFinWalk)
{
    auto fish = fixture::LevelFish<CFishSpecies20>(8);
    // Setting phase 1 on block 0 makes the wing lift non-zero in the first frame.
    fish.m_waves[0].m_phase = 1.0f;
    // With the fin angle at 0.008 and its step held at zero, the knob offset at size 8 is 8 x
    // 0.008 = 0.064.
    fish.m_finAngle = 0.008f;
    fish.m_finStep = 0.0f; // hold the fin walk still for this frame
    CRecordingSink sink;
    fish.Draw(0);
    const auto v = sink.Vertices();
    // Body strip 3 (rings 3 and 4) and its mirror: ring 4's wing tip point 6
    // lifts by the same amount on both sides.
    const size_t strip3 = 12 + 3 * 2 * 26, mirror3 = strip3 + 26;
    const FishVertex& tip = g_fish20Mesh[kFish20Body].At(4, 6);
    // Offset 13 is 2 x 6 + 1, point 6 of the strip's second ring, ring 4.
    const float lift = v[strip3 + 13].position[2] - 8 * tip.z;
    EXPECT_GT(std::fabs(lift), 1e-4f);
    EXPECT_NEAR(v[mirror3 + 13].position[2] - 8 * tip.z, lift, 1e-6f);
    EXPECT_NEAR(v[mirror3 + 13].position[1], -v[strip3 + 13].position[1], 1e-6f);
    // Eye knobs: +0.064 in x and z at size 8, y unchanged.
    const size_t knob = 764 - 40;
    const FishVertex& k0 = g_fish20Mesh[kFish20EyeKnob].At(0, 0);
    EXPECT_NEAR(v[knob].position[0], 8 * k0.x + 0.064f, 1e-5f);
    EXPECT_NEAR(v[knob].position[2], 8 * k0.z + 0.064f, 1e-5f);
    EXPECT_NEAR(v[knob].position[1], 8 * k0.y, 1e-6f);
    EXPECT_NEAR(v[knob + 20].position[1], -8 * k0.y, 1e-6f);

    // Variant 3: ring 6 point 0 lies 0.15 x s further forward in strip 6 than
    // in strip 5.
    auto three = fixture::LevelFish<CFishSpecies20>(2);
    sink.Clear();
    three.Draw(3);
    const auto w = sink.Vertices();
    // Variant 3 draws no patches, so strips start at 52 s. Offset 1 of strip 5 is ring 6 point 0
    // as its second ring; offset 0 of strip 6 is the same point as its first ring.
    const float inStrip5 = w[5 * 52 + 1].position[0], inStrip6 = w[6 * 52].position[0];
    EXPECT_NEAR(inStrip6, inStrip5 - 0.3f, 1e-5f);
    // The tail's first point stays on the body (entry 0 is 0).
    auto tailFish = fixture::LevelFish<CFishSpecies20>(4);
    // A phase on block 1 moves the tail's other points while the root point stays fixed.
    tailFish.m_waves[1].m_phase = 1.0f;
    sink.Clear();
    tailFish.Draw(0);
    const auto t = sink.Vertices();
    const FishVertex& root = g_fish20Mesh[kFish20Tail].At(0, 0);
    // At size 4 the tail's first vertex follows the 12 patch and 364 body vertices and keeps 4
    // times the table y.
    EXPECT_NEAR(t[12 + 364].position[1], 4 * root.y, 1e-6f);
}

// ---- the mesh tables -------------------------------------------------------------

namespace {

// Each spec holds one mesh part's expected ring layout, the coordinate box its points fill and the
// texture rectangle their u and v lie in.
struct PartSpec {
    const char* name;
    const FishPart& part;
    std::vector<int> points; // per ring
    float x0, x1, y0, y1, z0, z1;
    float u0, u1, v0, v1;
};

// Every part in the specs uses the same point count on each ring.
std::vector<int> Rings(int rings, int points) { return std::vector<int>(rings, points); }

} // namespace

TEST(FishModels4, MeshTablesHaveTheirLayoutsExtentsAndTextureRegions)
{
    const FishPart* m18 = g_fish18Mesh;
    const FishPart* m19 = g_fish19Mesh;
    const FishPart* m20 = g_fish20Mesh;
    const FishPart* m11 = g_fish11Mesh;
    const FishPart* m12 = g_fish12Mesh;
    const FishPart* m13 = g_fish13Mesh;
    const FishPart* m15 = g_fish15Mesh;
    const PartSpec specs[] = {
        {"15 body", m15[kFish15Body], Rings(6, 15), -0.428f, 0.0791f, -0.0468f, 0, -0.0219f, 0.159f, 0.127f, 0.982f, 1.00f, 1.22f},
        {"15 upper head", m15[kFish15UpperHead], Rings(4, 7), -0.486f, -0.427f, -0.0391f, 0, 0.0378f, 0.107f, 0.0292f, 0.187f, 1.09f, 1.16f},
        {"15 lower head", m15[kFish15LowerHead], Rings(4, 8), -0.5f, -0.427f, -0.0391f, 0, 0.00152f, 0.078f, 0.00586f, 0.152f, 1.05f, 1.13f},
        {"15 dorsal", m15[kFish15Dorsal], Rings(2, 23), -0.163f, 0.275f, -0.00762f, -0.00025f, 0.135f, 0.367f, 0.00586f, 0.994f, 1.50f, 1.77f},
        {"15 pectoral", m15[kFish15Pectoral], Rings(2, 20), -0.329f, -0.230f, -0.109f, -0.0357f, 0.00428f, 0.078f, 0.639f, 0.992f, 1.89f, 2.00f},
        {"15 pelvic", m15[kFish15Pelvic], Rings(2, 10), -0.339f, -0.183f, -0.0465f, -0.00828f, -0.329f, -0.00358f, 0.756f, 0.994f, 1.25f, 1.50f},
        {"15 anal", m15[kFish15Anal], Rings(5, 10), -0.281f, 0.238f, 0.00025f, 0.00663f, -0.367f, 0.0126f, 0.00586f, 0.744f, 1.23f, 1.50f},
        {"15 tail", m15[kFish15Tail], Rings(2, 25), 0.042f, 0.5f, -0.00669f, -0.00025f, -0.13f, 0.205f, 0.00586f, 0.626f, 1.77f, 2.00f},
        {"15 eyes", m15[kFish15Eye], Rings(3, 7), -0.456f, -0.415f, -0.0422f, -0.0193f, 0.053f, 0.093f, 0.639f, 0.855f, 1.77f, 1.88f},
        {"13 body", m13[kFish13Body], Rings(6, 20), -0.414f, 0.359f, -0.0809f, 0, -0.175f, 0.103f, 0.104f, 0.986f, 1.55f, 1.99f},
        {"13 upper jaw", m13[kFish13UpperJaw], Rings(4, 7), -0.499f, -0.407f, -0.0595f, 0, -0.0724f, 0.0359f, 0.00703f, 0.112f, 1.73f, 1.89f},
        {"13 lower jaw", m13[kFish13LowerJaw], Rings(3, 7), -0.5f, -0.406f, -0.0595f, 0, -0.122f, -0.0269f, 0.00586f, 0.113f, 1.63f, 1.78f},
        {"13 dorsal", m13[kFish13Dorsal], Rings(2, 4), -0.0929f, 0.0432f, -0.00206f, -0.00025f, 0.0791f, 0.235f, 0.00586f, 0.24f, 1.01f, 1.27f},
        {"13 rear fin", m13[kFish13RearFin], Rings(2, 10), 0.177f, 0.241f, -0.000532f, -0.00025f, 0.0221f, 0.0548f, 0.213f, 0.334f, 1.29f, 1.35f},
        {"13 pectoral", m13[kFish13Pectoral], Rings(2, 23), -0.307f, -0.186f, -0.224f, -0.0525f, -0.149f, -0.095f, 0.346f, 0.612f, 1.28f, 1.53f},
        {"13 pelvic", m13[kFish13Pelvic], Rings(2, 9), -0.0942f, -0.0141f, -0.0504f, -0.0133f, -0.232f, -0.158f, 0.00586f, 0.202f, 1.29f, 1.49f},
        {"13 anal", m13[kFish13Anal], Rings(2, 12), 0.00215f, 0.234f, 0.00025f, 0.00289f, -0.235f, -0.064f, 0.252f, 0.609f, 1.01f, 1.27f},
        {"13 tail", m13[kFish13Tail], Rings(2, 31), 0.274f, 0.499f, -0.00322f, -0.00025f, -0.181f, 0.139f, 0.622f, 0.992f, 1.01f, 1.53f},
        {"13 head patches", m13[kFish13Patch], Rings(3, 7), -0.456f, -0.369f, -0.0655f, -0.0233f, -0.0723f, 0.0159f, 0.213f, 0.328f, 1.36f, 1.48f},
        {"11 body", m11[kFish11Body], Rings(6, 17), -0.453f, 0.426f, -0.0729f, 0, -0.0653f, 0.0713f, 0.0559f, 0.994f, 1.35f, 1.59f},
        {"11 upper jaw", m11[kFish11UpperJaw], Rings(3, 6), -0.485f, -0.435f, -0.0471f, 0, -0.00165f, 0.045f, 0.0215f, 0.0752f, 1.46f, 1.54f},
        {"11 lower jaw", m11[kFish11LowerJaw], Rings(4, 6), -0.5f, -0.435f, -0.048f, 0, -0.0297f, 0.0201f, 0.00586f, 0.0754f, 1.41f, 1.5f},
        {"11 dorsal", m11[kFish11Dorsal], Rings(2, 9), -0.204f, -0.131f, -0.000854f, -0.00025f, 0.0672f, 0.112f, 0.00586f, 0.321f, 1.6f, 1.79f},
        {"11 pectoral", m11[kFish11Pectoral], Rings(2, 12), -0.294f, -0.201f, -0.157f, -0.0627f, -0.0434f, 0.0419f, 0.00586f, 0.422f, 1.01f, 1.33f},
        {"11 pelvic", m11[kFish11Pelvic], Rings(2, 13), -0.169f, -0.108f, -0.0679f, -0.0164f, -0.112f, -0.0506f, 0.846f, 0.994f, 1.6f, 1.8f},
        {"11 anal", m11[kFish11Anal], Rings(2, 19), -0.12f, 0.433f, 0.00025f, 0.00178f, -0.0989f, 0.00421f, 0.00586f, 0.994f, 1.81f, 1.99f},
        {"11 tail", m11[kFish11Tail], Rings(2, 25), 0.387f, 0.5f, -0.00158f, -0.00025f, -0.024f, 0.0589f, 0.548f, 0.994f, 1.01f, 1.33f},
        {"11 eyes", m11[kFish11Eye], Rings(3, 6), -0.431f, -0.409f, -0.0557f, -0.039f, 0.00271f, 0.0256f, 0.334f, 0.529f, 1.6f, 1.79f},
        {"11 barbels", m11[kFish11Barbel], Rings(2, 4), -0.455f, -0.363f, -0.149f, -0.0406f, -0.0499f, 0.015f, 0.552f, 0.682f, 1.73f, 1.79f},
        {"11 snout strips", m11[kFish11SnoutStrip], Rings(2, 4), -0.475f, -0.457f, -0.0341f, -0.0241f, -0.058f, -0.0185f, 0.463f, 0.529f, 1.16f, 1.3f},
        {"12 body", m12[kFish12Body], Rings(6, 18), -0.459f, 0.333f, -0.0705f, 0, -0.0772f, 0.123f, 0.0541f, 0.993f, 1.34f, 1.70f},
        {"12 upper head", m12[kFish12UpperHead], Rings(4, 6), -0.5f, -0.448f, -0.0333f, 0, -0.006f, 0.0639f, 0.00586f, 0.0672f, 1.48f, 1.59f},
        {"12 lower jaw", m12[kFish12LowerJaw], Rings(3, 6), -0.495f, -0.457f, -0.0333f, 0, -0.0211f, 0.00892f, 0.0116f, 0.0561f, 1.44f, 1.50f},
        {"12 dorsal", m12[kFish12Dorsal], Rings(2, 10), -0.119f, 0.0687f, -0.0018f, -0.00025f, 0.0977f, 0.262f, 0.00586f, 0.324f, 1.71f, 1.99f},
        {"12 pectoral", m12[kFish12Pectoral], Rings(2, 20), -0.316f, -0.16f, -0.175f, -0.0421f, -0.0666f, 0.0267f, 0.342f, 0.725f, 1.71f, 1.99f},
        {"12 pelvic", m12[kFish12Pelvic], Rings(2, 17), -0.0992f, 0.032f, -0.107f, -0.0228f, -0.161f, -0.0593f, 0.736f, 0.993f, 1.71f, 1.96f},
        {"12 anal", m12[kFish12Anal], Rings(2, 45), 0.0253f, 0.319f, -0.00256f, -0.00025f, -0.261f, -0.00948f, 0.62f, 0.994f, 1.01f, 1.33f},
        {"12 tail", m12[kFish12Tail], Rings(2, 31), 0.269f, 0.5f, -0.00354f, -0.00025f, -0.0805f, 0.173f, 0.314f, 0.608f, 1.01f, 1.33f},
        {"12 eyes", m12[kFish12Eye], Rings(3, 9), -0.443f, -0.397f, -0.0498f, -0.0276f, 0.014f, 0.0588f, 0.00914f, 0.3f, 1.01f, 1.29f},
        {"18 body", m18[kFish18Body], Rings(6, 15), -0.457f, 0.334f, -0.0559f, 0, -0.116f, 0.095f, 0.0563f, 0.993f, 1.35f, 1.73f},
        {"18 upper jaw", m18[kFish18UpperJaw], Rings(4, 5), -0.487f, -0.444f, -0.0326f, 0, 0.0159f, 0.0617f, 0.0208f, 0.0719f, 1.58f, 1.67f},
        {"18 lower jaw", m18[kFish18LowerJaw], Rings(3, 6), -0.5f, -0.449f, -0.0326f, 0, -0.021f, 0.0468f, 0.00586f, 0.0657f, 1.52f, 1.63f},
        {"18 dorsal", m18[kFish18Dorsal], Rings(2, 8), 0.147f, 0.262f, -0.00144f, -0.00025f, 0.0647f, 0.148f, 0.287f, 0.632f, 1.01f, 1.26f},
        {"18 pectoral", m18[kFish18Pectoral], Rings(2, 11), -0.265f, -0.136f, -0.156f, -0.0403f, -0.0771f, 0.0605f, 0.655f, 0.994f, 1.74f, 1.99f},
        {"18 pelvic", m18[kFish18Pelvic], Rings(2, 10), -0.126f, -0.0455f, -0.0445f, -0.0154f, -0.148f, -0.0952f, 0.00586f, 0.271f, 1.01f, 1.21f},
        {"18 anal", m18[kFish18Anal], Rings(2, 14), -0.0158f, 0.271f, 0.00025f, 0.00194f, -0.134f, -0.0212f, 0.00586f, 0.642f, 1.74f, 1.99f},
        {"18 tail", m18[kFish18Tail], Rings(2, 15), 0.298f, 0.499f, -0.003f, -0.00025f, -0.0767f, 0.118f, 0.644f, 0.993f, 1.01f, 1.34f},
        {"18 patches", m18[kFish18Patch], Rings(3, 9), -0.449f, -0.379f, -0.0445f, -0.017f, -0.0221f, 0.0471f, 0.00881f, 0.129f, 1.22f, 1.34f},
        {"19 body", m19[kFish19Body], Rings(9, 16), -0.266f, 0.263f, -0.0926f, 0, -0.230f, 0.242f, 0.0789f, 0.744f, 1.01f, 1.60f},
        {"19 upper face", m19[kFish19UpperFace], Rings(8, 6), -0.324f, -0.262f, -0.0574f, 0, -0.000703f, 0.124f, 0.00628f, 0.0845f, 1.30f, 1.45f},
        {"19 lower face", m19[kFish19LowerFace], Rings(7, 6), -0.324f, -0.255f, -0.0557f, 0, -0.118f, 0.00231f, 0.00586f, 0.0921f, 1.15f, 1.30f},
        {"19 dorsal", m19[kFish19Dorsal], Rings(3, 7), 0.0594f, 0.192f, -0.0171f, 0.0171f, 0.209f, 0.499f, 0.00586f, 0.766f, 1.61f, 1.99f},
        {"19 anal", m19[kFish19Anal], Rings(3, 7), 0.0647f, 0.187f, -0.0171f, 0.0171f, -0.500f, -0.198f, 0.0507f, 0.348f, 1.43f, 1.99f},
        {"19 fringe", m19[kFish19Fringe], Rings(2, 9), 0.170f, 0.324f, -0.00551f, 0.00931f, -0.198f, 0.206f, 0.327f, 0.994f, 1.05f, 1.67f},
        {"19 eyes", m19[kFish19Eye], Rings(3, 7), -0.232f, -0.194f, -0.0941f, -0.0745f, 0.0404f, 0.0781f, 0.823f, 0.988f, 1.69f, 1.86f},
        {"19 pectoral", m19[kFish19Pectoral], Rings(2, 12), -0.0955f, -0.0164f, -0.164f, -0.0613f, -0.0230f, 0.0266f, 0.378f, 0.743f, 1.62f, 1.93f},
        {"20 body", m20[kFish20Body], Rings(8, 13), -0.439f, 0.0106f, 0, 0.5f, -0.0795f, 0.0807f, 0.0319f, 0.852f, 1.01f, 1.5f},
        {"20 patches", m20[kFish20Patch], Rings(2, 3), -0.451f, -0.439f, 0.0883f, 0.122f, -0.0257f, -0.0134f, 0.024698f, 0.024698f, 1.62222f, 1.62222f},
        {"20 tail", m20[kFish20Tail], Rings(5, 10), -0.000901f, 0.488f, -0.00437f, 0.00438f, -0.0456f, -0.00272f, 0.871f, 0.929f, 1.01f, 1.67f},
        {"20 back fin", m20[kFish20BackFin], Rings(3, 4), -0.0777f, 0.015f, -0.00958f, 0, -0.0181f, 0.0412f, 0.701f, 0.982f, 1.81f, 1.99f},
        {"20 lobe", m20[kFish20Lobe], Rings(8, 9), -0.486f, -0.379f, -0.119f, -0.0264f, -0.0807f, -0.0176f, 0.486f, 0.688f, 1.82f, 1.99f},
        {"20 eye knob", m20[kFish20EyeKnob], Rings(3, 5), -0.427f, -0.412f, -0.131f, -0.122f, -0.033f, -0.016f, 0.874f, 0.994f, 1.68f, 1.8f},
    };
    // The stated extents are rounded: a measured minimum may lie up to 0.0016 below its bound or
    // up to 0.0041 above it, and the other way round for maxima. Species 13's tail x1 of 0.499,
    // for example, allows a maximum x from 0.4949 to 0.5006.
    const float inside = 0.0016f, reach = 0.0041f;
    for (const PartSpec& s : specs) {
        // ASSERT stops at a layout mismatch, because the loops below would otherwise index rings
        // or points the part lacks.
        ASSERT_EQ(s.part.ringCount, static_cast<int>(s.points.size())) << s.name;
        // The ±1e9 seeds are replaced by the first point on every axis.
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int r = 0; r < s.part.ringCount; ++r) {
            ASSERT_EQ(s.part.rings[r].count, s.points[r]) << s.name << " ring " << r;
            for (int c = 0; c < s.part.rings[r].count; ++c) {
                const FishVertex& p = s.part.At(r, c);
                const float xyz[3] = {p.x, p.y, p.z};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], xyz[k]);
                    hi[k] = std::max(hi[k], xyz[k]);
                }
                // Every stored normal must be of unit length within 1e-4.
                EXPECT_NEAR(std::sqrt(p.nx * p.nx + p.ny * p.ny + p.nz * p.nz), 1.0f, 1e-4f) << s.name;
                EXPECT_GE(p.u, s.u0 - 1e-4f) << s.name;
                EXPECT_LE(p.u, s.u1 + 1e-4f) << s.name;
                EXPECT_GE(p.v, s.v0 - 1e-4f) << s.name;
                EXPECT_LE(p.v, s.v1 + 1e-4f) << s.name;
            }
        }
        const float want[6] = {s.x0, s.x1, s.y0, s.y1, s.z0, s.z1};
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(lo[k], want[2 * k] - inside) << s.name << " axis " << k;
            EXPECT_LE(lo[k], want[2 * k] + reach) << s.name << " axis " << k;
            EXPECT_LE(hi[k], want[2 * k + 1] + inside) << s.name << " axis " << k;
            EXPECT_GE(hi[k], want[2 * k + 1] - reach) << s.name << " axis " << k;
        }
    }
    // Telling points: species 20's wing edge (ring 4) at the corner, the tip
    // and the tail root.
    const FishPart& body20 = m20[kFish20Body];
    // These points are compared with EXPECT_EQ, so the table must hold these exact floats for
    // points 0, 6 and 12 of ring 4.
    const float corner[3] = {-0.410f, 0.131f, -0.020f}, tip[3] = {-0.229f, 0.5f, 0.081f}, root[3] = {-0.002f, 0.067f, -0.018f};
    const std::pair<int, const float*> telling[] = {{0, corner}, {6, tip}, {12, root}};
    for (const auto& t : telling) {
        EXPECT_EQ(body20.At(4, t.first).x, t.second[0]);
        EXPECT_EQ(body20.At(4, t.first).y, t.second[1]);
        EXPECT_EQ(body20.At(4, t.first).z, t.second[2]);
    }
    // Closed rings repeat their first point; species 20's tail lines meet at
    // the tip and its fifth line repeats the first.
    for (const FishPart* part : {&m19[kFish19Dorsal], &m19[kFish19Eye], &m20[kFish20Lobe], &m20[kFish20EyeKnob], &m18[kFish18Patch], &m13[kFish13Patch], &m15[kFish15Eye]})
        for (int r = 0; r < 2; ++r) {
            const int n = part->rings[r].count;
            EXPECT_EQ(part->At(r, 0).x, part->At(r, n - 1).x);
            EXPECT_EQ(part->At(r, 0).z, part->At(r, n - 1).z);
        }
    for (int j = 0; j < 5; ++j) {
        // Point 9 of each of the five tail rings sits at x 0.488 and z -0.0428, the shared tip.
        EXPECT_EQ(m20[kFish20Tail].At(j, 9).x, 0.488f);
        EXPECT_NEAR(m20[kFish20Tail].At(j, 9).z, -0.0428f, 1e-6f);
        // For points 0 to 4, the fifth ring's y equals the first ring's y.
        EXPECT_EQ(m20[kFish20Tail].At(4, j).y, m20[kFish20Tail].At(0, j).y);
    }
    // Species 12's telling row: the deepest cross-section, station 8.
    const float row8[6][3] = {{-0.119f, 0, 0.123f}, {-0.110f, -0.0370f, 0.101f}, {-0.110f, -0.0590f, 0.0520f},
                              {-0.110f, -0.0656f, -0.00643f}, {-0.110f, -0.0358f, -0.0632f}, {-0.110f, 0, -0.0772f}};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(m12[kFish12Body].At(r, 8).x, row8[r][0]) << r;
        EXPECT_EQ(m12[kFish12Body].At(r, 8).y, row8[r][1]) << r;
        EXPECT_EQ(m12[kFish12Body].At(r, 8).z, row8[r][2]) << r;
    }
    // Its head parts end on the body's station 0.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(m12[kFish12UpperHead].At(r, 5).z, m12[kFish12Body].At(3 - r, 0).z) << r;
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m12[kFish12LowerJaw].At(r, 5).y, m12[kFish12Body].At(3 + r, 0).y) << r;
    // Species 13's body rows run from the belly's midline to the back's; its
    // jaws end on station 0 (upper jaw on rows 2 to 5, lower on 2, 1, 0).
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(m13[kFish13Body].At(0, k).y, 0.0f);
        EXPECT_EQ(m13[kFish13Body].At(5, k).y, 0.0f);
        // Every station has row 0 below row 5 in z, which fixes the rows' direction from belly to
        // back.
        EXPECT_LT(m13[kFish13Body].At(0, k).z, m13[kFish13Body].At(5, k).z);
    }
    // Compares positions only; normals and texture coordinates may differ where parts meet.
    auto same = [](const FishVertex& a, const FishVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(same(m13[kFish13UpperJaw].At(r, 6), m13[kFish13Body].At(2 + r, 0))) << r;
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(same(m13[kFish13LowerJaw].At(r, 6), m13[kFish13Body].At(2 - r, 0))) << r;
    // Species 15's telling row, body line 1 (the dorsal midline); its heads
    // end on column 0 (upper on lines 4 to 1, lower on 6 to 3).
    const float x15[15] = {-0.428f, -0.390f, -0.354f, -0.318f, -0.281f, -0.245f, -0.208f, -0.172f,
                           -0.136f, -0.0993f, -0.0627f, -0.0259f, 0.0114f, 0.0480f, 0.0756f};
    const float z15[15] = {0.107f, 0.122f, 0.137f, 0.147f, 0.153f, 0.157f, 0.159f, 0.159f,
                           0.157f, 0.151f, 0.141f, 0.132f, 0.131f, 0.129f, 0.124f};
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(m15[kFish15Body].At(0, k).x, x15[k]) << k;
        EXPECT_EQ(m15[kFish15Body].At(0, k).z, z15[k]) << k;
        EXPECT_EQ(m15[kFish15Body].At(0, k).y, 0.0f) << k;
        EXPECT_EQ(m15[kFish15Body].At(5, k).y, 0.0f) << k;
        for (int r = 1; r < 6; ++r)
            EXPECT_NEAR(m15[kFish15Body].At(r, k).x, x15[k], 0.004f) << r << "," << k;
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(same(m15[kFish15UpperHead].At(r, 6), m15[kFish15Body].At(3 - r, 0))) << r;
        EXPECT_TRUE(same(m15[kFish15LowerHead].At(r, 7), m15[kFish15Body].At(5 - r, 0))) << r;
    }
    // Species 19's flap base: four points, each three times.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(m19[kFish19Pectoral].At(1, k).x, m19[kFish19Pectoral].At(1, k / 3 * 3).x);
    // Species 20's patches: one normal and one texture coordinate throughout.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // All six patch points carry the same nx and the same u, matching the spec's
            // zero-width u range above.
            EXPECT_NEAR(m20[kFish20Patch].At(r, c).nx, -0.57272f, 1e-5f);
            EXPECT_NEAR(m20[kFish20Patch].At(r, c).u, 0.024698f, 1e-6f);
        }
}
