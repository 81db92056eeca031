#pragma once
// Owner-drawn popup menu (the stand-in for the platform's owner-drawn popup
// menus): the menu asks its subclass for each item's size and has it paint
// each item, and tracks the mouse modally like the platform's popup tracking.
#include "platform/Types.h"

#include <string>
#include <vector>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

// A drawing surface with the few device-context operations the owner-drawn
// controls use.
class CDrawContext {
public:
    explicit CDrawContext(wxDC& dc) : m_dc(dc) {}
    void SetTransparentBackground();
    // 1-pixel black rectangle outline, interior left as it is.
    void FrameRect(const wxRect& rect);
    void FillRect(const wxRect& rect, COLORREF color);
    // Icon resource drawn scaled to width x height; a missing icon draws nothing.
    void DrawIcon(int iconId, int x, int y, int width, int height);
    // One line, vertically centred, left-aligned, in the current text colour.
    void DrawSingleLineText(const std::string& text, const wxRect& rect);
    // The size of one line of text in the current font.
    wxSize TextExtent(const std::string& text);
    wxDC& Dc() { return m_dc; }

private:
    wxDC& m_dc;
};

// The font popup menus draw their items with: the desktop's interface font
// at `pointSize` points.
wxFont PopupMenuFont(int pointSize = 8);

struct MeasureItemInfo {
    // Holds the font the menu draws its items with, to measure their texts.
    CDrawContext* dc = nullptr;
    int itemId = 0;
    void* itemData = nullptr;
    int itemWidth = 0;
    int itemHeight = 0;
};

struct DrawItemInfo {
    CDrawContext* dc = nullptr;
    wxRect rect;
    bool selected = false;
    int itemId = 0;
    void* itemData = nullptr;
};

class CPopupMenu {
public:
    virtual ~CPopupMenu() = default;
    void AppendOwnerDrawn(int id, void* data);
    virtual void MeasureItem(MeasureItemInfo& info) = 0;
    virtual void DrawItem(const DrawItemInfo& info) = 0;
    // Shows the menu at a screen point and runs until an item is chosen (with
    // either button) or the menu is dismissed; returns the chosen id or 0.
    int Track(wxWindow* owner, const wxPoint& screenPoint);
    // Closes the menu being tracked, choosing nothing; false when none is open.
    static bool DismissActive();

    // Each item's rectangle, measured with `font`: one column of the items'
    // heights, as wide as the widest item.
    std::vector<wxRect> LayOut(const wxFont& font);
    // Draws the items into the rectangles LayOut gave, with `font`; `selected`
    // is the index of the selected item, or -1.
    void PaintItems(wxDC& dc, const wxFont& font, const std::vector<wxRect>& rects, int selected);

    struct Item {
        int id = 0;
        void* data = nullptr;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
