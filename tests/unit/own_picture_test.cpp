// A user's own picture from its file's bytes to pixels (DecodeOwnPicture, the
// load path without GL): every kind a user may have decodes to the pixels the
// toolkit's loader gave it before, and hostile files end in a reason or in
// pixels of the size their header gave, never in a crash.
#include "platform/JpegPicture.h"
#include "tests/PictureFixtures.h"
#include "ui/OwnPicture.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {

using Bytes = std::vector<unsigned char>;

struct Decoded {
    bool ok = false;
    DecodedPicture picture;
    std::string why;
};

Decoded Decode(const Bytes& bytes, int maxSide = 16384)
{
    Decoded d;
    Bytes file = bytes;
    d.ok = DecodeOwnPicture(&file, maxSide, &d.picture, &d.why);
    EXPECT_TRUE(file.empty()) << "the file's bytes are handed back";
    return d;
}

// The toolkit's loader on the same bytes, as the program used it before:
// red, green, blue, and alpha after them when it kept an alpha channel.
bool ToolkitPixels(const Bytes& bytes, wxBitmapType type, DecodedPicture* out)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, type) || !image.IsOk())
        return false;
    out->width = image.GetWidth();
    out->height = image.GetHeight();
    out->channels = image.HasAlpha() ? 4 : 3;
    const std::size_t n = static_cast<std::size_t>(out->width) * out->height;
    out->pixels.resize(n * out->channels);
    for (std::size_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            out->pixels[i * out->channels + c] = image.GetData()[i * 3 + c];
        if (out->channels == 4)
            out->pixels[i * 4 + 3] = image.GetAlpha()[i];
    }
    return true;
}

// Where two pictures first differ, for the failure message.
std::string FirstDifference(const DecodedPicture& a, const DecodedPicture& b)
{
    if (a.width != b.width || a.height != b.height || a.channels != b.channels)
        return "size " + std::to_string(a.width) + "x" + std::to_string(a.height) + "x" +
               std::to_string(a.channels) + " against " + std::to_string(b.width) + "x" +
               std::to_string(b.height) + "x" + std::to_string(b.channels);
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a.pixels[i]) + " against " +
                   std::to_string(b.pixels[i]);
    return a.pixels.size() == b.pixels.size() ? "" : "pixel count";
}

struct Kind {
    std::string name;
    Bytes bytes;
    wxBitmapType type;
};

void ExpectSamePixelsAsBefore(const std::vector<Kind>& kinds)
{
    for (const Kind& k : kinds) {
        const Decoded ours = Decode(k.bytes);
        ASSERT_TRUE(ours.ok) << k.name << ": " << ours.why;
        DecodedPicture before;
        ASSERT_TRUE(ToolkitPixels(k.bytes, k.type, &before)) << k.name;
        EXPECT_EQ(FirstDifference(ours.picture, before), "") << k.name;
    }
}

constexpr int kW = 45; // odd sides: partial blocks, bytes and Adam7 passes
constexpr int kH = 29;

Bytes Jpeg(fixture::JpegSpec spec, int width = kW, int height = kH)
{
    spec.width = width;
    spec.height = height;
    return fixture::EncodeJpeg(spec, fixture::PhotoSamples(width, height, spec.components));
}

TEST(OwnPicture, JpegKindsDecodeAsTheyDidBefore)
{
    using fixture::JpegSpec;
    JpegSpec grey;
    grey.components = 1;
    grey.input = grey.stored = JCS_GRAYSCALE;
    JpegSpec progressiveGrey = grey;
    progressiveGrey.progressive = true;
    JpegSpec cmyk;
    cmyk.components = 4;
    cmyk.input = cmyk.stored = JCS_CMYK;
    JpegSpec ycck = cmyk;
    ycck.stored = JCS_YCCK;
    JpegSpec progressiveCmyk = cmyk;
    progressiveCmyk.progressive = true;
    JpegSpec rgb;
    rgb.stored = JCS_RGB;
    JpegSpec full;
    full.fullChroma = true;
    JpegSpec progressive;
    progressive.progressive = true;
    JpegSpec arithmetic;
    arithmetic.arithmetic = true;
    JpegSpec arithmeticProgressive = progressive;
    arithmeticProgressive.arithmetic = true;
    ExpectSamePixelsAsBefore({
        {"baseline, 4:2:0", Jpeg(JpegSpec()), wxBITMAP_TYPE_JPEG},
        {"baseline, 4:4:4", Jpeg(full), wxBITMAP_TYPE_JPEG},
        {"progressive", Jpeg(progressive), wxBITMAP_TYPE_JPEG},
        {"grey", Jpeg(grey), wxBITMAP_TYPE_JPEG},
        {"progressive grey", Jpeg(progressiveGrey), wxBITMAP_TYPE_JPEG},
        {"stored as RGB", Jpeg(rgb), wxBITMAP_TYPE_JPEG},
        {"arithmetic coding", Jpeg(arithmetic), wxBITMAP_TYPE_JPEG},
        {"progressive arithmetic coding", Jpeg(arithmeticProgressive), wxBITMAP_TYPE_JPEG},
        {"CMYK (Adobe)", Jpeg(cmyk), wxBITMAP_TYPE_JPEG},
        {"YCCK (Adobe)", Jpeg(ycck), wxBITMAP_TYPE_JPEG},
        {"progressive CMYK", Jpeg(progressiveCmyk), wxBITMAP_TYPE_JPEG},
    });
}

// One PNG of the given kind and the test's size, of pattern samples.
fixture::PngSpec PngKind(int colourType, int depth, bool interlaced)
{
    fixture::PngSpec spec;
    spec.width = kW;
    spec.height = kH;
    spec.colourType = colourType;
    spec.depth = depth;
    spec.interlaced = interlaced;
    spec.samples = fixture::PatternSamples(std::size_t{kW} * kH * fixture::PngChannels(colourType), depth);
    if (colourType == 3) {
        for (uint16_t v : fixture::PatternSamples(std::size_t{3} << depth, 8, 5))
            spec.palette.push_back(static_cast<unsigned char>(v));
    }
    return spec;
}

TEST(OwnPicture, PngKindsDecodeAsTheyDidBefore)
{
    std::vector<Kind> kinds;
    const struct {
        const char* name;
        int colourType;
        std::vector<int> depths;
    } types[] = {
        {"grey", 0, {1, 2, 4, 8, 16}},       {"RGB", 2, {8, 16}},  {"palette", 3, {1, 2, 4, 8}},
        {"grey and alpha", 4, {8, 16}}, {"RGBA", 6, {8, 16}},
    };
    for (bool interlaced : {false, true})
        for (const auto& t : types)
            for (int depth : t.depths)
                kinds.push_back({std::string(t.name) + " " + std::to_string(depth) + "-bit" +
                                     (interlaced ? ", interlaced" : ""),
                                 fixture::EncodePng(PngKind(t.colourType, depth, interlaced)), wxBITMAP_TYPE_PNG});

    // Transparency by tRNS: partial alpha of palette entries, and a key
    // colour (present in the picture) of grey and RGB pictures.
    fixture::PngSpec palette = PngKind(3, 4, false);
    palette.transparency = {0, 128, 255, 7};
    fixture::PngSpec greyKey = PngKind(0, 8, true);
    greyKey.transparency = {0, static_cast<unsigned char>(greyKey.samples[0])};
    fixture::PngSpec greyKey2 = PngKind(0, 2, false);
    greyKey2.transparency = {0, static_cast<unsigned char>(greyKey2.samples[3])};
    fixture::PngSpec rgbKey = PngKind(2, 16, false);
    for (int c = 0; c < 3; ++c) {
        rgbKey.transparency.push_back(static_cast<unsigned char>(rgbKey.samples[c] >> 8));
        rgbKey.transparency.push_back(static_cast<unsigned char>(rgbKey.samples[c]));
    }
    // An alpha channel that is opaque everywhere: RGB, as before.
    fixture::PngSpec opaque = PngKind(6, 8, false);
    for (std::size_t i = 3; i < opaque.samples.size(); i += 4)
        opaque.samples[i] = 255;
    // Chunks the decoder skips unread: none of them changed the pixels.
    fixture::PngSpec withChunks = PngKind(2, 8, false);
    withChunks.chunks = {{"gAMA", {0, 0, 0xB1, 0x8F}},
                         {"tEXt", {'K', 'e', 'y', 0, 'v'}},
                         {"iCCP", [] {
                              Bytes d = {'p', 0, 0};
                              const Bytes z = fixture::Deflate(Bytes(300, 9));
                              d.insert(d.end(), z.begin(), z.end());
                              return d;
                          }()},
                         {"acTL", {0, 0, 0, 2, 0, 0, 0, 0}},
                         {"prVt", {1, 2, 3}}};
    kinds.push_back({"palette with alpha (tRNS)", fixture::EncodePng(palette), wxBITMAP_TYPE_PNG});
    kinds.push_back({"grey with a key colour, interlaced", fixture::EncodePng(greyKey), wxBITMAP_TYPE_PNG});
    kinds.push_back({"grey 2-bit with a key colour", fixture::EncodePng(greyKey2), wxBITMAP_TYPE_PNG});
    kinds.push_back({"RGB 16-bit with a key colour", fixture::EncodePng(rgbKey), wxBITMAP_TYPE_PNG});
    kinds.push_back({"RGBA, all opaque", fixture::EncodePng(opaque), wxBITMAP_TYPE_PNG});
    kinds.push_back({"ancillary and unknown chunks", fixture::EncodePng(withChunks), wxBITMAP_TYPE_PNG});
    kinds.push_back({"one IDAT a byte", fixture::EncodePng(PngKind(2, 8, true), 1), wxBITMAP_TYPE_PNG});
    ExpectSamePixelsAsBefore(kinds);

    EXPECT_EQ(Decode(fixture::EncodePng(opaque)).picture.channels, 3);
    EXPECT_EQ(Decode(fixture::EncodePng(greyKey)).picture.channels, 4);
}

TEST(OwnPicture, BmpKindsDecodeAsTheyDidBefore)
{
    std::vector<Kind> kinds;
    for (int bits : {1, 4, 8}) {
        const std::vector<uint16_t> indices = fixture::PatternSamples(std::size_t{kW} * kH, bits, 3);
        Bytes palette;
        for (uint16_t v : fixture::PatternSamples(std::size_t{4} << bits, 8, 11))
            palette.push_back(static_cast<unsigned char>(v));
        for (std::size_t i = 3; i < palette.size(); i += 4)
            palette[i] = 0;
        kinds.push_back({std::to_string(bits) + "-bit palette",
                         fixture::BmpFile(kW, kH, bits, 0, palette, fixture::BmpIndexRows(kW, kH, bits, indices)),
                         wxBITMAP_TYPE_BMP});
        if (bits != 1)
            kinds.push_back({bits == 8 ? "RLE8" : "RLE4",
                             fixture::BmpFile(kW, kH, bits, bits == 8 ? 1 : 2, palette, fixture::BmpRle(kW, kH, bits, indices)),
                             wxBITMAP_TYPE_BMP});
    }
    for (int bits : {24, 32}) {
        const std::size_t stride = (static_cast<std::size_t>(kW) * bits + 31) / 32 * 4;
        Bytes rows(stride * kH);
        const std::vector<uint16_t> samples = fixture::PatternSamples(rows.size(), 8, 9);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<unsigned char>(samples[i]);
        if (bits == 32)
            for (std::size_t i = 3; i < rows.size(); i += 4)
                rows[i] = 0; // an unused fourth byte, as most writers leave it
        kinds.push_back({std::to_string(bits) + "-bit", fixture::BmpFile(kW, kH, bits, 0, {}, rows), wxBITMAP_TYPE_BMP});
        if (bits == 24)
            kinds.push_back({"24-bit top-down", fixture::BmpFile(kW, -kH, bits, 0, {}, rows), wxBITMAP_TYPE_BMP});
    }
    ExpectSamePixelsAsBefore(kinds);
}

// How a hostile file must end: refused with the reason given (its start), or
// decoded, or either (none of them crashes, and pixels are as large as the
// header said).
struct Hostile {
    std::string name;
    Bytes bytes;
    const char* refusal; // nullptr: decoded; "": either
};

void ExpectEachEnds(const std::vector<Hostile>& cases)
{
    for (const Hostile& c : cases) {
        const Decoded d = Decode(c.bytes, 4096);
        EXPECT_EQ(d.ok, d.why.empty()) << c.name << ": " << d.why;
        if (d.ok) {
            EXPECT_EQ(d.picture.pixels.size(),
                      static_cast<std::size_t>(d.picture.width) * d.picture.height * d.picture.channels)
                << c.name;
            EXPECT_TRUE(c.refusal == nullptr || *c.refusal == '\0') << c.name << " decoded";
        } else {
            EXPECT_TRUE(d.picture.pixels.empty()) << c.name;
            ASSERT_NE(c.refusal, nullptr) << c.name << ": " << d.why;
            EXPECT_EQ(d.why.rfind(c.refusal, 0), 0u) << c.name << ": " << d.why;
        }
    }
}

Bytes Cut(const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); }

// A progressive grey JPEG of every bit sent apart, DC and AC alike: DC and AC
// first passes at 13 bits less, then a DC and an AC refinement a bit, 28 scans
// of 2 + 126 + 13 x (1 + 63) = 960 Huffman work a block, 897 before the last.
Bytes GreyEveryBitApart(int width, int height)
{
    std::vector<fixture::JpegScan> scans = {{{1}, 0, 0, 0, 13}, {{1}, 1, 63, 0, 13}};
    for (int al = 13; al > 0; --al) {
        scans.push_back({{1}, 0, 0, al, al - 1});
        scans.push_back({{1}, 1, 63, al, al - 1});
    }
    for (fixture::JpegScan& scan : scans)
        scan.dataBytes = fixture::FullScanBytes(width, height, scan);
    return fixture::HandMadeJpeg(width, height, 1, true, scans);
}

// The densest progression of 12 scans in full colour resolution: DC, the AC
// band of each component, then eight AC refinements, 2 x 3 + 126 x 3 + 63 x 8
// = 888 Huffman work a block; a restart after every MCU (interval 1) when
// asked, 12 more a block.
Bytes TwelveDenseScans(int width, int height, bool restarts)
{
    std::vector<fixture::JpegScan> scans = {{{1, 2, 3}, 0, 0, 0, 0}};
    for (int c = 1; c <= 3; ++c)
        scans.push_back({{c}, 1, 63, 0, 13});
    for (int al = 13; scans.size() < 12; --al)
        for (int c = 1; c <= 3 && scans.size() < 12; ++c)
            scans.push_back({{c}, 1, 63, al, al - 1});
    for (fixture::JpegScan& scan : scans)
        scan.dataBytes = fixture::FullScanBytes(width, height, scan);
    return fixture::HandMadeJpeg(width, height, 3, true, scans,
                                 restarts ? fixture::JpegSegment(0xDD, {0, 1}) : Bytes());
}

TEST(OwnPicture, FilesThatOnceCrashedOrFrozeTheProgramEnd)
{
    ExpectEachEnds({
        // Runs past their row: cut at the row's end, or refused.
        {"BMP 1 x 1 RLE8, absolute runs of 254 bytes", fixture::BmpRle8LongRuns(), ""},
        {"BMP 1 x 1 RLE4, absolute runs of 254 pixels", fixture::BmpRle4LongRuns(), ""},
        {"BMP 16 x 16 RLE8, a run of 255 pixels", fixture::BmpRle8RunPastTheRow(), ""},
        {"PPM of maxval 0", fixture::PpmOfMaxvalZero(), "a PNM picture"},
        {"PPM of 300,000 comment lines", fixture::PpmOfManyComments(), "a PNM picture"},
        {"PNG, tEXt length 0x7FFFFFFF at the end", fixture::PngTextPastTheEnd(), "PNG cut short"},
        {"JPEG of 30,000 empty DC refinement scans", fixture::JpegOfEmptyRefinements(30000),
         "JPEG of an invalid progression"},
    });
}

TEST(OwnPicture, HostileJpegsEndInAReasonOrInPixels)
{
    using fixture::JpegScan;
    using fixture::JpegSegment;
    const Bytes photo = Jpeg(fixture::JpegSpec(), 320, 240);
    fixture::JpegSpec progressive;
    progressive.progressive = true;
    const Bytes progressivePhoto = Jpeg(progressive, 320, 240);
    // Segments a decoder skips or reads fast, however many: 64 KB each.
    Bytes bulky = {0xFF, 0xD8};
    for (unsigned char marker : {0xE1, 0xEE, 0xFE})
        for (int i = 0; i < 20; ++i) {
            const Bytes s = JpegSegment(marker, Bytes(65000, 0x5A));
            bulky.insert(bulky.end(), s.begin(), s.end());
        }
    Bytes tables;
    for (int i = 0; i < 200; ++i) {
        Bytes dht(17, 0);
        dht[0] = 0x11;
        dht[16] = 255; // 255 codes of 16 bits
        dht.resize(17 + 255, 1);
        Bytes dqt = {0x01};
        dqt.resize(65, 2);
        for (const Bytes& s : {JpegSegment(0xC4, dht), JpegSegment(0xDB, dqt)})
            tables.insert(tables.end(), s.begin(), s.end());
    }
    bulky.insert(bulky.end(), photo.begin() + 2, photo.end());
    Bytes badTable(17, 0);
    badTable[0] = 0x10;
    badTable[1] = 200;
    badTable[2] = 200; // more codes than a table holds
    Bytes restartEveryBlock = fixture::HandMadeJpeg(256, 256, 3, false, {{{1, 2, 3}, 0, 63, 0, 0, 0}},
                                                    JpegSegment(0xDD, {0, 1}));
    Bytes twelveBit = photo;
    for (std::size_t i = 2; i + 4 < twelveBit.size(); ++i)
        if (twelveBit[i] == 0xFF && twelveBit[i + 1] == 0xC0) {
            twelveBit[i + 4] = 12; // sample precision
            break;
        }
    // Arithmetic coding is taken up to the bound on its work, counted from
    // its scans' headers (64 x kJpegFirstPassWork a block of one sequential
    // scan): grey of 200 blocks a row, as many rows as the bound takes, then
    // one row more; libjpeg's progression of grey weighs 895 a block, 832
    // before its last scan, which alone takes it past the bound.
    fixture::JpegSpec arithmeticGrey;
    arithmeticGrey.components = 1;
    arithmeticGrey.input = arithmeticGrey.stored = JCS_GRAYSCALE;
    arithmeticGrey.arithmetic = true;
    const int boundRows = static_cast<int>(kMaxJpegArithmeticWork / (64 * kJpegFirstPassWork * 200));
    fixture::JpegSpec arithmeticGreyProgressive = arithmeticGrey;
    arithmeticGreyProgressive.progressive = true;
    const int lastScanRows = static_cast<int>(kMaxJpegArithmeticWork / (832 * 200));
    fixture::JpegSpec arithmeticProgressive = progressive;
    arithmeticProgressive.arithmetic = true;
    // Progressive Huffman coding is taken up to the bound on its work:
    // 250 x 250 blocks of 960 is the bound, a row more is past it only with
    // the last scan. Every progression of up to 12 scans of 2048 x 2048 in
    // full colour resolution is taken (restarts after every block too), and
    // libjpeg's progression of the largest CMYK picture the memory bound
    // takes; every coefficient's bits sent apart in 32 scans are not.
    fixture::JpegSpec progressiveCmyk;
    progressiveCmyk.components = 4;
    progressiveCmyk.input = progressiveCmyk.stored = JCS_CMYK;
    progressiveCmyk.progressive = true;
    Bytes lossless = photo;
    for (std::size_t i = 2; i + 1 < lossless.size(); ++i)
        if (lossless[i] == 0xFF && lossless[i + 1] == 0xC0) {
            lossless[i + 1] = 0xC3;
            break;
        }
    ExpectEachEnds({
        {"baseline cut in its data (grey below, as before)", Cut(photo, photo.size() * 2 / 3), nullptr},
        {"progressive cut in its data", Cut(progressivePhoto, progressivePhoto.size() * 2 / 3), nullptr},
        {"cut before its first scan", Cut(photo, 300), "Invalid JPEG file structure"},
        {"60 APP1, APP14 and COM segments of 64 KB", bulky, nullptr},
        {"200 large DHT and DQT before the scan", fixture::HandMadeJpeg(64, 64, 3, false,
                                                                        {{{1, 2, 3}, 0, 63, 0, 0, 100}}, tables),
         nullptr},
        {"a Huffman table of too many codes",
         fixture::HandMadeJpeg(16, 16, 3, false, {{{1, 2, 3}, 0, 63, 0, 0, 8}}, JpegSegment(0xC4, badTable)),
         "Bogus Huffman table"},
        {"a restart marker expected after every block, none there", restartEveryBlock, nullptr},
        {"12-bit samples", twelveBit, "Unsupported JPEG data precision"},
        {"lossless", lossless, "Unsupported JPEG process"},
        {"two components", fixture::HandMadeJpeg(16, 16, 2, false, {{{1, 2}, 0, 63, 0, 0, 8}}),
         "JPEG of a colour space"},
        {"a sequential file coding a component twice",
         fixture::HandMadeJpeg(64, 64, 3, false, {{{1}, 0, 63, 0, 0, 64}, {{2, 3}, 0, 63, 0, 0, 64}, {{1}, 0, 63, 0, 0, 64}}),
         "JPEG coding a component twice"},
        {"an AC refinement repeated", fixture::HandMadeJpeg(64, 64, 3, true,
                                                            {{{1, 2, 3}, 0, 0, 0, 0, 64},
                                                             {{1}, 1, 63, 0, 1, 64},
                                                             {{1}, 1, 63, 1, 0, 64},
                                                             {{1}, 1, 63, 1, 0, 64}}),
         "JPEG of an invalid progression"},
        {"an AC scan before any DC", fixture::HandMadeJpeg(64, 64, 3, true, {{{1}, 1, 63, 0, 0, 64}}),
         "JPEG of an invalid progression"},
        {"the largest number of scans", fixture::ManyBandsJpeg(64, 64, kMaxJpegScans), nullptr},
        {"one scan more", fixture::ManyBandsJpeg(64, 64, kMaxJpegScans + 1), "JPEG of more than"},
        {"a costly valid progression at the limit", fixture::CostlyProgressiveJpeg(64, 64, kMaxJpegScans), nullptr},
        {"arithmetic coding, a progressive colour photograph of 800 x 600", Jpeg(arithmeticProgressive, 800, 600),
         nullptr},
        {"arithmetic coding at the bound on its work", Jpeg(arithmeticGrey, 1600, 8 * boundRows), nullptr},
        {"arithmetic coding, a row of blocks past the bound", Jpeg(arithmeticGrey, 1600, 8 * boundRows + 8),
         "arithmetic-coded JPEG"},
        {"arithmetic coding past the bound with its last scan", Jpeg(arithmeticGreyProgressive, 1600, 8 * lastScanRows),
         "arithmetic-coded JPEG"},
        {"progressive Huffman coding at the bound on its work", GreyEveryBitApart(2000, 2000), nullptr},
        {"progressive Huffman coding, a row of blocks past the bound", GreyEveryBitApart(2000, 2008),
         "progressive JPEG of more work"},
        {"12 dense scans of 2048 x 2048 in full colour resolution", TwelveDenseScans(2048, 2048, false), nullptr},
        {"the same with a restart after every block", TwelveDenseScans(2048, 2048, true), nullptr},
        {"libjpeg's progression of CMYK, the largest the memory bound takes", Jpeg(progressiveCmyk, 2048, 1760),
         nullptr},
        {"a costly valid progression at the limit, 2048 x 2048",
         fixture::CostlyProgressiveJpeg(2048, 2048, kMaxJpegScans), "progressive JPEG of more work"},
        {"frame header past its segment", Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 3, 1, 0x11, 0, 2, 0x11},
         ""},
    });
}

// The work of a progressive Huffman-coded file is counted from its scans'
// headers, as the decoder finishes each row: blocks times coefficients (a
// first pass weighing kJpegHuffmanFirstPassWork, a refinement 1), and each
// restart interval kJpegRestartWork; nothing of a sequential or
// arithmetic-coded file. A file refused is counted up to its refusal.
TEST(OwnPicture, ProgressiveHuffmanWorkIsCountedFromTheScans)
{
    static_assert(kJpegHuffmanFirstPassWork == 2 && kJpegRestartWork == 2, "the sums below weigh so");
    fixture::JpegSpec arithmetic;
    arithmetic.progressive = arithmetic.arithmetic = true;
    const struct {
        const char* name;
        Bytes bytes;
        bool ok;
        long long work;
    } cases[] = {
        // 64 blocks a component: interleaved DC, four AC first passes, 27 refinements.
        {"CMYK, each bit apart in 32 scans", fixture::CostlyHuffmanJpeg(64, 64, 4, kMaxJpegScans), true,
         64 * (4 * 2 + 4 * 63 * 2 + 27 * 63)},
        // The same of three components (27 refinements: nine bits each), and
        // an interval a block (an MCU of three in the DC scan).
        {"YCbCr, each bit apart, a restart after every MCU", fixture::CostlyHuffmanJpeg(64, 64, 3, kMaxJpegScans, 1),
         true, 64 * (3 * 2 + 2) + 3 * 64 * (63 * 2 + 2) + 27 * 64 * (63 + 2)},
        {"at the bound", GreyEveryBitApart(2000, 2000), true, kMaxJpegHuffmanWork},
        {"a row of blocks past the bound, refused before its last scan", GreyEveryBitApart(2000, 2008), false,
         250LL * 251 * 897},
        {"sequential", Jpeg(fixture::JpegSpec()), true, 0},
        {"progressive arithmetic coding", Jpeg(arithmetic), true, 0},
    };
    for (const auto& c : cases) {
        const Decoded d = Decode(c.bytes);
        EXPECT_EQ(d.ok, c.ok) << c.name << ": " << d.why;
        EXPECT_EQ(d.picture.jpegHuffmanWork, c.work) << c.name;
    }
}

// The whole-picture buffer a progressive file needs is bounded: libjpeg has
// no backing store, so a file needing more than the bound is refused before
// any of it is allocated. Full colour resolution at the largest picture fits.
TEST(OwnPicture, TheJpegDecodersMemoryIsBounded)
{
    const std::vector<fixture::JpegScan> dcOnly3 = {{{1, 2, 3}, 0, 0, 0, 0, 16}};
    const std::vector<fixture::JpegScan> dcOnly4 = {{{1, 2, 3, 4}, 0, 0, 0, 0, 16}};
    // 2048 x 2048 of three components: 25 MB of coefficients.
    const Decoded largest = Decode(fixture::HandMadeJpeg(2048, 2048, 3, true, dcOnly3));
    EXPECT_TRUE(largest.ok) << largest.why;
    // Four (CMYK) of 2048 x 2048: 33.5 MB.
    const Decoded cmyk = Decode(fixture::HandMadeJpeg(2048, 2048, 4, true, dcOnly4));
    EXPECT_FALSE(cmyk.ok);
    EXPECT_EQ(cmyk.why.rfind("the JPEG needs more memory", 0), 0u) << cmyk.why;
    // The same four of 1920 x 1080 fit.
    EXPECT_TRUE(Decode(fixture::HandMadeJpeg(1920, 1080, 4, true, dcOnly4)).ok);

    // A file of several scans is read whole before its pixels are made, so
    // its bytes can be handed back first; one scan is read as rows come out.
    fixture::JpegSpec progressive;
    progressive.progressive = true;
    for (bool multiScan : {true, false}) {
        const Bytes file = Jpeg(multiScan ? progressive : fixture::JpegSpec());
        DecodedPicture picture;
        std::string why;
        int calls = 0;
        bool beforePixels = false;
        EXPECT_TRUE(DecodeJpeg(file.data(), file.size(), kW, kH, &picture, &why, [&] {
            ++calls;
            beforePixels = picture.pixels.empty();
        })) << why;
        EXPECT_EQ(calls, multiScan ? 1 : 0);
        EXPECT_EQ(beforePixels, multiScan);
    }
}

TEST(OwnPicture, HostilePngsEndInAReasonOrInPixels)
{
    const Bytes picture = fixture::EncodePng(PngKind(2, 8, false));
    // Offsets in the picture: signature 8, IHDR 25, then the first IDAT.
    const std::size_t idat = 33;
    auto withChunk = [&picture](const char* type, const Bytes& data, bool goodCrc = true) {
        Bytes b(picture.begin(), picture.begin() + idat);
        fixture::PngChunk(b, type, data, goodCrc);
        b.insert(b.end(), picture.begin() + idat, picture.end());
        return b;
    };
    Bytes idatPastTheEnd = picture;
    idatPastTheEnd[idat] = 0x10; // its length now passes the file
    Bytes idatCrc = picture;
    idatCrc[idat + 20] ^= 0x40;
    Bytes noEnd = Cut(picture, picture.size() - 12);
    // 16 MB of zeros when inflated, from 16 KB.
    Bytes bomb = {'k', 0, 0};
    {
        const Bytes z = fixture::Deflate(Bytes(16u << 20, 0), 9);
        bomb.insert(bomb.end(), z.begin(), z.end());
    }
    Bytes profileBomb = bomb;
    profileBomb[0] = 'p';
    fixture::PngSpec fewRows = PngKind(2, 8, false);
    fewRows.height = 5;
    Bytes shortData = fixture::EncodePng(fewRows);
    shortData[23] = kH; // the header says kH rows; the data holds 5
    // The header's CRC is then wrong: mend it, so only the data is short.
    {
        const uLong crc = crc32(0, shortData.data() + 12, 17);
        for (int i = 0; i < 4; ++i)
            shortData[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    }
    fixture::PngSpec badDepth = PngKind(2, 8, false);
    Bytes depth3 = fixture::EncodePng(badDepth);
    depth3[24] = 3;
    {
        const uLong crc = crc32(0, depth3.data() + 12, 17);
        for (int i = 0; i < 4; ++i)
            depth3[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    }
    fixture::PngSpec apng = PngKind(6, 8, false);
    apng.chunks = {{"acTL", {0, 0, 0, 2, 0, 0, 0, 0}},
                   {"fcTL", Bytes(26, 0)}};
    Bytes animated = fixture::EncodePng(apng);
    {
        Bytes frame;
        fixture::PngChunk(frame, "fdAT", Bytes(200, 7));
        animated.insert(animated.end() - 12, frame.begin(), frame.end());
    }
    fixture::PngSpec noise = PngKind(2, 8, false);
    noise.width = noise.height = 200;
    noise.samples = fixture::PatternSamples(200 * 200 * 3, 8);
    const Bytes bigIdat = fixture::EncodePng(noise, 1u << 20, 0);
    Bytes manyChunks(picture.begin(), picture.begin() + idat);
    for (int i = 0; i < 100000; ++i)
        fixture::PngChunk(manyChunks, "zzZz", {});
    manyChunks.insert(manyChunks.end(), picture.begin() + idat, picture.end());
    // A zlib stream that goes on after the last row with 1 MB of matches
    // (1 GB inflated): data past the last row is ignored, ended or not.
    fixture::PngSpec one = PngKind(2, 8, false);
    one.width = one.height = 1;
    one.samples = {10, 200, 30};
    const fixture::PngSpec interlaced = PngKind(6, 8, true);
    const std::vector<std::pair<fixture::PngSpec, Bytes>> streamsPastTheRows = {
        {one, fixture::PngStreamPastTheRows(one, 1u << 20, true)},
        {one, fixture::PngStreamPastTheRows(one, 1u << 20, false)},
        {interlaced, fixture::PngStreamPastTheRows(interlaced, 1u << 20, true)},
        {interlaced, fixture::PngStreamPastTheRows(interlaced, 1u << 20, false)},
    };
    for (const auto& [spec, bytes] : streamsPastTheRows) {
        const Decoded d = Decode(bytes);
        ASSERT_TRUE(d.ok) << d.why;
        EXPECT_EQ(FirstDifference(d.picture, Decode(fixture::EncodePng(spec)).picture), "");
        EXPECT_EQ(d.picture.pngDataPastLastRow, 0u) << "image data handed to libpng after the last row";
    }
    // 16-bit RGBA interlaced sparse noise (a stream of several gathered
    // chunks), its stream split into IDAT chunks of one byte, a few and the
    // usual 8 KB: the same pixels, and libpng handed the same pieces of image
    // data and no chunk but IHDR, however many chunks the file holds.
    fixture::PngSpec sparse = PngKind(6, 16, true);
    sparse.width = 200;
    sparse.height = 130;
    sparse.samples = fixture::PatternSamples(std::size_t{200} * 130 * 4, 16);
    for (std::size_t i = 0; i < sparse.samples.size(); ++i)
        if (i % 5 != 0)
            sparse.samples[i] = 0;
    const Decoded usual = Decode(fixture::EncodePng(sparse));
    ASSERT_TRUE(usual.ok) << usual.why;
    EXPECT_EQ(usual.picture.pngChunksHanded, 1u);
    for (const std::size_t idatBytes : {std::size_t{1}, std::size_t{7}, std::size_t{4099}}) {
        const Decoded d = Decode(fixture::EncodePng(sparse, idatBytes));
        ASSERT_TRUE(d.ok) << idatBytes << ": " << d.why;
        EXPECT_EQ(FirstDifference(d.picture, usual.picture), "") << idatBytes;
        EXPECT_EQ(d.picture.pngDataPieces, usual.picture.pngDataPieces) << idatBytes;
        EXPECT_EQ(d.picture.pngChunksHanded, 1u) << idatBytes;
    }
    // Chunks before the image data that make no pixels never reach libpng,
    // nor a tRNS of a length libpng has judged since PLTE: of 100,000 empty
    // unknown chunks, of 100,000 empty tRNS chunks before a valid one, the
    // picture is the one without them, the valid tRNS kept.
    fixture::PngSpec keyed = PngKind(2, 8, false);
    keyed.transparency = {0, static_cast<unsigned char>(keyed.samples[0]), 0,
                          static_cast<unsigned char>(keyed.samples[1]), 0, static_cast<unsigned char>(keyed.samples[2])};
    const Bytes keyedPng = fixture::EncodePng(keyed);
    Bytes manyTrns(keyedPng.begin(), keyedPng.begin() + idat);
    for (int i = 0; i < 100000; ++i)
        fixture::PngChunk(manyTrns, "tRNS", {});
    manyTrns.insert(manyTrns.end(), keyedPng.begin() + idat, keyedPng.end());
    // A palette's tRNS before PLTE (libpng refuses it there), and one of the
    // same length after PLTE, which counts.
    fixture::PngSpec palette = PngKind(3, 4, false);
    palette.transparency = {0x10, 0x80};
    const Bytes palettePng = fixture::EncodePng(palette);
    palette.chunks = {{"tRNS", palette.transparency}};
    const Bytes trnsBeforePlte = fixture::EncodePng(palette);
    struct Padded {
        const Bytes& with;
        const Bytes& without;
        std::size_t handed; // IHDR and the chunks that may count
        int channels;
    };
    for (const Padded& c : {Padded{manyChunks, picture, 1, 3}, Padded{manyTrns, keyedPng, 3, 4},
                            Padded{trnsBeforePlte, palettePng, 4, 4}}) {
        const Decoded d = Decode(c.with);
        ASSERT_TRUE(d.ok) << d.why;
        EXPECT_EQ(FirstDifference(d.picture, Decode(c.without).picture), "");
        EXPECT_EQ(d.picture.channels, c.channels);
        EXPECT_EQ(d.picture.pngChunksHanded, c.handed);
    }
    ExpectEachEnds({
        {"IDAT length past the end", idatPastTheEnd, "PNG cut short"},
        {"CRC error in IDAT", idatCrc, "PNG with a CRC error"},
        {"CRC error in a text chunk", withChunk("tEXt", {'a', 0, 'b'}, false), "PNG with a CRC error"},
        {"no IEND", noEnd, "PNG cut short"},
        {"a chunk type that is no name", withChunk("t\x01Xt", {}), "PNG with a damaged chunk header"},
        {"a zTXt inflating to 16 MB", withChunk("zTXt", bomb), nullptr},
        {"an iCCP inflating to 16 MB", withChunk("iCCP", profileBomb), nullptr},
        {"a 9 MB text chunk (skipped, as before)", withChunk("tEXt", Bytes(9u << 20, 'a')), nullptr},
        {"one IDAT larger than any other chunk may be", bigIdat, nullptr},
        {"an unknown critical chunk", withChunk("CRIT", {1}), "PNG: "},
        {"100,000 empty unknown chunks", manyChunks, nullptr},
        {"APNG: its default picture", animated, nullptr},
        {"image data for 5 rows of 29", shortData, "PNG: "},
        {"bit depth 3", depth3, "PNG: "},
        {"signature only", Cut(picture, 8), "PNG without its image header"},
        {"1 x 1, its stream going on after the row, ended", streamsPastTheRows[0].second, nullptr},
        {"1 x 1, its stream going on after the row, never ended", streamsPastTheRows[1].second, nullptr},
        {"interlaced, its stream going on after the last pass, ended", streamsPastTheRows[2].second, nullptr},
        {"interlaced, its stream going on after the last pass, never ended", streamsPastTheRows[3].second,
         nullptr},
        {"1 x 1 after 8 empty deflate blocks", fixture::PngEmptyBlocksBeforeTheRows(one, 8), nullptr},
        {"1 x 1 after 1,000 empty deflate blocks", fixture::PngEmptyBlocksBeforeTheRows(one, 1000),
         "PNG of more deflate blocks than its picture accounts for"},
    });
}

} // namespace
