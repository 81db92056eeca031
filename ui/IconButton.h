#pragma once
// The owner-drawn push button of the settings dialogs: a rounded face with a
// vertical grey-blue gradient, an orange frame while the pointer is over it
// and a blue one while it has the focus, its caption centred and shifted right
// to leave room for an optional icon at its left, and an optional tooltip.
#include "platform/Controls.h"

#include <string>
#include <wx/bitmap.h>
#include <wx/pen.h>

class CIconButton : public COwnerDrawButton {
public:
    CIconButton();
    ~CIconButton() override;

    // Icon `activeIconId` is shown while hovered or focused, `idleIconId`
    // otherwise (0: the same icon); width and height place it. A missing icon
    // resource leaves the button without one. Redraws at once.
    void SetIcon(unsigned activeIconId, unsigned idleIconId, unsigned char width, unsigned char height);
    // A null text does nothing; a second call replaces the text.
    void SetTooltip(const char* text, bool activate);

    void DrawItem(wxDC& dc, const OwnerDrawState& state) override;

    bool m_hover = false;
    bool m_tracking = false;
    bool m_focused = false;
    bool m_active = false;
    unsigned char m_iconHeight = 0;
    unsigned char m_iconWidth = 0;

protected:
    // A double-click is two clicks.
    bool DoubleClickIsPress() const override { return true; }
    void OnPointerEnter() override;
    void OnPointerLeave() override;

private:
    wxPen m_outlinePen;
    wxPen m_hoverLeftPen;
    wxPen m_hoverRightPen;
    wxPen m_hoverTopPen;
    wxPen m_hoverBottomPen;
    wxPen m_focusLeftPen;
    wxPen m_focusRightPen;
    wxPen m_focusTopPen;
    wxPen m_focusBottomPen;
    wxBitmap m_icon;
    wxBitmap m_iconIdle;
};

// The face colour of gradient row `index` (0..63) for the hover and active
// states, as 0x00BBGGRR.
COLORREF IconButtonFaceColor(int index, bool hover, bool active);
