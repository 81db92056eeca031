#pragma once
// The window of a picture-grid dialog (CPictureGridDlg): the picture sheet
// over a grey ground, the counts and selection drawn on it, the README link
// and the Add, Delete, Random and Clear buttons; every key and mouse message
// goes to the dialog's behaviour.
#include "platform/Dialog.h"
#include "ui/HyperlinkStatic.h"
#include "ui/IconButton.h"
#include "ui/PictureGridDlg.h"

#include <string>
#include <wx/bitmap.h>

class CPictureGridWnd : public CDialogWindow {
public:
    // The button's caption, place (dialog units) and tooltip.
    struct GridButton {
        const char* caption;
        wxRect rectDu;
        const char* tooltip;
    };
    struct GridButtons {
        GridButton add;
        GridButton remove;
        GridButton random;
        GridButton clear;
    };

    // A window of 256 x 270 dialog units showing bitmap resource `sheetId`.
    CPictureGridWnd(CPictureGridDlg& dialog, const std::string& caption, int sheetId);

    // Starts the save timer and activates the buttons' tooltips.
    void InitControls();
    void PaintBackground(wxDC& dc) override;

protected:
    // The derived window creates these where its controls' order wants them.
    void CreateLink(const wxRect& rectDu);
    void CreateGridButtons(const GridButtons& buttons);

    void PaintForeground(wxDC& dc) override;
    bool PreTranslateKeyDown(const wxKeyEvent& event) override;
    void OnEnterKey() override { m_dialog.OnOK(); }
    void OnEscapeKey() override { m_dialog.OnCancel(); }
    void OnCloseBox() override { m_dialog.OnClose(); }
    void OnTimerTick() override { m_dialog.OnTimer(); }
    void OnClientLeftDown(const wxPoint& point) override { m_dialog.OnLButtonDown(point); }
    void OnClientLeftDblClk(const wxPoint&) override { m_dialog.OnLButtonDblClk(); }
    void OnClientRightDblClk(const wxPoint&) override { m_dialog.OnRButtonDblClk(); }
    void OnClientWheel(int delta) override { m_dialog.OnMouseWheel(delta); }

private:
    CPictureGridDlg& m_dialog;
    wxBitmap m_sheet;
    GridButtons m_buttonSpecs{};
    CHyperlinkStatic m_link;
    CIconButton m_clearButton;
    CIconButton m_randomButton;
    CIconButton m_deleteButton;
    CIconButton m_addButton;
};
