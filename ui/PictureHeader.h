#pragma once
// The first look at one of the user's own pictures: its format and size, read
// from the header alone, before anything decodes it. A file whose header
// claims more than the renderer can show is refused here, so no decoder ever
// allocates for it or spends time on it. Nothing here needs OpenGL or the
// toolkit, so the parsing of outside bytes can be checked on its own.
#include <cstddef>
#include <string>

// The formats a user's picture may be, told by its content.
enum class PictureFormat { Unknown, Jpeg, Png, Bmp };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
};

// Larger files are not read at all (a picture of the largest size taken
// below is far smaller, even as an uncompressed BMP).
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// The largest texture a picture may become. Its sides are the picture's,
// each rounded up to a power of two (the mip-mapped texture needs them so).
// 2048 x 2048 texels hold a full-HD screen's picture at full detail, the most
// a background can show; decoding and compressing one takes a few tenths of
// a second and under 100 MB that are handed back at once, and ten of them
// (the list's limit) keep under 200 MB of textures. A larger picture would
// cost seconds and hundreds of megabytes for nothing seen.
constexpr long long kMaxPictureTexels = 2048LL * 2048LL;

// The side of the texture a picture's side becomes.
long long PictureTextureSide(long long side);

// Reads the format and the size from the bytes of the whole file. True when
// the format is one of the above, the header complete, both sides lie in
// 1..maxSide and the texture they make holds at most kMaxPictureTexels;
// otherwise false with the reason in *why (other formats, such as PNM, GIF or
// TIFF, are named in it).
bool CheckPictureHeader(const unsigned char* data, std::size_t size, int maxSide, PictureHeader* header,
                        std::string* why);
