#include "platform/WindowManager.h"

#include <X11/Xatom.h>
#include <dlfcn.h>
#include <X11/Xlib.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {

// The toolkit's bit for the resizing function in the window-manager hints
// (the Motif hints' bit, which the toolkit passes on as it is).
constexpr int kResizeFunction = 1 << 1;

bool g_noSuchWindow = false;

int NoteNoSuchWindow(Display*, XErrorEvent*)
{
    g_noSuchWindow = true;
    return 0;
}

// The window that `window` names as its window manager's, or None.
Window NamedManagerWindow(Display* display, Window window, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return named;
}

} // namespace

bool WindowManagerRunning()
{
    Display* display = wxGetX11Display();
    if (!display)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window manager = NamedManagerWindow(display, DefaultRootWindow(display), check);
    if (manager == None)
        return false;
    // The manager's window names itself as well; a name left behind by a
    // manager that has ended names a window that is gone, or another one.
    XSync(display, False);
    g_noSuchWindow = false;
    const XErrorHandler previous = XSetErrorHandler(NoteNoSuchWindow);
    const Window named = NamedManagerWindow(display, manager, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !g_noSuchWindow && named == manager;
}

void KeepResizeFunction(wxTopLevelWindow& window)
{
    // Handed to the window manager when the window is realised.
    window.m_gdkFunc |= kResizeFunction;
}

bool RemoveWindowDecorations(wxTopLevelWindow* window)
{
    // The toolkit offers no call for this once the window exists; its own
    // library does, and it is loaded in every process that has a window.
    using SetDecorated = void (*)(void*, int);
    auto* setDecorated = reinterpret_cast<SetDecorated>(dlsym(RTLD_DEFAULT, "gtk_window_set_decorated"));
    if (!setDecorated || !window || !window->GetHandle())
        return false;
    setDecorated(window->GetHandle(), 0);
    // The hints the toolkit hands the window manager when the window is
    // realised would otherwise ask for the frame and caption again.
    window->m_gdkDecor = 0;
    return true;
}

wxRect RestoredRect(const wxRect& workArea)
{
    const int width = workArea.width * 3 / 4;
    const int height = workArea.height * 3 / 4;
    return wxRect(workArea.x + (workArea.width - width) / 2, workArea.y + (workArea.height - height) / 2,
                  width, height);
}
