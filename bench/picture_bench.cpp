// Loads each picture file named on the command line as the program loads a
// user's own picture (LoadPictureTexture, into a GL context of its own), one
// file per child process, and prints what came of it: the texture's size or
// the reason for the refusal, the CPU time of the load, and the most memory
// the load held at once (the rise of the process's resident high-water mark,
// reset just before: every buffer the file's bytes, the decoder, the pixels
// and the texture take while it runs). Run under Xvfb for the software
// renderer the program uses there (bench/run_own_pictures_bench.sh does).
// usage: tidelume_picture_bench FILE...
#include "ui/BackgroundSettingsDlg.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
// After the program's headers: Xlib's macros would clash with their names.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// A field of /proc/self/status in kB.
long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

bool MakeContext()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                        GLX_DEPTH_SIZE, 24, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual)
        return false;
    const Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes wa{};
    wa.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    const Window window = XCreateWindow(display, root, 0, 0, 64, 64, 0, visual->depth, InputOutput,
                                        visual->visual, CWColormap, &wa);
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    XFree(visual);
    return context && glXMakeCurrent(display, window, context);
}

int LoadOne(const char* path)
{
    if (!MakeContext()) {
        std::fprintf(stderr, "picture bench: no GL context\n");
        return 1;
    }
    // Warm the texture path once, so the driver's own first-use costs are
    // not counted against the picture.
    const unsigned char texel[4] = {0, 0, 0, 255};
    GLuint warm = 0;
    glGenTextures(1, &warm);
    glBindTexture(GL_TEXTURE_2D, warm);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glFinish();
    const long rssBefore = StatusKb("VmRSS");
    const long anonBefore = StatusKb("RssAnon");
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5"; // the high-water mark starts again from here
    }
    std::string why;
    const double cpuStart = CpuMs();
    const GLuint texture = LoadPictureTexture(path, &why);
    glFinish();
    const double cpu = CpuMs() - cpuStart;
    const long peak = StatusKb("VmHWM");
    GLint width = 0, height = 0;
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    }
    const char* slash = std::strrchr(path, '/');
    std::printf("%-34s %8.0f ms CPU  +%4ld MB at most (anonymous before %ld MB)  ", slash ? slash + 1 : path, cpu,
                (peak - rssBefore) / 1024, anonBefore / 1024);
    if (texture)
        std::printf("texture %dx%d\n", width, height);
    else
        std::printf("refused: %s\n", why.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int status = LoadOne(argv[i]);
            std::fflush(stdout);
            _exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%s: the load ended abnormally (status %d)\n", argv[i], status);
            failed = 1;
        }
    }
    return failed;
}
