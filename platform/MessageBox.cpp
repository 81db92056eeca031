/*
 * Shows text in a modal wxWidgets OK box, or writes it to stderr when no wx application exists or
 * the variable is set.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/msgdlg.h>

void ShowMessageBox(const std::string& text, const std::string& caption)
{
    if (std::getenv("TIDELUME_NO_MESSAGE_BOXES") || !wxTheApp) {
        // An empty caption drops the ": " separator, so only the text is printed on the line.
        std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ",
                     text.c_str());
        return;
    }
    wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxOK);
}
