// The GL child window under a real toolkit loop.
#include "platform/GLWindow.h"
#include "tests/TestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include <algorithm>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

namespace {

using fixture::EnsureWxApp;

// The clock of the tick-grid test: its time passes only as the frames say.
FrameClock::time_point g_testNow{};
FrameClock::time_point TestNow() { return g_testNow; }

// A view whose every frame takes longer than the tick, as on a slow machine:
// it sleeps, or on the test's clock each tick comes when it is due and the
// frame takes its time on that clock.
class SlowFrames : public CWindowEvents {
public:
    static constexpr int kTickMs = 40;
    static constexpr int kFrameMs = 60;

    int OnCreate() override
    {
        m_window->SetTimer(1, kTickMs);
        m_created = true;
        return 0;
    }
    void OnSize(int, int) override {}
    void OnPaint() override {}
    void OnTimer(int) override
    {
        ++m_frames;
        if (!m_onTestClock) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMs));
            return;
        }
        g_testNow = std::max(g_testNow, m_window->NextTickDue());
        m_starts.push_back(g_testNow);
        g_testNow += std::chrono::milliseconds(kFrameMs);
    }
    void OnDestroy() override {}
    void OnMouseMove(int, int) override {}
    void OnLButtonDown(int, int) override {}
    void OnLButtonUp(int, int) override {}
    void OnLButtonDblClk(int, int) override {}
    void OnMButtonUp(int, int) override {}
    void OnRButtonDown(int, int) override {}
    bool PreTranslateKeyDown(int) override { return false; }
    bool OnCommand(int) override { return false; }

    CGLWindow* m_window = nullptr;
    bool m_onTestClock = false;
    bool m_created = false;
    int m_frames = 0;
    std::vector<FrameClock::time_point> m_starts;
};

} // namespace

// Idle-time work (deferred calls, the deletion of a closed frame) must still
// run while frames are slower than the tick.
TEST(GLWindow, SlowFramesLeaveTheLoopItsIdleTime)
{
    ASSERT_TRUE(EnsureWxApp());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "slow frames", wxDefaultPosition, wxSize(200, 150));
    SlowFrames events;
    events.m_window = new CGLWindow(frame, &events);
    frame->Show();

    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    bool idleWorkDone = false;
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(60000); // only if idle work never comes
    // Deferred calls run at idle time; posting one once frames have started
    // (on a loaded machine the first frame may come late).
    wxTimer post;
    post.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (events.m_frames <= 2)
            return;
        post.Stop();
        wxTheApp->CallAfter([&] {
            idleWorkDone = true;
            loop.Exit();
        });
    });
    post.Start(100);
    loop.Run();

    EXPECT_TRUE(events.m_created);
    EXPECT_GT(events.m_frames, 2);
    EXPECT_TRUE(idleWorkDone);
    events.m_window->KillTimer(1);
    frame->Destroy();
    wxTheApp->ProcessIdle(); // deleted now, while its events object lives
}

// Frames of 60 ms on a 40 ms tick come every other tick (80 ms apart): a slow
// frame drops only the tick that passed, not a whole period after its end.
// Judged on the test's clock, which only the frames move.
TEST(GLWindow, SlowFramesKeepToTheTickGrid)
{
    ASSERT_TRUE(EnsureWxApp());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tick grid", wxDefaultPosition, wxSize(200, 150));
    SlowFrames events;
    events.m_onTestClock = true;
    events.m_window = new CGLWindow(frame, &events);
    events.m_window->SetClock(&TestNow);
    frame->Show();

    constexpr int kFrames = 8;
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    wxTimer stop; // only if frames stop coming
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(60000);
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (events.m_frames >= kFrames)
            loop.Exit();
    });
    watch.Start(20);
    loop.Run();
    events.m_window->KillTimer(1);

    ASSERT_GE(events.m_starts.size(), static_cast<size_t>(kFrames));
    for (size_t i = 1; i < events.m_starts.size(); ++i)
        // On the grid; re-arming a whole tick after each frame gave 100.
        EXPECT_EQ(events.m_starts[i] - events.m_starts[i - 1], std::chrono::milliseconds(80)) << "frame " << i;
    frame->Destroy();
    wxTheApp->ProcessIdle(); // deleted now, while its events object lives
}
