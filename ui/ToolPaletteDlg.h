#pragma once
// The tool palette: a strip of icon buttons for choosing the mouse tool or
// opening a settings dialog. The view keeps one for its whole life only as
// the holder of the remembered mouse tool; nothing in the program creates its
// window, which DoModal would show at the pointer.
#include "app/CommandIds.h"

class wxDialog;
class CToolPaletteWnd;

constexpr int IDD_TOOL_PALETTE = 157;

// The palette's tools that the menu does not offer.
constexpr int ID_TOUCH_FISH = 1035;
constexpr int ID_CAMERA = 1044;
constexpr int ID_LOCATE_POINT = 1046;
constexpr int ID_MARK_POINT = 1047;

// Its buttons.
constexpr int IDC_TOOL_TOUCH = 1000;
constexpr int IDC_TOOL_FEED = 1001;
constexpr int IDC_TOOL_FISH = 1002;
constexpr int IDC_TOOL_AQUARIUM = 1003;
constexpr int IDC_TOOL_CAMERA = 1004;
constexpr int IDC_TOOL_RIPPLE = 1005;
constexpr int IDC_TOOL_LOCATE = 1006;
constexpr int IDC_TOOL_MARK = 1007;

class CToolPaletteDlg {
public:
    CToolPaletteDlg() = default;
    virtual ~CToolPaletteDlg();
    CToolPaletteDlg(const CToolPaletteDlg&) = delete;
    CToolPaletteDlg& operator=(const CToolPaletteDlg&) = delete;

    // Makes the window (hidden) and runs OnInitDialog, which places it at the
    // pointer; the window lives until DoModal ends or the object goes.
    wxDialog* Create();
    // Shows the palette and runs it until a button closes it.
    int DoModal();

    // The buttons.
    void OnTouchFish();
    void OnFeedFish();
    void OnFishSettings();
    void OnAquariumSettings();
    void OnCamera();
    void OnRipple();
    void OnLocatePoint();
    void OnMarkPoint();

    int m_selectedTool = ID_FEED_FISH;

private:
    void OnInitDialog();
    // The dialog's default OK processing: ends a modal run.
    void Close();

    CToolPaletteWnd* m_pWindow = nullptr;
};
