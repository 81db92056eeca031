/*
 * Builds the plant dialog's own part on top of the picture grid base. The window adds move and
 * reset buttons, four grid buttons and a link, and routes each button to a handler on the dialog
 * object. The handlers change m_counts, the switch of each kind, and g_plantOffsets, the shared
 * offsets, in place. LoadPlantSettings and SavePlantSettings carry both between the settings file
 * and memory, four keys per kind under kPlantsSection, and are reached through the base's
 * LoadFromFile and SaveToFile. The constructor keeps the offsets it finds in m_tankOffsets, so
 * loading can fall back to them when there is no settings file.
 */
#include "ui/PlantsSettingsDlg.h"

#include "platform/Profile.h"
#include "platform/Rand.h"
#include "ui/PictureGridWnd.h"
#include "ui/UiResources.h"

#include <algorithm>

// The dialog's window: template IDD_PLANTS_SETTINGS.
class CPlantsSettingsWnd : public CPictureGridWnd {
public:
    // Controls are placed in dialog units; the move and reset buttons share one row at 243, above
    // the grid buttons at 257.
    explicit CPlantsSettingsWnd(CPlantsSettingsDlg& dialog)
        : CPictureGridWnd(dialog, "Plants Settings", IDB_PLANT_SHEET)
    {
        m_moveLeftButton.Create(this, IDC_MOVE_LEFT, "Move Left(&L)", DialogUnitsToPixels(0, 243, 52, 12));
        m_moveRightButton.Create(this, IDC_MOVE_RIGHT, "Move Right(&R)", DialogUnitsToPixels(50, 243, 58, 12));
        m_moveUpButton.Create(this, IDC_MOVE_UP, "Move Up(&U)", DialogUnitsToPixels(107, 243, 49, 12));
        m_moveDownButton.Create(this, IDC_MOVE_DOWN, "Move Down(&D)", DialogUnitsToPixels(156, 243, 59, 12));
        m_resetButton.Create(this, IDC_RESET_PLANTS, "Reset(E)", DialogUnitsToPixels(214, 243, 42, 12));
        CreateGridButtons({
            {"Add", {51, 257, 39, 11}, "Add Plant"},
            {"Delete", {90, 257, 39, 11}, "Delete Plant"},
            {"Random", {130, 257, 44, 11}, "Random All Plants"},
            {"Clear", {175, 257, 38, 11}, "Clear All Plants"},
        });
        CreateLink({0, 231, 113, 12});

        // Pairs each button id with the dialog method it runs, so that all nine are bound in one
        // loop.
        const struct {
            int id;
            void (CPlantsSettingsDlg::*handler)();
        } commands[] = {
            {IDC_ADD, &CPlantsSettingsDlg::OnAddPlant},
            {IDC_DELETE, &CPlantsSettingsDlg::OnDeletePlant},
            {IDC_RANDOM, &CPlantsSettingsDlg::OnRandomPlants},
            {IDC_CLEAR, &CPlantsSettingsDlg::OnClearPlants},
            {IDC_MOVE_LEFT, &CPlantsSettingsDlg::OnMoveLeft},
            {IDC_MOVE_RIGHT, &CPlantsSettingsDlg::OnMoveRight},
            {IDC_MOVE_UP, &CPlantsSettingsDlg::OnMoveUp},
            {IDC_MOVE_DOWN, &CPlantsSettingsDlg::OnMoveDown},
            {IDC_RESET_PLANTS, &CPlantsSettingsDlg::OnResetPlants},
        };
        // logic and handler are copied into each lambda because commands is a local array that
        // ends with the constructor; the handlers then call through this raw pointer to the
        // dialog.
        CPlantsSettingsDlg* const logic = &dialog;
        for (const auto& command : commands) {
            const auto handler = command.handler;
            Bind(wxEVT_BUTTON, [logic, handler](wxCommandEvent&) { (logic->*handler)(); }, command.id);
        }
    }

private:
    CIconButton m_resetButton;
    CIconButton m_moveRightButton;
    CIconButton m_moveUpButton;
    CIconButton m_moveDownButton;
    CIconButton m_moveLeftButton;
};

CPlantsSettingsDlg::CPlantsSettingsDlg(wxWindow* parent) : CPictureGridDlg(parent, m_counts, kPlantKindCount)
{
    // The copy must come before ResetPlantOffsets, which overwrites g_plantOffsets; m_tankOffsets
    // is what LoadPlantSettings restores when there is no settings file.
    std::copy(std::begin(g_plantOffsets), std::end(g_plantOffsets), m_tankOffsets);
    ResetPlantOffsets();
}

std::unique_ptr<CPictureGridWnd> CPlantsSettingsDlg::MakeWindow()
{
    // The window's button handlers keep a pointer to this dialog.
    return std::make_unique<CPlantsSettingsWnd>(*this);
}

void CPlantsSettingsDlg::LoadPlantSettings()
{
    // Without a settings file the plants stay where the tank has them.
    if (IniFile().empty()) {
        // Counts come from g_settings and offsets from the copy the constructor kept.
        std::copy(std::begin(g_settings.m_plantCount), std::end(g_settings.m_plantCount), m_counts);
        std::copy(std::begin(m_tankOffsets), std::end(m_tankOffsets), g_plantOffsets);
        return;
    }
    // All keys are collected first so that one reader serves the whole loop.
    std::vector<ProfileKey> keys;
    for (const char* prefix : {"Plants", "PlantsX", "PlantsY", "PlantsZ"})
        AddNumberedProfileKeys(&keys, kPlantsSection, prefix, kPlantKindCount);
    const CProfileReader reader(IniFile(), keys);
    for (int n = 0; n < kPlantKindCount; ++n) {
        // Key names are the prefix plus the kind's index, so kind 3 uses Plants3, PlantsX3,
        // PlantsY3 and PlantsZ3.
        const std::string number = std::to_string(n);
        // A switch is 0 or 1, as the tank shows it; a hand-edited 5 would
        // show a 5 that no add or delete could make sense of.
        m_counts[n] = HoldPlantSwitch(ProfileToInt(reader.GetString(kPlantsSection, "Plants" + number, "")));
        // Offsets are written straight into the shared array, not into a copy.
        PlantOffset& offset = g_plantOffsets[n];
        offset.m_x = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsX" + number, "")));
        offset.m_y = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsY" + number, "")));
        offset.m_z = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsZ" + number, "")));
    }
}

void CPlantsSettingsDlg::SavePlantSettings()
{
    // Each Set only fills the writer; Commit writes the file, once, after the loop.
    CProfileWriter writer(IniFile());
    for (int n = 0; n < kPlantKindCount; ++n) {
        const std::string number = std::to_string(n);
        const PlantOffset& offset = g_plantOffsets[n];
        writer.Set(kPlantsSection, "Plants" + number, ProfileIntText(m_counts[n]));
        writer.Set(kPlantsSection, "PlantsX" + number, ProfileRealText(offset.m_x));
        writer.Set(kPlantsSection, "PlantsY" + number, ProfileRealText(offset.m_y));
        writer.Set(kPlantsSection, "PlantsZ" + number, ProfileRealText(offset.m_z));
    }
    // A failed write leaves the old file; the tank follows the dialog all the same.
    writer.Commit();
    // Published after the write attempt, whether or not that write succeeded.
    PublishPlantCounts(m_counts);
}

void CPlantsSettingsDlg::OnAddPlant()
{
    // Only a selected kind that is off can be switched on, so a second Add on the same kind does
    // nothing.
    if (!HasSelection() || m_counts[m_selected] != 0)
        return;
    m_counts[m_selected] = 1;
    InvalidateCount(m_selected);
}

void CPlantsSettingsDlg::OnDeletePlant()
{
    RemoveFromSelected();
}

void CPlantsSettingsDlg::OnRandomPlants()
{
    // Each kind gets 0 or 1, the only values a switch takes.
    for (int n = 0; n < kPlantKindCount; ++n)
        m_counts[n] = CrtRand() % 2;
    ShowNewCounts();
}

void CPlantsSettingsDlg::OnClearPlants()
{
    ClearCounts();
}

void CPlantsSettingsDlg::MoveSelected(float PlantOffset::*coordinate, bool increase)
{
    // Cleared first so that, with no selection, no plant stays marked as moved from an earlier
    // press.
    g_movedPlant = -1;
    if (!HasSelection())
        return;
    g_movedPlant = m_selected;
    PlantOffset& offset = g_plantOffsets[m_selected];
    offset.m_index = m_selected;
    // coordinate picks m_x or m_y: from an m_x of 0.0 with the step of 0.1, Move Right gives 0.1
    // and Move Left brings it back.
    if (increase)
        offset.*coordinate += m_moveStep;
    else
        offset.*coordinate -= m_moveStep;
}

void CPlantsSettingsDlg::OnMoveLeft()
{
    MoveSelected(&PlantOffset::m_x, false);
}

void CPlantsSettingsDlg::OnMoveRight()
{
    MoveSelected(&PlantOffset::m_x, true);
}

void CPlantsSettingsDlg::OnMoveUp()
{
    // Up raises y and Down lowers it; no button moves z, though it is loaded and saved with the
    // others.
    MoveSelected(&PlantOffset::m_y, true);
}

void CPlantsSettingsDlg::OnMoveDown()
{
    MoveSelected(&PlantOffset::m_y, false);
}

void CPlantsSettingsDlg::OnResetPlants()
{
    ResetPlantOffsets();
}
