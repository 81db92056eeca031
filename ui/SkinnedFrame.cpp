/*
 * Paints a caption bar and frame band from bitmap pieces and makes that band behave like a window
 * frame. ComputeSkinLayout derives every tile position from the window width and the client size.
 * PaintFrameSkin loads the pieces, copies them at those positions and draws the caption text
 * between the caption tiles and the edges. CSkinnedDialog sizes itself to its client area plus the
 * band and repaints on every paint, move and activation. A left press in the band either hits the
 * close cross or starts a mouse-captured drag, which OnMotion follows and which OnLeftUp or a
 * capture loss ends.
 */
#include "ui/SkinnedFrame.h"

#include "ui/UiResources.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

// The painter's caption font and colour.
constexpr int kCaptionFontHeight = 15;
constexpr int kCaptionFontWeight = 956;
constexpr int kCaptionTextY = 10;
const wxColour kCaptionTextColour(0, 0, 210);

// The caption button bar is placed from the caption button rectangle.
constexpr int kButtonBarDx = -6;
constexpr int kButtonBarDy = -2;
// Middle caption pieces stop this many pixels short of the button rectangle's left side.
constexpr int kMiddleLimit = 66;

constexpr int kCaptionLeftWidth = 55;
constexpr int kCaptionMiddleWidth = 2;
constexpr int kEdgeWidth = 9;
constexpr int kEdgeHeight = 4;

} // namespace

// In the caption button bar's coordinates; OnClientLeftDown offsets it by the bar's position.
wxRect SkinCloseCross()
{
    return wxRect(41, 3, 16, 15);
}

SkinLayout ComputeSkinLayout(const wxRect& windowRect, const wxSize& clientSize)
{
    SkinLayout layout;
    const int cx = kSkinFrameX;
    const int cy = kSkinFrameY;
    const int w = windowRect.width;
    // For a window 400 pixels wide, left is 336 and top is 6, so the button rectangle runs from
    // (336, 6) to (353, 23), 18 x 18 pixels.
    const int left = w - cx - 60;
    const int top = cy + 2;
    layout.captionButtonRect = wxRect(wxPoint(left, top), wxPoint(w - cx - 42 - 1, cy + 20 - 1));

    // In the 400-pixel example the left piece goes at 0 and the middle pieces at 55, 57, ... 269,
    // while x stays at most 270. The right piece goes at 271, and its 129 pixels end at 400.
    int x = cx - 4;
    const int y = cy - 4;
    layout.captionTiles.push_back({x, y});
    x += kCaptionLeftWidth;
    while (x <= left - kMiddleLimit) {
        layout.captionTiles.push_back({x, y});
        x += kCaptionMiddleWidth;
    }
    // The first and last tiles are always pushed, so the painter can tell them apart by index.
    layout.captionTiles.push_back({x, y});
    // In the same example the button bar lands at (330, 4).
    layout.buttonBar = wxPoint(left + kButtonBarDx, top + kButtonBarDy);

    // Each copy overlaps the last. The left edge runs to the window's bottom
    // in screen coordinates; copies below the window would not be seen, so
    // they are left out.
    const int step = kEdgeHeight - 3;
    const int screenBottom = windowRect.y + windowRect.height;
    for (int d = 20; d <= screenBottom && top + d < windowRect.height; d += step)
        layout.leftEdge.push_back({0, top + d});
    // Right-edge copies stand at the client width and run from 25 to 27 pixels past the client
    // height, kept inside the window.
    for (int ry = 25; ry <= clientSize.y + 27 && ry < windowRect.height; ry += step)
        layout.rightEdge.push_back({clientSize.x, ry});
    // Bottom-edge copies go every 2 pixels along one row below the client height.
    for (int bx = 9; bx <= clientSize.x; bx += 2)
        layout.bottomEdge.push_back({bx, clientSize.y + 26});
    return layout;
}

wxRect PaintFrameSkin(wxDC& dc, const wxRect& windowRect, const wxSize& clientSize,
                      const std::string& caption, int textX)
{
    // The same layout function serves hit testing in OnClientLeftDown, so the painted cross and
    // the clickable cross agree.
    const SkinLayout layout = ComputeSkinLayout(windowRect, clientSize);
    // Loaded anew for every painting, as the pieces are small.
    const wxBitmap captionLeft = LoadBitmapResource(IDB_CAPTION_LEFT);
    const wxBitmap captionMiddle = LoadBitmapResource(IDB_CAPTION_MIDDLE);
    const wxBitmap captionRight = LoadBitmapResource(IDB_CAPTION_RIGHT);
    const wxBitmap buttons = LoadBitmapResource(IDB_CAPTION_BUTTONS);
    const wxBitmap edge = LoadBitmapResource(IDB_FRAME_EDGE);

    // A piece that failed to load is skipped, which leaves a gap instead of stopping the painting.
    auto copy = [&dc](const wxBitmap& bitmap, const wxPoint& at) {
        if (bitmap.IsOk())
            dc.DrawBitmap(bitmap, at.x, at.y, false);
    };
    const std::size_t tiles = layout.captionTiles.size();
    // Index 0 takes the left piece, the last index the right piece and every index between them
    // the middle piece.
    for (std::size_t i = 0; i < tiles; ++i)
        copy(i == 0 ? captionLeft : (i + 1 == tiles ? captionRight : captionMiddle),
             layout.captionTiles[i]);
    copy(buttons, layout.buttonBar);

    wxFont font(wxFontInfo(wxSize(0, kCaptionFontHeight)).FaceName("Arial").Family(wxFONTFAMILY_SWISS));
    font.SetNumericWeight(kCaptionFontWeight);
    // The device context's font, text colour and background mode are put back after the caption,
    // so later painting on it is unaffected.
    const wxFont oldFont = dc.GetFont();
    const wxColour oldColour = dc.GetTextForeground();
    const int oldMode = dc.GetBackgroundMode();
    // Transparent so that the text does not cover the caption tiles with a filled box.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(font);
    dc.SetTextForeground(kCaptionTextColour);
    dc.DrawText(wxString::FromUTF8(caption), textX, kCaptionTextY);
    dc.SetBackgroundMode(oldMode);
    dc.SetTextForeground(oldColour);
    dc.SetFont(oldFont);

    for (const wxPoint& at : layout.leftEdge)
        copy(edge, at);
    for (const wxPoint& at : layout.rightEdge)
        copy(edge, at);
    for (const wxPoint& at : layout.bottomEdge)
        copy(edge, at);
    // CSkinnedDialog stores this in m_captionButtonRect at every painting.
    return layout.captionButtonRect;
}

// ---- CSkinnedDialog -------------------------------------------------------------

CSkinnedDialog::CSkinnedDialog(const std::string& caption, const std::string& skinCaption,
                               int textX, int clientWidthDu, int clientHeightDu)
    : CDialogWindow(caption, clientWidthDu + 2 * kSkinFrameX / kPixelsPerDialogUnit,
                    clientHeightDu + (kSkinClientTop + kSkinFrameY) / kPixelsPerDialogUnit),
      m_skinCaption(skinCaption),
      m_textX(textX)
{
    // The window draws its own frame, so the platform's frame is removed.
    RemoveWindowDecorations(this);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    Bind(wxEVT_MOTION, &CSkinnedDialog::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CSkinnedDialog::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSkinnedDialog::OnCaptureLost, this);
    // A move changes the left edge (it runs to the bottom in screen
    // coordinates) and activation repaints the caption.
    Bind(wxEVT_MOVE, &CSkinnedDialog::OnMoveOrActivate, this);
    Bind(wxEVT_ACTIVATE, &CSkinnedDialog::OnMoveOrActivate, this);
}

CSkinnedDialog::~CSkinnedDialog()
{
    // Releases a capture still held from a drag when the window goes.
    if (HasCapture())
        ReleaseMouse();
}

wxRect CSkinnedDialog::ClientRectDu(int x, int y, int width, int height)
{
    // Adds the band, kSkinFrameX pixels at the side and kSkinClientTop at the top, to the
    // converted rectangle.
    wxRect rect = DialogUnitsToPixels(x, y, width, height);
    rect.Offset(kSkinFrameX, kSkinClientTop);
    return rect;
}

wxSize CSkinnedDialog::SkinClientSize() const
{
    const wxSize size = GetClientSize();
    // A window client area of 300 x 200 gives a skin client size of 292 x 170.
    return wxSize(size.x - 2 * kSkinFrameX, size.y - kSkinClientTop - kSkinFrameY);
}

void CSkinnedDialog::AddClientLabel(const std::string& text, int x, int y, int width, int height, int id)
{
    // The band is converted to dialog units by integer division, so that the x and y passed in
    // stay relative to the skin's client area.
    AddLabel(text, x + kSkinFrameX / kPixelsPerDialogUnit, y + kSkinClientTop / kPixelsPerDialogUnit,
             width, height, id);
}

void CSkinnedDialog::PaintForeground(wxDC& dc)
{
    m_captionButtonRect = PaintFrameSkin(dc, GetScreenRect(), SkinClientSize(), m_skinCaption, m_textX);
}

void CSkinnedDialog::OnClientLeftDown(const wxPoint& point)
{
    // Presses inside the inner client area are left to the controls.
    const wxRect client(wxPoint(kSkinFrameX, kSkinClientTop), SkinClientSize());
    if (client.Contains(point))
        return;
    // The layout is recomputed rather than taken from the last painting, so the cross is found for
    // the current window size.
    const SkinLayout layout = ComputeSkinLayout(GetScreenRect(), SkinClientSize());
    wxRect cross = SkinCloseCross();
    cross.Offset(layout.buttonBar);
    if (cross.Contains(point)) {
        OnCloseBox();
        return;
    }
    // The band around the client area moves the window.
    m_dragging = true;
    // The press point is kept so that the window moves with the pointer staying at the same spot
    // of the window.
    m_dragOffset = point;
    // Capturing keeps motion and release events coming while the pointer is outside the window
    // during the drag.
    CaptureMouse();
}

void CSkinnedDialog::OnMotion(wxMouseEvent& event)
{
    // Also requires the button to be down, so a release that never arrived does not keep moving
    // the window.
    if (m_dragging && event.LeftIsDown())
        Move(ClientToScreen(event.GetPosition()) - m_dragOffset);
    event.Skip();
}

void CSkinnedDialog::OnLeftUp(wxMouseEvent& event)
{
    if (m_dragging) {
        m_dragging = false;
        if (HasCapture())
            ReleaseMouse();
    }
    event.Skip();
}

void CSkinnedDialog::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so only the flag is cleared.
    m_dragging = false;
}

void CSkinnedDialog::OnMoveOrActivate(wxEvent& event)
{
    // false repaints without erasing the background first.
    Refresh(false);
    event.Skip();
}
