/*
 * Reads a picture's format and pixel size from the first bytes of a file and refuses pictures the
 * renderer will not take. CheckPictureHeader tells JPEG, PNG and BMP apart by their leading bytes.
 * It reads the sides from each format's header: JPEG through ReadJpeg's marker walk, PNG and BMP
 * at fixed offsets. It then checks the sides against maxSide and the power-of-two texture size
 * against kMaxPictureTexels. Every refusal goes through Fail, which fills *why, and an
 * unrecognised file gets its reason from OtherFormat; the small byte readers assume their bytes
 * are in range, so each caller checks size first.
 */
#include "ui/PictureHeader.h"

#include <cstdint>
#include <cstring>

namespace {

// Big-endian reader: Be16 of the bytes 0x01 0x02 gives 258, and Be32 joins two such halves.
uint32_t Be16(const unsigned char* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t Be32(const unsigned char* p) { return (Be16(p) << 16) | Be16(p + 2); }
// Little-endian counterparts for the BMP header: Le16 of the bytes 0x01 0x02 gives 513.
uint32_t Le16(const unsigned char* p) { return uint32_t{p[0]} | (uint32_t{p[1]} << 8); }
uint32_t Le32(const unsigned char* p) { return Le16(p) | (Le16(p + 2) << 16); }

// Returns false so that a caller can fill the reason and fail in one statement.
bool Fail(std::string* why, const char* reason)
{
    *why = reason;
    return false;
}

// The frame header (SOF) gives the size; it must come before the first scan.
bool ReadJpeg(const unsigned char* d, std::size_t size, int64_t* w, int64_t* h, std::string* why)
{
    // Starts past the two bytes 0xFF 0xD8 that CheckPictureHeader has already matched.
    std::size_t pos = 2;
    while (pos < size) {
        // Like the decoder, skip bytes that are no marker, then fill bytes.
        if (d[pos] != 0xFF) {
            ++pos;
            continue;
        }
        while (pos < size && d[pos] == 0xFF)
            ++pos;
        if (pos >= size)
            break;
        const unsigned marker = d[pos++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no segment follows
        // 0xD8, 0xD9 and 0xDA are JPEG's start-of-image, end-of-image and start-of-scan markers;
        // meeting any of them before a frame header means no size can be read.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return Fail(why, "JPEG without a frame header");
        if (size - pos < 2)
            break;
        // pos now points at the segment's two-byte length, which counts its own two bytes, so a
        // value below 2 is malformed.
        const std::size_t length = Be16(d + pos);
        if (length < 2)
            return Fail(why, "JPEG segment with a bad length");
        // Frame headers are the markers 0xC0..0xCF apart from 0xC4, 0xC8 and 0xCC, which carry
        // other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length come one precision byte, then the height and the width as 16-bit
            // values, so eight bytes from pos cover both sides.
            if (length < 8 || size - pos < 8)
                return Fail(why, "JPEG frame header cut short");
            *h = Be16(d + pos + 3);
            *w = Be16(d + pos + 5);
            return true;
        }
        if (size - pos < length)
            break;
        // Jumps over the whole segment: a segment of length 16 whose length field is at pos 4
        // moves pos to 20.
        pos += length;
    }
    return Fail(why, "JPEG cut short before its frame header");
}

// Formats a user may try that the program does not take, named in the refusal.
const char* OtherFormat(const unsigned char* d, std::size_t size)
{
    // These checks only pick the wording of the refusal; no size is read for these formats.
    if (size >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0))
        return "a GIF picture: only JPEG, PNG and BMP pictures are taken";
    if (size >= 4 && (std::memcmp(d, "II*\0", 4) == 0 || std::memcmp(d, "MM\0*", 4) == 0))
        return "a TIFF picture: only JPEG, PNG and BMP pictures are taken";
    if (size >= 3 && d[0] == 'P' && d[1] >= '1' && d[1] <= '7' &&
        (d[2] == ' ' || d[2] == '\t' || d[2] == '\r' || d[2] == '\n'))
        return "a PNM picture: only JPEG, PNG and BMP pictures are taken";
    return "not a JPEG, PNG or BMP picture";
}

} // namespace

// Gives the smallest power of two not below side: 1080 gives 2048, 1024 stays 1024, and zero or
// negative sides give 1.
long long PictureTextureSide(long long side)
{
    long long p = 1;
    while (p < side)
        p *= 2;
    return p;
}

bool CheckPictureHeader(const unsigned char* d, std::size_t size, int maxSide, PictureHeader* header,
                        std::string* why)
{
    *header = PictureHeader();
    // int64_t holds any unsigned 32-bit PNG side, and a BMP height of -2^31 negated, without
    // overflow.
    int64_t w = 0;
    int64_t h = 0;
    PictureFormat format = PictureFormat::Unknown;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 2 && d[0] == 0xFF && d[1] == 0xD8) {
        format = PictureFormat::Jpeg;
        if (!ReadJpeg(d, size, &w, &h, why))
            return false;
    } else if (size >= 8 && std::memcmp(d, kPng, 8) == 0) {
        format = PictureFormat::Png;
        // The IHDR chunk must follow the 8-byte signature and its own 4-byte length, which puts
        // the width at 16 and the height at 20.
        if (size < 24 || std::memcmp(d + 12, "IHDR", 4) != 0)
            return Fail(why, "PNG without its image header");
        w = Be32(d + 16);
        h = Be32(d + 20);
    } else if (size >= 2 && d[0] == 'B' && d[1] == 'M') {
        format = PictureFormat::Bmp;
        // 26 bytes reach the end of the signed 32-bit height at offset 22.
        if (size < 26)
            return Fail(why, "BMP header cut short");
        const uint32_t infoSize = Le32(d + 14);
        // A 12-byte info header holds 16-bit sides; a larger one holds signed 32-bit sides.
        if (infoSize == 12) {
            w = Le16(d + 18);
            h = Le16(d + 20);
        } else if (infoSize >= 16) {
            w = static_cast<int32_t>(Le32(d + 18));
            h = static_cast<int32_t>(Le32(d + 22));
            if (h < 0)
                h = -h; // rows stored top-down
        } else {
            return Fail(why, "BMP with an unknown header");
        }
    } else {
        return Fail(why, OtherFormat(d, size));
    }
    // Negative BMP widths and zero sides end here, before PictureTextureSide could round them up
    // to 1.
    if (w <= 0 || h <= 0)
        return Fail(why, "picture without pixels");
    if (w > maxSide || h > maxSide)
        return Fail(why, "picture larger than the largest texture");
    // For 1920 x 1080 both sides round to 2048, exactly the limit; 2049 x 1025 rounds to 4096 x
    // 2048 and is refused.
    if (PictureTextureSide(w) * PictureTextureSide(h) > kMaxPictureTexels)
        return Fail(why, "picture larger than the program uses (its texture would pass 2048 x 2048 texels)");
    header->format = format;
    header->width = static_cast<int>(w);
    header->height = static_cast<int>(h);
    return true;
}
