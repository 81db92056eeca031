#include "platform/GLWindow.h"

#include "platform/FramePacing.h"
#include "platform/ResourceImages.h"

#include <GL/glx.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/utils.h>

namespace {

// The requested format first, then what a display is more likely to have:
// the platform's chooser also settles for the nearest format.
bool ChooseAttributes(wxGLAttributes* chosen)
{
    for (int depth : {32, 24, 16}) {
        wxGLAttributes attrs;
        attrs.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(8, 8, 8, 0).Depth(depth).EndList();
        if (wxGLCanvas::IsDisplaySupported(attrs)) {
            *chosen = attrs;
            return true;
        }
    }
    chosen->PlatformDefaults().Defaults().EndList();
    return false;
}

wxGLAttributes PixelFormat(bool* found)
{
    wxGLAttributes attrs;
    *found = ChooseAttributes(&attrs);
    return attrs;
}

bool g_pixelFormatFound = false;

} // namespace

CGLWindow::CGLWindow(wxWindow* parent, CWindowEvents* events)
    : wxGLCanvas(parent, PixelFormat(&g_pixelFormatFound), wxID_ANY, wxDefaultPosition,
                 wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_events(events),
      m_hasPixelFormat(g_pixelFormatFound && GetHandle() != nullptr),
      m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CGLWindow::HandlePaint, this);
    Bind(wxEVT_SIZE, &CGLWindow::HandleSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_TIMER, &CGLWindow::HandleTimer, this);
    Bind(wxEVT_DESTROY, &CGLWindow::HandleDestroy, this);
    for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK,
                      wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN})
        Bind(type, &CGLWindow::HandleMouse, this);
}

CGLWindow::~CGLWindow()
{
    m_timer.Stop();
    m_context.reset();
}

std::string CGLWindow::NoPixelFormatReason()
{
    int errorBase = 0;
    int eventBase = 0;
    Display* display = wxGetX11Display();
    if (!display || !glXQueryExtension(display, &errorBase, &eventBase))
        return "the display has no OpenGL (its X server offers no GLX)";
    return "the display offers no OpenGL visual with 8 bits a colour channel, double buffering "
           "and a depth buffer";
}

bool CGLWindow::CreateContext()
{
    if (!m_hasPixelFormat)
        return false;
    if (!m_context)
        m_context = std::make_unique<wxGLContext>(this);
    if (!m_context->IsOK()) {
        m_context.reset();
        return false;
    }
    return true;
}

bool CGLWindow::MakeCurrent()
{
    if (!CreateContext() || !m_context->SetCurrent(*this)) {
        m_context.reset();
        return false;
    }
    m_current = true;
    return true;
}

void CGLWindow::ReleaseContext()
{
    if (!m_context)
        return;
    if (m_current)
        glFinish();
    m_current = false;
    m_context.reset();
}

void CGLWindow::Present()
{
    if (HasContext())
        SwapBuffers();
}

void CGLWindow::SetTimer(int id, int milliseconds)
{
    m_timerId = id;
    m_timerPeriod = milliseconds;
    // One-shot ticks, each armed after its frame for the next point of the
    // grid that starts here.
    m_nextTick = m_now() + std::chrono::milliseconds(milliseconds);
    m_timer.StartOnce(milliseconds > 0 ? milliseconds : 1);
}

void CGLWindow::KillTimer(int id)
{
    if (id == m_timerId) {
        m_timer.Stop();
        m_timerPeriod = 0;
    }
}

void CGLWindow::SetResourceCursor(int cursorId)
{
    const wxCursor cursor = LoadCursorResource(cursorId);
    if (cursor.IsOk())
        SetCursor(cursor);
}

void CGLWindow::HideCursor()
{
    SetCursor(wxCursor(wxCURSOR_BLANK));
}

void CGLWindow::PostCommand(int id)
{
    CallAfter([this, id] {
        if (m_state == State::Running)
            m_events->OnCommand(id);
    });
}

void CGLWindow::HandlePaint(wxPaintEvent&)
{
    wxPaintDC validate(this);
    if (m_state == State::Waiting) {
        // A message box shown during creation runs a nested loop: the state
        // keeps every handler away from the half-built view until it is done.
        m_state = State::Creating;
        const int created = m_events->OnCreate();
        m_state = created == 0 ? State::Running : State::Destroyed;
        if (m_state != State::Running)
            return;
        if (m_havePendingSize)
            m_events->OnSize(m_pendingSize.x, m_pendingSize.y);
    }
    if (m_state == State::Running)
        m_events->OnPaint();
}

void CGLWindow::HandleSize(wxSizeEvent& event)
{
    m_pendingSize = event.GetSize();
    m_havePendingSize = true;
    if (m_state == State::Running)
        m_events->OnSize(m_pendingSize.x, m_pendingSize.y);
    event.Skip();
}

void CGLWindow::HandleTimer(wxTimerEvent&)
{
    if (m_state != State::Running || m_timerPeriod <= 0)
        return;
    const FrameClock::time_point due = m_nextTick;
    m_events->OnTimer(m_timerId);
    // The frame may have killed the timer or closed the window.
    if (m_state != State::Running || m_timerPeriod <= 0)
        return;
    // Ticks that fell due during a slow frame are dropped, not worked off:
    // the next frame comes at the next grid point, and the timer is armed
    // for at least a millisecond, so the toolkit always reaches its idle work
    // between frames (deferred window deletion among it, so Escape ends the
    // program on a machine slower than the tick).
    const FrameClock::time_point now = m_now();
    m_nextTick = NextFrameDue(due, now, std::chrono::milliseconds(m_timerPeriod));
    m_timer.StartOnce(MillisecondsUntil(m_nextTick, now));
}

void CGLWindow::HandleDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != this || m_state == State::Destroyed)
        return;
    const bool wasCreated = m_state != State::Waiting;
    m_state = State::Destroyed;
    m_timer.Stop();
    if (wasCreated)
        m_events->OnDestroy();
}

void CGLWindow::HandleMouse(wxMouseEvent& event)
{
    event.Skip();
    if (m_state != State::Running)
        return;
    const int x = event.GetX();
    const int y = event.GetY();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION)
        m_events->OnMouseMove(x, y);
    else if (type == wxEVT_LEFT_DOWN) {
        SetFocus();
        m_events->OnLButtonDown(x, y);
    } else if (type == wxEVT_LEFT_UP)
        m_events->OnLButtonUp(x, y);
    else if (type == wxEVT_LEFT_DCLICK)
        m_events->OnLButtonDblClk(x, y);
    else if (type == wxEVT_MIDDLE_UP)
        m_events->OnMButtonUp(x, y);
    else if (type == wxEVT_RIGHT_DOWN)
        m_events->OnRButtonDown(x, y);
}

int VirtualKeyFromWx(int keyCode)
{
    switch (keyCode) {
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_F1: return VK_F1;
    case WXK_F2: return VK_F2;
    case WXK_F3: return VK_F3;
    case WXK_F4: return VK_F4;
    default: return 0;
    }
}

bool CGLWindow::DeliverKeyDown(int virtualKey)
{
    return m_state == State::Running && m_events->PreTranslateKeyDown(virtualKey);
}

wxSize PrimaryScreenSize()
{
    if (wxDisplay::GetCount() > 0)
        return wxDisplay(0u).GetGeometry().GetSize();
    return wxGetDisplaySize();
}
