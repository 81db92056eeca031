#pragma once
// Modal dialogs laid out in dialog units (the stand-in for the platform's
// dialog templates and dialog manager). A dialog window paints its own
// background, draws its static texts and group boxes itself (they have no
// windows, so they are transparent over any picture), routes the keys the
// dialog manager would (Enter, Escape, Alt with a caption's mnemonic), turns
// the close box into a virtual call and runs one window timer.
#include <string>
#include <vector>
#include <wx/dialog.h>
#include <wx/timer.h>

class wxDC;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Dialog units are a fixed 2 pixels both ways (the System font's 8 x 16 base
// size), so the pictures drawn for the templates meet their controls exactly.
constexpr int kPixelsPerDialogUnit = 2;
wxRect DialogUnitsToPixels(int x, int y, int width, int height);

// The dialogs' text font, the same in every dialog.
wxFont DialogFont();
// The font a fresh device context draws with (the platform's system font),
// larger and heavier than the dialog font.
wxFont SystemFont();

// Draws antialiasing off on a device context that has a graphics context, so
// lines, rectangles and ellipses land on whole pixels as the pictures expect.
void UseCrispDrawing(wxDC& dc);

class CDialogWindow : public wxDialog {
public:
    // A window whose client area is widthDu x heightDu dialog units.
    CDialogWindow(const std::string& caption, int widthDu, int heightDu);
    ~CDialogWindow() override;

    // Centres the window on the screen and runs it modally; returns the code
    // EndDialog was given.
    int RunModal();
    // Ends the modal run with `result`; the timer stops at once, so no tick
    // reaches a dialog that is ending.
    void EndDialog(int result);

    void StartTimer(int milliseconds);
    void StopTimer();
    bool TimerRunning() const { return m_timer.IsRunning(); }

    // A static text without a window, drawn left-aligned at the top of its
    // rectangle (dialog units). `id` names it for SetLabelText; 0 for none.
    void AddLabel(const std::string& text, int x, int y, int width, int height, int id = 0);
    void SetLabelText(int id, const std::string& text);
    std::string LabelText(int id) const;
    // A group box without caption (dialog units).
    void AddGroupBox(int x, int y, int width, int height);

    // Paints what lies behind the controls (the background picture alone),
    // in client coordinates.
    virtual void PaintBackground(wxDC& dc) = 0;
    // Lets a see-through child paint the part of the background it covers,
    // in its own coordinates.
    void PaintBackgroundBehind(wxWindow* child, wxDC& dc);

protected:
    // Drawn after the background and before the texts and group boxes.
    virtual void PaintForeground(wxDC& dc) {}
    // Every key press in the dialog, whichever control has the focus, before
    // the controls see it; true when consumed.
    virtual bool PreTranslateKeyDown(const wxKeyEvent& event) { return false; }
    virtual void OnEnterKey() { EndDialog(IDOK); }
    virtual void OnEscapeKey() { EndDialog(IDCANCEL); }
    virtual void OnCloseBox() { EndDialog(IDCANCEL); }
    virtual void OnTimerTick() {}
    // Mouse messages on the dialog's own client area (not on its controls).
    virtual void OnClientLeftDown(const wxPoint& point) {}
    virtual void OnClientLeftDblClk(const wxPoint& point) {}
    virtual void OnClientRightDblClk(const wxPoint& point) {}
    virtual void OnClientWheel(int delta) {}

private:
    struct Label {
        std::string text;
        wxRect rect;
        int id = 0;
    };
    void OnPaintEvent(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnIconizeEvent(wxIconizeEvent& event);
    void OnTimerEvent(wxTimerEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    // Alt with a letter: the visible, enabled button whose caption marks that
    // letter with '&' is clicked.
    bool ClickMnemonic(int keyCode);

    wxTimer m_timer;
    std::vector<Label> m_labels;
    std::vector<wxRect> m_groupBoxes;
    int m_result = IDCANCEL;
};
