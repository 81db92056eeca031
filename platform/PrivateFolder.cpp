/*
 * Finds or makes the per-user private folder under $XDG_CACHE_HOME or ~/.cache, then checks it
 * with lstat: it must be a real directory owned by the current user, and any group or other access
 * is removed with chmod to 0700. HomeFolder gives the fallback base; MakeFolderWithParents creates
 * missing folders from the top down.
 */
#include "platform/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string HomeFolder()
{
    // An empty HOME counts as unset, so the password database is asked next.
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()))
        return pw->pw_dir ? pw->pw_dir : "";
    return "";
}

} // namespace

// mkdir that tolerates an existing entry (what it is, and whose, the caller
// checks); one call when the folder above exists.
bool MakeFolderWithParents(const std::string& path, mode_t mode, std::string* why)
{
    if (mkdir(path.c_str(), mode) == 0 || errno == EEXIST)
        return true;
    const std::size_t slash = path.find_last_of('/');
    // slash > 0 stops the recursion at the root: for "/a" the slash is at 0, so no empty parent is
    // tried.
    if (errno == ENOENT && slash != std::string::npos && slash > 0) {
        if (!MakeFolderWithParents(path.substr(0, slash), mode, why))
            return false;
        if (mkdir(path.c_str(), mode) == 0 || errno == EEXIST)
            return true;
    }
    if (why)
        *why = "cannot create " + path + ": " + std::strerror(errno);
    return false;
}

std::string PrivateFolderPath(std::string* why)
{
    std::string base;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only an absolute value is used; a relative or empty one falls back to the home folder.
    if (cache && cache[0] == '/') {
        base = cache;
    } else {
        const std::string home = HomeFolder();
        if (home.empty()) {
            if (why)
                *why = "no home folder";
            return "";
        }
        base = home + "/.cache";
    }
    // Trailing slashes are cut so that "/c//" gives "/c/tidelume"; a lone "/" is kept.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string folder = base + "/tidelume";
    if (!MakeFolderWithParents(folder, 0700, why))
        return "";

    struct stat st {};
    // lstat does not follow links, so a symbolic link at this name fails the directory test.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (why)
            *why = folder + " is not a directory";
        return "";
    }
    if (st.st_uid != getuid()) {
        if (why)
            *why = folder + " belongs to another user";
        return "";
    }
    // Group or other access is removed; if chmod fails, the folder is refused.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) {
        if (why)
            *why = folder + " is open to other users";
        return "";
    }
    return folder + "/";
}
