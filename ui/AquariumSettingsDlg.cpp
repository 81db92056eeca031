/*
 * Runs the aquarium settings dialog. CAquariumSettingsWnd owns the controls and bitmaps and
 * forwards each click, slider move, key and timer tick to CAquariumSettingsDlg, which keeps the
 * settings as members and does the work. DoModal makes the window on its own stack, reads the
 * settings file into the members and controls (or takes g_settings when there is no file path),
 * then starts a 100 ms timer. Each tick writes every key back to the file and publishes the
 * members to the tank, so changes take effect while the dialog is open. m_pWindow points at the
 * window only during DoModal; ShowSwitches, TakeSettings and EndDialog check it before use.
 */
#include "ui/AquariumSettingsDlg.h"

#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "render/Backdrop.h"
#include "ui/ColorSlider.h"
#include "ui/ColorSwatchButton.h"
#include "ui/UiResources.h"

#include <algorithm>
#include <wx/colordlg.h>
#include <wx/dc.h>

namespace {

// Each tick runs SaveSettings, so the file is rewritten and the tank updated ten times a second
// while the dialog is open.
constexpr int kSaveTimerMs = 100;

// "Flags" are set only by exactly 1.
unsigned char FlagFromText(const std::string& text)
{
    // ProfileToInt's value must equal 1 exactly: "1" gives 1, while "2" or "-1" give 0.
    return ProfileToInt(text) == 1 ? 1 : 0;
}

const char* FlagText(unsigned char flag)
{
    // Only "1" or "0" is written, so reading the value back with FlagFromText gives the same flag.
    return flag ? "1" : "0";
}

// A colour from a hand-edited file: a negative number is no colour and holds
// to black, anything above white to white.
COLORREF ColorFromText(const std::string& text)
{
    const int value = ProfileToInt(text);
    // For example, -5 gives 0 and any value above kMaxColor gives kMaxColor; values in range pass
    // through unchanged.
    return value < 0 ? 0u : std::min(static_cast<COLORREF>(value), kMaxColor);
}

std::string ColorText(COLORREF color)
{
    return ProfileIntText(static_cast<long long>(color));
}

} // namespace

// This is the default chooser held in m_chooseColor. It opens the colour dialog at black; when the
// user does not press OK, it returns false and leaves *chosen untouched.
bool ChooseColorWithDialog(COLORREF* chosen)
{
    wxColourData data;
    data.SetColour(*wxBLACK);
    wxColourDialog dialog(nullptr, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    *chosen = FromColour(dialog.GetColourData().GetColour());
    return true;
}

// The dialog's window: template IDD_AQUARIUM_SETTINGS, 244 x 243 dialog
// units over the 500 x 512 background picture. The hidden controls of the
// template (the display switches, the load, save and about buttons, the
// second foreground colours and the link) are not made: nothing shows them.
class CAquariumSettingsWnd : public CDialogWindow {
public:
    // Builds every control from rectangles given in dialog units and turned into pixels, then
    // binds the commands. Nothing here reads the settings; DoModal loads them afterwards.
    explicit CAquariumSettingsWnd(CAquariumSettingsDlg& dialog)
        : CDialogWindow("Aquarium Settings", 244, 243), m_dialog(dialog)
    {
        m_background = LoadBitmapResource(IDB_AQUARIUM_BACKGROUND);
        m_checkOffBitmap = LoadBitmapResource(IDB_CHECK_OFF);
        m_checkOnBitmap = LoadBitmapResource(IDB_CHECK_ON);
        m_radioOffBitmap = LoadBitmapResource(IDB_RADIO_OFF);
        m_radioOnBitmap = LoadBitmapResource(IDB_RADIO_ON);

        // The arguments after the id are x, y, width and height in dialog units, then the slider's
        // background colour.
        CreateSlider(m_volumeSlider, IDC_VOLUME, 12, 40, 11, 146, RGB(152, 157, 171));
        CreateSlider(m_fogSlider, IDC_FOG_DENSITY, 37, 62, 12, 101, RGB(172, 176, 187));
        CreateSlider(m_speedSlider, IDC_BUBBLE_SPEED, 191, 62, 12, 101, RGB(186, 187, 199));
        CreateSlider(m_bubbleSlider, IDC_BUBBLE_COUNT, 217, 40, 11, 146, RGB(161, 164, 178));

        m_frontColorButton.Create(this, IDC_FRONT_COLOR, "", DialogUnitsToPixels(123, 57, 44, 11));
        m_backColorButton.Create(this, IDC_BACK_COLOR, "", DialogUnitsToPixels(124, 126, 48, 11));
        m_backColor1Button.Create(this, IDC_BACK_COLOR1, "", DialogUnitsToPixels(124, 142, 24, 11));
        m_backColor2Button.Create(this, IDC_BACK_COLOR2, "", DialogUnitsToPixels(148, 142, 24, 11));

        m_frontFixedRadio.Create(this, IDC_FRONT_FIXED, DialogUnitsToPixels(57, 60, 8, 8));
        m_frontAutoRadio.Create(this, IDC_FRONT_AUTO_GRADIENT, DialogUnitsToPixels(57, 78, 8, 8));
        m_lockForeCheck.Create(this, IDC_LOCK_FORE, DialogUnitsToPixels(57, 88, 8, 8));
        m_backFixedRadio.Create(this, IDC_BACK_FIXED, DialogUnitsToPixels(58, 129, 8, 8));
        m_backGradientRadio.Create(this, IDC_BACK_GRADIENT, DialogUnitsToPixels(58, 143, 8, 8));
        m_backAutoRadio.Create(this, IDC_BACK_AUTO_GRADIENT, DialogUnitsToPixels(58, 160, 8, 8));
        m_lockBackCheck.Create(this, IDC_LOCK_BACK, DialogUnitsToPixels(58, 171, 8, 8));

        AddLabel("Waves ", 9, 23, 26, 8);
        AddLabel("Sound", 9, 32, 22, 8);
        AddLabel("Light", 32, 48, 17, 8);
        AddLabel("Intensity", 27, 55, 29, 8);
        AddLabel("Bubble ", 189, 48, 26, 8);
        AddLabel("Speed", 189, 55, 22, 8);
        AddLabel("Bubble ", 213, 23, 23, 8);
        AddLabel("Count", 213, 32, 20, 8);
        AddLabel("Foreground  Light", 98, 44, 53, 9);
        AddLabel("Fix Color", 70, 60, 30, 8);
        AddLabel("Auto Gradually Color", 70, 78, 68, 8);
        AddLabel("Lock the foreground colors", 70, 88, 87, 8);
        AddLabel("Background Light", 98, 114, 53, 9);
        AddLabel("Fix Color", 71, 129, 30, 8);
        AddLabel("Gradually Color", 71, 143, 52, 8);
        AddLabel("Auto Gradually Color", 71, 160, 68, 8);
        AddLabel("Lock the background colors", 68, 171, 90, 8);
        AddGroupBox(52, 38, 133, 67);
        AddGroupBox(52, 107, 133, 82);
        AddGroupBox(53, 52, 131, 18);
        AddGroupBox(53, 70, 131, 28);
        AddGroupBox(53, 120, 131, 34);
        AddGroupBox(53, 154, 131, 28);

        // Maps each control id to the CAquariumSettingsDlg handler it runs. Each Bind below
        // captures a pointer to m_dialog and the member pointer, so a click on IDC_BACK_FIXED
        // calls m_dialog.OnBackFixed().
        const struct {
            int id;
            void (CAquariumSettingsDlg::*handler)();
        } commands[] = {
            {IDC_FRONT_COLOR, &CAquariumSettingsDlg::OnFrontColor},
            {IDC_BACK_COLOR, &CAquariumSettingsDlg::OnBackColor},
            {IDC_BACK_COLOR1, &CAquariumSettingsDlg::OnBackColor1},
            {IDC_BACK_COLOR2, &CAquariumSettingsDlg::OnBackColor2},
            {IDC_LOCK_FORE, &CAquariumSettingsDlg::OnLockFore},
            {IDC_LOCK_BACK, &CAquariumSettingsDlg::OnLockBack},
            {IDC_FRONT_FIXED, &CAquariumSettingsDlg::OnFrontFixed},
            {IDC_FRONT_AUTO_GRADIENT, &CAquariumSettingsDlg::OnFrontAutoGradient},
            {IDC_BACK_FIXED, &CAquariumSettingsDlg::OnBackFixed},
            {IDC_BACK_AUTO_GRADIENT, &CAquariumSettingsDlg::OnBackAutoGradient},
            {IDC_BACK_GRADIENT, &CAquariumSettingsDlg::OnBackGradient},
        };
        CAquariumSettingsDlg* const logic = &m_dialog;
        for (const auto& command : commands) {
            const auto handler = command.handler;
            Bind(wxEVT_BUTTON, [logic, handler](wxCommandEvent&) { (logic->*handler)(); }, command.id);
        }
        // All four sliders share one handler that reads every slider's position, so OnVScroll gets
        // the full set whichever slider moved.
        for (int id : {IDC_VOLUME, IDC_FOG_DENSITY, IDC_BUBBLE_SPEED, IDC_BUBBLE_COUNT})
            Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { m_dialog.OnVScroll(Positions()); }, id);
    }

    // Set-up before the settings are read: ranges, and positions from the
    // members' defaults.
    void InitSliders()
    {
        // Each range is set before its position, so the position lands inside the range the slider
        // keeps. Bubble speed alone has a lower bound of kMinBubbleSpeed rather than 0.
        m_bubbleSlider.SetRange(0, kMaxBubbleAmount);
        m_bubbleSlider.SetPos(m_dialog.m_bubbleAmount);
        m_volumeSlider.SetRange(0, kMaxVolume);
        m_volumeSlider.SetPos(m_dialog.m_volume);
        m_fogSlider.SetRange(0, kMaxFogDensity);
        m_fogSlider.SetPos(m_dialog.m_fogDensity);
        m_speedSlider.SetRange(kMinBubbleSpeed, kMaxBubbleSpeed);
        m_speedSlider.SetPos(m_dialog.m_bubbleSpeed);
    }

    void StartSaving() { StartTimer(kSaveTimerMs); }

    // The checks, radios and swatches follow the dialog's members.
    void ShowSwitches()
    {
        const CAquariumSettingsDlg& d = m_dialog;
        // Shows each flag as it stands. These setters do not keep the radios exclusive, so a file
        // with both front flags at 1 shows both radios on until a radio handler clears one.
        m_frontFixedRadio.SetBitmap(d.m_frontFixed ? m_radioOnBitmap : m_radioOffBitmap);
        m_frontAutoRadio.SetBitmap(d.m_frontAutoGradient ? m_radioOnBitmap : m_radioOffBitmap);
        m_backFixedRadio.SetBitmap(d.m_backFixed ? m_radioOnBitmap : m_radioOffBitmap);
        m_backGradientRadio.SetBitmap(d.m_backGradient ? m_radioOnBitmap : m_radioOffBitmap);
        m_backAutoRadio.SetBitmap(d.m_backAutoGradient ? m_radioOnBitmap : m_radioOffBitmap);
        m_lockForeCheck.SetBitmap(d.m_lockFore ? m_checkOnBitmap : m_checkOffBitmap);
        m_lockBackCheck.SetBitmap(d.m_lockBack ? m_checkOnBitmap : m_checkOffBitmap);
        m_frontColorButton.SetColor(d.m_frontColor);
        m_backColorButton.SetColor(d.m_backColor);
        m_backColor1Button.SetColor(d.m_backColor1);
        m_backColor2Button.SetColor(d.m_backColor2);
    }

    // The sliders follow the dialog's members (only when the settings are read).
    void ShowSliderPositions()
    {
        m_volumeSlider.SetPos(m_dialog.m_volume);
        m_bubbleSlider.SetPos(m_dialog.m_bubbleAmount);
        m_fogSlider.SetPos(m_dialog.m_fogDensity);
        m_speedSlider.SetPos(m_dialog.m_bubbleSpeed);
    }

    // Raw positions as the sliders report them; OnVScroll clamps them.
    SliderPositions Positions() const
    {
        SliderPositions p;
        p.volume = m_volumeSlider.GetPos();
        p.bubbleAmount = m_bubbleSlider.GetPos();
        p.fogDensity = m_fogSlider.GetPos();
        p.bubbleSpeed = m_speedSlider.GetPos();
        return p;
    }

    void PaintBackground(wxDC& dc) override
    {
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        // Without the picture, the window shows only its background colour.
        if (m_background.IsOk())
            dc.DrawBitmap(m_background, 0, 0, false);
    }

protected:
    // Enter and Escape end the dialog without saving; the close box saves first, through OnClose.
    void OnEnterKey() override { m_dialog.OnOK(); }
    void OnEscapeKey() override { m_dialog.OnCancel(); }
    void OnCloseBox() override { m_dialog.OnClose(); }
    void OnTimerTick() override { m_dialog.OnTimer(); }

private:
    void CreateSlider(CColorSlider& slider, int id, int x, int y, int width, int height, COLORREF back)
    {
        slider.Create(this, id, DialogUnitsToPixels(x, y, width, height), true);
        slider.SetBackgroundColour(ToColour(back));
    }

    // The owning dialog outlives this window, because DoModal creates the window as a local.
    CAquariumSettingsDlg& m_dialog;
    wxBitmap m_background;
    wxBitmap m_checkOffBitmap;
    wxBitmap m_checkOnBitmap;
    wxBitmap m_radioOffBitmap;
    wxBitmap m_radioOnBitmap;
    CNotifyStatic m_backGradientRadio;
    CNotifyStatic m_backAutoRadio;
    CNotifyStatic m_backFixedRadio;
    CNotifyStatic m_frontAutoRadio;
    CNotifyStatic m_frontFixedRadio;
    CNotifyStatic m_lockBackCheck;
    CNotifyStatic m_lockForeCheck;
    CColorSlider m_speedSlider;
    CColorSlider m_fogSlider;
    CColorSwatchButton m_backColor2Button;
    CColorSwatchButton m_backColor1Button;
    CColorSwatchButton m_backColorButton;
    CColorSwatchButton m_frontColorButton;
    CColorSlider m_volumeSlider;
    CColorSlider m_bubbleSlider;
};

// m_chooseColor starts as ChooseColorWithDialog; ChooseColor calls whatever it holds.
CAquariumSettingsDlg::CAquariumSettingsDlg(wxWindow* parent)
    : m_chooseColor(ChooseColorWithDialog), m_parent(parent)
{
}

CAquariumSettingsDlg::~CAquariumSettingsDlg() = default;

int CAquariumSettingsDlg::DoModal()
{
    // The order matters. m_pWindow is set before InitSliders and OnInitDialog so the load can
    // reach the controls. InitSliders comes first so the loaded positions replace the defaults.
    // The timer starts only after loading, so the first save writes the loaded values rather than
    // the defaults.
    m_result = 0;
    CAquariumSettingsWnd window(*this);
    m_pWindow = &window;
    window.InitSliders();
    OnInitDialog();
    window.StartSaving();
    // Returns RunModal's value, while m_result keeps what EndDialog was given. m_pWindow is
    // cleared here because the window is destroyed at the end of this scope.
    const int result = window.RunModal();
    m_pWindow = nullptr;
    return result;
}

wxWindow* CAquariumSettingsDlg::Window() const
{
    return m_pWindow;
}

const std::string& CAquariumSettingsDlg::IniFile()
{
    // The path is looked up only once: after the first call, m_iniPathFixed stops further lookups.
    // An empty result therefore stays empty, and every later load and save sees it.
    if (!m_iniPathFixed && m_iniPath.empty())
        m_iniPath = IniPath();
    m_iniPathFixed = true;
    return m_iniPath;
}

void CAquariumSettingsDlg::OnInitDialog()
{
    LoadSettings();
}

void CAquariumSettingsDlg::LoadSettings()
{
    if (IniFile().empty()) {
        // No settings folder, so no file to read: the dialog starts from what
        // the tank shows, and its failing saves leave the tank as it is.
        TakeSettings(g_settings);
        return;
    }
    // The reader is built with these keys, and every name that text() asks for below is in this
    // list.
    static const char* const kKeys[] = {
        "Show Water",   "Show Light",  "Show Terra",        "FRONT GUDING",   "FRONTCOLOR",
        "FRONT COLOR1", "FRONT COLOR2", "FRONT AUTOJIANBIAN", "CHECK LOCKFORE", "LOCKFORE ROT",
        "BACK GUDING",  "BACKCOLOR",   "BACK MANJIANBIAN",  "BACK COLOR1",    "BACK COLOR2",
        "BACK AUTOJIANBIAN", "CHECK LOCKBACK", "LOCKBACK ROT", "YINLIANG",     "QIPAONUM",
        "BACKGROUND",   "FOGNONGDU",   "LIGHTQIANGDU",
    };
    std::vector<ProfileKey> keys;
    for (const char* key : kKeys)
        keys.push_back({kAquariumSection, key});
    const CProfileReader reader(IniFile(), keys);
    const auto text = [&reader](const char* key) { return reader.GetString(kAquariumSection, key, ""); };

    SharedSettings s;
    s.m_showShadow = FlagFromText(text("Show Water"));
    s.m_showLights = FlagFromText(text("Show Light"));
    s.m_showTerrain = FlagFromText(text("Show Terra"));
    s.m_frontFixed = FlagFromText(text("FRONT GUDING"));
    s.m_frontColor = ColorFromText(text("FRONTCOLOR"));
    // "FRONT MANJIANBIAN" has no control: it is always saved as 0.
    s.m_frontColor1 = ColorFromText(text("FRONT COLOR1"));
    s.m_frontColor2 = ColorFromText(text("FRONT COLOR2"));
    s.m_frontAutoGradient = FlagFromText(text("FRONT AUTOJIANBIAN"));
    s.m_lockFore = FlagFromText(text("CHECK LOCKFORE"));
    // The two lock phases go straight into g_frontPhase and g_backPhase rather than into s, so
    // TakeSettings never sees them.
    g_frontPhase = HoldFiniteFloat(ProfileToReal(text("LOCKFORE ROT")));
    s.m_backFixed = FlagFromText(text("BACK GUDING"));
    s.m_backColor = ColorFromText(text("BACKCOLOR"));
    s.m_backGradient = FlagFromText(text("BACK MANJIANBIAN"));
    s.m_backColor1 = ColorFromText(text("BACK COLOR1"));
    s.m_backColor2 = ColorFromText(text("BACK COLOR2"));
    s.m_backAutoGradient = FlagFromText(text("BACK AUTOJIANBIAN"));
    s.m_lockBack = FlagFromText(text("CHECK LOCKBACK"));
    g_backPhase = HoldFiniteFloat(ProfileToReal(text("LOCKBACK ROT")));
    // Numbers are taken raw here; TakeSettings clamps them to the sliders' ranges.
    s.m_volume = ProfileToInt(text("YINLIANG"));
    s.m_bubbleAmount = ProfileToInt(text("QIPAONUM"));
    s.m_background = ProfileToInt(text("BACKGROUND"));
    s.m_fogDensity = ProfileToInt(text("FOGNONGDU"));
    s.m_bubbleSpeed = ProfileToInt(text("LIGHTQIANGDU"));
    TakeSettings(s);
}

void CAquariumSettingsDlg::TakeSettings(const SharedSettings& s)
{
    // Uses the same rule as FlagFromText: only 1 sets a flag, so any other value, including one
    // from g_settings, becomes 0.
    const auto flag = [](int value) -> unsigned char { return value == 1 ? 1 : 0; };
    m_showShadow = flag(s.m_showShadow);
    m_showLights = flag(s.m_showLights);
    m_showTerrain = flag(s.m_showTerrain);
    m_frontFixed = flag(s.m_frontFixed);
    // Colours are only capped from above; a value over kMaxColor becomes kMaxColor.
    m_frontColor = std::min(s.m_frontColor, kMaxColor);
    m_frontColor1 = std::min(s.m_frontColor1, kMaxColor);
    m_frontColor2 = std::min(s.m_frontColor2, kMaxColor);
    m_frontAutoGradient = flag(s.m_frontAutoGradient);
    m_lockFore = flag(s.m_lockFore);
    m_backFixed = flag(s.m_backFixed);
    m_backColor = std::min(s.m_backColor, kMaxColor);
    m_backGradient = flag(s.m_backGradient);
    m_backColor1 = std::min(s.m_backColor1, kMaxColor);
    m_backColor2 = std::min(s.m_backColor2, kMaxColor);
    m_backAutoGradient = flag(s.m_backAutoGradient);
    m_lockBack = flag(s.m_lockBack);
    // Held to the sliders' ranges (and the background index to its four
    // styles), so what is saved and published every 100 ms is what the
    // controls show and what the passes can use.
    m_volume = std::clamp(s.m_volume, 0, kMaxVolume);
    m_bubbleAmount = std::clamp(s.m_bubbleAmount, 0, kMaxBubbleAmount);
    m_background = std::clamp(s.m_background, 0, kMaxBackground);
    m_fogDensity = std::clamp(s.m_fogDensity, 0, kMaxFogDensity);
    m_bubbleSpeed = std::clamp(s.m_bubbleSpeed, kMinBubbleSpeed, kMaxBubbleSpeed);

    // The controls follow the new members: switches and swatches through ShowSwitches, and sliders
    // only when a window exists.
    ShowSwitches();
    if (m_pWindow)
        m_pWindow->ShowSliderPositions();
}

SharedSettings CAquariumSettingsDlg::PublishedSettings() const
{
    SharedSettings s;
    s.m_showShadow = m_showShadow;
    s.m_showLights = m_showLights;
    s.m_showTerrain = m_showTerrain;
    s.m_frontFixed = m_frontFixed;
    s.m_frontColor = m_frontColor;
    // The front manual gradient is always published as 0, as it is always saved. The start phases
    // also go out as 0, while the phases themselves stay in the globals.
    s.m_frontGradient = 0;
    s.m_frontColor1 = m_frontColor1;
    s.m_frontColor2 = m_frontColor2;
    s.m_frontAutoGradient = m_frontAutoGradient;
    s.m_lockFore = m_lockFore;
    s.m_frontStartPhase = 0.0f;
    s.m_backFixed = m_backFixed;
    s.m_backColor = m_backColor;
    s.m_backGradient = m_backGradient;
    s.m_backColor1 = m_backColor1;
    s.m_backColor2 = m_backColor2;
    s.m_backAutoGradient = m_backAutoGradient;
    s.m_lockBack = m_lockBack;
    s.m_backStartPhase = 0.0f;
    s.m_volume = m_volume;
    s.m_bubbleAmount = m_bubbleAmount;
    s.m_background = m_background;
    s.m_fogDensity = m_fogDensity;
    s.m_bubbleSpeed = m_bubbleSpeed;
    return s;
}

void CAquariumSettingsDlg::SaveSettings()
{
    // Every key is written on each call, including the phases read from g_frontPhase and
    // g_backPhase, so values set there reach the file on the next tick.
    CProfileWriter w(IniFile());
    const char* const section = kAquariumSection;
    w.Set(section, "Show Water", FlagText(m_showShadow));
    w.Set(section, "Show Light", FlagText(m_showLights));
    w.Set(section, "Show Terra", FlagText(m_showTerrain));
    w.Set(section, "FRONT GUDING", FlagText(m_frontFixed));
    w.Set(section, "FRONTCOLOR", ColorText(m_frontColor));
    w.Set(section, "FRONT MANJIANBIAN", "0");
    w.Set(section, "FRONT COLOR1", ColorText(m_frontColor1));
    w.Set(section, "FRONT COLOR2", ColorText(m_frontColor2));
    w.Set(section, "FRONT AUTOJIANBIAN", FlagText(m_frontAutoGradient));
    w.Set(section, "CHECK LOCKFORE", FlagText(m_lockFore));
    w.Set(section, "LOCKFORE ROT", ProfileRealText(g_frontPhase));
    w.Set(section, "BACK GUDING", FlagText(m_backFixed));
    w.Set(section, "BACKCOLOR", ColorText(m_backColor));
    w.Set(section, "BACK MANJIANBIAN", FlagText(m_backGradient));
    w.Set(section, "BACK COLOR1", ColorText(m_backColor1));
    w.Set(section, "BACK COLOR2", ColorText(m_backColor2));
    w.Set(section, "BACK AUTOJIANBIAN", FlagText(m_backAutoGradient));
    w.Set(section, "CHECK LOCKBACK", FlagText(m_lockBack));
    w.Set(section, "LOCKBACK ROT", ProfileRealText(g_backPhase));
    w.Set(section, "YINLIANG", ProfileIntText(m_volume));
    w.Set(section, "QIPAONUM", ProfileIntText(m_bubbleAmount));
    w.Set(section, "BACKGROUND", ProfileIntText(m_background));
    w.Set(section, "FOGNONGDU", ProfileIntText(m_fogDensity));
    w.Set(section, "LIGHTQIANGDU", ProfileIntText(m_bubbleSpeed));
    // A failed write leaves the old file; the tank follows the dialog all the same.
    w.Commit();
    PublishAquariumSettings(PublishedSettings());
}

void CAquariumSettingsDlg::ShowSwitches()
{
    if (m_pWindow)
        m_pWindow->ShowSwitches();
}

void CAquariumSettingsDlg::ChooseColor(COLORREF* member)
{
    COLORREF chosen = 0;
    // Nothing changes when there is no chooser or the chooser returns false. A chosen colour above
    // kMaxColor is capped before it is stored and shown.
    if (!m_chooseColor || !m_chooseColor(&chosen))
        return;
    *member = std::min(chosen, kMaxColor);
    ShowSwitches();
}

void CAquariumSettingsDlg::OnFrontColor()
{
    ChooseColor(&m_frontColor);
}

void CAquariumSettingsDlg::OnBackColor()
{
    ChooseColor(&m_backColor);
}

void CAquariumSettingsDlg::OnFrontColor1()
{
    ChooseColor(&m_frontColor1);
}

void CAquariumSettingsDlg::OnFrontColor2()
{
    ChooseColor(&m_frontColor2);
}

void CAquariumSettingsDlg::OnBackColor1()
{
    ChooseColor(&m_backColor1);
}

void CAquariumSettingsDlg::OnBackColor2()
{
    ChooseColor(&m_backColor2);
}

// Any nonzero flag becomes 0 and 0 becomes 1; the controls are then redrawn from the members.
void CAquariumSettingsDlg::Toggle(unsigned char* flag)
{
    *flag = *flag ? 0 : 1;
    ShowSwitches();
}

void CAquariumSettingsDlg::OnShowShadow()
{
    Toggle(&m_showShadow);
}

void CAquariumSettingsDlg::OnShowLights()
{
    Toggle(&m_showLights);
}

void CAquariumSettingsDlg::OnShowTerrain()
{
    Toggle(&m_showTerrain);
}

void CAquariumSettingsDlg::OnLockFore()
{
    Toggle(&m_lockFore);
}

void CAquariumSettingsDlg::OnLockBack()
{
    Toggle(&m_lockBack);
}

void CAquariumSettingsDlg::OnFrontFixed()
{
    // There are two front radios, fixed and auto gradient; selecting one clears the other.
    m_frontFixed = 1;
    m_frontAutoGradient = 0;
    ShowSwitches();
}

void CAquariumSettingsDlg::OnFrontAutoGradient()
{
    m_frontAutoGradient = 1;
    m_frontFixed = 0;
    ShowSwitches();
}

void CAquariumSettingsDlg::OnBackFixed()
{
    // There are three back radios: fixed, manual gradient and auto gradient. Each handler sets its
    // own flag and clears both others.
    m_backFixed = 1;
    m_backAutoGradient = 0;
    m_backGradient = 0;
    ShowSwitches();
}

void CAquariumSettingsDlg::OnBackAutoGradient()
{
    m_backAutoGradient = 1;
    m_backFixed = 0;
    m_backGradient = 0;
    ShowSwitches();
}

void CAquariumSettingsDlg::OnBackGradient()
{
    m_backGradient = 1;
    m_backFixed = 0;
    m_backAutoGradient = 0;
    ShowSwitches();
}

void CAquariumSettingsDlg::OnVScroll(const SliderPositions& positions)
{
    // Clamped again because positions come straight from the controls; for example, a speed
    // reported below kMinBubbleSpeed is stored as kMinBubbleSpeed.
    m_volume = std::clamp(positions.volume, 0, kMaxVolume);
    m_bubbleAmount = std::clamp(positions.bubbleAmount, 0, kMaxBubbleAmount);
    m_fogDensity = std::clamp(positions.fogDensity, 0, kMaxFogDensity);
    m_bubbleSpeed = std::clamp(positions.bubbleSpeed, kMinBubbleSpeed, kMaxBubbleSpeed);
    // Both channels at the level the slider sets (top loudest); the other
    // values reach the tank with the next save.
    SetWaveOutVolume(WaveOutVolumeForSetting(m_volume));
}

void CAquariumSettingsDlg::OnTimer()
{
    // Called on each 100 ms tick of the timer that DoModal starts.
    SaveSettings();
}

void CAquariumSettingsDlg::EndDialog(int result)
{
    // The result is recorded even when no window exists.
    m_result = result;
    if (m_pWindow)
        m_pWindow->EndDialog(result);
}

void CAquariumSettingsDlg::OnClose()
{
    // The close box is the only ending that saves; it then ends the dialog as a cancel.
    SaveSettings();
    EndDialog(IDCANCEL);
}

void CAquariumSettingsDlg::OnOK()
{
    // OK and Cancel write nothing and undo nothing; the file and the tank keep what the last timer
    // tick saved.
    EndDialog(IDOK);
}

void CAquariumSettingsDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
