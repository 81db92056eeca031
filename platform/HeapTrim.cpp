#include "platform/HeapTrim.h"

#include <system_error>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TrimHeapInBackground()
{
#if defined(__GLIBC__)
    try {
        std::thread([] { malloc_trim(0); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the pages stay with the heap, which reuses them.
    }
#endif
}
