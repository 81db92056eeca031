// The decoder of the user's BMP pictures on files built byte by byte: every
// kind the toolkit's reader took gives the pixels it gave, and hostile files
// are refused with their reason or decoded within the picture. Also runs in
// the AddressSanitizer build, there without the toolkit's reader.
#include "app/BmpReader.h"
#include "tests/BmpFixtures.h"

#include <gtest/gtest.h>

#include <climits>

#ifndef TIDELUME_TESTS_WITHOUT_TOOLKIT
#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/log.h>
#include <wx/mstream.h>
#endif

using fixture::BmpPalette;
using fixture::BmpRows;
using fixture::BmpSpec;
using fixture::Rgb;
using fixture::kBiBitCount;
using fixture::kBiClrUsed;
using fixture::kBiCompression;
using fixture::kBiHeight;
using fixture::kBiSize;
using fixture::kBiWidth;
using fixture::kOffBits;
using Bytes = std::vector<unsigned char>;

namespace {

// Side limit passed to DecodeBmp unless a test gives its own; the refusal reasons below quote it
// as "2048 x 2048", so those strings change with it.
constexpr int kMaxSide = 2048;

// Colours far apart, so a wrong index, row or channel shows.
Rgb Colour(size_t i)
{
    // Each channel wraps to a byte, so Colour(2) is (30, 194, 31) and Colour(15) is (121, 155,
    // 200); FromIndexes builds expected pixels from the same function, so file and expectation
    // agree on every index.
    return {static_cast<unsigned char>(16 + i * 7), static_cast<unsigned char>(200 - i * 3),
            static_cast<unsigned char>(i * 13 + 5)};
}

Bytes Palette(size_t entries, size_t entrySize = 4)
{
    // Entries are 4 bytes for the 40-byte and later headers and 3 bytes for the 12-byte OS/2
    // header, which Indexed picks.
    return BmpPalette(entries, Colour, entrySize);
}

// An indexed or direct-colour picture whose value at (x, row) is value(x, row).
Bytes Picture(BmpSpec spec, const std::function<uint32_t(int, int)>& value)
{
    // A negative height marks top-down rows; BmpRows needs the row count, so it gets the absolute
    // value while spec keeps the sign for the header.
    const int rows = spec.height < 0 ? -spec.height : spec.height;
    // spec is a copy, so filling its pixels leaves the caller's spec untouched and one spec can
    // build several files.
    spec.pixels = BmpRows(spec.bits, spec.width, rows, value);
    return fixture::BuildBmp(spec);
}

// Sets the header fields and the palette only; the pixels come later from Picture or Rle.
BmpSpec Indexed(int bits, int width, int height, uint32_t clrUsed = 0, uint32_t headerSize = 40)
{
    BmpSpec s;
    s.headerSize = headerSize;
    s.width = width;
    s.height = height;
    s.bits = static_cast<uint16_t>(bits);
    s.clrUsed = clrUsed;
    // With clrUsed 0 the palette has all 2^bits entries, e.g. 16 for 4 bits; otherwise exactly
    // clrUsed, so any index at or past clrUsed falls outside it.
    s.palette = Palette(clrUsed ? clrUsed : size_t{1} << bits, headerSize == 12 ? 3 : 4);
    return s;
}

BmpSpec Direct(int bits, int width, int height, uint32_t headerSize = 40, std::vector<uint32_t> masks = {})
{
    BmpSpec s;
    s.headerSize = headerSize;
    s.width = width;
    s.height = height;
    s.bits = static_cast<uint16_t>(bits);
    s.masks = std::move(masks);
    // Compression 3 (bit fields) exactly when masks are given, 0 (plain rows) otherwise.
    s.compression = s.masks.empty() ? 0 : 3;
    return s;
}

// An RLE picture of the given stream, with a 16-colour palette.
Bytes Rle(int bits, int width, int height, const Bytes& stream, uint32_t clrUsed = 16)
{
    BmpSpec s = Indexed(bits, width, height, clrUsed);
    // Compression 1 is RLE8 and 2 is RLE4; the stream is stored unchanged as the pixel data, so
    // each case writes its escape codes by hand.
    s.compression = bits == 8 ? 1 : 2;
    s.pixels = stream;
    return fixture::BuildBmp(s);
}

// 1 x 1, a palette of black, and 400 absolute runs of 254 indexes ('A').
Bytes AbsoluteRunsOf254(int bits)
{
    BmpSpec s;
    s.width = 1;
    s.height = 1;
    s.bits = static_cast<uint16_t>(bits);
    s.compression = bits == 8 ? 1 : 2;
    // Every entry is zero, so any index inside the palette decodes to black.
    s.palette = Bytes((size_t{1} << bits) * 4, 0);
    for (int i = 0; i < 400; ++i) {
        // Escape 0 with count 254 opens an absolute run; at 8 bits its indexes take 254 bytes, at
        // 4 bits 127 bytes of two indexes each. The 400 runs hold 101600 indexes for a picture of
        // one pixel.
        s.pixels.insert(s.pixels.end(), {0, 254});
        s.pixels.insert(s.pixels.end(), bits == 8 ? 254 : 127, 'A');
    }
    // Escape 0, 1 ends the picture.
    s.pixels.insert(s.pixels.end(), {0, 1});
    return fixture::BuildBmp(s);
}

uint32_t Mix(int x, int y)
{
    // Scrambles the coordinates so neighbouring pixels differ; the product wraps in 32 bits and
    // the shift leaves at most 25 bits, e.g. Mix(1, 0) is 20737779 (0x13c6ef3). Callers cut it to
    // a palette or channel range; used whole as a 32-bit pixel, its top byte is 0 or 1.
    return static_cast<uint32_t>(x * 2654435761u + y * 40503u) >> 7;
}

Bytes Decode(const Bytes& file, int* channels, std::string* why, int maxSide = kMaxSide)
{
    DecodedPicture picture;
    // A refusal returns an empty vector and leaves *channels unset; the reason is in why.
    if (!DecodeBmp(file.data(), file.size(), maxSide, &picture, why))
        return {};
    EXPECT_TRUE(picture.channels == 3 || picture.channels == 4);
    // The product is taken in size_t, so large sides are not multiplied in int.
    EXPECT_EQ(picture.pixels.size(),
              static_cast<size_t>(picture.width) * picture.height * picture.channels);
    *channels = picture.channels;
    return picture.pixels;
}

// Rows top first of palette indexes (hex digits; g: black), as red, green,
// blue.
Bytes FromIndexes(const std::vector<std::string>& rows)
{
    Bytes rgb;
    for (const std::string& row : rows)
        for (const char c : row) {
            // Each character is one hex digit read as a palette index, so "1g" gives Colour(1)
            // then three zero bytes; the result has 3 bytes per pixel, matching a decoded picture
            // without alpha.
            const Rgb colour = c == 'g' ? Rgb{0, 0, 0} : Colour(std::stoul(std::string(1, c), nullptr, 16));
            rgb.insert(rgb.end(), colour.begin(), colour.end());
        }
    return rgb;
}

#ifndef TIDELUME_TESTS_WITHOUT_TOOLKIT
// The toolkit's reading of trusted test files: red, green, blue[, alpha].
Bytes ToolkitPixels(const Bytes& file, int* channels)
{
    // The BMP handler is added only when missing, so repeated calls do not register it twice.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    // Silences the toolkit's log messages while the file loads.
    wxLogNull quiet;
    wxMemoryInputStream stream(file.data(), file.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP))
        return {};
    *channels = image.HasAlpha() ? 4 : 3;
    const size_t n = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    Bytes out;
    for (size_t i = 0; i < n; ++i) {
        // The toolkit keeps red, green and blue together and alpha in a separate plane; they are
        // interleaved here to match the decoder's layout.
        out.insert(out.end(), image.GetData() + i * 3, image.GetData() + i * 3 + 3);
        if (*channels == 4)
            out.push_back(image.GetAlpha()[i]);
    }
    return out;
}
#endif

// A named test file; the name goes to SCOPED_TRACE so a failing kind is identified.
struct Kind {
    const char* name;
    Bytes file;
};

// Every kind the toolkit's reader took; pictures of a few odd widths, so row
// padding, bit packing and row order all show.
std::vector<Kind> ValidKinds()
{
    auto index = [](int bits) {
        // Indexes below 2^bits, covering the whole default palette.
        return [bits](int x, int y) { return Mix(x, y) % (1u << bits); };
    };
    // Indexes below n, for pictures whose palette has only n colours.
    auto under = [](uint32_t n) { return [n](int x, int y) { return Mix(x, y) % n; }; };
    // Red, green and blue masks for 5-6-5 pixels and for 8-bit channels.
    const std::vector<uint32_t> bgr565 = {0xf800, 0x07e0, 0x001f};
    const std::vector<uint32_t> bgr888 = {0xff0000, 0x00ff00, 0x0000ff};
    BmpSpec gap = Direct(24, 3, 2);
    gap.palette = Bytes(10, 0xee); // bytes between the headers and the pixels
    BmpSpec withinHeader = Direct(24, 3, 2);
    // An offset of 20 points inside the 40-byte info header rather than at the pixels.
    withinHeader.offBits = 20;
    BmpSpec withinPalette = Indexed(8, 5, 2, 6);
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixels are said to start
    // 8 bytes into the 24-byte palette of 6 colours.
    withinPalette.offBits = 54 + 8;
    // In "RLE4, 6-pixel absolute run", escape 0 with count 6 takes 3 bytes of indexes 1 to 6, then
    // a padding 0 because the run's bytes are odd in number; 2, 0x77 adds two pixels of 7, filling
    // the row of 8, and 0, 1 ends the picture.
    return {
        {"1-bit", Picture(Indexed(1, 13, 3), index(1))},
        {"1-bit top-down", Picture(Indexed(1, 9, -3), index(1))},
        {"4-bit", Picture(Indexed(4, 7, 3), index(4))},
        {"4-bit, 5 colours", Picture(Indexed(4, 5, 2, 5), under(5))},
        {"4-bit top-down", Picture(Indexed(4, 3, -2), index(4))},
        {"8-bit", Picture(Indexed(8, 5, 3), index(8))},
        {"8-bit, 20 colours", Picture(Indexed(8, 6, 3, 20), under(20))},
        {"8-bit top-down", Picture(Indexed(8, 3, -4, 9), under(9))},
        {"8-bit V5 header", Picture(Indexed(8, 5, 2, 12, 124), under(12))},
        {"16-bit 5-5-5", Picture(Direct(16, 5, 3), Mix)},
        {"16-bit top-down", Picture(Direct(16, 3, -2), Mix)},
        {"16-bit 5-6-5, V4 header", Picture(Direct(16, 5, 3, 108, bgr565), Mix)},
        {"16-bit 5-5-5 bit fields, V5 header", Picture(Direct(16, 3, 2, 124, {0x7c00, 0x03e0, 0x001f}), Mix)},
        {"16-bit 4-4-4-4, V4 header", Picture(Direct(16, 3, 2, 108, {0x0f00, 0x00f0, 0x000f, 0xf000}), Mix)},
        {"24-bit", Picture(Direct(24, 5, 3), Mix)},
        {"24-bit top-down", Picture(Direct(24, 5, -3), Mix)},
        {"24-bit V3 header", Picture(Direct(24, 3, 2, 56), Mix)},
        {"24-bit V4 header", Picture(Direct(24, 3, 2, 108), Mix)},
        {"24-bit V5 header", Picture(Direct(24, 3, 2, 124), Mix)},
        {"24-bit, pixels after a gap", Picture(gap, Mix)},
        {"24-bit, pixel offset inside the header", Picture(withinHeader, Mix)},
        {"8-bit, pixel offset inside the palette", Picture(withinPalette, under(6))},
        {"32-bit, fourth bytes 0", Picture(Direct(32, 3, 2), [](int x, int y) { return Mix(x, y) & 0xffffff; })},
        {"32-bit with alpha", Picture(Direct(32, 3, 2), Mix)},
        {"32-bit with one alpha byte set",
         Picture(Direct(32, 3, 2), [](int x, int y) { return (Mix(x, y) & 0xffffff) | (x + y == 3 ? 1u << 24 : 0); })},
        {"32-bit top-down with alpha", Picture(Direct(32, 3, -2, 124), Mix)},
        {"32-bit bit fields, V4 header", Picture(Direct(32, 3, 2, 108, {0xff0000, 0xff00, 0xff, 0xff000000}), Mix)},
        {"32-bit red-blue swapped bit fields, V5 header",
         Picture(Direct(32, 3, 2, 124, {0xff, 0xff00, 0xff0000}), Mix)},
        {"32-bit bit fields, V3 header", Picture(Direct(32, 3, 2, 56, bgr888), Mix)},
        {"OS/2 1-bit", Picture(Indexed(1, 11, 2, 0, 12), index(1))},
        {"OS/2 4-bit", Picture(Indexed(4, 5, 2, 0, 12), index(4))},
        {"OS/2 8-bit", Picture(Indexed(8, 5, 2, 0, 12), index(8))},
        {"OS/2 24-bit", Picture(Direct(24, 5, 2, 12), Mix)},
        // Runs, an odd absolute run and its padding, a delta, end of line and
        // of picture; pixels the stream skips.
        {"RLE8", Rle(8, 7, 4,
                     {3, 1, 2, 2, 0, 0,                  // bottom row: 1 1 1 2 2
                      0, 3, 4, 5, 6, 0, 4, 7, 0, 0,       // 4 5 6 7 7 7 7
                      0, 2, 2, 1, 1, 8, 0, 0,             // delta to the top row, x 2
                      0, 1})},
        {"RLE8 top-down", Rle(8, 4, -3, {4, 3, 0, 0, 1, 9, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1})},
        {"RLE8, full rows without end of line or of picture", Rle(8, 4, 2, {4, 3, 4, 5})},
        {"RLE8, ends of line at a row's start", Rle(8, 4, 3, {0, 0, 2, 5, 0, 0, 0, 0, 1, 6, 0, 1})},
        {"RLE8, delta off the row's end", Rle(8, 4, 3, {1, 2, 0, 2, 5, 0, 2, 7, 0, 1})},
        {"RLE4", Rle(4, 9, 3,
                     {5, 0x12, 0, 0,                      // 1 2 1 2 1
                      0, 5, 0x34, 0x56, 0x70, 0, 4, 0x89, 0, 0, // 3 4 5 6 7 8 9 8 9
                      0, 3, 0xab, 0xc0, 0, 2, 2, 0, 1, 0xd0, 0, 1})},
        {"RLE4, 6-pixel absolute run", Rle(4, 8, 1, {0, 6, 0x12, 0x34, 0x56, 0, 2, 0x77, 0, 1})},
        {"RLE4 top-down", Rle(4, 4, -2, {4, 0x3a, 0, 0, 0, 2, 1, 0, 3, 0xf1, 0, 1})},
    };
}

TEST(DecodeBmp, EveryKindTheToolkitTookGivesItsPixels)
{
    // Without the toolkit, only the decoder's own checks in Decode run; with it, the channel count
    // and every byte must equal the toolkit's reading.
    for (const Kind& kind : ValidKinds()) {
        SCOPED_TRACE(kind.name);
        int channels = 0;
        std::string why;
        const Bytes pixels = Decode(kind.file, &channels, &why);
        ASSERT_FALSE(pixels.empty()) << why;
#ifndef TIDELUME_TESTS_WITHOUT_TOOLKIT
        int toolkitChannels = 0;
        const Bytes toolkit = ToolkitPixels(kind.file, &toolkitChannels);
        ASSERT_FALSE(toolkit.empty());
        EXPECT_EQ(channels, toolkitChannels);
        EXPECT_EQ(pixels, toolkit);
#endif
    }
}

TEST(DecodeBmp, SidesTopFirstAndAlphaOnlyWhereTheFileHasIt)
{
    // 2 x 2, bottom-up: the file's first row is the picture's last.
    const Bytes file = Picture(Direct(32, 2, 2), [](int x, int y) { return 0x10203040u + x + 4 * y; });
    DecodedPicture picture;
    std::string why;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), kMaxSide, &picture, &why)) << why;
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.height, 2);
    ASSERT_EQ(picture.channels, 4);
    // Each pixel is stored little-endian as blue, green, red, alpha: for x 0, file row 1 the value
    // 0x10203044 gives red 0x20, green 0x30, blue 0x44, alpha 0x10, and that second file row comes
    // out first.
    const Bytes want = {0x20, 0x30, 0x44, 0x10, 0x20, 0x30, 0x45, 0x10,
                        0x20, 0x30, 0x40, 0x10, 0x20, 0x30, 0x41, 0x10};
    EXPECT_EQ(picture.pixels, want);

    // Bit fields never give alpha, even with an alpha mask.
    const Bytes masked = Picture(Direct(32, 2, 2, 108, {0xff0000, 0xff00, 0xff, 0xff000000}),
                                 [](int, int) { return 0x80112233u; });
    // The pixel 0x80112233 holds 0x80 under the alpha mask, yet only red 0x11, green 0x22 and blue
    // 0x33 come out for each pixel.
    ASSERT_TRUE(DecodeBmp(masked.data(), masked.size(), kMaxSide, &picture, &why)) << why;
    EXPECT_EQ(picture.channels, 3);
    EXPECT_EQ(picture.pixels, Bytes({0x11, 0x22, 0x33, 0x11, 0x22, 0x33, 0x11, 0x22, 0x33, 0x11, 0x22, 0x33}));
}

// Where the toolkit's reader read memory it had not filled or the wrong bytes,
// the decoder gives what the file means.
TEST(DecodeBmp, WhereTheToolkitMisreadTheFileMeansWhatItSays)
{
    // Indexes past a short palette: the toolkit showed whatever memory held.
    int channels = 0;
    std::string why;
    // A 2-colour palette: index 1 is inside it, while 2 and 255 are past it and come out black,
    // giving "1ggg".
    EXPECT_EQ(Decode(Picture(Indexed(8, 4, 1, 2), [](int x, int) { return x == 0 ? 1u : x == 1 ? 2u : 255u; }),
                     &channels, &why),
              FromIndexes({"1ggg"}));
    // Indexes 0, 5, 10 and 15 against 3 colours: only 0 lies inside the palette.
    EXPECT_EQ(Decode(Picture(Indexed(4, 4, 1, 3), [](int x, int) { return static_cast<uint32_t>(x * 5); }),
                     &channels, &why),
              FromIndexes({"0ggg"}));

    // Bit fields after a 40-byte or inside a 52-byte header: the toolkit took
    // its pixels 12 or 16 bytes late. They read as in a V5 header.
    const auto value = [](int x, int y) { return Mix(x, y); };
    for (const int bits : {16, 32}) {
        const std::vector<uint32_t> masks =
            bits == 16 ? std::vector<uint32_t>{0xf800, 0x07e0, 0x001f} : std::vector<uint32_t>{0xff, 0xff00, 0xff0000};
        // The 124-byte header's decoding is the reference that the 40- and 52-byte headers must
        // equal.
        const Bytes v5 = Decode(Picture(Direct(bits, 3, 2, 124, masks), value), &channels, &why);
        ASSERT_FALSE(v5.empty()) << why;
        for (const uint32_t headerSize : {40u, 52u})
            EXPECT_EQ(Decode(Picture(Direct(bits, 3, 2, headerSize, masks), value), &channels, &why), v5)
                << bits << " bits, header of " << headerSize;
    }

    // Every field scales to 8 bits: narrow ones to the top bits, as 16-bit
    // pictures always did (the toolkit left a 32-bit one's 5 bits dark), wide
    // ones keep their top 8 bits (the toolkit kept the lowest, or none).
    struct MaskCase {
        int bits;
        std::vector<uint32_t> masks;
        uint32_t pixel;
        Rgb want;
    };
    // First case: 5-bit 0x1f becomes 0xf8 with its low bits zero. Second: 10-bit red 0x3ff keeps
    // its top 8 bits as 0xff, green is 0, blue 0x201 becomes 0x201 >> 2 = 0x80. Third: 12-bit red
    // 0x123 gives 0x12, 4-bit blue 0xf becomes 0xf0, and the empty green mask gives 0.
    const MaskCase cases[] = {
        {32, {0x7c00, 0x03e0, 0x001f}, 0x7fff, {0xf8, 0xf8, 0xf8}},
        {32, {0x3ff00000, 0x000ffc00, 0x000003ff}, 0x3ff00201, {0xff, 0x00, 0x80}},
        {16, {0xfff0, 0x0000, 0x000f}, 0x123f, {0x12, 0x00, 0xf0}},
        {32, {0, 0xff00, 0xff}, 0xffffffff, {0x00, 0xff, 0xff}},
    };
    for (const MaskCase& c : cases) {
        // Every case is a 1 x 1 picture with a 108-byte header, so the three output bytes are the
        // one pixel's red, green and blue.
        const Bytes rgb = Decode(Picture(Direct(c.bits, 1, 1, 108, c.masks), [&](int, int) { return c.pixel; }),
                                 &channels, &why);
        EXPECT_EQ(rgb, Bytes(c.want.begin(), c.want.end())) << std::hex << c.masks[0] << " " << c.pixel;
    }
}

// RLE runs and deltas held to their rows and the picture; the expected rows
// are palette indexes, top row first (g: black, past the palette).
TEST(DecodeBmp, RleRunsAndDeltasStayInsideTheirRowsAndThePicture)
{
    struct Case {
        const char* name;
        Bytes file;
        std::vector<std::string> rows;
    };
    // In "delta past the top ends the picture", index 1 lands bottom left, then a delta of 0 right
    // and 2 up leaves the 2-row picture, so the later run of 5 is never drawn and the rows read
    // "00", "10". Pixels the stream never reaches keep index 0, not black, as the empty stream
    // shows.
    const Case cases[] = {
        {"run past the row's end is cut there", Rle(8, 4, 2, {6, 3, 1, 5, 0, 1}), {"5000", "3333"}},
        {"run past the top row's end", Rle(8, 4, 2, {0, 2, 0, 1, 9, 3, 0, 1}), {"3333", "0000"}},
        {"absolute run past the row's end", Rle(8, 4, 2, {0, 6, 1, 2, 3, 4, 5, 6, 1, 7, 0, 1}), {"7000", "1234"}},
        {"RLE4 run past the row's end", Rle(4, 3, 2, {7, 0x12, 1, 0x50, 0, 1}), {"500", "121"}},
        {"RLE4 absolute run past the row's end", Rle(4, 3, 1, {0, 7, 0x12, 0x34, 0x56, 0x70, 0, 1}), {"123"}},
        {"delta past the top ends the picture", Rle(8, 2, 2, {1, 1, 0, 2, 0, 2, 2, 5, 0, 1}), {"00", "10"}},
        {"delta far past the top", Rle(8, 2, 2, {0, 2, 255, 255, 2, 5, 0, 1}), {"00", "00"}},
        {"ends of line past the top", Rle(8, 2, 2, {1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 4}), {"20", "10"}},
        {"stream ends inside a run's code", Rle(8, 3, 2, {2, 4, 1}), {"000", "440"}},
        {"stream ends inside an absolute run", Rle(8, 3, 2, {0, 5, 7, 8}), {"000", "780"}},
        {"stream ends inside a delta", Rle(8, 3, 2, {1, 6, 0, 2, 1}), {"000", "600"}},
        {"empty stream", Rle(8, 3, 2, {}), {"000", "000"}},
        {"index past a 4-colour palette", Rle(8, 3, 1, {1, 3, 1, 4, 1, 255, 0, 1}, 4), {"3gg"}},
        {"RLE4 index past a 4-colour palette", Rle(4, 4, 1, {4, 0x3f, 0, 1}, 4), {"3g3g"}},
        // 1 x 1 pictures of 400 absolute runs of 254 pixels each, with a
        // palette of black: the toolkit's reader wrote them past its buffer.
        {"1 x 1, RLE8 absolute runs of 254", AbsoluteRunsOf254(8), {"g"}},
        {"1 x 1, RLE4 absolute runs of 254", AbsoluteRunsOf254(4), {"g"}},
        {"16 x 16 RLE8 with a 255-pixel run", Rle(8, 16, 16, {255, 2, 0, 1}),
         {"0000000000000000", "0000000000000000", "0000000000000000", "0000000000000000",
          "0000000000000000", "0000000000000000", "0000000000000000", "0000000000000000",
          "0000000000000000", "0000000000000000", "0000000000000000", "0000000000000000",
          "0000000000000000", "0000000000000000", "0000000000000000", "2222222222222222"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int channels = 0;
        std::string why;
        const Bytes pixels = Decode(c.file, &channels, &why);
        ASSERT_FALSE(pixels.empty()) << why;
        // An indexed picture never gives alpha.
        EXPECT_EQ(channels, 3);
        EXPECT_EQ(pixels, FromIndexes(c.rows));
    }
}

TEST(DecodeBmp, HostileFilesAreRefusedWithTheirReason)
{
    // Valid bases that each case copies and breaks in one place.
    const Bytes rgb24 = Picture(Direct(24, 3, 2), Mix);
    const Bytes pal8 = Picture(Indexed(8, 3, 2, 4), [](int x, int) { return static_cast<uint32_t>(x); });
    // Each helper takes its bytes by value, so every case changes its own copy and rgb24 and pal8
    // stay valid for the next.
    auto Cut = [](Bytes b, size_t size) {
        b.resize(size);
        return b;
    };
    auto Set32 = [](Bytes b, size_t offset, uint32_t value) {
        fixture::Put32(b, offset, value);
        return b;
    };
    auto Set16 = [](Bytes b, size_t offset, uint32_t value) {
        fixture::Put16(b, offset, value);
        return b;
    };
    BmpSpec jpeg = Direct(24, 1, 1);
    // Compressions 4 and 5 carry an embedded JPEG or PNG stream, here with a bit count of 0.
    jpeg.bits = 0;
    jpeg.compression = 4;
    jpeg.pixels = {0xff, 0xd8, 0xff, 0xd9};
    BmpSpec png = jpeg;
    png.compression = 5;
    png.pixels = {0x89, 'P', 'N', 'G'};
    BmpSpec alphaFields = Direct(32, 1, 1, 108, {0xff0000, 0xff00, 0xff, 0xff000000});
    // Compression 6 is bit fields with an alpha mask.
    alphaFields.compression = 6;
    alphaFields.pixels = Bytes(4, 0);
    // Bit fields in a 40-byte header with one mask; the file is later cut to 8 bytes after the 54
    // header bytes, fewer than three 4-byte masks need.
    BmpSpec shortMasks = Direct(32, 1, 1, 40, {0xff0000});
    shortMasks.compression = 3;
    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    // Offset 26 is the planes field. "INT_MIN height" cannot be negated in int and is refused as
    // too large rather than read as top-down. "palette past the end" sets clrUsed to 0, which asks
    // for all 256 colours while pal8 holds 4.
    const Case cases[] = {
        {"empty", {}, "BMP header cut short"},
        {"file header only", Cut(rgb24, 14), "BMP header cut short"},
        {"cut in the info header", Cut(rgb24, 40), "BMP header cut short"},
        {"cut in the OS/2 header", Cut(Picture(Direct(24, 1, 1, 12), Mix), 20),
         "BMP header cut short"},
        {"not BM", Set16(rgb24, 0, 'X' | 'M' << 8), "not a BMP picture"},
        {"header of 16 bytes", Set32(rgb24, kBiSize, 16),
         "BMP with an unknown header of 16 bytes"},
        {"header size past the file", Set32(rgb24, kBiSize, 0xffffffff),
         "BMP header cut short"},
        {"zero width", Set32(rgb24, kBiWidth, 0), "BMP picture without pixels"},
        {"zero height", Set32(rgb24, kBiHeight, 0), "BMP picture without pixels"},
        {"negative width", Set32(rgb24, kBiWidth, static_cast<uint32_t>(-3)),
         "BMP picture without pixels"},
        {"INT_MIN height", Set32(rgb24, kBiHeight, static_cast<uint32_t>(INT_MIN)),
         "BMP picture larger than 2048 x 2048 pixels"},
        {"huge width", Set32(rgb24, kBiWidth, 0x7fffffff),
         "BMP picture larger than 2048 x 2048 pixels"},
        {"one past the largest side", Set32(rgb24, kBiHeight, 2049),
         "BMP picture larger than 2048 x 2048 pixels"},
        {"OS/2 sides of 65535", Set16(Picture(Direct(24, 1, 1, 12), Mix), 20, 0xffff),
         "BMP picture larger than 2048 x 2048 pixels"},
        {"2 planes", Set16(rgb24, 26, 2), "BMP with 2 planes"},
        {"64 bits per pixel", Set16(rgb24, kBiBitCount, 64),
         "BMP with 64 bits per pixel"},
        {"2 bits per pixel", Set16(rgb24, kBiBitCount, 2),
         "BMP with 2 bits per pixel"},
        {"JPEG inside", fixture::BuildBmp(jpeg), "BMP with JPEG compression"},
        {"PNG inside", fixture::BuildBmp(png), "BMP with PNG compression"},
        {"alpha bit fields", fixture::BuildBmp(alphaFields), "BMP with alpha bit fields"},
        {"CMYK", Set32(rgb24, kBiCompression, 11),
         "BMP with an unknown compression (11)"},
        {"compression 0xffffffff", Set32(rgb24, kBiCompression, 0xffffffff),
         "BMP with an unknown compression (4294967295)"},
        {"RLE8 at 24 bits", Set32(rgb24, kBiCompression, 1),
         "BMP with RLE8 compression at 24 bits per pixel"},
        {"RLE4 at 8 bits", Set32(pal8, kBiCompression, 2),
         "BMP with RLE4 compression at 8 bits per pixel"},
        {"bit fields at 24 bits", Set32(rgb24, kBiCompression, 3),
         "BMP with bit fields at 24 bits per pixel"},
        {"masks past the end", Cut(fixture::BuildBmp(shortMasks), 54 + 8),
         "BMP bit masks past the end of the file"},
        {"palette of 257 colours", Set32(pal8, kBiClrUsed, 257),
         "BMP with a palette of 257 colours"},
        {"palette of 2^31 colours", Set32(pal8, kBiClrUsed, 0x80000000),
         "BMP with a palette of 2147483648 colours"},
        {"palette past the end", Set32(pal8, kBiClrUsed, 0),
         "BMP palette past the end of the file"},
        {"pixel offset past the end", Set32(rgb24, kOffBits, 0xfffffff0),
         "BMP pixels past the end of the file"},
        {"pixels cut short", Cut(rgb24, rgb24.size() - 1), "BMP pixel data cut short"},
        {"rows past the end", Set32(pal8, kBiHeight, 3),
         "BMP pixel data cut short"},
        {"RLE offset past the end", Set32(Rle(8, 2, 2, {0, 1}), kOffBits, 1000),
         "BMP pixels past the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedPicture picture;
        picture.width = 7; // a refusal leaves nothing behind
        std::string why;
        EXPECT_FALSE(DecodeBmp(c.file.data(), c.file.size(), kMaxSide, &picture, &why));
        // Reasons are compared as whole strings, so changing any message means changing its case
        // here.
        EXPECT_EQ(why, c.reason);
        EXPECT_EQ(picture.width, 0);
        EXPECT_TRUE(picture.pixels.empty());
    }
}

TEST(DecodeBmp, SidesAreHeldToTheCallersLimit)
{
    // A 5 x 3 top-down picture: a limit of 5 admits it, so a side equal to the limit passes; 4
    // refuses the width of 5, and 0 and -1 admit nothing.
    const Bytes file = Picture(Direct(24, 5, -3), Mix);
    struct Case {
        int maxSide;
        bool decoded;
    };
    for (const Case c : {Case{5, true}, Case{4, false}, Case{3, false}, Case{0, false}, Case{-1, false}}) {
        DecodedPicture picture;
        std::string why;
        EXPECT_EQ(DecodeBmp(file.data(), file.size(), c.maxSide, &picture, &why), c.decoded) << c.maxSide;
        if (!c.decoded) {
            // Only the reason's prefix is checked, since the quoted limit changes with maxSide.
            EXPECT_EQ(why.rfind("BMP picture larger than", 0), 0u) << why;
        }
    }
}

} // namespace
