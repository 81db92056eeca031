// What the asset code calls outside the unscrambling, without the toolkit.
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/Resources.h"

void ShowMessageBox(const std::string&, const std::string&) {}
std::string PrivateFolderPath(std::string* why)
{
    if (why)
        *why = "none in the fuzzer";
    return std::string();
}
const EmbeddedResource g_embeddedResources[] = {{nullptr, 0, nullptr, 0u, 0u}};
