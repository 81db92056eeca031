/*
 * Paints the icon button and keeps the pointer state it depends on. DrawItem draws everything on
 * each call, in this order: rounded outline, gradient face, frame, caption, icon, so each layer
 * covers the one before. Each paint copies the focus, selected and default flags from the state
 * into m_focused and m_active. m_hover comes from the pointer enter and leave calls. SetIcon loads
 * the two bitmaps that DrawItem picks between. IconButtonFaceColor turns a gradient row into its
 * colour.
 */
#include "ui/IconButton.h"

#include "platform/ResourceImages.h"

#include <algorithm>
#include <wx/dc.h>

namespace {

// The platform's edge size between a button's outline and its face.
constexpr int kEdge = 2;
// The face height is spread over rows 0..63 of IconButtonFaceColor, so the full range is used
// whatever the button's height.
constexpr int kGradientSteps = 64;
// The caption's shift to the right, room for an icon at the left.
constexpr int kIconRoom = 15;

// Butt caps end each thick frame line at its end points, so the four sides meet without running
// past the corners.
wxPen FramePen(int width, const wxColour& colour)
{
    wxPen pen(colour, width);
    pen.SetCap(wxCAP_BUTT);
    return pen;
}

} // namespace

// Rows darken as the index grows, the green and red falling faster than the blue. At index 63,
// idle gives 184,184,193 and active without hover gives 184,184,190, while index 0 is always
// 205,205,205.
COLORREF IconButtonFaceColor(int i, bool hover, bool active)
{
    const int g = hover ? 205 - i / 4 : 205 - i / 3;
    int b = 205 - i / 5;
    if (active)
        b = hover ? 205 - i / 3 : 205 - i / 4;
    return RGB(g, g, b);
}

// The hover pens are orange and the focus pens blue. Left and right are three pixels wide and top
// and bottom two.
CIconButton::CIconButton()
    : m_outlinePen(*wxBLACK, 1),
      m_hoverLeftPen(FramePen(3, wxColour(250, 196, 88))),
      m_hoverRightPen(FramePen(3, wxColour(251, 202, 106))),
      m_hoverTopPen(FramePen(2, wxColour(252, 210, 121))),
      m_hoverBottomPen(FramePen(2, wxColour(229, 151, 0))),
      m_focusLeftPen(FramePen(3, wxColour(153, 198, 252))),
      m_focusRightPen(FramePen(3, wxColour(162, 189, 252))),
      m_focusTopPen(FramePen(2, wxColour(162, 201, 255))),
      m_focusBottomPen(FramePen(2, wxColour(162, 201, 255)))
{
}

CIconButton::~CIconButton() = default;

void CIconButton::SetIcon(unsigned activeIconId, unsigned idleIconId, unsigned char width,
                          unsigned char height)
{
    // A width of 0 is loaded at size 1, so the bitmap request never asks for an empty size.
    m_icon = LoadIconBitmap(static_cast<int>(activeIconId), std::max<int>(1, width));
    m_iconIdle = idleIconId != 0 ? LoadIconBitmap(static_cast<int>(idleIconId), std::max<int>(1, width))
                                 : m_icon;
    m_iconWidth = width;
    m_iconHeight = height;
    // Before the native window exists there is nothing to redraw, and the next paint will show the
    // icon.
    if (GetHandle())
        RedrawNow();
}

void CIconButton::SetTooltip(const char* text, bool activate)
{
    if (!text)
        return;
    // activate false removes any tooltip even though a text was given.
    if (activate)
        SetToolTip(wxString::FromUTF8(text));
    else
        UnsetToolTip();
}

// The background is erased here but not in OnPointerLeave.
void CIconButton::OnPointerEnter()
{
    m_tracking = true;
    m_hover = true;
    Refresh(true);
}

void CIconButton::OnPointerLeave()
{
    m_hover = false;
    m_tracking = false;
    Refresh(false);
}

void CIconButton::DrawItem(wxDC& dc, const OwnerDrawState& state)
{
    const PrefixText caption = ParsePrefixText(Caption());
    wxRect item = state.rect;

    // The off-screen picture starts in the context's background colour (white).
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(m_outlinePen);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(item, 2.0);

    // These members change only during a paint, so between paints they hold the state of the last
    // one drawn.
    m_focused = state.focus;
    m_active = state.focus || state.selected || state.isDefault;

    const int left = item.x + kEdge;
    const int top = item.y + kEdge;
    const int right = item.GetRight() + 1 - kEdge;
    const int bottom = item.GetBottom() + 1 - kEdge;
    const int w = right - left;
    const int h = bottom - top;

    // Gradient face, one pixel row at a time down to the bottom edge.
    if (h > 0) {
        // For a 100x30 item at the origin, rows 2..28 are filled, index = y*63/26, so row 2 takes
        // index 4 and row 28 is clamped from 67 to 63.
        for (int y = top; y <= h + kEdge; ++y) {
            const int index = std::min(kGradientSteps - 1, y * (kGradientSteps - 1) / h);
            const COLORREF c = IconButtonFaceColor(index, m_hover, m_active);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(ToColour(c)));
            dc.DrawRectangle(left, y, w + kEdge - left, 1);
        }
    }

    if (m_hover || m_focused) {
        // When hovered and focused at once, the orange hover frame wins.
        const bool focusPens = m_focused && !m_hover;
        dc.SetPen(focusPens ? m_focusLeftPen : m_hoverLeftPen);
        dc.DrawLine(left, bottom - 1, left, top + 1);
        dc.SetPen(focusPens ? m_focusRightPen : m_hoverRightPen);
        dc.DrawLine(right - 1, bottom - 1, right - 1, top);
        dc.SetPen(focusPens ? m_focusTopPen : m_hoverTopPen);
        dc.DrawLine(left - 1, top, right - 1, top);
        dc.SetPen(focusPens ? m_focusBottomPen : m_hoverBottomPen);
        dc.DrawLine(left, bottom, right - 1, bottom);
    }

    // Caption, centred and shifted right for the icon; one pixel further
    // while pressed; '&' underlines the next letter.
    dc.SetFont(GetFont());
    const wxString text = wxString::FromUTF8(caption.text);
    const wxSize extent = dc.GetTextExtent(text);
    // The shift for the icon gives way where it would push the caption off
    // the face.
    const int centred = (left + right) / 2 - extent.x / 2;
    // With the face spanning 2..98 and a caption 40 wide, centred is 30 and the shift gives 45. At
    // 80 wide, centred is 10 and the right-edge limit 16 caps the shift there.
    const int shifted = std::max(centred, std::min(centred + kIconRoom, right - 2 - extent.x));
    wxPoint at(shifted, (top + bottom) / 2 - extent.y / 2);
    if (state.selected)
        at += wxPoint(1, 1);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // A white copy one pixel down-right under the grey text gives the disabled caption an engraved
    // look.
    if (state.disabled) {
        dc.SetTextForeground(*wxWHITE);
        dc.DrawLabel(text, wxRect(at + wxPoint(1, 1), extent), wxALIGN_LEFT | wxALIGN_TOP, caption.underline);
        dc.SetTextForeground(wxColour(128, 128, 128));
    } else {
        dc.SetTextForeground(*wxBLACK);
    }
    dc.DrawLabel(text, wxRect(at, extent), wxALIGN_LEFT | wxALIGN_TOP, caption.underline);

    if (m_icon.IsOk()) {
        // The active icon is shown while hovered or focused. A zero idle id made both bitmaps the
        // same.
        const wxBitmap& icon = (m_hover || m_focused) ? m_icon : m_iconIdle;
        int x = left;
        // Without a caption the icon is centred across the face instead of sitting at the left
        // edge.
        if (caption.text.empty())
            x = left + (right - m_iconWidth - left) / 2;
        int y = top + (bottom - m_iconHeight - top) / 2 + 2;
        // The icon moves one pixel down-right while focused, as the caption does while pressed.
        if (m_focused) {
            ++x;
            ++y;
        }
        dc.DrawBitmap(icon, x, y, true);
    }
}
