#pragma once
// The About box: the product's name and version and the maker's notice, in a
// window with the skinned caption and frame. It closes by its close box or
// Escape; the Aquarium Settings dialog runs it modally.
#include <wx/gdicmn.h>

class wxDialog;
class wxWindow;

constexpr int IDD_SKINNED_ABOUT = 230;

class CSkinnedAboutDlg {
public:
    explicit CSkinnedAboutDlg(wxWindow* parent = nullptr);
    virtual ~CSkinnedAboutDlg();
    CSkinnedAboutDlg(const CSkinnedAboutDlg&) = delete;
    CSkinnedAboutDlg& operator=(const CSkinnedAboutDlg&) = delete;

    // Makes the window (hidden) and runs OnInitDialog; the window lives until
    // the object goes.
    wxDialog* Create();
    // Centres the window and runs it until it is closed.
    int DoModal();
    bool OnInitDialog() { return true; }

    // The caption button rectangle of the last painting.
    wxRect CaptionButtonRect() const;

private:
    wxWindow* m_parent = nullptr;
    wxDialog* m_pWindow = nullptr;
};
