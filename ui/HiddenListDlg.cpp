/*
 * Splits each list window from its behaviour. CHiddenListWnd holds the list and buttons and
 * forwards selection, keys and the close box to its owner. CHiddenListDlg makes that window,
 * drives a timer bound through it and tears both down. Detach cuts the window's pointer to the
 * owner before destruction, so late events stop at the window.
 */
#include "ui/HiddenListDlg.h"

#include "app/Settings.h"
#include "ui/HiddenListWnd.h"
#include "ui/IconButton.h"
#include "ui/UiResources.h"

#include <wx/dc.h>
#include <wx/listctrl.h>

namespace {

constexpr int kListTimerId = 1;

const wxColour kListBackground(207, 184, 130);
const wxColour kListText(0, 0, 255);

} // namespace

// ---- the window ----------------------------------------------------------------

CHiddenListWnd::CHiddenListWnd(CHiddenListDlg* owner, const std::string& caption, const std::string& skinCaption,
                               int clientWidthDu, int clientHeightDu)
    : CSkinnedDialog(caption, skinCaption, 50, clientWidthDu, clientHeightDu), m_owner(owner)
{
}

void CHiddenListWnd::CreateList(int id, int x, int y, int width, int height)
{
    // Positions and sizes are in dialog units, converted to pixels against this window.
    const wxRect rect = ClientRectDu(x, y, width, height);
    m_list = new wxListCtrl(this, id, rect.GetPosition(), rect.GetSize(),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_EDIT_LABELS | wxBORDER_SIMPLE);
    m_list->SetBackgroundColour(kListBackground);
    m_list->SetForegroundColour(kListText);
    // Every selection records the row, but OnListClick runs only when SelectRow is not the one
    // changing it.
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!m_owner)
            return;
        m_owner->m_selectedRow = static_cast<int>(event.GetIndex());
        if (!m_selecting)
            m_owner->OnListClick();
    });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent& event) {
        if (!m_owner)
            return;
        // Clears the record only if the deselected row is the recorded one, so deselecting some
        // other row leaves it.
        if (m_owner->m_selectedRow == event.GetIndex())
            m_owner->m_selectedRow = -1;
    });
    // Label editing is allowed by the list's style but never accepted.
    m_list->Bind(wxEVT_LIST_END_LABEL_EDIT, [](wxListEvent& event) { event.Veto(); });
}

CIconButton* CHiddenListWnd::CreateButton(int id, const char* caption, int x, int y, int width, int height)
{
    // The new button is parented to this window, which owns and destroys it.
    auto* button = new CIconButton();
    button->Create(this, id, caption, ClientRectDu(x, y, width, height));
    return button;
}

void CHiddenListWnd::PaintBackground(wxDC& dc)
{
    // The whole area is cleared first; the picture is then clipped to the client rectangle inside
    // the skin frame.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxRect client(wxPoint(kSkinFrameX, kSkinClientTop), SkinClientSize());
    // Loaded when first shown: both windows are made hidden at start-up and
    // most sessions never open them (1 MB each).
    if (!m_backgroundLoaded) {
        m_background = LoadBitmapResource(IDB_AQUARIUM_BACKGROUND);
        m_backgroundLoaded = true;
    }
    if (m_background.IsOk()) {
        wxDCClipper clip(dc, client);
        dc.DrawBitmap(m_background, client.x, client.y, false);
    }
}

void CHiddenListWnd::OnEnterKey()
{
    // Each forwarder does nothing once Detach has cleared the owner.
    if (m_owner)
        m_owner->OnOK();
}

void CHiddenListWnd::OnEscapeKey()
{
    if (m_owner)
        m_owner->OnCancel();
}

void CHiddenListWnd::OnCloseBox()
{
    if (m_owner)
        m_owner->OnClose();
}

// ---- the behaviour -------------------------------------------------------------

CHiddenListDlg::~CHiddenListDlg()
{
    // Safe to reach twice: the first call clears m_pWindow, so a derived destructor's earlier call
    // leaves nothing to do here.
    DestroyWindow();
}

void CHiddenListDlg::DestroyWindow()
{
    m_timer.reset(); // stops it
    if (m_pWindow) {
        // The toolkit may delete a top-level window later, so Detach stops queued events from
        // reaching this object after it is gone.
        m_pWindow->Unbind(wxEVT_TIMER, &CHiddenListDlg::OnTimerEvent, this, kListTimerId);
        m_pWindow->Detach();
        m_pWindow->Destroy();
        m_pWindow = nullptr;
    }
}

wxDialog* CHiddenListDlg::Window() const
{
    return m_pWindow;
}

bool CHiddenListDlg::Create()
{
    // A second call keeps the existing window and reports success.
    if (m_pWindow)
        return true;
    m_pWindow = MakeWindow();
    m_pWindow->Hide();
    // Initialisation runs with the window made but hidden, and before the timer starts, so the
    // first tick sees loaded settings.
    OnInitDialog(IniPath());
    // The timer's events go to the window, which hands them to OnTimerEvent here.
    m_timer = std::make_unique<wxTimer>(m_pWindow, kListTimerId);
    m_pWindow->Bind(wxEVT_TIMER, &CHiddenListDlg::OnTimerEvent, this, kListTimerId);
    m_timer->Start(kHiddenListTickMs);
    return true;
}

void CHiddenListDlg::ShowCentred()
{
    if (!m_pWindow)
        return;
    m_pWindow->CentreOnScreen();
    m_pWindow->Show();
    m_pWindow->Raise();
}

void CHiddenListDlg::SelectRow(int row)
{
    // An out-of-range row is stored as -1 even when there is no window.
    m_selectedRow = (row >= 0 && row < RowCount()) ? row : -1;
    if (!m_pWindow)
        return;
    wxListCtrl* list = m_pWindow->m_list;
    // The flag keeps the selection events from calling OnListClick, and every row is explicitly
    // set or cleared.
    m_pWindow->m_selecting = true;
    for (int i = 0; i < list->GetItemCount(); ++i)
        list->SetItemState(i, i == m_selectedRow ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    m_pWindow->m_selecting = false;
}

void CHiddenListDlg::OnCancel()
{
    // Hides first, then saves; the save result is not used.
    if (m_pWindow)
        m_pWindow->Hide();
    SaveSettings();
}

void CHiddenListDlg::OnClose()
{
    // Saves, then OnCancel hides and saves again.
    SaveSettings();
    OnCancel();
}

void CHiddenListDlg::OnTimerEvent(wxTimerEvent&)
{
    OnTimer();
}
