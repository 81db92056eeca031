#include "platform/CodePages.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct DropRequest {
    const char* nameContains;
    uintptr_t page;
    std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
};

// Pieces of a range given back at once when pausing.
constexpr uintptr_t kStepBytes = 1024 * 1024;

int DropObjectCode(dl_phdr_info* info, size_t, void* data)
{
    auto* request = static_cast<DropRequest*>(data);
    // The program itself has no name: it is taken only with every library.
    const char* name = info->dlpi_name ? info->dlpi_name : "";
    if (std::strstr(name, "linux-vdso") || !std::strstr(name, request->nameContains))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // Executable and never writable: pages that are always the file's.
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W))
            continue;
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        const uintptr_t begin = start & ~(request->page - 1);
        const uintptr_t end = (start + segment.p_memsz) & ~(request->page - 1);
        if (end > begin)
            request->ranges.emplace_back(begin, end);
    }
    return 0;
}

} // namespace

unsigned long DropLibraryCodePages(const char* nameContains, unsigned pauseUs)
{
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || (page & (page - 1)) != 0 || !nameContains)
        return 0;
    DropRequest request{nameContains, static_cast<uintptr_t>(page), {}};
    // The ranges are collected first: the loader's lock is not held while
    // pausing.
    dl_iterate_phdr(DropObjectCode, &request);
    unsigned long dropped = 0;
    for (const auto& [begin, end] : request.ranges) {
        const uintptr_t step = pauseUs ? kStepBytes : end - begin;
        for (uintptr_t at = begin; at < end; at += step) {
            const uintptr_t size = end - at < step ? end - at : step;
            if (madvise(reinterpret_cast<void*>(at), size, MADV_DONTNEED) == 0)
                dropped += size;
            if (pauseUs)
                usleep(pauseUs);
        }
    }
    return dropped;
}
