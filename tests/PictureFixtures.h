#pragma once
// Pictures for the own-pictures tests and benchmarks, built byte by byte:
// hostile ones (a few bytes each where only the headers claim what a decoder
// would choke on; files crafted to make a decoder work, wait or allocate), and
// valid ones of every kind the program takes, encoded here (PNG by hand, JPEG
// with libjpeg) so the test knows exactly what each file holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
// After <cstdio>: libjpeg's header uses FILE.
#include <jpeglib.h>
#include <zlib.h>

namespace fixture {

// A JPEG that is only its start and end markers.
inline std::vector<unsigned char> JpegStartAndEnd() { return {0xFF, 0xD8, 0xFF, 0xD9}; }

// A JPEG cut off inside its first segment's marker.
inline std::vector<unsigned char> JpegCutAfterApp0() { return {0xFF, 0xD8, 0xFF, 0xE0}; }

// A BMP whose 54-byte header claims width x height at 24 bits, with no pixels.
inline std::vector<unsigned char> BmpHeaderOnly(int32_t width, int32_t height)
{
    std::vector<unsigned char> b(54, 0);
    auto put32 = [&b](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    return b;
}

// A PNG's signature and image header claiming width x height, 8-bit RGB, and
// nothing after it.
inline std::vector<unsigned char> PngHeaderOnly(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int i = 3; i >= 0; --i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    b.insert(b.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0}); // depth, colour type, methods, CRC (unchecked here)
    return b;
}

// ---- PNG --------------------------------------------------------------------

inline void PutBe32(std::vector<unsigned char>& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// One chunk: length, type, data and its CRC (spoilt when asked).
inline void PngChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data,
                     bool goodCrc = true)
{
    PutBe32(out, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    const uLong crc = crc32(0, typed.data(), static_cast<uInt>(typed.size()));
    PutBe32(out, static_cast<uint32_t>(goodCrc ? crc : crc ^ 1));
}

inline std::vector<unsigned char> Deflate(const std::vector<unsigned char>& raw, int level = 6)
{
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> z(size);
    compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), level);
    z.resize(size);
    return z;
}

struct PngSpec {
    uint32_t width = 1;
    uint32_t height = 1;
    int depth = 8;      // bits a sample
    int colourType = 2; // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    std::vector<uint16_t> samples;           // width * height * channels, rows top first
    std::vector<unsigned char> palette;      // PLTE data
    std::vector<unsigned char> transparency; // tRNS data
    std::vector<std::pair<std::string, std::vector<unsigned char>>> chunks; // ancillary, before IDAT
};

inline int PngChannels(int colourType)
{
    switch (colourType) {
    case 0: case 3: return 1;
    case 4: return 2;
    case 2: return 3;
    default: return 4;
    }
}

// The filtered (filter 0) scanlines of one picture or Adam7 pass.
inline void PngRows(const PngSpec& spec, uint32_t x0, uint32_t y0, uint32_t dx, uint32_t dy,
                    std::vector<unsigned char>* raw)
{
    const int channels = PngChannels(spec.colourType);
    for (uint32_t y = y0; y < spec.height; y += dy) {
        if (x0 >= spec.width)
            return;
        raw->push_back(0);
        unsigned bits = 0;
        int used = 0;
        for (uint32_t x = x0; x < spec.width; x += dx)
            for (int c = 0; c < channels; ++c) {
                const uint16_t v = spec.samples[(static_cast<std::size_t>(y) * spec.width + x) * channels + c];
                if (spec.depth == 16) {
                    raw->push_back(static_cast<unsigned char>(v >> 8));
                    raw->push_back(static_cast<unsigned char>(v));
                } else if (spec.depth == 8) {
                    raw->push_back(static_cast<unsigned char>(v));
                } else {
                    bits = (bits << spec.depth) | v;
                    used += spec.depth;
                    if (used == 8) {
                        raw->push_back(static_cast<unsigned char>(bits));
                        bits = 0;
                        used = 0;
                    }
                }
            }
        if (used > 0)
            raw->push_back(static_cast<unsigned char>(bits << (8 - used)));
    }
}

// The image data, unfiltered rows of each Adam7 pass in turn when interlaced.
inline std::vector<unsigned char> PngImageData(const PngSpec& spec)
{
    std::vector<unsigned char> raw;
    if (!spec.interlaced) {
        PngRows(spec, 0, 0, 1, 1, &raw);
        return raw;
    }
    static const uint32_t kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : kPasses)
        PngRows(spec, p[0], p[1], p[2], p[3], &raw);
    return raw;
}

inline std::vector<unsigned char> PngSignatureAndHeader(uint32_t width, uint32_t height, int depth, int colourType,
                                                        bool interlaced)
{
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    PutBe32(ihdr, width);
    PutBe32(ihdr, height);
    ihdr.insert(ihdr.end(), {static_cast<unsigned char>(depth), static_cast<unsigned char>(colourType), 0, 0,
                             static_cast<unsigned char>(interlaced ? 1 : 0)});
    PngChunk(out, "IHDR", ihdr);
    return out;
}

// A whole PNG file; the image data in IDAT chunks of at most idatBytes.
// The PNG of `spec` around the zlib stream `z` of its image data, in IDAT
// chunks of `idatBytes`.
inline std::vector<unsigned char> PngAroundStream(const PngSpec& spec, const std::vector<unsigned char>& z,
                                                  std::size_t idatBytes)
{
    std::vector<unsigned char> out =
        PngSignatureAndHeader(spec.width, spec.height, spec.depth, spec.colourType, spec.interlaced);
    for (const auto& [type, data] : spec.chunks)
        PngChunk(out, type.c_str(), data);
    if (!spec.palette.empty())
        PngChunk(out, "PLTE", spec.palette);
    if (!spec.transparency.empty())
        PngChunk(out, "tRNS", spec.transparency);
    out.reserve(out.size() + z.size() + z.size() / idatBytes * 12 + 24);
    for (std::size_t at = 0; at < z.size(); at += idatBytes)
        PngChunk(out, "IDAT",
                 std::vector<unsigned char>(z.begin() + static_cast<std::ptrdiff_t>(at),
                                            z.begin() + static_cast<std::ptrdiff_t>(std::min(z.size(), at + idatBytes))));
    PngChunk(out, "IEND", {});
    return out;
}

inline std::vector<unsigned char> EncodePng(const PngSpec& spec, std::size_t idatBytes = 8192, int level = 6)
{
    return PngAroundStream(spec, Deflate(PngImageData(spec), level), idatBytes);
}

// Bits of a deflate stream appended to `z`, least significant first.
struct DeflateBits {
    std::vector<unsigned char>& z;
    unsigned pending = 0;
    int used = 0;
    void Put(unsigned value, int bits)
    {
        pending |= value << used;
        for (used += bits; used >= 8; used -= 8, pending >>= 8)
            z.push_back(static_cast<unsigned char>(pending));
    }
    // Huffman codes go first bit first.
    void Code(unsigned value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            Put((value >> i) & 1, 1);
    }
    void ToByte()
    {
        if (used > 0)
            Put(0, 8 - used);
    }
};

// Samples of a fixed pseudo-random pattern below 2^depth.
inline std::vector<uint16_t> PatternSamples(std::size_t count, int depth, uint32_t seed = 1)
{
    std::vector<uint16_t> samples(count);
    uint32_t x = seed;
    for (auto& s : samples) {
        x = x * 1664525u + 1013904223u;
        s = static_cast<uint16_t>((x >> 8) & ((1u << depth) - 1));
    }
    return samples;
}

// The picture `spec` whose zlib stream goes on after its last row: one
// block of (length 258, distance 1) matches, four to a byte, `matchBytes`
// bytes of them (1,032 bytes inflated from each), then the block's and the
// stream's end (ended), or nothing more: a stream that never ends. IDAT
// chunks of 64 KB.
inline std::vector<unsigned char> PngStreamPastTheRows(const PngSpec& spec, std::size_t matchBytes, bool ended)
{
    const std::vector<unsigned char> raw = PngImageData(spec);
    // The rows, flushed to a byte's end, and the stream left open.
    std::vector<unsigned char> z(compressBound(static_cast<uLong>(raw.size())) + 64);
    z_stream zs{};
    deflateInit(&zs, 6);
    zs.next_in = const_cast<Bytef*>(raw.data());
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = z.data();
    zs.avail_out = static_cast<uInt>(z.size());
    deflate(&zs, Z_SYNC_FLUSH);
    z.resize(z.size() - zs.avail_out);
    deflateEnd(&zs);
    DeflateBits bits{z};
    auto put = [&bits](unsigned value, int n) { bits.Put(value, n); };
    // Dynamic block: literal/length codes 256 (the end) and 285 (length
    // 258) of one bit each, distance code 0 (distance 1) of one bit; their
    // lengths sent with code-length codes 1 (one bit), 17 and 18 (two bits).
    put(ended ? 1 : 0, 1);
    put(2, 2);
    put(286 - 257, 5);
    put(1 - 1, 5);
    put(18 - 4, 4);
    for (int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1})
        put(symbol == 1 ? 1 : (symbol == 17 || symbol == 18) ? 2 : 0, 3);
    auto zeros = [&put](int count) { // code 18, "11", and its 7 extra bits
        put(3, 2);
        put(static_cast<unsigned>(count - 11), 7);
    };
    zeros(138);
    zeros(118);
    put(0, 1); // 256: length 1
    zeros(28);
    put(0, 1); // 285: length 1
    put(0, 1); // distance 0: length 1
    // Matches (code 1, then distance code 0): once steady, four make the
    // same byte each time.
    for (int i = 0; i < 8; ++i)
        put(1, 2);
    z.insert(z.end(), matchBytes, z.back());
    if (ended) {
        put(0, 1);
        bits.ToByte();
        // The Adler-32 of the rows and of the last byte repeated as often as
        // the matches copied it.
        const uint64_t copies = (8 + 4 * static_cast<uint64_t>(matchBytes)) * 258;
        const uLong one = adler32(1, &raw.back(), 1);
        uLong repeated = 1;
        for (int bit = 63; bit >= 0; --bit) {
            const uint64_t done = bit == 63 ? 0 : copies >> (bit + 1); // bytes repeated so far
            repeated = adler32_combine64(repeated, repeated, static_cast<z_off64_t>(done));
            if ((copies >> bit) & 1)
                repeated = adler32_combine64(repeated, one, 1);
        }
        PutBe32(z, static_cast<uint32_t>(adler32_combine64(adler32(1, raw.data(), static_cast<uInt>(raw.size())),
                                                           repeated, static_cast<z_off64_t>(copies))));
    } else {
        bits.ToByte();
    }
    return PngAroundStream(spec, z, 65536);
}

// The picture `spec` whose zlib stream opens with `blocks` empty dynamic
// blocks, each sending whole code trees (286 literal/length and 30 distance
// codes, 168 bytes) for its end alone, then its rows in stored blocks.
inline std::vector<unsigned char> PngEmptyBlocksBeforeTheRows(const PngSpec& spec, std::size_t blocks)
{
    const std::vector<unsigned char> raw = PngImageData(spec);
    std::vector<unsigned char> z = {0x78, 0x01};
    DeflateBits bits{z};
    auto put = [&bits](unsigned value, int n) { bits.Put(value, n); };
    auto code = [&bits](unsigned value, int n) { bits.Code(value, n); };
    for (std::size_t b = 0; b < blocks; ++b) {
        put(0, 1);
        put(2, 2);
        put(286 - 257, 5);
        put(30 - 1, 5);
        put(19 - 4, 4);
        for (int i = 0; i < 19; ++i) // code lengths 0 to 15 in 4 bits each, 16 to 18 unused
            put(i < 3 ? 0 : 4, 3);
        // 226 literal/length codes of 8 bits and 60 of 9; 2 distance codes of
        // 4 bits and 28 of 5 (each code-length code's 4 bits are its value).
        for (int i = 0; i < 286; ++i)
            code(i < 226 ? 8 : 9, 4);
        for (int i = 0; i < 30; ++i)
            code(i < 2 ? 4 : 5, 4);
        code(2 * 226 + (256 - 226), 9); // 256, the block's end
    }
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        put(at + n == raw.size() ? 1 : 0, 1);
        put(0, 2);
        bits.ToByte();
        z.insert(z.end(), {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                           static_cast<unsigned char>(~n), static_cast<unsigned char>(~n >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (at == raw.size())
            break;
    }
    PutBe32(z, static_cast<uint32_t>(adler32(1, raw.data(), static_cast<uInt>(raw.size()))));
    return PngAroundStream(spec, z, 65536);
}

// ---- JPEG -------------------------------------------------------------------

struct JpegSpec {
    int width = 1;
    int height = 1;
    int components = 3;                   // of the samples given
    J_COLOR_SPACE input = JCS_RGB;        // the samples' colour space
    J_COLOR_SPACE stored = JCS_YCbCr;     // the file's
    bool progressive = false;
    bool arithmetic = false;
    bool fullChroma = false;              // 4:4:4 instead of 4:2:0
    int quality = 90;
};

// A JPEG encoded by libjpeg from 8-bit samples, rows top first.
inline std::vector<unsigned char> EncodeJpeg(const JpegSpec& spec, const std::vector<unsigned char>& samples)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr errors {};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(spec.width);
    cinfo.image_height = static_cast<JDIMENSION>(spec.height);
    cinfo.input_components = spec.components;
    cinfo.in_color_space = spec.input;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, spec.stored);
    jpeg_set_quality(&cinfo, spec.quality, TRUE);
    if (spec.fullChroma)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    if (spec.progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = spec.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(spec.width) * spec.components;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(samples.data()) + stride * cinfo.next_scanline;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Smooth 8-bit samples (a photograph compresses so), a little noise on top.
inline std::vector<unsigned char> PhotoSamples(int width, int height, int components)
{
    std::vector<unsigned char> samples(static_cast<std::size_t>(width) * height * components);
    uint32_t noise = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) {
                noise = noise * 1664525u + 1013904223u;
                const int v = (x * (3 + c) + y * (5 - c)) * 255 / (width + height + 1) + static_cast<int>(noise >> 29);
                samples[(static_cast<std::size_t>(y) * width + x) * components + c] =
                    static_cast<unsigned char>(v > 255 ? 255 : v);
            }
    return samples;
}

// A marker segment: FF, the marker, the length (its own two bytes counted) and the data.
inline std::vector<unsigned char> JpegSegment(unsigned char marker, const std::vector<unsigned char>& data)
{
    const std::size_t length = data.size() + 2;
    std::vector<unsigned char> out(length + 2);
    out[0] = 0xFF;
    out[1] = marker;
    out[2] = static_cast<unsigned char>(length >> 8);
    out[3] = static_cast<unsigned char>(length);
    std::copy(data.begin(), data.end(), out.begin() + 4);
    return out;
}

// One scan of a hand-made JPEG: its components (1-based ids, tables 0),
// spectral band, successive approximation bits and entropy-coded bytes.
struct JpegScan {
    std::vector<int> components;
    int ss = 0, se = 63, ah = 0, al = 0;
    std::size_t dataBytes = 0; // zero bytes: every Huffman code read is the table's one code '0'
};

// A JPEG of 8-bit samples, components of 1 x 1 sampling and flat quantisation,
// whose scans are given. Its Huffman tables hold one code each, '0', so zero
// bytes decode as that code again and again: for DC "no difference", for the
// AC table 0x01 (every coefficient +-1, the costliest to decode). Before the
// first refinement scan the AC table becomes an end-of-block ('0' = EOB), so a
// refinement scan of zero bytes reads one correction bit a coefficient.
inline std::vector<unsigned char> HandMadeJpeg(int width, int height, int components, bool progressive,
                                               const std::vector<JpegScan>& scans,
                                               const std::vector<unsigned char>& beforeScans = {})
{
    std::vector<unsigned char> out = {0xFF, 0xD8};
    auto add = [&out](const std::vector<unsigned char>& b) { out.insert(out.end(), b.begin(), b.end()); };
    std::vector<unsigned char> dqt(65, 1);
    dqt[0] = 0;
    add(JpegSegment(0xDB, dqt));
    std::vector<unsigned char> sof = {8, static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
                                      static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                      static_cast<unsigned char>(components)};
    for (int c = 1; c <= components; ++c)
        sof.insert(sof.end(), {static_cast<unsigned char>(c), 0x11, 0});
    add(JpegSegment(progressive ? 0xC2 : 0xC0, sof));
    add(beforeScans);
    auto table = [](unsigned char classAndId, unsigned char symbol) {
        std::vector<unsigned char> d(17, 0);
        d[0] = classAndId;
        d[1] = 1;
        d.push_back(symbol);
        return JpegSegment(0xC4, d);
    };
    add(table(0x00, 0x00));
    add(table(0x10, 0x01));
    bool refining = false;
    for (const JpegScan& scan : scans) {
        if (scan.ah > 0 && scan.ss > 0 && !refining) {
            add(table(0x10, 0x00));
            refining = true;
        }
        std::vector<unsigned char> sos = {static_cast<unsigned char>(scan.components.size())};
        for (int c : scan.components)
            sos.insert(sos.end(), {static_cast<unsigned char>(c), 0x00});
        sos.insert(sos.end(), {static_cast<unsigned char>(scan.ss), static_cast<unsigned char>(scan.se),
                               static_cast<unsigned char>((scan.ah << 4) | scan.al)});
        add(JpegSegment(0xDA, sos));
        out.resize(out.size() + scan.dataBytes, 0);
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// Zero bytes enough for a scan to code every coefficient of its band in every
// block (bits a coefficient: 2 in a first scan, 1 in a refinement).
inline std::size_t FullScanBytes(int width, int height, const JpegScan& scan)
{
    const std::size_t blocks = static_cast<std::size_t>((width + 7) / 8) * ((height + 7) / 8);
    const std::size_t coefficients = static_cast<std::size_t>(scan.se - scan.ss + 1) * scan.components.size();
    return blocks * coefficients * (scan.ah > 0 ? 1 : 2) / 8 + 64;
}

// A valid progression of `count` scans costly to decode: DC, one first scan
// of the whole AC band a component (every coefficient coded), then the
// refinement scans of the AC band, one bit a time from the top, each with
// every correction bit.
inline std::vector<unsigned char> CostlyProgressiveJpeg(int width, int height, int count)
{
    std::vector<JpegScan> scans;
    scans.push_back({{1, 2, 3}, 0, 0, 0, 0});
    for (int c = 1; c <= 3; ++c)
        scans.push_back({{c}, 1, 63, 0, 13});
    for (int al = 13; static_cast<int>(scans.size()) < count && al > 0; --al)
        for (int c = 1; c <= 3 && static_cast<int>(scans.size()) < count; ++c)
            scans.push_back({{c}, 1, 63, al, al - 1});
    for (JpegScan& scan : scans)
        scan.dataBytes = FullScanBytes(width, height, scan);
    return HandMadeJpeg(width, height, 3, true, scans);
}

// A valid progression of `count` scans of one coefficient band each (as a
// spectral selection may split a picture), for the scan limit.
inline std::vector<unsigned char> ManyBandsJpeg(int width, int height, int count)
{
    std::vector<JpegScan> scans;
    scans.push_back({{1, 2, 3}, 0, 0, 0, 0, 64});
    for (int k = 1; k <= 63 && static_cast<int>(scans.size()) < count; ++k)
        for (int c = 1; c <= 3 && static_cast<int>(scans.size()) < count; ++c)
            scans.push_back({{c}, k, k, 0, 0, 64});
    return HandMadeJpeg(width, height, 3, true, scans);
}

// A JPEG written by libjpeg from its coefficients (flat quantisation, 1 x 1
// sampling; grey, YCbCr or CMYK by the number of components): one sequential
// scan, or the densest progression of `scans`: DC, a first pass of each
// component's AC band at `firstPassShift` bits less, then refinements of a
// bit at a time; a restart every `restartInterval` MCUs (0: none). Each
// coefficient is `value`(x, k) for a fresh pseudo-random x and its index k,
// its sign drawn from x too.
template <typename Value>
std::vector<unsigned char> JpegOfCoefficients(int width, int height, int components, bool arithmetic, int scans,
                                              int firstPassShift, unsigned restartInterval, Value value)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr errors {};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, components == 3 ? JCS_YCbCr : cinfo.in_color_space);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.arith_code = arithmetic ? TRUE : FALSE;
    cinfo.restart_interval = restartInterval;
    std::vector<jpeg_scan_info> script;
    if (scans > 1) {
        jpeg_scan_info dc {};
        dc.comps_in_scan = components;
        for (int c = 0; c < components; ++c)
            dc.component_index[c] = c;
        script.push_back(dc);
        for (int c = 0; c < components; ++c)
            script.push_back({1, {c, 0, 0, 0}, 1, 63, 0, firstPassShift});
        for (int al = firstPassShift; al > 0; --al)
            for (int c = 0; c < components && static_cast<int>(script.size()) < scans; ++c)
                script.push_back({1, {c, 0, 0, 0}, 1, 63, al, al - 1});
        cinfo.scan_info = script.data();
        cinfo.num_scans = static_cast<int>(script.size());
    }
    const JDIMENSION across = (cinfo.image_width + 7) / 8;
    const JDIMENSION down = (cinfo.image_height + 7) / 8;
    jvirt_barray_ptr planes[4] = {};
    for (int c = 0; c < components; ++c)
        planes[c] = cinfo.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, TRUE,
                                                   across, down, 1);
    jpeg_write_coefficients(&cinfo, planes);
    uint32_t x = 1;
    for (int c = 0; c < components; ++c)
        for (JDIMENSION y = 0; y < down; ++y) {
            JBLOCKARRAY row = cinfo.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&cinfo), planes[c], y, 1, TRUE);
            for (JDIMENSION b = 0; b < across; ++b)
                for (int k = 0; k < 64; ++k) {
                    x = x * 1664525u + 1013904223u;
                    const int v = value(x, k);
                    row[0][b][k] = static_cast<JCOEF>(x & 0x80000000u ? -v : v);
                }
        }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// The costliest JPEG to decode by arithmetic coding: every coefficient of a
// random magnitude of up to 15 bits, so each of the decoder's many decisions
// is a coin toss. One sequential scan, or the densest progression of `scans`
// with the first pass at 10 bits less (the most libjpeg writes), every
// coefficient refined.
inline std::vector<unsigned char> CostlyArithmeticJpeg(int width, int height, int components, int scans = 1)
{
    return JpegOfCoefficients(width, height, components, true, scans, 10, 0, [](uint32_t x, int k) {
        // DC differences stay within 16 bits; AC, 1 to 32767.
        return k == 0 ? static_cast<int>((x >> 8) & 1023) : static_cast<int>((x >> 8) & 0x7FFF) | 1;
    });
}

// A progressive Huffman-coded JPEG costly to decode, each bit of every
// coefficient sent apart: the densest progression of `scans` (more than one)
// with the first pass at 9 bits less, a restart every `restartInterval` MCUs
// (0: none). Every AC coefficient is of a random length of 1 to 10 bits, so
// in each refinement a new one may turn up anywhere.
inline std::vector<unsigned char> CostlyHuffmanJpeg(int width, int height, int components, int scans,
                                                    unsigned restartInterval = 0)
{
    return JpegOfCoefficients(width, height, components, false, scans, 9, restartInterval, [](uint32_t x, int k) {
        const int bits = 1 + static_cast<int>((x >> 8) % 10);
        return k == 0 ? static_cast<int>((x >> 8) & 1023)
                      : (1 << (bits - 1)) | static_cast<int>((x >> 12) & ((1u << (bits - 1)) - 1));
    });
}

// ---- BMP --------------------------------------------------------------------

// A BMP of a 40-byte info header with the given compression, palette and
// pixel bytes.
inline std::vector<unsigned char> BmpFile(int width, int height, int bits, uint32_t compression,
                                          const std::vector<unsigned char>& palette,
                                          const std::vector<unsigned char>& pixels)
{
    const std::vector<unsigned char> header = BmpHeaderOnly(width, height);
    std::vector<unsigned char> b(header.size() + palette.size() + pixels.size());
    std::copy(header.begin(), header.end(), b.begin());
    std::copy(palette.begin(), palette.end(), b.begin() + static_cast<std::ptrdiff_t>(header.size()));
    std::copy(pixels.begin(), pixels.end(), b.begin() + static_cast<std::ptrdiff_t>(header.size() + palette.size()));
    auto put32 = [&b](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(2, static_cast<uint32_t>(b.size()));
    put32(10, static_cast<uint32_t>(54 + palette.size()));
    b[28] = static_cast<unsigned char>(bits);
    put32(30, compression);
    put32(34, static_cast<uint32_t>(pixels.size()));
    put32(38, 2835);
    put32(42, 2835);
    return b;
}

// Rows of palette indices (bits each) as a BMP stores them: bottom-up,
// padded to 4 bytes.
inline std::vector<unsigned char> BmpIndexRows(int width, int height, int bits, const std::vector<uint16_t>& indices)
{
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    std::vector<unsigned char> rows(stride * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned v = indices[static_cast<std::size_t>(height - 1 - y) * width + x];
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            rows[y * stride + bit / 8] |= static_cast<unsigned char>(v << (8 - bits - bit % 8));
        }
    return rows;
}

// RLE rows: the first half of each row an absolute run, the rest runs of
// one repeated index; end of line after each, end of picture after the last.
inline std::vector<unsigned char> BmpRle(int width, int height, int bits, const std::vector<uint16_t>& indices)
{
    std::vector<unsigned char> out;
    for (int y = height - 1; y >= 0; --y) {
        const uint16_t* row = &indices[static_cast<std::size_t>(y) * width];
        const int absolute = width / 2 >= 3 ? width / 2 : 0;
        if (absolute) {
            out.insert(out.end(), {0, static_cast<unsigned char>(absolute)});
            const std::size_t start = out.size();
            for (int x = 0; x < absolute; ++x) {
                if (bits == 8)
                    out.push_back(static_cast<unsigned char>(row[x]));
                else if (x % 2 == 0)
                    out.push_back(static_cast<unsigned char>(row[x] << 4));
                else
                    out.back() |= static_cast<unsigned char>(row[x]);
            }
            if ((out.size() - start) % 2)
                out.push_back(0);
        }
        for (int x = absolute; x < width; ++x)
            out.insert(out.end(), {1, static_cast<unsigned char>(bits == 8 ? row[x] : row[x] * 0x11)});
        out.insert(out.end(), {0, 0});
    }
    out.back() = 1; // the last end of line becomes the end of the picture
    return out;
}

// ---- files that once crashed, froze or bloated the program ---------------

inline std::vector<unsigned char> Repeat(const std::vector<unsigned char>& part, std::size_t times,
                                         const std::vector<unsigned char>& tail = {})
{
    std::vector<unsigned char> out;
    out.reserve(part.size() * times + tail.size());
    for (std::size_t i = 0; i < times; ++i)
        out.insert(out.end(), part.begin(), part.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// 1 x 1 RLE8: 400 absolute-mode runs of 254 bytes each.
inline std::vector<unsigned char> BmpRle8LongRuns()
{
    std::vector<unsigned char> run = {0, 0xFE};
    run.resize(2 + 254, 'A');
    return BmpFile(1, 1, 8, 1, std::vector<unsigned char>(1024, 0), Repeat(run, 400, {0, 1}));
}

// 1 x 1 RLE4: 400 absolute-mode runs of 254 pixels each.
inline std::vector<unsigned char> BmpRle4LongRuns()
{
    std::vector<unsigned char> run = {0, 0xFE};
    run.resize(2 + 127, 'A');
    return BmpFile(1, 1, 4, 2, std::vector<unsigned char>(64, 0), Repeat(run, 400, {0, 1}));
}

// 16 x 16 RLE8 whose one absolute run of 255 pixels passes its row.
inline std::vector<unsigned char> BmpRle8RunPastTheRow()
{
    std::vector<unsigned char> pixels = {0, 0xFF};
    pixels.resize(2 + 256, 'A'); // 255 pixels and the pad to a 16-bit boundary
    pixels.insert(pixels.end(), {0, 1});
    return BmpFile(16, 16, 8, 1, std::vector<unsigned char>(1024, 0), pixels);
}

inline std::vector<unsigned char> PpmOfMaxvalZero()
{
    const std::string head = "P6\n4 4\n0\n";
    std::vector<unsigned char> b(head.begin(), head.end());
    b.resize(b.size() + 48, 0);
    return b;
}

inline std::vector<unsigned char> PpmOfManyComments()
{
    std::vector<unsigned char> b = Repeat({'#', 'c', '\n'}, 300000);
    b.insert(b.begin(), {'P', '6', '\n'});
    const std::string size = "4 4\n255\n";
    b.insert(b.end(), size.begin(), size.end());
    b.resize(b.size() + 48, 0);
    return b;
}

// 16 x 16 RGB, then a tEXt chunk whose length says 0x7FFFFFFF, and the end.
inline std::vector<unsigned char> PngTextPastTheEnd()
{
    std::vector<unsigned char> b = PngSignatureAndHeader(16, 16, 8, 2, false);
    PutBe32(b, 0x7FFFFFFFu);
    const std::string text = "tEXta";
    b.insert(b.end(), text.begin(), text.end());
    b.insert(b.end(), {0, 'b'});
    return b;
}

// 2048 x 2048 progressive: one DC scan, then `refinements` empty DC
// refinement scans.
inline std::vector<unsigned char> JpegOfEmptyRefinements(int refinements)
{
    std::vector<JpegScan> scans;
    scans.push_back({{1, 2, 3}, 0, 0, 0, 1, 16});
    scans.resize(1 + static_cast<std::size_t>(refinements), JpegScan{{1, 2, 3}, 0, 0, 1, 0, 0});
    return HandMadeJpeg(2048, 2048, 3, true, scans);
}

} // namespace fixture
