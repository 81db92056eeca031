/*
 * Measures and draws the owner-drawn right-click menu items. Each item is an icon in a 25-pixel
 * column followed by its text; a selected item swaps in its selected icon over a framed white
 * fill.
 */
#include "app/IconMenu.h"

#include <algorithm>

namespace {

constexpr int kItemWidth = 135;
constexpr int kItemHeight = 40;
constexpr int kIconColumn = 25;
// From the icon column to the text, and kept free after the text.
constexpr int kTextMargin = 8;

} // namespace

void CIconMenu::MeasureItem(MeasureItemInfo& info)
{
    // 135 x 40 pixels, or more where the text in the menu's font needs it.
    info.itemWidth = kItemWidth;
    info.itemHeight = kItemHeight;
    const auto* item = static_cast<const IconMenuItem*>(info.itemData);
    if (!item || !info.dc)
        return;
    const wxSize text = info.dc->TextExtent(item->m_text);
    // Example: text 80 pixels wide gives 25 + 8 + 80 + 8 = 121, so the 135 minimum holds, while
    // text 120 pixels wide gives 161.
    info.itemWidth = std::max(kItemWidth, kIconColumn + kTextMargin + text.x + kTextMargin);
    info.itemHeight = std::max(kItemHeight, text.y + 2 * kTextMargin);
}

void CIconMenu::DrawItem(const DrawItemInfo& info)
{
    CDrawContext& dc = *info.dc;
    dc.SetTransparentBackground();
    const auto* item = static_cast<const IconMenuItem*>(info.itemData);
    // Without item data, only the transparent background mode is set and nothing is painted.
    if (!item)
        return;
    wxRect r = info.rect;
    wxRect iconColumn(r.GetLeft(), r.GetTop(), kIconColumn, r.GetHeight());
    wxRect textArea(r.GetLeft() + kIconColumn, r.GetTop(), r.GetWidth() - kIconColumn, r.GetHeight());

    if (info.selected) {
        dc.FrameRect(r);
        // The fill is inset by one pixel so that it leaves the frame drawn just before it visible.
        r.Deflate(1);
        dc.FillRect(r, RGB(255, 255, 255));
    } else {
        dc.FillRect(iconColumn, RGB(219, 216, 209));
        dc.FillRect(textArea, RGB(231, 231, 235));
    }

    wxRect icon = iconColumn;
    icon.Deflate(3);
    int iconId = item->m_iconId;
    if (info.selected) {
        iconId = item->m_selectedIconId;
        icon.Offset(-1, -1);
    }
    dc.DrawIcon(iconId, icon.GetLeft(), icon.GetTop(), 24, 24);

    textArea.SetLeft(textArea.GetLeft() + kTextMargin);
    dc.DrawSingleLineText(item->m_text, textArea);
}
