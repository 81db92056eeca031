/*
 * Implements three owner-drawn wxWidgets controls: a push button whose subclass paints every
 * frame, a bitmap static that reports presses, and a trackbar that offers custom-draw stages
 * around its default drawing. Each reports to its parent through SendCommand, as a wxEVT_BUTTON
 * command (button click, static press) or a wxEVT_SLIDER command (trackbar move) carrying the
 * control's id. The button and the trackbar capture the mouse on a press and drop the press or
 * drag on release or on capture loss. Every control must be set up with Create, which binds all
 * its handlers. Painting goes through auto-buffered DCs, so each frame reaches the screen whole.
 */
#include "platform/Controls.h"

#include "platform/Dialog.h"
#include "platform/ResourceImages.h"

#include <algorithm>
#include <cctype>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

// Where the pointing hand's finger tip lies in its 32 x 32 picture.
constexpr int kHandHotSpotX = 9;
constexpr int kHandHotSpotY = 1;

// Thumb size along the track, the margin before the first thumb position and
// the space the ticks take across the control.
constexpr int kThumbLength = 10;
// With these values the first thumb centre sits 9 + 10 / 2 = 14 pixels in from each end of the
// control.
constexpr int kTrackMargin = 9;
constexpr int kTickSpace = 5;
constexpr int kChannelWidth = 4;

void SendCommand(wxWindow* window, wxEventType type)
{
    // The command is processed at once on the control's own handler; as a wxCommandEvent it
    // propagates upward to the parent when the control does not handle it.
    wxCommandEvent event(type, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// A wheel turn over a control belongs to the dialog under it, as the
// platform passes unhandled wheel messages to the parent.
void PassWheelToParent(wxWindow* window, wxMouseEvent& event)
{
    wxWindow* parent = window->GetParent();
    if (!parent)
        return;
    wxMouseEvent copy(event);
    // The position is carried from the control's client coordinates through screen coordinates
    // into the parent's. For example, a pointer at (5, 5) in a control whose client area starts at
    // (20, 30) in the parent arrives as (25, 35).
    copy.SetPosition(parent->ScreenToClient(window->ClientToScreen(event.GetPosition())));
    copy.SetEventObject(parent);
    parent->GetEventHandler()->ProcessEvent(copy);
}

void PaintParentBackground(wxWindow* window, wxDC& dc)
{
    // A dialog parent paints exactly the part of its own background under this control, so
    // transparent areas line up with what surrounds them. Any other parent gets a flat fill in its
    // colour, or in the control's own colour when there is no parent.
    if (auto* dialog = dynamic_cast<CDialogWindow*>(window->GetParent())) {
        dialog->PaintBackgroundBehind(window, dc);
        return;
    }
    dc.SetBackground(wxBrush(window->GetParent() ? window->GetParent()->GetBackgroundColour()
                                                 : window->GetBackgroundColour()));
    dc.Clear();
}

} // namespace

wxCursor LoadHandCursor()
{
    wxImage image;
    if (!LoadResourceImage("CURSOR", IDC_HAND_CURSOR, &image))
        return wxCursor(wxCURSOR_HAND);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, kHandHotSpotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, kHandHotSpotY);
    return wxCursor(image);
}

wxColour ToColour(COLORREF color)
{
    // COLORREF keeps red in the low byte, then green, then blue. For example, 0x00FF8040 gives red
    // 0x40, green 0x80 and blue 0xFF.
    return wxColour(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

COLORREF FromColour(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}

PrefixText ParsePrefixText(const std::string& caption)
{
    PrefixText result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A '&' as the last character has no partner, so it falls through and is kept as a plain
        // character.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            // Only the first single '&' sets the underline and the mnemonic. Tracing "&Save &&
            // Exit" gives the text "Save & Exit", underline 0 and mnemonic 'S'.
            if (caption[i] != '&' && result.underline < 0) {
                // The index is the length of the text so far, which is where the marked character
                // is about to be appended.
                result.underline = static_cast<int>(result.text.size());
                result.mnemonic = std::toupper(static_cast<unsigned char>(caption[i]));
            }
        }
        result.text += caption[i];
    }
    return result;
}

// ---- COwnerDrawButton ---------------------------------------------------------

bool COwnerDrawButton::Create(wxWindow* parent, int id, const std::string& caption,
                              const wxRect& rect, bool visible)
{
    // Declares that the paint handler covers the whole client area, so no separate erase runs
    // before the buffered paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    m_caption = caption;
    // The label holds the caption with its marks removed, while m_caption keeps them so Mnemonic
    // can find the letter again.
    SetLabel(wxString::FromUTF8(ParsePrefixText(caption).text));
    SetFont(parent->GetFont());
    SetCursor(LoadHandCursor());
    Bind(wxEVT_PAINT, &COwnerDrawButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COwnerDrawButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &COwnerDrawButton::OnLeftDClick, this);
    Bind(wxEVT_LEFT_UP, &COwnerDrawButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &COwnerDrawButton::OnMotion, this);
    Bind(wxEVT_ENTER_WINDOW, &COwnerDrawButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &COwnerDrawButton::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &COwnerDrawButton::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &COwnerDrawButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &COwnerDrawButton::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &COwnerDrawButton::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &COwnerDrawButton::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &COwnerDrawButton::OnFocusChange, this);
    if (!visible)
        Hide();
    return true;
}

void COwnerDrawButton::SetCaption(const std::string& caption)
{
    m_caption = caption;
    SetLabel(wxString::FromUTF8(ParsePrefixText(caption).text));
    Refresh();
}

int COwnerDrawButton::Mnemonic() const
{
    return ParsePrefixText(m_caption).mnemonic;
}

void COwnerDrawButton::Click()
{
    SendCommand(this, wxEVT_BUTTON);
}

void COwnerDrawButton::RedrawNow()
{
    Refresh(true);
    // Update paints immediately instead of waiting for the event loop, so the pressed or released
    // look is on screen before any click handling runs.
    Update();
}

wxSize COwnerDrawButton::DoGetBestSize() const
{
    // The best size is whatever size the control already has, so layout code keeps the rectangle
    // given to Create.
    return GetSize();
}

void COwnerDrawButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    UseCrispDrawing(dc);
    OwnerDrawState state;
    state.rect = wxRect(GetClientSize());
    state.selected = m_pressed;
    state.focus = HasFocus();
    state.disabled = !IsEnabled();
    // The subclass draws the entire control, including its background, from the rectangle and the
    // flags filled in above.
    DrawItem(dc, state);
}

void COwnerDrawButton::SetPressed(bool pressed)
{
    // An unchanged state causes no repaint, so a stream of motion events inside the button does
    // not redraw it each time.
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    RedrawNow();
}

void COwnerDrawButton::Press()
{
    // A disabled button takes neither focus, capture nor the pressed look.
    if (!IsEnabled())
        return;
    SetFocus();
    // m_tracking makes sure the mouse is captured only once, even when a double-click counts as a
    // second press, so OnLeftUp has exactly one capture to release.
    if (!m_tracking) {
        CaptureMouse();
        m_tracking = true;
    }
    SetPressed(true);
}

void COwnerDrawButton::OnLeftDown(wxMouseEvent&)
{
    Press();
}

void COwnerDrawButton::OnLeftDClick(wxMouseEvent&)
{
    if (DoubleClickIsPress())
        Press();
}

void COwnerDrawButton::OnLeftUp(wxMouseEvent& event)
{
    // A release with no tracked press before it, for example one that began outside the button, is
    // ignored.
    if (!m_tracking)
        return;
    m_tracking = false;
    if (HasCapture())
        ReleaseMouse();
    // The click fires only when the pointer is released inside the button, so dragging off the
    // button before letting go cancels it.
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    SetPressed(false);
    if (inside)
        Click();
}

void COwnerDrawButton::OnMotion(wxMouseEvent& event)
{
    if (m_tracking)
        SetPressed(wxRect(GetClientSize()).Contains(event.GetPosition()));
    event.Skip();
}

void COwnerDrawButton::OnEnter(wxMouseEvent& event)
{
    OnPointerEnter();
    event.Skip();
}

void COwnerDrawButton::OnLeave(wxMouseEvent& event)
{
    OnPointerLeave();
    event.Skip();
}

void COwnerDrawButton::OnWheel(wxMouseEvent& event)
{
    // The event is not skipped, so the parent handles the wheel in place of the button.
    PassWheelToParent(this, event);
}

void COwnerDrawButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Losing the capture ends the press with no click.
    m_tracking = false;
    SetPressed(false);
}

void COwnerDrawButton::OnKeyDown(wxKeyEvent& event)
{
    // Space without modifiers presses the button, and the click waits for the key-up. Returning
    // without Skip keeps the space key from reaching the dialog.
    if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers()) {
        m_spaceDown = true;
        SetPressed(true);
        return;
    }
    event.Skip();
}

void COwnerDrawButton::OnKeyUp(wxKeyEvent& event)
{
    // m_spaceDown ensures that only a key-up following this button's own space press produces a
    // click.
    if (event.GetKeyCode() == WXK_SPACE && m_spaceDown) {
        m_spaceDown = false;
        SetPressed(false);
        Click();
        return;
    }
    event.Skip();
}

void COwnerDrawButton::OnFocusChange(wxFocusEvent& event)
{
    // Losing focus while space is held cancels the press without a click. m_pressed is cleared
    // directly because the Refresh below repaints anyway, and that repaint also updates the focus
    // look.
    if (event.GetEventType() == wxEVT_KILL_FOCUS && m_spaceDown) {
        m_spaceDown = false;
        m_pressed = false;
    }
    Refresh(false);
    event.Skip();
}

// ---- CNotifyStatic ------------------------------------------------------------

bool CNotifyStatic::Create(wxWindow* parent, int id, const wxRect& rect, bool visible)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE))
        return false;
    SetCursor(LoadHandCursor());
    Bind(wxEVT_PAINT, &CNotifyStatic::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CNotifyStatic::OnLeftDown, this);
    if (!visible)
        Hide();
    return true;
}

void CNotifyStatic::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    Refresh(false);
}

void CNotifyStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintParentBackground(this, dc);
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, true);
}

// A static reports the press itself; the second press of a double-click is a
// double-click notification of its own, which nothing here listens to.
void CNotifyStatic::OnLeftDown(wxMouseEvent&)
{
    SendCommand(this, wxEVT_BUTTON);
}

// ---- CTrackbar ----------------------------------------------------------------

bool CTrackbar::Create(wxWindow* parent, int id, const wxRect& rect, bool vertical, bool ticksLeft,
                       bool visible)
{
    // These fields are set before the window exists, so any paint or size query triggered during
    // Create already sees the orientation.
    m_vertical = vertical;
    m_ticksLeft = ticksLeft;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    SetCursor(LoadHandCursor());
    Bind(wxEVT_PAINT, &CTrackbar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CTrackbar::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CTrackbar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CTrackbar::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CTrackbar::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &CTrackbar::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CTrackbar::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CTrackbar::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CTrackbar::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &CTrackbar::OnFocusChange, this);
    if (!visible)
        Hide();
    return true;
}

wxSize CTrackbar::DoGetBestSize() const
{
    return GetSize();
}

void CTrackbar::SetRange(int minimum, int maximum, bool redraw)
{
    m_min = minimum;
    // A maximum below the minimum is raised to it, which keeps the span at zero or above. For
    // example, SetRange(10, 5) gives the range 10 to 10.
    m_max = std::max(minimum, maximum);
    // One line a hundredth and one page a fifth of the range, so that keys
    // and wheel move every range by a visible step.
    const int span = m_max - m_min;
    // For example, a span of 1000 gives a line of 10 and a page of 200, while a span of 50 gives a
    // line of 1 and a page of 10. These values replace any earlier SetLineSize or SetPageSize.
    m_lineSize = std::max(1, span / 100);
    m_pageSize = std::max(1, span / 5);
    m_pos = std::clamp(m_pos, m_min, m_max);
    if (redraw)
        Refresh(false);
}

void CTrackbar::SetPos(int position, bool redraw)
{
    // Setting the position from code does not notify the parent; only MoveTo does.
    m_pos = std::clamp(position, m_min, m_max);
    if (redraw)
        Refresh(false);
}

void CTrackbar::SetLineSize(int size)
{
    m_lineSize = std::max(1, size);
}

void CTrackbar::SetPageSize(int size)
{
    m_pageSize = std::max(1, size);
}

int CTrackbar::TrackLength() const
{
    const wxSize size = GetClientSize();
    const int along = m_vertical ? size.y : size.x;
    // This is the distance between the first and last thumb centres. For a control 200 pixels long
    // it is 200 - 2 * 14 = 172, and it is at least 1 so the divisions in PositionAt stay defined.
    return std::max(1, along - 2 * (kTrackMargin + kThumbLength / 2));
}

int CTrackbar::OffsetOf(int position) const
{
    const int span = m_max - m_min;
    const int start = kTrackMargin + kThumbLength / 2;
    if (span <= 0)
        return start;
    // For example, with a range of 0 to 100, a track length of 172 and position 50, the offset is
    // 14 + 50 * 172 / 100 = 100. The product is taken in long long so large ranges do not
    // overflow.
    return start + static_cast<int>(static_cast<long long>(position - m_min) * TrackLength() / span);
}

int CTrackbar::PositionAt(int offset) const
{
    const int span = m_max - m_min;
    const int start = kTrackMargin + kThumbLength / 2;
    const long long along = std::clamp(offset - start, 0, TrackLength());
    // Clamping maps offsets beyond either end to the minimum or maximum, and adding half the track
    // length rounds to the nearest position. For example, offset 100 gives along 86, then (8600 +
    // 86) / 172 = 50.
    return m_min + static_cast<int>((along * span + TrackLength() / 2) / TrackLength());
}

wxRect CTrackbar::ThumbRect() const
{
    const wxSize size = GetClientSize();
    const int across = m_vertical ? size.x : size.y;
    // The thumb fills the width across less 3 pixels and the tick strip, but never less than 6
    // pixels. For example, a width of 30 gives 22, placed at 30 - 2 - 22 = 6 when the ticks are on
    // the left and at 2 otherwise.
    const int breadth = std::max(6, across - 3 - kTickSpace);
    const int acrossStart = m_ticksLeft ? across - 2 - breadth : 2;
    // The thumb is centred on the position's offset along the track.
    const int alongStart = OffsetOf(m_pos) - kThumbLength / 2;
    if (m_vertical)
        return wxRect(acrossStart, alongStart, breadth, kThumbLength);
    return wxRect(alongStart, acrossStart, kThumbLength, breadth);
}

wxRect CTrackbar::ChannelRect() const
{
    const wxRect thumb = ThumbRect();
    const wxSize size = GetClientSize();
    const int alongEnd = (m_vertical ? size.y : size.x) - kTrackMargin;
    if (m_vertical) {
        const int center = thumb.x + thumb.width / 2;
        // The channel runs from the margin to the far margin and is centred across on the thumb.
        // For a vertical control 200 pixels tall, it starts at y 9 and is 182 pixels long.
        return wxRect(center - kChannelWidth / 2, kTrackMargin, kChannelWidth, alongEnd - kTrackMargin);
    }
    const int center = thumb.y + thumb.height / 2;
    return wxRect(kTrackMargin, center - kChannelWidth / 2, alongEnd - kTrackMargin, kChannelWidth);
}

void CTrackbar::DrawDefaultChannel(wxDC& dc, const wxRect& r)
{
    // A sunken well: dark top and left, light bottom and right, white inside.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(r);
    // The two grey lines make the top and left edges dark, and the white lines after them light
    // the bottom and right edges.
    dc.SetPen(wxPen(wxColour(160, 160, 160)));
    dc.DrawLine(r.x, r.y, r.GetRight(), r.y);
    dc.DrawLine(r.x, r.y, r.x, r.GetBottom());
    dc.SetPen(wxPen(wxColour(105, 105, 105)));
    dc.DrawLine(r.x + 1, r.y + 1, r.GetRight() - 1, r.y + 1);
    dc.DrawLine(r.x + 1, r.y + 1, r.x + 1, r.GetBottom() - 1);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(r.x, r.GetBottom(), r.GetRight() + 1, r.GetBottom());
    dc.DrawLine(r.GetRight(), r.y, r.GetRight(), r.GetBottom());
}

void CTrackbar::DrawDefaultTics(wxDC& dc)
{
    // The first and last ticks, beside the thumb.
    const wxSize size = GetClientSize();
    const int across = m_vertical ? size.x : size.y;
    // Ticks sit in the strip beside the thumb, 3 pixels long. For example, with a width of 30 and
    // ticks not on the left, they run from 26 to 29.
    const int from = m_ticksLeft ? 0 : across - kTickSpace + 1;
    dc.SetPen(*wxBLACK_PEN);
    // Only the ticks for the minimum and maximum are drawn; positions in between get none.
    for (int position : {m_min, m_max}) {
        const int along = OffsetOf(position);
        if (m_vertical)
            dc.DrawLine(from, along, from + kTickSpace - 2, along);
        else
            dc.DrawLine(along, from, along, from + kTickSpace - 2);
    }
}

void CTrackbar::DrawDefaultThumb(wxDC& dc, const wxRect& r)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(240, 240, 240)));
    dc.DrawRectangle(r);
}

void CTrackbar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    UseCrispDrawing(dc);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();

    CustomDrawInfo info;
    info.dc = &dc;
    info.rect = wxRect(GetClientSize());
    info.stage = CDDS_PREPAINT;
    // The pre-paint result decides everything that follows. Without CDRF_NOTIFYITEMDRAW, every
    // item is drawn by default with no per-item calls, and at most the final post-paint call is
    // made.
    const long paintFlags = OnCustomDraw(info);

    // The thumb reports itself as selected while it is being dragged and as focused while the
    // control has focus.
    const unsigned thumbState = (m_dragging ? CDIS_SELECTED : 0u) | (HasFocus() ? CDIS_FOCUS : 0u);
    const struct {
        int item;
        wxRect rect;
        unsigned state;
    } items[] = {{TBCD_CHANNEL, ChannelRect(), 0u},
                 {TBCD_TICS, wxRect(GetClientSize()), 0u},
                 {TBCD_THUMB, ThumbRect(), thumbState}};
    // Items are painted in the order channel, ticks, thumb, so the thumb always lands on top of
    // the channel.
    for (const auto& item : items) {
        long itemFlags = CDRF_DODEFAULT;
        if (paintFlags & CDRF_NOTIFYITEMDRAW) {
            info.stage = CDDS_ITEMPREPAINT;
            info.item = item.item;
            info.rect = item.rect;
            info.itemState = item.state;
            itemFlags = OnCustomDraw(info);
        }
        if (!(itemFlags & CDRF_SKIPDEFAULT)) {
            switch (item.item) {
            case TBCD_CHANNEL: DrawDefaultChannel(dc, item.rect); break;
            case TBCD_TICS: DrawDefaultTics(dc); break;
            default: DrawDefaultThumb(dc, item.rect); break;
            }
        }
        // An item's post-paint call happens only when item notifications were requested and that
        // item's own result asks for it.
        if ((paintFlags & CDRF_NOTIFYITEMDRAW) && (itemFlags & CDRF_NOTIFYPOSTPAINT)) {
            info.stage = CDDS_ITEMPOSTPAINT;
            info.item = item.item;
            info.rect = item.rect;
            info.itemState = item.state;
            OnCustomDraw(info);
        }
    }
    if (paintFlags & CDRF_NOTIFYPOSTPAINT) {
        info.stage = CDDS_POSTPAINT;
        info.item = 0;
        info.rect = wxRect(GetClientSize());
        info.itemState = 0;
        OnCustomDraw(info);
    }
}

void CTrackbar::Notify()
{
    SendCommand(this, wxEVT_SLIDER);
}

void CTrackbar::MoveTo(int position)
{
    // The request is clamped first, so asking for a position past either end lands on that end;
    // Home at the minimum still sends a notification.
    const int held = std::clamp(position, m_min, m_max);
    if (held != m_pos) {
        m_pos = held;
        Refresh(false);
    }
    // Every request is reported, as each scroll message is, moved or not.
    Notify();
}

void CTrackbar::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const wxPoint p = event.GetPosition();
    const int along = m_vertical ? p.y : p.x;
    const wxRect thumb = ThumbRect();
    if (thumb.Contains(p)) {
        m_dragging = true;
        // The grab offset records how far from the thumb's centre the press landed, so dragging
        // keeps that distance instead of snapping the thumb's centre to the pointer. For example,
        // a press 3 pixels past the centre gives an offset of 3.
        m_dragOffset = along - OffsetOf(m_pos);
        if (!HasCapture())
            CaptureMouse();
        Refresh(false);
        return;
    }
    // A click beside the thumb moves it a page toward the click.
    const int thumbAlong = OffsetOf(m_pos);
    // A press beside the thumb but level with its centre, outside its rectangle across the track,
    // moves nothing.
    if (along < thumbAlong)
        MoveTo(m_pos - m_pageSize);
    else if (along > thumbAlong)
        MoveTo(m_pos + m_pageSize);
}

void CTrackbar::OnMotion(wxMouseEvent& event)
{
    if (!m_dragging)
        return;
    const wxPoint p = event.GetPosition();
    const int position = PositionAt((m_vertical ? p.y : p.x) - m_dragOffset);
    // Each change during a drag notifies once through MoveTo, and OnLeftUp sends one more
    // notification when the button is released.
    if (position != m_pos)
        MoveTo(position);
}

void CTrackbar::OnLeftUp(wxMouseEvent&)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
    Refresh(false);
    // This final notification reports the end of the drag even when the last motion did not move
    // the thumb.
    Notify();
}

void CTrackbar::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // When capture is lost, the drag ends without the final notification that OnLeftUp would send.
    m_dragging = false;
    Refresh(false);
}

void CTrackbar::OnWheel(wxMouseEvent& event)
{
    // Rotation is divided into whole notches, with partial turns dropped. For example, a rotation
    // of 240 with a delta of 120 is 2 notches, moving 6 lines toward the minimum, while a rotation
    // of 60 does nothing. The check on the delta avoids dividing by zero.
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
    if (delta == 0)
        return;
    // Turning the wheel away moves toward the minimum, three lines a notch.
    MoveTo(m_pos - delta * 3 * m_lineSize);
}

void CTrackbar::OnKeyDown(wxKeyEvent& event)
{
    // Keys with any modifier are left for the dialog, for instance Alt mnemonics.
    if (event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_UP:
    // Up and Left lower the position, which on a vertical trackbar moves the thumb toward the top,
    // where the minimum is.
    case WXK_LEFT: MoveTo(m_pos - m_lineSize); break;
    case WXK_DOWN:
    case WXK_RIGHT: MoveTo(m_pos + m_lineSize); break;
    case WXK_PAGEUP: MoveTo(m_pos - m_pageSize); break;
    case WXK_PAGEDOWN: MoveTo(m_pos + m_pageSize); break;
    case WXK_HOME: MoveTo(m_min); break;
    case WXK_END: MoveTo(m_max); break;
    default: event.Skip(); break;
    }
}

void CTrackbar::OnFocusChange(wxFocusEvent& event)
{
    // Repaints so the thumb's focus state is drawn; the event is skipped so focus handling
    // elsewhere still runs.
    Refresh(false);
    event.Skip();
}
