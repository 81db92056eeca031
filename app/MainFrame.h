#pragma once
// The main frame: a window without caption, menu bar or border whose whole
// client area is the aquarium view.
#include "app/AquariumView.h"

#include <string>
#include <wx/frame.h>

class CMainFrame : public wxFrame {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Creates the window and its view; false when the view cannot be made.
    bool LoadFrame();
    // Shows the frame maximised over the screen's work area.
    void ShowMaximized();
    CAquariumView& View() { return m_wndView; }
    bool HasView() const { return m_viewCreated; }

private:
    // 0 to go on, -1 to fail the creation. `noFolder`: why there is no
    // private folder, or null when there is one.
    int OnCreate(const std::string* noFolder);
    void OnSetFocus(wxFocusEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnClose();

    CAquariumView m_wndView;
    bool m_viewCreated = false;
};
