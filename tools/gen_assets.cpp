// Paints the built-in pictures and the ambient sound at build time: four
// underwater backdrops, two bubble sprites and a seamless loop of water and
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

// Value noise on a 256-cell lattice that repeats, built from one seed.
class ValueNoise {
public:
    explicit ValueNoise(unsigned seed)
    {
        CrtSrand(seed);
        for (float& v : m_values)
            v = Random01();
        for (int i = 0; i < 256; ++i)
            m_perm[i] = static_cast<unsigned char>(i);
        for (int i = 255; i > 0; --i)
            std::swap(m_perm[i], m_perm[CrtRand() % (i + 1)]);
    }

    float At(float x, float y) const
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const float tx = Smooth(x - fx), ty = Smooth(y - fy);
        const float a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
        const float c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }

    // Fractal sum of octaves, 0..1.
    float Fbm(float x, float y, int octaves) const
    {
        float sum = 0.0f, weight = 0.5f, total = 0.0f;
        for (int i = 0; i < octaves; ++i) {
            sum += At(x, y) * weight;
            total += weight;
            x = x * 2.03f + 17.0f;
            y = y * 2.03f + 5.0f;
            weight *= 0.5f;
        }
        return sum / total;
    }

private:
    float Lattice(int x, int y) const
    {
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

// ---- backdrops --------------------------------------------------------------

// One band of distant relief: its top edge is a noise curve; farther bands
// fade more into the water colour.
struct Relief {
    Rgb color;
    float base;   // mean height of the top edge, fraction of the picture from the top
    float height; // how far the edge rises and falls
    float scale;  // features across the picture
    float haze;   // 0 = the relief's own colour, 1 = the water's
    bool ridged;  // sharp peaks (rocks) instead of rounded hills
    float clumps; // how far the band sinks between clumps (0: a continuous band)
};

struct Scene {
    unsigned seed;
    Rgb top, bottom, glow, ray;
    float surface;     // water line, fraction of the height; above it is transparent
    float depthCurve;  // exponent of the top-to-bottom gradient
    int rays;
    float rayStrength;
    float raySlant;
    std::vector<Relief> reliefs; // far to near
    int kelp;
    Rgb kelpColor;
    int motes;
};

class Backdrop {
public:
    static constexpr int kWidth = 512;  // width * 3 is a multiple of 4: rows need no padding
    static constexpr int kHeight = 256;

    explicit Backdrop(const Scene& scene) : m_scene(scene), m_noise(scene.seed)
    {
        CrtSrand(scene.seed * 7919u + 1u);
        m_phase = RandomIn(0.0f, 2.0f * kPi);
        for (int i = 0; i < scene.rays; ++i)
            m_rays.push_back({RandomIn(-0.1f, 1.1f), RandomIn(0.012f, 0.05f),
                              scene.raySlant + RandomIn(-0.06f, 0.06f), RandomIn(0.4f, 1.0f)});
        for (int i = 0; i < scene.kelp; ++i)
            m_kelp.push_back({RandomIn(0.02f, 0.98f), RandomIn(0.05f, 0.45f),
                              RandomIn(0.0f, 2.0f * kPi), RandomIn(0.0f, 0.6f)});
        for (int i = 0; i < scene.motes; ++i)
            m_motes.push_back({RandomIn(0.0f, kWidth), RandomIn(0.0f, kHeight),
                               RandomIn(0.5f, 1.4f), RandomIn(0.05f, 0.25f)});
    }

    // Red, green, blue, top row first. Pure black only above the water line,
    // where the picture is meant to be transparent.
    std::vector<unsigned char> Paint() const
    {
        std::vector<float> light(static_cast<size_t>(kWidth) * kHeight * 3, 0.0f);
        std::vector<bool> clear(static_cast<size_t>(kWidth) * kHeight, false);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                const float u = (x + 0.5f) / kWidth, v = (y + 0.5f) / kHeight;
                const float line = WaterLine(u);
                if (v < line) {
                    clear[i] = true;
                    continue;
                }
                const Rgb c = Pixel(u, v, line);
                light[i * 3] = c.r;
                light[i * 3 + 1] = c.g;
                light[i * 3 + 2] = c.b;
            }
        AddMotes(light, clear);

        std::vector<unsigned char> rgb(light.size());
        CrtSrand(m_scene.seed + 99u);
        for (size_t i = 0; i < clear.size(); ++i) {
            if (clear[i])
                continue; // stays (0, 0, 0): transparent
            int bytes[3];
            for (int k = 0; k < 3; ++k) {
                const float dither = (CrtRand() % 100) / 100.0f - 0.5f;
                bytes[k] = static_cast<int>(std::lround(Clamp01(light[i * 3 + k]) * 255.0f + dither));
                bytes[k] = std::clamp(bytes[k], 0, 255);
            }
            // Near-black water stays opaque.
            if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0)
                bytes[2] = 1;
            for (int k = 0; k < 3; ++k)
                rgb[i * 3 + k] = static_cast<unsigned char>(bytes[k]);
        }
        return rgb;
    }

private:
    struct Ray {
        float x, width, slant, strength;
    };
    struct Kelp {
        float x, top, phase, distance;
    };
    struct Mote {
        float x, y, radius, brightness;
    };

    float WaterLine(float u) const
    {
        return m_scene.surface + 0.012f * std::sin(2.0f * kPi * 3.0f * u + m_phase) +
               0.02f * (m_noise.Fbm(u * 10.0f, 3.5f, 3) - 0.5f);
    }

    Rgb Water(float u, float v, float line) const
    {
        const float depth = Clamp01((v - line) / (1.0f - line));
        Rgb c = Mix(m_scene.top, m_scene.bottom, std::pow(depth, m_scene.depthCurve));
        // Slow clouds of light and shade in the water.
        c = Add(c, {1.0f, 1.0f, 1.0f}, 0.06f * (m_noise.Fbm(u * 4.0f, v * 3.0f + 40.0f, 4) - 0.5f));
        // The bright underside of the surface, rippled.
        const float below = v - line;
        const float ripple = 0.6f + 0.4f * m_noise.Fbm(u * 40.0f, v * 8.0f + 80.0f, 2);
        c = Add(c, m_scene.glow, 0.9f * std::exp(-below / 0.05f) * ripple);
        return c;
    }

    float Rays(float u, float v, float line) const
    {
        const float depth = Clamp01((v - line) / (1.0f - line));
        float sum = 0.0f;
        for (size_t i = 0; i < m_rays.size(); ++i) {
            const Ray& r = m_rays[i];
            const float centre = r.x + r.slant * (v - line);
            const float width = r.width * (1.0f + 1.8f * depth);
            const float d = (u - centre) / width;
            const float flicker = 0.55f + 0.45f * m_noise.At(u * 60.0f + i * 13.0f, v * 2.0f);
            sum += r.strength * std::exp(-d * d) * flicker;
        }
        return sum * std::pow(1.0f - depth, 1.6f) * m_scene.rayStrength;
    }

    // Coverage (0..1) of relief band `b` at this pixel, with a soft edge.
    float ReliefCover(const Relief& b, size_t index, float u, float v, float* edgeDistance) const
    {
        float n = m_noise.Fbm(u * b.scale + index * 31.0f, 10.0f + index * 7.0f, 5);
        if (b.ridged)
            n = 1.0f - std::fabs(2.0f * n - 1.0f);
        float edge = b.base - b.height * (2.0f * n - 1.0f);
        if (b.clumps > 0.0f) {
            const float gap = Clamp01(2.2f - 4.0f * m_noise.Fbm(u * 5.0f + index * 9.0f, 60.0f, 2));
            edge += b.clumps * Smooth(gap);
        }
        *edgeDistance = v - edge;
        return Clamp01((v - edge) * kHeight + 0.5f);
    }

    float KelpCover(const Kelp& k, float u, float v) const
    {
        if (v < k.top)
            return 0.0f;
        const float along = (v - k.top) / (1.0f - k.top);
        const float stalk = k.x + 0.018f * std::sin(v * 9.0f + k.phase) +
                            0.008f * std::sin(v * 23.0f + 2.0f * k.phase);
        const float halfWidth = 0.002f + 0.004f * along;
        float cover = Clamp01((halfWidth - std::fabs(u - stalk)) * kWidth + 0.5f);
        // Blades leave the stalk every few pixels, alternately left and right,
        // and rise as they reach out.
        const float spacing = 0.07f;
        const float first = std::floor((v - k.top) / spacing);
        for (int j = 0; j < 3; ++j) {
            const float leafV = k.top + (first + j) * spacing;
            if (leafV < k.top)
                continue;
            const int side = static_cast<int>(first + j) % 2 == 0 ? 1 : -1;
            const float leafStalk = k.x + 0.018f * std::sin(leafV * 9.0f + k.phase) +
                                    0.008f * std::sin(leafV * 23.0f + 2.0f * k.phase);
            const float dx = (u - leafStalk) * side;
            const float length = 0.035f;
            if (dx < 0.0f || dx > length)
                continue;
            const float centre = leafV - 0.9f * dx * (kWidth / static_cast<float>(kHeight)) * 0.5f;
            const float half = 0.012f * std::sin(kPi * dx / length);
            cover = std::max(cover, Clamp01((half - std::fabs(v - centre)) * kHeight + 0.5f));
        }
        return cover;
    }

    Rgb Pixel(float u, float v, float line) const
    {
        const Rgb water = Water(u, v, line);
        Rgb c = Add(water, m_scene.ray, Rays(u, v, line));
        for (size_t i = 0; i < m_scene.reliefs.size(); ++i) {
            const Relief& b = m_scene.reliefs[i];
            float below = 0.0f;
            const float cover = ReliefCover(b, i, u, v, &below);
            if (cover <= 0.0f)
                continue;
            const float grain = 0.85f + 0.3f * m_noise.Fbm(u * 50.0f, v * 50.0f + i * 11.0f, 3);
            Rgb rock = {b.color.r * grain, b.color.g * grain, b.color.b * grain};
            // Light from above catches the top edge.
            rock = Add(rock, m_scene.glow, 0.25f * std::exp(-std::max(below, 0.0f) / 0.015f));
            rock = Mix(rock, water, b.haze);
            c = Mix(c, rock, cover);
        }
        for (const Kelp& k : m_kelp) {
            const float cover = KelpCover(k, u, v);
            if (cover > 0.0f)
                c = Mix(c, Mix(m_scene.kelpColor, water, k.distance), cover);
        }
        // A little darker towards the corners.
        const float du = u - 0.5f, dv = v - 0.45f;
        const float vignette = 1.0f - 0.35f * (du * du + dv * dv);
        return {c.r * vignette, c.g * vignette, c.b * vignette};
    }

    void AddMotes(std::vector<float>& light, const std::vector<bool>& clear) const
    {
        for (const Mote& m : m_motes) {
            const int x0 = static_cast<int>(m.x - 3), y0 = static_cast<int>(m.y - 3);
            for (int y = std::max(y0, 0); y < std::min(y0 + 7, kHeight); ++y)
                for (int x = std::max(x0, 0); x < std::min(x0 + 7, kWidth); ++x) {
                    if (clear[static_cast<size_t>(y) * kWidth + x])
                        continue; // above the water line
                    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3;
                    const float dx = x + 0.5f - m.x, dy = y + 0.5f - m.y;
                    const float a = m.brightness * std::exp(-(dx * dx + dy * dy) / (m.radius * m.radius));
                    for (int k = 0; k < 3; ++k)
                        light[i + k] += a * (0.8f + 0.2f * k / 2.0f);
                }
        }
    }

    const Scene& m_scene;
    ValueNoise m_noise;
    float m_phase = 0.0f;
    std::vector<Ray> m_rays;
    std::vector<Kelp> m_kelp;
    std::vector<Mote> m_motes;
};

std::vector<Scene> BackdropScenes()
{
    std::vector<Scene> scenes(4);
    // 0: a sunlit lagoon: bright turquoise, strong rays, sand dunes and coral.
    scenes[0] = {101u, Rgb255(110, 215, 225), Rgb255(8, 92, 120), Rgb255(210, 250, 240),
                 Rgb255(255, 250, 215), 0.07f, 1.1f, 9, 0.55f, 0.18f,
                 {{Rgb255(120, 170, 160), 0.62f, 0.08f, 2.5f, 0.65f, false, 0.0f},
                  {Rgb255(200, 190, 140), 0.82f, 0.09f, 2.0f, 0.4f, false, 0.0f},
                  {Rgb255(205, 110, 95), 0.86f, 0.07f, 16.0f, 0.2f, true, 0.2f}},
                 0, Rgb255(0, 0, 0), 60};
    // 1: the deep sea: navy water, faint rays, dark rock pinnacles, drifting motes.
    scenes[1] = {202u, Rgb255(40, 95, 160), Rgb255(2, 8, 30), Rgb255(90, 150, 210),
                 Rgb255(150, 200, 255), 0.05f, 0.8f, 5, 0.35f, -0.12f,
                 {{Rgb255(20, 45, 80), 0.55f, 0.16f, 3.0f, 0.6f, true, 0.0f},
                  {Rgb255(12, 28, 55), 0.70f, 0.14f, 4.5f, 0.35f, true, 0.0f},
                  {Rgb255(6, 14, 30), 0.88f, 0.07f, 6.0f, 0.1f, true, 0.0f}},
                 0, Rgb255(0, 0, 0), 220};
    // 2: a kelp forest: green water, dappled rays, swaying kelp over a dark bed.
    scenes[2] = {303u, Rgb255(120, 185, 120), Rgb255(8, 45, 35), Rgb255(200, 235, 170),
                 Rgb255(235, 255, 200), 0.09f, 1.0f, 12, 0.4f, 0.08f,
                 {{Rgb255(40, 80, 55), 0.78f, 0.06f, 2.0f, 0.55f, false, 0.0f},
                  {Rgb255(25, 50, 30), 0.90f, 0.04f, 5.0f, 0.2f, false, 0.0f}},
                 14, Rgb255(30, 70, 25), 80};
    // 3: a reef at dusk: violet glow at the top, few warm rays, steep cliffs.
    scenes[3] = {404u, Rgb255(165, 120, 175), Rgb255(6, 22, 55), Rgb255(255, 190, 150),
                 Rgb255(255, 200, 160), 0.06f, 0.7f, 4, 0.45f, 0.25f,
                 {{Rgb255(70, 60, 105), 0.50f, 0.2f, 1.6f, 0.6f, true, 0.0f},
                  {Rgb255(40, 35, 75), 0.68f, 0.18f, 2.4f, 0.35f, true, 0.0f},
                  {Rgb255(20, 20, 45), 0.86f, 0.1f, 4.0f, 0.1f, false, 0.0f}},
                 0, Rgb255(0, 0, 0), 90};
    return scenes;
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

    const std::vector<Scene> scenes = BackdropScenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        const Backdrop backdrop(scenes[i]);
        ok &= asset::WriteBmp24(dir + "BackGround" + std::to_string(i) + ".bmp", Backdrop::kWidth,
                                Backdrop::kHeight, backdrop.Paint());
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
