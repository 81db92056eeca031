// Keys, commands and the per-tick bookkeeping of the view, without a window.
#include "app/AquariumView.h"
#include "app/CommandIds.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One row of the command table: a command id, and whether the view keeps it as the tool instead of
// running a dialog.
struct CommandCase {
    int id;
    bool isTool;
};

// The dialogs themselves are tested on their own; here only which one runs.
class DialogRecordingView : public CAquariumView {
public:
    // Records the id instead of opening a dialog, so the test sees which dialog would run without
    // a window.
    void RunSettingsDialog(int id) override { m_dialogsRun.push_back(id); }
    std::vector<int> m_dialogsRun;
};

class ViewCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ViewCommands, ToolsAreRememberedAndDialogsLastOneTick)
{
    DialogRecordingView view;
    view.PreTranslateKeyDown(VK_F3); // choose a tool that differs from every id below
    const CommandCase c = GetParam();

    view.OnCommand(c.id);
    // A dialog command sets m_currentTool for the current tick only, and the palette keeps showing
    // the F3 tool.
    EXPECT_EQ(view.m_dialogsRun, c.isTool ? std::vector<int>{} : std::vector<int>{c.id});
    EXPECT_EQ(view.m_currentTool, c.id);
    EXPECT_EQ(view.m_toolPalette.m_selectedTool, c.isTool ? c.id : ID_RIPPLE);

    view.OnTimer(1); // without a context the frame draws nothing
    // After one timer tick, a dialog command gives way to the tool chosen with F3, while a tool
    // command stays.
    EXPECT_EQ(view.m_currentTool, c.isTool ? c.id : ID_RIPPLE);
}

INSTANTIATE_TEST_SUITE_P(CommandTable, ViewCommands,
                         ::testing::Values(CommandCase{ID_FEED_FISH, true},
                                           CommandCase{ID_HIDE_CURSOR, true},
                                           CommandCase{ID_FISH_SETTINGS, false},
                                           CommandCase{ID_PLANTS_SETTINGS, false},
                                           CommandCase{ID_AQUARIUM_SETTINGS, false},
                                           // an id without a meaning becomes a tool
                                           CommandCase{4242, true}));

TEST(ViewCommandsDeath, ExitEndsTheProcessWithCodeZero)
{
    // The threadsafe style runs the child as a fresh run of the test binary, so only the statement
    // inside EXPECT_EXIT executes there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CAquariumView view;
            view.OnCommand(ID_EXIT);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ViewKeys, FunctionKeysSetToolAtOnceAndF1TogglesHelp)
{
    CAquariumView view;
    EXPECT_EQ(view.m_currentTool, ID_FEED_FISH);
    // A new view starts with the feed tool and the help overlay shown.
    EXPECT_TRUE(view.m_showHelp);

    const struct {
        int key;
        int tool;
    } keys[] = {{VK_F3, ID_RIPPLE}, {VK_F4, ID_HIDE_CURSOR}, {VK_F2, ID_FEED_FISH}};
    for (const auto& k : keys) {
        EXPECT_FALSE(view.PreTranslateKeyDown(k.key)); // never consumed
        EXPECT_EQ(view.m_currentTool, k.tool);
        EXPECT_EQ(view.m_toolPalette.m_selectedTool, k.tool);
    }

    // Each F1 press flips m_showHelp.
    view.PreTranslateKeyDown(VK_F1);
    EXPECT_FALSE(view.m_showHelp);
    view.PreTranslateKeyDown(VK_F1);
    EXPECT_TRUE(view.m_showHelp);

    // Escape is the frame's; the view leaves every state alone.
    view.PreTranslateKeyDown(VK_ESCAPE);
    EXPECT_EQ(view.m_currentTool, ID_FEED_FISH);
    EXPECT_TRUE(view.m_showHelp);
}

TEST(ViewMouse, FeedClickIsPendingOnceAndOtherToolsKeepTheButtonDown)
{
    CAquariumView view;
    // The feed tool is the default, so a left press records a pending click and its position.
    view.OnLButtonDown(10, 20);
    EXPECT_TRUE(view.m_feedClick);
    EXPECT_EQ(view.m_mouseX, 10);
    EXPECT_EQ(view.m_mouseY, 20);
    view.OnLButtonUp(10, 20);
    EXPECT_FALSE(view.m_buttonDown);

    // The second press of a double click is not a click.
    view.m_feedClick = false;
    view.OnLButtonDblClk(10, 20);
    EXPECT_FALSE(view.m_feedClick);

    // With the F3 tool, releasing the left button does not end the press, while releasing the
    // middle button does.
    view.PreTranslateKeyDown(VK_F3);
    view.OnLButtonDown(5, 5);
    EXPECT_FALSE(view.m_feedClick);
    view.OnLButtonUp(5, 5);
    EXPECT_TRUE(view.m_buttonDown);
    view.OnMButtonUp(5, 5);
    EXPECT_FALSE(view.m_buttonDown);
}

TEST(HelpOverlay, ShownForExactlyOneHundredFramesThenHidden)
{
    // g_helpFrameCount outlives any view, so each help test resets it before starting.
    g_helpFrameCount = 0;
    CAquariumView view;
    for (int frame = 1; frame <= 100; ++frame)
        ASSERT_TRUE(view.CountHelpFrame()) << "frame " << frame;
    // The 101st call hides the overlay and returns the counter to 0.
    EXPECT_FALSE(view.CountHelpFrame());
    EXPECT_EQ(g_helpFrameCount, 0);

    // After the limit hid it, F1 shows it for a full 100 frames again.
    view.PreTranslateKeyDown(VK_F1);
    int shown = 0;
    while (view.CountHelpFrame())
        ++shown;
    EXPECT_EQ(shown, 100);
}

TEST(HelpOverlay, F1HidesAtOnceAndShowingAgainContinuesTheCount)
{
    g_helpFrameCount = 0;
    CAquariumView view;
    for (int frame = 0; frame < 30; ++frame)
        view.CountHelpFrame();
    view.PreTranslateKeyDown(VK_F1);
    EXPECT_FALSE(view.CountHelpFrame());
    view.PreTranslateKeyDown(VK_F1);
    int shown = 0;
    while (view.CountHelpFrame())
        ++shown;
    // The 30 frames counted before hiding are kept, so only 70 remain.
    EXPECT_EQ(shown, 70);
}

// Client size, non-power-of-two flag and size limit, followed by the expected width and height.
struct ShadowCase {
    int cx, cy;
    bool npot;
    int maxSize;
    int w, h;
};

TEST(ShadowMapSize, FollowsTheClientSizeWithinPowersOfTwoAndTheLimit)
{
    // Without npot, each side drops to the largest power of two not above it (1050 gives 1024,
    // 1000 gives 512), capped at maxSize (4000 gives 2048). With npot, sizes stay as they are up
    // to the cap. Zero becomes 1.
    const ShadowCase cases[] = {
        {1000, 1050, false, 2048, 512, 1024},
        {1024, 768, false, 2048, 1024, 512},
        {1100, 800, false, 2048, 1024, 512},
        {1300, 800, false, 2048, 1024, 512}, // same power of two as 1100
        {2100, 4000, false, 2048, 2048, 2048},
        {1280, 800, true, 2048, 1280, 800},
        {4000, 3000, true, 2048, 2048, 2048},
        {0, 0, false, 2048, 1, 1}, // the first size message of a window
        {0, 0, true, 2048, 1, 1},
        {1, 1, false, 2048, 1, 1},
    };
    for (const ShadowCase& c : cases) {
        // The -1 values make an output that was never written fail the comparison.
        int size[2] = {-1, -1};
        ShadowMapSizeFor(c.cx, c.cy, c.npot, c.maxSize, size);
        EXPECT_EQ(size[0], c.w) << c.cx << "x" << c.cy << " npot " << c.npot;
        EXPECT_EQ(size[1], c.h) << c.cx << "x" << c.cy << " npot " << c.npot;
    }
}

TEST(ViewSize, ZeroHeightIsTreatedAsOne)
{
    CAquariumView view;
    // A zero height is stored as 1, and the shadow map is still at least 1 by 1.
    view.OnSize(640, 0);
    EXPECT_EQ(g_windowSize[0], 640);
    EXPECT_EQ(g_windowSize[1], 1);
    EXPECT_GE(g_shadowMapSize[0], 1);
    EXPECT_GE(g_shadowMapSize[1], 1);
}

} // namespace
