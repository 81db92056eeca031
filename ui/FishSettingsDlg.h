#pragma once
// The Fish Settings dialog: how many fish of each of the 25 species swim.
// The species are pictures in a 5 x 5 grid with each count in its cell's
// corner; the user selects a cell and adds or removes fish, or sets all counts
// at random or to zero, and no fish is added once 50 swim in all. While open
// the dialog saves the counts to the settings file and publishes them every
// 500 ms, and once more when closed with Enter or the close box; Escape closes
// it without that last save. Nothing is taken back.
//
// The dialog's behaviour lives in this class and works without a window, so
// it can be driven and checked directly; DoModal shows it in a window.
#include "app/Settings.h"

#include <string>
#include <wx/gdicmn.h>

class wxWindow;
class CFishSettingsWnd;

class CFishSettingsDlg {
public:
    explicit CFishSettingsDlg(wxWindow* parent = nullptr);
    virtual ~CFishSettingsDlg();
    CFishSettingsDlg(const CFishSettingsDlg&) = delete;
    CFishSettingsDlg& operator=(const CFishSettingsDlg&) = delete;

    // Opens the dialog modally over the tank and returns IDOK or IDCANCEL.
    int DoModal();

    // Set-up when the dialog opens: the cells, the counts from the file and
    // the total.
    void OnInitDialog();
    void LoadFishCounts();
    // Writes all 25 counts with one write of the file, then publishes them.
    void SaveFishCounts();
    void UpdateTotal();
    void InvalidateCell(int cell);
    void InvalidateCount(int cell);

    // A key pressed anywhere in the dialog (wx key code, Alt not held); true
    // when the dialog consumes it.
    bool PreTranslateKeyDown(int keyCode);
    void OnLButtonDown(const wxPoint& point);
    void OnLButtonDblClk();
    void OnRButtonDblClk();
    void OnMouseWheel(int delta);
    void OnAddFish();
    void OnDeleteFish();
    void OnRandomFish();
    void OnClearFish();
    // Enter: save, then end with IDOK. Escape: end with IDCANCEL, no save.
    void OnOK();
    void OnCancel();
    // The close box: as Enter.
    void OnClose();
    void OnTimer();

    // "Total(Max:50): " and the sum.
    std::string TotalText() const;
    // The file the dialog reads and writes; fixed when first needed, so a
    // missing settings folder is reported once, not at every save.
    const std::string& IniFile();
    wxWindow* Window() const;

    wxRect m_cells[kFishSpeciesCount];
    int m_selected = -1;
    int m_counts[kFishSpeciesCount] = {};
    int m_cellWidth = 100;
    int m_cellHeight = 90;
    int m_total = 0;
    std::string m_iniPath;
    // The code the dialog ended with; 0 while it runs.
    int m_result = 0;

private:
    void EndDialog(int result);
    void MoveSelection(int keyCode);

    wxWindow* m_parent = nullptr;
    CFishSettingsWnd* m_pWindow = nullptr;
};
