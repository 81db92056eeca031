// Captures the X display's root window to a PNG and prints simple pixel
// statistics, for the whole-program tests and for looking at the tank; or
// compares two such pictures.
// usage: tidelume_screenshot OUT.png [REFERENCE.png]
//   prints "width height nonblack_fraction mean_r mean_g mean_b", followed,
//   with a reference, by the comparison below
// usage: tidelume_screenshot --compare A.png B.png
//   prints "changed x0 y0 x1 y1": the pixels where a channel differs by more
//   than kChangedBy, and the box around them (-1s when none differ, all
//   pixels when the sizes differ)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <wx/image.h>
#include <wx/init.h>

namespace {

// Two pictures of one scene from one renderer match to the level; the margin
// only keeps a stray rounding step from counting as a change.
constexpr int kChangedBy = 8;

bool LoadPicture(const char* path, wxImage& image)
{
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "screenshot: cannot read %s\n", path);
        return false;
    }
    return true;
}

void PrintComparison(const wxImage& a, const wxImage& b)
{
    const int w = a.GetWidth();
    const int h = a.GetHeight();
    if (w != b.GetWidth() || h != b.GetHeight()) {
        std::printf("%ld 0 0 %d %d\n", static_cast<long>(w) * h, w - 1, h - 1);
        return;
    }
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    long changed = 0;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 3;
            if (std::abs(pa[i] - pb[i]) > kChangedBy || std::abs(pa[i + 1] - pb[i + 1]) > kChangedBy ||
                std::abs(pa[i + 2] - pb[i + 2]) > kChangedBy) {
                ++changed;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (changed == 0)
        std::printf("0 -1 -1 -1 -1\n");
    else
        std::printf("%ld %d %d %d %d\n", changed, x0, y0, x1, y1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--compare") {
        wxInitializer init;
        wxImage::AddHandler(new wxPNGHandler);
        wxImage a;
        wxImage b;
        if (!LoadPicture(argv[2], a) || !LoadPicture(argv[3], b))
            return 1;
        PrintComparison(a, b);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT.png [REFERENCE.png] | --compare A.png B.png\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screenshot: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attrs;
    XGetWindowAttributes(display, root, &attrs);
    XImage* shot = XGetImage(display, root, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (!shot) {
        std::fprintf(stderr, "screenshot: XGetImage failed\n");
        return 1;
    }
    wxInitializer init;
    wxImage image(attrs.width, attrs.height);
    unsigned char* rgb = image.GetData();
    double sum[3] = {0, 0, 0};
    long nonBlack = 0;
    for (int y = 0; y < attrs.height; ++y) {
        for (int x = 0; x < attrs.width; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            const unsigned char r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            unsigned char* out = rgb + (static_cast<size_t>(y) * attrs.width + x) * 3;
            out[0] = r;
            out[1] = g;
            out[2] = b;
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
            if (r > 8 || g > 8 || b > 8)
                ++nonBlack;
        }
    }
    XDestroyImage(shot);
    XCloseDisplay(display);
    wxImage::AddHandler(new wxPNGHandler);
    if (!image.SaveFile(argv[1], wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    const double n = static_cast<double>(attrs.width) * attrs.height;
    std::printf("%d %d %.4f %.1f %.1f %.1f ", attrs.width, attrs.height, nonBlack / n,
                sum[0] / n, sum[1] / n, sum[2] / n);
    if (argc == 3) {
        wxImage reference;
        if (!LoadPicture(argv[2], reference))
            return 1;
        PrintComparison(image, reference);
    } else {
        std::printf("\n");
    }
    return 0;
}
