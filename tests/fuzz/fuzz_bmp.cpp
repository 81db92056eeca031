// The BMP readers of the built-in pictures, on any bytes.
#include "app/BmpReader.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
