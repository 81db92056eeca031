#pragma once
// A push button that shows nothing but a colour, framed in white; pressed,
// focused or not, it looks the same.
#include "platform/Controls.h"

class CColorSwatchButton : public COwnerDrawButton {
public:
    CColorSwatchButton() = default;
    ~CColorSwatchButton() override = default;

    bool SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }

    void DrawItem(wxDC& dc, const OwnerDrawState& state) override;

    COLORREF m_color = RGB(255, 0, 0);
};
