// Compares two binary PPM pictures of one size pixel by pixel and prints how
// far apart they are: the largest channel difference, the mean absolute
// difference, and how many pixels differ by more than the tolerance in any
// channel. Exit status 0 when at most MAX_PERMILLE per mille of the pixels
// exceed the tolerance, 1 when more do, 2 when the pictures cannot be read
// or differ in size.
// usage: tidelume_compare_frames A.ppm B.ppm [TOLERANCE=8] [MAX_PERMILLE=1]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

bool ReadPpm(const char* path, Picture* picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> picture->width >> picture->height >> maxValue) || magic != "P6" ||
        maxValue != 255 || picture->width <= 0 || picture->height <= 0 ||
        picture->width > 16384 || picture->height > 16384)
        return false;
    in.get();
    picture->rgb.resize(static_cast<size_t>(picture->width) * picture->height * 3);
    in.read(reinterpret_cast<char*>(picture->rgb.data()),
            static_cast<std::streamsize>(picture->rgb.size()));
    return in.gcount() == static_cast<std::streamsize>(picture->rgb.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s A.ppm B.ppm [TOLERANCE] [MAX_PERMILLE]\n", argv[0]);
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    const double maxPermille = argc > 4 ? std::atof(argv[4]) : 1.0;
    Picture a, b;
    if (!ReadPpm(argv[1], &a) || !ReadPpm(argv[2], &b)) {
        std::fprintf(stderr, "cannot read both pictures\n");
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "sizes differ: %dx%d and %dx%d\n", a.width, a.height, b.width,
                     b.height);
        return 2;
    }
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    size_t over = 0, changed = 0;
    int largest = 0;
    double sum = 0.0;
    for (size_t p = 0; p < pixels; ++p) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(a.rgb[p * 3 + c] - b.rgb[p * 3 + c]);
            sum += d;
            if (d > worst)
                worst = d;
        }
        if (worst > 0)
            ++changed;
        if (worst > tolerance)
            ++over;
        if (worst > largest)
            largest = worst;
    }
    const double permille = 1000.0 * static_cast<double>(over) / static_cast<double>(pixels);
    std::printf("%dx%d: %zu pixels changed at all, %zu (%.3f per mille) by more than %d "
                "levels; largest difference %d, mean %.4f levels per channel\n",
                a.width, a.height, changed, over, permille, tolerance, largest,
                sum / (static_cast<double>(pixels) * 3));
    return permille <= maxPermille ? 0 : 1;
}
