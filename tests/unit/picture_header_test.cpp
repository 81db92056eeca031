// The own pictures' first check: format and size from the header alone, so a
// file claiming more than the renderer shows never reaches a decoder.
#include "ui/PictureHeader.h"

#include "tests/PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using Bytes = std::vector<unsigned char>;

// Every check below goes through here, with a side limit of 4096 unless a case passes its own.
// Besides returning the verdict, it requires that a refusal always comes with a reason and that a
// pass leaves the reason empty.
bool Check(const Bytes& b, PictureHeader* header, int maxSide = 4096)
{
    std::string why;
    const bool ok = CheckPictureHeader(b.data(), b.size(), maxSide, header, &why);
    EXPECT_EQ(ok, why.empty()) << why;
    return ok;
}

// Copies the first n bytes, clamped to the input's size, so a count past the end returns the whole
// input. Jpeg yields 35 bytes, so Prefix(Jpeg(10, 10), 26) ends just after the height's high byte,
// inside the frame header.
Bytes Prefix(const Bytes& b, std::size_t n)
{
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
}

// A JPEG with an APP0 segment, then a baseline frame header of w x h.
Bytes Jpeg(int w, int h)
{
    // Each side is written high byte first, height before width, as two bytes cast to unsigned
    // char, so sides above 65535 wrap. The frame marker sits at bytes 20 and 21, the height at 25
    // and 26 and the width at 27 and 28: these are the offsets the tests below patch or cut.
    return {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
            0xFF, 0xC0, 0, 11, 8, static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h),
            static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w), 1, 1, 0x11, 0,
            0xFF, 0xD9};
}

// Besides refusing each case, the check must wipe its output. Width is primed with 7 and must come
// back 0 with the format Unknown, so a refusal never leaves a partial header behind.
TEST(PictureHeader, RefusesWhatNoDecoderShouldSee)
{
    Bytes huffmanFirst = Jpeg(10, 10);
    huffmanFirst[21] = 0xC4; // the segment is a table, not a frame: no size before the end
    // A scan marker comes before any frame. A refusal is expected even though a well-formed frame
    // follows, so nothing after the scan may supply the size.
    Bytes scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0, 2, 0xFF, 0xC0, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0};
    // An APP0 length of 0 cannot even cover its own two length bytes, so it must be refused rather
    // than used to find the next segment.
    Bytes zeroLength = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0};
    Bytes pngWithoutHeader = fixture::PngHeaderOnly(1, 1);
    // Byte 12 is overwritten so that, as the case name says, the first chunk is no longer the
    // image header.
    pngWithoutHeader[12] = 'X';
    Bytes bmpCoreHuge = fixture::BmpHeaderOnly(0, 0);
    // Setting byte 14 to 12 makes this the short core header, whose sides are 16-bit fields at
    // bytes 18 and 20. A width of 65535 is far past the 4096 default.
    bmpCoreHuge[14] = 12;
    bmpCoreHuge[18] = bmpCoreHuge[19] = 0xFF; // 65535 wide
    bmpCoreHuge[20] = 1;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"JPEG start and end only", fixture::JpegStartAndEnd()},
        {"JPEG cut after a marker", fixture::JpegCutAfterApp0()},
        {"JPEG cut inside the frame header", Prefix(Jpeg(10, 10), 26)},
        {"JPEG table but no frame", Prefix(huffmanFirst, huffmanFirst.size() - 2)},
        {"JPEG scan before the frame", scanFirst},
        {"JPEG segment length below 2", zeroLength},
        {"JPEG of 0 rows (size given later)", Jpeg(10, 0)},
        {"JPEG larger than a texture", Jpeg(5000, 20)},
        {"BMP 30000 x 30000", fixture::BmpHeaderOnly(30000, 30000)},
        {"BMP of negative width", fixture::BmpHeaderOnly(-4, 4)},
        {"BMP of the most negative height", fixture::BmpHeaderOnly(4, INT32_MIN)},
        {"BMP zero height", fixture::BmpHeaderOnly(4, 0)},
        {"BMP core header 65535 wide", bmpCoreHuge},
        {"BMP cut short", Prefix(fixture::BmpHeaderOnly(4, 4), 20)},
        {"PNG 20000 x 20000", fixture::PngHeaderOnly(20000, 20000)},
        {"PNG of 2^32 - 1 columns", fixture::PngHeaderOnly(0xFFFFFFFFu, 1)},
        {"PNG without its image header", pngWithoutHeader},
        {"PNG cut short", Prefix(fixture::PngHeaderOnly(1, 1), 20)},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& c : cases) {
        PictureHeader header;
        header.width = 7;
        // Check adds its own expectation that each refusal gives a reason.
        EXPECT_FALSE(Check(c.bytes, &header)) << c.name;
        EXPECT_EQ(header.format, PictureFormat::Unknown) << c.name;
        EXPECT_EQ(header.width, 0) << c.name;
    }
}

// Only JPEG, PNG and BMP are taken, told by their content: a picture of
// another format a user may try is refused by its name, before any decoder.
TEST(PictureHeader, NamesTheFormatsItDoesNotTake)
{
    // Naming the format comes before any other fault. A PNM of maxval 0, or one larger than a
    // texture, is still refused as a PNM picture, while P6 followed by a digit, or a lone P, is
    // too little to name any format.
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"PPM with a comment", Bytes{'P', '6', '\n', '#', ' ', 'x', '\n', '2', '4', ' ', '1', '6', '\n', '2', '5', '5', '\n'},
         "a PNM picture"},
        {"PGM of maxval 0", Bytes{'P', '5', ' ', '4', ' ', '4', ' ', '0', '\n'}, "a PNM picture"},
        {"PNM larger than a texture", Bytes{'P', '6', '\n', '9', '9', '9', '9', ' ', '1', '\n'}, "a PNM picture"},
        {"PAM", Bytes{'P', '7', '\n', 'W', 'I', 'D', 'T', 'H', ' ', '1', '\n'}, "a PNM picture"},
        {"GIF89a", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "a GIF picture"},
        {"GIF87a", Bytes{'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0}, "a GIF picture"},
        {"TIFF, little-endian", Bytes{'I', 'I', '*', 0, 8, 0, 0, 0}, "a TIFF picture"},
        {"TIFF, big-endian", Bytes{'M', 'M', 0, '*', 0, 0, 0, 8}, "a TIFF picture"},
        {"text starting with P6", Bytes{'P', '6', '0', '0', ' ', 'p', 'r', 'i', 'c', 'e'}, "not a JPEG, PNG or BMP picture"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a JPEG, PNG or BMP picture"},
        {"one byte", Bytes{'P'}, "not a JPEG, PNG or BMP picture"},
    };
    for (const auto& c : cases) {
        PictureHeader header;
        std::string why;
        // Called directly rather than through Check, so that the reason can be read back.
        EXPECT_FALSE(CheckPictureHeader(c.bytes.data(), c.bytes.size(), 4096, &header, &why)) << c.name;
        // rfind with position 0 matches only at the start, so the reason must begin with the
        // expected phrase; whatever follows it is free.
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.name << ": " << why;
        EXPECT_EQ(header.format, PictureFormat::Unknown) << c.name;
    }
}

// Sides the driver takes are not enough: what the texture of a picture
// holds (its sides rounded up to powers of two) is bounded too, so a small
// file of a huge plain picture never reaches the decoder.
TEST(PictureHeader, RefusesPicturesLargerThanTheProgramUses)
{
    // The cases place the bound between rounded areas. 2048 x 2048 = 4,194,304 texels is taken,
    // and 1920 x 1080 rounds up to that same area. 4096 x 2048 = 8,388,608 is refused, as is the
    // 16384-square PNG whose side alone is allowed.
    const struct {
        const char* name;
        Bytes bytes;
        bool taken;
    } cases[] = {
        {"PNG 16384 x 16384, the largest texture side", fixture::PngHeaderOnly(16384, 16384), false},
        {"JPEG 8000 x 8000", Jpeg(8000, 8000), false},
        {"BMP 2049 x 2048, a texture of 4096 x 2048", fixture::BmpHeaderOnly(2049, 2048), false},
        {"JPEG 1024 x 4097, a texture of 1024 x 8192", Jpeg(1024, 4097), false},
        {"PNG 2048 x 2048", fixture::PngHeaderOnly(2048, 2048), true},
        {"JPEG 1920 x 1080, a full-HD screen", Jpeg(1920, 1080), true},
        {"PNG 8192 x 512, a panorama of as many texels", fixture::PngHeaderOnly(8192, 512), true},
    };
    for (const auto& c : cases) {
        PictureHeader header;
        // The side limit is raised to 16384 here, so it would let every case through and only the
        // area bound decides.
        EXPECT_EQ(Check(c.bytes, &header, 16384), c.taken) << c.name;
    }
}

TEST(PictureHeader, ReadsTheSizeOfEachFormat)
{
    // A negative BMP height marks a top-down picture and is read back as its magnitude, 9.
    Bytes topDown = fixture::BmpHeaderOnly(7, -9);
    Bytes core = fixture::BmpHeaderOnly(0, 0);
    core[14] = 12;
    // The core header's sides are 16-bit, so only the low bytes 18 and 20 are set: 3 wide and 5
    // high.
    core[18] = 3;
    core[20] = 5;
    Bytes filled = Jpeg(33, 44);
    filled.insert(filled.begin() + 20, {0xFF, 0xFF}); // fill bytes before a marker
    // Jpeg(4096, 1) being taken shows that the side limit includes maxSide itself.
    const struct {
        const char* name;
        Bytes bytes;
        PictureFormat format;
        int width, height;
    } cases[] = {
        {"JPEG after APP0", Jpeg(640, 480), PictureFormat::Jpeg, 640, 480},
        {"JPEG with fill bytes", filled, PictureFormat::Jpeg, 33, 44},
        {"JPEG of the largest side", Jpeg(4096, 1), PictureFormat::Jpeg, 4096, 1},
        {"PNG", fixture::PngHeaderOnly(300, 200), PictureFormat::Png, 300, 200},
        {"BMP bottom-up", fixture::BmpHeaderOnly(12, 34), PictureFormat::Bmp, 12, 34},
        {"BMP top-down", topDown, PictureFormat::Bmp, 7, 9},
        {"BMP core header", core, PictureFormat::Bmp, 3, 5},
    };
    for (const auto& c : cases) {
        PictureHeader header;
        // ASSERT ends the test at a refused case, since that case's header fields would be
        // meaningless to compare.
        ASSERT_TRUE(Check(c.bytes, &header)) << c.name;
        EXPECT_EQ(header.format, c.format) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
    }
}

} // namespace
