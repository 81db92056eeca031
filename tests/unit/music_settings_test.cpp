/*
 * Checks how CMusicSettingsDlg reads the "[Custom Settings]" section of a scratch ini file into
 * its own-music switch, play mode, repeat and random flags and track list, and that each OnTimer
 * call copies the switch into g_ownMusicPlaying. Load rewrites the whole file before each load, so
 * every case starts from its own section.
 */
#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

class MusicSettings : public fixture::ScratchIniTest {
protected:
    // A dialog as its initialisation leaves it, loaded from a section body.
    void Load(CMusicSettingsDlg& dlg, const std::string& body)
    {
        // The "[Other]" section's OwnMusic=1 is why the empty body expecting the switch off shows
        // that only "[Custom Settings]" decides it.
        fixture::WriteText(m_ini, "[Other]\nOwnMusic=1\n[Custom Settings]\n" + body);
        // Bodies without mode keys expect m_repeatOne still true, so a load that finds none of
        // them leaves the flag as set here.
        dlg.m_repeatOne = true;
        dlg.LoadSettingsFrom(m_ini);
    }
};

struct SwitchCase {
    const char* body;
    bool ownMusic;
    int playMode;
    bool repeatOne, repeatAll, random;
};

TEST_F(MusicSettings, TheSectionDecidesTheSwitchAndTheMode)
{
    // Only a value of 1 turns the switch on, quoted or padded alike; with RandomMusic=1 and
    // CycMusic=1 together, random wins with mode 2.
    const SwitchCase cases[] = {
        {"", false, 0, true, false, false},
        {"OwnMusic=1\nMusicSum=0\n", true, 0, true, false, false},
        {"OwnMusic=2\n", false, 0, true, false, false},
        {"OwnMusic= \"1\" \n", true, 0, true, false, false},
        {"OwnMusic=yes\n", false, 0, true, false, false},
        {"RandomMusic=1\nCycMusic=1\n", false, 2, false, false, true},
        {"CycMusic=1\nRepeatMusic=1\n", false, 1, false, true, false},
        {"RepeatMusic=\n", false, 0, true, false, false},
        {"RandomMusic=0\nCycMusic=0\nRepeatMusic=0\n", false, 0, false, false, false},
    };
    for (const SwitchCase& c : cases) {
        CMusicSettingsDlg dlg;
        Load(dlg, c.body);
        SCOPED_TRACE(c.body);
        EXPECT_EQ(dlg.m_ownMusic, c.ownMusic);
        EXPECT_EQ(dlg.m_playMode, c.playMode);
        EXPECT_EQ(dlg.m_repeatOne, c.repeatOne);
        EXPECT_EQ(dlg.m_repeatAll, c.repeatAll);
        EXPECT_EQ(dlg.m_random, c.random);
    }
}

// The switch alone silences the ambient sound, even with an empty list.
TEST_F(MusicSettings, EveryTickReportsTheOwnMusicSwitch)
{
    CMusicSettingsDlg dlg;
    Load(dlg, "OwnMusic=1\nMusicSum=0\n");
    g_ownMusicPlaying = 0;
    dlg.OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 1);

    Load(dlg, "OwnMusic=0\n");
    dlg.OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 0);

    std::remove(m_ini.c_str());
    dlg.LoadSettingsFrom(m_ini); // no file at all: own music is off
    g_ownMusicPlaying = 1;
    dlg.OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 0);
    g_ownMusicPlaying = 1;
}

TEST_F(MusicSettings, ThePlayListIsOutsideInput)
{
    CMusicSettingsDlg dlg;
    // A 200-byte directory and a UTF-8 file name, expected back byte for byte.
    const std::string longPath = "/music/" + std::string(200, 'x') + "/\xC3\xA9t\xC3\xA9.mp3";
    Load(dlg, "MusicSum=3\nMusicList0=/music/a.mp3\nMusicList2=" + longPath + "\n");
    ASSERT_EQ(dlg.m_trackCount, 3);
    EXPECT_EQ(dlg.m_tracks[0], "/music/a.mp3");
    EXPECT_EQ(dlg.m_tracks[1], ""); // a missing row is an empty row
    EXPECT_EQ(dlg.m_tracks[2], longPath);

    // Counts are clamped: an overlarge count gives kMaxMusicTracks and a negative count gives 0.
    Load(dlg, "MusicSum=2147483647\n");
    EXPECT_EQ(dlg.m_trackCount, kMaxMusicTracks);
    Load(dlg, "MusicSum=-4\n");
    EXPECT_EQ(dlg.m_trackCount, 0);
    EXPECT_TRUE(dlg.IsListEmpty());
}

} // namespace
