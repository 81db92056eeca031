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

namespace scramble_detail {

// Adds Sign x K to the bytes numbered `first` onwards, whole table periods at
// a time where it can, so the compiler vectorises the loop.
template <int Sign>
inline void Apply(unsigned char* bytes, size_t size, size_t first)
{
    size_t i = 0;
    for (size_t j = first % 50; j != 0 && i < size; j = (j + 1) % 50, ++i)
        bytes[i] = static_cast<unsigned char>(bytes[i] + Sign * kScrambleTable[j]);
    for (; size - i >= 50; i += 50)
        for (size_t j = 0; j < 50; ++j)
            bytes[i + j] = static_cast<unsigned char>(bytes[i + j] + Sign * kScrambleTable[j]);
    for (size_t j = 0; i < size; ++i, ++j)
        bytes[i] = static_cast<unsigned char>(bytes[i] + Sign * kScrambleTable[j]);
}

} // namespace scramble_detail

// Both number the bytes from `first` on (a file may come in pieces).
inline void ScrambleBuffer(unsigned char* bytes, size_t size, size_t first = 1)
{
    scramble_detail::Apply<-1>(bytes, size, first);
}

inline void DescrambleBuffer(unsigned char* bytes, size_t size, size_t first)
{
    scramble_detail::Apply<1>(bytes, size, first);
}
