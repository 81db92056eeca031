// A user's own picture from any bytes to pixels, as the program takes it
// (DecodeOwnPicture: the format by content, the header check, then the JPEG,
// PNG or BMP decoder): it ends in a reason or in pixels as large as the header
// said. A crash, a stall (the fuzzer's timeout) or a blow-up of memory is a
// finding too: tests/fuzz/own_picture.flags bounds each allocation, the
// process's memory and the time an input may take; and so is a PNG whose
// image data libpng is handed after the last row out of proportion to the
// picture, which at the fuzzer's input sizes takes no time.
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
    // A PNG decode's work ends with its picture: image data handed to libpng
    // after the last row may not pass the picture's raw size (8 bytes a pixel
    // at most, a filter byte a row of each pass), whatever the stream holds.
    {
        PictureHeader png;
        std::string ignored;
        const uint64_t raw = CheckPictureHeader(data, size, maxSide, &png, &ignored)
                                 ? uint64_t{8} * png.width * png.height + uint64_t{7} * png.height
                                 : 0;
        if (picture.pngDataPastLastRow > raw)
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
