#pragma once
// The fixed 50-byte table of the built-in assets' scrambling. Bytes are
// numbered from 1 in file order; byte k is stored as (plain - K[k % 50]) and
// restored as (stored + K[k % 50]), both modulo 256.
#include <cstddef>

inline constexpr unsigned char kScrambleTable[50] = {
    0x5e, 0x21, 0xc7, 0x93, 0x0a, 0x4f, 0xe2, 0x38, 0x71, 0xad,
    0x16, 0x8c, 0xd4, 0x2b, 0x67, 0xf0, 0x09, 0x55, 0xba, 0x3e,
    0x82, 0xcf, 0x1d, 0x64, 0xa9, 0x37, 0xee, 0x40, 0x7b, 0x95,
    0x2c, 0xd1, 0x06, 0x6a, 0xb3, 0x48, 0xfd, 0x12, 0x8e, 0x59,
    0xc2, 0x33, 0x7f, 0xa0, 0x1b, 0xe6, 0x4d, 0x98, 0x25, 0xdb};

inline unsigned char DescrambleByte(unsigned char stored, size_t k /* from 1 */)
{
    return static_cast<unsigned char>(stored + kScrambleTable[k % 50]);
}

// Scrambles bytes numbered `first` onwards (a file may come in pieces).
inline void ScrambleBuffer(unsigned char* bytes, size_t size, size_t first = 1)
{
    size_t j = first % 50;
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(bytes[i] - kScrambleTable[j]);
        if (++j == 50)
            j = 0;
    }
}
