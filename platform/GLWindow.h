#pragma once
// The OpenGL child window (the stand-in for a plain child window with its
// device context, pixel format, rendering context, timers and cursor). It
// forwards window messages to a CWindowEvents object in the order the platform
// would deliver them, with one difference the toolkit forces: the rendering
// context can be made current only once the window is realised, so the
// creation message is delivered on the first paint, and size messages that
// arrived before it are replayed (the last one) right after it.
#include <GL/glew.h>

#include "platform/FramePacing.h"

#include <memory>
#include <string>
#include <wx/glcanvas.h>
#include <wx/timer.h>

// Virtual-key codes of the keys the program answers.
enum VirtualKey {
    VK_ESCAPE = 0x1B,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F4 = 0x73,
};

class CWindowEvents {
public:
    virtual ~CWindowEvents() = default;
    virtual int OnCreate() = 0;
    virtual void OnSize(int cx, int cy) = 0;
    virtual void OnPaint() = 0;
    virtual void OnTimer(int id) = 0;
    virtual void OnDestroy() = 0;
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnLButtonDown(int x, int y) = 0;
    virtual void OnLButtonUp(int x, int y) = 0;
    virtual void OnLButtonDblClk(int x, int y) = 0;
    virtual void OnMButtonUp(int x, int y) = 0;
    virtual void OnRButtonDown(int x, int y) = 0;
    // A key message on its way to the main frame; true when consumed.
    virtual bool PreTranslateKeyDown(int virtualKey) = 0;
    virtual bool OnCommand(int id) = 0;
};

class CGLWindow : public wxGLCanvas {
public:
    CGLWindow(wxWindow* parent, CWindowEvents* events);
    ~CGLWindow() override;

    // The pixel format (double-buffered RGBA, 24 colour bits, 32 depth bits
    // or the nearest the display offers) is chosen when the window is made;
    // false when the display offers none (no GLX, or no such visual), and the
    // toolkit then makes no window at all: it would never be painted.
    bool HasPixelFormat() const { return m_hasPixelFormat; }
    // Why the display offers no pixel format, for the user.
    static std::string NoPixelFormatReason();
    // Creates the rendering context for the window's pixel format, before
    // the window is shown, so that a display that gives none is known at
    // once; MakeCurrent makes it current once the window is realised.
    bool CreateContext();
    bool MakeCurrent();
    // A context that is current for this window.
    bool HasContext() const { return m_context != nullptr && m_current; }
    // Makes no context current and deletes the context, if any.
    void ReleaseContext();
    void Present();

    // Frames come on a grid of ticks (platform/FramePacing.h) that starts
    // when the timer is set.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    // The clock the grid is read from (the steady clock unless a test sets
    // its own, before the timer); the grid point the armed tick is due at.
    using ClockReader = FrameClock::time_point (*)();
    void SetClock(ClockReader now) { m_now = now; }
    FrameClock::time_point NextTickDue() const { return m_nextTick; }

    // Cursor from the program's resources; a missing resource changes nothing.
    void SetResourceCursor(int cursorId);
    void HideCursor();

    // Sends a command id to the events object after the current message.
    void PostCommand(int id);
    // Hands a key message to the window before its frame sees it (the
    // frame's message pre-translation calls this); true when consumed.
    bool DeliverKeyDown(int virtualKey);

private:
    enum class State { Waiting, Creating, Running, Destroyed };

    void HandlePaint(wxPaintEvent& event);
    void HandleSize(wxSizeEvent& event);
    void HandleTimer(wxTimerEvent& event);
    void HandleDestroy(wxWindowDestroyEvent& event);
    void HandleMouse(wxMouseEvent& event);

    CWindowEvents* m_events = nullptr;
    std::unique_ptr<wxGLContext> m_context;
    bool m_current = false;
    bool m_hasPixelFormat = false;
    State m_state = State::Waiting;
    wxSize m_pendingSize{0, 0};
    bool m_havePendingSize = false;
    wxTimer m_timer;
    int m_timerId = 0;
    int m_timerPeriod = 0;
    ClockReader m_now = &FrameClock::now;
    FrameClock::time_point m_nextTick{};
};

// Our virtual-key code of a toolkit key code; 0 for keys the program ignores.
int VirtualKeyFromWx(int keyCode);

// Size of the primary screen in pixels (system metrics).
wxSize PrimaryScreenSize();
