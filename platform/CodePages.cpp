#include "platform/CodePages.h"

#include <cstdint>
#include <cstring>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct DropRequest {
    const char* nameContains;
    uintptr_t page;
    unsigned long dropped;
};

int DropObjectCode(dl_phdr_info* info, size_t, void* data)
{
    auto* request = static_cast<DropRequest*>(data);
    // The program itself (empty name) and the vDSO are left alone.
    if (!info->dlpi_name || !info->dlpi_name[0] || std::strstr(info->dlpi_name, "linux-vdso"))
        return 0;
    if (!std::strstr(info->dlpi_name, request->nameContains))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // Executable and never writable: pages that are always the file's.
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W))
            continue;
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        const uintptr_t begin = start & ~(request->page - 1);
        const uintptr_t end = (start + segment.p_memsz) & ~(request->page - 1);
        if (end > begin && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0)
            request->dropped += end - begin;
    }
    return 0;
}

} // namespace

unsigned long DropLibraryCodePages(const char* nameContains)
{
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || (page & (page - 1)) != 0 || !nameContains)
        return 0;
    DropRequest request{nameContains, static_cast<uintptr_t>(page), 0};
    dl_iterate_phdr(DropObjectCode, &request);
    return request.dropped;
}
