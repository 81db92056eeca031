// Times the view's frame (render, simulate, swap) over many ticks with the
// settings file of $XDG_CACHE_HOME/tidelume, and prints the figures.
// usage: tidelume_frame_bench [FRAMES]
#include "app/MainFrame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/timer.h>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        m_frames = wxApp::argc > 1 ? std::atoi(wxApp::argv[1].mb_str()) : 300;
        if (m_frames < 10)
            m_frames = 10;
        m_frame = new CMainFrame();
        if (!m_frame->LoadFrame())
            return false;
        m_frame->SetSize(wxDisplay(0u).GetClientArea());
        m_frame->Show();
        CallAfter([this] { Run(); });
        return true;
    }

private:
    void Run()
    {
        CAquariumView& view = m_frame->View();
        // Let the first paint run the GL start-up.
        for (int i = 0; i < 200 && (!view.Window() || !view.Window()->HasContext()); ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        if (!view.Window() || !view.Window()->HasContext()) {
            std::fprintf(stderr, "bench: no GL context\n");
            std::exit(1);
        }
        for (int i = 0; i < 20; ++i) // warm-up
            view.OnTimer(1);
        std::vector<double> ms;
        ms.reserve(m_frames);
        for (int i = 0; i < m_frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            view.OnTimer(1);
            const auto end = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0.0;
        for (double v : ms)
            sum += v;
        const wxSize size = view.Window()->GetClientSize();
        std::printf("frames %d at %dx%d: mean %.2f ms, median %.2f ms, p95 %.2f ms, max %.2f ms "
                    "(budget 40 ms)\n",
                    m_frames, size.x, size.y, sum / ms.size(), ms[ms.size() / 2],
                    ms[ms.size() * 95 / 100], ms.back());
        std::fflush(stdout);
        std::exit(0);
    }

    CMainFrame* m_frame = nullptr;
    int m_frames = 300;
};

} // namespace

wxIMPLEMENT_APP(BenchApp);
