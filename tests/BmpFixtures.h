#pragma once
// Small BMP files built byte by byte for the reader and texture tests.
#include "tests/TestSupport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

// File offsets of the header fields the tests change.
constexpr size_t kOffBits = 10;
constexpr size_t kBiSize = 14;
constexpr size_t kBiWidth = 18;
constexpr size_t kBiHeight = 22;
constexpr size_t kBiBitCount = 28;
constexpr size_t kBiCompression = 30;
constexpr size_t kBiSizeImage = 34;
constexpr size_t kBiClrUsed = 46;

using Rgb = std::array<unsigned char, 3>;

inline void Put32(std::vector<unsigned char>& bytes, size_t offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(v >> (8 * i));
}

inline void Put16(std::vector<unsigned char>& bytes, size_t offset, uint32_t v)
{
    bytes[offset] = static_cast<unsigned char>(v);
    bytes[offset + 1] = static_cast<unsigned char>(v >> 8);
}

// A file of the given header fields, palette bytes and pixel bytes (rows as
// stored: bottom-up and padded).
inline std::vector<unsigned char> BuildBmp(int width, int height, int bits,
                                           const std::vector<unsigned char>& palette,
                                           uint32_t clrUsed,
                                           const std::vector<unsigned char>& pixels)
{
    std::vector<unsigned char> b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(54 + palette.size() + pixels.size()));
    Put32(b, kOffBits, static_cast<uint32_t>(54 + palette.size()));
    Put32(b, kBiSize, 40);
    Put32(b, kBiWidth, static_cast<uint32_t>(width));
    Put32(b, kBiHeight, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, kBiBitCount, static_cast<uint32_t>(bits));
    Put32(b, kBiSizeImage, static_cast<uint32_t>(pixels.size()));
    Put32(b, kBiClrUsed, clrUsed);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

inline size_t Stride(int bits, int width)
{
    return static_cast<size_t>((bits * width + 31) / 32 * 4);
}

// A 24-bit picture; colour(x, y) with y = 0 the bottom row.
inline std::vector<unsigned char> Bmp24(int width, int height,
                                        const std::function<Rgb(int, int)>& colour)
{
    std::vector<unsigned char> pixels(Stride(24, width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            unsigned char* p = &pixels[y * Stride(24, width) + x * 3];
            p[0] = c[2];
            p[1] = c[1];
            p[2] = c[0];
        }
    return BuildBmp(width, height, 24, {}, 0, pixels);
}

// An 8-bit picture with `entries` palette entries (clrUsed as given) and
// index(x, y) per pixel.
inline std::vector<unsigned char> Bmp8(int width, int height, size_t entries, uint32_t clrUsed,
                                       const std::function<Rgb(size_t)>& paletteColour,
                                       const std::function<unsigned char(int, int)>& index)
{
    std::vector<unsigned char> palette;
    for (size_t i = 0; i < entries; ++i) {
        const Rgb c = paletteColour(i);
        palette.insert(palette.end(), {c[2], c[1], c[0], 0});
    }
    std::vector<unsigned char> pixels(Stride(8, width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * Stride(8, width) + x] = index(x, y);
    return BuildBmp(width, height, 8, palette, clrUsed, pixels);
}

// A picture of any header, depth and compression, as the user's pictures may
// be: the header as given, then (for a 40-byte header) the masks, the palette
// bytes and the pixel bytes.
struct BmpSpec {
    uint32_t headerSize = 40; // 12 (OS/2 core), 40, 52, 56, 108 (V4), 124 (V5)
    int32_t width = 1;
    int32_t height = 1; // negative: rows top-down
    uint16_t planes = 1;
    uint16_t bits = 24;
    uint32_t compression = 0; // 1 RLE8, 2 RLE4, 3 bit fields
    uint32_t clrUsed = 0;
    std::vector<uint32_t> masks; // red, green, blue[, alpha]
    std::vector<unsigned char> palette;
    std::vector<unsigned char> pixels;
    int64_t offBits = -1; // -1: where the pixels follow
};

inline std::vector<unsigned char> BuildBmp(const BmpSpec& s)
{
    std::vector<unsigned char> b(14 + std::max<uint32_t>(s.headerSize, 16), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, kBiSize, s.headerSize);
    if (s.headerSize == 12) {
        Put16(b, 18, static_cast<uint32_t>(s.width));
        Put16(b, 20, static_cast<uint32_t>(s.height));
        Put16(b, 22, s.planes);
        Put16(b, 24, s.bits);
        b.resize(14 + 12);
    } else {
        Put32(b, kBiWidth, static_cast<uint32_t>(s.width));
        Put32(b, kBiHeight, static_cast<uint32_t>(s.height));
        Put16(b, 26, s.planes);
        Put16(b, kBiBitCount, s.bits);
        if (s.headerSize >= 40) {
            Put32(b, kBiCompression, s.compression);
            Put32(b, kBiSizeImage, static_cast<uint32_t>(s.pixels.size()));
            Put32(b, kBiClrUsed, s.clrUsed);
        }
    }
    const size_t masksInHeader = s.headerSize > 40 ? std::min<size_t>(s.masks.size(), (s.headerSize - 40) / 4) : 0;
    for (size_t i = 0; i < s.masks.size(); ++i) {
        if (i >= masksInHeader)
            b.resize(b.size() + 4);
        Put32(b, i < masksInHeader ? 54 + 4 * i : b.size() - 4, s.masks[i]);
    }
    b.insert(b.end(), s.palette.begin(), s.palette.end());
    Put32(b, kOffBits, static_cast<uint32_t>(s.offBits >= 0 ? s.offBits : static_cast<int64_t>(b.size())));
    b.insert(b.end(), s.pixels.begin(), s.pixels.end());
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    return b;
}

// `entries` palette entries of colour(i), 4 bytes each (3 for the OS/2 core
// header): blue, green, red[, reserved].
inline std::vector<unsigned char> BmpPalette(size_t entries, const std::function<Rgb(size_t)>& colour,
                                             size_t entrySize = 4)
{
    std::vector<unsigned char> palette;
    for (size_t i = 0; i < entries; ++i) {
        const Rgb c = colour(i);
        palette.insert(palette.end(), {c[2], c[1], c[0]});
        if (entrySize == 4)
            palette.push_back(0);
    }
    return palette;
}

// Rows as stored, the file's first row first, each padded to 4 bytes:
// value(x, row) packed in `bits` bits (1, 4, 8) or as little-endian bytes.
inline std::vector<unsigned char> BmpRows(int bits, int width, int rows,
                                          const std::function<uint32_t(int, int)>& value)
{
    const size_t stride = Stride(bits, width);
    std::vector<unsigned char> pixels(stride * rows, 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t v = value(x, y);
            unsigned char* row = &pixels[y * stride];
            if (bits < 8) {
                const size_t bit = static_cast<size_t>(x) * bits;
                row[bit / 8] |= static_cast<unsigned char>(v << (8 - bits - bit % 8));
            } else {
                for (int i = 0; i < bits / 8; ++i)
                    row[x * (bits / 8) + i] = static_cast<unsigned char>(v >> (8 * i));
            }
        }
    return pixels;
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
}

} // namespace fixture
