#include "platform/Resources.h"

#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

const EmbeddedResource* FindEmbeddedResource(const char* type, int id)
{
    for (const EmbeddedResource* r = g_embeddedResources; r->type; ++r)
        if (r->id == id && std::strcmp(r->type, type) == 0)
            return r;
    return nullptr;
}

void DropEmbeddedResourcePages()
{
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (page == 0 || (page & (page - 1)) != 0)
        return;
    for (const EmbeddedResource* r = g_embeddedResources; r->type; ++r) {
        const uintptr_t begin = (reinterpret_cast<uintptr_t>(r->data) + page - 1) & ~(page - 1);
        const uintptr_t end = (reinterpret_cast<uintptr_t>(r->data) + r->size) & ~(page - 1);
        // Read-only pages of the program file: a later read maps them again.
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
}
