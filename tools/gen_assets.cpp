// Paints the built-in pictures and the ambient sound at build time: four
// sand floors (one per scene style), two bubble sprites and a seamless loop of water and
// bubbles. Everything is computed from fixed seeds, so every build makes the
// same files.
// usage: tidelume_gen_assets OUTDIR
#include "platform/Rand.h"
#include "tools/AssetWriters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

float Random01()
{
    return static_cast<float>(CrtRand()) / static_cast<float>(RAND_MAX15);
}

float RandomIn(float low, float high)
{
    return low + (high - low) * Random01();
}

float Smooth(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Value noise whose lattice repeats after a whole number of cells, so that a
// pattern made of it repeats over the picture.
class TileNoise {
public:
    explicit TileNoise(unsigned seed)
    {
        CrtSrand(seed);
        for (float& v : m_values)
            v = Random01();
        for (int i = 0; i < 256; ++i)
            m_perm[i] = static_cast<unsigned char>(i);
        for (int i = 255; i > 0; --i)
            std::swap(m_perm[i], m_perm[CrtRand() % (i + 1)]);
    }

    // Fractal sum of octaves, 0..1, at u, v (0..1 over the picture) with
    // cellsX by cellsY lattice cells on the first octave.
    float Fbm(float u, float v, int cellsX, int cellsY, int octaves) const
    {
        float sum = 0.0f, weight = 0.5f, total = 0.0f;
        for (int i = 0; i < octaves; ++i) {
            sum += At(u * cellsX, v * cellsY, cellsX, cellsY, i * 53) * weight;
            total += weight;
            cellsX *= 2;
            cellsY *= 2;
            weight *= 0.5f;
        }
        return sum / total;
    }

private:
    float At(float x, float y, int periodX, int periodY, int shift) const
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const float tx = Smooth(x - fx), ty = Smooth(y - fy);
        const float a = Lattice(ix, iy, periodX, periodY, shift);
        const float b = Lattice(ix + 1, iy, periodX, periodY, shift);
        const float c = Lattice(ix, iy + 1, periodX, periodY, shift);
        const float d = Lattice(ix + 1, iy + 1, periodX, periodY, shift);
        const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

    float Lattice(int x, int y, int periodX, int periodY, int shift) const
    {
        x = (x % periodX + periodX) % periodX + shift;
        y = (y % periodY + periodY) % periodY + shift * 3;
        return m_values[m_perm[(m_perm[x & 255] + y) & 255]];
    }

    float m_values[256];
    unsigned char m_perm[256];
};

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Add(Rgb a, Rgb b, float k)
{
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k};
}

Rgb Rgb255(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// ---- sand floors ------------------------------------------------------------

// The floor grid stretches each picture once over its 150 x 50 units, so the
// painter works in those units: grains, stones and ripples come out round on
// the floor instead of three times wider than deep. Every pattern repeats over
// the picture, so opposite edges meet under the texture's repeat wrapping.
constexpr int kFloorPixelsX = 512; // width * 3 is a multiple of 4: rows need no padding
constexpr int kFloorPixelsY = 256;
constexpr float kFloorX = 150.0f;
constexpr float kFloorZ = 50.0f;

// The signed difference d folded into one period around 0.
float Wrapped(float d, float period)
{
    return d - period * std::round(d / period);
}

// One jittered point per cell of a grid that repeats over the floor, each with
// two random values: gravel grains and the net of light caustics.
class TileCells {
public:
    struct Hit {
        float nearest, second; // distances in floor units
        float value, tone;     // random values of the nearest cell
    };

    TileCells(unsigned seed, int cellsX, int cellsY)
        : m_cellsX(cellsX), m_cellsY(cellsY), m_points(static_cast<size_t>(cellsX) * cellsY)
    {
        CrtSrand(seed);
        for (Point& p : m_points)
            p = {RandomIn(0.1f, 0.9f), RandomIn(0.1f, 0.9f), Random01(), Random01()};
    }

    Hit Nearest(float x, float z) const
    {
        const float cellX = kFloorX / m_cellsX, cellZ = kFloorZ / m_cellsY;
        const int cx = static_cast<int>(std::floor(x / cellX));
        const int cz = static_cast<int>(std::floor(z / cellZ));
        Hit hit = {1e9f, 1e9f, 0.0f, 0.0f};
        for (int j = cz - 1; j <= cz + 1; ++j)
            for (int i = cx - 1; i <= cx + 1; ++i) {
                const int wi = (i % m_cellsX + m_cellsX) % m_cellsX;
                const int wj = (j % m_cellsY + m_cellsY) % m_cellsY;
                const Point& p = m_points[static_cast<size_t>(wj) * m_cellsX + wi];
                const float d = std::hypot(x - (i + p.x) * cellX, z - (j + p.z) * cellZ);
                if (d < hit.nearest) {
                    hit = {d, hit.nearest, p.value, p.tone};
                } else if (d < hit.second) {
                    hit.second = d;
                }
            }
        return hit;
    }

    float CellSize() const { return std::min(kFloorX / m_cellsX, kFloorZ / m_cellsY); }

private:
    struct Point {
        float x, z, value, tone;
    };
    int m_cellsX;
    int m_cellsY;
    std::vector<Point> m_points;
};

// A kind of loose piece lying on the sand.
struct Scatter {
    int count;
    float minRadius, maxRadius; // floor units
    float stretch;              // up to this much longer than wide
    float height;               // dome height per unit of radius
    Rgb colorA, colorB;         // each piece takes a colour between the two
    bool shell;                 // a ribbed fan (whole or broken) instead of a stone
};

struct FloorLook {
    unsigned seed;
    Rgb sandLight, sandDark; // the sand's colour between its light and dark patches
    int patchCells;          // patches across the depth (three times as many across the width)
    float speckle;           // grain-to-grain brightness variation
    Rgb oddGrain;            // colour of the odd grains (minerals, shell grit)
    float oddShare;          // fraction of grains that are odd
    int gravelCells;         // gravel grains across the depth; 0 for plain sand
    float gravelHeight;      // floor units
    int rippleX, rippleZ;    // ripple crests across the width and the depth (whole numbers: they repeat)
    float rippleHeight;      // floor units
    float rippleWarp;        // how far the crests wander, in ripple wavelengths
    float caustics;          // strength of the net of light from the surface
    Rgb causticColor;
    std::vector<Scatter> scatters;
};

class FloorPainter {
public:
    explicit FloorPainter(const FloorLook& look)
        : m_look(look), m_noise(look.seed),
          m_gravel(look.seed + 1u, std::max(look.gravelCells * 3, 1), std::max(look.gravelCells, 1)),
          m_caustics(look.seed + 2u, 18, 6), m_fineCaustics(look.seed + 3u, 33, 11),
          m_height(kPixels, 0.0f), m_albedo(kPixels, Rgb{0.0f, 0.0f, 0.0f}), m_shadow(kPixels, 1.0f),
          m_shine(kPixels, 0.0f)
    {
    }

    // Red, green, blue, top row first. Nothing is pure black: the picture is
    // loaded colour keyed, and the whole floor must stay opaque.
    std::vector<unsigned char> Paint()
    {
        PaintSand();
        CrtSrand(m_look.seed * 31u + 7u);
        for (const Scatter& s : m_look.scatters)
            for (int n = 0; n < s.count; ++n)
                PaintPiece(s, n);

        std::vector<unsigned char> rgb(kPixels * 3);
        CrtSrand(m_look.seed + 99u);
        for (int y = 0; y < kFloorPixelsY; ++y)
            for (int x = 0; x < kFloorPixelsX; ++x) {
                const size_t i = Index(x, y);
                const Rgb c = Shade(x, y);
                const float channels[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) {
                    const float dither = (CrtRand() % 100) / 100.0f - 0.5f;
                    const long byte = std::lround(Clamp01(channels[k]) * 255.0f + dither);
                    rgb[i * 3 + k] = static_cast<unsigned char>(std::clamp(byte, 1L, 255L));
                }
            }
        return rgb;
    }

private:
    static constexpr size_t kPixels = static_cast<size_t>(kFloorPixelsX) * kFloorPixelsY;
    static constexpr float kUnitsPerPixelX = kFloorX / kFloorPixelsX;
    static constexpr float kUnitsPerPixelZ = kFloorZ / kFloorPixelsY;

    static size_t Index(int x, int y)
    {
        x = (x % kFloorPixelsX + kFloorPixelsX) % kFloorPixelsX;
        y = (y % kFloorPixelsY + kFloorPixelsY) % kFloorPixelsY;
        return static_cast<size_t>(y) * kFloorPixelsX + x;
    }

    // Sand colour, grain, gravel and ripples: the ground under every piece.
    void PaintSand()
    {
        const FloorLook& k = m_look;
        CrtSrand(k.seed + 5u);
        for (int y = 0; y < kFloorPixelsY; ++y)
            for (int x = 0; x < kFloorPixelsX; ++x) {
                const size_t i = Index(x, y);
                const float u = (x + 0.5f) / kFloorPixelsX, v = (y + 0.5f) / kFloorPixelsY;
                const float patch = m_noise.Fbm(u, v, k.patchCells * 3, k.patchCells, 4);
                Rgb c = Mix(k.sandDark, k.sandLight, Smooth(Clamp01((patch - 0.3f) / 0.4f)));
                // Single grains: a little lighter or darker, now and then another colour.
                const float grain = 1.0f + k.speckle * (2.0f * Random01() - 1.0f);
                c = {c.r * grain, c.g * grain, c.b * grain};
                if (Random01() < k.oddShare)
                    c = Mix(c, k.oddGrain, RandomIn(0.4f, 0.9f));
                // Gentle swells of the bed.
                float h = 0.6f * m_noise.Fbm(u + 0.37f, v + 0.61f, 6, 2, 3);

                if (k.gravelCells > 0) {
                    const TileCells::Hit g = m_gravel.Nearest(u * kFloorX, v * kFloorZ);
                    // Each grain is a low dome with dark gaps between grains.
                    const float inside = Clamp01((g.second - g.nearest) / m_gravel.CellSize() * 1.6f);
                    Rgb stone = Mix(k.sandDark, k.sandLight, g.value);
                    stone = Mix(stone, k.oddGrain, g.tone > 0.75f ? 0.6f : 0.0f);
                    const float gap = 0.45f + 0.55f * Smooth(inside);
                    c = Mix(c, {stone.r * gap, stone.g * gap, stone.b * gap}, 0.85f);
                    h += k.gravelHeight * std::sqrt(inside);
                }
                if (k.rippleHeight > 0.0f) {
                    const float warp = k.rippleWarp * (m_noise.Fbm(u, v, 6, 2, 3) - 0.5f);
                    const float phase = k.rippleX * u + k.rippleZ * v + warp;
                    const float strength = 0.35f + 0.65f * Smooth(m_noise.Fbm(u + 0.5f, v, 3, 1, 2));
                    h += k.rippleHeight * strength * RippleProfile(phase - std::floor(phase));
                }
                m_albedo[i] = c;
                m_height[i] = h;
            }
    }

    // A sand ripple across one wavelength: a long gentle slope up to the
    // crest, then a shorter, steeper fall.
    static float RippleProfile(float t)
    {
        return t < 0.65f ? Smooth(t / 0.65f) : 1.0f - Smooth((t - 0.65f) / 0.35f);
    }

    void PaintPiece(const Scatter& s, int index)
    {
        const float cx = RandomIn(0.0f, kFloorX), cz = RandomIn(0.0f, kFloorZ);
        const float radius = RandomIn(s.minRadius, s.maxRadius);
        const float stretch = RandomIn(1.0f, s.stretch);
        const float angle = RandomIn(0.0f, kPi);
        const Rgb color = Mix(s.colorA, s.colorB, Random01());
        const float bright = RandomIn(0.85f, 1.1f);
        float phase[3], wobble[3];
        for (int k = 0; k < 3; ++k) {
            phase[k] = RandomIn(0.0f, 2.0f * kPi);
            wobble[k] = RandomIn(0.0f, 0.09f);
        }
        // A shell is a fan about its hinge: whole, or a broken piece of it.
        const float spread = RandomIn(0.8f, 1.2f);
        const int ribs = static_cast<int>(RandomIn(7.0f, 12.0f));
        const bool broken = Random01() < 0.45f;
        const float from = broken ? RandomIn(-spread, 0.0f) : -spread;
        const float to = broken ? std::min(spread, from + RandomIn(0.8f, 1.6f)) : spread;
        const float cutRim = broken ? RandomIn(0.75f, 1.0f) : 1.0f;

        const float reach = radius * stretch * 1.6f;
        const int x0 = static_cast<int>(std::floor((cx - reach) / kUnitsPerPixelX));
        const int x1 = static_cast<int>(std::ceil((cx + reach) / kUnitsPerPixelX));
        const int y0 = static_cast<int>(std::floor((cz - reach) / kUnitsPerPixelZ));
        const int y1 = static_cast<int>(std::ceil((cz + reach) / kUnitsPerPixelZ));
        const float ca = std::cos(angle), sa = std::sin(angle);
        // Where the contact shadow falls: away from the light.
        const float shadowX = -kLightX * radius * 0.45f, shadowZ = -kLightZ * radius * 0.45f;
        const float shadowDepth = s.shell ? 0.12f : std::min(0.4f, 0.7f * s.height);
        const float shadowSize = s.shell ? 0.75f : 1.2f;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t i = Index(x, y);
                const float dx = Wrapped((x + 0.5f) * kUnitsPerPixelX - cx, kFloorX);
                const float dz = Wrapped((y + 0.5f) * kUnitsPerPixelZ - cz, kFloorZ);
                const float a = dx * ca + dz * sa, b = -dx * sa + dz * ca;

                float cover = 0.0f, dome = 0.0f, tone = 1.0f;
                if (s.shell) {
                    const float px = a, py = b + 0.5f * radius;
                    const float rho = std::hypot(px, py) / radius;
                    const float phi = std::atan2(px, py);
                    const float ribWave = std::cos(ribs * phi);
                    const float rim = std::min(1.0f - 0.04f * (1.0f - ribWave), cutRim);
                    const float alongRim = std::min(phi - from, to - phi) * rho * radius;
                    const float edge = std::min((rim - rho) * radius, alongRim);
                    cover = Clamp01(edge / 0.18f + 0.5f);
                    // Low and thin: the relief fades out towards every edge.
                    dome = radius * (0.08f + 0.02f * ribWave) * Smooth(Clamp01(edge / (0.35f * radius)));
                    tone = (0.9f + 0.1f * ribWave) * (0.96f + 0.04f * std::cos(rho * 28.0f));
                } else {
                    const float ea = a / (radius * stretch), eb = b / radius;
                    const float theta = std::atan2(eb, ea);
                    const float outline = 1.0f + wobble[0] * std::sin(2.0f * theta + phase[0]) +
                                          wobble[1] * std::sin(3.0f * theta + phase[1]) +
                                          wobble[2] * std::sin(5.0f * theta + phase[2]);
                    const float r = std::hypot(ea, eb) / outline;
                    cover = Clamp01((1.0f - r) * radius / 0.2f + 0.5f);
                    dome = s.height * radius * std::sqrt(std::max(0.0f, 1.0f - r * r));
                    const float mottle = m_noise.Fbm(a / kFloorX * 4.0f + index * 0.173f,
                                                     b / kFloorZ * 4.0f + index * 0.291f, 24, 8, 3);
                    tone = 0.75f + 0.5f * mottle;
                }
                // Contact shadow on the sand around the piece.
                const float sa2 = (dx - shadowX) / (radius * stretch * shadowSize);
                const float sb2 = (dz - shadowZ) / (radius * shadowSize);
                const float near = 1.0f - Smooth(Clamp01((std::hypot(sa2, sb2) - 0.6f) / 0.7f));
                m_shadow[i] = std::min(m_shadow[i], 1.0f - shadowDepth * near * (1.0f - cover));
                if (cover <= 0.0f)
                    continue;
                const float t = tone * bright;
                m_albedo[i] = Mix(m_albedo[i], {color.r * t, color.g * t, color.b * t}, cover);
                m_height[i] += dome * cover;
                m_shine[i] = std::max(m_shine[i], cover);
            }
    }

    // Light from the upper left, a little towards the viewer: lit faces show.
    static constexpr float kLightX = -0.5f, kLightZ = -0.3f, kLightUp = 0.81f;

    Rgb Shade(int x, int y) const
    {
        const size_t i = Index(x, y);
        const float slopeX =
            (m_height[Index(x + 1, y)] - m_height[Index(x - 1, y)]) / (2.0f * kUnitsPerPixelX);
        const float slopeZ =
            (m_height[Index(x, y + 1)] - m_height[Index(x, y - 1)]) / (2.0f * kUnitsPerPixelZ);
        const float length = std::sqrt(slopeX * slopeX + slopeZ * slopeZ + 1.0f);
        const float facing = (-slopeX * kLightX - slopeZ * kLightZ + kLightUp) / (length * kLightUp);
        const float light = (0.4f + 0.6f * std::clamp(facing, 0.0f, 1.6f)) * m_shadow[i];
        const Rgb& a = m_albedo[i];
        Rgb c = {a.r * light, a.g * light, a.b * light};
        // Wet pieces catch a highlight where they face the light: it shows
        // them standing up from the sand rather than lying in it.
        if (m_shine[i] > 0.0f) {
            const float glint = std::pow(Clamp01(facing * kLightUp), 16.0f);
            c = Add(c, {1.0f, 1.0f, 1.0f}, 0.2f * glint * m_shine[i]);
        }

        if (m_look.caustics > 0.0f) {
            const float u = (x + 0.5f) / kFloorPixelsX, v = (y + 0.5f) / kFloorPixelsY;
            // Bent cell borders: the wavy surface focuses light into curved lines.
            const float wx = 5.0f * (m_noise.Fbm(u, v + 0.3f, 15, 5, 2) - 0.5f) +
                             2.4f * (m_noise.Fbm(u + 0.1f, v + 0.5f, 39, 13, 2) - 0.5f);
            const float wz = 5.0f * (m_noise.Fbm(u + 0.7f, v, 15, 5, 2) - 0.5f) +
                             2.4f * (m_noise.Fbm(u + 0.9f, v + 0.2f, 39, 13, 2) - 0.5f);
            const float px = u * kFloorX + wx, pz = v * kFloorZ + wz;
            const TileCells::Hit big = m_caustics.Nearest(px, pz);
            const TileCells::Hit small = m_fineCaustics.Nearest(px, pz);
            const float line = std::max(std::exp(-(big.second - big.nearest) / 0.6f),
                                        0.6f * std::exp(-(small.second - small.nearest) / 0.4f));
            const float net = line * line;
            const float fade = 0.4f + 0.6f * m_noise.Fbm(u + 0.2f, v + 0.8f, 3, 1, 2);
            c = Add(c, m_look.causticColor, m_look.caustics * net * fade * std::min(facing, 1.2f));
        }
        return c;
    }

    const FloorLook& m_look;
    TileNoise m_noise;
    TileCells m_gravel;
    TileCells m_caustics;
    TileCells m_fineCaustics;
    std::vector<float> m_height; // floor units
    std::vector<Rgb> m_albedo;
    std::vector<float> m_shadow; // 1 = unshaded
    std::vector<float> m_shine;  // coverage by loose pieces
};

// One floor per scene style: the floor grid's style colour modulates it.
std::vector<FloorLook> FloorLooks()
{
    std::vector<FloorLook> looks(4);
    // 0: warm golden sand with soft ripple marks and bright caustics.
    looks[0] = {101u, Rgb255(238, 208, 142), Rgb255(200, 163, 100), 3, 0.07f, Rgb255(170, 130, 85),
                0.012f, 0, 0.0f, 27, 5, 0.26f, 2.5f, 0.28f, Rgb255(255, 248, 220),
                {{10, 0.35f, 0.8f, 1.4f, 0.5f, Rgb255(170, 140, 110), Rgb255(120, 105, 95), false}}};
    // 1: darker fine gravel with small pebbles.
    looks[1] = {202u, Rgb255(150, 140, 128), Rgb255(72, 68, 64), 4, 0.05f, Rgb255(150, 105, 75),
                0.0f, 40, 0.35f, 0, 0, 0.0f, 0.0f, 0.1f, Rgb255(230, 240, 255),
                {{90, 0.7f, 1.7f, 1.5f, 0.55f, Rgb255(165, 160, 150), Rgb255(85, 80, 78), false},
                 {7, 2.2f, 3.4f, 1.4f, 0.45f, Rgb255(130, 122, 112), Rgb255(90, 92, 98), false}}};
    // 2: pale coral sand with shell fragments and bits of coral.
    looks[2] = {303u, Rgb255(246, 230, 216), Rgb255(224, 198, 184), 3, 0.05f, Rgb255(225, 165, 150),
                0.05f, 0, 0.0f, 19, -6, 0.16f, 2.0f, 0.22f, Rgb255(255, 245, 240),
                {{45, 1.4f, 2.8f, 1.0f, 0.0f, Rgb255(255, 252, 245), Rgb255(240, 150, 110), true},
                 {25, 0.35f, 0.8f, 3.0f, 0.5f, Rgb255(236, 140, 120), Rgb255(250, 205, 185), false}}};
    // 3: grey-blue river sand with scattered stones.
    looks[3] = {404u, Rgb255(176, 186, 192), Rgb255(124, 136, 146), 3, 0.06f, Rgb255(96, 102, 112),
                0.015f, 0, 0.0f, 35, 3, 0.16f, 3.0f, 0.18f, Rgb255(225, 242, 255),
                {{28, 1.2f, 3.3f, 1.6f, 0.7f, Rgb255(150, 150, 146), Rgb255(92, 104, 116), false},
                 {60, 0.45f, 1.0f, 1.5f, 0.6f, Rgb255(190, 185, 175), Rgb255(100, 110, 120), false}}};
    return looks;
}

// ---- bubble sprites ---------------------------------------------------------

// A round bubble on black (black adds nothing under the additive blending):
// a bright rim, a faint body, and highlights where the light comes from.
std::vector<unsigned char> PaintBubble(int size, float radius, float rimWidth, float body,
                                       float highlight, Rgb tint)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(size) * size * 3, 0);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float rim = std::exp(-std::pow((d - radius) / rimWidth, 2.0f));
            const float inside = d < radius ? body * std::pow(d / radius, 2.0f) : 0.0f;
            const float hx = dx + 0.38f * radius, hy = dy + 0.38f * radius;
            const float spot = highlight * std::exp(-(hx * hx + hy * hy) / (0.03f * radius * radius));
            const float lx = dx - 0.45f * radius, ly = dy - 0.45f * radius;
            const float glint = 0.35f * highlight * std::exp(-(lx * lx + ly * ly) / (0.015f * radius * radius));
            const float a = std::min(1.0f, 0.85f * rim + inside + spot + glint);
            const size_t i = (static_cast<size_t>(y) * size + x) * 3;
            const float white = std::min(1.0f, spot + glint); // highlights are white
            rgb[i] = static_cast<unsigned char>(std::lround(255.0f * a * (tint.r + (1 - tint.r) * white)));
            rgb[i + 1] = static_cast<unsigned char>(std::lround(255.0f * a * (tint.g + (1 - tint.g) * white)));
            rgb[i + 2] = static_cast<unsigned char>(std::lround(255.0f * a * (tint.b + (1 - tint.b) * white)));
        }
    return rgb;
}

// ---- ambient sound ----------------------------------------------------------

constexpr int kRate = 22050;
constexpr int kSeconds = 6;
constexpr int kFrames = kRate * kSeconds;

// One-pole low-pass run over a periodic signal: two passes round the loop, so
// the filter state at the end joins its state at the start.
std::vector<float> PeriodicLowPass(const std::vector<float>& in, float cutoffHz)
{
    const float a = std::exp(-2.0f * kPi * cutoffHz / kRate);
    std::vector<float> out(in.size());
    float state = 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < in.size(); ++i) {
            state = (1.0f - a) * in[i] + a * state;
            out[i] = state;
        }
    return out;
}

// A bubble: a short sine whose pitch rises as it rises, with a soft start.
void AddBubble(std::vector<float>& mix, int start, float hz, float decaySeconds, float rise,
               float level)
{
    const int length = static_cast<int>(decaySeconds * 6.0f * kRate);
    const int attack = kRate / 500; // 2 ms
    float phase = 0.0f;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += 2.0f * kPi * hz * (1.0f + rise * t / decaySeconds) / kRate;
        float envelope = std::exp(-t / decaySeconds);
        if (i < attack)
            envelope *= 0.5f - 0.5f * std::cos(kPi * i / attack);
        // Events near the end ring on into the start: the loop has no seam.
        mix[static_cast<size_t>((start + i) % kFrames)] += level * envelope * std::sin(phase);
    }
}

std::vector<int16_t> AmbientLoop()
{
    CrtSrand(505u);
    std::vector<float> white(kFrames);
    for (float& s : white)
        s = Random01() * 2.0f - 1.0f;
    // Deep wash of the water and a brighter hiss of the filter outflow.
    const std::vector<float> deep = PeriodicLowPass(PeriodicLowPass(white, 180.0f), 180.0f);
    const std::vector<float> mid = PeriodicLowPass(white, 1500.0f);
    const std::vector<float> midLow = PeriodicLowPass(white, 400.0f);

    std::vector<float> mix(kFrames, 0.0f);
    for (int i = 0; i < kFrames; ++i) {
        const float t = static_cast<float>(i) / kFrames; // whole cycles per loop
        const float swell = 0.75f + 0.25f * std::sin(2.0f * kPi * 2.0f * t + 0.7f);
        const float surge = 0.6f + 0.4f * std::sin(2.0f * kPi * 3.0f * t) * std::sin(2.0f * kPi * 5.0f * t + 1.3f);
        mix[static_cast<size_t>(i)] = 6.0f * deep[static_cast<size_t>(i)] * swell +
                                      0.9f * (mid[static_cast<size_t>(i)] - midLow[static_cast<size_t>(i)]) * surge;
    }

    // A steady stream from the air stone: small bubbles in quick, uneven runs.
    int at = 0;
    while (at < kFrames) {
        const int run = 3 + CrtRand() % 6;
        for (int j = 0; j < run && at < kFrames; ++j) {
            AddBubble(mix, at, RandomIn(900.0f, 2200.0f), RandomIn(0.006f, 0.018f),
                      RandomIn(0.1f, 0.4f), RandomIn(0.08f, 0.22f));
            at += static_cast<int>(RandomIn(0.03f, 0.09f) * kRate);
        }
        at += static_cast<int>(RandomIn(0.15f, 0.6f) * kRate);
    }
    // Now and then a big, low bloop.
    for (int k = 0; k < 5; ++k)
        AddBubble(mix, static_cast<int>(RandomIn(0.0f, 1.0f) * (kFrames - 1)),
                  RandomIn(180.0f, 420.0f), RandomIn(0.03f, 0.06f), RandomIn(0.2f, 0.5f),
                  RandomIn(0.2f, 0.35f));

    float peak = 0.0f;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    const float gain = peak > 0.0f ? 0.6f / peak : 0.0f;
    std::vector<int16_t> samples(kFrames);
    for (int i = 0; i < kFrames; ++i)
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(mix[static_cast<size_t>(i)] * gain * 32767.0f));
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    bool ok = true;

    const std::vector<FloorLook> looks = FloorLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        FloorPainter painter(looks[i]);
        ok &= asset::WriteBmp24(dir + "BackGround" + std::to_string(i) + ".bmp", kFloorPixelsX,
                                kFloorPixelsY, painter.Paint());
    }
    // Two looks of bubble, used by every other particle.
    ok &= asset::WriteBmp24(dir + "Particle1.bmp", 64, 64,
                            PaintBubble(64, 27.0f, 2.2f, 0.18f, 0.9f, {0.75f, 0.9f, 1.0f}));
    ok &= asset::WriteBmp24(dir + "Particle2.bmp", 64, 64,
                            PaintBubble(64, 17.0f, 4.0f, 0.55f, 0.8f, {0.65f, 0.85f, 1.0f}));
    ok &= asset::WriteWav16(dir + "Music.wav", kRate, 1, AmbientLoop());

    if (!ok) {
        std::fprintf(stderr, "tidelume_gen_assets: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
