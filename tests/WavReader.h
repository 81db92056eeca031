/*
 * Walks a RIFF/WAVE byte buffer chunk by chunk, filling a Wav from each "fmt " chunk of 16 bytes
 * or more and appending samples from every "data" chunk. A buffer without the RIFF/WAVE tags gives
 * a Wav with all fields zero. A chunk whose declared size runs past the end stops the walk and
 * keeps what was read.
 */
#pragma once
// Reads the format and samples of a 16-bit PCM WAV file for the sound tests.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct Wav {
    int format = 0; // 1: PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples; // interleaved
};

inline Wav ParseWav(const std::vector<unsigned char>& b)
{
    Wav wav;
    // The top byte is cast before the shift by 24, so a byte of 0x80 or more does not shift into
    // int's sign bit.
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(b[o] | b[o + 1] << 8 | b[o + 2] << 16) |
               static_cast<uint32_t>(b[o + 3]) << 24;
    };
    auto u16 = [&](size_t o) { return static_cast<int>(b[o] | b[o + 1] << 8); };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return wav;
    for (size_t o = 12; o + 8 <= b.size();) {
        const std::string id(b.begin() + o, b.begin() + o + 4);
        const size_t size = u32(o + 4);
        // Compares against the bytes that remain, so a size near 2^32 cannot wrap an o + 8 + size
        // sum.
        if (size > b.size() - o - 8)
            break;
        if (id == "fmt " && size >= 16) {
            wav.format = u16(o + 8);
            wav.channels = u16(o + 10);
            wav.rate = static_cast<int>(u32(o + 12));
            wav.bits = u16(o + 22);
        } else if (id == "data") {
            // Read as 16-bit whatever `bits` says; an odd last byte is dropped.
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(u16(o + 8 + i)));
        }
        // Chunks are padded to even length: a 5-byte chunk at 12 moves o to 12 + 8 + 5 + 1 = 26.
        o += 8 + size + (size & 1);
    }
    return wav;
}

} // namespace fixture
