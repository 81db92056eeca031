/*
 * Shared behaviour of the Fish and Plants grid dialogs, plus the painting and input plumbing of
 * their window. DoModal makes the derived window, runs OnInitDialog to lay out the cells and load
 * the file, then runs the window modally. m_pWindow is set only for that span, so redraw requests
 * without a window just reach CountsChanged. Saving goes through the derived SaveToFile on every
 * timer tick, on Enter and on the close box.
 */
#include "ui/PictureGridDlg.h"

#include "app/Settings.h"
#include "ui/PictureGrid.h"
#include "ui/PictureGridWnd.h"
#include "ui/UiResources.h"

#include <algorithm>
#include <wx/dcclient.h>

namespace {

constexpr int kSaveTimerMs = 500;

wxRect UnitsToPixels(const wxRect& rectDu)
{
    return DialogUnitsToPixels(rectDu.x, rectDu.y, rectDu.width, rectDu.height);
}

} // namespace

CPictureGridWnd::CPictureGridWnd(CPictureGridDlg& dialog, const std::string& caption, int sheetId)
    : CDialogWindow(caption, 256, 270), m_dialog(dialog)
{
    m_sheet = LoadBitmapResource(sheetId);
}

void CPictureGridWnd::CreateLink(const wxRect& rectDu)
{
    m_link.SetURL(ReadmeUrl());
    m_link.Create(this, IDC_LINK, "Tidelume README", UnitsToPixels(rectDu));
}

void CPictureGridWnd::CreateGridButtons(const GridButtons& buttons)
{
    m_buttonSpecs = buttons;
    m_addButton.Create(this, IDC_ADD, buttons.add.caption, UnitsToPixels(buttons.add.rectDu));
    m_deleteButton.Create(this, IDC_DELETE, buttons.remove.caption, UnitsToPixels(buttons.remove.rectDu));
    m_randomButton.Create(this, IDC_RANDOM, buttons.random.caption, UnitsToPixels(buttons.random.rectDu));
    m_clearButton.Create(this, IDC_CLEAR, buttons.clear.caption, UnitsToPixels(buttons.clear.rectDu));
}

void CPictureGridWnd::InitControls()
{
    // The timer drives OnTimer, so the counts are saved every 500 ms while the dialog is open.
    StartTimer(kSaveTimerMs);
    m_clearButton.SetTooltip(m_buttonSpecs.clear.tooltip, true);
    m_randomButton.SetTooltip(m_buttonSpecs.random.tooltip, true);
    m_deleteButton.SetTooltip(m_buttonSpecs.remove.tooltip, true);
    m_addButton.SetTooltip(m_buttonSpecs.add.tooltip, true);
}

void CPictureGridWnd::PaintBackground(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxColour(kGridGround, kGridGround, kGridGround)));
    dc.Clear();
    if (m_sheet.IsOk())
        dc.DrawBitmap(m_sheet, 0, 0, false);
}

void CPictureGridWnd::PaintForeground(wxDC& dc)
{
    // The whole client picture is rebuilt on each paint from the dialog's cells, counts and
    // selection, which the friend declaration lets the window read.
    const wxImage picture = ComposeGridPicture(GetClientSize(), m_sheet, m_dialog.m_cells, m_dialog.m_gridCounts,
                                               m_dialog.m_cellCount, m_dialog.m_selected, SystemFont());
    dc.DrawBitmap(wxBitmap(picture), 0, 0, false);
}

bool CPictureGridWnd::PreTranslateKeyDown(const wxKeyEvent& event)
{
    return m_dialog.PreTranslateKeyDown(event.GetKeyCode());
}

CPictureGridDlg::CPictureGridDlg(wxWindow* parent, int* counts, int cellCount)
    : m_gridCounts(counts), m_cellCount(std::min(cellCount, kMaxGridCells)), m_parent(parent)
{
}

CPictureGridDlg::~CPictureGridDlg() = default;

int CPictureGridDlg::DoModal()
{
    m_result = 0;
    const std::unique_ptr<CPictureGridWnd> window = MakeWindow();
    // m_pWindow is set before OnInitDialog so the redraws it asks for reach the window, and it is
    // cleared before the unique_ptr destroys the window on return.
    m_pWindow = window.get();
    OnInitDialog();
    window->InitControls();
    const int result = window->RunModal();
    m_pWindow = nullptr;
    return result;
}

wxWindow* CPictureGridDlg::Window() const
{
    return m_pWindow;
}

const std::string& CPictureGridDlg::IniFile()
{
    // The path is looked up once; an empty result is kept, because m_iniPathFixed is set either
    // way.
    if (!m_iniPathFixed && m_iniPath.empty())
        m_iniPath = IniPath();
    m_iniPathFixed = true;
    return m_iniPath;
}

void CPictureGridDlg::OnInitDialog()
{
    for (int n = 0; n < m_cellCount; ++n)
        m_cells[n] = GridCellRect(n, m_cellWidth, m_cellHeight);
    LoadFromFile();
    CountsChanged();
}

void CPictureGridDlg::InvalidateCell(int cell)
{
    // A cell outside the grid, such as -1 for no selection, skips the redraw but still calls
    // CountsChanged.
    if (cell >= 0 && cell < m_cellCount && m_pWindow)
        m_pWindow->RefreshRect(m_cells[cell], true);
    CountsChanged();
}

void CPictureGridDlg::InvalidateCount(int cell)
{
    if (cell >= 0 && cell < m_cellCount && m_pWindow)
        m_pWindow->RefreshRect(GridCountSquare(m_cells[cell]), true);
    CountsChanged();
}

void CPictureGridDlg::MoveSelection(int keyCode)
{
    const int next = GridArrowStep(m_selected, keyCode, m_cellCount);
    if (next == m_selected)
        return;
    InvalidateCell(m_selected);
    m_selected = next;
    InvalidateCell(m_selected);
}

bool CPictureGridDlg::PreTranslateKeyDown(int keyCode)
{
    // Only the four arrows are consumed, even at an edge where the selection stays.
    if (keyCode != WXK_LEFT && keyCode != WXK_RIGHT && keyCode != WXK_UP && keyCode != WXK_DOWN)
        return false;
    MoveSelection(keyCode);
    return true;
}

void CPictureGridDlg::OnLButtonDown(const wxPoint& point)
{
    const int previous = m_selected;
    // A click outside every cell sets -1 and drops the selection; both the old and the new cell
    // are redrawn.
    m_selected = GridHitTest(m_cells, m_cellCount, point);
    InvalidateCell(previous);
    InvalidateCell(m_selected);
}

void CPictureGridDlg::OnLButtonDblClk()
{
    AddToSelected();
}

void CPictureGridDlg::OnRButtonDblClk()
{
    RemoveFromSelected();
}

void CPictureGridDlg::OnMouseWheel(int delta)
{
    if (delta > 0)
        AddToSelected();
    else
        RemoveFromSelected();
}

void CPictureGridDlg::RemoveFromSelected()
{
    if (!HasSelection())
        return;
    m_gridCounts[m_selected] = std::max(m_gridCounts[m_selected] - 1, 0);
    InvalidateCount(m_selected);
}

void CPictureGridDlg::ClearCounts()
{
    for (int n = 0; n < m_cellCount; ++n) {
        m_gridCounts[n] = 0;
        InvalidateCount(n);
    }
}

void CPictureGridDlg::ShowNewCounts()
{
    InvalidateCell(m_selected);
    for (int n = 0; n < m_cellCount; ++n)
        InvalidateCount(n);
    // The selection is dropped after the redraw, so InvalidateCell still covers its old inverted
    // ellipse.
    m_selected = -1;
}

void CPictureGridDlg::EndDialog(int result)
{
    m_result = result;
    if (m_pWindow)
        m_pWindow->EndDialog(result);
}

void CPictureGridDlg::OnOK()
{
    SaveToFile();
    EndDialog(IDOK);
}

void CPictureGridDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CPictureGridDlg::OnClose()
{
    OnOK();
}

void CPictureGridDlg::OnTimer()
{
    // Each tick writes the file, whether or not a count changed.
    SaveToFile();
}
