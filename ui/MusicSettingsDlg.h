#pragma once
// The Music Settings window. The view creates it hidden at start-up: it loads
// the INI section "Custom Settings" and, when the own-music switch is on and
// the play list is not empty, starts playing the list through the music
// player. Its 200 ms timer follows the player, starts the next track when one
// has ended (or goes on looking for a row that plays), and reports through
// g_ownMusicPlaying whether the user's own music is switched on, which keeps
// the ambient sound silent.
//
// The window's behaviour lives in this class and works without a window, so
// it can be driven and checked directly; Create adds the window.
#include "platform/MusicStream.h"
#include "platform/RegularFile.h"
#include "ui/HiddenListDlg.h"
#include "ui/MusicPlayerWnd.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CMusicSettingsWnd;

extern const char* const kMusicSection; // "Custom Settings"

// Template and control ids.
constexpr int IDD_MUSIC_SETTINGS = 259;
constexpr int IDC_MUSIC_POSITION = 1006;
constexpr int IDC_MUSIC_VOLUME = 1007;
constexpr int IDC_OWN_MUSIC = 1008;
constexpr int IDC_MUSIC_LIST = 1016;
constexpr int IDC_ADD_MUSIC = 1017;
constexpr int IDC_REMOVE_MUSIC = 1018;
constexpr int IDC_REMOVE_ALL_MUSIC = 1019;
constexpr int IDC_PLAY_MUSIC = 1021;
constexpr int IDC_STOP_MUSIC = 1022;
constexpr int IDC_REPEAT_ONE_CHECK = 1023;
constexpr int IDC_REPEAT_ALL_CHECK = 1024;
constexpr int IDC_RANDOM_CHECK = 1025;
constexpr int IDC_PLAYER_HOST = 1034;
constexpr int IDC_REPEAT_ALL_RADIO = 1048;
constexpr int IDC_RANDOM_RADIO = 1049;
constexpr int IDC_REPEAT_ONE_RADIO = 1054;

// Play-list rows taken from the file or added by the user: "MusicSum" is
// outside input, and each row becomes a list entry.
constexpr int kMaxMusicTracks = 1000;
// Rows looked at by one look for a row that plays (a start, a track's end,
// one tick of the timer): each row's file is looked up, which resolves its
// path, and a row not refused before is opened, which reads and checks the
// file's head. A long list, or one of paths that are slow to resolve, is gone
// through a few rows per tick, never all at once before the tank's first
// frame or at a track's end. The bounds are counts, so a list is gone
// through alike on every machine.
constexpr int kMusicLooksPerTick = 16;
constexpr int kMusicOpensPerTick = 4;

// The row the play list draws highlighted, -1 for none.
extern int g_highlightRow;

// The reader of the start volume: the application profile's "Settings" /
// "Volume", 1000 when missing or not a number.
class CVolumeSetting {
public:
    virtual ~CVolumeSetting() = default;
    int GetVolume() const;
};

// Create (CHiddenListDlg) runs OnInitDialog, which loads the section from
// the settings file and may start playing.
class CMusicSettingsDlg : public CHiddenListDlg {
public:
    CMusicSettingsDlg();
    // A player on another stream (the tests' stand-in for the audio device).
    explicit CMusicSettingsDlg(std::unique_ptr<CMusicStream> stream);
    ~CMusicSettingsDlg() override;

    // Initialisation as the window's creation runs it, on the given settings
    // file; without a window only the behaviour is set up.
    void OnInitDialog(const std::string& iniPath) override;

    // Loads "Custom Settings" from the settings file, or from a given file
    // (which later saves then write).
    void LoadSettings();
    void LoadSettingsFrom(const std::string& iniPath);
    bool SaveSettings() override;

    void OnTimer() override;

    // Buttons and switches.
    void OnAddMusic();
    void OnRemove();
    void OnRemoveAll();
    void OnPlay();
    void OnStop();
    void OnOwnMusicClicked();
    // Mode radios: each selects its mode and clears the other two switches.
    void OnModeRepeatOne();
    void OnModeRepeatAll();
    void OnModeRandom();
    // Hidden mode checks: each selects its mode and clears the other checks.
    void OnRepeatOneCheck();
    void OnRepeatAllCheck();
    void OnRandomCheck();
    // The volume slider moved to `position`.
    void OnHScroll(int position);
    // Appends a row (the loader's way: any text the file held).
    void AddTrack(const std::string& path);
    // The user's choice from the file dialog: refused, with a message, when
    // the list is full or the settings file could not hold the name.
    bool AddMusicFile(const std::string& path);
    // Chooses the next row and opens it or, when it is refused, the rows
    // after it: each row once at most, a tick's share of them now and the
    // rest on the next ticks while the list plays (IsSearching).
    void PlayNext();
    // Plays the open row; while the rows are still being looked at, the list
    // counts as playing and the row found is played.
    void StartPlaying();
    bool IsSearching() const { return m_searchLeft > 0; }
    void RefreshHighlight();
    bool IsListEmpty() const { return m_tracks.empty(); }

    CVolumeSetting m_volumeSetting;
    CMusicPlayerWnd m_player;
    int m_positionMs = 0;
    int m_volume = 1000;
    int m_playState = 1; // 1 never started, 0 playing, 2 stopped
    int m_currentTrack = -1;
    int m_trackCount = 0;
    int m_playMode = 0; // 0 repeat one, 1 repeat all, 2 random
    bool m_ownMusic = false;
    bool m_repeatOne = false;
    bool m_random = false;
    bool m_repeatAll = false;
    // The hidden mode checks (1023, 1024, 1025).
    bool m_repeatOneChecked = false;
    bool m_repeatAllChecked = false;
    bool m_randomChecked = false;
    // The play list's rows, each a full file path, read whole: a row longer
    // than a path is refused when its turn comes, never cut to another name.
    std::vector<std::string> m_tracks;
    // Whether the Add, Remove, Remove All and Play buttons are enabled.
    bool m_listButtonsEnabled = true;
    // The settings file the section was loaded from and is saved to.
    std::string m_iniPath;

protected:
    CHiddenListWnd* MakeWindow() override;
    int RowCount() const override { return m_trackCount; }

private:
    CMusicSettingsWnd* Wnd() const;
    int ChooseNextRow() const;
    void ShowModePictures();
    // Goes on looking from m_searchRow; ends the look when a row opens or
    // every row has been looked at.
    void ContinueSearch();
    void ListChanged();

    // The look for a row that opens: the next row, the rows of the pass not
    // yet looked at (0: not looking), and whether the row found is played.
    int m_searchRow = 0;
    int m_searchLeft = 0;
    bool m_searchPlays = false;
    // Files the player refused, each as it was (its identity or, for a name
    // that could not be looked up, the name and the error), and rows too
    // long to name a file: passed over without opening until the list is
    // edited or the file changes.
    std::unordered_set<std::string> m_refused;
    // Files whose refusal has been written on stderr, by identity and by
    // name: one line per file for the program's run, however its path is
    // spelled and however often it changes.
    std::unordered_set<std::string> m_reported;
};
