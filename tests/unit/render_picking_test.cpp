/*
 * These tests cover the feed-click path. LayoutPickMarkers puts 50 vertical strips at 3-unit steps
 * from x = -75 and 10 horizontal strips at 8-unit steps from y = -22, all at z = -70. SweepMarkers
 * moves the strips back and forth by half units. CountHitRecords and FirstStripHit turn a
 * selection pass into a coordinate. ResolveFeedClick then starts the first idle drop at that
 * coordinate, or latches a partial coordinate in the g_tank* globals and keeps the click pending.
 * DrawFeedToolMarks runs this each frame and moves the shared g_markerSweep* direction flags,
 * which tests save and restore.
 */
#include "render/FoodDrop.h"
#include "render/GLRecorder.h"
#include "render/Picking.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FeedClick : testing::Test {
    void SetUp() override
    {
        // ResolveFeedClick writes these globals, so they are cleared both before and after each
        // test.
        g_tankXLatched = g_tankYLatched = false;
        g_latchedTankX = g_latchedTankY = 0.0f;
    }
    void TearDown() override { SetUp(); }
    TankBounds bounds;
    // There are ten drops, matching the count of 10 passed to ResolveFeedClick.
    CFoodDrop drops[10];
    bool click = true;
};

} // namespace

TEST(Picking, LayoutPlacesTheStripsAcrossTheTank)
{
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    LayoutPickMarkers(TankBounds{}, xs, ys);
    // Vertical strip k sits at x = -75 + 3k, so strip 1 is at -72 and strip 49 at 72. Horizontal
    // strip k sits at y = -22 + 8k, so strip 9 is at 50.
    EXPECT_EQ(xs[0].x, -75.0f);
    EXPECT_EQ(xs[1].x, -72.0f);
    EXPECT_EQ(xs[49].x, 72.0f);
    EXPECT_EQ(ys[0].y, -22.0f);
    EXPECT_EQ(ys[9].y, 50.0f);
    EXPECT_EQ(xs[7].z, -70.0f);
    EXPECT_EQ(ys[7].z, -70.0f);
    EXPECT_EQ(ys[7].x, 0.0f);
}

TEST(Picking, StripsSweepToAndFroAboutWhereTheyStarted)
{
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    LayoutPickMarkers(TankBounds{}, xs, ys);
    bool xUp = false, yUp = true;
    // The third argument picks the axis: 0 moves x and 1 moves y. The fourth is the strip's
    // starting value, and the flag gives the current direction and is updated by the call.
    SweepMarkers(xs, kVerticalMarkers, 0, -75.0f, xUp);
    SweepMarkers(ys, kHorizontalMarkers, 1, -22.0f, yUp);
    // With xUp false every vertical strip moves 0.5 left, so strip 49 goes from 72 to 71.5. With
    // yUp true the horizontal strips move 0.5 up.
    EXPECT_EQ(xs[0].x, -75.5f); // vertical strips first drift left
    EXPECT_EQ(xs[49].x, 71.5f);
    EXPECT_EQ(ys[0].y, -21.5f); // horizontal ones first rise
    bool turnedUp = false;
    // Over 200 frames strip 0 stays within 5.5 units of -75 and turns up at least once. Every
    // strip stays on the half-unit grid, and y is never touched.
    for (int frame = 0; frame < 200; ++frame) {
        SweepMarkers(xs, kVerticalMarkers, 0, -75.0f, xUp);
        turnedUp = turnedUp || xUp;
        ASSERT_GE(xs[0].x, -80.5f);
        ASSERT_LE(xs[0].x, -69.5f);
        for (const PickMarker& m : xs) {
            const float halves = (m.x + 75.0f) * 2.0f;
            ASSERT_EQ(halves, std::round(halves));
            ASSERT_EQ(m.y, 0.0f);
        }
    }
    EXPECT_TRUE(turnedUp);
}

TEST(Picking, HitRecordsAreCountedOnlyWhenComplete)
{
    // The buffer holds three hit records, each laid out as a name count, two depth words, then the
    // names. The first record is {1,10,20,0}. The second is {0,5,6}, which has no names. The third
    // needs 5 words but only 4 remain, so it is cut off. With capacity 6 only the first record
    // fits, because 4 + 3 = 7 words is more than 6. A hit count of -1 gives no records.
    const GLuint buffer[] = {1, 10, 20, 0, /* second */ 0, 5, 6, /* third, cut off */ 2, 1, 1, 0};
    const struct {
        int capacity;
        GLint hits;
        int records;
    } cases[] = {{11, 0, 0}, {11, 1, 1}, {11, 2, 2}, {11, 3, 2}, {6, 2, 1}, {11, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CountHitRecords(buffer, c.capacity, c.hits), c.records)
            << c.capacity << " " << c.hits;
}

TEST(Picking, TheFirstStripUnderTheCursorGivesTheCoordinate)
{
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    LayoutPickMarkers(TankBounds{}, xs, ys);
    int tested = 0;
    const float x = FirstStripHit(xs, kVerticalMarkers, 0, [&](const PickMarker& m) {
        ++tested;
        // Strip 30 is the first with x ≥ 14, since -75 + 3·30 = 15. The predicate therefore runs
        // on strips 0 through 30, which is 31 calls.
        return m.x >= 14.0f; // strips 30 and after
    });
    EXPECT_EQ(x, 15.0f);
    EXPECT_EQ(tested, 31); // stops at the first hit
    // 18 is strip 5's y (-22 + 8·5). When no strip matches, kNoPick is returned.
    EXPECT_EQ(FirstStripHit(ys, kHorizontalMarkers, 1, [](const PickMarker& m) { return m.y == 18.0f; }),
              18.0f);
    EXPECT_EQ(FirstStripHit(ys, kHorizontalMarkers, 1, [](const PickMarker&) { return false; }),
              kNoPick);
}

TEST_F(FeedClick, StartsTheFirstIdleDropTwoBelowThePoint)
{
    drops[0].SetActive(true);
    drops[1].SetActive(true);
    // Drops 0 and 1 are busy, so drop 2 starts. Its y is the click's 2.5 minus 2, giving 0.5, and
    // its z is the tank plane at -70. The click is used up and the latches are cleared.
    EXPECT_EQ(ResolveFeedClick(14.5f, 2.5f, bounds, click, drops, 10), 2);
    EXPECT_FALSE(click);
    EXPECT_FALSE(g_tankXLatched || g_tankYLatched);
    EXPECT_TRUE(drops[2].IsActive());
    EXPECT_EQ(drops[2].m_position[0], 14.5f);
    EXPECT_EQ(drops[2].m_position[1], 0.5f);
    EXPECT_EQ(drops[2].m_position[2], -70.0f);
    EXPECT_FALSE(drops[3].IsActive());
}

TEST_F(FeedClick, APointOutsideTheTankKeepsTheClickWaitingAndLatchesWhatItCan)
{
    const struct {
        float x, y;
        bool xLatched, yLatched;
    } misses[] = {
        {-80.0f, 5.0f, false, true},  // left of the tank; y is kept
        {kNoPick, -23.0f, false, true},
        {76.0f, 40.0f, false, true},
    };
    // Each miss returns -1 and keeps the click pending. x never latches because every x here is
    // outside -75..75 or kNoPick. y latches the first time, at 5, and stays latched.
    for (const auto& m : misses) {
        EXPECT_EQ(ResolveFeedClick(m.x, m.y, bounds, click, drops, 10), -1);
        EXPECT_TRUE(click);
        EXPECT_EQ(g_tankXLatched, m.xLatched);
        EXPECT_EQ(g_tankYLatched, m.yLatched);
    }
    EXPECT_EQ(g_latchedTankY, 5.0f); // the first y found stays
    // The cursor moves into the tank without another click: food falls there.
    EXPECT_EQ(ResolveFeedClick(75.0f, -22.0f, bounds, click, drops, 10), 0);
    EXPECT_EQ(drops[0].m_position[0], 75.0f);
    EXPECT_EQ(drops[0].m_position[1], 3.0f);
    EXPECT_FALSE(click);
}

TEST_F(FeedClick, WithAllTenFallingTheClickIsUsedUp)
{
    for (CFoodDrop& d : drops) {
        d.Start(1.0f, 2.0f, -70.0f);
        d.SetActive(true);
    }
    // When every drop is falling, the click is still used up and no drop is restarted.
    EXPECT_EQ(ResolveFeedClick(10.0f, 10.0f, bounds, click, drops, 10), -1);
    EXPECT_FALSE(click);
    for (const CFoodDrop& d : drops)
        EXPECT_EQ(d.m_position[0], 1.0f);

    // No click pending: nothing is latched.
    EXPECT_EQ(ResolveFeedClick(10.0f, 10.0f, bounds, click, drops, 10), -1);
    EXPECT_FALSE(g_tankXLatched || g_tankYLatched);
}

TEST_F(FeedClick, ToolMarksDrawSixtyInvisibleStripsAndWaitForTheRightPass)
{
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    LayoutPickMarkers(bounds, xs, ys);
    const bool xUp = g_markerSweepXUp, yUp = g_markerSweepYUp;
    CRecordingSink sink;
    // With false as the last argument the click stays pending. All 60 strips are drawn as quads in
    // colour (1,1,1,0), which has zero alpha.
    DrawFeedToolMarks(xs, ys, bounds, 100, 100, click, drops, 10, false);
    EXPECT_TRUE(click); // not resolved from a pass that may not pick
    const auto blocks = sink.VerticesPerBlock();
    EXPECT_EQ(blocks, std::vector<size_t>(60, 4));
    const auto& calls = sink.Calls();
    EXPECT_EQ(calls.front().op, GLOp::Color);
    EXPECT_EQ(calls.front().args, (std::array<float, 4>{1, 1, 1, 0}));
    EXPECT_EQ(calls.back().args, (std::array<float, 4>{1, 1, 1, 0}));
    const auto v = sink.Vertices();
    // Drawing sweeps first. Strip 0 moves to x = -75.5, and its quad's first corner is half a unit
    // further left at -76, at y = -30 and z = -69. Vertex 200 is the first horizontal strip (50
    // strips × 4 vertices) at y = -21.5 - 0.5.
    EXPECT_EQ(v[0].world, (std::array<float, 3>{-75.5f - 0.5f, -30.0f, -69.0f}));
    EXPECT_EQ(v[200].world, (std::array<float, 3>{-90.0f, -21.5f - 0.5f, -69.0f}));
    EXPECT_EQ(sink.Errors(), 0);
    // DrawFeedToolMarks changes the shared sweep flags, so they are restored for the tests that
    // follow.
    g_markerSweepXUp = xUp;
    g_markerSweepYUp = yUp;
}

// Without a waiting click the strips still sweep, exactly as when drawn, but
// nothing reaches GL.
TEST_F(FeedClick, ToolMarksSweepWithoutDrawingWhileNoClickWaits)
{
    PickMarker drawnX[kVerticalMarkers], drawnY[kHorizontalMarkers];
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    // Two identical layouts are used. The first is swept for 30 frames by drawing with a click
    // pending. The second is swept for 30 frames with no click, starting from the same sweep
    // flags. Both must end in the same place.
    LayoutPickMarkers(bounds, drawnX, drawnY);
    LayoutPickMarkers(bounds, xs, ys);
    const bool xUp = g_markerSweepXUp, yUp = g_markerSweepYUp;
    for (int frame = 0; frame < 30; ++frame) {
        CRecordingSink sink;
        DrawFeedToolMarks(drawnX, drawnY, bounds, 100, 100, click, drops, 10, false);
    }
    g_markerSweepXUp = xUp;
    g_markerSweepYUp = yUp;
    bool noClick = false;
    CRecordingSink sink;
    for (int frame = 0; frame < 30; ++frame)
        DrawFeedToolMarks(xs, ys, bounds, 100, 100, noClick, drops, 10, true);
    // With no click waiting nothing is recorded, yet the strips still move.
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_FALSE(noClick);
    for (int i = 0; i < kVerticalMarkers; ++i)
        EXPECT_EQ(xs[i].x, drawnX[i].x) << i;
    for (int i = 0; i < kHorizontalMarkers; ++i)
        EXPECT_EQ(ys[i].y, drawnY[i].y) << i;
    g_markerSweepXUp = xUp;
    g_markerSweepYUp = yUp;
}
