#include "app/AquariumApp.h"

#include "app/MainFrame.h"
#include "platform/InstanceLock.h"

#include <clocale>
#include <cstdlib>
#include <wx/display.h>
#include <cstdio>

bool CAquariumApp::InitInstance()
{
    // Numbers in files and formats are written and read in the C locale
    // whatever the user's locale; GTK set it from the environment.
    std::setlocale(LC_NUMERIC, "C");

    if (CreateNamedMutex("DaredErAvuzori") == NamedMutexResult::AlreadyExists)
        std::exit(0);
    if (CreateNamedMutex("Tidelume") == NamedMutexResult::AlreadyExists)
        return false;

    SetAppName("Tidelume");
    wxInitAllImageHandlers();

    auto* frame = new CMainFrame();
    SetTopWindow(frame);
    if (!frame->LoadFrame()) {
        frame->Destroy();
        std::fprintf(stderr, "tidelume: the main window could not be created\n");
        return false;
    }
    const wxRect area = wxDisplay(0u).GetClientArea();
    frame->SetSize(area);
    frame->Maximize();
    frame->Show();
    if (!frame->HasView())
        frame->SetFocus();
    return true;
}
