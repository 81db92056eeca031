#include "platform/ShaderCacheSeed.h"

#include "platform/PrivateFolder.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The driver's own folder name for its cache of one file per entry.
const char* const kCacheFolderName = "mesa_shader_cache";
// No entry of the driver comes near this; a larger file is not one.
constexpr off_t kMaxEntryBytes = 16 * 1024 * 1024;

// The driver's reading of a switch in the environment.
bool EnvironmentSwitchOn(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return false;
    for (const char* on : {"1", "true", "y", "yes"})
        if (strcasecmp(value, on) == 0)
            return true;
    return false;
}

bool IsHexName(const char* name, size_t length)
{
    if (std::strlen(name) != length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

std::vector<std::string> HexEntries(const std::string& folder, size_t length)
{
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get()))
        if (IsHexName(entry->d_name, length))
            names.emplace_back(entry->d_name);
    return names;
}

bool CopyEntry(const std::string& from, const std::string& to)
{
    struct stat info {};
    if (lstat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxEntryBytes)
        return false;
    if (access(to.c_str(), F_OK) == 0)
        return false;
    // Written aside, under a name of this process's own, and linked into
    // place, so that a driver reading the cache meanwhile never sees half an
    // entry and a start that ended halfway keeps no entry out. link() fails
    // when another start put the entry there meanwhile: theirs stays.
    const std::string temporary = to + ".seed" + std::to_string(getpid());
    std::error_code error;
    const bool ok = std::filesystem::copy_file(
                        from, temporary, std::filesystem::copy_options::overwrite_existing, error) &&
                    link(temporary.c_str(), to.c_str()) == 0;
    unlink(temporary.c_str());
    return ok;
}

} // namespace

std::string DriverShaderCacheFolder()
{
    if (EnvironmentSwitchOn("MESA_SHADER_CACHE_DISABLE") ||
        EnvironmentSwitchOn("MESA_DISK_CACHE_SINGLE_FILE"))
        return "";
    // The first of these that is set decides, as for the driver; an empty one
    // leaves the driver without a cache.
    for (const char* name : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME"}) {
        const char* base = std::getenv(name);
        if (base)
            return *base ? std::string(base) + "/" + kCacheFolderName : std::string();
    }
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.cache/" + kCacheFolderName;
    return "";
}

int SeedDriverShaderCache(const std::string& seedFolder, const std::string& cacheFolder)
{
    if (seedFolder.empty() || cacheFolder.empty())
        return 0;
    int copied = 0;
    bool cacheMade = false;
    for (const std::string& group : HexEntries(seedFolder, 2)) {
        const std::vector<std::string> entries = HexEntries(seedFolder + "/" + group, 38);
        if (entries.empty())
            continue;
        const std::string target = cacheFolder + "/" + group;
        if (!cacheMade) {
            // The driver's folder, made as the driver makes it, in a cache
            // home made as the program's own folder's is: with the folders
            // above it that are missing, which the driver would not make.
            const std::string parent = cacheFolder.substr(0, cacheFolder.rfind('/'));
            if (!parent.empty())
                MakeFolderWithParents(parent, 0700);
            mkdir(cacheFolder.c_str(), 0755);
            cacheMade = true;
        }
        if (mkdir(target.c_str(), 0755) != 0 && errno != EEXIST)
            continue;
        for (const std::string& entry : entries)
            if (CopyEntry(seedFolder + "/" + group + "/" + entry, target + "/" + entry))
                ++copied;
    }
    return copied;
}

std::string BuiltShaderCacheSeed()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "";
    path[n] = '\0';
    std::string folder(path);
    folder.erase(folder.rfind('/') + 1);
    folder += "shader-seed";
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? folder : "";
}
