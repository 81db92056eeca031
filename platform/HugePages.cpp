/*
 * Reserves the buffer, asks the kernel for huge pages over its whole pages once capacity reaches 2
 * MiB, then resizes so the first touches fault them in.
 */
#include "platform/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

void ResizeInHugePages(std::vector<unsigned char>* buffer, std::size_t size)
{
    // Reserved (not yet touched) before the advice, filled after it.
    buffer->reserve(size);
    if (buffer->capacity() >= (std::size_t{2} << 20)) {
        constexpr std::uintptr_t kPage = 4096;
        const auto at = reinterpret_cast<std::uintptr_t>(buffer->data());
        // Start rounds up and end rounds down to 4096, keeping the advised range page-aligned and
        // inside the buffer: data at 0x1001 begins at 0x2000.
        const std::uintptr_t begin = (at + kPage - 1) & ~(kPage - 1);
        const std::uintptr_t end = (at + buffer->capacity()) & ~(kPage - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    buffer->resize(size);
}
