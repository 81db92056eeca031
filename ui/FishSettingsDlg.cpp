/*
 * Fish Settings dialog built on the picture grid base. The window adds the link, total label and
 * four buttons and routes them to the dialog's handlers. The dialog keeps the per-species counts
 * and total and reads and writes them through the profile helpers. The base reaches it through
 * LoadFromFile, SaveToFile, AddToSelected and CountsChanged.
 */
#include "ui/FishSettingsDlg.h"

#include "platform/Profile.h"
#include "platform/Rand.h"
#include "ui/PictureGridWnd.h"
#include "ui/UiResources.h"

#include <algorithm>

// The dialog's window: template IDD_FISH_SETTINGS.
class CFishSettingsWnd : public CPictureGridWnd {
public:
    explicit CFishSettingsWnd(CFishSettingsDlg& dialog) : CPictureGridWnd(dialog, "Fish Settings", IDB_FISH_SHEET)
    {
        CreateLink({9, 245, 113, 12});
        AddLabel("Total(Max:50):", 189, 246, 58, 8, IDC_TOTAL);
        CreateGridButtons({
            {"Add(&A)", {50, 258, 39, 11}, "Add Fish"},
            {"Delete(&D)", {89, 258, 39, 11}, "Delete Fish"},
            {"Random(&R)", {129, 258, 44, 11}, "Random  All Fish"},
            {"Clear(&C)", {174, 258, 38, 11}, "Clear All Fish"},
        });
        // Each handler captures a pointer to the dialog, not a copy, so it acts on the dialog's
        // live counts.
        CFishSettingsDlg* const logic = &dialog;
        Bind(wxEVT_BUTTON, [logic](wxCommandEvent&) { logic->OnAddFish(); }, IDC_ADD);
        Bind(wxEVT_BUTTON, [logic](wxCommandEvent&) { logic->OnDeleteFish(); }, IDC_DELETE);
        Bind(wxEVT_BUTTON, [logic](wxCommandEvent&) { logic->OnRandomFish(); }, IDC_RANDOM);
        Bind(wxEVT_BUTTON, [logic](wxCommandEvent&) { logic->OnClearFish(); }, IDC_CLEAR);
    }
};

CFishSettingsDlg::CFishSettingsDlg(wxWindow* parent) : CPictureGridDlg(parent, m_counts, kFishSpeciesCount) {}

std::unique_ptr<CPictureGridWnd> CFishSettingsDlg::MakeWindow()
{
    return std::make_unique<CFishSettingsWnd>(*this);
}

void CFishSettingsDlg::LoadFishCounts()
{
    // Without a settings file the counts start from the global settings instead.
    if (IniFile().empty()) {
        std::copy(std::begin(g_settings.m_fishCount), std::end(g_settings.m_fishCount), m_counts);
        return;
    }
    // One key per species, Fish0 upwards, all read through a single reader.
    std::vector<ProfileKey> keys;
    AddNumberedProfileKeys(&keys, kFishSection, "Fish", kFishSpeciesCount);
    const CProfileReader reader(IniFile(), keys);
    // A stored count outside 0..50 (a hand-edited file) would break the
    // 50-fish limit or reach the population resize: it is held on the way in.
    for (int n = 0; n < kFishSpeciesCount; ++n)
        m_counts[n] = HoldFishCount(ProfileToInt(reader.GetString(kFishSection, "Fish" + std::to_string(n), "")));
}

void CFishSettingsDlg::SaveFishCounts()
{
    // All counts go into one writer, committed once.
    CProfileWriter writer(IniFile());
    for (int n = 0; n < kFishSpeciesCount; ++n)
        writer.Set(kFishSection, "Fish" + std::to_string(n), ProfileIntText(m_counts[n]));
    // A failed write leaves the old file; the tank follows the dialog all the same.
    writer.Commit();
    PublishFishCounts(m_counts);
}

std::string CFishSettingsDlg::TotalText() const
{
    return "Total(Max:50): " + std::to_string(m_total);
}

void CFishSettingsDlg::UpdateTotal()
{
    // The total is recomputed from all counts, not adjusted. The label changes only while the
    // window exists.
    int sum = 0;
    for (int count : m_counts)
        sum += count;
    m_total = sum;
    if (CPictureGridWnd* window = GridWindow())
        window->SetLabelText(IDC_TOTAL, TotalText());
}

bool CFishSettingsDlg::PreTranslateKeyDown(int keyCode)
{
    switch (keyCode) {
    // The bare letter keys work like the buttons' mnemonics; any other key goes to the base.
    case 'A': OnAddFish(); return true;
    case 'D': OnDeleteFish(); return true;
    case 'R': OnRandomFish(); return true;
    case 'C': OnClearFish(); return true;
    default: return CPictureGridDlg::PreTranslateKeyDown(keyCode);
    }
}

void CFishSettingsDlg::OnAddFish()
{
    // Nothing is added without a selection or once the total has reached 50; at 49 one more fish
    // is still allowed.
    if (!HasSelection() || m_total >= kMaxFishCount)
        return;
    m_counts[m_selected] = std::min(m_counts[m_selected] + 1, kMaxFishCount);
    InvalidateCount(m_selected);
}

void CFishSettingsDlg::OnDeleteFish()
{
    RemoveFromSelected();
}

void CFishSettingsDlg::OnRandomFish()
{
    int sum = 0;
    for (int n = 0; n < kFishSpeciesCount; ++n) {
        // Each species gets CrtRand() % 2 fish. Once the running sum reaches 50 the rest get 0,
        // and a count that would pass 50 is zeroed.
        int count = sum >= kMaxFishCount ? 0 : CrtRand() % 2;
        sum += count;
        if (sum > kMaxFishCount)
            count = 0;
        m_counts[n] = std::min(count, kMaxFishCount);
    }
    ShowNewCounts();
}

void CFishSettingsDlg::OnClearFish()
{
    ClearCounts();
}
