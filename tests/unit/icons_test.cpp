/*
 * Checks the program's pictures. Every embedded icon and cursor must load as a 32 by 32 image with
 * alpha that has both fully transparent and fully opaque pixels. The paint::Canvas tests pin down
 * antialiased filling, byte-for-byte repeatable output, blend modes, the raw byte layout and the
 * pixel font's label widths.
 */
#include "app/CommandIds.h"
#include "platform/ResourceImages.h"
#include "tools/Painter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct PictureCase {
    const char* type;
    int id;
};

// Each row pairs a resource type string with its id; rows of type CURSOR also get the corner check
// below.
const PictureCase kPictures[] = {
    {"ICON", IDR_MAINFRAME}, {"ICON", IDI_MENU_FEED},       {"ICON", IDI_MENU_RIPPLE},
    {"ICON", IDI_MENU_FISH}, {"ICON", IDI_MENU_PLANTS},     {"ICON", IDI_MENU_AQUARIUM},
    {"ICON", IDI_MENU_EXIT}, {"CURSOR", IDC_FEED_RELEASED}, {"CURSOR", IDC_FEED_HELD},
    {"CURSOR", IDC_RIPPLE},
};

} // namespace

TEST(EmbeddedPictures, EveryIconAndCursorDecodesAsAShapeOnTransparency)
{
    for (const PictureCase& p : kPictures) {
        // Names the resource in any failure message, since every row runs inside this one test.
        SCOPED_TRACE(std::string(p.type) + " " + std::to_string(p.id));
        wxImage image;
        ASSERT_TRUE(LoadResourceImage(p.type, p.id, &image));
        ASSERT_EQ(image.GetWidth(), 32);
        ASSERT_EQ(image.GetHeight(), 32);
        ASSERT_TRUE(image.HasAlpha());
        int transparent = 0;
        int opaque = 0;
        int nearHotSpot = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const unsigned char a = image.GetAlpha(x, y);
                transparent += a == 0;
                opaque += a == 255;
                // Counts pixels at least half opaque in the 4 by 4 top-left corner.
                if (x < 4 && y < 4 && a >= 128)
                    ++nearHotSpot;
            }
        }
        // Both counts above zero rule out a blank picture and a solid square with no transparency.
        EXPECT_GT(transparent, 0);
        EXPECT_GT(opaque, 0);
        // A click acts at (0, 0): the cursor's picture must reach that corner.
        if (std::string(p.type) == "CURSOR") {
            EXPECT_GT(nearHotSpot, 0);
        }
    }
}

TEST(Painter, ShapesAreAntialiasedAndRepeatable)
{
    // Built twice from scratch, so any state carried between paints shows as differing bytes.
    auto paintScene = [] {
        paint::Canvas c(16, 16);
        c.FillCircle(
            {8, 8}, 5.3,
            paint::Paint::Radial({8, 8}, 6, paint::Rgb(255, 255, 0), paint::Rgb(0, 0, 255)));
        c.DrawLine({0, 15}, {15, 0}, 1.5, paint::Rgb(0, 0, 0, 128));
        c.FillPolygon({{1, 1}, {6, 1}, {1, 6}}, paint::Rgb(255, 0, 0));
        c.AddOutline(paint::Rgb(0, 0, 0), 0.7);
        return c;
    };
    const paint::Canvas first = paintScene();
    EXPECT_EQ(first.EncodeRaw(), paintScene().EncodeRaw());

    paint::Canvas circle(16, 16);
    // A plain colour on an empty canvas, so alpha alone shows coverage: full at the centre, none
    // in the far corner.
    circle.FillCircle({8, 8}, 5.3, paint::Rgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(circle.PixelAt(8, 8).a, 1.0);
    EXPECT_DOUBLE_EQ(circle.PixelAt(0, 0).a, 0.0);
    const double edge = circle.PixelAt(13, 8).a; // the rim at x = 13.3 cuts this pixel
    EXPECT_GT(edge, 0.1);
    EXPECT_LT(edge, 0.6);
}

TEST(Painter, CompositingModesAndRawEncoding)
{
    paint::Canvas c(4, 2);
    c.Fill(paint::Shape::Rect(0, 0, 2, 2), paint::Rgb(255, 0, 0, 128));
    // Atop paints only where there is something and keeps its coverage.
    c.Fill(paint::Shape::Rect(0, 0, 4, 1), paint::Rgb(0, 0, 255), paint::Blend::Atop);
    // Erase punches a hole.
    c.Fill(paint::Shape::Rect(1, 1, 1, 1), paint::Rgb(0, 0, 0), paint::Blend::Erase);

    const std::vector<uint8_t> raw = c.EncodeRaw();
    // An 8-byte header, then 4 bytes per pixel: 8 + 4·2·4 = 40.
    ASSERT_EQ(raw.size(), 8u + 4 * 2 * 4);
    // Width 4, then height 2, each as a 32-bit little-endian integer.
    const std::vector<uint8_t> header = {4, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 8), header);
    auto pixel = [&](int x, int y) {
        // Rows run top to bottom and pixels left to right; pixel(1, 1) starts at 8 + (1·4 + 1)·4 =
        // 28.
        const size_t at = 8 + (static_cast<size_t>(y) * 4 + x) * 4;
        return std::vector<int>(raw.begin() + at, raw.begin() + at + 4);
    };
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, 255, 128})); // recoloured, alpha kept
    EXPECT_EQ(pixel(3, 0), (std::vector<int>{0, 0, 0, 0}));     // Atop on nothing
    EXPECT_EQ(pixel(0, 1), (std::vector<int>{255, 0, 0, 128})); // straight, not premultiplied
    EXPECT_EQ(pixel(1, 1), (std::vector<int>{0, 0, 0, 0}));     // erased
}

TEST(Painter, PixelFontLaysOutLabels)
{
    // The widths fit four 5-column glyphs with 1-column gaps: 4·5 + 3 = 23; a scale of 2 doubles
    // that to 46.
    EXPECT_DOUBLE_EQ(paint::TextWidth("EXIT"), 23.0);
    EXPECT_DOUBLE_EQ(paint::TextWidth("EXIT", 2.0), 46.0);
    // With the third argument true, 4 columns come off the four-glyph width: 23 − 4 = 19.
    EXPECT_DOUBLE_EQ(paint::TextWidth("EXIT", 1.0, true), 19.0); // I is one column wide

    paint::Canvas c(12, 7);
    c.DrawText("+-", 0, 0, paint::Rgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(c.PixelAt(2, 1).a, 1.0); // the plus's upright
    EXPECT_DOUBLE_EQ(c.PixelAt(0, 1).a, 0.0);
    EXPECT_DOUBLE_EQ(c.PixelAt(6, 3).a, 1.0); // the minus, one cell to the right
    EXPECT_DOUBLE_EQ(c.PixelAt(5, 3).a, 0.0); // the gap between glyphs
    // Lower case draws as upper case.
    paint::Canvas a(5, 7), b(5, 7);
    a.DrawText("e", 0, 0, paint::Rgb(255, 255, 255));
    b.DrawText("E", 0, 0, paint::Rgb(255, 255, 255));
    EXPECT_EQ(a.EncodeRaw(), b.EncodeRaw());
}
