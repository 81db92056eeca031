#include "app/MainFrame.h"

#include "platform/MessageBox.h"
#include "platform/PopupMenu.h"
#include "platform/PrivateFolder.h"
#include "platform/ResourceImages.h"
#include "platform/WindowManager.h"

#include <cstdio>
#include <wx/display.h>

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    // The view's window reports its destruction to the view, which is a
    // member: it must go while the view still exists.
    DestroyChildren();
}

bool CMainFrame::LoadFrame()
{
    // The decorations are fixed when the window is made: the toolkit passes a
    // later change of style on to no window manager. The frame that holds the
    // view has no caption, system menu, minimise box or border from its first
    // show, and keeps its sizing frame and maximise box; a frame that cannot
    // hold one (no private folder) keeps its caption and system menu.
    std::string noFolder;
    const bool folder = !PrivateFolderPath(&noFolder).empty();
    if (!Create(nullptr, wxID_ANY, "Tidelume", wxDefaultPosition, wxDefaultSize,
                folder ? wxBORDER_NONE | wxRESIZE_BORDER | wxMAXIMIZE_BOX : wxDEFAULT_FRAME_STYLE))
        return false;
    if (folder)
        KeepResizeFunction(*this);
    wxImage icon;
    if (LoadResourceImage("ICON", IDR_MAINFRAME, &icon))
        { wxIcon frameIcon; frameIcon.CopyFromBitmap(wxBitmap(icon)); SetIcon(frameIcon); }
    Bind(wxEVT_SET_FOCUS, &CMainFrame::OnSetFocus, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseWindow, this);
    return OnCreate(folder ? nullptr : &noFolder) == 0;
}

void CMainFrame::ShowMaximized()
{
    const wxRect workArea = wxDisplay(0u).GetClientArea();
    // A window manager maximises the frame over its work area (which leaves
    // out its panels) and puts it back at the size it was shown at when it
    // un-maximises it; without one nothing maximises the frame, and it is
    // shown at the work area's size.
    SetSize(WindowManagerRunning() ? RestoredRect(workArea) : workArea);
    Maximize();
    Show();
}

int CMainFrame::OnCreate(const std::string* noFolder)
{
    if (noFolder) {
        std::fprintf(stderr, "tidelume: %s\n", noFolder->c_str());
        ShowMessageBox("Error Find TempPath.", "ERROR");
        // The frame lives on without a view and keeps its caption; it takes
        // the keyboard itself, so that Escape still closes it.
        SetCanFocus(true);
        return 0;
    }
    if (!m_wndView.Create(this))
        return -1;
    m_viewCreated = true;
    return 0;
}

void CMainFrame::OnSetFocus(wxFocusEvent& event)
{
    if (m_viewCreated && m_wndView.Window())
        m_wndView.Window()->SetFocus();
    event.Skip();
}

// The view's key map sees a key before the frame, where Escape closes the
// program; the same key in a modal dialog never reaches here.
void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    const int key = VirtualKeyFromWx(event.GetKeyCode());
    // An open right-click menu takes Escape first, as the platform's does;
    // closing the frame under its loop would leave it without an owner.
    if (key == VK_ESCAPE && CPopupMenu::DismissActive())
        return;
    if (key != 0 && m_viewCreated && m_wndView.Window())
        m_wndView.Window()->DeliverKeyDown(key);
    if (key == VK_ESCAPE) {
        OnClose();
        return;
    }
    event.Skip();
}

void CMainFrame::OnCloseWindow(wxCloseEvent&)
{
    OnClose();
}

void CMainFrame::OnClose()
{
    // The frame goes at the next idle time; no frame is drawn in between.
    if (m_viewCreated && m_wndView.Window())
        m_wndView.Window()->KillTimer(kFrameTimer);
    // Destroying the frame destroys the view's window first; the main loop
    // ends when the last top-level window is gone.
    Destroy();
}
