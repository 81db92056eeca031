// Shows one settings dialog over the running tank, as the right-click menu
// does, lets it settle, captures the whole screen to a PNG and ends.
// usage: tidelume_show_dialog fish|plants|aquarium OUT.png [--no-tank]
// With --no-tank the dialog opens over a black window instead of the tank.
#include "app/MainFrame.h"
#include "platform/Sound.h"
#include "ui/AquariumSettingsDlg.h"
#include "ui/FishSettingsDlg.h"
#include "ui/PlantsSettingsDlg.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

// Time for the tank to start and for the dialog to paint and settle.
constexpr int kTankStartMs = 2500;
// The capture step is armed 500 ms after Prepare runs, so the picture is taken about kSettleMs +
// 500 = 2000 ms after the dialog opens.
constexpr int kSettleMs = 1500;

// Grabs the X root window rather than a wx window, so the picture holds everything on screen, the
// modal dialog over the frame included. Returns false when no display opens, the grab fails or the
// PNG cannot be written. The PNG handler it saves with is installed by wxInitAllImageHandlers in
// OnInit.
bool CaptureScreen(const std::string& path)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attrs;
    XGetWindowAttributes(display, root, &attrs);
    // ZPixmap gives one packed value per pixel, which XGetPixel reads back below.
    XImage* shot = XGetImage(display, root, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (!shot) {
        // The connection is closed on this failure path too, not only after a successful grab.
        XCloseDisplay(display);
        return false;
    }
    wxImage image(attrs.width, attrs.height);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < attrs.height; ++y) {
        for (int x = 0; x < attrs.width; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            // wxImage keeps RGB triples row by row, so pixel (x, y) starts at (y * width + x) * 3;
            // on a 640-wide screen, x 2, y 1 starts at byte (640 + 2) * 3 = 1926.
            unsigned char* out = rgb + (static_cast<size_t>(y) * attrs.width + x) * 3;
            // The masks take red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7 of
            // the X pixel value.
            out[0] = (p >> 16) & 0xff;
            out[1] = (p >> 8) & 0xff;
            out[2] = p & 0xff;
        }
    }
    // The X image and connection are released before the save, which needs only the wx copy.
    XDestroyImage(shot);
    XCloseDisplay(display);
    return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

// A one-shot timer that runs a function, also inside a modal loop.
class CallLater : public wxTimer {
public:
    // Replaces the stored action and arms one shot; a second call before the first fires restarts
    // the timer with the new action.
    void Run(int milliseconds, std::function<void()> action)
    {
        m_action = std::move(action);
        StartOnce(milliseconds);
    }
    // wxTimer notifications are dispatched by whichever event loop is running, the nested one
    // inside DoModal included, which is how the settle and capture steps fire while DoModal
    // blocks.
    void Notify() override { m_action(); }

private:
    std::function<void()> m_action;
};

class ShowDialogApp : public wxApp {
public:
    bool OnInit() override
    {
        // argc and argv are wxApp's own members; returning false from OnInit ends the app before
        // any window opens.
        if (argc < 3) {
            std::fprintf(stderr, "usage: tidelume_show_dialog fish|plants|aquarium OUT.png [--no-tank]\n");
            return false;
        }
        m_which = argv[1].ToStdString();
        m_out = argv[2].ToStdString();
        // Only a fourth argument equal to --no-tank drops the tank; any other fourth word keeps
        // it.
        const bool tank = !(argc > 3 && argv[3] == "--no-tank");
        wxInitAllImageHandlers();
        const wxRect area = wxDisplay(0u).GetClientArea();
        if (tank) {
            auto* frame = new CMainFrame();
            SetTopWindow(frame);
            if (!frame->LoadFrame())
                return false;
            frame->ShowMaximized();
        } else {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "Tidelume", area.GetPosition(), area.GetSize(), wxBORDER_NONE);
            frame->SetBackgroundColour(*wxBLACK);
            frame->Show();
            SetTopWindow(frame);
        }
        // The black frame only needs 300 ms before the dialog opens, the tank kTankStartMs; the
        // timer fires from the main loop once OnInit has returned.
        m_open.Run(tank ? kTankStartMs : 300, [this] { OpenDialog(); });
        return true;
    }

private:
    // What a user would have done before the picture: a cell selected and
    // the pointer resting on a button.
    void Prepare(wxWindow* window, const wxPoint& cellCenter, const wxPoint& hoverPoint)
    {
        // Each wxYield lets the synthesized event be handled before the next one, so the click
        // lands where the pointer was moved and the pointer ends resting on the hover point.
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(cellCenter));
        wxYield();
        sim.MouseClick();
        wxYield();
        sim.MouseMove(window->ClientToScreen(hoverPoint));
        wxYield();
    }

    void Finish(wxWindow* window)
    {
        const bool saved = CaptureScreen(m_out);
        if (!saved)
            std::fprintf(stderr, "tidelume_show_dialog: cannot capture the screen into %s\n", m_out.c_str());
        // The status is stored before Close; closing the dialog window ends its DoModal, and
        // OpenDialog then exits with this value.
        m_status = saved ? 0 : 1;
        window->Close();
    }

    // Each dialog lives in this stack frame, and the timer lambdas hold it by reference; they fire
    // only while DoModal is running here. An unknown name skips the dialog and exits with the
    // initial status 1.
    void OpenDialog()
    {
        if (m_which == "fish") {
            CFishSettingsDlg dlg(nullptr);
            m_settle.Run(kSettleMs, [this, &dlg] {
                // Both points are client coordinates of the dialog window: first the cell that is
                // clicked, then where the pointer rests. Each dialog has its own pair.
                Prepare(dlg.Window(), {252, 167}, {160, 527});
                m_capture.Run(500, [this, &dlg] { Finish(dlg.Window()); });
            });
            dlg.DoModal();
        } else if (m_which == "plants") {
            CPlantsSettingsDlg dlg(nullptr);
            m_settle.Run(kSettleMs, [this, &dlg] {
                Prepare(dlg.Window(), {152, 167}, {60, 497});
                m_capture.Run(500, [this, &dlg] { Finish(dlg.Window()); });
            });
            dlg.DoModal();
        } else if (m_which == "aquarium") {
            CAquariumSettingsDlg dlg(nullptr);
            m_settle.Run(kSettleMs, [this, &dlg] {
                Prepare(dlg.Window(), {124, 294}, {290, 125});
                m_capture.Run(500, [this, &dlg] { Finish(dlg.Window()); });
            });
            dlg.DoModal();
        } else {
            std::fprintf(stderr, "tidelume_show_dialog: no dialog named %s\n", m_which.c_str());
        }
        SoundClose();
        // std::exit ends the process without returning to the wx main loop, which is why
        // SoundClose is called first; the exit code is 0 only when Finish saved the picture.
        std::exit(m_status);
    }

    std::string m_which;
    std::string m_out;
    // Starts at 1, so any path that does not reach a successful capture exits as a failure.
    int m_status = 1;
    CallLater m_open;
    // Separate timers are needed because m_settle's action arms m_capture from inside its own
    // Notify.
    CallLater m_settle;
    CallLater m_capture;
};

} // namespace

wxIMPLEMENT_APP(ShowDialogApp);
