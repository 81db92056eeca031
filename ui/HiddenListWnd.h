#pragma once
// The window of a CHiddenListDlg: the skinned frame with the aquarium picture
// behind its client area, a report list of single rows whose labels cannot be
// edited, and icon buttons. Its keys and the close box go to the behaviour.
#include "ui/HiddenListDlg.h"
#include "ui/SkinnedFrame.h"

#include <wx/bitmap.h>

class CIconButton;
class wxListCtrl;

class CHiddenListWnd : public CSkinnedDialog {
public:
    CHiddenListWnd(CHiddenListDlg* owner, const std::string& caption, const std::string& skinCaption,
                   int clientWidthDu, int clientHeightDu);

    // The behaviour is going: events still queued for the window do nothing.
    void Detach() { m_owner = nullptr; }

    // The aquarium picture, loaded by the first paint.
    wxBitmap m_background;
    bool m_backgroundLoaded = false;
    wxListCtrl* m_list = nullptr;
    // Set while the behaviour changes the selection itself.
    bool m_selecting = false;

protected:
    // The list, in client dialog units, in its colours.
    void CreateList(int id, int x, int y, int width, int height);
    CIconButton* CreateButton(int id, const char* caption, int x, int y, int width, int height);

    void PaintBackground(wxDC& dc) override;
    void OnEnterKey() override;
    void OnEscapeKey() override;
    void OnCloseBox() override;

    CHiddenListDlg* m_owner;
};
