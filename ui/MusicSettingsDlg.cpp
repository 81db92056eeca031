/*
 * Holds the Music Settings dialog: CMusicSettingsWnd builds the controls and forwards their
 * events, and CMusicSettingsDlg keeps the track list, the play mode flags and the player. Settings
 * go to and from one profile section. Playing runs a search over the rows that may span several
 * timer ticks: unplayable files are reported once, remembered and passed over. OnInitDialog must
 * run first, since it loads the bitmaps, opens the player at the profile's volume and then loads
 * the section. g_highlightRow is shared with the list's colouring.
 */
#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/AppProfile.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "ui/CheckIconButton.h"
#include "ui/ColorSlider.h"
#include "ui/HiddenListWnd.h"
#include "ui/IconButton.h"
#include "ui/UiResources.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>

const char* const kMusicSection = "Custom Settings";
// The row drawn in the highlight colour, or -1 for none. It is global, so the destructor resets it
// only while it still names this dialog's track.
int g_highlightRow = -1;

namespace {

// The default volume, and the top of the volume slider, matching the player's 0..1000 range.
constexpr int kNormalVolume = 1000;

const wxColour kRowBackground(196, 184, 130);
const wxColour kHighlightBackground(200, 200, 200);
const wxColour kVolumeBackground(154, 159, 172);

// Only a value that parses to exactly 1 is on. Any other number counts as off.
bool IsOn(const std::string& text)
{
    return ProfileToInt(text) == 1;
}

// The name without what never changes the file it names: repeated slashes
// and "." components after the first, so a relative name stays relative.
std::string PlainPath(const std::string& path)
{
    std::string plain;
    plain.reserve(path.size());
    for (std::size_t at = 0; at < path.size();) {
        if (path[at] == '/') {
            if (plain.empty() || plain.back() != '/')
                plain += '/';
            ++at;
            continue;
        }
        // A component runs to the next slash or the end of the text. min turns find's npos into
        // the size.
        const std::size_t end = std::min(path.find('/', at), path.size());
        // Only a lone "." after the start is dropped, so "a//./b/" becomes "a/b/", while "./x" and
        // ".." stay.
        if (at == 0 || end - at != 1 || path[at] != '.')
            plain.append(path, at, end - at);
        at = end;
    }
    return plain;
}

// What a refusal is remembered by: the file as it was, or the name that
// could not be looked up.
std::string RefusedKey(const std::string& path, const FileIdentity& file)
{
    // A failed look-up is keyed by the error and the plain name, so "a//b" and "a/b" share one
    // key.
    if (file.error != 0)
        return "name " + std::to_string(file.error) + " " + PlainPath(path);
    // A found file is keyed by its identity, size and times, so the file gets a new key, and
    // another try, once it is rewritten or changed.
    return "file " + std::to_string(file.device) + " " + std::to_string(file.inode) + " " +
           std::to_string(file.size) + " " + std::to_string(file.modifiedNs) + " " + std::to_string(file.changedNs);
}

} // namespace

// Read from the application profile's Settings section, 1000 when absent.
int CVolumeSetting::GetVolume() const
{
    return GetAppProfileInt("Settings", "Volume", kNormalVolume);
}

// ---- the window ----------------------------------------------------------------

class CMusicSettingsWnd : public CHiddenListWnd {
public:
    explicit CMusicSettingsWnd(CMusicSettingsDlg* owner);

    // radio chooses the round bitmaps over the check bitmaps, and on chooses between filled and
    // empty.
    void SetPicture(CNotifyStatic* picture, bool on, bool radio)
    {
        picture->SetBitmap(radio ? (on ? m_radioOn : m_radioOff) : (on ? m_checkOn : m_checkOff));
    }
    void EnableListButtons(bool enable)
    {
        // Stop is left out, so it stays usable while the list buttons are off during playback.
        for (CIconButton* b : {m_addButton, m_removeButton, m_removeAllButton, m_playButton})
            b->Enable(enable);
    }
    void ColourRow(int row)
    {
        m_list->SetItemTextColour(row, *wxBLACK);
        // Every row gets black text, and only the shared highlight row gets the grey background.
        m_list->SetItemBackgroundColour(row, row == g_highlightRow ? kHighlightBackground : kRowBackground);
    }

    wxBitmap m_checkOff;
    wxBitmap m_checkOn;
    wxBitmap m_radioOff;
    wxBitmap m_radioOn;

    CNotifyStatic* m_randomPicture = nullptr;
    CNotifyStatic* m_repeatAllPicture = nullptr;
    CNotifyStatic* m_repeatOnePicture = nullptr;
    CNotifyStatic* m_ownMusicPicture = nullptr;
    CIconButton* m_stopButton = nullptr;
    CIconButton* m_playButton = nullptr;
    CIconButton* m_removeButton = nullptr;
    CIconButton* m_removeAllButton = nullptr;
    CIconButton* m_addButton = nullptr;
    wxWindow* m_playerHost = nullptr;
    CCheckIconButton* m_repeatAllCheck = nullptr;
    CCheckIconButton* m_randomCheck = nullptr;
    CCheckIconButton* m_repeatOneCheck = nullptr;
    CTrackbar* m_positionSlider = nullptr;
    CColorSlider* m_volumeSlider = nullptr;

private:
    // Null once the behaviour has gone.
    CMusicSettingsDlg* Owner() const { return static_cast<CMusicSettingsDlg*>(m_owner); }
    void OnButton(wxCommandEvent& event);
};

CMusicSettingsWnd::CMusicSettingsWnd(CMusicSettingsDlg* owner)
    : CHiddenListWnd(owner, "Tidelume Screensaver - Music Settings", "Custom Music(V1.9.1)", 249, 161)
{
    CreateList(IDC_MUSIC_LIST, 7, 38, 235, 92);
    m_addButton = CreateButton(IDC_ADD_MUSIC, "Add Music", 7, 143, 54, 11);
    m_removeButton = CreateButton(IDC_REMOVE_MUSIC, "Remove", 62, 143, 54, 11);
    m_removeAllButton = CreateButton(IDC_REMOVE_ALL_MUSIC, "Remove All", 117, 143, 54, 11);
    m_playButton = CreateButton(IDC_PLAY_MUSIC, "Play", 172, 143, 32, 11);
    m_stopButton = CreateButton(IDC_STOP_MUSIC, "Stop", 205, 143, 37, 11);

    auto picture = [this](int id, int x, int y) {
        auto* p = new CNotifyStatic();
        p->Create(this, id, ClientRectDu(x, y, 8, 8));
        return p;
    };
    m_ownMusicPicture = picture(IDC_OWN_MUSIC, 7, 4);
    m_repeatOnePicture = picture(IDC_REPEAT_ONE_RADIO, 190, 2);
    m_randomPicture = picture(IDC_RANDOM_RADIO, 190, 14);
    m_repeatAllPicture = picture(IDC_REPEAT_ALL_RADIO, 190, 27);
    AddClientLabel("Use your own music", 17, 3, 67, 8);
    AddClientLabel("Repeat One", 201, 2, 39, 8);
    AddClientLabel("Random ", 201, 14, 30, 8);
    AddClientLabel("Repeat All", 201, 27, 34, 8);

    m_volumeSlider = new CColorSlider();
    m_volumeSlider->Create(this, IDC_MUSIC_VOLUME, ClientRectDu(7, 19, 33, 11), false);
    m_volumeSlider->SetBackgroundColour(kVolumeBackground);
    AddClientLabel("Volume", 43, 22, 25, 8);

    m_positionSlider = new CTrackbar();
    m_positionSlider->Create(this, IDC_MUSIC_POSITION, ClientRectDu(123, 7, 41, 8), false, false, false);
    const wxRect host = ClientRectDu(104, 7, 16, 8);
    // A hidden window that the player is given as its parent.
    m_playerHost = new wxWindow(this, IDC_PLAYER_HOST, host.GetPosition(), host.GetSize());
    m_playerHost->Hide();

    auto check = [this](int id, const char* caption, int x, int y, int w, int h) {
        auto* c = new CCheckIconButton();
        c->Create(this, id, caption, ClientRectDu(x, y, w, h), false);
        return c;
    };
    m_repeatOneCheck = check(IDC_REPEAT_ONE_CHECK, "1", 101, 16, 20, 8);
    m_repeatAllCheck = check(IDC_REPEAT_ALL_CHECK, "2", 129, 16, 18, 8);
    m_randomCheck = check(IDC_RANDOM_CHECK, "3", 148, 16, 23, 8);

    Bind(wxEVT_BUTTON, &CMusicSettingsWnd::OnButton, this);
    // Any trackbar's move sets the volume from the volume slider.
    Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        if (CMusicSettingsDlg* owner = Owner())
            owner->OnHScroll(m_volumeSlider->GetPos());
    });
}

// Once the behaviour is gone, clicks are ignored. Unknown ids are skipped so other handlers still
// see them.
void CMusicSettingsWnd::OnButton(wxCommandEvent& event)
{
    CMusicSettingsDlg* const owner = Owner();
    if (!owner)
        return;
    switch (event.GetId()) {
    case IDC_ADD_MUSIC: owner->OnAddMusic(); break;
    case IDC_REMOVE_MUSIC: owner->OnRemove(); break;
    case IDC_REMOVE_ALL_MUSIC: owner->OnRemoveAll(); break;
    case IDC_PLAY_MUSIC: owner->OnPlay(); break;
    case IDC_STOP_MUSIC: owner->OnStop(); break;
    case IDC_OWN_MUSIC: owner->OnOwnMusicClicked(); break;
    case IDC_REPEAT_ONE_RADIO: owner->OnModeRepeatOne(); break;
    case IDC_RANDOM_RADIO: owner->OnModeRandom(); break;
    case IDC_REPEAT_ALL_RADIO: owner->OnModeRepeatAll(); break;
    // The checks have toggled themselves already; the handlers set them.
    case IDC_REPEAT_ONE_CHECK: owner->OnRepeatOneCheck(); break;
    case IDC_REPEAT_ALL_CHECK: owner->OnRepeatAllCheck(); break;
    case IDC_RANDOM_CHECK: owner->OnRandomCheck(); break;
    default: event.Skip(); break;
    }
}

// ---- the behaviour -------------------------------------------------------------

CMusicSettingsDlg::CMusicSettingsDlg() = default;

CMusicSettingsDlg::CMusicSettingsDlg(std::unique_ptr<CMusicStream> stream) : m_player(std::move(stream))
{
}

CHiddenListWnd* CMusicSettingsDlg::MakeWindow()
{
    return new CMusicSettingsWnd(this);
}

CMusicSettingsWnd* CMusicSettingsDlg::Wnd() const
{
    // ListWindow can be null, which is why every handler checks Wnd() before touching a control.
    return static_cast<CMusicSettingsWnd*>(ListWindow());
}

CMusicSettingsDlg::~CMusicSettingsDlg()
{
    // The window goes first, so no control event reaches this object while it is being torn down.
    DestroyWindow();
    if (g_highlightRow == m_currentTrack)
        g_highlightRow = -1;
}

void CMusicSettingsDlg::OnInitDialog(const std::string& iniPath)
{
    CMusicSettingsWnd* w = Wnd();
    if (w) {
        // The bitmaps must be loaded before the SetPicture calls below, which show them.
        w->m_checkOff = LoadBitmapResource(IDB_CHECK_OFF);
        w->m_checkOn = LoadBitmapResource(IDB_CHECK_ON);
        w->m_radioOff = LoadBitmapResource(IDB_RADIO_OFF);
        w->m_radioOn = LoadBitmapResource(IDB_RADIO_ON);
        w->m_list->InsertColumn(0, "Music List", wxLIST_FORMAT_CENTRE, 467);
        w->SetPicture(w->m_ownMusicPicture, false, false);
        w->SetPicture(w->m_repeatOnePicture, false, true);
        w->SetPicture(w->m_randomPicture, false, true);
        w->SetPicture(w->m_repeatAllPicture, false, true);
        for (CCheckIconButton* check : {w->m_randomCheck, w->m_repeatAllCheck, w->m_repeatOneCheck})
            check->SetColors(RGB(0, 255, 0), RGB(0, 0, 0));
    }
    // The hidden repeat-one check starts set, so the mode is 0 until the
    // section says otherwise.
    m_randomChecked = false;
    m_repeatAllChecked = false;
    m_repeatOneChecked = true;
    OnRepeatOneCheck();

    // The player starts without a file, at the profile's volume.
    m_player.SetParentWindow(w ? w->m_playerHost : nullptr);
    m_player.SetFileName("");
    // Opening with no name closes any device, records "no file" and leaves CanPlay false until a
    // track is chosen.
    m_player.Open();
    m_player.SetVolume(m_volumeSetting.GetVolume());
    // The player's clamped value is kept, so a profile volume above 1000 shows as 1000 on the
    // slider.
    m_volume = m_player.GetVolume();
    if (w) {
        w->m_volumeSlider->SetRange(0, kNormalVolume, true);
        w->m_volumeSlider->SetPos(m_volume);
    }

    m_repeatOne = true;
    ShowModePictures();
    // Loading comes last because it may start playing, which needs the player and the window
    // ready.
    LoadSettingsFrom(iniPath);
}

void CMusicSettingsDlg::ShowModePictures()
{
    CMusicSettingsWnd* const w = Wnd();
    if (!w)
        return;
    w->SetPicture(w->m_repeatOnePicture, m_repeatOne, true);
    w->SetPicture(w->m_randomPicture, m_random, true);
    w->SetPicture(w->m_repeatAllPicture, m_repeatAll, true);
    w->SetPicture(w->m_ownMusicPicture, m_ownMusic, false);
}

void CMusicSettingsDlg::LoadSettings()
{
    LoadSettingsFrom(IniPath());
}

void CMusicSettingsDlg::LoadSettingsFrom(const std::string& iniPath)
{
    m_iniPath = iniPath;
    m_tracks.clear();
    m_trackCount = 0;
    m_selectedRow = -1;
    // The list is emptied before reloading, which also ends or restarts any search and forgets
    // refused files.
    ListChanged();
    if (Wnd())
        Wnd()->m_list->DeleteAllItems();

    std::vector<ProfileKey> keys;
    for (const char* key : {"RandomMusic", "CycMusic", "RepeatMusic", "OwnMusic", "MusicSum"})
        keys.push_back({kMusicSection, key});
    AddNumberedProfileKeys(&keys, kMusicSection, "MusicList", kMaxMusicTracks);
    // All the keys are named up front and read through a single reader.
    const CProfileReader reader(iniPath, keys);
    m_random = IsOn(reader.GetString(kMusicSection, "RandomMusic", ""));
    m_repeatAll = IsOn(reader.GetString(kMusicSection, "CycMusic", ""));
    const std::string repeatOne = reader.GetString(kMusicSection, "RepeatMusic", "");
    // A missing RepeatMusic counts as on, so a fresh section starts in repeat-one.
    m_repeatOne = repeatOne.empty() || IsOn(repeatOne);
    m_ownMusic = IsOn(reader.GetString(kMusicSection, "OwnMusic", ""));
    ShowModePictures();

    // A MusicSum beyond the limit reads only kMaxMusicTracks rows, and a negative one reads none.
    const int count = std::clamp(ProfileToInt(reader.GetString(kMusicSection, "MusicSum", "")), 0,
                                 kMaxMusicTracks);
    for (int i = 0; i < count; ++i)
        AddTrack(reader.GetString(kMusicSection, "MusicList" + std::to_string(i), "", 0));

    // Random wins over repeat all, which wins over repeat one.
    if (m_random)
        OnModeRandom();
    // Each mode call clears the other flags, and these tests read the flags after the earlier
    // calls. So after OnModeRandom, neither test below fires.
    if (m_repeatAll)
        OnModeRepeatAll();
    if (m_repeatOne)
        OnModeRepeatOne();

    // Playback starts on load only when the section names tracks and has own music on.
    if (count > 0 && m_ownMusic)
        OnPlay();
}

bool CMusicSettingsDlg::SaveSettings()
{
    // Saves to the file last loaded, or IniPath() when none was.
    CProfileWriter writer(m_iniPath.empty() ? IniPath() : m_iniPath);
    writer.Set(kMusicSection, "RandomMusic", m_random ? "1" : "0");
    writer.Set(kMusicSection, "CycMusic", m_repeatAll ? "1" : "0");
    writer.Set(kMusicSection, "RepeatMusic", m_repeatOne ? "1" : "0");
    writer.Set(kMusicSection, "OwnMusic", m_ownMusic ? "1" : "0");
    // MusicSum and the MusicList0..n-1 keys both come from m_tracks, so the count and the rows
    // written agree.
    writer.Set(kMusicSection, "MusicSum", ProfileIntText(static_cast<long long>(m_tracks.size())));
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        writer.Set(kMusicSection, "MusicList" + std::to_string(i), m_tracks[i]);
    return writer.Commit();
}

void CMusicSettingsDlg::AddTrack(const std::string& path)
{
    m_tracks.push_back(path);
    // m_trackCount must be updated before ListChanged, which divides by it and counts the rows
    // left from it.
    m_trackCount = static_cast<int>(m_tracks.size());
    ListChanged();
    if (CMusicSettingsWnd* const w = Wnd()) {
        // The list shows what it can measure: a row too long to be a path
        // (up to megabytes) by its beginning.
        const long row = w->m_list->InsertItem(w->m_list->GetItemCount(), wxString::FromUTF8(ShownName(path)));
        w->ColourRow(static_cast<int>(row));
    }
}

bool CMusicSettingsDlg::AddMusicFile(const std::string& path)
{
    // Each refusal is shown to the user and returns false. The list is left unchanged.
    if (m_trackCount >= kMaxMusicTracks) {
        ShowMessageBox("The maximum number of music files is: " + std::to_string(kMaxMusicTracks),
                       ApplicationName());
        return false;
    }
    if (!ProfileCanHoldValue(path)) {
        ShowMessageBox("(" + path + ")" + "cannot be kept in the settings file.", ApplicationName());
        return false;
    }
    AddTrack(path);
    return true;
}

void CMusicSettingsDlg::OnAddMusic()
{
    if (!Wnd())
        return;
    wxFileDialog dialog(Wnd(), wxFileSelectorPromptStr, "", "",
                        "(*.mp3;*.wav;*.mpeg)|*.mp3;*.wav;*.mpeg", wxFD_OPEN);
    if (dialog.ShowModal() == wxID_OK)
        AddMusicFile(dialog.GetPath().utf8_string());
}

void CMusicSettingsDlg::OnRemove()
{
    const int row = GetSelectedRow();
    if (row < 0 || row >= m_trackCount)
        return;
    // The list item at the same index is deleted too, keeping rows aligned with m_tracks.
    m_tracks.erase(m_tracks.begin() + row);
    m_trackCount = static_cast<int>(m_tracks.size());
    m_selectedRow = -1;
    ListChanged();
    if (Wnd())
        Wnd()->m_list->DeleteItem(row);
    // Loads the next row's file again after the removal. m_searchPlays is cleared, so it is not
    // started here.
    PlayNext();
}

void CMusicSettingsDlg::OnRemoveAll()
{
    m_tracks.clear();
    m_trackCount = 0;
    m_selectedRow = -1;
    ListChanged();
    if (Wnd())
        Wnd()->m_list->DeleteAllItems();
}

void CMusicSettingsDlg::ListChanged()
{
    // An edited list is tried afresh, refused rows included.
    if (!m_refused.empty())
        m_refused.clear();
    if (!IsSearching())
        return;
    if (IsListEmpty()) {
        const bool playing = m_searchPlays;
        m_searchLeft = 0;
        m_searchPlays = false;
        // If the search was about to start playing, the empty list stops playback and re-enables
        // the buttons.
        if (playing)
            OnStop();
        return;
    }
    // The look goes on over the new list, from the same place.
    m_searchRow %= m_trackCount;
    m_searchLeft = m_trackCount;
}

// Callers must ensure a non-empty list, since count is a divisor. PlayNext calls this only after
// its IsListEmpty check returns false.
int CMusicSettingsDlg::ChooseNextRow() const
{
    const int count = m_trackCount;
    if (m_playState == 0) {
        // A track has just ended.
        switch (m_playMode) {
        // Repeat all moves on to the next row and wraps: row 3 of 4 goes to 0.
        case 1: return m_currentTrack < 0 ? 0 : (m_currentTrack + 1) % count;
        case 2: return CrtRand() % count;
        // Repeat one replays the same row while it still exists, and falls back to 0 otherwise.
        default: return (m_currentTrack >= 0 && m_currentTrack < count) ? m_currentTrack : 0;
        }
    }
    // When not playing, the selected row is used. Without a valid selection, random mode picks any
    // row and the others start at 0.
    const int selected = GetSelectedRow();
    if (selected >= 0 && selected < count)
        return selected;
    return m_playMode == 2 ? CrtRand() % count : 0;
}

void CMusicSettingsDlg::PlayNext()
{
    if (IsListEmpty())
        return;
    // The current file is stopped and closed before the search opens another.
    m_player.Stop();
    m_player.Close();
    m_searchRow = ChooseNextRow();
    // One pass covers each row at most once, starting from the chosen row.
    m_searchLeft = m_trackCount;
    m_searchPlays = false;
    ContinueSearch();
}

void CMusicSettingsDlg::ContinueSearch()
{
    // The rows are outside input: a file that cannot be played is reported
    // and passed over for the next row, until one opens or every row of the
    // pass has been looked at. A refused file is remembered as it was and
    // passed over without opening while it stays so, whatever name a row
    // gives it; a list of refused rows costs a look-up per row, which counts
    // toward the tick's share too.
    int looks = 0;
    int opens = 0;
    while (m_searchLeft > 0) {
        // Returning leaves m_searchLeft above zero, so the next OnTimer call resumes from
        // m_searchRow.
        if (looks == kMusicLooksPerTick || opens == kMusicOpensPerTick)
            return; // the next tick goes on
        const int row = m_searchRow;
        const std::string& path = m_tracks[row];
        ++looks;
        // The cursor moves on before the row is judged, so a continue or a return resumes at the
        // following row.
        m_searchRow = (row + 1) % m_trackCount;
        --m_searchLeft;
        std::string why;
        if (!NameFitsAPath(path, &why)) {
            // Names no file: neither looked up nor opened. Its row is
            // remembered, so a name of megabytes is gone through once a list.
            if (m_refused.insert("row " + std::to_string(row)).second &&
                m_reported.insert("name " + PlainPath(path)).second)
                std::fprintf(stderr, "tidelume: cannot play \"%s\": %s\n", ShownName(path).c_str(), why.c_str());
            continue;
        }
        const FileIdentity file = IdentifyFile(path);
        std::string refused = RefusedKey(path, file);
        // A file already refused under another name is skipped without being opened.
        if (m_refused.count(refused))
            continue;
        ++opens;
        // Each candidate becomes the current track, so a failed pass leaves the last row tried
        // here until OnStop resets it.
        m_currentTrack = row;
        m_player.SetFileName(path);
        m_player.Open();
        if (m_player.CanPlay()) {
            // Zeroing the count ends the search on the first file that opens.
            m_searchLeft = 0;
            break;
        }
        m_refused.insert(std::move(refused));
        const bool newName = m_reported.insert("name " + PlainPath(path)).second;
        // A failed look-up has no identity, so only the name decides whether to report it.
        const bool newFile =
            file.error != 0 ||
            m_reported.insert("file " + std::to_string(file.device) + " " + std::to_string(file.inode)).second;
        if (newName && newFile)
            std::fprintf(stderr, "tidelume: cannot play \"%s\": %s\n", path.c_str(), m_player.LastError().c_str());
    }
    // The loop ends only when the search has finished, with a file found or the pass used up.
    const bool play = m_searchPlays;
    m_searchPlays = false;
    if (!m_player.CanPlay())
        OnStop();
    m_player.Seek(0);
    m_player.SetVolume(m_volume);
    if (Wnd()) {
        // The position slider spans the loaded file's length, or 0 when no file opened.
        Wnd()->m_positionSlider->SetRange(0, m_player.GetLength(), false);
        Wnd()->m_positionSlider->SetPos(0);
    }
    if (play)
        StartPlaying();
}

void CMusicSettingsDlg::StartPlaying()
{
    // Returns when the list is empty, or when no file is loaded and no search is underway.
    if (IsListEmpty() || !(m_player.CanPlay() || IsSearching()))
        return;
    m_playState = 0;
    if (IsSearching()) {
        // During a search this only marks the wish to play. ContinueSearch starts the file it
        // finds.
        m_searchPlays = true;
    } else {
        m_player.Play();
        RefreshHighlight();
    }
    m_listButtonsEnabled = false;
    // Starting playback also turns the own-music switch on, and its picture with it.
    m_ownMusic = true;
    if (CMusicSettingsWnd* const w = Wnd()) {
        w->EnableListButtons(false);
        w->SetPicture(w->m_ownMusicPicture, true, false);
    }
}

void CMusicSettingsDlg::OnPlay()
{
    // PlayNext picks and loads the row, then StartPlaying starts it or leaves that to the search.
    PlayNext();
    StartPlaying();
}

void CMusicSettingsDlg::OnStop()
{
    m_searchLeft = 0;
    m_searchPlays = false;
    // Any state other than 0 makes OnTimer skip polling and searching.
    m_playState = 2;
    m_player.Stop();
    m_player.Seek(0);
    // With no current track, RefreshHighlight clears the highlight.
    m_currentTrack = -1;
    RefreshHighlight();
    SelectRow(-1);
    m_listButtonsEnabled = true;
    if (Wnd())
        Wnd()->EnableListButtons(true);
}

void CMusicSettingsDlg::RefreshHighlight()
{
    const int previous = g_highlightRow;
    g_highlightRow = m_currentTrack;
    if (!Wnd())
        return;
    const int rows = Wnd()->m_list->GetItemCount();
    // Only the old and new rows are recoloured. Either may be -1 or past the list's end, and those
    // are skipped.
    for (int row : {previous, g_highlightRow})
        if (row >= 0 && row < rows)
            Wnd()->ColourRow(row);
}

void CMusicSettingsDlg::OnOwnMusicClicked()
{
    m_ownMusic = !m_ownMusic;
    if (CMusicSettingsWnd* const w = Wnd())
        w->SetPicture(w->m_ownMusicPicture, m_ownMusic, false);
    // Turning the switch off stops playback only when it is playing.
    if (m_ownMusic)
        OnPlay();
    else if (m_playState == 0)
        OnStop();
}

void CMusicSettingsDlg::OnModeRepeatOne()
{
    // The radio pictures and the hidden checks both write m_playMode, so whichever handler ran
    // last decides the mode.
    m_playMode = 0;
    m_repeatOne = true;
    m_repeatAll = false;
    m_random = false;
    ShowModePictures();
}

void CMusicSettingsDlg::OnModeRepeatAll()
{
    m_playMode = 1;
    m_repeatAll = true;
    m_repeatOne = false;
    m_random = false;
    ShowModePictures();
}

void CMusicSettingsDlg::OnModeRandom()
{
    m_playMode = 2;
    m_random = true;
    m_repeatOne = false;
    m_repeatAll = false;
    ShowModePictures();
}

void CMusicSettingsDlg::OnRepeatOneCheck()
{
    // The check flags set here are separate from m_repeatOne and the others that SaveSettings
    // writes.
    m_playMode = 0;
    m_repeatOneChecked = true;
    m_repeatAllChecked = false;
    m_randomChecked = false;
    if (Wnd()) {
        Wnd()->m_repeatOneCheck->SetCheck(1);
        Wnd()->m_repeatAllCheck->SetCheck(0);
        Wnd()->m_randomCheck->SetCheck(0);
    }
}

void CMusicSettingsDlg::OnRepeatAllCheck()
{
    m_playMode = 1;
    m_repeatAllChecked = true;
    m_repeatOneChecked = false;
    m_randomChecked = false;
    if (Wnd()) {
        Wnd()->m_repeatAllCheck->SetCheck(1);
        Wnd()->m_repeatOneCheck->SetCheck(0);
        Wnd()->m_randomCheck->SetCheck(0);
    }
}

void CMusicSettingsDlg::OnRandomCheck()
{
    m_playMode = 2;
    m_randomChecked = true;
    m_repeatOneChecked = false;
    m_repeatAllChecked = false;
    if (Wnd()) {
        Wnd()->m_randomCheck->SetCheck(1);
        Wnd()->m_repeatOneCheck->SetCheck(0);
        Wnd()->m_repeatAllCheck->SetCheck(0);
    }
}

void CMusicSettingsDlg::OnHScroll(int position)
{
    m_player.SetVolume(position);
    // The player's clamped value is read back into m_volume.
    m_volume = m_player.GetVolume();
}

void CMusicSettingsDlg::OnTimer()
{
    // The switch alone decides: while it is on the ambient sound stays silent,
    // even with an empty play list.
    g_ownMusicPlaying = m_ownMusic ? 1 : 0;
    if (m_playState != 0)
        return;
    if (IsSearching()) {
        // A running search takes the whole tick, so the position is not polled until it ends.
        ContinueSearch();
        return;
    }
    m_positionMs = m_player.GetPosition();
    if (Wnd())
        Wnd()->m_positionSlider->SetPos(m_positionMs, false);
    // The end is the player's report that playback has stopped by itself;
    // decoders' lengths are often unknown or inexact.
    if (m_player.CanPlay() && m_player.HasEnded())
        OnPlay();
}
