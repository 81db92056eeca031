// The BMP readers, of the built-in pictures and of the user's own, on any
// bytes.
#include "app/BmpReader.h"
#include "tests/fuzz/FuzzFile.h"

// On success the sides must lie within 1..2048, the limit passed, with 3 or 4 channels and exactly
// width*height*channels bytes; a refusal must leave a reason and no pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedPicture picture;
    std::string why;
    if (DecodeBmp(data, size, 2048, &picture, &why)) {
        if (picture.width < 1 || picture.width > 2048 || picture.height < 1 || picture.height > 2048 ||
            (picture.channels != 3 && picture.channels != 4) ||
            picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * picture.channels)
            __builtin_trap();
    } else if (why.empty() || !picture.pixels.empty()) {
        __builtin_trap();
    }

    // The file readers take a path, so the same bytes go to in.bmp. The 24-bit read must be empty
    // or width*height*3 bytes; the colour-key and palette calls must only not crash.
    const std::string path = fuzz::WriteInput("in.bmp", data, size);
    BmpInfoHeader info;
    const std::vector<unsigned char> rgb = ReadBmp24(path, &info);
    if (!rgb.empty() && rgb.size() != static_cast<size_t>(info.width) * info.height * 3)
        __builtin_trap();
    ColorKeyToRgba(path, &info);
    BmpImage image;
    if (ReadBmpFile(path, &image) && image.info.bitCount == 8)
        ExpandPalette8To24(image);
    return 0;
}
