#pragma once
// An owner-drawn check box that keeps its own on/off state, lights up while
// the pointer is over it and draws its mark as a coloured disc or as one of
// two icons. A click toggles the state first and then sends the button's
// command to the parent, so the parent's handler reads the new state.
#include "platform/Controls.h"

#include <wx/bitmap.h>

// Button styles of the templates that the drawing reads.
constexpr unsigned BS_AUTOCHECKBOX = 0x3;
constexpr unsigned BS_OWNERDRAW = 0xB;
constexpr unsigned BS_TYPEMASK = 0x1F;
constexpr unsigned BS_LEFTTEXT = 0x20;
constexpr unsigned BS_LEFT = 0x100;
constexpr unsigned BS_RIGHT = 0x200;
constexpr unsigned BS_CENTER = 0x300;

class CCheckIconButton : public COwnerDrawButton {
public:
    CCheckIconButton() = default;
    ~CCheckIconButton() override = default;

    // Makes the control from a template's check box of the given style.
    bool Create(wxWindow* parent, int id, const std::string& caption, const wxRect& rect,
                bool visible = true, unsigned style = BS_AUTOCHECKBOX);

    void SetCheck(int check, bool redraw = true);
    int GetCheck() const { return m_check; }
    // The check message: 1 or 2 set the button, anything else clears it.
    long OnSetCheckMessage(int wParam);
    bool SetColors(COLORREF on, COLORREF off);
    // Icons from the program's resources for the set and the cleared state.
    void SetIcons(unsigned checkedIconId, unsigned uncheckedIconId);
    bool SetIconHandles(const wxBitmap& checked, const wxBitmap& unchecked);
    void ClearHover();

    void DrawItem(wxDC& dc, const OwnerDrawState& state) override;

    unsigned m_style = 0;
    int m_hover = 0;
    int m_check = 0;
    int m_disabled = 0;
    int m_focus = 0;
    int m_pressed = 0;
    int m_markSize = 15;
    COLORREF m_colorOn = RGB(0, 255, 0);
    COLORREF m_colorOff = RGB(0, 127, 0);
    wxBitmap m_iconChecked;
    int m_checkedWidth = 0;
    int m_checkedHeight = 0;
    wxBitmap m_iconUnchecked;
    int m_uncheckedWidth = 0;
    int m_uncheckedHeight = 0;

protected:
    void PreSubclassWindow(unsigned templateStyle);
    void OnPointerEnter() override;
    void OnPointerLeave() override;

private:
    void OnClicked(wxCommandEvent& event);
};
