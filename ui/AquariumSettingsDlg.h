#pragma once
// The Aquarium Settings dialog: the look and sound of the tank. The
// foreground light (the plant tint) and the background light (the backdrop),
// each with its colour mode, colours and a lock of its colour animation; the
// fog density; the number and speed of the bubbles; and the volume of the
// ambient sound, which the volume slider changes at once. The dialog reads
// the 24 keys of "Aquarium Settings" when it opens; every 100 ms while open,
// and once more when closed with the close box, it writes all 24 keys and
// publishes the same values. Enter and Escape close it without that last
// save. Nothing is taken back.
//
// The dialog's behaviour lives in this class and works without a window;
// DoModal shows it in a window.
#include "app/Settings.h"

#include <functional>
#include <string>

class wxWindow;
class CAquariumSettingsWnd;

constexpr int IDC_SHOW_SHADOW = 1006;
constexpr int IDC_SHOW_LIGHTS = 1007;
constexpr int IDC_SHOW_TERRAIN = 1008;
constexpr int IDC_BUBBLE_COUNT = 1009;
constexpr int IDC_VOLUME = 1010;
constexpr int IDC_FOG_DENSITY = 1011;
constexpr int IDC_FRONT_COLOR = 1015;
constexpr int IDC_BACK_COLOR = 1016;
constexpr int IDC_FRONT_COLOR1 = 1017;
constexpr int IDC_FRONT_COLOR2 = 1018;
constexpr int IDC_BACK_COLOR1 = 1019;
constexpr int IDC_BACK_COLOR2 = 1020;
constexpr int IDC_BUBBLE_SPEED = 1030;
constexpr int IDC_LOCK_FORE = 1044;
constexpr int IDC_LOCK_BACK = 1045;
constexpr int IDC_FRONT_FIXED = 1046;
constexpr int IDC_BACK_AUTO_GRADIENT = 1047;
constexpr int IDC_BACK_FIXED = 1048;
constexpr int IDC_FRONT_AUTO_GRADIENT = 1049;
constexpr int IDC_BACK_GRADIENT = 1050;

// The four sliders' positions as one scroll message finds them.
struct SliderPositions {
    int volume = 0;
    int bubbleAmount = 0;
    int fogDensity = 0;
    int bubbleSpeed = 1;
};

class CAquariumSettingsDlg {
public:
    explicit CAquariumSettingsDlg(wxWindow* parent = nullptr);
    virtual ~CAquariumSettingsDlg();
    CAquariumSettingsDlg(const CAquariumSettingsDlg&) = delete;
    CAquariumSettingsDlg& operator=(const CAquariumSettingsDlg&) = delete;

    // Opens the dialog modally over the tank and returns IDOK or IDCANCEL.
    int DoModal();

    // Set-up when the dialog opens: the settings from the file.
    void OnInitDialog();
    // Reads the 24 keys into the members, the controls and the two running
    // colour phases; without a settings file (no settings folder) takes the
    // tank's settings instead.
    void LoadSettings();
    // Sets the members and the controls to a settings record, held to the
    // controls' ranges.
    void TakeSettings(const SharedSettings& settings);
    // Writes the 24 keys with one write of the file, then publishes them.
    void SaveSettings();
    // The record SaveSettings publishes.
    SharedSettings PublishedSettings() const;

    // Colour choice: the chooser opens on black; OK stores the colour, Cancel
    // changes nothing.
    void OnFrontColor();
    void OnBackColor();
    void OnFrontColor1();
    void OnFrontColor2();
    void OnBackColor1();
    void OnBackColor2();
    // Checks: each click inverts its flag.
    void OnShowShadow();
    void OnShowLights();
    void OnShowTerrain();
    void OnLockFore();
    void OnLockBack();
    // Radios: a click selects its radio and clears the others of its group.
    void OnFrontFixed();
    void OnFrontAutoGradient();
    void OnBackFixed();
    void OnBackAutoGradient();
    void OnBackGradient();
    // Any move of any slider: all four positions are taken, and the ambient
    // sound's volume follows at once, both channels alike.
    void OnVScroll(const SliderPositions& positions);

    void OnTimer();
    // The close box: save, then end with IDCANCEL.
    void OnClose();
    // Enter: end with IDOK. Escape: end with IDCANCEL. Neither saves.
    void OnOK();
    void OnCancel();

    // The file the dialog reads and writes; fixed when first needed, so a
    // missing settings folder is reported once, not at every save. Empty
    // without the folder: every save then fails, as a failed write does.
    const std::string& IniFile();
    wxWindow* Window() const;

    int m_volume = 0x7FFF;
    int m_bubbleAmount = 100;
    int m_fogDensity = 0;
    int m_bubbleSpeed = 49;
    unsigned char m_showShadow = 1;
    unsigned char m_showLights = 0;
    unsigned char m_showTerrain = 0;
    unsigned char m_lockFore = 0;
    unsigned char m_lockBack = 0;
    unsigned char m_frontFixed = 0;
    unsigned char m_frontAutoGradient = 0;
    unsigned char m_backFixed = 0;
    unsigned char m_backAutoGradient = 0;
    unsigned char m_backGradient = 0;
    COLORREF m_frontColor = 0;
    COLORREF m_frontColor1 = 0;
    COLORREF m_frontColor2 = 0;
    COLORREF m_backColor = 0;
    COLORREF m_backColor1 = 0;
    COLORREF m_backColor2 = 0;
    int m_background = 0;
    std::string m_iniPath;
    bool m_iniPathFixed = false;
    // The code the dialog ended with; 0 while it runs.
    int m_result = 0;
    // The colour chooser: true and the colour when the user chose one. The
    // toolkit's colour dialog unless replaced.
    std::function<bool(COLORREF* chosen)> m_chooseColor;

private:
    void ChooseColor(COLORREF* member);
    void Toggle(unsigned char* flag);
    void EndDialog(int result);
    // The controls follow the members.
    void ShowSwitches();

    wxWindow* m_parent = nullptr;
    CAquariumSettingsWnd* m_pWindow = nullptr;
};

// The toolkit's colour chooser, opened on black.
bool ChooseColorWithDialog(COLORREF* chosen);
