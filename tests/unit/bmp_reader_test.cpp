// The BMP readers on pictures built byte by byte. These only need
// app/BmpReader.cpp, and also run in an AddressSanitizer build of their own.
#include "app/BmpReader.h"
#include "tests/BmpFixtures.h"

#include <gtest/gtest.h>

using fixture::Rgb;

namespace {

class BmpReaderTest : public ::testing::Test {
protected:
    // Writes the bytes under the scratch folder and returns the path; calls with the default name
    // overwrite the same file.
    std::string Write(const std::vector<unsigned char>& bytes, const std::string& name = "p.bmp")
    {
        const std::string path = m_folder.Path() + name;
        fixture::WriteBytes(path, bytes);
        return path;
    }
    fixture::ScratchFolder m_folder;
};

TEST(BmpRowStride, PadsRowsToFourBytes)
{
    // Rows round up to whole 4-byte words: one 24-bit pixel is 3 bytes, padded to 4; five 8-bit
    // pixels are 5 bytes, padded to 8.
    EXPECT_EQ(BmpRowStride(24, 1), 4);
    EXPECT_EQ(BmpRowStride(24, 2), 8);
    EXPECT_EQ(BmpRowStride(24, 4), 12);
    EXPECT_EQ(BmpRowStride(8, 3), 4);
    EXPECT_EQ(BmpRowStride(8, 5), 8);
    EXPECT_EQ(BmpRowStride(32, 3), 12);
    // The largest width at 32 bits gives a stride past int's range, compared here as a 64-bit
    // value.
    EXPECT_EQ(BmpRowStride(32, 0x7fffffff), 0x7fffffffLL * 4);
}

TEST(PowerOfTwoTarget, RoundsUpWithinTheLimit)
{
    struct Case {
        int size, maxTextureSize, target;
    };
    // The table pins results that plain rounding up would not give: 1024 and 513 both give 512, 1
    // gives 2, a limit of 256 caps 300 at 256, and a limit of 0 leaves 300 at 512 as with no
    // limit.
    const Case cases[] = {{300, 16384, 512}, {200, 16384, 256}, {1024, 16384, 512},
                          {1, 16384, 2},     {2, 16384, 2},     {3, 16384, 4},
                          {256, 16384, 256}, {128, 16384, 128}, {513, 16384, 512},
                          {300, 256, 256},   {300, 0, 512}};
    for (const Case& c : cases)
        EXPECT_EQ(PowerOfTwoTarget(c.size, c.maxTextureSize), c.target)
            << c.size << " with GL_MAX_TEXTURE_SIZE " << c.maxTextureSize;
}

TEST_F(BmpReaderTest, KeyedReaderMakesOnlyPureBlackTransparent)
{
    // Bottom row: black, (0,0,1), (1,0,0), a colour; top row: grey.
    const Rgb bottom[4] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {200, 100, 7}};
    // In Bmp24, row 0 is the bottom row, stored first in the file.
    const std::string path = Write(fixture::Bmp24(4, 2, [&](int x, int y) {
        return y == 0 ? bottom[x] : Rgb{90, 90, 90};
    }));

    BmpInfoHeader info;
    // The output keeps the file's row order, so its first 16 bytes are the bottom row, red first.
    const std::vector<unsigned char> rgba = ColorKeyToRgba(path, &info);
    ASSERT_EQ(rgba.size(), 4u * 2 * 4);
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.height, 2);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(rgba[x * 4], bottom[x][0]) << x; // red first
        EXPECT_EQ(rgba[x * 4 + 1], bottom[x][1]) << x;
        EXPECT_EQ(rgba[x * 4 + 2], bottom[x][2]) << x;
        // Only exact black is keyed out; (0,0,1) and (1,0,0) stay opaque.
        EXPECT_EQ(rgba[x * 4 + 3], x == 0 ? 0 : 255) << x;
    }
    // Byte 16 starts the second row, grey and opaque.
    EXPECT_EQ(rgba[16], 90);
    EXPECT_EQ(rgba[19], 255);
}

TEST_F(BmpReaderTest, PaletteLengthFollowsTheUsedEntriesField)
{
    // Index i is colour (i, 2i, 3i); rows of 3 pixels are padded to 4 bytes.
    auto colour = [](size_t i) {
        return Rgb{static_cast<unsigned char>(i), static_cast<unsigned char>(2 * i),
                   static_cast<unsigned char>(3 * i)};
    };
    // Indexes 1 to 6, so index 0 is unused and every pixel gets a different colour.
    auto index = [](int x, int y) { return static_cast<unsigned char>(1 + x + 3 * y); };
    struct Case {
        size_t entries;
        uint32_t clrUsed;
        size_t pixelsAfterHeader;
    };
    // 16 used entries of 4 bytes put the pixels 64 bytes after the headers; clrUsed 0 means all
    // 256 entries, 1024 bytes.
    for (const Case c : {Case{16, 16, 64}, Case{256, 0, 1024}}) {
        const std::string path = Write(fixture::Bmp8(3, 2, c.entries, c.clrUsed, colour, index));
        BmpImage image;
        ASSERT_TRUE(ReadBmpFile(path, &image)) << c.clrUsed;
        EXPECT_EQ(image.pixelOffset, kBmpInfoHeaderSize + c.pixelsAfterHeader);

        // Expanded rows are blue, green, red: 3 pixels in 9 bytes, padded to 12 per row.
        const std::vector<unsigned char> bgr = ExpandPalette8To24(image);
        ASSERT_EQ(bgr.size(), 12u * 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const Rgb want = colour(index(x, y));
                const unsigned char* p = &bgr[y * 12 + x * 3];
                EXPECT_EQ(p[0], want[2]);
                EXPECT_EQ(p[1], want[1]);
                EXPECT_EQ(p[2], want[0]);
            }
    }
}

TEST_F(BmpReaderTest, IndexPastTheUsedPaletteIsBlack)
{
    // Two white entries; index 1 is inside them, 255 is past both.
    const std::string path = Write(fixture::Bmp8(
        2, 1, 2, 2, [](size_t) { return Rgb{255, 255, 255}; },
        [](int x, int) { return static_cast<unsigned char>(x == 0 ? 1 : 255); }));
    BmpImage image;
    ASSERT_TRUE(ReadBmpFile(path, &image));
    const std::vector<unsigned char> bgr = ExpandPalette8To24(image);
    ASSERT_EQ(bgr.size(), 8u);
    EXPECT_EQ(bgr[0], 255);
    // A row of 2 pixels is 6 bytes padded to 8; the second pixel must be black.
    EXPECT_EQ(bgr[3] | bgr[4] | bgr[5], 0);
}

TEST_F(BmpReaderTest, PicturesThatDoNotFitTheirHeadersAreRejected)
{
    // A valid 4 x 2 24-bit picture (both readers take it) and a valid 4 x 2
    // 8-bit one with 16 palette entries (only the plain reader takes it).
    const std::vector<unsigned char> rgb24 =
        fixture::Bmp24(4, 2, [](int x, int y) { return Rgb{10, 20, static_cast<unsigned char>(x + y)}; });
    const std::vector<unsigned char> pal8 = fixture::Bmp8(
        4, 2, 16, 16, [](size_t i) { return Rgb{static_cast<unsigned char>(i), 0, 0}; },
        [](int x, int) { return static_cast<unsigned char>(x); });
    // 32-bit pixels of 0x7f, 16 bytes per row for 2 rows, with no palette.
    const std::vector<unsigned char> rgb32 =
        fixture::BuildBmp(4, 2, 32, {}, 0, std::vector<unsigned char>(4 * 4 * 2, 0x7f));
    using Bytes = std::vector<unsigned char>;
    using fixture::Put32;
    struct Case {
        const char* name;
        const Bytes* base;
        std::function<void(Bytes&)> change;
        bool plainReads;
        bool keyedReads;
    };
    // plainReads is ReadBmpFile's answer and keyedReads that of both ReadBmp24 and ColorKeyToRgba.
    // Only the keyed readers refuse 8-bit and 32-bit pictures, padded rows, an unset or short
    // image size and a misplaced pixel offset; only the plain reader refuses a 108-byte or
    // oversized info header size.
    const Case cases[] = {
        {"valid 24-bit", &rgb24, [](Bytes&) {}, true, true},
        {"valid 8-bit", &pal8, [](Bytes&) {}, true, false},
        {"empty file", &rgb24, [](Bytes& b) { b.clear(); }, false, false},
        {"file header only", &rgb24, [](Bytes& b) { b.resize(14); }, false, false},
        {"one byte after the file header", &rgb24, [](Bytes& b) { b.resize(15); }, false, false},
        {"cut in the info header", &rgb24, [](Bytes& b) { b.resize(14 + 20); }, false, false},
        {"cut in the pixels", &rgb24, [](Bytes& b) { b.pop_back(); }, false, false},
        {"not BM", &rgb24, [](Bytes& b) { b[1] = 'A'; }, false, false},
        {"12-byte core header", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiSize, 12); }, false, false},
        {"zero width", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiWidth, 0); }, false, false},
        {"zero height", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiHeight, 0); }, false, false},
        {"negative width", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiWidth, static_cast<uint32_t>(-4)); }, false, false},
        {"top-down rows", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiHeight, static_cast<uint32_t>(-2)); }, false, false},
        {"16 bits per pixel", &rgb24, [](Bytes& b) { fixture::Put16(b, fixture::kBiBitCount, 16); }, false, false},
        {"1 bit per pixel", &rgb24, [](Bytes& b) { fixture::Put16(b, fixture::kBiBitCount, 1); }, false, false},
        {"compressed", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiCompression, 1); }, false, false},
        {"huge width", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiWidth, 0x7ffffffc); }, false, false},
        {"huge width and height", &rgb24,
         [](Bytes& b) {
             // Width, height and image size all set near their largest values.
             Put32(b, fixture::kBiWidth, 0x7ffffffc);
             Put32(b, fixture::kBiHeight, 0x7fffffff);
             Put32(b, fixture::kBiSizeImage, 0xffffffff);
         },
         false, false},
        {"width x height past 32 bits", &rgb24,
         [](Bytes& b) {
             // 65536 x 65536 is 2^32 pixels, one more than 32 bits can count.
             Put32(b, fixture::kBiWidth, 65536);
             Put32(b, fixture::kBiHeight, 65536);
         },
         false, false},
        {"padded rows (keyed rule)", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiWidth, 3); }, true, false},
        {"image size not set", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiSizeImage, 0); }, true, false},
        {"image size short", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiSizeImage, 10); }, true, false},
        {"pixel offset past the end", &rgb24, [](Bytes& b) { Put32(b, fixture::kOffBits, 0xfffffff0); }, true, false},
        {"pixel offset into the headers", &rgb24, [](Bytes& b) { Put32(b, fixture::kOffBits, 20); }, true, false},
        {"pixel offset leaves too few bytes", &rgb24, [](Bytes& b) { Put32(b, fixture::kOffBits, 60); }, true, false},
        {"palette of 257 entries", &pal8, [](Bytes& b) { Put32(b, fixture::kBiClrUsed, 257); }, false, false},
        {"palette count overflowing", &pal8, [](Bytes& b) { Put32(b, fixture::kBiClrUsed, 0x40000001); }, false, false},
        {"full palette past the end", &pal8, [](Bytes& b) { Put32(b, fixture::kBiClrUsed, 0); }, false, false},
        {"8-bit rows past the end", &pal8, [](Bytes& b) { Put32(b, fixture::kBiHeight, 3); }, false, false},
        // What a loader that takes any info header as 40 bytes and any depth
        // but 8 and 32 as 24 bits would read past the end of.
        {"valid 32-bit", &rgb32, [](Bytes&) {}, true, false},
        {"32-bit cut in its last row", &rgb32, [](Bytes& b) { b.resize(b.size() - 3); }, false, false},
        {"4 bits per pixel", &rgb24, [](Bytes& b) { fixture::Put16(b, fixture::kBiBitCount, 4); }, false, false},
        {"zero bits per pixel", &rgb24, [](Bytes& b) { fixture::Put16(b, fixture::kBiBitCount, 0); }, false, false},
        // (The keyed reader takes its pixels where the file header says and
        // reads no field past the first 40 bytes, so it is not misled.)
        {"108-byte info header", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiSize, 108); }, false, true},
        {"info header size past the file", &rgb24, [](Bytes& b) { Put32(b, fixture::kBiSize, 0xffffffff); }, false, true},
        {"8-bit, palette count past the file", &pal8, [](Bytes& b) { Put32(b, fixture::kBiClrUsed, 200); }, false, false},
        {"8-bit, height past 32 bits of rows", &pal8, [](Bytes& b) { Put32(b, fixture::kBiHeight, 0x7fffffff); }, false, false},
        {"8-bit top-down", &pal8, [](Bytes& b) { Put32(b, fixture::kBiHeight, static_cast<uint32_t>(-2)); }, false, false},
    };
    for (const Case& c : cases) {
        // A copy, so each change starts from the untouched base.
        Bytes bytes = *c.base;
        c.change(bytes);
        // Every case writes the same p.bmp, replacing the previous one.
        const std::string path = Write(bytes);
        BmpImage image;
        EXPECT_EQ(ReadBmpFile(path, &image), c.plainReads) << c.name;
        if (!c.plainReads) {
            // A refusal leaves no pixel data behind.
            EXPECT_TRUE(image.data.empty()) << c.name;
        }
        BmpInfoHeader info;
        // Both keyed readers must agree; info is filled by them but its values are not checked
        // here.
        EXPECT_EQ(!ReadBmp24(path, &info).empty(), c.keyedReads) << c.name;
        EXPECT_EQ(!ColorKeyToRgba(path, &info).empty(), c.keyedReads) << c.name;
    }
}

TEST_F(BmpReaderTest, MissingFileGivesNoImage)
{
    BmpImage image;
    BmpInfoHeader info;
    EXPECT_FALSE(ReadBmpFile(m_folder.Path() + "absent.bmp", &image));
    EXPECT_TRUE(ReadBmp24(m_folder.Path() + "absent.bmp", &info).empty());
    // The folder path exists but is not a file, and must still be refused.
    EXPECT_FALSE(ReadBmpFile(m_folder.Path(), &image)) << "a folder is not a picture";
}

} // namespace
