#include "platform/InstanceLock.h"

#include "platform/PrivateFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

NamedMutexResult CreateNamedMutex(const std::string& name)
{
    const std::string folder = PrivateFolderPath();
    if (folder.empty())
        return NamedMutexResult::Unavailable;
    const std::string path = folder + name + ".lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return NamedMutexResult::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? NamedMutexResult::AlreadyExists : NamedMutexResult::Unavailable;
    }
    // Like the mutex handle, the descriptor stays open for the process's life.
    return NamedMutexResult::Acquired;
}
