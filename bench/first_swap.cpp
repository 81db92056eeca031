// Preloaded into the program by bench/run_startup_bench.sh: at the first
// buffer swap it writes the wall-clock time (nanoseconds since the epoch) to
// the file named by FIRST_SWAP_FILE, so the script can take it from the time
// it noted just before exec, and the CPU time the process (all its threads)
// has used so far, which a busy machine disturbs far less. The swap itself is
// passed on unchanged. With SWAP_COUNT_FILE set it also keeps the number of
// swaps so far in that file (bench/run_side_by_side.sh counts frames by it).
#include <GL/glx.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Called after every swap, whichever interface made it.
void NoteSwap()
{
    static bool noted = false;
    static long long swaps = 0;
    static int countFile = -2;
    ++swaps;
    if (countFile == -2) {
        const char* name = std::getenv("SWAP_COUNT_FILE");
        countFile = name ? open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    }
    if (countFile >= 0) {
        char text[32];
        const int n = std::snprintf(text, sizeof text, "%20lld\n", swaps);
        if (n > 0 && pwrite(countFile, text, static_cast<size_t>(n), 0) < 0) {
            close(countFile);
            countFile = -1;
        }
    }
    if (noted)
        return;
    noted = true;
    struct timespec now;
    struct timespec cpu;
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const char* name = std::getenv("FIRST_SWAP_FILE");
    std::FILE* f = name ? std::fopen(name, "w") : nullptr;
    if (f) {
        std::fprintf(f, "%lld %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                     static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
        std::fclose(f);
    }
}

} // namespace

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static void (*real)(Display*, GLXDrawable) = nullptr;
    if (!real)
        real = reinterpret_cast<void (*)(Display*, GLXDrawable)>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    if (real)
        real(dpy, drawable);
    NoteSwap();
}

// The peer programs of the side-by-side benchmark swap through EGL.
extern "C" unsigned int eglSwapBuffers(void* dpy, void* surface)
{
    static unsigned int (*real)(void*, void*) = nullptr;
    if (!real)
        real = reinterpret_cast<unsigned int (*)(void*, void*)>(dlsym(RTLD_NEXT, "eglSwapBuffers"));
    const unsigned int done = real ? real(dpy, surface) : 0;
    NoteSwap();
    return done;
}
