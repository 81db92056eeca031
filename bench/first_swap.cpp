// Preloaded into the program by bench/run_startup_bench.sh: at the first
// buffer swap it writes the wall-clock time (nanoseconds since the epoch) to
// the file named by FIRST_SWAP_FILE, so the script can take it from the time
// it noted just before exec, and the CPU time the process (all its threads)
// has used so far, which a busy machine disturbs far less. The swap itself is
// passed on unchanged. With SWAP_COUNT_FILE set it also keeps the number of
// swaps so far in that file (bench/run_side_by_side.sh counts frames by it).
// With SWAP_PICTURE_FILE set, the picture of swap number SWAP_PICTURE_AT
// (default 1) is read back from the back buffer just before that swap and
// written there as a binary PPM, and the program ends: the real program's
// first pictures, start-up included (bench/compare_pictures.sh). With
// SWAP_PAUSE_FILE set, once that file holds a swap number the swaps have
// reached, the file is removed and the program stops itself (SIGSTOP) with
// that picture on the screen, until it is sent SIGCONT: a test then sees a
// picture the program shows for some frames however slowly it looks
// (tests/program/lib.sh).
#include <GL/gl.h>
#include <GL/glx.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Writes the back buffer of the drawable as a PPM when this swap is the one
// asked for, then ends the program.
void TakePictureBeforeSwap(Display* dpy, GLXDrawable drawable)
{
    static long long swaps = 0;
    const char* name = std::getenv("SWAP_PICTURE_FILE");
    if (!name)
        return;
    const char* at = std::getenv("SWAP_PICTURE_AT");
    if (++swaps != (at ? std::atoll(at) : 1))
        return;
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(dpy, drawable, &root, &x, &y, &width, &height, &border, &depth))
        std::_Exit(3);
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGB,
                 GL_UNSIGNED_BYTE, rgb.data());
    std::FILE* f = std::fopen(name, "wb");
    if (!f)
        std::_Exit(3);
    std::fprintf(f, "P6\n%u %u\n255\n", width, height);
    const size_t row = static_cast<size_t>(width) * 3;
    bool ok = true;
    for (unsigned int r = height; r-- > 0 && ok;)
        ok = std::fwrite(rgb.data() + r * row, 1, row, f) == row;
    ok = std::fclose(f) == 0 && ok;
    std::_Exit(ok ? 0 : 3);
}

long long g_swaps = 0;

// Called after every swap, whichever interface made it.
void NoteSwap()
{
    static bool noted = false;
    static int countFile = -2;
    const long long swaps = ++g_swaps;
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

// After a swap of this display's: stops the program if the pause file asks.
void PauseIfAsked(Display* dpy)
{
    static const char* name = std::getenv("SWAP_PAUSE_FILE");
    if (!name)
        return;
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char text[32] = {};
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0 || g_swaps < std::atoll(text))
        return;
    XSync(dpy, False); // the picture is on the screen, not only sent
    unlink(name);
    raise(SIGSTOP);
}

} // namespace

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static void (*real)(Display*, GLXDrawable) = nullptr;
    if (!real)
        real = reinterpret_cast<void (*)(Display*, GLXDrawable)>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    TakePictureBeforeSwap(dpy, drawable);
    if (real)
        real(dpy, drawable);
    NoteSwap();
    PauseIfAsked(dpy);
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
