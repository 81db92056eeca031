// A user's own picture from any bytes to pixels, as the program takes it
// (DecodeOwnPicture: the format by content, the header check, then the JPEG,
// PNG or BMP decoder): it ends in a reason or in pixels as large as the header
// said. A crash, a stall (the fuzzer's timeout) or a blow-up of memory is a
// finding too: tests/fuzz/own_picture.flags bounds each allocation, the
// process's memory and the time an input may take. So is a decode whose work
// is out of proportion to its picture, which a small input shows as well as a
// large one: PNG image data handed to libpng after the last row or in more
// pieces than its size makes, or JPEG decoding past what its picture allows.
#include "platform/JpegPicture.h"
#include "ui/OwnPicture.h"
#include "ui/PictureHeader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int maxSide = 16384;
    DecodedPicture picture;
    std::string why;
    std::vector<unsigned char> bytes(data, data + size);
    const bool ok = DecodeOwnPicture(&bytes, maxSide, &picture, &why);
    if (!bytes.empty())
        __builtin_trap();
    // A decode's work ends with its picture, also when it is refused. PNG:
    // image data handed to libpng after the last row may not pass the
    // picture's raw size (8 bytes a pixel at most, a filter byte a row of each
    // pass), whatever the stream holds; libpng is handed few chunks besides
    // the image data (IHDR, PLTE, a tRNS of each length up to 256 before PLTE
    // and after it, one it refuses) and that in pieces of KB, however many
    // chunks hold it. JPEG: no scan decodes more than ten
    // blocks (the most an MCU holds) for each 8 x 8 pixels, nor are there
    // more than kMaxJpegScans; an arithmetic-coded or progressive
    // Huffman-coded file stays within its bound on work.
    {
        PictureHeader header;
        std::string ignored;
        const bool known = CheckPictureHeader(data, size, maxSide, &header, &ignored);
        const uint64_t raw = known ? uint64_t{8} * header.width * header.height + uint64_t{7} * header.height : 0;
        const long long blocks =
            known ? static_cast<long long>((header.width + 7) / 8) * ((header.height + 7) / 8) : 0;
        if (picture.pngDataPastLastRow > raw || picture.pngChunksHanded > 2 * 257 + 3 ||
            picture.pngDataPieces > 2 + size / 2048 || picture.jpegBlocksDecoded > kMaxJpegScans * 10 * blocks ||
            picture.jpegArithmeticWork > kMaxJpegArithmeticWork || picture.jpegHuffmanWork > kMaxJpegHuffmanWork)
            __builtin_trap();
    }
    if (ok != why.empty())
        __builtin_trap();
    if (!ok) {
        if (!picture.pixels.empty())
            __builtin_trap();
        return 0;
    }
    PictureHeader header;
    if (!CheckPictureHeader(data, size, maxSide, &header, &why) || picture.width != header.width ||
        picture.height != header.height || (picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * picture.channels)
        __builtin_trap();
    return 0;
}
