#include "ui/ToolPaletteDlg.h"

#include "platform/Dialog.h"
#include "ui/AquariumSettingsDlg.h"
#include "ui/FishSettingsDlg.h"
#include "ui/IconButton.h"
#include "ui/SkinnedFrame.h"

#include <wx/dc.h>
#include <wx/utils.h>

namespace {

constexpr int kPaletteWidth = 405;
constexpr int kPaletteHeight = 40;
constexpr int kIconSize = 40;

struct ToolButton {
    int id;
    int x;
    const char* tooltip; // null: no tooltip and no icon
    int icon;
};

// In the order of the dialog's members.
const ToolButton kToolButtons[] = {
    {IDC_TOOL_MARK, 232, nullptr, 0},        {IDC_TOOL_LOCATE, 269, nullptr, 0},
    {IDC_TOOL_RIPPLE, 134, "Ripple", 232},   {IDC_TOOL_CAMERA, 100, "Camera ", 136},
    {IDC_TOOL_FISH, 66, "Add/Delete Fish", 180}, {IDC_TOOL_FEED, 0, "Feed Fish", 133},
    {IDC_TOOL_AQUARIUM, 168, "Aquarium Settings", 137}, {IDC_TOOL_TOUCH, 34, "Touch Fish", 160},
};

} // namespace

class CToolPaletteWnd : public CDialogWindow {
public:
    // The template is 310 x 17 units, but the window is placed at 405 x 40
    // pixels at once, and the toolkit does not shrink a window it has sized:
    // it starts at most that size.
    explicit CToolPaletteWnd(CToolPaletteDlg* owner)
        : CDialogWindow("", kPaletteWidth / kPixelsPerDialogUnit, kPaletteHeight / kPixelsPerDialogUnit),
          m_owner(owner)
    {
        // No caption: a popup with a thin frame of its own.
        RemoveWindowDecorations(this);
        for (const ToolButton& tool : kToolButtons) {
            auto* button = new CIconButton();
            button->Create(this, tool.id, "", DialogUnitsToPixels(tool.x, 0, 34, 18));
            m_buttons.push_back(button);
        }
        Bind(wxEVT_BUTTON, &CToolPaletteWnd::OnButton, this);
    }

    CIconButton* Button(int id) const
    {
        for (CIconButton* button : m_buttons)
            if (button->GetId() == id)
                return button;
        return nullptr;
    }
    bool ShouldPreventAppExit() const override { return false; }
    // The palette object is going: events still queued do nothing.
    void Detach() { m_owner = nullptr; }

protected:
    void PaintBackground(wxDC& dc) override
    {
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(GetClientSize()));
    }

private:
    void OnButton(wxCommandEvent& event)
    {
        if (!m_owner)
            return;
        switch (event.GetId()) {
        case IDC_TOOL_TOUCH: m_owner->OnTouchFish(); break;
        case IDC_TOOL_FEED: m_owner->OnFeedFish(); break;
        case IDC_TOOL_FISH: m_owner->OnFishSettings(); break;
        case IDC_TOOL_AQUARIUM: m_owner->OnAquariumSettings(); break;
        case IDC_TOOL_CAMERA: m_owner->OnCamera(); break;
        case IDC_TOOL_RIPPLE: m_owner->OnRipple(); break;
        case IDC_TOOL_LOCATE: m_owner->OnLocatePoint(); break;
        case IDC_TOOL_MARK: m_owner->OnMarkPoint(); break;
        default: event.Skip(); break;
        }
    }

    CToolPaletteDlg* m_owner;
    std::vector<CIconButton*> m_buttons;
};

CToolPaletteDlg::~CToolPaletteDlg()
{
    if (m_pWindow) {
        m_pWindow->Detach();
        m_pWindow->Destroy();
    }
}

wxDialog* CToolPaletteDlg::Create()
{
    if (!m_pWindow) {
        m_pWindow = new CToolPaletteWnd(this);
        OnInitDialog();
    }
    return m_pWindow;
}

void CToolPaletteDlg::OnInitDialog()
{
    for (const ToolButton& tool : kToolButtons) {
        if (!tool.tooltip)
            continue;
        CIconButton* button = m_pWindow->Button(tool.id);
        button->SetTooltip(tool.tooltip, true);
        button->SetIcon(static_cast<unsigned>(tool.icon), static_cast<unsigned>(tool.icon), kIconSize,
                        kIconSize);
    }
    // At the pointer, even near the screen's right or bottom edge. The strip
    // is narrower than its template: the buttons past its right edge cannot
    // be seen or reached (the toolkit would widen the window for them).
    for (wxWindow* child : m_pWindow->GetChildren())
        if (child->GetPosition().x >= kPaletteWidth)
            child->Hide();
    m_pWindow->SetSize(wxRect(wxGetMousePosition(), wxSize(kPaletteWidth, kPaletteHeight)));
    m_pWindow->Refresh();
}

int CToolPaletteDlg::DoModal()
{
    Create();
    m_pWindow->ShowModal();
    m_pWindow->Destroy();
    m_pWindow = nullptr;
    return IDOK;
}

void CToolPaletteDlg::Close()
{
    if (m_pWindow)
        m_pWindow->EndDialog(IDOK);
}

void CToolPaletteDlg::OnTouchFish()
{
    m_selectedTool = ID_TOUCH_FISH;
    Close();
}

void CToolPaletteDlg::OnFeedFish()
{
    m_selectedTool = ID_FEED_FISH;
    Close();
}

void CToolPaletteDlg::OnFishSettings()
{
    CFishSettingsDlg dialog;
    dialog.DoModal();
    Close();
}

void CToolPaletteDlg::OnAquariumSettings()
{
    CAquariumSettingsDlg dialog;
    dialog.DoModal();
    Close();
}

void CToolPaletteDlg::OnCamera()
{
    m_selectedTool = ID_CAMERA;
    Close();
}

void CToolPaletteDlg::OnRipple()
{
    m_selectedTool = ID_RIPPLE;
    Close();
}

void CToolPaletteDlg::OnLocatePoint()
{
    m_selectedTool = ID_LOCATE_POINT;
    Close();
}

void CToolPaletteDlg::OnMarkPoint()
{
    m_selectedTool = ID_MARK_POINT;
    Close();
}
