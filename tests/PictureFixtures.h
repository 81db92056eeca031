#pragma once
// Hostile pictures for the own-pictures tests: a few bytes each, so only the
// headers claim what a decoder would choke on.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// A JPEG that is only its start and end markers.
inline std::vector<unsigned char> JpegStartAndEnd() { return {0xFF, 0xD8, 0xFF, 0xD9}; }

// A JPEG cut off inside its first segment's marker.
inline std::vector<unsigned char> JpegCutAfterApp0() { return {0xFF, 0xD8, 0xFF, 0xE0}; }

// A BMP whose 54-byte header claims width x height at 24 bits, with no pixels.
inline std::vector<unsigned char> BmpHeaderOnly(int32_t width, int32_t height)
{
    std::vector<unsigned char> b(54, 0);
    auto put32 = [&b](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    return b;
}

// A PNG's signature and image header claiming width x height, 8-bit RGB, and
// nothing after it.
inline std::vector<unsigned char> PngHeaderOnly(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int i = 3; i >= 0; --i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    b.insert(b.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0}); // depth, colour type, methods, CRC (unchecked here)
    return b;
}

} // namespace fixture
