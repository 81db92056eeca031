#include "ui/PlantsSettingsDlg.h"

#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "ui/HyperlinkStatic.h"
#include "ui/IconButton.h"
#include "ui/PictureGrid.h"
#include "ui/UiResources.h"

#include <algorithm>
#include <wx/dcclient.h>

namespace {

constexpr int kSaveTimerMs = 500;

} // namespace

// The dialog's window: template IDD_PLANTS_SETTINGS, 256 x 270 dialog units.
class CPlantsSettingsWnd : public CDialogWindow {
public:
    explicit CPlantsSettingsWnd(CPlantsSettingsDlg& dialog)
        : CDialogWindow("Plants Settings", 256, 270), m_dialog(dialog)
    {
        m_sheet = LoadBitmapResource(IDB_PLANT_SHEET);
        m_moveLeftButton.Create(this, IDC_MOVE_LEFT, "Move Left(&L)", DialogUnitsToPixels(0, 243, 52, 12));
        m_moveRightButton.Create(this, IDC_MOVE_RIGHT, "Move Right(&R)", DialogUnitsToPixels(50, 243, 58, 12));
        m_moveUpButton.Create(this, IDC_MOVE_UP, "Move Up(&U)", DialogUnitsToPixels(107, 243, 49, 12));
        m_moveDownButton.Create(this, IDC_MOVE_DOWN, "Move Down(&D)", DialogUnitsToPixels(156, 243, 59, 12));
        m_resetButton.Create(this, IDC_RESET_PLANTS, "Reset(E)", DialogUnitsToPixels(214, 243, 42, 12));
        m_addButton.Create(this, IDC_ADD, "Add", DialogUnitsToPixels(51, 257, 39, 11));
        m_deleteButton.Create(this, IDC_DELETE, "Delete", DialogUnitsToPixels(90, 257, 39, 11));
        m_randomButton.Create(this, IDC_RANDOM, "Random", DialogUnitsToPixels(130, 257, 44, 11));
        m_clearButton.Create(this, IDC_CLEAR, "Clear", DialogUnitsToPixels(175, 257, 38, 11));
        m_link.SetURL(ReadmeUrl());
        m_link.Create(this, IDC_LINK, "Tidelume README", DialogUnitsToPixels(0, 231, 113, 12));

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
        CPlantsSettingsDlg* const logic = &m_dialog;
        for (const auto& command : commands) {
            const auto handler = command.handler;
            Bind(wxEVT_BUTTON, [logic, handler](wxCommandEvent&) { (logic->*handler)(); }, command.id);
        }
    }

    void InitControls()
    {
        StartTimer(kSaveTimerMs);
        m_clearButton.SetTooltip("Clear All Plants", true);
        m_randomButton.SetTooltip("Random All Plants", true);
        m_deleteButton.SetTooltip("Delete Plant", true);
        m_addButton.SetTooltip("Add Plant", true);
    }

    void PaintBackground(wxDC& dc) override
    {
        dc.SetBackground(wxBrush(wxColour(kGridGround, kGridGround, kGridGround)));
        dc.Clear();
        if (m_sheet.IsOk())
            dc.DrawBitmap(m_sheet, 0, 0, false);
    }

protected:
    void PaintForeground(wxDC& dc) override
    {
        const wxImage picture = ComposeGridPicture(GetClientSize(), m_sheet, m_dialog.m_cells, m_dialog.m_counts,
                                                   kPlantKindCount, m_dialog.m_selected, SystemFont());
        dc.DrawBitmap(wxBitmap(picture), 0, 0, false);
    }
    bool PreTranslateKeyDown(const wxKeyEvent& event) override
    {
        return m_dialog.PreTranslateKeyDown(event.GetKeyCode());
    }
    void OnEnterKey() override { m_dialog.OnOK(); }
    void OnEscapeKey() override { m_dialog.OnCancel(); }
    void OnCloseBox() override { m_dialog.OnClose(); }
    void OnTimerTick() override { m_dialog.OnTimer(); }
    void OnClientLeftDown(const wxPoint& point) override { m_dialog.OnLButtonDown(point); }
    void OnClientLeftDblClk(const wxPoint&) override { m_dialog.OnLButtonDblClk(); }
    void OnClientRightDblClk(const wxPoint&) override { m_dialog.OnRButtonDblClk(); }
    void OnClientWheel(int delta) override { m_dialog.OnMouseWheel(delta); }

private:
    CPlantsSettingsDlg& m_dialog;
    wxBitmap m_sheet;
    CIconButton m_resetButton;
    CIconButton m_moveRightButton;
    CIconButton m_moveUpButton;
    CIconButton m_moveDownButton;
    CIconButton m_moveLeftButton;
    CHyperlinkStatic m_link;
    CIconButton m_clearButton;
    CIconButton m_randomButton;
    CIconButton m_deleteButton;
    CIconButton m_addButton;
};

CPlantsSettingsDlg::CPlantsSettingsDlg(wxWindow* parent) : m_parent(parent)
{
    ResetPlantOffsets();
}

CPlantsSettingsDlg::~CPlantsSettingsDlg() = default;

int CPlantsSettingsDlg::DoModal()
{
    m_result = 0;
    CPlantsSettingsWnd window(*this);
    m_pWindow = &window;
    OnInitDialog();
    window.InitControls();
    const int result = window.RunModal();
    m_pWindow = nullptr;
    return result;
}

wxWindow* CPlantsSettingsDlg::Window() const
{
    return m_pWindow;
}

const std::string& CPlantsSettingsDlg::IniFile()
{
    if (m_iniPath.empty())
        m_iniPath = IniPath();
    return m_iniPath;
}

void CPlantsSettingsDlg::OnInitDialog()
{
    for (int n = 0; n < kPlantKindCount; ++n)
        m_cells[n] = GridCellRect(n, m_cellWidth, m_cellHeight);
    LoadPlantSettings();
}

void CPlantsSettingsDlg::LoadPlantSettings()
{
    const CProfileReader reader(IniFile());
    for (int n = 0; n < kPlantKindCount; ++n) {
        const std::string number = std::to_string(n);
        // A switch is 0 or 1, as the tank shows it; a hand-edited 5 would
        // show a 5 that no add or delete could make sense of.
        m_counts[n] = HoldPlantSwitch(ProfileToInt(reader.GetString(kPlantsSection, "Plants" + number, "")));
        PlantOffset& offset = g_plantOffsets[n];
        offset.m_x = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsX" + number, "")));
        offset.m_y = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsY" + number, "")));
        offset.m_z = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsZ" + number, "")));
    }
}

void CPlantsSettingsDlg::SavePlantSettings()
{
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
    PublishPlantCounts(m_counts);
}

void CPlantsSettingsDlg::InvalidateCell(int cell)
{
    if (cell >= 0 && cell < kPlantKindCount && m_pWindow)
        m_pWindow->RefreshRect(m_cells[cell], true);
}

void CPlantsSettingsDlg::InvalidateCount(int cell)
{
    if (cell >= 0 && cell < kPlantKindCount && m_pWindow)
        m_pWindow->RefreshRect(GridCountSquare(m_cells[cell]), true);
}

bool CPlantsSettingsDlg::PreTranslateKeyDown(int keyCode)
{
    if (keyCode != WXK_LEFT && keyCode != WXK_RIGHT && keyCode != WXK_UP && keyCode != WXK_DOWN)
        return false;
    const int next = GridArrowStep(m_selected, keyCode, kPlantKindCount);
    if (next != m_selected) {
        InvalidateCell(m_selected);
        m_selected = next;
        InvalidateCell(m_selected);
    }
    return true;
}

void CPlantsSettingsDlg::OnLButtonDown(const wxPoint& point)
{
    const int previous = m_selected;
    m_selected = GridHitTest(m_cells, kPlantKindCount, point);
    InvalidateCell(previous);
    InvalidateCell(m_selected);
}

void CPlantsSettingsDlg::OnLButtonDblClk()
{
    OnAddPlant();
}

void CPlantsSettingsDlg::OnRButtonDblClk()
{
    OnDeletePlant();
}

void CPlantsSettingsDlg::OnMouseWheel(int delta)
{
    if (delta > 0)
        OnAddPlant();
    else
        OnDeletePlant();
}

void CPlantsSettingsDlg::OnAddPlant()
{
    if (m_selected < 0 || m_selected >= kPlantKindCount || m_counts[m_selected] != 0)
        return;
    m_counts[m_selected] = 1;
    InvalidateCount(m_selected);
}

void CPlantsSettingsDlg::OnDeletePlant()
{
    if (m_selected < 0 || m_selected >= kPlantKindCount)
        return;
    m_counts[m_selected] = std::max(m_counts[m_selected] - 1, 0);
    InvalidateCount(m_selected);
}

void CPlantsSettingsDlg::OnRandomPlants()
{
    for (int n = 0; n < kPlantKindCount; ++n)
        m_counts[n] = CrtRand() % 2;
    InvalidateCell(m_selected);
    for (int n = 0; n < kPlantKindCount; ++n)
        InvalidateCount(n);
    m_selected = -1;
}

void CPlantsSettingsDlg::OnClearPlants()
{
    for (int n = 0; n < kPlantKindCount; ++n) {
        m_counts[n] = 0;
        InvalidateCount(n);
    }
}

void CPlantsSettingsDlg::MoveSelected(float PlantOffset::*coordinate, bool increase)
{
    g_movedPlant = -1;
    if (m_selected < 0 || m_selected >= kPlantKindCount)
        return;
    g_movedPlant = m_selected;
    PlantOffset& offset = g_plantOffsets[m_selected];
    offset.m_index = m_selected;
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

void CPlantsSettingsDlg::EndDialog(int result)
{
    m_result = result;
    if (m_pWindow)
        m_pWindow->EndDialog(result);
}

void CPlantsSettingsDlg::OnOK()
{
    SavePlantSettings();
    EndDialog(IDOK);
}

void CPlantsSettingsDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CPlantsSettingsDlg::OnClose()
{
    OnOK();
}

void CPlantsSettingsDlg::OnTimer()
{
    SavePlantSettings();
}
