#include "app/Assets.h"

#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"

#include <cstdio>

std::string GetTempFolder()
{
    std::string why;
    std::string folder = PrivateFolderPath(&why);
    if (folder.empty()) {
        std::fprintf(stderr, "tidelume: %s\n", why.c_str());
        ShowMessageBox("Error Find TempPath.", "ERROR");
    }
    return folder;
}
