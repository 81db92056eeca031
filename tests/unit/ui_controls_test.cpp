// The custom controls' rules that need no window: captions with mnemonics,
// the icon button's face, the slider thumb's checkerboard, fitting a link to
// its text, the link's error texts and target, and the grid's inverted cell.
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "ui/ColorSlider.h"
#include "ui/HyperlinkStatic.h"
#include "ui/IconButton.h"
#include "ui/PictureGrid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <wx/image.h>

namespace fs = std::filesystem;

namespace {

TEST(Controls, PrefixTextUnderlinesTheMarkedLetter)
{
    // "&X" marks X: the "&" is removed, X's index in the result is the underline, and its
    // upper-case letter is the mnemonic, so "&random" gives 'R' at 0. "&&" becomes a plain "&",
    // and a trailing "&" is kept. Neither sets a mnemonic. Captions without a marker give -1 and
    // 0.
    const struct {
        const char* caption;
        const char* text;
        int underline;
        int mnemonic;
    } cases[] = {
        {"Add(&A)", "Add(A)", 4, 'A'},
        {"Move Left(&L)", "Move Left(L)", 10, 'L'},
        {"&random", "random", 0, 'R'},
        {"Reset(E)", "Reset(E)", -1, 0},
        {"Fish && Chips", "Fish & Chips", -1, 0},
        {"trailing&", "trailing&", -1, 0},
    };
    for (const auto& c : cases) {
        const PrefixText parsed = ParsePrefixText(c.caption);
        EXPECT_EQ(parsed.text, c.text) << c.caption;
        EXPECT_EQ(parsed.underline, c.underline) << c.caption;
        EXPECT_EQ(parsed.mnemonic, c.mnemonic) << c.caption;
    }
}

TEST(Controls, DialogUnitsAreTwoPixels)
{
    // Each of x, y, width and height is doubled: (50, 258, 39, 11) becomes (100, 516, 78, 22).
    EXPECT_EQ(DialogUnitsToPixels(50, 258, 39, 11), wxRect(100, 516, 78, 22));
}

TEST(IconButton, FaceGradientDependsOnHoverAndActive)
{
    // Index 0 at rest is (205, 205, 205). At index 63 the rest colour is (184, 184, 193). Hover
    // lifts red and green to 190, active alone sets blue to 190, and both together give (190, 190,
    // 184).
    const struct {
        int index;
        bool hover;
        bool active;
        COLORREF color;
    } cases[] = {
        {0, false, false, RGB(205, 205, 205)},
        {63, false, false, RGB(184, 184, 193)},
        {63, true, false, RGB(190, 190, 193)},
        {63, false, true, RGB(184, 184, 190)},
        {63, true, true, RGB(190, 190, 184)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IconButtonFaceColor(c.index, c.hover, c.active), c.color) << c.index << c.hover << c.active;
}

TEST(ColorSlider, ThumbCheckerboardAlternatesFromTheBrushOrigin)
{
    const COLORREF text = RGB(210, 210, 210);
    const COLORREF back = RGB(0, 128, 0);
    const wxPoint origin(0, 0);
    // The colour follows the parity of x + y measured from the origin: an even sum gives `text`
    // and an odd sum gives `back`. (8, 0) is even, so it gives `text`.
    EXPECT_EQ(DitherColorAt(0, 0, origin, text, back), text);
    EXPECT_EQ(DitherColorAt(1, 0, origin, text, back), back);
    EXPECT_EQ(DitherColorAt(0, 1, origin, text, back), back);
    EXPECT_EQ(DitherColorAt(1, 1, origin, text, back), text);
    EXPECT_EQ(DitherColorAt(8, 0, origin, text, back), text);
    // Moving the origin by one pixel swaps the colours.
    EXPECT_EQ(DitherColorAt(0, 0, wxPoint(1, 0), text, back), back);
}

TEST(Hyperlink, FittingKeepsTheAlignedEdge)
{
    // Rect 200 by 30 at (100, 50), text 80 by 16. Left keeps x 100. Right puts the right edge at
    // 300, so x is 220. Centre adds (200 - 80) / 2 = 60, giving 160. SS_CENTERIMAGE also centres
    // vertically: 50 + (30 - 16) / 2 = 57.
    const wxRect rect(100, 50, 200, 30);
    const wxSize text(80, 16);
    EXPECT_EQ(FitStaticToText(rect, text, SS_LEFT), wxRect(100, 50, 80, 16));
    EXPECT_EQ(FitStaticToText(rect, text, SS_RIGHT), wxRect(220, 50, 80, 16));
    EXPECT_EQ(FitStaticToText(rect, text, SS_CENTER), wxRect(160, 50, 80, 16));
    EXPECT_EQ(FitStaticToText(rect, text, SS_CENTER | SS_CENTERIMAGE), wxRect(160, 57, 80, 16));
}

TEST(Hyperlink, ErrorTexts)
{
    // Known codes map to fixed texts, compared exactly, so the trailing blank after code 26's
    // sentence is part of the expected text. Every other code, negatives included, is formatted
    // into "Unknown Error (n) occurred.".
    EXPECT_EQ(HyperlinkErrorText(2), "The specified file was not found.");
    EXPECT_EQ(HyperlinkErrorText(26), "A sharing violation occurred. ");
    EXPECT_EQ(HyperlinkErrorText(31), "There is no application associated\nwith the given filename extension.");
    EXPECT_EQ(HyperlinkErrorText(99), "Unknown Error (99) occurred.");
    EXPECT_EQ(HyperlinkErrorText(-1), "Unknown Error (-1) occurred.");
}

TEST(Hyperlink, TargetIsTheReadmeAboveTheExecutablesFolder)
{
    // The template holds a blank, so the URL built from this folder must escape it.
    char pattern[] = "/tmp/tidelume link-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    fs::create_directories(dir + "/build");
    const std::string exe = dir + "/build/tidelume";
    // No README.md exists above the executable's folder yet, so the result is empty.
    EXPECT_EQ(ReadmeUrlFor(exe), "");
    // The README is placed one level above the folder that holds the executable.
    std::ofstream(dir + "/README.md") << "# Tidelume\n";
    const std::string url = ReadmeUrlFor(exe);
    EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
    EXPECT_NE(url.find("README.md"), std::string::npos);
    // One address, escaped: no blank reaches the desktop's handler.
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
    fs::remove_all(dir);
}

TEST(PictureGrid, SelectedCellIsInvertedInsideItsEllipse)
{
    // The image is filled with (10, 20, 30), and inverted pixels become 255 minus each channel:
    // 245 and 235. The ellipse inscribed in the full rect includes the midpoints of the edges but
    // not the corners.
    wxImage image(100, 90);
    image.SetRGB(wxRect(0, 0, 100, 90), 10, 20, 30);
    InvertEllipse(image, wxRect(0, 0, 100, 90));
    EXPECT_EQ(image.GetRed(50, 45), 245);
    EXPECT_EQ(image.GetGreen(50, 45), 235);
    EXPECT_EQ(image.GetRed(0, 0), 10);     // corner outside the ellipse
    EXPECT_EQ(image.GetRed(99, 89), 10);
    EXPECT_EQ(image.GetRed(0, 45), 245);   // the ellipse touches the edges
    EXPECT_EQ(image.GetRed(50, 0), 245);
}

TEST(PictureGrid, CellsAndCountSquares)
{
    // Cells start at (2, 32), are 100 by 90, and run five to a row. Cell 16 is row 3, column 1, at
    // (102, 32 + 3 * 90 = 302). Cell 24 is row 4, column 4, at (402, 392).
    EXPECT_EQ(GridCellRect(0, 100, 90), wxRect(2, 32, 100, 90));
    EXPECT_EQ(GridCellRect(24, 100, 90), wxRect(402, 392, 100, 90));
    EXPECT_EQ(GridCellRect(16, 100, 90), wxRect(102, 302, 100, 90));
    // Cell 6 is row 1, column 1, at (102, 122). Its count square is the 20 by 20 corner at the
    // cell's top left.
    EXPECT_EQ(GridCountSquare(GridCellRect(6, 100, 90)), wxRect(102, 122, 20, 20));
}

} // namespace
