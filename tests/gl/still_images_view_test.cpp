// The tank's still runs (floor, clusters, frozen plants) under a real view:
// each setting that changes what a run shows makes its image anew, and only
// its own; what changes what the runs are drawn after (a dialog's fish or
// plant switch, the help text, the window's size) makes them all anew; an
// unchanged frame makes none. Frames are drawn at the window's size.
#include "app/MainFrame.h"
#include "app/Settings.h"
#include "tests/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <wx/app.h>

namespace {

using fixture::EnsureWxApp;
using fixture::ScopedEnv;
using fixture::ScratchFolder;

struct Runs {
    bool floor, decoration, twig, frozen;
    bool operator==(const Runs& o) const
    {
        return floor == o.floor && decoration == o.decoration && twig == o.twig &&
               frozen == o.frozen;
    }
};

std::ostream& operator<<(std::ostream& out, const Runs& r)
{
    return out << "floor " << r.floor << ", decoration " << r.decoration << ", twig " << r.twig
               << ", frozen " << r.frozen;
}

Runs WithImages(const CAquariumView& view)
{
    return {view.m_floorLayer.HasImage(), view.m_decorationLayer.HasImage(),
            view.m_twigLayer.HasImage(), view.m_frozenLayer.HasImage()};
}

struct Made {
    int counts[4];
};

Made ImagesMade(const CAquariumView& view)
{
    return {{view.m_floorLayer.ImagesMade(), view.m_decorationLayer.ImagesMade(),
             view.m_twigLayer.ImagesMade(), view.m_frozenLayer.ImagesMade()}};
}

// Which runs made a new image between two counts.
Runs Remade(const Made& before, const Made& after)
{
    return {after.counts[0] > before.counts[0], after.counts[1] > before.counts[1],
            after.counts[2] > before.counts[2], after.counts[3] > before.counts[3]};
}

} // namespace

TEST(StillImagesInTheTank, WhatChangesARunMakesItsImageAnewAndNothingElseDoes)
{
    ASSERT_TRUE(EnsureWxApp());
    ScratchFolder home;
    ASSERT_FALSE(home.Path().empty());
    const ScopedEnv cache("XDG_CACHE_HOME", home.Dir());
    const ScopedEnv config("XDG_CONFIG_HOME", home.Dir());
    const ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    const ScopedEnv boxes("TIDELUME_NO_MESSAGE_BOXES", "1");
    std::string ini = "[Fish Number]\n";
    for (int n = 0; n < 25; ++n)
        ini += "Fish" + std::to_string(n) + "=0\n";
    ini += "[Plants Number]\n";
    for (int n = 0; n < 17; ++n)
        ini += "Plants" + std::to_string(n) + "=1\n";
    fixture::WriteText(fixture::MakePrivateFolder(home.Dir()) + "Tidelume.ini", ini);

    auto* frame = new CMainFrame();
    ASSERT_TRUE(frame->LoadFrame());
    frame->SetSize(480, 300);
    frame->Show();
    CAquariumView& view = frame->View();
    ASSERT_TRUE(fixture::YieldUntil([&] { return view.Window() && view.Window()->HasContext(); })) << "no GL context";
    if (!GLEW_VERSION_3_0) {
        frame->Destroy();
        GTEST_SKIP() << "the driver cannot make the images";
    }
    // Frames come only from here.
    view.Window()->KillTimer(kFrameTimer);
    const Runs all{true, true, true, true};
    for (int i = 0; i < 12 && !(WithImages(view) == all); ++i)
        view.OnTimer(kFrameTimer);
    ASSERT_EQ(WithImages(view), all);
    // Frames are drawn at the window's size, not the screen's.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const wxSize client = view.Window()->GetClientSize();
    EXPECT_EQ(viewport[2], client.x);
    EXPECT_EQ(viewport[3], client.y);

    // The runs a change leaves alone keep their image; the others are drawn
    // directly until the change has held for a frame, then made anew.
    const Runs none{false, false, false, false};
    const struct {
        const char* what;
        std::function<void()> change;
        Runs kept; // in the frame of the change
        Runs remade;
    } cases[] = {
        // First, so that the text's own end after its hundred frames falls
        // in no other case.
        {"the help text hidden", [&] { view.PreTranslateKeyDown(VK_F1); }, none, all},
        // The floor is drawn before a frame sets the fog: as drawn directly,
        // it takes the new density a frame later, and is made anew too.
        {"fog", [] { g_settings.m_fogDensity += 20; }, {true, false, false, false},
         all},
        {"relief style",
         [] { g_settings.m_background = (g_settings.m_background + 1) % 4; },
         // The frozen run holds the pebbles, whose stones follow the style.
         none, all},
        {"a second decoration cluster", [] { g_settings.m_plantCount[9] = 2; },
         {true, false, true, true}, {false, true, false, false}},
        {"the twig cluster moved", [] { g_plantOffsets[12].m_x += 3.0f; },
         {true, true, false, true}, {false, false, true, false}},
        {"the pebbles off", [] { g_settings.m_plantCount[16] = 0; },
         {true, true, true, false}, {false, false, false, true}},
        {"a warm tint",
         [] {
             g_settings.m_frontFixed = 1;
             g_settings.m_frontColor = 0x4080ff;
         },
         // The floor comes before the tint is applied.
         {true, false, false, false}, {false, true, true, true}},
        {"the same aquarium settings published again",
         [] { PublishAquariumSettings(g_settings); }, all, none},
        // The switches are read after the floor is drawn; the fish after
        // every run.
        {"a plant switched on in the dialog",
         [] {
             int counts[kPlantKindCount];
             for (int n = 0; n < kPlantKindCount; ++n)
                 counts[n] = HoldPlantSwitch(g_settings.m_plantCount[n]);
             counts[16] = 1;
             PublishPlantCounts(counts);
         },
         {true, false, false, false}, all},
        {"a fish added in the dialog",
         [] {
             int counts[kFishSpeciesCount] = {};
             counts[3] = 1;
             PublishFishCounts(counts);
         },
         all, all},
        // As the toolkit calls it on a size event (yielding for a real one
        // would let paints draw frames in between).
        {"the window's size", [&] { view.OnSize(520, 330); }, none, all},
    };
    for (const auto& c : cases) {
        const Made before = ImagesMade(view);
        c.change();
        view.OnTimer(kFrameTimer);
        EXPECT_EQ(WithImages(view), c.kept) << c.what;
        for (int i = 0; i < 8; ++i)
            view.OnTimer(kFrameTimer);
        EXPECT_EQ(WithImages(view), all) << c.what << ": the images come back";
        EXPECT_EQ(Remade(before, ImagesMade(view)), c.remade) << c.what;
    }

    // A tint that runs gives the plants a new colour every frame: their runs
    // are drawn directly while it runs; the floor keeps its image.
    SharedSettings running = g_settings;
    running.m_frontAutoGradient = 1;
    running.m_lockFore = 0;
    PublishAquariumSettings(running);
    for (int i = 0; i < 4; ++i) {
        view.OnTimer(kFrameTimer);
        EXPECT_EQ(WithImages(view), (Runs{true, false, false, false})) << "frame " << i;
    }
    running.m_lockFore = 1;
    PublishAquariumSettings(running);
    for (int i = 0; i < 8; ++i)
        view.OnTimer(kFrameTimer);
    EXPECT_EQ(WithImages(view), all) << "a locked tint: the images come back";

    // Nothing changes: the images stay, and none is made again.
    const Made settled = ImagesMade(view);
    for (int i = 0; i < 3; ++i)
        view.OnTimer(kFrameTimer);
    EXPECT_EQ(WithImages(view), all);
    EXPECT_EQ(Remade(settled, ImagesMade(view)), none);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
