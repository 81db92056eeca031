#include "platform/InstanceLock.h"

#include "platform/PrivateFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

NamedMutexResult LockDescriptor(int fd, const std::string& what, std::string* why)
{
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return NamedMutexResult::Acquired; // like the mutex handle, kept for the process's life
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK)
        return NamedMutexResult::AlreadyExists;
    if (why)
        *why = "cannot lock " + what + ": " + std::strerror(error);
    return NamedMutexResult::Unavailable;
}

// One lock of the folder stands in for every name of this process; all
// copies come to it the same way, as they all find the same lock files.
NamedMutexResult LockFolderInstead(const std::string& folder, std::string* why)
{
    static NamedMutexResult held = NamedMutexResult::Unavailable;
    if (held == NamedMutexResult::Acquired)
        return held;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (why)
            *why = "cannot open " + folder + ": " + std::strerror(errno);
        return NamedMutexResult::Unavailable;
    }
    held = LockDescriptor(fd, folder, why);
    return held;
}

} // namespace

NamedMutexResult CreateNamedMutex(const std::string& name, std::string* why)
{
    const std::string folder = PrivateFolderPath(why);
    if (folder.empty())
        return NamedMutexResult::Unavailable;
    const std::string path = folder + name + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        return LockDescriptor(fd, path, why);
    const std::string reason = "cannot open " + path + ": " + std::strerror(errno);
    const NamedMutexResult result = LockFolderInstead(folder, why);
    if (why && result == NamedMutexResult::Acquired)
        *why = reason + "; the folder is locked in its stead";
    else if (why && result == NamedMutexResult::Unavailable)
        *why = reason + "; " + *why;
    return result;
}
