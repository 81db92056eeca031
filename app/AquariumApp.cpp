#include "app/AquariumApp.h"

#include "app/MainFrame.h"
#include "platform/InstanceLock.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

bool CAquariumApp::InitInstance()
{
    // Numbers in files and formats are written and read in the C locale
    // whatever the user's locale; GTK set it from the environment.
    std::setlocale(LC_NUMERIC, "C");

    // What keeps a lock from being taken is said once; a lock held by
    // another copy ends this start.
    std::string said;
    const auto take = [&said](const char* name) {
        std::string why;
        const NamedMutexResult lock = CreateNamedMutex(name, &why);
        if (lock != NamedMutexResult::AlreadyExists && !why.empty() && why != said)
            std::fprintf(stderr, "tidelume: single-instance lock: %s\n", why.c_str());
        said = why;
        return lock;
    };
    const NamedMutexResult first = take("DaredErAvuzori");
    if (first == NamedMutexResult::AlreadyExists)
        std::exit(0);
    const NamedMutexResult second = take("Tidelume");
    if (second == NamedMutexResult::AlreadyExists)
        return false;
    // No lock at all (no private folder, or a file system without locks):
    // the program runs all the same, as refusing would leave it unusable
    // until the folder is mended, while a second copy costs no data (the
    // settings file is only ever replaced whole).
    if (first == NamedMutexResult::Unavailable || second == NamedMutexResult::Unavailable)
        std::fputs("tidelume: running without the single-instance lock: a second start is not stopped\n",
                   stderr);

    SetAppName("Tidelume");
    wxInitAllImageHandlers();

    auto* frame = new CMainFrame();
    SetTopWindow(frame);
    if (!frame->LoadFrame()) {
        frame->Destroy();
        std::fprintf(stderr, "tidelume: the main window could not be created\n");
        return false;
    }
    frame->ShowMaximized();
    if (!frame->HasView())
        frame->SetFocus();
    return true;
}
