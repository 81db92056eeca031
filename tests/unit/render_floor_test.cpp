/*
 * These tests cover the floor grid kept in the global g_floorVertices table. FloorReliefHeight
 * gives a vertex's height for relief styles 0 to 3 and the initial relief. WriteFloorRelief fills
 * rows 0..width-1 and vertices 0..depth-2 of each row. FloorGridFits and CFloorGrid::Setup refuse
 * sizes outside the table before writing anything. SetStyle rewrites heights only when the style
 * changes, and DrawGrid emits one triangle strip per pair of rows. The table is shared between
 * tests, so cells changed here are put back where a later test depends on them.
 */
#include "render/FloorGrid.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// A value the computed vertices never take here, so a cell still holding it was not written.
const float kSentinel = 99.0f;

// Gives a writable reference to the height (y) of vertex j in row i.
float& Y(int i, int j)
{
    return g_floorVertices[i][j][1];
}

} // namespace

TEST(FloorGrid, ReliefHeightsPerStyle)
{
    const float a0 = 2.0f, a2 = 0.04f * 48, a6 = 0.04f * 44; // a(j) = 0.04 * (50 - j)
    const struct {
        int relief, i, j;
        float expected;
    } cases[] = {
        {kInitialRelief, 0, 0, a0},
        {kInitialRelief, 10, 2, static_cast<float>(std::cos(12 * 0.125) * a2)},
        {kInitialRelief, 10, 3, 0.0f}, // flat from the fourth vertex on
        {kInitialRelief, 149, 48, 0.0f},
        {0, 17, 0, 0.0f},
        {1, 0, 0, 0.0f},
        {1, 10, 6, static_cast<float>(std::sin(16 * 0.0625) * a6)},
        {2, 10, 6, static_cast<float>(std::sin(16 * 0.1) * a6)},
        {3, 10, 6, static_cast<float>(std::fabs(std::cos(16 * 0.05)) * a6)},
        {3, 0, 0, a0},
    };
    // The wave's argument is i + j. For example, 10 + 6 = 16 is scaled by 0.0625, 0.1 or 0.05 for
    // styles 1, 2 and 3, and 10 + 2 = 12 by 0.125 for the initial relief.
    for (const auto& c : cases)
        EXPECT_NEAR(FloorReliefHeight(c.relief, c.i, c.j, 50, 1), c.expected, 1e-5)
            << "relief " << c.relief << " at " << c.i << "," << c.j;

    // Style 3 never dips below the sand line; the others roll both ways.
    float lowest = 0.0f;
    // Each row has 49 vertices, one fewer than the depth of 50.
    for (int i = 0; i < 150; ++i)
        for (int j = 0; j < 49; ++j)
            lowest = std::fmin(lowest, FloorReliefHeight(3, i, j, 50, 1));
    EXPECT_GE(lowest, 0.0f);
}

TEST(FloorGrid, ReliefFillsExactlyTheFloorsPartOfTheTable)
{
    g_floorVertices[150][0][0] = kSentinel; // the row after the last
    g_floorVertices[0][49][0] = kSentinel;  // the vertex after the last
    // x is i - 75, so it runs from -75 to 74. z is j - 50, so it runs from -50 to -2.
    WriteFloorRelief(kInitialRelief, 150, 50, 1);
    EXPECT_EQ(g_floorVertices[0][0][0], -75.0f);
    EXPECT_FLOAT_EQ(g_floorVertices[0][0][1], 2.0f);
    EXPECT_EQ(g_floorVertices[0][0][2], -50.0f);
    EXPECT_EQ(g_floorVertices[149][48][0], 74.0f);
    EXPECT_EQ(g_floorVertices[149][48][2], -2.0f);
    // Both sentinels survive, so nothing beyond row 149 or vertex 48 was written.
    EXPECT_EQ(g_floorVertices[150][0][0], kSentinel);
    EXPECT_EQ(g_floorVertices[0][49][0], kSentinel);

    // A style outside 0..3 leaves the vertices as they are.
    Y(70, 10) = kSentinel;
    WriteFloorRelief(5, 150, 50, 1);
    EXPECT_EQ(Y(70, 10), kSentinel);
    // Clears the cells marked above, since later tests share this table.
    g_floorVertices[150][0][0] = 0.0f;
    g_floorVertices[0][49][0] = 0.0f;
}

TEST(FloorGrid, SizesThatDoNotFitTheTableAreRefusedBeforeAnyWrite)
{
    // With this variable set, the size error is expected on stderr, where the test looks for it.
    setenv("TIDELUME_NO_MESSAGE_BOXES", "1", 1);
    const struct {
        int width, depth;
        bool fits;
    } cases[] = {{150, 50, true},  {1000, 1001, true}, {1001, 50, false}, {150, 1002, false},
                 {0, 50, false},   {-3, 50, false},    {150, 0, false},   {1000000, 1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FloorGridFits(c.width, c.depth), c.fits) << c.width << " x " << c.depth;
        if (c.fits)
            continue;
        Y(0, 0) = kSentinel;
        CFloorGrid floor;
        testing::internal::CaptureStderr();
        floor.Setup(c.width, c.depth, 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("MAP SIZE ERROR"), std::string::npos) << c.width << " x " << c.depth;
        EXPECT_EQ(Y(0, 0), kSentinel);
        // A refused Setup leaves width and depth at 1 and writes no vertex.
        EXPECT_EQ(floor.m_width, 1);
        EXPECT_EQ(floor.m_depth, 1);
    }
}

TEST(FloorGrid, StyleChangesRewriteTheReliefOnlyWhenTheStyleDiffers)
{
    CFloorGrid floor;
    floor.Setup(150, 50, 1);
    // Setup starts at style 0 with the initial relief written, whose height at (0, 0) is 2.
    EXPECT_EQ(floor.m_style, 0);
    // The first frame asks for style 0: the initial relief stays.
    floor.SetStyle(0);
    EXPECT_FLOAT_EQ(Y(0, 0), 2.0f);
    floor.SetStyle(2);
    EXPECT_NE(Y(10, 6), 0.0f);
    // An explicit change to style 0 writes its flat relief, replacing the initial one with zeros
    // everywhere.
    floor.SetStyle(0);
    for (int i = 0; i < 150; i += 7)
        for (int j = 0; j < 49; j += 3)
            ASSERT_EQ(Y(i, j), 0.0f) << i << "," << j;
    floor.SetStyle(5); // stored, vertices untouched
    EXPECT_EQ(floor.m_style, 5);
    EXPECT_EQ(Y(10, 6), 0.0f);
}

TEST(FloorGrid, GridEmitsOneStripPerRowPairWithColourAndBothUnitsCoordinates)
{
    CFloorGrid floor;
    floor.Setup(150, 50, 1);
    const struct {
        int style;
        bool coloured;
        float r, g, b;
    } styles[] = {{0, true, 1, 1, 1}, {1, true, 0, 0, 1}, {2, true, 1, 0, 1},
                  {3, true, 0, 1, 1}, {7, false, 0, 0, 0}};
    for (const auto& s : styles) {
        floor.m_style = s.style;
        CRecordingSink sink;
        floor.DrawGrid();
        const auto& calls = sink.Calls();
        ASSERT_FALSE(calls.empty());
        if (s.coloured) {
            ASSERT_EQ(calls.front().op, GLOp::Color) << s.style;
            EXPECT_EQ(calls.front().args[0], s.r);
            EXPECT_EQ(calls.front().args[1], s.g);
            EXPECT_EQ(calls.front().args[2], s.b);
        } else {
            EXPECT_EQ(calls.front().op, GLOp::Begin) << s.style;
        }
        EXPECT_EQ(calls.back().op, GLOp::Color); // white again after the grid
        EXPECT_EQ(sink.Count(GLOp::BindTexture), 0u); // shows the pass's picture
        if (s.style != 0)
            continue;
        const auto blocks = sink.VerticesPerBlock();
        // 150 rows give 149 strips, each with 2 × 49 = 98 vertices.
        ASSERT_EQ(blocks.size(), 149u);
        for (size_t b : blocks)
            ASSERT_EQ(b, 98u);
        // Each vertex gets exactly one coordinate for the second texture unit.
        EXPECT_EQ(sink.Count(GLOp::MultiTexCoord), 149u * 98u);
        // Strip order: vertex j of row i, then of row i + 1; unit 1 gets the
        // same coordinates as unit 0.
        const auto v = sink.Vertices();
        EXPECT_EQ(v[0].position, (std::array<float, 3>{-75.0f, 2.0f, -50.0f}));
        EXPECT_EQ(v[1].position[0], -74.0f);
        // The texture coordinates are i/width and j/depth, so row 1 at vertex 0 gets (1/150, 0).
        EXPECT_EQ(v[1].texCoord, (std::array<float, 2>{1.0f / 150.0f, 0.0f}));
        // The last vertex is row 149, vertex 48. Its height is 0 because style 0 is flat.
        EXPECT_EQ(v.back().position, (std::array<float, 3>{74.0f, 0.0f, -2.0f}));
        for (size_t k = 1; k < calls.size(); ++k)
            if (calls[k].op == GLOp::MultiTexCoord) {
                ASSERT_EQ(calls[k].mode, static_cast<GLenum>(GL_TEXTURE1));
                ASSERT_EQ(calls[k - 1].op, GLOp::TexCoord);
                ASSERT_EQ(calls[k].args, calls[k - 1].args);
            }
        EXPECT_EQ(sink.Errors(), 0);
    }
}
