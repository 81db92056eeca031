// Where the skinned windows' painter puts the caption pieces and the edges.
#include "ui/SkinnedFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Width of the caption strip's right-end piece as this test assumes it. From the last point, this
// piece must reach the window's last column.
constexpr int kRightPieceWidth = 129;

TEST(SkinLayout, TheCaptionStripEndsWithTheRightPieceAfterTheMiddleTiles)
{
    for (int width : {300, 418, 504, 505, 506, 1000}) {
        const wxSize client(width - 2 * kSkinFrameX, 200);
        const SkinLayout layout = ComputeSkinLayout(wxRect(100, 100, width, 230), client);
        SCOPED_TRACE(width);
        // The caption button starts 60 pixels left of the inner right edge and ends 42 pixels left
        // of it, so it is 18 pixels wide. The button bar starts 6 pixels further left, at the
        // frame's top.
        const int left = layout.captionButtonRect.x;
        EXPECT_EQ(left, width - kSkinFrameX - 60);
        EXPECT_EQ(layout.captionButtonRect.y, kSkinFrameY + 2);
        EXPECT_EQ(layout.captionButtonRect.GetRight() + 1, width - kSkinFrameX - 42);
        EXPECT_EQ(layout.buttonBar, wxPoint(left - 6, kSkinFrameY));
        ASSERT_GE(layout.captionTiles.size(), 2u);
        EXPECT_EQ(layout.captionTiles.front(), wxPoint(0, 0));
        // The expected count reads as: the left piece at 0, middle tiles every 2 pixels from 55 up
        // to `last`, and the right piece at `last`. For example, `last` 61 gives 3 middle tiles
        // (55, 57, 59) and 5 points in all.
        const int last = layout.captionTiles.back().x;
        EXPECT_GT(last, left - 66);
        EXPECT_LE(last, std::max(left - 64, 55));
        EXPECT_EQ(layout.captionTiles.size() - 2, static_cast<std::size_t>((last - 55) / 2));
        EXPECT_GE(last + kRightPieceWidth, width - 1) << "the strip reaches the right end";
    }
}

TEST(SkinLayout, EdgesFollowTheClientSizeAndTheScreenBottom)
{
    const wxSize client(498, 322);
    // Client 498 by 322 in a 506 by 352 window. The right edge starts at the client width, x 498,
    // and runs to client height + 27. The bottom edge sits at client height + 26, from x 9 to 497.
    // The left edge starts at y 26.
    const SkinLayout placed = ComputeSkinLayout(wxRect(100, 100, 506, 352), client);
    ASSERT_FALSE(placed.rightEdge.empty());
    EXPECT_EQ(placed.rightEdge.front(), wxPoint(498, 25));
    EXPECT_EQ(placed.rightEdge.back().y, 322 + 27);
    ASSERT_FALSE(placed.bottomEdge.empty());
    EXPECT_EQ(placed.bottomEdge.front(), wxPoint(9, 322 + 26));
    EXPECT_EQ(placed.bottomEdge.back().x, 497);
    EXPECT_EQ(placed.leftEdge.front(), wxPoint(0, 26));
    EXPECT_EQ(placed.leftEdge.back().y, 351) << "to the window's own bottom";

    // Dragged partly above the screen: the left edge stops at the screen
    // coordinate of the window's bottom.
    const SkinLayout raised = ComputeSkinLayout(wxRect(100, -252, 506, 352), client);
    // The window's top is at y -252 and it is 352 tall, so its bottom is at screen y 100, and the
    // left edge stops at 6 + 100. The right edge follows the client size, so its point count stays
    // the same.
    EXPECT_EQ(raised.leftEdge.back().y, 6 + 100);
    EXPECT_LT(raised.leftEdge.size(), placed.leftEdge.size());
    EXPECT_EQ(raised.rightEdge.size(), placed.rightEdge.size());
}

} // namespace
