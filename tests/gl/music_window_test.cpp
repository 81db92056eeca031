#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace fs = std::filesystem;

namespace {

bool EnsureWxApp()
{
    if (wxTheApp)
        return true;
    static int argc = 1;
    static char name[] = "tidelume_gl_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

bool IsTopLevelWindow(wxWindow* window)
{
    return wxTopLevelWindows.Find(window) != nullptr;
}

} // namespace

TEST(MusicWindow, LivesHiddenWithItsTimerAndGoesWithTheObject)
{
    ASSERT_TRUE(EnsureWxApp());
    char pattern[] = "/tmp/tidelume-musicwnd-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    fs::create_directories(dir + "/tidelume");
    fs::permissions(dir + "/tidelume", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(dir + "/tidelume/Tidelume.ini") << "[Custom Settings]\nOwnMusic=0\nCycMusic=1\n";

    auto* dlg = new CMusicSettingsDlg();
    ASSERT_TRUE(dlg->Create());
    wxDialog* window = dlg->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->ShouldPreventAppExit()); // never keeps the program running
    EXPECT_EQ(dlg->m_playMode, 1);                 // the section was loaded
    EXPECT_TRUE(dlg->Timer().IsRunning());
    EXPECT_EQ(dlg->Timer().GetInterval(), 200);

    // A tick of the window's timer reaches the decision.
    g_ownMusicPlaying = 1;
    dlg->Timer().Notify();
    EXPECT_EQ(g_ownMusicPlaying, 0);

    delete dlg;
    wxTheApp->ProcessIdle(); // where the toolkit deletes destroyed top-level windows
    EXPECT_FALSE(IsTopLevelWindow(window));

    g_ownMusicPlaying = 1;
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    fs::remove_all(dir);
}
