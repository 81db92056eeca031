#include "ui/FishSettingsDlg.h"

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

// The dialog's window: template IDD_FISH_SETTINGS, 256 x 270 dialog units.
class CFishSettingsWnd : public CDialogWindow {
public:
    explicit CFishSettingsWnd(CFishSettingsDlg& dialog)
        : CDialogWindow("Fish Settings", 256, 270), m_dialog(dialog)
    {
        m_sheet = LoadBitmapResource(IDB_FISH_SHEET);
        m_link.SetURL(ReadmeUrl());
        m_link.Create(this, IDC_LINK, "Tidelume README", DialogUnitsToPixels(9, 245, 113, 12));
        AddLabel("Total(Max:50):", 189, 246, 58, 8, IDC_TOTAL);
        m_addButton.Create(this, IDC_ADD, "Add(&A)", DialogUnitsToPixels(50, 258, 39, 11));
        m_deleteButton.Create(this, IDC_DELETE, "Delete(&D)", DialogUnitsToPixels(89, 258, 39, 11));
        m_randomButton.Create(this, IDC_RANDOM, "Random(&R)", DialogUnitsToPixels(129, 258, 44, 11));
        m_clearButton.Create(this, IDC_CLEAR, "Clear(&C)", DialogUnitsToPixels(174, 258, 38, 11));
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_dialog.OnAddFish(); }, IDC_ADD);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_dialog.OnDeleteFish(); }, IDC_DELETE);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_dialog.OnRandomFish(); }, IDC_RANDOM);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_dialog.OnClearFish(); }, IDC_CLEAR);
    }

    void InitControls()
    {
        StartTimer(kSaveTimerMs);
        m_clearButton.SetTooltip("Clear All Fish", true);
        m_randomButton.SetTooltip("Random  All Fish", true);
        m_deleteButton.SetTooltip("Delete Fish", true);
        m_addButton.SetTooltip("Add Fish", true);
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
                                                   kFishSpeciesCount, m_dialog.m_selected, SystemFont());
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
    CFishSettingsDlg& m_dialog;
    wxBitmap m_sheet;
    CHyperlinkStatic m_link;
    CIconButton m_clearButton;
    CIconButton m_randomButton;
    CIconButton m_deleteButton;
    CIconButton m_addButton;
};

CFishSettingsDlg::CFishSettingsDlg(wxWindow* parent) : m_parent(parent) {}

CFishSettingsDlg::~CFishSettingsDlg() = default;

int CFishSettingsDlg::DoModal()
{
    m_result = 0;
    CFishSettingsWnd window(*this);
    m_pWindow = &window;
    OnInitDialog();
    window.InitControls();
    const int result = window.RunModal();
    m_pWindow = nullptr;
    return result;
}

wxWindow* CFishSettingsDlg::Window() const
{
    return m_pWindow;
}

const std::string& CFishSettingsDlg::IniFile()
{
    if (m_iniPath.empty())
        m_iniPath = IniPath();
    return m_iniPath;
}

void CFishSettingsDlg::OnInitDialog()
{
    for (int n = 0; n < kFishSpeciesCount; ++n)
        m_cells[n] = GridCellRect(n, m_cellWidth, m_cellHeight);
    LoadFishCounts();
    UpdateTotal();
}

void CFishSettingsDlg::LoadFishCounts()
{
    const CProfileReader reader(IniFile());
    // A stored count outside 0..50 (a hand-edited file) would break the
    // 50-fish limit or reach the population resize: it is held on the way in.
    for (int n = 0; n < kFishSpeciesCount; ++n)
        m_counts[n] = HoldFishCount(ProfileToInt(reader.GetString(kFishSection, "Fish" + std::to_string(n), "")));
}

void CFishSettingsDlg::SaveFishCounts()
{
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
    int sum = 0;
    for (int count : m_counts)
        sum += count;
    m_total = sum;
    if (m_pWindow)
        m_pWindow->SetLabelText(IDC_TOTAL, TotalText());
}

void CFishSettingsDlg::InvalidateCell(int cell)
{
    if (cell >= 0 && cell < kFishSpeciesCount && m_pWindow)
        m_pWindow->RefreshRect(m_cells[cell], true);
    UpdateTotal();
}

void CFishSettingsDlg::InvalidateCount(int cell)
{
    if (cell >= 0 && cell < kFishSpeciesCount && m_pWindow)
        m_pWindow->RefreshRect(GridCountSquare(m_cells[cell]), true);
    UpdateTotal();
}

void CFishSettingsDlg::MoveSelection(int keyCode)
{
    const int next = GridArrowStep(m_selected, keyCode, kFishSpeciesCount);
    if (next == m_selected)
        return;
    InvalidateCell(m_selected);
    m_selected = next;
    InvalidateCell(m_selected);
}

bool CFishSettingsDlg::PreTranslateKeyDown(int keyCode)
{
    switch (keyCode) {
    case 'A': OnAddFish(); return true;
    case 'D': OnDeleteFish(); return true;
    case 'R': OnRandomFish(); return true;
    case 'C': OnClearFish(); return true;
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN: MoveSelection(keyCode); return true;
    default: return false;
    }
}

void CFishSettingsDlg::OnLButtonDown(const wxPoint& point)
{
    const int previous = m_selected;
    m_selected = GridHitTest(m_cells, kFishSpeciesCount, point);
    InvalidateCell(previous);
    InvalidateCell(m_selected);
}

void CFishSettingsDlg::OnLButtonDblClk()
{
    OnAddFish();
}

void CFishSettingsDlg::OnRButtonDblClk()
{
    OnDeleteFish();
}

void CFishSettingsDlg::OnMouseWheel(int delta)
{
    if (delta > 0)
        OnAddFish();
    else
        OnDeleteFish();
}

void CFishSettingsDlg::OnAddFish()
{
    if (m_selected < 0 || m_selected >= kFishSpeciesCount || m_total >= kMaxFishCount)
        return;
    m_counts[m_selected] = std::min(m_counts[m_selected] + 1, kMaxFishCount);
    InvalidateCount(m_selected);
}

void CFishSettingsDlg::OnDeleteFish()
{
    if (m_selected < 0 || m_selected >= kFishSpeciesCount)
        return;
    m_counts[m_selected] = std::max(m_counts[m_selected] - 1, 0);
    InvalidateCount(m_selected);
}

void CFishSettingsDlg::OnRandomFish()
{
    int sum = 0;
    for (int n = 0; n < kFishSpeciesCount; ++n) {
        int count = sum >= kMaxFishCount ? 0 : CrtRand() % 2;
        sum += count;
        if (sum > kMaxFishCount)
            count = 0;
        m_counts[n] = std::min(count, kMaxFishCount);
    }
    InvalidateCell(m_selected);
    for (int n = 0; n < kFishSpeciesCount; ++n)
        InvalidateCount(n);
    m_selected = -1;
}

void CFishSettingsDlg::OnClearFish()
{
    for (int n = 0; n < kFishSpeciesCount; ++n) {
        m_counts[n] = 0;
        InvalidateCount(n);
    }
}

void CFishSettingsDlg::EndDialog(int result)
{
    m_result = result;
    if (m_pWindow)
        m_pWindow->EndDialog(result);
}

void CFishSettingsDlg::OnOK()
{
    SaveFishCounts();
    EndDialog(IDOK);
}

void CFishSettingsDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CFishSettingsDlg::OnClose()
{
    OnOK();
}

void CFishSettingsDlg::OnTimer()
{
    SaveFishCounts();
}
