#pragma once
// What the program tells a window manager, when one runs, about its top-level
// windows before they are first shown, and whether one runs.
#include <wx/gdicmn.h>

class wxTopLevelWindow;

// True when a window manager of the desktop's standard (one that names itself
// on the root window) manages the display's top-level windows: it, not the
// program, then maximises a window and keeps it off its panels.
bool WindowManagerRunning();

// A window made without border keeps the window manager's resizing function,
// so that it can still be maximised and resized: the toolkit grants that
// function only to windows with a border. Call before the window is shown.
void KeepResizeFunction(wxTopLevelWindow& window);

// Takes the window manager's frame and caption from a top-level window that is
// not shown yet (the window draws its own); false when the toolkit cannot, and
// the window keeps them.
bool RemoveWindowDecorations(wxTopLevelWindow* window);

// Where a window that fills `workArea` when maximised goes when the window
// manager un-maximises it: three quarters of the work area each way, centred
// in it.
wxRect RestoredRect(const wxRect& workArea);
