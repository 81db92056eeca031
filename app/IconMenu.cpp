#include "app/IconMenu.h"

void CIconMenu::MeasureItem(MeasureItemInfo& info)
{
    info.itemWidth = 135;
    info.itemHeight = 40;
}

void CIconMenu::DrawItem(const DrawItemInfo& info)
{
    CDrawContext& dc = *info.dc;
    dc.SetTransparentBackground();
    const auto* item = static_cast<const IconMenuItem*>(info.itemData);
    if (!item)
        return;
    wxRect r = info.rect;
    wxRect iconColumn(r.GetLeft(), r.GetTop(), 25, r.GetHeight());
    wxRect textArea(r.GetLeft() + 25, r.GetTop(), r.GetWidth() - 25, r.GetHeight());

    if (info.selected) {
        dc.FrameRect(r);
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

    textArea.SetLeft(textArea.GetLeft() + 8);
    dc.DrawSingleLineText(item->m_text, textArea);
}
