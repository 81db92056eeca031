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

// A view whose every frame takes longer than the tick, as on a slow machine.
class SlowFrames : public CWindowEvents {
public:
    int OnCreate() override
    {
        m_window->SetTimer(1, 40);
        m_created = true;
        return 0;
    }
    void OnSize(int, int) override {}
    void OnPaint() override {}
    void OnTimer(int) override
    {
        ++m_frames;
        m_starts.push_back(std::chrono::steady_clock::now());
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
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
    bool m_created = false;
    int m_frames = 0;
    std::vector<std::chrono::steady_clock::time_point> m_starts;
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
    stop.StartOnce(20000);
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
TEST(GLWindow, SlowFramesKeepToTheTickGrid)
{
    ASSERT_TRUE(EnsureWxApp());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tick grid", wxDefaultPosition, wxSize(200, 150));
    SlowFrames events;
    events.m_window = new CGLWindow(frame, &events);
    frame->Show();

    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(1500);
    loop.Run();
    events.m_window->KillTimer(1);

    ASSERT_GE(events.m_starts.size(), 6u);
    std::vector<double> gaps;
    for (size_t i = 1; i < events.m_starts.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(events.m_starts[i] -
                                                                 events.m_starts[i - 1])
                           .count());
    std::sort(gaps.begin(), gaps.end());
    // 80 ms on the grid; re-arming a whole tick after each frame gave 100.
    EXPECT_LT(gaps[gaps.size() / 2], 92.0);
    EXPECT_GT(gaps.front(), 60.0); // never two frames on one tick
    frame->Destroy();
    wxTheApp->ProcessIdle(); // deleted now, while its events object lives
}
