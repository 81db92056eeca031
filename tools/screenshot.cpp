// Captures the X display's root window to a PNG and prints simple pixel
// statistics, for the whole-program tests and for looking at the tank.
// usage: tidelume_screenshot OUT.png
// prints: "width height nonblack_fraction mean_r mean_g mean_b"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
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
    std::printf("%d %d %.4f %.1f %.1f %.1f\n", attrs.width, attrs.height, nonBlack / n,
                sum[0] / n, sum[1] / n, sum[2] / n);
    return 0;
}
