#pragma once
// The skinned windows (the About box, the Music and the Background Settings
// windows) paint their caption bar and edges themselves from bitmap pieces.
// The window has no frame of the platform's: its client area is surrounded by
// a band the window paints and drags itself, the stand-in for the platform's
// non-client area with its frame metrics.
#include "platform/Dialog.h"
#include "platform/WindowManager.h"

#include <string>
#include <wx/bitmap.h>

// Skin pictures (embedded type "BITMAP").
constexpr int IDB_CAPTION_BUTTONS = 142; // 60 x 21, a silver bar with a close cross at its right
constexpr int IDB_CAPTION_LEFT = 143;    // 55 x 28
constexpr int IDB_CAPTION_MIDDLE = 144;  // 2 x 28
constexpr int IDB_CAPTION_RIGHT = 147;   // 129 x 28
constexpr int IDB_FRAME_EDGE = 148;      // 9 x 4

// Frame metrics of the band around the client area: the frame width and
// height (the platform's SM_CXFRAME, SM_CYFRAME) and the distance from the
// window's top to its client area. Both are whole dialog units.
constexpr int kSkinFrameX = 4;
constexpr int kSkinFrameY = 4;
constexpr int kSkinClientTop = 26;

// The close cross inside the caption button bar, in the bar's coordinates.
wxRect SkinCloseCross();

// The painter of the skin. `windowRect` is the window in screen coordinates,
// `clientSize` its client size; all painting is relative to the window's
// top-left corner. Returns the caption button rectangle it computed.
wxRect PaintFrameSkin(wxDC& dc, const wxRect& windowRect, const wxSize& clientSize,
                      const std::string& caption, int textX);

// Where PaintFrameSkin puts the tiles of the caption strip and the edges; the
// painter copies one picture at each of these points.
struct SkinLayout {
    wxRect captionButtonRect;
    std::vector<wxPoint> captionTiles; // left piece, middle pieces, right piece
    wxPoint buttonBar;
    std::vector<wxPoint> leftEdge;
    std::vector<wxPoint> rightEdge;
    std::vector<wxPoint> bottomEdge;
};
SkinLayout ComputeSkinLayout(const wxRect& windowRect, const wxSize& clientSize);

// A dialog with a skinned caption and frame. Its controls and labels are
// placed in client dialog units with the Client* helpers, which add the band.
class CSkinnedDialog : public CDialogWindow {
public:
    CSkinnedDialog(const std::string& caption, const std::string& skinCaption, int textX,
                   int clientWidthDu, int clientHeightDu);
    ~CSkinnedDialog() override;

    // The client area in window pixels.
    static wxRect ClientRectDu(int x, int y, int width, int height);
    wxSize SkinClientSize() const;
    void AddClientLabel(const std::string& text, int x, int y, int width, int height, int id = 0);

    // Recomputed at every painting.
    wxRect m_captionButtonRect;

    // Nothing shows these windows but their owners; they never keep the
    // program running.
    bool ShouldPreventAppExit() const override { return false; }

protected:
    void PaintForeground(wxDC& dc) override;
    void OnClientLeftDown(const wxPoint& point) override;

private:
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnMoveOrActivate(wxEvent& event);

    std::string m_skinCaption;
    int m_textX = 0;
    bool m_dragging = false;
    wxPoint m_dragOffset;
};
