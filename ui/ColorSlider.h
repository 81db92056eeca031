#pragma once
// A trackbar that draws its own thumb and channel frame: a round thumb (grey,
// or a grey-green checkerboard while dragged or focused), a thin green frame
// inside the channel and two small round markers at the ends of the track,
// white at the minimum and green at the maximum.
#include "platform/Controls.h"

class CColorSlider : public CTrackbar {
public:
    CColorSlider();
    ~CColorSlider() override = default;

    void SetBaseColor(COLORREF color);

    // The boxes of the minimum (white) and maximum markers for a client size.
    wxRect MinMarkerRect() const;
    wxRect MaxMarkerRect() const;

    COLORREF m_baseColor = RGB(210, 210, 210);
    COLORREF m_outlineColor = RGB(0, 128, 0);
    COLORREF m_shadowColor = RGB(0, 128, 0);
    COLORREF m_highlightColor = RGB(0, 128, 0);
    COLORREF m_markerColor = RGB(0, 128, 0);

protected:
    long OnCustomDraw(CustomDrawInfo& info) override;

private:
    void DrawThumb(wxDC& dc, const wxRect& rect, unsigned itemState);
    void DrawChannelFrame(wxDC& dc, const wxRect& rect);
    void DrawMarkers(wxDC& dc);
};

// The colour of pixel (x, y) of the checkerboard thumb fill whose pattern
// starts at `origin`: `text` on the pattern's set bits, `back` on the others.
COLORREF DitherColorAt(int x, int y, const wxPoint& origin, COLORREF text, COLORREF back);
