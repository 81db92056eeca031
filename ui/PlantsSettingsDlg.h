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
// The grid, selection, saving and closing are CPictureGridDlg's; this class
// adds the switches and the moves.
#include "app/Settings.h"
#include "ui/PictureGridDlg.h"

constexpr int IDC_MOVE_LEFT = 1056;
constexpr int IDC_MOVE_RIGHT = 1058;
constexpr int IDC_MOVE_UP = 1059;
constexpr int IDC_MOVE_DOWN = 1060;
constexpr int IDC_RESET_PLANTS = 1061;

class CPlantsSettingsDlg : public CPictureGridDlg {
public:
    // Puts every plant back on its base place (offsets {N, 0, 0, 0}, no plant
    // moved) until the saved offsets are read when the dialog opens.
    explicit CPlantsSettingsDlg(wxWindow* parent = nullptr);

    // Fills m_counts and g_plantOffsets from the file; without a settings
    // file (no settings folder) from what the tank had when the dialog was
    // made.
    void LoadPlantSettings();
    // Writes all 68 keys with one write of the file, then publishes the values.
    void SavePlantSettings();

    void OnAddPlant();
    void OnDeletePlant();
    void OnRandomPlants();
    void OnClearPlants();
    void OnMoveLeft();
    void OnMoveRight();
    void OnMoveUp();
    void OnMoveDown();
    void OnResetPlants();

    int m_counts[kPlantKindCount] = {};
    float m_moveStep = 0.1f;
    // The offsets before the constructor put the plants back.
    PlantOffset m_tankOffsets[kPlantKindCount] = {};

protected:
    std::unique_ptr<CPictureGridWnd> MakeWindow() override;
    void LoadFromFile() override { LoadPlantSettings(); }
    void SaveToFile() override { SavePlantSettings(); }
    void AddToSelected() override { OnAddPlant(); }

private:
    // Moves the selected kind one step along one coordinate; with no
    // selection nothing moves and no plant counts as moved.
    void MoveSelected(float PlantOffset::*coordinate, bool increase);
};
