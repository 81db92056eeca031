// The right-click menu, laid out and painted as the running menu does it, with
// the font it draws with: every item's text lies inside its item, clear of its
// edges, and nothing is painted beyond the menu, at the usual menu size and at
// larger ones (a desktop with a larger font or more dots to the inch). Needs a
// display (run under Xvfb).
#include "app/AquariumView.h"
#include "app/IconMenu.h"
#include "tests/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

// Painted around the menu; no item paints it.
const wxColour kUntouched(255, 0, 255);
// The menu is painted this far from the picture's edges.
constexpr int kBorder = 20;
// Where the text area starts in an item: right of the icon column.
constexpr int kTextLeft = 25;

struct Painted {
    wxImage image;
    wxRect menu; // in the picture
    std::vector<wxRect> items;
};

Painted Paint(CPopupMenu& menu, const wxFont& font)
{
    Painted painted;
    painted.items = menu.LayOut(font);
    for (wxRect& r : painted.items)
        r.Offset(kBorder, kBorder);
    for (const wxRect& r : painted.items)
        painted.menu.Union(r);
    wxBitmap bitmap(painted.menu.GetRight() + 1 + kBorder, painted.menu.GetBottom() + 1 + kBorder, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kUntouched));
        dc.Clear();
        menu.PaintItems(dc, font, painted.items, -1);
    }
    painted.image = bitmap.ConvertToImage();
    return painted;
}

bool IsUntouched(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == kUntouched.Red() && image.GetGreen(x, y) == kUntouched.Green() &&
           image.GetBlue(x, y) == kUntouched.Blue();
}

// Text ink: the black of the text and its darker edge pixels.
bool IsInk(const wxImage& image, int x, int y)
{
    return !IsUntouched(image, x, y) &&
           image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 96;
}

// The first pixel painted outside `inside`, as "x,y", or "".
std::string PaintedOutside(const wxImage& image, const wxRect& inside)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!inside.Contains(x, y) && !IsUntouched(image, x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}

} // namespace

TEST(RightClickMenu, EveryItemsTextFitsItsItemInTheFontTheMenuDrawsWith)
{
    ASSERT_TRUE(fixture::EnsureWxApp());
    IconMenuItem items[kViewMenuItems];
    CIconMenu menu;
    for (int i = 0; i < kViewMenuItems; ++i) {
        items[i] = {kViewMenu[i].iconId, kViewMenu[i].iconId, kViewMenu[i].text};
        menu.AppendOwnerDrawn(kViewMenu[i].commandId, &items[i]);
    }
    for (int points : {8, 14, 28}) {
        const wxFont font = PopupMenuFont(points);
        // The whole menu: one column, nothing painted beyond it.
        const Painted whole = Paint(menu, font);
        EXPECT_GE(whole.menu.width, 135) << points << " pt";
        EXPECT_EQ(PaintedOutside(whole.image, whole.menu), "") << points << " pt: painted beyond the menu";
        // Each item alone, so that its text is told from its neighbours'.
        for (IconMenuItem& item : items) {
            const std::string what = std::to_string(points) + " pt, \"" + item.m_text + "\"";
            CIconMenu single;
            single.AppendOwnerDrawn(1, &item);
            const Painted one = Paint(single, font);
            const wxRect& r = one.items[0];
            EXPECT_EQ(PaintedOutside(one.image, r), "") << what << ": painted beyond the item";
            int left = one.image.GetWidth(), right = -1, top = one.image.GetHeight(), bottom = -1;
            for (int y = 0; y < one.image.GetHeight(); ++y)
                for (int x = r.x + kTextLeft; x < one.image.GetWidth(); ++x)
                    if (IsInk(one.image, x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, left) << what << ": no text drawn";
            EXPECT_LE(right, r.GetRight() - 4) << what << ": the text reaches the item's right edge";
            EXPECT_GE(top, r.y + 2) << what << ": the text reaches the item's top";
            EXPECT_LE(bottom, r.GetBottom() - 2) << what << ": the text reaches the item's bottom";
        }
    }
}
