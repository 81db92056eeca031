#pragma once
// The first look at one of the user's own pictures: its format and size, read
// from the header alone, before anything decodes it. A file whose header
// claims more than the renderer can show is refused here, so no decoder ever
// allocates for it or spends time on it. Nothing here needs OpenGL or the
// toolkit, so the parsing of outside bytes can be checked on its own.
#include <cstddef>
#include <string>

enum class PictureFormat { Unknown, Jpeg, Png, Bmp, Gif, Pnm };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
};

// Larger files are not read at all (a picture of the largest side the
// renderer takes is far smaller, compressed).
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// Reads the format and the size from the bytes of the whole file. True when
// the format is known, the header complete and both sides lie in 1..maxSide;
// otherwise false with the reason in *why.
bool CheckPictureHeader(const unsigned char* data, std::size_t size, int maxSide, PictureHeader* header,
                        std::string* why);
