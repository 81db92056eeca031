// The own pictures' header check, on any bytes: what it accepts has a known
// format, sides within the limit and a texture of at most the texels taken.
#include "ui/PictureHeader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PictureHeader header;
    std::string why;
    const int maxSide = 16384;
    const bool ok = CheckPictureHeader(data, size, maxSide, &header, &why);
    if (ok != why.empty())
        __builtin_trap();
    if (ok && (header.format == PictureFormat::Unknown || header.width < 1 || header.height < 1 ||
               header.width > maxSide || header.height > maxSide ||
               PictureTextureSide(header.width) * PictureTextureSide(header.height) > kMaxPictureTexels))
        __builtin_trap();
    return 0;
}
