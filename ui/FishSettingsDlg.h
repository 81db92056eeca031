#pragma once
// The Fish Settings dialog: how many fish of each of the 25 species swim.
// The species are pictures in a 5 x 5 grid with each count in its cell's
// corner; the user selects a cell and adds or removes fish, or sets all counts
// at random or to zero, and no fish is added once 50 swim in all. While open
// the dialog saves the counts to the settings file and publishes them every
// 500 ms, and once more when closed with Enter or the close box; Escape closes
// it without that last save. Nothing is taken back.
//
// The grid, selection, saving and closing are CPictureGridDlg's; this class
// adds the counts and their total.
#include "app/Settings.h"
#include "ui/PictureGridDlg.h"

#include <string>

class CFishSettingsDlg : public CPictureGridDlg {
public:
    explicit CFishSettingsDlg(wxWindow* parent = nullptr);

    void LoadFishCounts();
    // Writes all 25 counts with one write of the file, then publishes them.
    void SaveFishCounts();
    void UpdateTotal();

    // Also A, D, R and C for Add, Delete, Random and Clear.
    bool PreTranslateKeyDown(int keyCode) override;
    void OnAddFish();
    void OnDeleteFish();
    void OnRandomFish();
    void OnClearFish();

    // "Total(Max:50): " and the sum.
    std::string TotalText() const;

    int m_counts[kFishSpeciesCount] = {};
    int m_total = 0;

protected:
    std::unique_ptr<CPictureGridWnd> MakeWindow() override;
    void LoadFromFile() override { LoadFishCounts(); }
    void SaveToFile() override { SaveFishCounts(); }
    void AddToSelected() override { OnAddFish(); }
    void CountsChanged() override { UpdateTotal(); }
};
