/*
 * Custom-drawn trackbar whose OnCustomDraw answers each paint stage. The thumb is drawn wholly
 * here, the channel is drawn by default and then framed in its post-paint stage, and the two end
 * markers come after everything else. All colours come from fields that SetBaseColor and the
 * constructor fill. DitherColorAt supplies the checkerboard colour per pixel for a pressed or
 * focused thumb.
 */
#include "ui/ColorSlider.h"

#include <wx/dc.h>
#include <wx/image.h>

namespace {

// The pattern's rows alternate 0x55 and 0xAA: single-pixel checks.
constexpr unsigned char kDitherRows[2] = {0x55, 0xAA};

} // namespace

COLORREF DitherColorAt(int x, int y, const wxPoint& origin, COLORREF text, COLORREF back)
{
    // Adding 8 before the second modulo keeps the phase in 0..7 for pixels left of the origin: -3
    // % 8 is -3, plus 8 gives 5.
    const int px = ((x - origin.x) % 8 + 8) % 8;
    const int py = ((y - origin.y) % 8 + 8) % 8;
    // A set bit of a one-bit pattern paints the background colour, a clear
    // bit the text colour.
    const bool set = (kDitherRows[py % 2] >> (7 - px)) & 1;
    return set ? back : text;
}

CColorSlider::CColorSlider()
{
    // Goes through SetBaseColor so the four other colours are set the same way as on any later
    // call.
    SetBaseColor(RGB(210, 210, 210));
}

void CColorSlider::SetBaseColor(COLORREF color)
{
    // Each call resets outline, shadow, highlight and marker to the same green; only the base
    // colour follows the argument.
    m_outlineColor = RGB(0, 128, 0);
    m_shadowColor = RGB(0, 128, 0);
    m_highlightColor = RGB(0, 128, 0);
    m_markerColor = RGB(0, 128, 0);
    m_baseColor = color;
}

long CColorSlider::OnCustomDraw(CustomDrawInfo& info)
{
    switch (info.stage) {
    case CDDS_PREPAINT:
        // Asking for item and post-paint notifications here is what makes the later stages reach
        // this switch.
        return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPREPAINT:
        // The thumb is painted completely here and the default drawing is skipped.
        if (info.item == TBCD_THUMB) {
            DrawThumb(*info.dc, info.rect, info.itemState);
            return CDRF_SKIPDEFAULT;
        }
        // The channel is left to the default drawing and framed afterwards in its post-paint
        // stage.
        if (info.item == TBCD_CHANNEL)
            return CDRF_NOTIFYPOSTPAINT;
        return CDRF_DODEFAULT;
    case CDDS_ITEMPOSTPAINT:
        if (info.item == TBCD_CHANNEL) {
            DrawChannelFrame(*info.dc, info.rect);
            return CDRF_SKIPDEFAULT;
        }
        return CDRF_DODEFAULT;
    case CDDS_POSTPAINT:
        // The markers come last so nothing the control draws covers them.
        DrawMarkers(*info.dc);
        return CDRF_SKIPDEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

void CColorSlider::DrawThumb(wxDC& dc, const wxRect& r, unsigned itemState)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    // State 0 gets a plain base-colour disc; any nonzero item state gets the checkerboard.
    if (itemState == 0) {
        dc.SetBrush(wxBrush(ToColour(m_baseColor)));
        dc.SetPen(wxPen(ToColour(m_outlineColor)));
        dc.DrawEllipse(r);
        return;
    }
    // The checkerboard fill, aligned to the thumb's right and top edges as
    // the brush origin puts it, then the outline over it.
    const wxPoint origin((r.x + r.width) % 8, r.y % 8);
    // Pixels outside the inscribed ellipse get alpha 0. Width 10 gives cx 5, so column 0 maps to
    // dx = (0.5 - 5) / 5 = -0.9.
    wxImage fill(r.width, r.height);
    fill.InitAlpha();
    const double cx = r.width / 2.0;
    const double cy = r.height / 2.0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const double dx = (x + 0.5 - cx) / cx;
            const double dy = (y + 0.5 - cy) / cy;
            // Base takes the pattern's text role and shadow its background role.
            const COLORREF c = DitherColorAt(r.x + x, r.y + y, origin, m_baseColor, m_shadowColor);
            // The COLORREF holds red in the low byte, then green, then blue.
            fill.SetRGB(x, y, c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
            fill.SetAlpha(x, y, dx * dx + dy * dy <= 1.0 ? 255 : 0);
        }
    }
    dc.DrawBitmap(wxBitmap(fill), r.x, r.y, true);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToColour(m_outlineColor)));
    dc.DrawEllipse(r);
}

void CColorSlider::DrawChannelFrame(wxDC& dc, const wxRect& channel)
{
    wxRect r = channel;
    // One pixel in from the channel; nothing is drawn when the inner box is 1 px or less on a
    // side.
    r.Deflate(1);
    if (r.width <= 1 || r.height <= 1)
        return;
    const int right = r.x + r.width - 1;
    const int bottom = r.y + r.height - 1;
    dc.SetPen(wxPen(ToColour(m_highlightColor)));
    dc.DrawLine(r.x, r.y, right, r.y);
    dc.DrawLine(r.x, r.y, r.x, bottom);
    dc.SetPen(wxPen(ToColour(m_shadowColor)));
    // The right edge runs to bottom + 1 because a line's end point is not drawn, so the corner
    // pixel is covered.
    dc.DrawLine(right, r.y, right, bottom + 1);
    dc.DrawLine(r.x, bottom, right, bottom);
}

wxRect CColorSlider::MinMarkerRect() const
{
    // Both markers are 7 x 7 boxes 1 px in from a corner. With a client of 100 x 30, r - 8 is 92
    // and b - 8 is 22.
    const wxSize size = GetClientSize();
    const int r = size.x;
    const int b = size.y;
    if (IsVertical())
        return TicksLeft() ? wxRect(r - 8, 1, 7, 7) : wxRect(1, 1, 7, 7);
    return TicksLeft() ? wxRect(1, b - 8, 7, 7) : wxRect(1, 1, 7, 7);
}

wxRect CColorSlider::MaxMarkerRect() const
{
    const wxSize size = GetClientSize();
    const int r = size.x;
    const int b = size.y;
    if (IsVertical())
        return TicksLeft() ? wxRect(r - 8, b - 8, 7, 7) : wxRect(1, b - 8, 7, 7);
    return TicksLeft() ? wxRect(r - 8, b - 8, 7, 7) : wxRect(r - 8, 1, 7, 7);
}

void CColorSlider::DrawMarkers(wxDC& dc)
{
    // Both markers share the base-colour outline and differ only in fill.
    dc.SetPen(wxPen(ToColour(m_baseColor)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawEllipse(MinMarkerRect());
    dc.SetBrush(wxBrush(ToColour(m_markerColor)));
    dc.DrawEllipse(MaxMarkerRect());
}
