#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <cstdint>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Asks for the buffer's memory in huge pages where the kernel offers them:
// filling 64 MB then takes 32 page faults instead of 16384, which on a
// virtual machine is most of the time the read takes.
void AdviseHugePages(unsigned char* data, std::size_t size)
{
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kPage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace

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
    // Reserved (not yet touched) before the advice, filled after it.
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    if (bytes->capacity() >= (2u << 20))
        AdviseHugePages(bytes->data(), bytes->capacity());
    bytes->resize(static_cast<std::size_t>(st.st_size));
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
