#include "platform/PopupMenu.h"

#include "platform/ResourceImages.h"

#include <algorithm>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

void CDrawContext::SetTransparentBackground()
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void CDrawContext::FrameRect(const wxRect& rect)
{
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(rect);
}

void CDrawContext::FillRect(const wxRect& rect, COLORREF color)
{
    const wxColour c(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(c));
    m_dc.DrawRectangle(rect);
}

void CDrawContext::DrawIcon(int iconId, int x, int y, int width, int height)
{
    const wxBitmap bitmap = LoadIconBitmap(iconId, width < height ? width : height);
    if (bitmap.IsOk())
        m_dc.DrawBitmap(bitmap, x, y, true);
}

void CDrawContext::DrawSingleLineText(const std::string& text, const wxRect& rect)
{
    m_dc.DrawLabel(wxString::FromUTF8(text), rect, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

wxSize CDrawContext::TextExtent(const std::string& text)
{
    return m_dc.GetTextExtent(wxString::FromUTF8(text));
}

wxFont PopupMenuFont(int pointSize)
{
    // The platform's menu font is about 8 points.
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(pointSize);
    return font;
}

void CPopupMenu::AppendOwnerDrawn(int id, void* data)
{
    m_items.push_back({id, data});
}

std::vector<wxRect> CPopupMenu::LayOut(const wxFont& font)
{
    // Measured on a device context that lays text out as the menu's window
    // does, with the font it paints with, so a text takes the width here that
    // it takes on the screen.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    CDrawContext context(dc);
    std::vector<wxRect> rects;
    int width = 0;
    int height = 0;
    for (const Item& item : m_items) {
        MeasureItemInfo info;
        info.dc = &context;
        info.itemId = item.id;
        info.itemData = item.data;
        MeasureItem(info);
        rects.emplace_back(0, height, info.itemWidth, info.itemHeight);
        width = std::max(width, info.itemWidth);
        height += info.itemHeight;
    }
    for (wxRect& r : rects)
        r.width = width;
    return rects;
}

void CPopupMenu::PaintItems(wxDC& dc, const wxFont& font, const std::vector<wxRect>& rects,
                            int selected)
{
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    CDrawContext context(dc);
    for (size_t i = 0; i < m_items.size() && i < rects.size(); ++i) {
        DrawItemInfo info;
        info.dc = &context;
        info.rect = rects[i];
        info.selected = static_cast<int>(i) == selected;
        info.itemId = m_items[i].id;
        info.itemData = m_items[i].data;
        DrawItem(info);
    }
}

namespace {

class PopupPanel;
// The menu being tracked, if any (one at a time, as on the platform).
PopupPanel* g_activePanel = nullptr;

class PopupPanel : public wxPopupTransientWindow {
public:
    PopupPanel(wxWindow* owner, CPopupMenu* menu, wxEventLoopBase* loop)
        : wxPopupTransientWindow(owner, wxBORDER_NONE | wxWANTS_CHARS), m_menu(menu), m_loop(loop)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // Focusable, so that the keys reach the menu while it is open.
        SetCanFocus(true);
        m_rects = menu->LayOut(m_font);
        const wxRect& last = m_rects.back();
        SetClientSize(last.width, last.GetBottom() + 1);
        Bind(wxEVT_PAINT, &PopupPanel::OnPaint, this);
        Bind(wxEVT_MOTION, &PopupPanel::OnMotion, this);
        Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { Select(-1); });
        Bind(wxEVT_LEFT_DOWN, &PopupPanel::OnPress, this);
        Bind(wxEVT_RIGHT_DOWN, &PopupPanel::OnPress, this);
        Bind(wxEVT_LEFT_UP, &PopupPanel::OnChoose, this);
        Bind(wxEVT_RIGHT_UP, &PopupPanel::OnChoose, this);
        Bind(wxEVT_CHAR_HOOK, &PopupPanel::OnKey, this);
        Bind(wxEVT_KEY_DOWN, &PopupPanel::OnKey, this);
    }

    int Chosen() const { return m_chosen; }
    // Where the pointer was when the menu opened.
    void SetOpenedAt(const wxPoint& screenPoint) { m_openedAt = screenPoint; }
    bool AcceptsFocus() const override { return true; }

    void Finish()
    {
        if (m_loop && m_loop->IsRunning())
            m_loop->Exit();
    }

    void Cancel()
    {
        Dismiss();
        Finish();
    }

protected:
    void OnDismiss() override { Finish(); }

private:
    int HitTest(const wxPoint& p) const
    {
        for (size_t i = 0; i < m_rects.size(); ++i)
            if (m_rects[i].Contains(p))
                return static_cast<int>(i);
        return -1;
    }

    void Select(int index)
    {
        if (index != m_selected) {
            m_selected = index;
            Refresh(false);
        }
    }

    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        m_menu->PaintItems(dc, m_font, m_rects, m_selected);
    }

    void OnMotion(wxMouseEvent& event)
    {
        if (ClientToScreen(event.GetPosition()) != m_openedAt)
            m_armed = true;
        Select(HitTest(event.GetPosition()));
    }

    void OnPress(wxMouseEvent&) { m_armed = true; }

    void OnChoose(wxMouseEvent& event)
    {
        // The menu opens under the pointer on the press: the release of that
        // same click lands on the first item and chooses nothing, as on the
        // platform. A press in the menu, or a drag onto an item, arms it.
        if (!m_armed)
            return;
        const int index = HitTest(event.GetPosition());
        if (index < 0)
            return;
        m_chosen = m_menu->Items()[index].id;
        Dismiss();
        Finish();
    }

    // Like the platform's menus: Escape closes the menu choosing nothing,
    // the arrow keys move the selection and Enter chooses it.
    void OnKey(wxKeyEvent& event)
    {
        const int count = static_cast<int>(m_rects.size());
        switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            Cancel();
            return;
        case WXK_DOWN:
            Select(m_selected < 0 ? 0 : (m_selected + 1) % count);
            return;
        case WXK_UP:
            Select(m_selected <= 0 ? count - 1 : m_selected - 1);
            return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            if (m_selected >= 0) {
                m_chosen = m_menu->Items()[m_selected].id;
                Dismiss();
                Finish();
            }
            return;
        default:
            event.Skip();
        }
    }

    CPopupMenu* m_menu = nullptr;
    wxEventLoopBase* m_loop = nullptr;
    // Measured and drawn with the same font.
    const wxFont m_font = PopupMenuFont();
    std::vector<wxRect> m_rects;
    int m_selected = -1;
    int m_chosen = 0;
    wxPoint m_openedAt;
    bool m_armed = false;
};

} // namespace

bool CPopupMenu::DismissActive()
{
    if (!g_activePanel)
        return false;
    g_activePanel->Cancel();
    return true;
}

int CPopupMenu::Track(wxWindow* owner, const wxPoint& screenPoint)
{
    if (m_items.empty())
        return 0;
    wxGUIEventLoop loop;
    auto* panel = new PopupPanel(owner, this, &loop);
    panel->Position(screenPoint, wxSize(0, 0));
    panel->SetOpenedAt(wxGetMousePosition());
    panel->Popup();
    panel->SetFocus(); // the keys go to the menu while it is open
    g_activePanel = panel;
    {
        wxEventLoopActivator activate(&loop);
        loop.Run();
    }
    g_activePanel = nullptr;
    const int chosen = panel->Chosen();
    panel->Destroy();
    return chosen;
}
