/*
 * Renders one named model to a PNG file. main looks the name up in a registry of factories, opens
 * an X window with a double-buffered GLX context, sets the fixed scene state and loads the
 * textures, then asks the factory for a frame. It draws that frame the requested number of times,
 * resetting the camera and clearing before each draw, and saves the last image read back from GL.
 * The exit code is 0 when the PNG is written, 1 when the display, visual or save fails, and 2 for
 * bad arguments or an unknown name.
 */
#include "tools/viewer/ModelViewer.h"

#include "app/AquariumView.h"
#include "app/Assets.h"

#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include <wx/image.h>
#include <wx/init.h>

namespace {

std::map<std::string, ViewerFactory>& Registry()
{
    // A function-local static is built on its first call, so registrations made while other files'
    // statics initialise find it ready.
    static std::map<std::string, ViewerFactory> registry;
    return registry;
}

constexpr int kWidth = 960;
constexpr int kHeight = 600;

// The program's fixed state, with lighting on as the passes leave it.
void SetSceneState()
{
    SetFixedGLState();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
}

void SetCamera()
{
    LoadCameraFrustum(kWidth, kHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye sits at z = -5 looking toward z = -500 with y up. This runs before every frame, so
    // each frame starts from the same projection, view and viewport.
    gluLookAt(0, 0, -5, 0, 0, -500, 0, 1, 0);
    glViewport(0, 0, kWidth, kHeight);
}

void LoadTextures(ViewerTextures& t)
{
    const std::string folder = GetTempFolder();
    // With no temp folder, nothing is loaded and t is left untouched.
    if (folder.empty())
        return;
    auto load = [&](int id, const std::string& name, GLuint* out, bool keyed) {
        ExtractResourceFile(id, folder, name);
        if (keyed)
            LoadKeyedTexture(folder + name + ".bmp", out);
        else
            LoadTexture(folder + name + ".bmp", out);
        // Both temp files are deleted after each load, whatever the load did.
        DeleteTempFile(folder + name + ".ad");
        DeleteTempFile(folder + name + ".bmp");
    };
    const int backgrounds[4] = {IDR_BACKGROUND0, IDR_BACKGROUND1, IDR_BACKGROUND2,
                                IDR_BACKGROUND3};
    for (int i = 0; i < 4; ++i)
        load(backgrounds[i], "BackGround" + std::to_string(i), &t.backgrounds[i], true);
    for (int n = 0; n < 25; ++n)
        load(IDR_FISH_TEXTURE_BASE + n, "fish" + std::to_string(n), &t.fish[n], false);
    for (int n = 0; n < 18; ++n)
        load(IDR_PLANT_TEXTURE_BASE + n, "cao" + std::to_string(n), &t.plants[n], false);
}

bool SavePng(const char* path)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 3);
    // A packing of 1 keeps each row at exactly 960 * 3 = 2880 bytes, with no padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    wxInitializer init;
    wxImage image(kWidth, kHeight);
    // GL returns the bottom row first, so image row y takes GL row kHeight - 1 - y; image row 0
    // gets GL row 599.
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(kHeight - 1 - y) * kWidth * 3, kWidth * 3,
                    image.GetData() + static_cast<size_t>(y) * kWidth * 3);
    wxImage::AddHandler(new wxPNGHandler);
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

} // namespace

bool RegisterViewerModel(const std::string& name, ViewerFactory factory)
{
    Registry()[name] = std::move(factory);
    return true;
}

int main(int argc, char** argv)
{
    // --list prints the names in the map's sorted order.
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& entry : Registry())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NAME OUT.png [FRAMES] | --list\n", argv[0]);
        return 2;
    }
    const auto found = Registry().find(argv[1]);
    if (found == Registry().end()) {
        std::fprintf(stderr, "viewer: no model named %s\n", argv[1]);
        return 2;
    }
    // std::atoi gives 0 for text that is not a number, and in that case no frame is drawn before
    // the read.
    const int frames = argc > 3 ? std::atoi(argv[3]) : 50;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "viewer: no display\n");
        return 1;
    }
    int attrs[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8,
                   GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 24, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attrs);
    if (!visual) {
        std::fprintf(stderr, "viewer: no GL visual\n");
        return 1;
    }
    const Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes swa{};
    swa.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    const Window window = XCreateWindow(display, root, 0, 0, kWidth, kHeight, 0, visual->depth,
                                        InputOutput, visual->visual, CWColormap, &swa);
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    glXMakeCurrent(display, window, context);
    glewExperimental = GL_TRUE;
    glewInit();
    // Clears any error flag that glewInit left set.
    glGetError();

    SetSceneState();
    ViewerTextures textures;
    LoadTextures(textures);
    // The factory runs once, after the state and textures are ready; the frame it returns keeps
    // its objects for every pass of the loop.
    ViewerFrame frame = found->second(textures);
    for (int i = 0; i < frames; ++i) {
        SetCamera();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        frame(textures);
        glFinish();
    }
    const bool saved = SavePng(argv[2]);
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return saved ? 0 : 1;
}
