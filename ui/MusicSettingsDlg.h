#pragma once
// The Music Settings window. The view creates it hidden at start-up; it loads
// the INI section "Custom Settings" and, on its 200 ms timer, reports through
// g_ownMusicPlaying whether the user's own music is switched on, which keeps
// the ambient sound silent.
#include <cstddef>
#include <string>
#include <vector>
#include <wx/timer.h>

class wxDialog;

extern const char* const kMusicSection; // "Custom Settings"

// Play-list rows taken from the file: "MusicSum" is outside input, and each
// row becomes a list entry.
constexpr int kMaxMusicTracks = 1000;
// Each row is a full file path; it is read whole (up to a path's length) so
// a long name is never cut inside a character.
constexpr std::size_t kMusicPathBufferSize = 4096;

class CMusicSettingsDlg {
public:
    CMusicSettingsDlg();
    virtual ~CMusicSettingsDlg();
    CMusicSettingsDlg(const CMusicSettingsDlg&) = delete;
    CMusicSettingsDlg& operator=(const CMusicSettingsDlg&) = delete;

    // Creates the window hidden, loads the section from the settings file and
    // starts the 200 ms timer. False when the window cannot be made.
    bool Create();

    // Loads "Custom Settings" from the settings file, or from a given file.
    void LoadSettings();
    void LoadSettingsFrom(const std::string& iniPath);
    // One tick of the 200 ms timer.
    void OnTimer();

    // Mode radios: each selects its mode and clears the other two switches.
    void OnModeRepeatOne();
    void OnModeRepeatAll();
    void OnModeRandom();
    void AddTrack(const std::string& path);
    bool IsListEmpty() const { return m_tracks.empty(); }

    wxDialog* Window() const { return m_pWindow; }
    wxTimer& Timer() { return m_timer; }

    int m_playState = 1; // 1 never started, 0 playing, 2 stopped
    int m_currentTrack = -1;
    int m_trackCount = 0;
    int m_playMode = 0; // 0 repeat one, 1 repeat all, 2 random
    bool m_ownMusic = false;
    bool m_repeatOne = false;
    bool m_random = false;
    bool m_repeatAll = false;
    // The play list's rows, each a full file path.
    std::vector<std::string> m_tracks;

private:
    void OnInitDialog();
    void OnTimerEvent(wxTimerEvent& event);

    // Owned through the toolkit's window tree; destroyed by the destructor.
    wxDialog* m_pWindow = nullptr;
    wxTimer m_timer;
};
