/*
 * Builds the music settings dialog with a settings file holding CycMusic=1, then checks what it
 * exposes. The window must be a hidden top-level one that never keeps the program alive. The
 * loaded play mode must be 1, and the timer must run every 200 ms. One tick must set
 * g_ownMusicPlaying to 0. After the delete, the window must leave the top-level list once idle
 * processing has run.
 */
#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

bool IsTopLevelWindow(wxWindow* window)
{
    return wxTopLevelWindows.Find(window) != nullptr;
}

} // namespace

TEST(MusicWindow, LivesHiddenWithItsTimerAndGoesWithTheObject)
{
    ASSERT_TRUE(fixture::EnsureWxApp());
    const fixture::ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // The dialog then reads Tidelume.ini from tidelume/ under the scratch folder, not from the
    // user's own cache.
    const fixture::ScopedEnv cache("XDG_CACHE_HOME", folder.Dir());
    fixture::WriteText(fixture::MakePrivateFolder(folder.Dir()) + "Tidelume.ini",
                       "[Custom Settings]\nOwnMusic=0\nCycMusic=1\n");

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
    // Runs the timer's handler at once, without waiting 200 ms on the event loop.
    dlg->Timer().Notify();
    EXPECT_EQ(g_ownMusicPlaying, 0);

    delete dlg;
    wxTheApp->ProcessIdle(); // where the toolkit deletes destroyed top-level windows
    EXPECT_FALSE(IsTopLevelWindow(window));

    g_ownMusicPlaying = 1;
}
