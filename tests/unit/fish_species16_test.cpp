// Species 16: only the last body points sway, the variant stretches only the
// tail's edge, and the fins of a pair mirror each other's wave.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies16.h"
#include "fish/FishWaveFamilies.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(FishSpecies16, OnlyTheLastThreeBodyPointsSway)
{
    // The ramp starts at entry 19 with a factor of 0, so entry 19 stays
    // still too: 20 to 22 move.
    CFishSpecies16 fish;
    float body[23];
    float most[23] = {};
    for (int frame = 0; frame < 200; ++frame) {
        RunWave(fish, fish_waves::k16BendWave2, body);
        for (int i = 0; i < 23; ++i)
            most[i] = std::fmax(most[i], std::fabs(body[i]));
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(most[i], 0.0f) << i;
    for (int i = 20; i < 23; ++i)
        EXPECT_GT(most[i], 0.0f) << i;
}

TEST(FishSpecies16, VariantOneStretchesTheTailEdgeOnly)
{
    auto draw = [](int variant) {
        CFishSpecies16 fish;
        fish.SetBounds(-75, 75, 30, -22, -41, 0);
        fish.m_sizeFactor = 2;
        fish.m_position[2] = -60.0f;
        CRecordingSink sink;
        fish.Draw(variant);
        EXPECT_EQ(sink.Errors(), 0);
        return sink.Vertices();
    };
    const auto plain = draw(0), other = draw(2), stretched = draw(1);
    ASSERT_EQ(plain.size(), 972u);
    ASSERT_EQ(stretched.size(), plain.size());
    // Tail strips: after body (460), face (84), chin (24) and three fin
    // pairs (92 + 76 + 40); 70 vertices each, edge first in every pair.
    const size_t tail = 460 + 84 + 24 + 92 + 76 + 40;
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].position, other[i].position) << i;
        const bool edge = i >= tail && i < tail + 140 && (i - tail) % 2 == 0;
        if (edge) {
            EXPECT_NEAR(stretched[i].position[0], 1.4f * plain[i].position[0], 1e-4f) << i;
        } else {
            EXPECT_EQ(stretched[i].position, plain[i].position) << i;
        }
    }
}
