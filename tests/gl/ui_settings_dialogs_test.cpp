// The settings dialogs run for real: each opens modally, a simulated user
// clicks and types in it, and the settings file and the shared settings
// follow. Needs a display (run under Xvfb).
#include "app/Settings.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "tests/TestSupport.h"
#include "ui/AquariumSettingsDlg.h"
#include "ui/FishSettingsDlg.h"
#include "ui/PictureGrid.h"
#include "ui/PlantsSettingsDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

using fixture::EnsureWxApp;

// Keeps the toolkit running until `done` holds, for at least 30 s (counted
// in rounds, not read from a clock); what `done` says at the end.
bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 3000 && !done(); ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    return done();
}

// Runs `script` once the dialog's modal loop is running and the dialog is on
// the screen; should the script leave the dialog open, it is closed after a
// while so a failing step cannot hang the run.
class ModalScript : public wxTimer {
public:
    ModalScript(std::function<wxWindow*()> window, std::function<void(wxWindow*)> script)
        : m_window(std::move(window)), m_script(std::move(script))
    {
        Start(20);
    }
    void Notify() override
    {
        wxWindow* window = m_window();
        if (!window || !window->IsShownOnScreen())
            return;
        Stop();
        m_script(window);
        m_safety.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (wxWindow* w = m_window())
                static_cast<CDialogWindow*>(w)->EndDialog(IDCANCEL);
        });
        m_safety.StartOnce(30000);
    }

private:
    std::function<wxWindow*()> m_window;
    std::function<void(wxWindow*)> m_script;
    wxTimer m_safety;
};

// Clicks at a point of the window once the pointer is there; true once the
// click has done what `done` checks.
bool ClickAt(wxWindow* window, const wxPoint& client, const std::function<bool()>& done)
{
    const wxPoint target = window->ClientToScreen(client);
    wxUIActionSimulator sim;
    sim.MouseMove(target);
    if (!WaitFor([&] { return wxGetMousePosition() == target; }))
        return false;
    sim.MouseClick();
    return WaitFor(done);
}

// The keyboard to the window, then the key; true once the key has done what
// `done` checks (a key that closes the dialog checks nothing).
bool PressKey(wxWindow* window, int key, const std::function<bool()>& done = [] { return true; })
{
    window->Raise();
    window->SetFocus();
    if (!WaitFor([&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && wxGetTopLevelParent(focus) == window;
        }))
        return false;
    wxUIActionSimulator sim;
    sim.Char(key);
    return WaitFor(done);
}

class RealDialog : public fixture::ScratchIniTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWxApp());
        ScratchIniTest::SetUp();
        g_settings = SharedSettings();
        ResetPlantOffsets();
    }
    void Write(const std::string& content) { fixture::WriteText(m_ini, content); }
    std::string Key(const char* section, const std::string& key) const
    {
        return CProfileReader(m_ini).GetString(section, key, "<missing>");
    }
};

wxPoint CellCenter(int cell)
{
    return GridCellRect(cell, 100, 90).GetPosition() + wxPoint(50, 45);
}

TEST_F(RealDialog, FishClicksAndKeysAreSavedAndPublishedWhileOpenAndOnEnter)
{
    Write("[Fish Number]\nFish3=1\n");
    CFishSettingsDlg dlg;
    dlg.m_iniPath = m_ini;
    bool publishedWhileOpen = false;
    ModalScript script([&dlg] { return dlg.Window(); }, [&](wxWindow* window) {
        ASSERT_TRUE(ClickAt(window, CellCenter(3), [&] { return dlg.m_selected == 3; }));
        ASSERT_TRUE(PressKey(window, 'A', [&] { return dlg.m_counts[3] == 2; }));
        // The Add button: a real click on the owner-drawn button.
        ASSERT_TRUE(ClickAt(window, DialogUnitsToPixels(50, 258, 39, 11).GetPosition() + wxPoint(20, 10),
                            [&] { return dlg.m_counts[3] == 3; }));
        publishedWhileOpen = WaitFor([] { return g_settings.m_fishCount[3] == 3; });
        ASSERT_TRUE(ClickAt(window, CellCenter(7), [&] { return dlg.m_selected == 7; }));
        ASSERT_TRUE(PressKey(window, 'A', [&] { return dlg.m_counts[7] == 1; }));
        PressKey(window, WXK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(publishedWhileOpen);
    EXPECT_EQ(dlg.m_selected, 7);
    EXPECT_EQ(dlg.m_counts[3], 3);
    EXPECT_EQ(Key(kFishSection, "Fish3"), "3");
    EXPECT_EQ(Key(kFishSection, "Fish7"), "1");
    EXPECT_EQ(g_settings.m_fishCount[7], 1);
    EXPECT_TRUE(g_settings.m_fishChanged[7]);
}

TEST_F(RealDialog, PlantMovesShowAtOnceAndEscapeSkipsTheLastSave)
{
    Write("[Plants Number]\nPlants4=1\nPlantsX4=2.000000\n");
    CPlantsSettingsDlg dlg;
    dlg.m_iniPath = m_ini;
    float xWhileOpen = 0.0f;
    ModalScript script([&dlg] { return dlg.Window(); }, [&](wxWindow* window) {
        ASSERT_TRUE(ClickAt(window, CellCenter(4), [&] { return dlg.m_selected == 4; }));
        ClickAt(window, DialogUnitsToPixels(50, 243, 58, 12).GetPosition() + wxPoint(30, 12), // Move Right
                [] { return g_plantOffsets[4].m_x != 2.0f; });
        xWhileOpen = g_plantOffsets[4].m_x;
        PressKey(window, WXK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FLOAT_EQ(xWhileOpen, 2.1f);
    EXPECT_EQ(g_movedPlant, 4);
    EXPECT_FLOAT_EQ(g_plantOffsets[4].m_x, 2.1f); // nothing is taken back
}

TEST_F(RealDialog, AquariumCheckSliderAndCloseBox)
{
    Write("[Aquarium Settings]\nCHECK LOCKFORE=0\nYINLIANG=32767\nFOGNONGDU=0\n");
    CAquariumSettingsDlg dlg;
    dlg.m_iniPath = m_ini;
    unsigned int volumeAfterPaging = 0;
    ModalScript script([&dlg] { return dlg.Window(); }, [&](wxWindow* window) {
        ASSERT_TRUE(ClickAt(window, DialogUnitsToPixels(57, 88, 8, 8).GetPosition() + wxPoint(8, 8), // lock foreground
                            [&] { return dlg.m_lockFore == 1; }));
        // Two clicks on the volume slider's track above the thumb: two pages
        // toward the top, the loud end.
        const wxPoint track = DialogUnitsToPixels(12, 40, 11, 146).GetPosition() + wxPoint(9, 30);
        for (int page = 0; page < 2; ++page) {
            const int before = dlg.m_volume;
            ASSERT_TRUE(ClickAt(window, track, [&] { return dlg.m_volume != before; })) << "page " << page;
        }
        volumeAfterPaging = GetWaveOutVolume();
        window->Close(); // the close box
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_lockFore, 1);
    EXPECT_LT(dlg.m_volume, 32767);
    EXPECT_EQ(volumeAfterPaging, WaveOutVolumeForSetting(dlg.m_volume));
    EXPECT_EQ(volumeAfterPaging & 0xFFFFu, volumeAfterPaging >> 16);
    EXPECT_EQ(Key(kAquariumSection, "CHECK LOCKFORE"), "1");
    EXPECT_EQ(Key(kAquariumSection, "YINLIANG"), std::to_string(dlg.m_volume));
    EXPECT_EQ(g_settings.m_lockFore, 1);
    EXPECT_EQ(g_settings.m_volume, dlg.m_volume);
}

} // namespace
