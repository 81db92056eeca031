// Each species' Draw through the recording sink: the vertex count its tables
// and strips give for every species in the tank (one table), balanced
// begin/end and matrices, and the per-species animation details that show in
// the emitted vertices.
#include "app/FishArrays.h"
#include "fish/FishMeshData.h"
#include "fish/FishSpecies17.h"
#include "fish/FishSpecies23.h"
#include "fish/FishSpecies24.h"
#include "fish/FishSpecies3.h"
#include "fish/FishSpecies5.h"
#include "fish/FishSpecies6.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The blocks of the last of `frames` frames: vertices and mode of each.
struct Drawn {
    std::vector<size_t> blocks;
    std::vector<GLenum> modes;
};

template <class Fish>
Drawn DrawFrames(int frames)
{
    CrtSrand(3);
    auto fish = fixture::PlacedFish<Fish>();
    CRecordingSink sink;
    for (int i = 0; i < frames; ++i) {
        sink.Clear();
        DrawFishFrame(fish);
    }
    EXPECT_EQ(sink.Errors(), 0);
    EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix));
    Drawn d{sink.VerticesPerBlock(), {}};
    for (const GLCall& call : sink.Calls())
        if (call.op == GLOp::Begin)
            d.modes.push_back(call.mode);
    return d;
}

} // namespace

TEST(FishDraw, EveryBuiltSpeciesEmitsTheVerticesItsTablesGive)
{
    // One Draw of each species: vertices, GL_QUAD_STRIP strips and GL_QUADS
    // quads, as its tables and strips give; one row per species, added when
    // the species joins the tank.
    const struct {
        int species;
        size_t vertices, strips, quads;
        bool oddStrips = false;
    } rows[] = {
        // 544 body, 36 + 36 jaws, 2 x (48 + 4) eye tubes, 20 dorsal, 32
        // pectoral, 56 pelvic, 28 anal, 84 tail.
        {0, 940, 16 + 6 + 6 + 3 + 3 + 1 + 2 + 2 + 2 + 2, 2},
        // 448 body, 16 + 16 lips, 8 + 14 dorsal, 32 + 32 pectoral, 10 + 10
        // ventral, 8 + 10 anal, 40 tail, 36 + 36 eyes.
        {1, 716, 16 + 4 + 2 + 2 + 2 + 2 + 1 + 4, 0},
        // 368 body, 18 dorsal, 120 snout, 80 crown, 36 pectoral, 28 pelvic,
        // 74 tail, 2 x (54 + 4) eyes.
        {2, 840, 8 + 1 + 10 + 10 + 2 + 2 + 1 + 6, 2},
        // 576 body, 40 + 48 jaws, 40 + 40 dorsal, 14 + 14 pectoral, 16 + 16
        // ventral, 16 anal, 30 tail, 20 + 20 eyes.
        {3, 890, 18 + 4 + 4 + 2 + 4 + 2 + 2 + 1 + 1 + 4, 0},
        // 576 body, 48 + 60 jaws, 26 dorsal, 42 + 42 pectoral, 16 + 16
        // pelvic, 18 anal, 54 tail, 36 + 36 eyes.
        {4, 970, 16 + 6 + 10 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 448 body, 48 lower jaw, 80 upper head, 22 dorsal, 16 + 16 pectoral,
        // 30 + 30 pelvic, 12 anal, 12 tail, 36 + 36 eyes.
        {5, 786, 16 + 6 + 10 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 144 body, 40 + 40 jaws, 18 dorsal, 24 pectoral, 20 ventral, 14 anal,
        // 18 tail, 40 eyes, 16 snout tip.
        {6, 374, 8 + 8 + 1 + 2 + 2 + 1 + 1 + 4 + 2, 0},
        // 192 body, 60 upper head, 20 lower jaw, 16 dorsal, 36 pectoral, 32
        // pelvic, 14 anal, 26 tail, 40 eyes, 3 x 16 barbels.
        {7, 484, 8 + 6 + 2 + 1 + 2 + 2 + 1 + 1 + 4 + 2 + 2 + 2, 0},
        // 224 body, 84 + 28 jaws, 30 + 18 dorsals, 36 pectorals, 40 pelvics, 20
        // anal, 38 tail, 56 eyes.
        {8, 574, 8 + 8 + 1 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 192 body, 72 upper head, 24 lower jaw, 16 dorsal, 10 second dorsal,
        // 24 pectoral, 36 pelvic, 18 anal, 28 tail, 40 eyes.
        {9, 460, 8 + 6 + 2 + 1 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 360 body, 60 + 40 jaws, 28 dorsal, 32 + 32 pectoral, 26 + 26
        // pelvic, 18 anal, 46 tail, 28 + 28 eyes, 6 + 6 barbels.
        {10, 736, 10 + 6 + 4 + 1 + 2 + 2 + 1 + 1 + 4 + 2, 0},
        // 340 body, 48 + 72 jaws, 18 dorsal, 48 pectoral, 52 pelvic, 38 anal,
        // 50 tail, 48 eyes, 16 barbels, 16 snout strips.
        {11, 746, 10 + 4 + 6 + 1 + 2 + 2 + 1 + 1 + 4 + 2 + 2, 0},
        // 360 body, 72 upper head, 48 lower jaw, 20 dorsal, 80 pectoral, 68
        // pelvic, 90 anal, 62 tail, 72 eyes.
        {12, 872, 10 + 6 + 4 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 400 body, 84 + 56 jaws, 8 dorsal, 20 rear fin, 92 pectoral, 36
        // pelvic, 24 anal, 62 tail, 56 head patches.
        {13, 838, 10 + 6 + 4 + 1 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 400 body, 100 head, 52 flippers, 46 flukes.
        {14, 598, 10 + 5 + 2 + 1, 0},
        // 300 body, 84 + 96 heads, 46 dorsal, 80 pectoral, 40 pelvic, 80
        // anal, 50 tail, 56 eyes.
        {15, 832, 10 + 6 + 6 + 1 + 2 + 2 + 4 + 1 + 4, 0},
        // 460 body, 84 face, 24 chin, 92 pectoral, 76 pelvic, 40 anal, 140
        // tail, 56 eyes: every part twice.
        {16, 972, 10 + 6 + 2 + 2 + 2 + 2 + 2 + 4, 0},
        {17, 684, 10 + 8 + 2 + 2 + 4 + 1 + 1 + 4, 0},
        // 300 body, 60 + 48 jaws, 16 dorsal, 44 pectoral, 40 pelvic, 28 anal,
        // 30 tail, 72 head patches.
        {18, 638, 10 + 6 + 4 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        // 512 body, 168 + 144 face, 28 + 28 dorsal and anal, 18 fringe, 56
        // eyes, 48 pectoral flaps.
        {19, 1002, 16 + 14 + 12 + 2 + 2 + 1 + 4 + 2, 0},
        // 12 patches, 364 body, 80 tail, 16 back fin, 126 + 126 lobes, 20 + 20
        // eye knobs.
        {20, 764, 2 + 14 + 4 + 2 + 7 + 7 + 2 + 2, 0},
        // 480 body, 80 upper head, 48 lower jaw, 20 + 12 dorsals, 40 + 40
        // finlets, 28 pectorals, 20 pelvics, 10 anal, 52 tail, 4 x 27 eyes
        // (each eye strip ends on an odd vertex).
        {21, 938, 16 + 16 + 1 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 4, 0, true},
        // 448 body, 64 + 48 jaws, 10 + 14 dorsals, 2 x 28 pectorals, 2 x 14
        // pelvics, 88 + 88 anal, 72 stalk, 18 tail fin, 2 x 30 eyes.
        {22, 994, 53, 0},
        {23, 834, 16 + 12 + 6 + 1 + 1 + 2 + 2 + 1 + 1 + 4, 0},
        {24, 450, 8 + 4 + 4 + 1 + 1 + 2 + 2 + 1 + 1 + 4, 0},
    };
    const struct {
        int species;
        Drawn (*draw)(int frames);
    } built[] = {
#define TIDELUME_DRAWN_SPECIES(slot, Class, kind) {kind, &DrawFrames<Class>},
        TIDELUME_BUILT_FISH_SPECIES(TIDELUME_DRAWN_SPECIES)
#undef TIDELUME_DRAWN_SPECIES
    };
    for (const auto& fish : built) {
        const auto row = std::find_if(std::begin(rows), std::end(rows),
                                      [&](const auto& r) { return r.species == fish.species; });
        ASSERT_NE(row, std::end(rows)) << "species " << fish.species << " is in the tank but has no row";
        // The counts hold as the fish animates.
        for (int frames : {1, 200}) {
            const Drawn d = fish.draw(frames);
            size_t vertices = 0, strips = 0, quads = 0;
            for (size_t i = 0; i < d.blocks.size(); ++i) {
                vertices += d.blocks[i];
                if (d.modes[i] == GL_QUAD_STRIP) {
                    ++strips;
                    EXPECT_TRUE(row->oddStrips || d.blocks[i] % 2 == 0) << "species " << fish.species;
                } else {
                    EXPECT_EQ(d.modes[i], static_cast<GLenum>(GL_QUADS)) << "species " << fish.species;
                    EXPECT_EQ(d.blocks[i], 4u) << "species " << fish.species;
                    ++quads;
                }
            }
            EXPECT_EQ(vertices, row->vertices) << "species " << fish.species << ", frame " << frames;
            EXPECT_EQ(strips, row->strips) << "species " << fish.species;
            EXPECT_EQ(quads, row->quads) << "species " << fish.species;
        }
    }
    for (const auto& row : rows) {
        const bool inTank = std::any_of(std::begin(built), std::end(built),
                                        [&](const auto& fish) { return fish.species == row.species; });
        EXPECT_TRUE(inTank) << "species " << row.species << " has a row but is not in the tank";
    }
}

TEST(FishDraw, DrawMovesTheFishAndKeepsItsVariant)
{
    auto fish = fixture::PlacedFish<CFishSpecies6>();
    fish.m_variant = 5;
    fish.m_targetHeading = fish.m_targetPitch = 0.0f;
    CRecordingSink sink;
    fish.Draw(0);
    EXPECT_EQ(fish.m_variant, 0);
    EXPECT_NEAR(fish.m_position[0], -0.1f, 1e-6f); // heading 0 swims toward -x
    EXPECT_NEAR(fish.m_headPoint[0], fish.m_position[0] - 2.0f, 1e-5f);
    // Species 3 draws white-modulated whatever colour was current.
    auto three = fixture::PlacedFish<CFishSpecies3>();
    sink.Clear();
    three.Draw(0);
    ASSERT_GE(sink.Count(GLOp::Color), 1u);
    EXPECT_EQ(sink.Calls()[1].op, GLOp::Color);
}

TEST(FishDraw, FrontSegmentsNeverSwayAndSpecies17SwaysAlikeAtEverySize)
{
    // With the heading and turn at 0 the body's first strip is the table,
    // scaled, plus the body wave on y: zero at the head, not at the tail.
    struct Probe {
        std::function<std::vector<CRecordingSink::Vertex3>(int size)> draw;
        const FishPart& body;
        int columns, stillColumns;
        bool sizedWaves;
    };
    auto run = [](auto make) {
        return [make](int size) {
            CrtSrand(5);
            auto fish = make(size);
            fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
            fish.m_pitch = fish.m_targetPitch = 0.0f;
            fish.SetAttracted(true);
            // Move the body waves' phases off zero.
            fish.m_waves[0].m_phase = 1.0f;
            CRecordingSink sink;
            DrawFishFrame(fish);
            return sink.Vertices();
        };
    };
    const Probe probes[] = {
        {run([](int s) { return fixture::PlacedFish<CFishSpecies6>(s); }), g_fish6Mesh[kFish6Body], 9, 4, true},
        {run([](int s) { return fixture::PlacedFish<CFishSpecies23>(s); }), g_fish23Mesh[kFish23Body], 14, 5, true},
        {run([](int s) { return fixture::PlacedFish<CFishSpecies24>(s); }), g_fish24Mesh[kFish24Body], 12, 8, true},
        {run([](int s) { return fixture::PlacedFish<CFishSpecies5>(s); }), g_fish5Mesh[kFish5Body], 14, 8, true},
        {run([](int s) { return fixture::PlacedFish<CFishSpecies17>(s); }), g_fish17Mesh[kFish17Body], 16, 9, false},
        {run([](int s) { return fixture::PlacedFish<CFishSpecies3>(s); }), g_fish3Mesh[kFish3Body], 16, 13, true},
    };
    for (const Probe& probe : probes) {
        const auto small = probe.draw(2);
        const auto large = probe.draw(8);
        for (int c = 0; c < probe.columns; ++c) {
            // First strip, column c: the vertex of ring 0.
            const float sway2 = small[2 * c].position[1] - 2 * probe.body.At(0, c).y;
            const float sway8 = large[2 * c].position[1] - 8 * probe.body.At(0, c).y;
            if (c < probe.stillColumns) {
                EXPECT_NEAR(sway2, 0.0f, 1e-6f) << "column " << c;
            } else if (c == probe.columns - 1) {
                EXPECT_GT(std::fabs(sway2), 1e-5f) << "column " << c;
                const float expected = probe.sizedWaves ? 4 * sway2 : sway2;
                EXPECT_NEAR(sway8, expected, 1e-5f) << "column " << c;
            }
        }
    }
}

TEST(FishDraw, Species23MouthFollowsTheFlipOfTheSameFrame)
{
    auto fish = fixture::PlacedFish<CFishSpecies23>(2);
    fish.m_waves[1].m_counter = 51; // flips in this frame: the mouth opens
    fish.m_swimToggle = true;
    CRecordingSink sink;
    fish.Draw(0);
    EXPECT_FALSE(fish.m_swimToggle);
    // The snout cap's first strip starts after the body's 16 strips; its tip
    // column (3) rises by s x 0.009 over the table.
    const auto v = sink.Vertices();
    const size_t snout = 16 * 28;
    const FishVertex& tip = g_fish23Mesh[kFish23Snout].At(0, 3);
    EXPECT_NEAR(v[snout + 6].position[2], 2 * tip.z + 2 * 0.009f, 1e-5f);
}

TEST(FishDraw, Species24CountsItsDorsalBlockTwice)
{
    auto fish = fixture::PlacedFish<CFishSpecies24>();
    CRecordingSink sink;
    fish.Draw();
    EXPECT_EQ(fish.m_waves[3].m_counter, 2);
    EXPECT_EQ(fish.m_waves[5].m_counter, 1);
    for (int i = 0; i < 6; ++i)
        fish.Draw();
    EXPECT_EQ(fish.m_waves[3].m_phase, 2 * fish.m_waves[3].m_step); // advanced twice in 7 frames
    EXPECT_EQ(fish.m_waves[5].m_phase, fish.m_waves[5].m_step);
}

TEST(FishDraw, Species5MouthsShareOneCounter)
{
    CFishSpecies5::s_jawCounter = 0;
    auto a = fixture::PlacedFish<CFishSpecies5>();
    auto b = fixture::PlacedFish<CFishSpecies5>();
    a.SetAttracted(true);
    b.SetAttracted(true);
    CRecordingSink sink;
    int flipsA = 0, flipsB = 0;
    for (int frame = 0; frame < 102; ++frame) {
        const bool ta = a.m_swimToggle, tb = b.m_swimToggle;
        a.Draw();
        b.Draw();
        flipsA += a.m_swimToggle != ta;
        flipsB += b.m_swimToggle != tb;
        sink.Clear();
    }
    // 204 calls in all: two toggles, both on the same fish (102 is even).
    EXPECT_EQ(flipsA + flipsB, 2);
    EXPECT_EQ(flipsA, 0);
    EXPECT_EQ(CFishSpecies5::s_jawCounter, 0);
    // The jaw ramps with the mouth open.
    a.m_swimToggle = false;
    float lower[4], upper[4];
    CFishSpecies5::s_jawCounter = 0;
    a.BendRamp(lower, 4);
    a.BendFlip(upper, 4);
    EXPECT_FLOAT_EQ(lower[0], 0.0f);
    EXPECT_FLOAT_EQ(lower[2], 0.002f);
    EXPECT_FLOAT_EQ(lower[3], 0.0048f);
    EXPECT_FLOAT_EQ(upper[0], -0.005f);
    EXPECT_FLOAT_EQ(upper[3], 0.01f);
    float none[1] = {7};
    a.BendRamp(none, 0); // nothing to write, nothing written
    EXPECT_EQ(none[0], 7.0f);
}

TEST(FishDraw, Species17DrawsItsDorsalFinTwice)
{
    auto fish = fixture::PlacedFish<CFishSpecies17>();
    CRecordingSink sink;
    fish.Draw(0);
    const auto blocks = sink.VerticesPerBlock();
    const auto v = sink.Vertices();
    // Body 10 strips, snout 8, jaw 2, then the dorsal fin twice.
    const size_t first = 10 * 32 + 8 * 14 + 2 * 14;
    ASSERT_EQ(blocks[20], 12u);
    ASSERT_EQ(blocks[21], 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(v[first + i].position, v[first + 12 + i].position);
        EXPECT_EQ(v[first + i].texCoord, v[first + 12 + i].texCoord);
    }
}
