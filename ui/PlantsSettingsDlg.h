#pragma once
// The Plants Settings dialog: which of the 17 plant kinds stand in the tank
// and where. The kinds are pictures in a grid of five columns with each
// kind's value (0 or 1) in its cell's corner; the user selects a cell,
// switches the kind on or off, sets all kinds at random or off, moves the
// selected kind in steps of 0.1, or puts all kinds back in their places.
// Moves change the shared plant offsets at once; the values and offsets are
// saved, and the values published, every 500 ms while the dialog is open and
// once more when it is closed with Enter or the close box (Escape closes it
// without that last save). Nothing is taken back.
//
// The dialog's behaviour lives in this class and works without a window;
// DoModal shows it in a window.
#include "app/Settings.h"

#include <string>
#include <wx/gdicmn.h>

class wxWindow;
class CPlantsSettingsWnd;

constexpr int IDC_MOVE_LEFT = 1056;
constexpr int IDC_MOVE_RIGHT = 1058;
constexpr int IDC_MOVE_UP = 1059;
constexpr int IDC_MOVE_DOWN = 1060;
constexpr int IDC_RESET_PLANTS = 1061;

class CPlantsSettingsDlg {
public:
    // Puts every plant back on its base place (offsets {N, 0, 0, 0}, no plant
    // moved) until the saved offsets are read when the dialog opens.
    explicit CPlantsSettingsDlg(wxWindow* parent = nullptr);
    virtual ~CPlantsSettingsDlg();
    CPlantsSettingsDlg(const CPlantsSettingsDlg&) = delete;
    CPlantsSettingsDlg& operator=(const CPlantsSettingsDlg&) = delete;

    // Opens the dialog modally over the tank and returns IDOK or IDCANCEL.
    int DoModal();

    // Set-up when the dialog opens: the cells and the values and offsets
    // from the file.
    void OnInitDialog();
    // Fills m_counts and g_plantOffsets from the file.
    void LoadPlantSettings();
    // Writes all 68 keys with one write of the file, then publishes the values.
    void SavePlantSettings();
    void InvalidateCell(int cell);
    void InvalidateCount(int cell);

    // A key pressed anywhere in the dialog (wx key code, Alt not held); true
    // when the dialog consumes it.
    bool PreTranslateKeyDown(int keyCode);
    void OnLButtonDown(const wxPoint& point);
    void OnLButtonDblClk();
    void OnRButtonDblClk();
    void OnMouseWheel(int delta);
    void OnAddPlant();
    void OnDeletePlant();
    void OnRandomPlants();
    void OnClearPlants();
    void OnMoveLeft();
    void OnMoveRight();
    void OnMoveUp();
    void OnMoveDown();
    void OnResetPlants();
    void OnOK();
    void OnCancel();
    void OnClose();
    void OnTimer();

    // The file the dialog reads and writes; fixed when first needed, so a
    // missing settings folder is reported once, not at every save.
    const std::string& IniFile();
    wxWindow* Window() const;

    wxRect m_cells[25];
    int m_selected = -1;
    int m_counts[kPlantKindCount] = {};
    int m_cellWidth = 100;
    int m_cellHeight = 90;
    float m_moveStep = 0.1f;
    std::string m_iniPath;
    // The code the dialog ended with; 0 while it runs.
    int m_result = 0;

private:
    // Moves the selected kind one step along one coordinate; with no
    // selection nothing moves and no plant counts as moved.
    void MoveSelected(float PlantOffset::*coordinate, bool increase);
    void EndDialog(int result);

    wxWindow* m_parent = nullptr;
    CPlantsSettingsWnd* m_pWindow = nullptr;
};
