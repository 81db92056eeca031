#include "platform/StartupHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Fixed, so that freeing a large block does not raise it to match: the
// driver's later blocks below it would then stay in the heap for good.
constexpr int kMmapThreshold = 4 * 1024 * 1024;
// glibc's largest threshold: while the heap is grown ahead, a block up to
// this size comes from the heap.
constexpr int kMmapThresholdMax = 32 * 1024 * 1024;
// What start-up uses of the heap, with room: untouched, it costs address
// space only.
constexpr int kStartupTopPad = 192 * 1024 * 1024;
// glibc's default.
constexpr int kTopPad = 128 * 1024;

uintptr_t g_advisedBegin = 0;
uintptr_t g_advisedEnd = 0;

uintptr_t Break()
{
    void* end = sbrk(0);
    return end == reinterpret_cast<void*>(-1) ? 0 : reinterpret_cast<uintptr_t>(end);
}

} // namespace

unsigned long BeginStartupHeap()
{
    if (g_advisedEnd != 0)
        return 0;
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    const long page = sysconf(_SC_PAGESIZE);
    const uintptr_t before = Break();
    if (page <= 0 || (page & (page - 1)) != 0 || before == 0)
        return 0;
    // A block larger than the heap's top makes the heap grow by the block
    // and the pad.
    const size_t block = mallinfo2().keepcost + 1024 * 1024;
    if (block >= static_cast<size_t>(kMmapThresholdMax))
        return 0;
    mallopt(M_TOP_PAD, kStartupTopPad);
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdMax);
    void* volatile grown = std::malloc(block);
    std::free(grown);
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);

    const uintptr_t mask = ~(static_cast<uintptr_t>(page) - 1);
    const uintptr_t begin = (before + static_cast<uintptr_t>(page) - 1) & mask;
    const uintptr_t end = Break() & mask;
    if (end <= begin ||
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) != 0) {
        mallopt(M_TOP_PAD, kTopPad);
        return 0;
    }
    g_advisedBegin = begin;
    g_advisedEnd = end;
    return static_cast<unsigned long>(end - begin);
}

void EndStartupHeap()
{
    if (g_advisedEnd == 0)
        return;
    mallopt(M_TOP_PAD, kTopPad);
    // The heap may have given its top back meanwhile.
    const long page = sysconf(_SC_PAGESIZE);
    uintptr_t end = Break() & ~(static_cast<uintptr_t>(page) - 1);
    if (end > g_advisedEnd)
        end = g_advisedEnd;
    if (end > g_advisedBegin)
        madvise(reinterpret_cast<void*>(g_advisedBegin), end - g_advisedBegin, MADV_NOHUGEPAGE);
    g_advisedBegin = 0;
    g_advisedEnd = 0;
}
