// The unscrambling of an asset file: any stored bytes come back as the bytes
// that scrambling them again gives the input, and no temporary file stays.
#include "app/Assets.h"
#include "app/ScrambleTable.h"
#include "tests/fuzz/FuzzFile.h"

#include <dirent.h>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteInput("asset.ad", data, size);
    if (!DescrambleFile(fuzz::Folder(), "asset"))
        __builtin_trap();
    std::ifstream in(fuzz::Folder() + "asset.bmp", std::ios::binary);
    std::vector<unsigned char> plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (plain.size() != size)
        __builtin_trap();
    ScrambleBuffer(plain.data(), plain.size());
    for (size_t i = 0; i < size; ++i)
        if (plain[i] != data[i])
            __builtin_trap();
    int entries = 0;
    if (DIR* dir = opendir(fuzz::Folder().c_str())) {
        while (readdir(dir))
            ++entries;
        closedir(dir);
    }
    if (entries > 4) // ".", "..", the input and its plain copy
        __builtin_trap();
    return 0;
}
