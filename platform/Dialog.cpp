#include "platform/Dialog.h"

#include "platform/Controls.h"

#include <cctype>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

namespace {

constexpr int kTimerId = 1;

} // namespace

wxRect DialogUnitsToPixels(int x, int y, int width, int height)
{
    return wxRect(x * kPixelsPerDialogUnit, y * kPixelsPerDialogUnit, width * kPixelsPerDialogUnit,
                  height * kPixelsPerDialogUnit);
}

wxFont DialogFont()
{
    // A heavy sans face at the System font's cell height, so the templates'
    // captions fit the rectangles they were made for.
    return wxFont(wxFontInfo(wxSize(0, 12)).FaceName("DejaVu Sans Condensed").Bold());
}

wxFont SystemFont()
{
    return wxFont(wxFontInfo(wxSize(0, 15)).FaceName("DejaVu Sans").Bold());
}

void UseCrispDrawing(wxDC& dc)
{
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
}

CDialogWindow::CDialogWindow(const std::string& caption, int widthDu, int heightDu)
    : m_timer(this, kTimerId)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(nullptr, wxID_ANY, wxString::FromUTF8(caption), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    SetFont(DialogFont());
    SetClientSize(widthDu * kPixelsPerDialogUnit, heightDu * kPixelsPerDialogUnit);
    Bind(wxEVT_PAINT, &CDialogWindow::OnPaintEvent, this);
    Bind(wxEVT_CHAR_HOOK, &CDialogWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CDialogWindow::OnCloseEvent, this);
    Bind(wxEVT_ICONIZE, &CDialogWindow::OnIconizeEvent, this);
    Bind(wxEVT_TIMER, &CDialogWindow::OnTimerEvent, this, kTimerId);
    Bind(wxEVT_LEFT_DOWN, &CDialogWindow::OnMouseEvent, this);
    Bind(wxEVT_LEFT_DCLICK, &CDialogWindow::OnMouseEvent, this);
    Bind(wxEVT_RIGHT_DCLICK, &CDialogWindow::OnMouseEvent, this);
    Bind(wxEVT_MOUSEWHEEL, &CDialogWindow::OnMouseEvent, this);
}

CDialogWindow::~CDialogWindow()
{
    m_timer.Stop();
}

int CDialogWindow::RunModal()
{
    CentreOnScreen();
    ShowModal();
    m_timer.Stop();
    return m_result;
}

void CDialogWindow::EndDialog(int result)
{
    m_timer.Stop();
    m_result = result;
    if (IsModal())
        EndModal(result);
    else
        Hide();
}

void CDialogWindow::StartTimer(int milliseconds)
{
    m_timer.Start(milliseconds);
}

void CDialogWindow::StopTimer()
{
    m_timer.Stop();
}

void CDialogWindow::AddLabel(const std::string& text, int x, int y, int width, int height, int id)
{
    m_labels.push_back({text, DialogUnitsToPixels(x, y, width, height), id});
}

void CDialogWindow::SetLabelText(int id, const std::string& text)
{
    for (Label& label : m_labels) {
        if (label.id == id && id != 0) {
            label.text = text;
            // The whole row to the right edge: a text may run past its
            // rectangle, and no digit of the old text may stay behind.
            RefreshRect(wxRect(label.rect.x, label.rect.y, GetClientSize().x - label.rect.x,
                               label.rect.height), true);
        }
    }
}

std::string CDialogWindow::LabelText(int id) const
{
    for (const Label& label : m_labels)
        if (label.id == id && id != 0)
            return label.text;
    return std::string();
}

void CDialogWindow::AddGroupBox(int x, int y, int width, int height)
{
    m_groupBoxes.push_back(DialogUnitsToPixels(x, y, width, height));
}

void CDialogWindow::PaintBackgroundBehind(wxWindow* child, wxDC& dc)
{
    const wxPoint origin = child->GetPosition();
    const wxSize size = child->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap picture(size);
    {
        wxMemoryDC memory(picture);
        memory.SetDeviceOrigin(-origin.x, -origin.y);
        PaintBackground(memory);
    }
    dc.DrawBitmap(picture, 0, 0);
}

void CDialogWindow::OnPaintEvent(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    UseCrispDrawing(dc);
    PaintBackground(dc);
    PaintForeground(dc);

    // Etched group frames: a dark line with a light one beside it.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const wxRect& box : m_groupBoxes) {
        dc.SetPen(wxPen(wxColour(160, 160, 160)));
        dc.DrawRectangle(box.x, box.y, box.width - 1, box.height - 1);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(box.x + 1, box.y + 1, box.width - 1, box.height - 1);
    }

    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const Label& label : m_labels)
        dc.DrawText(wxString::FromUTF8(label.text), label.rect.x, label.rect.y);
}

bool CDialogWindow::ClickMnemonic(int keyCode)
{
    if (keyCode > 0xff || !std::isalnum(keyCode))
        return false;
    const int wanted = std::toupper(keyCode);
    for (wxWindow* child : GetChildren()) {
        auto* button = dynamic_cast<COwnerDrawButton*>(child);
        if (button && button->IsShown() && button->IsEnabled() && button->Mnemonic() == wanted) {
            button->SetFocus();
            button->Click();
            return true;
        }
    }
    return false;
}

void CDialogWindow::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // With Alt held the key is a system key: it goes to the dialog manager
    // for the mnemonics, never to the dialog's own key handling.
    if (event.AltDown()) {
        if (!ClickMnemonic(key))
            event.Skip();
        return;
    }
    if (PreTranslateKeyDown(event))
        return;
    switch (key) {
    case WXK_ESCAPE:
        OnEscapeKey();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        OnEnterKey();
        return;
    default:
        event.Skip();
        return;
    }
}

void CDialogWindow::OnCloseEvent(wxCloseEvent&)
{
    OnCloseBox();
}

void CDialogWindow::OnIconizeEvent(wxIconizeEvent& event)
{
    // The dialogs have no minimise box, and the window manager is told so; one
    // that minimises a dialog all the same (and the tank with it, behind a
    // modal dialog nothing shows) gets it back at once, with the keyboard.
    if (event.IsIconized())
        CallAfter([this] {
            if (!IsIconized())
                return;
            Iconize(false);
            Raise();
        });
}

void CDialogWindow::OnTimerEvent(wxTimerEvent&)
{
    OnTimerTick();
}

void CDialogWindow::OnMouseEvent(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
        OnClientLeftDown(event.GetPosition());
    else if (type == wxEVT_LEFT_DCLICK)
        OnClientLeftDblClk(event.GetPosition());
    else if (type == wxEVT_RIGHT_DCLICK)
        OnClientRightDblClk(event.GetPosition());
    else if (type == wxEVT_MOUSEWHEEL)
        OnClientWheel(event.GetWheelRotation());
    event.Skip();
}
