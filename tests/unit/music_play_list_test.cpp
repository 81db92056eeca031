// The Music window's play list behind a stand-in audio device: which track
// comes next in each mode and state, when a track has ended, files that
// cannot be played (and how often they are opened and reported), the list's
// bounds, the start volume and the one-write save.
#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"
#include "platform/AppProfile.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "tests/BmpFixtures.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

// What the stand-in device has been told, and what the test makes it report.
struct FakeDevice {
    std::set<std::string> playable;
    std::vector<std::string> opened;
    bool open = false;
    bool playing = false;
    bool ended = false;
    int position = 0;
    int length = 0;
    int volume = 1000;
};

class CFakeStream : public CMusicStream {
public:
    explicit CFakeStream(FakeDevice* device) : m_device(device) {}
    bool Open(const std::string& path, std::string* why) override
    {
        m_device->opened.push_back(path);
        m_device->open = m_device->playable.count(path) != 0;
        m_device->playing = m_device->ended = false;
        m_device->position = 0;
        if (!m_device->open)
            *why = "unsupported";
        return m_device->open;
    }
    void Close() override { m_device->open = m_device->playing = false; }
    void Play() override { m_device->playing = m_device->open; }
    void Stop() override { m_device->playing = false; }
    void Seek(int positionMs) override { m_device->position = positionMs; }
    int Position() const override { return m_device->position; }
    int Length() const override { return m_device->length; }
    bool HasEnded() const override { return m_device->open && m_device->ended; }
    void SetVolume(int volume) override { m_device->volume = volume; }
    int Volume() const override { return m_device->volume; }

private:
    FakeDevice* m_device;
};

class MusicPlayList : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ini = m_folder.Path() + "Tidelume.ini";
        m_device.playable = {"/m/a.mp3", "/m/b.wav", "/m/c.mp3"};
    }
    void TearDown() override { g_ownMusicPlaying = 1; }

    // A dialog initialised from a section body, as the window's creation
    // does it.
    std::unique_ptr<CMusicSettingsDlg> Start(const std::string& body)
    {
        fixture::WriteBytes(m_ini, Bytes("[Custom Settings]\n" + body));
        auto dlg = std::make_unique<CMusicSettingsDlg>(std::make_unique<CFakeStream>(&m_device));
        dlg->OnInitDialog(m_ini);
        return dlg;
    }
    static std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
    static std::string Text(const std::vector<unsigned char>& b) { return {b.begin(), b.end()}; }

    fixture::ScratchFolder m_folder;
    std::string m_ini;
    FakeDevice m_device;
    fixture::ScopedEnv m_config{"XDG_CONFIG_HOME", m_folder.Path() + "config"};
};

const char* const kThreeRows = "MusicSum=3\nMusicList0=/m/a.mp3\nMusicList1=/m/b.wav\nMusicList2=/m/c.mp3\n";

TEST_F(MusicPlayList, NextTrackByModeAndState)
{
    struct Case {
        int mode;
        int state; // 0 a track has just ended, 1 never started, 2 stopped
        int current;
        int selected;
        int expected; // -1: the random choice
        const char* refused = nullptr; // a row that cannot be played
    };
    const Case cases[] = {
        {0, 0, 1, -1, 1},  {0, 0, 2, 0, 2},   {1, 0, 1, -1, 2}, {1, 0, 2, -1, 0},
        {1, 0, 2, 1, 0},   {2, 0, 1, -1, -1}, {0, 1, -1, -1, 0}, {1, 2, -1, -1, 0},
        {0, 2, -1, 2, 2},  {1, 1, -1, 1, 1},  {2, 2, -1, 2, 2}, {2, 1, -1, -1, -1},
        // The chosen row is refused: the row after it.
        {0, 0, 1, -1, 2, "/m/b.wav"}, {1, 0, 0, -1, 2, "/m/b.wav"}, {1, 0, 2, -1, 1, "/m/a.mp3"},
        {0, 2, -1, 0, 1, "/m/a.mp3"},
    };
    for (const Case& c : cases) {
        m_device.playable = {"/m/a.mp3", "/m/b.wav", "/m/c.mp3"};
        if (c.refused)
            m_device.playable.erase(c.refused);
        auto dlg = Start(kThreeRows);
        dlg->m_playMode = c.mode;
        dlg->m_playState = c.state;
        dlg->m_currentTrack = c.current;
        dlg->SelectRow(c.selected);
        CrtSrand(7);
        const int random = CrtRand() % 3;
        CrtSrand(7);
        dlg->PlayNext();
        const int expected = c.expected < 0 ? random : c.expected;
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " state " << c.state << " current "
                                        << c.current << " selected " << c.selected);
        EXPECT_EQ(dlg->m_currentTrack, expected);
        EXPECT_EQ(m_device.opened.back(), dlg->m_tracks[expected]);
        EXPECT_FALSE(m_device.playing) << "choosing opens without playing";
    }
}

// The end of a track is the player's report that playback stopped by itself:
// a position that equals an unknown or inexact length means nothing.
TEST_F(MusicPlayList, ATrackEndsWhenPlaybackHasStopped)
{
    auto dlg = Start(std::string("OwnMusic=1\nCycMusic=1\n") + kThreeRows);
    ASSERT_EQ(dlg->m_playState, 0);
    ASSERT_EQ(dlg->m_currentTrack, 0);
    ASSERT_TRUE(m_device.playing);
    const std::size_t opens = m_device.opened.size();

    for (int length : {0, 5000}) {
        m_device.length = length;
        for (int position : {0, 5000, 7000}) {
            m_device.position = position;
            dlg->OnTimer();
            EXPECT_EQ(dlg->m_positionMs, position);
        }
    }
    EXPECT_EQ(m_device.opened.size(), opens) << "restarted while still playing";
    EXPECT_EQ(g_highlightRow, 0);

    m_device.ended = true;
    dlg->OnTimer();
    EXPECT_EQ(dlg->m_currentTrack, 1);
    EXPECT_EQ(m_device.opened.back(), "/m/b.wav");
    EXPECT_TRUE(m_device.playing);
    EXPECT_EQ(g_highlightRow, 1);
    dlg->OnTimer();
    EXPECT_EQ(m_device.opened.size(), opens + 1) << "one end starts one track";

    // Repeat one starts the same track again from the beginning.
    dlg->OnModeRepeatOne();
    dlg->OnRepeatOneCheck();
    m_device.ended = true;
    dlg->OnTimer();
    EXPECT_EQ(dlg->m_currentTrack, 1);
    EXPECT_EQ(m_device.opened.back(), "/m/b.wav");
    EXPECT_EQ(m_device.position, 0);
}

// The rows are outside input: a file that cannot be played is passed over
// for the next row; when none plays, the player stops with the row kept.
TEST_F(MusicPlayList, UnplayableFilesArePassedOver)
{
    auto dlg = Start("OwnMusic=1\nCycMusic=1\nMusicSum=4\nMusicList0=/gone.mp3\nMusicList2=/m/c.mp3\n"
                     "MusicList3=/m/a.mp3\n");
    EXPECT_EQ(dlg->m_currentTrack, 2);
    EXPECT_EQ(dlg->m_playState, 0);
    EXPECT_TRUE(m_device.playing);
    // The empty row (a missing key) reaches no device.
    EXPECT_EQ(m_device.opened, (std::vector<std::string>{"/gone.mp3", "/m/c.mp3"}));

    m_device.playable.clear();
    m_device.ended = true;
    dlg->OnTimer();
    EXPECT_EQ(dlg->m_playState, 2);
    EXPECT_EQ(dlg->m_currentTrack, -1);
    EXPECT_FALSE(m_device.playing);
    EXPECT_EQ(dlg->m_trackCount, 4) << "no row is dropped";
    EXPECT_EQ(m_device.opened.size(), 2u + 2u) << "each row tried once, the one refused before not again";
    // The switch stays on, so the ambient sound stays silent.
    dlg->OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 1);
}

// A refused row is opened once, however often the list comes round to it,
// and reported once; it is opened again when its file changes or the list is
// edited, but not reported again.
TEST_F(MusicPlayList, ARefusedRowWaitsForItsFileOrTheListToChange)
{
    const std::string bad = m_folder.Path() + "bad.mp3";
    const std::string section = "OwnMusic=1\nCycMusic=1\nMusicSum=3\nMusicList0=" + bad +
                                "\nMusicList1=/m/b.wav\nMusicList2=/m/c.mp3\n";
    const auto write = [](const std::string& path, const std::string& text) {
        fixture::WriteBytes(path, Bytes(text));
    };
    struct Case {
        const char* change;
        bool badExists; // at the start
        std::function<void(CMusicSettingsDlg&)> apply;
        int reopened;
    };
    const Case cases[] = {
        {"nothing", true, [](CMusicSettingsDlg&) {}, 0},
        {"the file grows", true, [&](CMusicSettingsDlg&) { write(bad, "not music, longer"); }, 1},
        {"the file's time is set", true,
         [&](CMusicSettingsDlg&) {
             const timespec times[2] = {{978307200, 0}, {978307200, 0}};
             EXPECT_EQ(utimensat(AT_FDCWD, bad.c_str(), times, 0), 0);
         },
         1},
        {"the file is replaced", true,
         [&](CMusicSettingsDlg&) {
             write(bad + ".new", "not music");
             std::filesystem::rename(bad + ".new", bad);
         },
         1},
        {"the file appears", false, [&](CMusicSettingsDlg&) { write(bad, "not music"); }, 1},
        {"a row is added", true, [](CMusicSettingsDlg& dlg) { dlg.AddMusicFile("/m/a.mp3"); }, 1},
        {"a row is removed", true,
         [](CMusicSettingsDlg& dlg) {
             dlg.SelectRow(2);
             dlg.OnRemove();
         },
         1},
        {"the section is loaded again", true, [&](CMusicSettingsDlg& dlg) { dlg.LoadSettingsFrom(m_ini); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        std::filesystem::remove(bad);
        if (c.badExists)
            write(bad, "not music");
        m_device.opened.clear();
        testing::internal::CaptureStderr();
        auto dlg = Start(section);
        // The short tracks end at every tick.
        const auto tick = [&](int n) {
            for (int i = 0; i < n; ++i) {
                m_device.ended = true;
                dlg->OnTimer();
            }
        };
        tick(50);
        EXPECT_EQ(std::count(m_device.opened.begin(), m_device.opened.end(), bad), 1);
        c.apply(*dlg);
        tick(10);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(m_device.opened.begin(), m_device.opened.end(), bad), 1 + c.reopened);
        EXPECT_EQ(dlg->m_playState, 0);
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = err.find("cannot play \"" + bad + "\"", at)) != std::string::npos; ++at)
            ++lines;
        EXPECT_EQ(lines, 1u) << err;
    }
}

// Lists of 1,000 rows and lists whose playable part is short: a start looks
// at a few rows and opens fewer, so the tank's first frame does not wait for
// the list; each tick looks at a few more, each row at most once per pass; a
// refused file is opened and reported once; once a track plays, its end
// costs one open, and the refused rows before the track again are looked up
// a tick's share at a time; a pass with nothing playable ends the playing.
TEST_F(MusicPlayList, LongListsAreGoneThroughAFewRowsATick)
{
    struct Case {
        const char* name;
        const char* mode;
        int refused; // rows of distinct files that cannot be played, first
        int empty;   // then empty rows
        int plays;   // then rows that play; every track ends at every tick
    };
    const Case cases[] = {
        {"1,000 refused", "CycMusic=1\n", 1000, 0, 0},
        {"999 refused and one short track", "CycMusic=1\n", 999, 0, 1},
        {"999 refused and one short track, random", "RandomMusic=1\n", 999, 0, 1},
        {"1,000 empty rows", "CycMusic=1\n", 0, 1000, 0},
        {"1,000 tracks that end at once", "CycMusic=1\n", 0, 0, 1000},
        {"1,000 tracks that end at once, random", "RandomMusic=1\n", 0, 0, 1000},
        {"20 refused and one short track", "CycMusic=1\n", 20, 0, 1},
        {"20 refused and one short track, random", "RandomMusic=1\n", 20, 0, 1},
        {"20 refused and one short track, repeat one", "", 20, 0, 1},
    };
    constexpr int kTicks = 450;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = c.refused + c.empty + c.plays;
        std::string section = std::string("OwnMusic=1\n") + c.mode + "MusicSum=" + std::to_string(rows) + "\n";
        m_device.playable.clear();
        m_device.opened.clear();
        for (int i = 0; i < rows; ++i) {
            const std::string path = i < c.refused ? "/r/" + std::to_string(i) + ".mp3"
                                     : i < c.refused + c.empty ? ""
                                                               : "/p/" + std::to_string(i) + ".wav";
            if (i >= c.refused + c.empty)
                m_device.playable.insert(path);
            section += "MusicList" + std::to_string(i) + "=" + path + "\n";
        }
        CrtSrand(1);
        testing::internal::CaptureStderr();
        auto dlg = Start(section);
        EXPECT_LE(m_device.opened.size(), std::size_t(kMusicOpensPerTick)) << "opened before the first frame";

        const bool random = c.mode == std::string("RandomMusic=1\n");
        const bool cycle = c.mode == std::string("CycMusic=1\n");
        std::vector<int> trackOpenedAt; // the ticks the one short track was opened at
        for (int t = 0; t < kTicks; ++t) {
            const std::size_t before = m_device.opened.size();
            m_device.ended = true;
            dlg->OnTimer();
            const std::size_t opens = m_device.opened.size() - before;
            EXPECT_LE(opens, std::size_t(kMusicOpensPerTick)) << "tick " << t;
            // Past the first pass the refused rows are known: an end costs
            // one open at most.
            if (c.plays > 0 && !random && t > rows / kMusicOpensPerTick) {
                EXPECT_LE(opens, 1u) << "tick " << t;
            }
            if (c.plays == 1 && opens > 0 && m_device.opened.back() == "/p/" + std::to_string(rows - 1) + ".wav")
                trackOpenedAt.push_back(t);
            if (HasFailure())
                break;
        }
        const std::string err = testing::internal::GetCapturedStderr();

        // Every row looked at counts, the refused ones known already too: under
        // repeat all, the short track comes round again once all the rows
        // have been looked at, a tick's share a tick.
        if (c.plays == 1 && cycle) {
            ASSERT_GE(trackOpenedAt.size(), 3u);
            const int ticksAPass = (rows + kMusicLooksPerTick - 1) / kMusicLooksPerTick;
            for (std::size_t i = 2; i < trackOpenedAt.size(); ++i)
                EXPECT_EQ(trackOpenedAt[i] - trackOpenedAt[i - 1], ticksAPass) << "pass " << i;
        }
        std::map<std::string, int> opensOf;
        for (const std::string& path : m_device.opened)
            ++opensOf[path];
        // Random play may not have come to every row yet.
        int refusedOpened = 0;
        for (int i = 0; i < c.refused; ++i) {
            const int n = opensOf["/r/" + std::to_string(i) + ".mp3"];
            EXPECT_EQ(n, random ? std::min(n, 1) : 1) << "row " << i;
            refusedOpened += n;
        }
        EXPECT_EQ(static_cast<int>(std::count(err.begin(), err.end(), '\n')), refusedOpened + (c.empty ? 1 : 0));
        if (c.plays == 0) {
            EXPECT_EQ(dlg->m_playState, 2) << "nothing plays: the list stops";
            EXPECT_FALSE(dlg->IsSearching());
        } else if (!dlg->IsSearching()) {
            EXPECT_TRUE(m_device.playing);
        }
        if (c.plays == 1000 && cycle) {
            // Each track of the pass once, one a tick.
            EXPECT_EQ(m_device.opened.size(), std::size_t(1 + kTicks));
            for (const auto& [path, n] : opensOf)
                EXPECT_EQ(n, 1) << path;
        }
        const std::size_t opens = m_device.opened.size();
        dlg->OnTimer();
        EXPECT_LE(m_device.opened.size() - opens, 1u);
        EXPECT_EQ(g_ownMusicPlaying, 1);
    }
}

// One refused file named by many spellings (extra slashes, "." components,
// ".." through a folder, a link) is one file: opened once and reported once;
// so is a name that cannot be looked up, however it is spelled.
TEST_F(MusicPlayList, ARefusedFileIsOneFileHoweverItsPathIsSpelled)
{
    const std::string dir = m_folder.Path();
    fixture::WriteBytes(dir + "bad.mp3", Bytes("not music"));
    std::filesystem::create_directory(dir + "sub");
    std::filesystem::create_symlink(dir + "bad.mp3", dir + "link.mp3");
    ASSERT_TRUE(std::filesystem::is_regular_file(dir + "link.mp3"));
    std::vector<std::string> rows;
    for (int i = 0; rows.size() < 990; ++i) {
        std::string slashes;
        for (int k = 0; k <= i; ++k)
            slashes += "./";
        rows.push_back(dir + slashes + "bad.mp3");
        rows.push_back(dir + std::string(static_cast<std::size_t>(i) + 1, '/') + "bad.mp3");
        rows.push_back(dir + "sub/.." + std::string(static_cast<std::size_t>(i) + 1, '/') + "bad.mp3");
        rows.push_back(dir + slashes + "link.mp3");
        rows.push_back("/gone" + std::string(static_cast<std::size_t>(i) + 1, '/') + "x.mp3");
        rows.push_back("/gone/" + slashes + "x.mp3");
    }
    rows.push_back("/m/a.mp3");
    std::string section = "OwnMusic=1\nCycMusic=1\nMusicSum=" + std::to_string(rows.size()) + "\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        section += "MusicList" + std::to_string(i) + "=" + rows[i] + "\n";
    testing::internal::CaptureStderr();
    auto dlg = Start(section);
    for (int tick = 0; tick < 300; ++tick) {
        m_device.ended = true;
        dlg->OnTimer();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_EQ(m_device.opened.size() - std::count(m_device.opened.begin(), m_device.opened.end(), "/m/a.mp3"), 2u);
    EXPECT_GE(std::count(m_device.opened.begin(), m_device.opened.end(), "/m/a.mp3"), 3);
}

// Rows are taken as written. One longer than a path names no file: it is
// refused with one line and never cut to the name its first bytes give,
// which may be another file. The name a refused row is known by keeps a
// relative name relative, so it is not taken for the absolute one.
TEST_F(MusicPlayList, RowsAreTakenAsWritten)
{
    const std::string dir = m_folder.Path();
    const std::string longest = fixture::PathOfLength(dir, kMaxPathBytes);
    fixture::WriteBytes(longest, Bytes("music"));
    ASSERT_TRUE(std::filesystem::is_regular_file(longest));
    const std::string bad = dir + "bad.mp3";
    fixture::WriteBytes(bad, Bytes("not music"));
    // From the scratch folder, "./" and the absolute name spell another,
    // missing file.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back{cwd};
    const std::string relative = "." + bad;
    ASSERT_FALSE(std::filesystem::exists(relative));
    std::string accents = "a";
    for (int i = 0; i < 3000; ++i)
        accents += "\u00e9";
    m_device.playable.insert(longest);

    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> opened;
        std::vector<std::string> lines; // a text each line of stderr holds, in turn
    };
    const std::string tooLong = " bytes, longer than a path can be (4095)";
    const Case cases[] = {
        {"a row of a path's length", {longest, "/m/a.mp3"}, {longest}, {}},
        {"a row a byte longer", {longest + "/", "/m/a.mp3"}, {"/m/a.mp3"}, {"4096" + tooLong}},
        {"a row of 4,219 bytes", {longest + std::string(124, 'x'), "/m/a.mp3"}, {"/m/a.mp3"}, {"4219" + tooLong}},
        {"a long row, shown up to a whole character",
         {accents, "/m/a.mp3"},
         {"/m/a.mp3"},
         {"\"" + accents.substr(0, 199) + "...\": "}},
        {"a missing ./name, then the absolute name", {relative, bad, "/m/a.mp3"}, {relative, bad, "/m/a.mp3"},
         {relative, bad}},
        {"the absolute name, then a missing ./name", {bad, relative, "/m/a.mp3"}, {bad, relative, "/m/a.mp3"},
         {bad, relative}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string section = "OwnMusic=1\nCycMusic=1\nMusicSum=" + std::to_string(c.rows.size()) + "\n";
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            section += "MusicList" + std::to_string(i) + "=" + c.rows[i] + "\n";
        m_device.opened.clear();
        testing::internal::CaptureStderr();
        auto dlg = Start(section);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(m_device.opened, c.opened);
        EXPECT_EQ(dlg->m_currentTrack, static_cast<int>(c.rows.size()) - (c.opened.front() == longest ? 2 : 1));
        EXPECT_TRUE(m_device.playing);
        EXPECT_EQ(dlg->m_tracks, c.rows) << "every row kept whole";
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = err.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(err.substr(at, end - at));
        ASSERT_EQ(lines.size(), c.lines.size()) << err;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
    }
}

TEST_F(MusicPlayList, TheSwitchStartsAndStopsTheList)
{
    auto dlg = Start(kThreeRows);
    EXPECT_EQ(dlg->m_playState, 1);
    dlg->OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 0);

    dlg->OnOwnMusicClicked();
    EXPECT_TRUE(dlg->m_ownMusic);
    EXPECT_TRUE(m_device.playing);
    EXPECT_FALSE(dlg->m_listButtonsEnabled);
    dlg->OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 1);

    // Stop leaves the switch on; the next click turns it off alone.
    dlg->OnStop();
    EXPECT_FALSE(m_device.playing);
    EXPECT_TRUE(dlg->m_listButtonsEnabled);
    EXPECT_EQ(g_highlightRow, -1);
    dlg->OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 1);
    const std::size_t opens = m_device.opened.size();
    dlg->OnOwnMusicClicked();
    EXPECT_EQ(m_device.opened.size(), opens);
    dlg->OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 0);

    // Play with a row selected plays that row.
    dlg->SelectRow(2);
    dlg->OnPlay();
    EXPECT_EQ(dlg->m_currentTrack, 2);
    EXPECT_TRUE(dlg->m_ownMusic) << "starting playback turns the switch on";

    // While a long list is still being looked through it counts as playing:
    // the buttons stay disabled, and Stop or the switch ends the look.
    std::string rows = "OwnMusic=1\nCycMusic=1\nMusicSum=40\n";
    for (int i = 0; i < 39; ++i)
        rows += "MusicList" + std::to_string(i) + "=/gone" + std::to_string(i) + ".mp3\n";
    rows += "MusicList39=/m/a.mp3\n";
    for (const bool bySwitch : {false, true}) {
        testing::internal::CaptureStderr();
        dlg = Start(rows);
        dlg->OnTimer();
        EXPECT_TRUE(dlg->IsSearching());
        EXPECT_EQ(dlg->m_playState, 0);
        EXPECT_FALSE(dlg->m_listButtonsEnabled);
        if (bySwitch)
            dlg->OnOwnMusicClicked();
        else
            dlg->OnStop();
        const std::size_t opens = m_device.opened.size();
        for (int tick = 0; tick < 20; ++tick)
            dlg->OnTimer();
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(dlg->IsSearching());
        EXPECT_EQ(dlg->m_playState, 2);
        EXPECT_TRUE(dlg->m_listButtonsEnabled);
        EXPECT_EQ(m_device.opened.size(), opens);
        EXPECT_FALSE(m_device.playing);
        EXPECT_EQ(dlg->m_ownMusic, !bySwitch);
    }
}

TEST_F(MusicPlayList, RemovingOpensTheNextRowWithoutPlaying)
{
    auto dlg = Start(kThreeRows);
    dlg->SelectRow(0);
    dlg->OnRemove();
    EXPECT_EQ(dlg->m_tracks, (std::vector<std::string>{"/m/b.wav", "/m/c.mp3"}));
    EXPECT_EQ(dlg->m_currentTrack, 0);
    EXPECT_EQ(m_device.opened.back(), "/m/b.wav");
    EXPECT_FALSE(m_device.playing);
    dlg->OnRemove(); // nothing selected
    EXPECT_EQ(dlg->m_trackCount, 2);
    dlg->OnRemoveAll();
    EXPECT_TRUE(dlg->IsListEmpty());
    dlg->OnPlay();
    EXPECT_EQ(dlg->m_playState, 1);
}

// The user's file names are refused when the list is full or the settings
// file could not give them back whole.
TEST_F(MusicPlayList, UserFilesThatCannotBeKeptAreRefused)
{
    auto dlg = Start("");
    EXPECT_TRUE(dlg->AddMusicFile("/m/\xC3\xA9t\xC3\xA9 " + std::string(300, 'x') + ".mp3"));
    for (const std::string& bad : {std::string("/m/a\nb.mp3"), std::string("/m/a.mp3 "),
                                   std::string("\"/m/a.mp3\""), std::string("/m/a\rb.mp3")})
        EXPECT_FALSE(dlg->AddMusicFile(bad)) << bad;
    EXPECT_EQ(dlg->m_trackCount, 1);
    while (dlg->m_trackCount < kMaxMusicTracks)
        dlg->AddTrack("/m/a.mp3");
    EXPECT_FALSE(dlg->AddMusicFile("/m/b.wav"));
    EXPECT_EQ(dlg->m_trackCount, kMaxMusicTracks);
}

TEST_F(MusicPlayList, SavingWritesTheWholeSectionAndKeepsTheRest)
{
    const std::string longName = "/m/" + std::string(200, 'y') + "/\xE6\xB0\xB4.mp3";
    fixture::WriteBytes(m_ini, Bytes("; mine\r\n[Fish Number]\r\nFish0=3\r\n[Custom Settings]\r\n"
                                     "MusicSum=2\r\nMusicList0=/m/a.mp3\r\nMusicList1=" + longName +
                                     "\r\nMusicList2=/old.mp3\r\n"));
    CMusicSettingsDlg dlg(std::make_unique<CFakeStream>(&m_device));
    dlg.OnInitDialog(m_ini);
    dlg.OnModeRandom();
    dlg.OnOwnMusicClicked();
    ASSERT_TRUE(dlg.SaveSettings());

    const std::string text = Text(fixture::ReadBytes(m_ini));
    EXPECT_EQ(text.find("; mine\r\n[Fish Number]\r\nFish0=3\r\n"), 0u);
    const CProfileReader reader(m_ini);
    const std::pair<const char*, std::string> keys[] = {
        {"RandomMusic", "1"}, {"CycMusic", "0"},         {"RepeatMusic", "0"},
        {"OwnMusic", "1"},    {"MusicSum", "2"},         {"MusicList0", "/m/a.mp3"},
        {"MusicList1", longName},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(reader.GetString(kMusicSection, key, "?", 0), value) << key;

    // An unchanged section leaves the file alone (the close box saves twice).
    struct stat before {}, after {};
    ASSERT_EQ(stat(m_ini.c_str(), &before), 0);
    dlg.OnClose();
    ASSERT_EQ(stat(m_ini.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(MusicPlayList, StartVolumeComesFromTheProfile)
{
    const std::string profile = m_folder.Path() + "config/tidelume/profile.ini";
    EXPECT_EQ(AppProfilePath(), profile);
    struct Case {
        const char* body; // null: no file
        int volume;
    };
    const Case cases[] = {
        {nullptr, 1000},
        {"[Settings]\nVolume=300\n", 300},
        {"[settings]\nvolume = 0\n", 0},
        {"[Settings]\nVolume=\n", 1000},
        {"[Settings]\nVolume=abc\n", 1000},
        {"[Settings]\nVolume=12abc\n", 1000},
        {"[Settings]\nVolume=99999999999\n", 1000},
        {"[Settings]\nVolume=5000\n", 1000},
        {"[Settings]\nVolume=-5\n", 0},
        {"[Other]\nVolume=300\n", 1000},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(m_folder.Path() + "config");
        if (c.body) {
            std::filesystem::create_directories(m_folder.Path() + "config/tidelume");
            fixture::WriteBytes(profile, Bytes(c.body));
        }
        auto dlg = Start(kThreeRows);
        EXPECT_EQ(dlg->m_volume, c.volume) << (c.body ? c.body : "no file");
        EXPECT_EQ(m_device.volume, c.volume);
        // Later tracks get the slider's volume.
        dlg->OnHScroll(250);
        dlg->OnPlay();
        EXPECT_EQ(m_device.volume, 250);
        dlg->SaveSettings();
        if (c.body) {
            EXPECT_EQ(Text(fixture::ReadBytes(profile)), c.body) << "the profile is never written";
        }
    }
}

} // namespace
