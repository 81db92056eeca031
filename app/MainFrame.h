#pragma once
// The main frame: a window without caption, menu bar or border whose whole
// client area is the aquarium view.
#include "app/AquariumView.h"

#include <wx/frame.h>

class CMainFrame : public wxFrame {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Creates the window and its view; false when the view cannot be made.
    bool LoadFrame();
    CAquariumView& View() { return m_wndView; }
    bool HasView() const { return m_viewCreated; }

private:
    // 0 to go on, -1 to fail the creation.
    int OnCreate();
    void StripFrameStyles();
    void OnSetFocus(wxFocusEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnClose();

    CAquariumView m_wndView;
    bool m_viewCreated = false;
};
