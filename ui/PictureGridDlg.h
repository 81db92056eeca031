#pragma once
// What the Fish and Plants Settings dialogs share: a grid of pictures, each
// cell with a count in its corner and one cell selected; arrow keys and
// clicks move the selection, a double-click or the wheel adds to or removes
// from the selected cell. While open the dialog saves every 500 ms, and once
// more when closed with Enter or the close box; Escape closes it without
// that last save.
//
// The behaviour lives in this class and works without a window, so it can be
// driven and checked directly; DoModal shows it in the window the derived
// dialog makes.
#include <memory>
#include <string>
#include <wx/gdicmn.h>

class wxWindow;
class CPictureGridWnd;

constexpr int kMaxGridCells = 25;

class CPictureGridDlg {
public:
    virtual ~CPictureGridDlg();
    CPictureGridDlg(const CPictureGridDlg&) = delete;
    CPictureGridDlg& operator=(const CPictureGridDlg&) = delete;

    // Opens the dialog modally over the tank and returns IDOK or IDCANCEL.
    int DoModal();

    // Set-up when the dialog opens: the cells, then what the file holds.
    void OnInitDialog();
    void InvalidateCell(int cell);
    void InvalidateCount(int cell);

    // A key pressed anywhere in the dialog (wx key code, Alt not held); true
    // when the dialog consumes it. Here the arrow keys move the selection.
    virtual bool PreTranslateKeyDown(int keyCode);
    void OnLButtonDown(const wxPoint& point);
    void OnLButtonDblClk();
    void OnRButtonDblClk();
    void OnMouseWheel(int delta);
    // Enter: save, then end with IDOK. Escape: end with IDCANCEL, no save.
    void OnOK();
    void OnCancel();
    // The close box: as Enter.
    void OnClose();
    void OnTimer();

    // The file the dialog reads and writes; fixed when first needed, so a
    // missing settings folder is reported once, not at every save. Empty
    // without the folder: the dialog then starts from the tank's counts and
    // every save fails, as a failed write does.
    const std::string& IniFile();
    wxWindow* Window() const;

    wxRect m_cells[kMaxGridCells];
    int m_selected = -1;
    int m_cellWidth = 100;
    int m_cellHeight = 90;
    std::string m_iniPath;
    bool m_iniPathFixed = false;
    // The code the dialog ended with; 0 while it runs.
    int m_result = 0;

protected:
    // `counts` is the derived dialog's array of `cellCount` counts, one a cell.
    CPictureGridDlg(wxWindow* parent, int* counts, int cellCount);

    virtual std::unique_ptr<CPictureGridWnd> MakeWindow() = 0;
    virtual void LoadFromFile() = 0;
    // Writes everything with one write of the file, then publishes it.
    virtual void SaveToFile() = 0;
    virtual void AddToSelected() = 0;
    // After the counts were read or a cell was redrawn.
    virtual void CountsChanged() {}

    CPictureGridWnd* GridWindow() const { return m_pWindow; }
    bool HasSelection() const { return m_selected >= 0 && m_selected < m_cellCount; }
    // One less in the selected cell, never below 0.
    void RemoveFromSelected();
    void ClearCounts();
    // After every count was set anew: redraws them and drops the selection.
    void ShowNewCounts();

private:
    // The window draws the counts.
    friend class CPictureGridWnd;

    void EndDialog(int result);
    void MoveSelection(int keyCode);

    int* m_gridCounts;
    int m_cellCount;
    wxWindow* m_parent;
    CPictureGridWnd* m_pWindow = nullptr;
};
