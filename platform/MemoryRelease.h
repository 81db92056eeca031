#pragma once
// Once the program has settled after start-up, memory that only start-up
// needed goes back to the system:
//  - the heap's free memory: the first frames, which the driver draws with
//    several times the storage of later frames, leave tens of megabytes free
//    but resident below the heap's top, and glibc gives back only the top;
//  - the resident pages of the libraries' and the program's code, the
//    driver's shader compiler above all (about 50 MB of code that start-up
//    ran and the frames do not): the kernel maps them again from its file
//    cache when the code runs again, so what the frames run is back within a
//    frame and the rest stays out.
// Giving pages back interrupts the processors that run the program's other
// threads, so done at once it would stall a frame for a hundred milliseconds
// or more (glibc's malloc_trim does just that). Here the program's thread
// only takes the free memory as pieces of its own (a fraction of a
// millisecond); a thread of its own gives their pages back one piece at a
// time, a millisecond apart, and the pieces are freed once it is done: their
// pages come back, zeroed, only when the memory is used again.
#include <cstddef>
#include <memory>

class CMemoryRelease {
public:
    CMemoryRelease();
    ~CMemoryRelease();
    CMemoryRelease(const CMemoryRelease&) = delete;
    CMemoryRelease& operator=(const CMemoryRelease&) = delete;

    // Takes the heap's free memory but `keepFree` bytes (left for the frames
    // that follow) and starts the thread; once only.
    void Start(size_t keepFree);
    // Frees the pieces once the thread is done. True when the release is
    // over; cheap otherwise.
    bool Poll();
    bool Started() const { return m_started; }
    // Bytes of free memory taken.
    size_t Taken() const { return m_taken; }

private:
    struct State;
    std::shared_ptr<State> m_state;
    bool m_started = false;
    size_t m_taken = 0;
};
