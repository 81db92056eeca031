/*
 * Owner-drawn check button that keeps its own on/off, hover, pressed, focus and disabled state in
 * fields and paints all of it in DrawItem. Create builds the base button, rewrites the style to
 * owner-draw and binds the click, which flips the state before telling the parent. The setters
 * (SetCheck, SetColors, SetIconHandles, ClearHover and the pointer handlers) only store values and
 * ask for a repaint. DrawItem copies the paint state into the fields, fills the background, then
 * places the mark and the caption side by side from the kept style bits.
 */
#include "ui/CheckIconButton.h"

#include "platform/ResourceImages.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/utils.h>

namespace {

wxColour SystemColour(wxSystemColour index)
{
    return wxSystemSettings::GetColour(index);
}

constexpr int kTextGap = 3;

} // namespace

bool CCheckIconButton::Create(wxWindow* parent, int id, const std::string& caption,
                              const wxRect& rect, bool visible, unsigned style)
{
    // The style is rewritten only after the base window exists, and the click is bound to this
    // button's own id.
    if (!COwnerDrawButton::Create(parent, id, caption, rect, visible))
        return false;
    PreSubclassWindow(style);
    Bind(wxEVT_BUTTON, &CCheckIconButton::OnClicked, this, id);
    return true;
}

void CCheckIconButton::PreSubclassWindow(unsigned templateStyle)
{
    // Only the type bits are replaced, so side and alignment bits survive for DrawItem: 0x23 (auto
    // check box with left text) becomes 0x20 | 0xB = 0x2B.
    m_style = (templateStyle & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

void CCheckIconButton::SetCheck(int check, bool redraw)
{
    m_check = check;
    if (redraw)
        Refresh(true);
}

long CCheckIconButton::OnSetCheckMessage(int wParam)
{
    // Values 1 and 2 both set the button and anything else clears it. The repaint is always asked
    // for and the message result is always 0.
    SetCheck(wParam == 1 || wParam == 2 ? 1 : 0, true);
    return 0;
}

bool CCheckIconButton::SetColors(COLORREF on, COLORREF off)
{
    m_colorOn = on;
    m_colorOff = off;
    Refresh(true);
    return true;
}

void CCheckIconButton::SetIcons(unsigned checkedIconId, unsigned uncheckedIconId)
{
    auto load = [](unsigned id) {
        wxImage image;
        // Only the low 16 bits of the id are used as the resource number. A failed load yields an
        // invalid bitmap, which SetIconHandles treats as no icon.
        return LoadResourceImage("ICON", static_cast<int>(id & 0xFFFF), &image) ? wxBitmap(image)
                                                                                : wxBitmap();
    };
    SetIconHandles(load(checkedIconId), load(uncheckedIconId));
}

bool CCheckIconButton::SetIconHandles(const wxBitmap& checked, const wxBitmap& unchecked)
{
    // The checked icon is reset before the new pair is looked at. An invalid new unchecked bitmap
    // clears it again and keeps the older unchecked bitmap, so DrawItem, which needs both, falls
    // back to the disc. Every path returns true.
    m_iconChecked = wxBitmap();
    m_checkedWidth = m_checkedHeight = 0;
    if (checked.IsOk()) {
        m_iconChecked = checked;
        m_checkedWidth = checked.GetWidth();
        m_checkedHeight = checked.GetHeight();
    }
    if (unchecked.IsOk()) {
        m_iconUnchecked = unchecked;
        m_uncheckedWidth = unchecked.GetWidth();
        m_uncheckedHeight = unchecked.GetHeight();
    } else {
        // The size of one could not be read: no icons.
        m_iconChecked = wxBitmap();
        m_checkedWidth = m_checkedHeight = 0;
        return true;
    }
    Refresh(true);
    return true;
}

void CCheckIconButton::ClearHover()
{
    m_hover = 0;
    Refresh(true);
}

void CCheckIconButton::OnPointerEnter()
{
    // Dragged onto the button with the left button held: no light.
    if (wxGetMouseState().LeftIsDown() && !m_hover)
        return;
    // Only the change from not-hovered to hovered repaints, so repeated enter calls cost nothing.
    if (!m_hover) {
        m_hover = 1;
        Refresh(true);
    }
}

void CCheckIconButton::OnPointerLeave()
{
    ClearHover();
}

void CCheckIconButton::OnClicked(wxCommandEvent&)
{
    // The button's own notification: toggle, then tell the parent afterwards;
    // this notification itself goes no further.
    m_check = !m_check;
    Refresh(true);
    if (wxWindow* parent = GetParent()) {
        // The copy is posted, not processed, so the parent's handler runs after this one returns
        // and sees the toggled m_check through GetCheck.
        wxCommandEvent command(wxEVT_BUTTON, GetId());
        command.SetEventObject(this);
        wxPostEvent(parent->GetEventHandler(), command);
    }
}

void CCheckIconButton::DrawItem(wxDC& dc, const OwnerDrawState& state)
{
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The paint state is copied into the fields on every paint, so they reflect the last paint,
    // not the live control.
    m_pressed = state.selected;
    m_focus = state.focus;
    m_disabled = state.disabled;
    wxRect r = state.rect;

    // Hover draws a highlighted rounded box with a black border; otherwise the face colour with a
    // same-colour pen hides any old border.
    if (m_hover) {
        dc.SetBrush(wxBrush(SystemColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRoundedRectangle(r, 2.0);
    } else {
        const wxColour face = SystemColour(wxSYS_COLOUR_BTNFACE);
        dc.SetBrush(wxBrush(face));
        dc.SetPen(wxPen(face));
        dc.DrawRectangle(r);
    }

    // The focus dots sit 2 px inside the edge, and the mark and caption share the area 3 px
    // inside.
    r.Deflate(2);
    if (m_focus) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(r);
    }
    r.Deflate(1);

    // Icons are used only when both are valid. Their width then becomes the mark size and is kept
    // in m_markSize for later paints.
    const bool icons = m_iconChecked.IsOk() && m_iconUnchecked.IsOk();
    int s = m_markSize;
    if (icons) {
        s = m_checkedWidth;
        m_markSize = s;
    }

    // r's left/right as exclusive edges, as the platform's rectangles are.
    int left = r.x;
    int right = r.x + r.width;
    wxRect m;
    // Left text puts the mark at the right edge. Example: r.x 3, width 94, s 15 gives mark x 82
    // and text from 3 to 79. Otherwise the mark is at x 3 and the text runs from 21 to 97.
    if (m_style & BS_LEFTTEXT) {
        m.x = right - s;
        right = m.x - kTextGap;
    } else {
        m.x = left;
        left = m.x + s + kTextGap;
    }
    m.width = s;
    // Centred on r's height without adding r.y: height 18 and s 15 give (18 - 15) / 2 + 2 = 3.
    m.y = (r.height - s) / 2 + 2;
    m.height = s;
    r.x = left;
    r.width = right - left;

    if (icons) {
        // An icon is drawn from the control's top and treated as square, using the checked icon's
        // width. A disabled control draws a greyed copy.
        m.y = 0;
        m.height = m_checkedWidth;
        if (m_pressed)
            m.Offset(1, 1);
        const wxBitmap& icon = m_check ? m_iconChecked : m_iconUnchecked;
        dc.DrawBitmap(m_disabled ? icon.ConvertToDisabled() : icon, m.x, m.y, true);
    } else {
        if (m_pressed)
            m.Offset(1, 1);
        // The disc is filled with grey text colour when disabled, otherwise with the on or off
        // colour. It gets a black outline, then a ring in the off colour one pixel inside.
        const wxColour fill = m_disabled ? SystemColour(wxSYS_COLOUR_GRAYTEXT)
                                         : ToColour(m_check ? m_colorOn : m_colorOff);
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawEllipse(m);
        dc.SetPen(wxPen(ToColour(m_colorOff)));
        dc.DrawEllipse(m.Deflate(1));
    }

    const wxString text = wxString::FromUTF8(ParsePrefixText(Caption()).text);
    if (!text.empty() && r.width > 0) {
        dc.SetFont(GetFont());
        const wxSize extent = dc.GetMultiLineTextExtent(text);
        // Only the 0xF00 alignment bits count: centre, right, or anything else as left. Text is
        // centred vertically in every case. Example: dw 20, dh 6 gives centre (10, 3) and right
        // (20, 3).
        const unsigned align = m_style & 0xF00;
        wxPoint at(r.x, r.y);
        const int dw = r.width - extent.x;
        const int dh = r.height - extent.y;
        if (align == BS_CENTER)
            at += wxPoint(dw / 2, dh / 2);
        else if (align == BS_RIGHT)
            at += wxPoint(dw, dh / 2);
        else
            at += wxPoint(0, dh / 2);
        if (m_pressed)
            at += wxPoint(1, 1);
        // Disabled text is embossed: a highlight copy one pixel down-right, then grey text on top.
        if (m_disabled) {
            dc.SetTextForeground(SystemColour(wxSYS_COLOUR_BTNHIGHLIGHT));
            dc.DrawText(text, at + wxPoint(1, 1));
            dc.SetTextForeground(SystemColour(wxSYS_COLOUR_GRAYTEXT));
            dc.DrawText(text, at);
        } else {
            dc.SetTextForeground(SystemColour(wxSYS_COLOUR_BTNTEXT));
            dc.DrawText(text, at);
        }
    }
}
