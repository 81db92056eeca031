// Preloaded into the program by bench/run_startup_bench.sh: at the first
// buffer swap it writes the wall-clock time (nanoseconds since the epoch) to
// the file named by FIRST_SWAP_FILE, so the script can take it from the time
// it noted just before exec, and the CPU time the process (all its threads)
// has used so far, which a busy machine disturbs far less. The swap itself is
// passed on unchanged.
#include <GL/glx.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static void (*real)(Display*, GLXDrawable) = nullptr;
    static bool noted = false;
    if (!real)
        real = reinterpret_cast<void (*)(Display*, GLXDrawable)>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    if (real)
        real(dpy, drawable);
    if (!noted) {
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
}
