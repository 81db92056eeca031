#pragma once
// Stand-ins for the platform's owner-drawn controls: a push button that has
// its owner paint every frame of it, a notifying bitmap static and a trackbar
// with custom-draw stages. Each reports to its parent the way the platform's
// controls do: a click as a wxEVT_BUTTON command with the control's id, a
// trackbar move as a wxEVT_SLIDER command.
#include "platform/Types.h"

#include <string>
#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/cursor.h>

class wxDC;

// The pointing hand shown over the dialogs' buttons and clickable controls.
constexpr int IDC_HAND_CURSOR = 281;
wxCursor LoadHandCursor();

wxColour ToColour(COLORREF color);
COLORREF FromColour(const wxColour& colour);

// A caption with '&' marks: the text to show, the index of the underlined
// character (-1 for none) and that character upper-cased (0 for none). "&&"
// is a plain '&'.
struct PrefixText {
    std::string text;
    int underline = -1;
    int mnemonic = 0;
};
PrefixText ParsePrefixText(const std::string& caption);

// The item state of one drawing of an owner-drawn control.
struct OwnerDrawState {
    wxRect rect;            // the whole control, in its own coordinates
    bool selected = false;  // pressed
    bool focus = false;
    bool isDefault = false;
    bool disabled = false;
};

class COwnerDrawButton : public wxControl {
public:
    COwnerDrawButton() = default;
    ~COwnerDrawButton() override = default;

    bool Create(wxWindow* parent, int id, const std::string& caption, const wxRect& rect,
                bool visible = true);

    // Paints the whole control; called for every drawing, into an off-screen
    // picture that reaches the screen in one piece.
    virtual void DrawItem(wxDC& dc, const OwnerDrawState& state) = 0;

    // Sends the click to the parent, as a mouse click or the space bar does.
    void Click();
    std::string Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    // The upper-cased mnemonic letter of the caption, 0 for none.
    int Mnemonic() const;
    bool IsPressed() const { return m_pressed; }

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }
    bool AcceptsFocusFromKeyboard() const override { return AcceptsFocus(); }

protected:
    // The platform sends a double-click on an owner-drawn button as a
    // notification of its own, not as a second click; a subclass may ask
    // for the second click instead.
    virtual bool DoubleClickIsPress() const { return false; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerLeave() {}
    // Redraws the whole control at once.
    void RedrawNow();
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void Press();
    void SetPressed(bool pressed);

    std::string m_caption;
    bool m_pressed = false;
    bool m_tracking = false;    // the mouse is captured after a press
    bool m_spaceDown = false;
};

// A static control showing a bitmap that reports clicks (a notifying bitmap
// static). Transparent parts of the bitmap show the parent's background.
class CNotifyStatic : public wxWindow {
public:
    CNotifyStatic() = default;
    bool Create(wxWindow* parent, int id, const wxRect& rect, bool visible = true);
    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxBitmap m_bitmap;
};

// Custom-draw stages and results of the trackbar's drawing notification.
enum CustomDrawStage {
    CDDS_PREPAINT = 0x1,
    CDDS_POSTPAINT = 0x2,
    CDDS_PREERASE = 0x3,
    CDDS_POSTERASE = 0x4,
    CDDS_ITEM = 0x10000,
    CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
    CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT,
    CDDS_ITEMPREERASE = CDDS_ITEM | CDDS_PREERASE,
    CDDS_ITEMPOSTERASE = CDDS_ITEM | CDDS_POSTERASE,
};
constexpr long CDRF_DODEFAULT = 0x0;
constexpr long CDRF_SKIPDEFAULT = 0x4;
constexpr long CDRF_NOTIFYPOSTPAINT = 0x10;
constexpr long CDRF_NOTIFYITEMDRAW = 0x20;
// Trackbar items.
constexpr int TBCD_TICS = 1;
constexpr int TBCD_THUMB = 2;
constexpr int TBCD_CHANNEL = 3;
// Item states.
constexpr unsigned CDIS_SELECTED = 0x1;
constexpr unsigned CDIS_FOCUS = 0x10;

struct CustomDrawInfo {
    int stage = 0;
    int item = 0;
    wxDC* dc = nullptr;
    wxRect rect;
    unsigned itemState = 0;
};

// A trackbar: a thumb moved along a channel between a minimum and a maximum,
// by the mouse (drag, or a click on the channel for a page), the keys (arrows
// a line, Page Up and Page Down a page, Home and End the ends) and the wheel.
// A vertical trackbar has its minimum at the top. Its background is the
// control's background colour, which the parent sets.
class CTrackbar : public wxControl {
public:
    CTrackbar() = default;
    ~CTrackbar() override = default;

    // Vertical trackbars draw their ticks at the right unless ticksLeft;
    // horizontal ones below unless ticksLeft (then above).
    bool Create(wxWindow* parent, int id, const wxRect& rect, bool vertical, bool ticksLeft = false,
                bool visible = true);

    void SetRange(int minimum, int maximum, bool redraw = false);
    int GetRangeMin() const { return m_min; }
    int GetRangeMax() const { return m_max; }
    // Held within the range.
    void SetPos(int position, bool redraw = true);
    int GetPos() const { return m_pos; }
    void SetLineSize(int size);
    void SetPageSize(int size);
    int GetLineSize() const { return m_lineSize; }
    int GetPageSize() const { return m_pageSize; }
    bool IsVertical() const { return m_vertical; }
    bool TicksLeft() const { return m_ticksLeft; }

    wxRect ChannelRect() const;
    wxRect ThumbRect() const;

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }
    bool AcceptsFocusFromKeyboard() const override { return AcceptsFocus(); }

protected:
    // The drawing notification: called for each stage with the item's
    // rectangle and state; the result says what to draw by default and which
    // further stages to report.
    virtual long OnCustomDraw(CustomDrawInfo& info) { return CDRF_DODEFAULT; }
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    void DrawDefaultChannel(wxDC& dc, const wxRect& rect);
    void DrawDefaultTics(wxDC& dc);
    void DrawDefaultThumb(wxDC& dc, const wxRect& rect);
    // Pixel offset along the track of a position, and the reverse.
    int TrackLength() const;
    int OffsetOf(int position) const;
    int PositionAt(int offset) const;
    // Moves the thumb at the user's request and tells the parent.
    void MoveTo(int position);
    void Notify();

    bool m_vertical = true;
    bool m_ticksLeft = false;
    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_lineSize = 1;
    int m_pageSize = 20;
    bool m_dragging = false;
    int m_dragOffset = 0;
};
