#include "platform/RegularFile.h"

#include "platform/HugePages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool NameFitsAPath(const std::string& path, std::string* why)
{
    if (path.size() <= kMaxPathBytes)
        return true;
    *why = "a name of " + std::to_string(path.size()) + " bytes, longer than a path can be (" +
           std::to_string(kMaxPathBytes) + ")";
    return false;
}

std::string ShownName(const std::string& path)
{
    // Enough to tell the row in a list; a settings file may hold megabytes.
    constexpr std::size_t kShownBytes = 200;
    if (path.size() <= kMaxPathBytes)
        return path;
    std::size_t end = kShownBytes;
    while (end > 0 && (static_cast<unsigned char>(path[end]) & 0xC0) == 0x80)
        --end; // path[end] continues a character: cut before that character
    return path.substr(0, end) + "...";
}

int OpenRegularFile(const std::string& path, std::string* why)
{
    if (path.empty()) {
        *why = "empty file name";
        return -1;
    }
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *why = "not a regular file";
        return -1;
    }
    // Reads from a regular file never block; the flag is dropped so that
    // libraries reading the descriptor see an ordinary one.
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>* bytes,
                     std::string* why)
{
    bytes->clear();
    const int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        close(fd);
        *why = "file too large";
        return false;
    }
    ResizeInHugePages(bytes, static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes->size()) {
        const ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the file shrank while being read: keep what is there
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes->resize(done);
    return true;
}

FileIdentity IdentifyFile(const std::string& path)
{
    FileIdentity id;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        id.error = errno;
        return id;
    }
    constexpr std::int64_t kNsPerSecond = 1000000000;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::int64_t>(st.st_size);
    id.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec;
    id.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * kNsPerSecond + st.st_ctim.tv_nsec;
    return id;
}
