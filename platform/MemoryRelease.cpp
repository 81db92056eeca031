#include "platform/MemoryRelease.h"

#include "platform/CodePages.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Below glibc's mmap threshold, so each piece comes from the heap's free
// chunks; large enough that most of it is whole pages.
constexpr size_t kPieceBytes = 32 * 1024;
// At most 128 MB of free memory is taken.
constexpr size_t kMaxPieces = 4096;
// The pause after each piece: spread over many frames, the interruptions
// cost each frame next to nothing.
constexpr useconds_t kPauseUs = 1000;

} // namespace

struct CMemoryRelease::State {
    std::vector<void*> pieces;
    std::atomic<bool> done{false};
};

CMemoryRelease::CMemoryRelease() = default;

// Pieces still being worked on stay with the thread (it holds the state).
CMemoryRelease::~CMemoryRelease() = default;

void CMemoryRelease::Start(size_t keepFree)
{
    if (m_started)
        return;
    m_started = true;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || (page & (page - 1)) != 0)
        return;
    auto state = std::make_shared<State>();
    try {
        state->pieces.reserve(kMaxPieces);
    } catch (const std::bad_alloc&) {
        return;
    }
    // The heap's free memory below its top (the top itself the heap gives
    // back when it grows large).
    const struct mallinfo2 info = mallinfo2();
    const size_t below = info.fordblks > info.keepcost ? info.fordblks - info.keepcost : 0;
    const size_t wanted = below > keepFree ? below - keepFree : 0;
    while (m_taken < wanted && state->pieces.size() < kMaxPieces) {
        const void* top = sbrk(0);
        void* piece = std::malloc(kPieceBytes);
        // A piece that grew the heap: the free memory is used up.
        if (!piece || sbrk(0) != top) {
            std::free(piece);
            break;
        }
        state->pieces.push_back(piece);
        m_taken += kPieceBytes;
    }
    m_state = state;
    try {
        std::thread([state, page] {
            const uintptr_t mask = ~(static_cast<uintptr_t>(page) - 1);
            for (void* piece : state->pieces) {
                // Whole pages inside the piece only: the heap's own records
                // of each piece lie just before it.
                const uintptr_t p = reinterpret_cast<uintptr_t>(piece);
                const uintptr_t begin = (p + static_cast<uintptr_t>(page) - 1) & mask;
                const uintptr_t end = (p + kPieceBytes) & mask;
                if (end > begin)
                    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
                usleep(kPauseUs);
            }
            DropLibraryCodePages("", kPauseUs);
            state->done.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error&) {
        state->done.store(true, std::memory_order_release);
    }
}

bool CMemoryRelease::Poll()
{
    if (!m_state)
        return m_started;
    if (!m_state->done.load(std::memory_order_acquire))
        return false;
    for (void* piece : m_state->pieces)
        std::free(piece);
    m_state.reset();
    return true;
}
