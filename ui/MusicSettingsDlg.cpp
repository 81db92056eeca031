#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/Profile.h"

#include <algorithm>
#include <wx/dialog.h>

const char* const kMusicSection = "Custom Settings";

namespace {

constexpr int kMusicTimerId = 1;
constexpr int kMusicTimerPeriodMs = 200;

// Nothing shows this window, so it must not keep the program running once the
// main frame is gone.
class CMusicSettingsWindow : public wxDialog {
public:
    CMusicSettingsWindow()
        : wxDialog(nullptr, wxID_ANY, "Tidelume Screensaver - Music Settings", wxDefaultPosition,
                   wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
    {
    }
    bool ShouldPreventAppExit() const override { return false; }
};

bool IsOn(const std::string& text)
{
    return ProfileToInt(text) == 1;
}

} // namespace

CMusicSettingsDlg::CMusicSettingsDlg() = default;

CMusicSettingsDlg::~CMusicSettingsDlg()
{
    m_timer.Stop();
    if (m_pWindow) {
        m_pWindow->Unbind(wxEVT_TIMER, &CMusicSettingsDlg::OnTimerEvent, this, kMusicTimerId);
        m_pWindow->Destroy();
        m_pWindow = nullptr;
    }
}

bool CMusicSettingsDlg::Create()
{
    if (m_pWindow)
        return true;
    m_pWindow = new CMusicSettingsWindow();
    m_pWindow->Hide();
    OnInitDialog();
    return true;
}

void CMusicSettingsDlg::OnInitDialog()
{
    // The hidden check box of repeat one starts checked, so the mode is 0
    // until the section says otherwise.
    m_playMode = 0;
    m_repeatOne = true;
    LoadSettings();
    m_timer.SetOwner(m_pWindow, kMusicTimerId);
    m_pWindow->Bind(wxEVT_TIMER, &CMusicSettingsDlg::OnTimerEvent, this, kMusicTimerId);
    m_timer.Start(kMusicTimerPeriodMs);
}

void CMusicSettingsDlg::LoadSettings()
{
    LoadSettingsFrom(IniPath());
}

void CMusicSettingsDlg::LoadSettingsFrom(const std::string& iniPath)
{
    m_tracks.clear();
    m_trackCount = 0;

    const CProfileReader reader(iniPath);
    m_random = IsOn(reader.GetString(kMusicSection, "RandomMusic", ""));
    m_repeatAll = IsOn(reader.GetString(kMusicSection, "CycMusic", ""));
    const std::string repeatOne = reader.GetString(kMusicSection, "RepeatMusic", "");
    m_repeatOne = repeatOne.empty() || IsOn(repeatOne);
    m_ownMusic = IsOn(reader.GetString(kMusicSection, "OwnMusic", ""));

    const int count = std::clamp(ProfileToInt(reader.GetString(kMusicSection, "MusicSum", "")), 0,
                                 kMaxMusicTracks);
    for (int i = 0; i < count; ++i)
        AddTrack(reader.GetString(kMusicSection, "MusicList" + std::to_string(i), "",
                                  kMusicPathBufferSize));

    // Random wins over repeat all, which wins over repeat one.
    if (m_random)
        OnModeRandom();
    if (m_repeatAll)
        OnModeRepeatAll();
    if (m_repeatOne)
        OnModeRepeatOne();
}

void CMusicSettingsDlg::AddTrack(const std::string& path)
{
    m_tracks.push_back(path);
    m_trackCount = static_cast<int>(m_tracks.size());
}

void CMusicSettingsDlg::OnModeRepeatOne()
{
    m_playMode = 0;
    m_repeatOne = true;
    m_repeatAll = false;
    m_random = false;
}

void CMusicSettingsDlg::OnModeRepeatAll()
{
    m_playMode = 1;
    m_repeatAll = true;
    m_repeatOne = false;
    m_random = false;
}

void CMusicSettingsDlg::OnModeRandom()
{
    m_playMode = 2;
    m_random = true;
    m_repeatOne = false;
    m_repeatAll = false;
}

void CMusicSettingsDlg::OnTimer()
{
    // The switch alone decides: while it is on the ambient sound stays silent,
    // even with an empty play list.
    g_ownMusicPlaying = m_ownMusic ? 1 : 0;
}

void CMusicSettingsDlg::OnTimerEvent(wxTimerEvent&)
{
    OnTimer();
}
