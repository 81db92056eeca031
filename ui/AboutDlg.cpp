/*
 * Shows the About window. CSkinnedAboutWnd is a skinned dialog with a caption and seven fixed text
 * labels, and CSkinnedAboutDlg owns one such window, making it on first use and destroying it
 * along with itself. Create makes the window only once and runs OnInitDialog at that point;
 * DoModal goes through Create, so it works with or without an earlier Create.
 */
#include "ui/AboutDlg.h"

#include "ui/SkinnedFrame.h"

#include <wx/dc.h>

namespace {

class CSkinnedAboutWnd : public CSkinnedDialog {
public:
    CSkinnedAboutWnd() : CSkinnedDialog("About", " About ", 60, 205, 109)
    {
        AddClientLabel("Tidelume Screensaver   Version 1.1", 32, 11, 156, 12);
        AddClientLabel("Copyright (C) the Tidelume makers. All rights reserved.", 12, 24, 190, 9);
        AddClientLabel("This program is protected by copyright law and", 11, 35, 190, 9);
        AddClientLabel("international treaties. Copying or passing on this", 11, 46, 190, 9);
        AddClientLabel("program, or any part of it, without permission may", 11, 57, 190, 9);
        AddClientLabel("result in civil and criminal penalties and will be", 11, 68, 190, 9);
        AddClientLabel("prosecuted to the full extent the law allows.", 12, 80, 190, 9);
    }

protected:
    void PaintBackground(wxDC& dc) override
    {
        // Plain background colour only; the labels draw themselves.
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
    }
    // No buttons: Enter does nothing; Escape and the close box end it.
    void OnEnterKey() override {}
};

} // namespace

CSkinnedAboutDlg::CSkinnedAboutDlg(wxWindow* parent) : m_parent(parent) {}

CSkinnedAboutDlg::~CSkinnedAboutDlg()
{
    if (m_pWindow)
        m_pWindow->Destroy();
}

wxDialog* CSkinnedAboutDlg::Create()
{
    if (!m_pWindow) {
        m_pWindow = new CSkinnedAboutWnd();
        OnInitDialog();
    }
    return m_pWindow;
}

int CSkinnedAboutDlg::DoModal()
{
    return static_cast<CSkinnedAboutWnd*>(Create())->RunModal();
}

wxRect CSkinnedAboutDlg::CaptionButtonRect() const
{
    // Before Create there is no window, and the rectangle is empty.
    return m_pWindow ? static_cast<CSkinnedDialog*>(m_pWindow)->m_captionButtonRect : wxRect();
}
