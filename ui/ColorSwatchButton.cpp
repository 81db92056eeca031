/*
 * Owner-drawn button that fills its rectangle with one stored colour and frames it in white;
 * SetColor repaints once a window exists.
 */
#include "ui/ColorSwatchButton.h"

#include <wx/dc.h>

bool CColorSwatchButton::SetColor(COLORREF color)
{
    m_color = color;
    // Before the window exists the colour is only stored, for the first paint.
    if (GetHandle())
        Refresh(true);
    return true;
}

void CColorSwatchButton::DrawItem(wxDC& dc, const OwnerDrawState& state)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(m_color)));
    dc.DrawRectangle(state.rect);
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(state.rect);
}
