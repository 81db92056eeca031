#pragma once
// Readers of the Windows BMP pictures: the built-in assets and the user's own
// pictures. Nothing here needs OpenGL, so the parsing of outside bytes can be
// checked on its own.
//
// Every size and offset read from a file is checked against the file before it
// is used: a picture that does not fit its own header is rejected (no image),
// never read past.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DecodedPicture.h"

constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kBmpInfoHeaderSize = 40;

// The 40-byte info header, field by field (little-endian in the file).
struct BmpInfoHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};

// A picture read whole by ReadBmpFile: everything after the 14-byte file
// header in one buffer, with the places of the palette and the pixels in it.
struct BmpImage {
    BmpInfoHeader info;
    std::vector<unsigned char> data;
    size_t paletteOffset = 0;  // 4-byte entries: blue, green, red, reserved
    size_t paletteEntries = 0; // 0 unless 8 bits per pixel
    size_t pixelOffset = 0;    // bottom-up rows of BmpRowStride bytes

    const unsigned char* Palette() const { return data.data() + paletteOffset; }
    const unsigned char* Pixels() const { return data.data() + pixelOffset; }
};

// Bytes per BMP row: rows are padded to a multiple of 4 bytes.
int64_t BmpRowStride(int bitsPerPixel, int width);

// Reader of keyed pictures: 24-bit uncompressed, bottom-up, rows without
// padding (width * 3 a multiple of 4) and the image-size field set. Returns the
// pixels as red, green, blue, bottom row first, or an empty buffer.
std::vector<unsigned char> ReadBmp24(const std::string& path, BmpInfoHeader* info);

// ReadBmp24's pixels with alpha: 0 where red, green and blue are all exactly 0,
// else 255. Empty when the picture cannot be read.
std::vector<unsigned char> ColorKeyToRgba(const std::string& path, BmpInfoHeader* info);

// Whole-file reader of plain pictures of 8 (palette), 24 or 32 bits per pixel,
// uncompressed, with the 40-byte info header. The pixels follow the info
// header, or for 8 bits the palette of clrUsed entries (256 when 0).
bool ReadBmpFile(const std::string& path, BmpImage* image);

// An 8-bit picture's rows expanded to 24-bit rows (blue, green, red) of
// BmpRowStride(24, width) bytes. An index past the palette gives black.
std::vector<unsigned char> ExpandPalette8To24(const BmpImage& image);

// A user's BMP picture decoded to rows top first; false with the reason in *why.
//
// Taken: the 12-byte OS/2 core header and info headers of 40 bytes or more
// (V4, V5); 1, 4 and 8 bits with a palette, RLE8 and RLE4; 16 bits (5-5-5 or
// bit fields), 24 bits, 32 bits (bit fields, or blue, green, red and a fourth
// byte that is alpha unless it is 0 in every pixel); bottom-up or top-down.
// Both sides must lie in 1..maxSide, and the output is allocated only once
// the headers and the pixel data have been checked against the file. An index
// past the palette is black; pixels an RLE stream leaves untouched (skipped by
// a delta or end of line, or after the stream ends early) take palette entry
// 0; an RLE run past the end of its row is cut at the row's end.
bool DecodeBmp(const unsigned char* data, std::size_t size, int maxSide, DecodedPicture* picture,
               std::string* why);

// The power-of-two texture side for a picture side: the smallest power of two
// not below min(size, limit), where limit is maxTextureSize held to at most
// 512; a result of 1 becomes 2.
int PowerOfTwoTarget(int size, int maxTextureSize);
