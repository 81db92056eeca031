// Paints the plant pictures: each part's texture rectangle (texture
// coordinates run in 1..2 and wrap, so u, v in 0..1 of the picture) gets what
// that part should show. Writes 24-bit BMPs named caoN.bmp into OUTDIR.
// usage: tidelume_gen_plant_pictures OUTDIR
//
// Pixel (x, y) covers u = (x + 0.5) / W, v = (y + 0.5) / H, with v = 0 at the
// bottom: the BMP stores its bottom row first, and that row becomes the
// texture's first row. The output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSize = 256;

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb Mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, double s) { return {a.r * s, a.g * s, a.b * s}; }
Rgb Hex(int rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

double Hash(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / 16777216.0;
}

// Smooth value noise in 0..1, `cells` cells across the picture, tiling.
double Noise(double u, double v, int cells, int seed)
{
    const double x = u * cells, y = v * cells;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

double Fbm(double u, double v, int seed)
{
    return 0.5 * Noise(u, v, 8, seed) + 0.3 * Noise(u, v, 16, seed + 1) + 0.2 * Noise(u, v, 32, seed + 2);
}

class Picture {
public:
    Picture() : pixels_(kSize * kSize) {}

    // Paints every pixel whose (u, v) lies in the rectangle with f(u, v, s, t),
    // where s, t run 0..1 across the rectangle.
    void Region(double u0, double u1, double v0, double v1,
                const std::function<Rgb(double u, double v, double s, double t)>& f)
    {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const double u = (x + 0.5) / kSize, v = (y + 0.5) / kSize;
                if (u < u0 || u > u1 || v < v0 || v > v1)
                    continue;
                pixels_[y * kSize + x] = f(u, v, (u - u0) / (u1 - u0), (v - v0) / (v1 - v0));
            }
    }
    void All(const std::function<Rgb(double u, double v)>& f)
    {
        Region(0, 1, 0, 1, [&](double u, double v, double, double) { return f(u, v); });
    }

    bool WriteBmp(const std::string& path) const
    {
        const int rowBytes = kSize * 3; // already a multiple of 4
        const uint32_t dataSize = rowBytes * kSize, fileSize = 54 + dataSize;
        std::vector<uint8_t> out(fileSize, 0);
        auto put16 = [&](int at, uint32_t v) { out[at] = v & 255, out[at + 1] = (v >> 8) & 255; };
        auto put32 = [&](int at, uint32_t v) {
            for (int k = 0; k < 4; ++k)
                out[at + k] = (v >> (8 * k)) & 255;
        };
        out[0] = 'B', out[1] = 'M';
        put32(2, fileSize);
        put32(10, 54);
        put32(14, 40);
        put32(18, kSize);
        put32(22, kSize);
        put16(26, 1);
        put16(28, 24);
        put32(34, dataSize);
        put32(38, 2835);
        put32(42, 2835);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Rgb& c = pixels_[y * kSize + x];
                auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
                const size_t at = 54 + static_cast<size_t>(y) * rowBytes + x * 3;
                out[at] = byte(c.b), out[at + 1] = byte(c.g), out[at + 2] = byte(c.r);
            }
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

private:
    std::vector<Rgb> pixels_;
};

// ---- motifs -------------------------------------------------------------------

// A leaf surface seen in its own rectangle: s across (midrib at `mid`), t from
// base (0) to tip (1). Lighter midrib, veins slanting toward the tip, darker
// toward the edges.
Rgb LeafSurface(double s, double t, double mid, Rgb dark, Rgb light, Rgb vein, int seed,
                double veins = 9)
{
    const double across = (s - mid) / (s < mid ? std::max(mid, 1e-3) : std::max(1 - mid, 1e-3));
    const double edge = std::fabs(across);
    Rgb c = Mix(light, dark, 0.25 + 0.65 * edge);
    c = Mix(c, Scale(c, 1.15), t * 0.5);
    const double phase = (t - 0.35 * edge) * veins;
    const double line = std::pow(std::fabs(std::sin(kPi * phase)), 18.0);
    c = Mix(c, vein, 0.35 * line * (1 - edge));
    const double midrib = std::exp(-std::pow((s - mid) / 0.025, 2));
    c = Mix(c, vein, 0.7 * midrib);
    const double n = Fbm(s, t, seed);
    return Scale(c, 0.85 + 0.3 * n);
}

// Streaks along v for stems and stalks.
Rgb Stem(double u, double v, Rgb base, Rgb streak, int seed)
{
    const double n = Noise(u * 4, v * 0.5, 32, seed);
    const double stripes = 0.5 + 0.5 * std::sin(u * kPi * 60 + 3 * Noise(u, v, 8, seed + 3));
    Rgb c = Mix(base, streak, 0.45 * stripes);
    return Scale(c, 0.85 + 0.3 * n);
}

// A round leaf (disc) in u, v with centre (cu, cv) and radii (ru, rv): radial
// veins, a lighter rim; outside it the leaf's underside colour.
Rgb Disc(double u, double v, double cu, double cv, double ru, double rv, Rgb dark, Rgb light,
         Rgb vein, int seed)
{
    const double du = (u - cu) / ru, dv = (v - cv) / rv;
    const double r = std::sqrt(du * du + dv * dv);
    const double a = std::atan2(dv, du);
    Rgb c = Mix(dark, light, 0.3 + 0.6 * std::min(r, 1.2));
    const double spokes = std::pow(std::fabs(std::cos(a * 7)), 30.0) * std::min(1.0, r * 3);
    c = Mix(c, vein, 0.45 * spokes);
    const double ring = std::exp(-std::pow((r - 0.95) / 0.06, 2));
    c = Mix(c, Scale(light, 1.1), 0.35 * ring);
    return Scale(c, 0.85 + 0.3 * Fbm(u, v, seed));
}

const Rgb kLeafDark = Hex(0x1f5a1c), kLeafLight = Hex(0x7cc24a), kLeafVein = Hex(0xb8e07a);

// ---- the pictures ---------------------------------------------------------------

// Plant texture 0: the ring plant's grass blades (right, along u) and the
// leaf bed's leaves: a thin stem (u 0.45..0.59, v 0.66..0.82) and its
// swollen tip (v 0.52..0.63).
Picture Cao0()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Hex(0x3a7a2c), 0.85 + 0.3 * Fbm(u, v, 0)); });
    p.Region(0.74, 1.0, 0.04, 0.27, [](double u, double v, double s, double t) {
        // Blades run along u: pale midrib across the strip's middle, darker edges.
        const double across = std::fabs(t - 0.5) * 2;
        Rgb c = Mix(Hex(0x8fd060), Hex(0x2f7a26), 0.2 + 0.7 * across);
        c = Mix(c, Hex(0xc8ec90), 0.5 * std::exp(-std::pow((t - 0.5) / 0.06, 2)));
        return Scale(Mix(c, Scale(c, 1.2), s), 0.9 + 0.2 * Fbm(u, v, 1));
    });
    p.Region(0.43, 0.60, 0.64, 0.83, [](double u, double v, double, double) {
        return Stem(u, v, Hex(0x6e9a3c), Hex(0x9cc25a), 2);
    });
    p.Region(0.43, 0.60, 0.50, 0.64, [](double u, double v, double s, double t) {
        Rgb c = Mix(Hex(0x96be46), Hex(0xd2e88a), t);
        c = Mix(c, Hex(0x5e8a2a), 0.4 * std::pow(std::fabs(std::sin(s * kPi * 5)), 6));
        return Scale(c, 0.9 + 0.2 * Fbm(u, v, 3));
    });
    return p;
}

// Plant texture 2: the leaf plant's long leaf, four strips across (u
// 0.83..1.0) running along v from its base (0.3) to its tip.
Picture Cao2()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Hex(0x2f6a28), 0.85 + 0.3 * Fbm(u, v, 20)); });
    p.Region(0.83, 1.0, 0.29, 1.0, [](double u, double v, double s, double t) {
        return LeafSurface(s, t, 0.5, Hex(0x2a6a22), Hex(0x8ccc58), kLeafVein, 21, 10);
    });
    return p;
}

// Plant texture 3: the sprig's leaf (u 0.29..0.62, v 0.02..0.55), midrib on
// the left of the rectangle, tip at the top.
Picture Cao3()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Hex(0x3c7e2e), 0.85 + 0.3 * Fbm(u, v, 30)); });
    p.Region(0.28, 0.63, 0.01, 0.56, [](double, double, double s, double t) {
        return LeafSurface(s, t, 0.2, Hex(0x3a8a2c), Hex(0x9ee066), Hex(0xd0f4a0), 31, 6);
    });
    return p;
}

// Plant texture 4: long narrow leaves on the left (the long-leaf plant, and
// the sway plant's leaves), stem bark on the right.
Picture Cao4()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Mix(kLeafDark, Hex(0x3d7a2a), v), 0.9 + 0.2 * Fbm(u, v, 40)); });
    // The long leaf's midline wanders from u 0.02 at the root to 0.23 at the tip.
    p.Region(0.0, 0.41, 0.0, 1.0, [](double u, double v, double, double t) {
        const double mid = v < 0.29 ? 0.023 + (0.203 - 0.023) * v / 0.29 : 0.203 + (0.232 - 0.203) * (v - 0.29) / 0.71;
        return LeafSurface(u / 0.41, t, mid / 0.41, Hex(0x235f1e), Hex(0x86c94f), kLeafVein, 41, 14);
    });
    p.Region(0.70, 1.0, 0.0, 0.5, [](double u, double v, double, double) {
        return Stem(u, v, Hex(0x4f6a2a), Hex(0x7d8f43), 42);
    });
    return p;
}

// Plant texture 5: the frond's round leaf and its stalk.
Picture Cao5()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Hex(0x2b6424), 0.85 + 0.3 * Fbm(u, v, 50)); });
    p.Region(0.40, 0.90, 0.15, 0.56, [](double u, double v, double, double) {
        return Disc(u, v, 0.6485, 0.3524, 0.2237, 0.1786, Hex(0x2e7a2a), Hex(0x8fd15c), Hex(0xcdeb8e), 51);
    });
    p.Region(0.83, 1.0, 0.0, 0.17, [](double u, double v, double, double) {
        return Stem(u, v, Hex(0x6b8a3a), Hex(0xa3b866), 52);
    });
    return p;
}

// Plant texture 8: the red-stem plant: red stem band, reddish leaves.
Picture Cao8()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Hex(0x7a1f1a), 0.85 + 0.3 * Fbm(u, v, 80)); });
    p.Region(0.0, 1.0, 0.78, 0.96, [](double u, double v, double, double) {
        return Stem(u, v, Hex(0xa8241c), Hex(0xd8533a), 81);
    });
    const Rgb dark = Hex(0x5d2a16), light = Hex(0xb9542f), vein = Hex(0xe88a5a);
    p.Region(0.556, 0.719, 0.566, 0.999, [&](double, double, double s, double t) {
        return LeafSurface(s, t, 0.5, dark, light, vein, 82, 7);
    });
    p.Region(0.72, 0.841, 0.552, 0.785, [&](double, double, double s, double t) {
        return LeafSurface(s, t, 0.5, dark, Mix(light, Hex(0x8a9a3a), 0.3), vein, 83, 5);
    });
    return p;
}

// Plant texture 9: coral, darker at the base (v 0) and pale at the tips, with
// polyps.
Picture Cao9()
{
    Picture p;
    p.All([](double u, double v) {
        Rgb c = Mix(Hex(0xa3402f), Hex(0xf3a37a), v);
        c = Scale(c, 0.85 + 0.3 * Fbm(u, v, 90));
        // Polyps: small pale rings with dark centres on a jittered grid.
        const double cells = 22;
        const double x = u * cells, y = v * cells;
        const int cx = static_cast<int>(x), cy = static_cast<int>(y);
        const double px = cx + 0.3 + 0.4 * Hash(cx, cy, 91), py = cy + 0.3 + 0.4 * Hash(cx, cy, 92);
        const double d = std::hypot(x - px, y - py);
        c = Mix(c, Hex(0xffe0c8), 0.7 * std::exp(-std::pow((d - 0.22) / 0.07, 2)));
        c = Mix(c, Hex(0x5a1a12), 0.6 * std::exp(-std::pow(d / 0.1, 2)));
        return c;
    });
    return p;
}

// Plant texture 13: anemone blades, deep at the base and bright at the tips.
Picture Cao13()
{
    Picture p;
    p.All([](double u, double v) {
        const double t = std::clamp((v - 0.717) / (0.935 - 0.717), 0.0, 1.0);
        Rgb c = Mix(Hex(0x4a1a5e), Hex(0xd45aa0), t);
        c = Mix(c, Hex(0xffd6ec), std::pow(t, 4));
        const double stripes = 0.5 + 0.5 * std::sin(u * kPi * 40);
        return Scale(c, 0.85 + 0.12 * stripes + 0.1 * Fbm(u, v, 130));
    });
    return p;
}

// Plant textures 12, 15 and 17: the background plant group, one colouring
// each. Whorl leaves lower left, stem lower right, the disc leaf in the middle,
// flower colour along the top (the flower cups' rims, the knobs and the
// filaments), green below it (the cups' feet).
Picture Background(Rgb flowerDeep, Rgb flowerLight, Rgb filament, Rgb leafDark, Rgb leafLight,
                   int seed)
{
    Picture p;
    p.All([&](double u, double v) {
        const double t = std::clamp((v - 0.62) / 0.2, 0.0, 1.0);
        Rgb c = Mix(Mix(leafDark, leafLight, v * 0.8), Mix(flowerDeep, flowerLight, (v - 0.7) / 0.3), t);
        // Petal veins running up to the rim.
        c = Mix(c, flowerLight, 0.25 * t * std::pow(std::fabs(std::sin(u * kPi * 24)), 8));
        return Scale(c, 0.85 + 0.3 * Fbm(u, v, seed));
    });
    p.Region(0.01, 0.405, 0.0, 0.71, [&](double, double, double s, double t) {
        return LeafSurface(s, t, 0.485, leafDark, leafLight, Mix(leafLight, Hex(0xffffff), 0.4), seed + 1, 6);
    });
    p.Region(0.83, 0.99, 0.0, 0.17, [&](double u, double v, double, double) {
        return Stem(u, v, Mix(leafDark, Hex(0x6b5a2a), 0.4), leafLight, seed + 2);
    });
    p.Region(0.42, 0.88, 0.17, 0.54, [&](double u, double v, double, double) {
        return Disc(u, v, 0.6485, 0.3524, 0.2237, 0.1786, leafDark, leafLight, Mix(leafLight, Hex(0xffffff), 0.5), seed + 3);
    });
    p.Region(0.31, 0.42, 0.71, 0.94, [&](double u, double v, double, double t) {
        return Scale(Mix(Mix(filament, flowerLight, 0.3), filament, t), 0.9 + 0.2 * Fbm(u, v, seed + 4));
    });
    return p;
}

// Plant texture 16: the rosette's blades (midrib at u 0.7257) and stalks.
Picture Cao16()
{
    Picture p;
    p.All([](double u, double v) { return Scale(Hex(0x2f6a26), 0.85 + 0.3 * Fbm(u, v, 160)); });
    p.Region(0.50, 0.95, 0.0, 0.672, [](double u, double, double, double t) {
        return LeafSurface((u - 0.50) / 0.45, t, (0.72565 - 0.50) / 0.45, Hex(0x2a6e22), Hex(0x9ad35e),
                           Hex(0xd7f09a), 161, 8);
    });
    p.Region(0.82, 0.98, 0.672, 1.0, [](double u, double v, double, double) {
        return Stem(u, v, Hex(0x8fb85a), Hex(0xcfe39a), 162);
    });
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        int number;
        std::function<Picture()> paint;
    } pictures[] = {
        {0, Cao0},
        {2, Cao2},
        {3, Cao3},
        {4, Cao4},
        {5, Cao5},
        {8, Cao8},
        {9, Cao9},
        {12, [] { return Background(Hex(0x6a2a8a), Hex(0xe6c8f5), Hex(0xfff6d8), Hex(0x1d5a4a), Hex(0x6fbf9a), 120); }},
        {13, Cao13},
        {15, [] { return Background(Hex(0xa0202e), Hex(0xff9a9a), Hex(0xfff0a0), Hex(0x235a1c), Hex(0x78c04a), 150); }},
        {16, Cao16},
        {17, [] { return Background(Hex(0xc0601a), Hex(0xffd95a), Hex(0xfffbe0), Hex(0x3a6a1a), Hex(0xa8cc4a), 170); }},
    };
    for (const auto& picture : pictures) {
        const std::string path = dir + "/cao" + std::to_string(picture.number) + ".bmp";
        if (!picture.paint().WriteBmp(path)) {
            std::fprintf(stderr, "tidelume_gen_plant_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
