// Times the view's frame (render, simulate, swap) over many ticks with the
// settings file of $XDG_CACHE_HOME/tidelume, and prints the figures. With an
// output file it also writes the last frame shown as a binary PPM: the
// simulation is stepped by frames, not by the clock, so two builds given the
// same settings and frame count show the same tank.
// usage: tidelume_frame_bench [FRAMES [OUT.ppm]]
#include "app/MainFrame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <cstdlib>
#include <vector>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/timer.h>

namespace {

// Frames the start-up may paint before the benchmark takes over.
constexpr long kPaintSlack = 10;

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        m_frames = wxApp::argc > 1 ? std::atoi(wxApp::argv[1].mb_str()) : 300;
        if (m_frames < 10)
            m_frames = 10;
        if (wxApp::argc > 2)
            m_picture = wxApp::argv[2].ToStdString();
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
        // Frames come only from here from now on, so the count of frames
        // (and with it the tank shown) does not depend on timing.
        view.Window()->KillTimer(kFrameTimer);
        // Warm-up: the first frames make the images of what stays still;
        // their slowest shows the hitch a user would see after the start.
        double warmUpMax = 0.0;
        for (int i = 0; i < 20; ++i) {
            const auto start = std::chrono::steady_clock::now();
            view.OnTimer(1);
            const auto end = std::chrono::steady_clock::now();
            warmUpMax = std::max(warmUpMax, std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::vector<double> ms;
        std::vector<double> cpu;
        ms.reserve(m_frames);
        cpu.reserve(m_frames);
        const double cpuStart = ProcessCpuMs();
        for (int i = 0; i < m_frames; ++i) {
            const double cpuBefore = ProcessCpuMs();
            const auto start = std::chrono::steady_clock::now();
            view.OnTimer(1);
            const auto end = std::chrono::steady_clock::now();
            cpu.push_back(ProcessCpuMs() - cpuBefore);
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        const double cpuPerFrame = (ProcessCpuMs() - cpuStart) / m_frames;
        std::sort(ms.begin(), ms.end());
        std::sort(cpu.begin(), cpu.end());
        double sum = 0.0;
        for (double v : ms)
            sum += v;
        const wxSize size = view.Window()->GetClientSize();
        std::printf("frames %d at %dx%d: mean %.2f ms, median %.2f ms, p95 %.2f ms, max %.2f ms "
                    "(budget 40 ms); min %.2f ms, low quartile %.2f ms\n",
                    m_frames, size.x, size.y, sum / ms.size(), ms[ms.size() / 2],
                    ms[ms.size() * 95 / 100], ms.back(), ms.front(), ms[ms.size() / 4]);
        // Other load on the machine stretches the wall clock far more than
        // the work done: the low quartile of CPU time tracks the work.
        std::printf("CPU time of the program (all threads) per frame: %.2f ms (median %.2f, low "
                    "quartile %.2f, min %.2f)\n",
                    cpuPerFrame, cpu[cpu.size() / 2], cpu[cpu.size() / 4], cpu.front());
        std::printf("slowest of the 20 warm-up frames: %.2f ms\n", warmUpMax);
        std::fflush(stdout);
        // The picture after a fixed count of frames: start-up paints vary.
        const long shown = 20 + m_frames + kPaintSlack;
        if (!m_picture.empty() && view.FramesRendered() > shown) {
            std::fprintf(stderr, "bench: %ld frames before the picture\n", view.FramesRendered());
            std::exit(1);
        }
        while (!m_picture.empty() && view.FramesRendered() < shown)
            view.OnTimer(1);
        if (!m_picture.empty() && !WriteShownFrame(size.x, size.y)) {
            std::fprintf(stderr, "bench: cannot write %s\n", m_picture.c_str());
            std::exit(1);
        }
        std::exit(0);
    }

    static double ProcessCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    }

    // The picture just shown, top row first as a PPM wants it.
    bool WriteShownFrame(int width, int height) const
    {
        std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Mesa's software buffers keep the back buffer through a swap; its
        // front buffer is not read back from the window.
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        std::FILE* f = std::fopen(m_picture.c_str(), "wb");
        if (!f)
            return false;
        std::fprintf(f, "P6\n%d %d\n255\n", width, height);
        bool ok = true;
        for (int y = height - 1; y >= 0 && ok; --y)
            ok = std::fwrite(rgb.data() + static_cast<size_t>(y) * width * 3, 1,
                             static_cast<size_t>(width) * 3, f) == static_cast<size_t>(width) * 3;
        return std::fclose(f) == 0 && ok;
    }

    CMainFrame* m_frame = nullptr;
    int m_frames = 300;
    std::string m_picture;
};

} // namespace

wxIMPLEMENT_APP(BenchApp);
