/*
 * These tests cover CFoodDrop, which manages three pellets that fall from a point in the tank.
 * Start places the pellets using the seeded CrtRand. Draw advances each remaining pellet and
 * issues one call list per pellet still present. RemovePellet takes a pellet out for good, and the
 * drop goes idle on the first Draw after none remain. Draw calls are observed through a
 * CRecordingSink that is alive while they run. The tests also check that the world position Start
 * stores for each pellet is the one the first Draw reproduces.
 */
#include "platform/Rand.h"
#include "render/FoodDrop.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Draws a drop once, recording the calls; returns how many pellets it drew.
size_t DrawOnce(CFoodDrop& drop)
{
    // The sink is created before Draw so that it records Draw's calls. Each pellet still present
    // costs one CallList, so the CallList count is the number of pellets drawn.
    CRecordingSink sink;
    drop.Draw();
    EXPECT_EQ(sink.Errors(), 0);
    return sink.Count(GLOp::CallList);
}

} // namespace

TEST(FoodDrop, NewPelletsLieInRangeAndTakePartAtTheirRealPositions)
{
    // A fixed seed makes all 20 rounds of random pellets the same on every run.
    CrtSrand(7);
    for (int round = 0; round < 20; ++round) {
        CFoodDrop drop;
        drop.Start(10.0f, 5.0f, -70.0f);
        for (int i = 0; i < kPelletsPerDrop; ++i) {
            const FoodPellet& p = drop.m_pellets[i];
            EXPECT_LE(std::fabs(p.m_x), 1.381f);
            EXPECT_EQ(p.m_y, 1.0f);
            EXPECT_LE(std::fabs(p.m_z), 0.381f);
            EXPECT_LE(std::fabs(p.m_tilt), 180.0f);
            EXPECT_LE(std::fabs(p.m_spin), 360.0f);
            // Fall speed must be 0.005 plus a whole number of 0.0005 steps. With the bounds below
            // that is k = 0..9, giving ten possible speeds from 0.005 to 0.0095.
            const float steps = (p.m_fallSpeed - 0.005f) / 0.0005f;
            EXPECT_NEAR(steps, std::round(steps), 1e-3);
            EXPECT_GE(p.m_fallSpeed, 0.005f - 1e-7f);
            EXPECT_LE(p.m_fallSpeed, 0.0095f + 1e-7f);
            EXPECT_EQ(p.m_amount, 1.0f);
            EXPECT_FALSE(drop.IsPelletGone(i));
            // Where the first Draw puts them, not the tank's origin.
            EXPECT_FLOAT_EQ(drop.m_pelletWorld[i][0], 10.0f + p.m_x);
            // Starting from y = 5, the pellet's starting y of 1.0 minus the 0.2 offset seen in the
            // sinking test gives 5.8.
            EXPECT_FLOAT_EQ(drop.m_pelletWorld[i][1], 5.0f + 0.8f);
            EXPECT_FLOAT_EQ(drop.m_pelletWorld[i][2], -70.0f + p.m_z);
        }
        // Pellet 1's stored position is snapshotted before the first Draw. That Draw must rewrite
        // the same values, which shows Start and Draw place pellets the same way.
        const auto world = drop.m_pelletWorld[1];
        const float stored[3] = {world[0], world[1], world[2]};
        // The test gives the drop a list id and marks it active itself before drawing.
        drop.m_listId = 5;
        drop.SetActive(true);
        EXPECT_EQ(DrawOnce(drop), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(drop.m_pelletWorld[1][k], stored[k]);
    }
}

TEST(FoodDrop, PelletsSinkLandAndTheDropGoesIdle)
{
    CrtSrand(3);
    CFoodDrop drop;
    drop.Start(0.0f, 0.0f, -70.0f);
    drop.m_listId = 5;
    drop.SetActive(true);
    int lastDrawn[kPelletsPerDrop] = {-1, -1, -1};
    float yWhenLastDrawn[kPelletsPerDrop] = {};
    int frame = 0;
    // The 10000-frame cap stops the loop if the drop never goes idle.
    for (; drop.IsActive() && frame < 10000; ++frame) {
        float y[kPelletsPerDrop];
        bool present[kPelletsPerDrop];
        for (int i = 0; i < kPelletsPerDrop; ++i) {
            y[i] = drop.m_pellets[i].m_y;
            present[i] = !drop.IsPelletGone(i);
        }
        // Pellet 0's tilt must grow by exactly 0.4 on each frame in which it is still above the
        // landing height.
        const float tilt = drop.m_pellets[0].m_tilt;
        const bool falling = drop.m_pellets[0].m_y > kPelletLandingY;
        drop.Draw();
        for (int i = 0; i < kPelletsPerDrop; ++i)
            if (present[i]) {
                lastDrawn[i] = frame;
                yWhenLastDrawn[i] = y[i];
                // Draw records the pellet's y from before this frame's fall, minus 0.2. The
                // position drawn is therefore the one from before the update.
                EXPECT_FLOAT_EQ(drop.m_pelletWorld[i][1], y[i] - 0.2f);
            }
        if (falling) {
            EXPECT_FLOAT_EQ(drop.m_pellets[0].m_tilt, tilt + 0.4f);
        }
    }
    EXPECT_FALSE(drop.IsActive());
    // 41 units at 0.005..0.0095 per frame.
    EXPECT_GT(frame, 4300);
    EXPECT_LT(frame, 8300);
    for (int i = 0; i < kPelletsPerDrop; ++i) {
        EXPECT_TRUE(drop.IsPelletGone(i));
        // A landed pellet's y is set to exactly the landing height, not left below it.
        EXPECT_EQ(drop.m_pellets[i].m_y, kPelletLandingY);
        // Drawn a last time once at or below the bottom, then removed.
        EXPECT_LE(yWhenLastDrawn[i], kPelletLandingY);
        // Each step is below 0.01, so the last drawn y is within 0.01 under the landing height.
        EXPECT_GT(yWhenLastDrawn[i], kPelletLandingY - 0.01f);
        EXPECT_GT(lastDrawn[i], 0);
    }
    // An idle drop can be started again with fresh pellets on the same list.
    drop.Start(1.0f, 2.0f, -70.0f);
    EXPECT_EQ(drop.m_listId, 5u);
    EXPECT_FALSE(drop.IsPelletGone(0));
}

TEST(FoodDrop, EatenPelletsStayGoneAndTheEmptyDropStopsAtItsNextDraw)
{
    CrtSrand(5);
    CFoodDrop drop;
    drop.Start(0.0f, 0.0f, -70.0f);
    drop.m_listId = 5;
    drop.SetActive(true);
    // The drop sits at x = 0, so after the move pellet 1's world x must equal its own x after the
    // next Draw.
    drop.MovePellet(1, 0.5f, -0.25f, 0.0f);
    const float x1 = drop.m_pellets[1].m_x;
    EXPECT_EQ(DrawOnce(drop), 3u);
    EXPECT_NEAR(drop.m_pelletWorld[1][0], x1, 1e-6);

    // A removed pellet's stored world position is frozen. The next Draw draws two pellets and
    // leaves pellet 0's values untouched.
    drop.RemovePellet(0);
    EXPECT_TRUE(drop.IsPelletGone(0));
    const float kept[3] = {drop.m_pelletWorld[0][0], drop.m_pelletWorld[0][1],
                           drop.m_pelletWorld[0][2]};
    EXPECT_EQ(DrawOnce(drop), 2u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(drop.m_pelletWorld[0][k], kept[k]);

    drop.RemovePellet(1);
    drop.RemovePellet(2);
    // With all three removed, the drop only notices at the next Draw. That Draw still moves pellet
    // 2 down but issues no call list.
    EXPECT_TRUE(drop.IsActive()); // until the next Draw
    const float y = drop.m_pellets[2].m_y;
    EXPECT_EQ(DrawOnce(drop), 0u);
    EXPECT_FALSE(drop.IsActive());
    EXPECT_LT(drop.m_pellets[2].m_y, y); // the update still ran

    // Indices outside 0..2 touch nothing.
    drop.MovePellet(3, 1, 1, 1);
    drop.RemovePellet(-1);
    EXPECT_TRUE(drop.IsPelletGone(3));
}

TEST(FoodDrop, FlakeIsOneCurvedPaleSheetScaledByHalf)
{
    CFoodDrop drop;
    CRecordingSink sink;
    // The mesh is checked through the recorder. It must have 30 vertex blocks, each with an even
    // vertex count. Every vertex must lie within 0.15 of the unit sphere and above y = 0. The
    // second call must be a Color whose third component is 200/255.
    drop.BuildPelletMesh();
    const auto blocks = sink.VerticesPerBlock();
    ASSERT_EQ(blocks.size(), 30u);
    size_t total = 0;
    for (size_t b : blocks) {
        EXPECT_EQ(b % 2, 0u);
        total += b;
    }
    EXPECT_GT(total, 0u);
    for (const auto& v : sink.Vertices()) {
        const float r = std::sqrt(v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                                  v.position[2] * v.position[2]);
        ASSERT_NEAR(r, 1.0f, 0.15f);
        ASSERT_GT(v.position[1], 0.0f);
    }
    ASSERT_GE(sink.Calls().size(), 2u);
    EXPECT_EQ(sink.Calls()[1].op, GLOp::Color);
    EXPECT_FLOAT_EQ(sink.Calls()[1].args[2], 200.0f / 255.0f);
    EXPECT_EQ(sink.Errors(), 0);
}
