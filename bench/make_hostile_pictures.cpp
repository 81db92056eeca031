// Writes the pictures bench/run_hostile_pictures_bench.sh measures with: files
// that once crashed, froze or bloated the program, and the costliest file of
// each kind the program takes or must refuse that fits in the file limit (the
// largest picture, the most scans, every coefficient, padding up to 64 MB),
// built by the recipes the tests use (tests/PictureFixtures.h).
// usage: tidelume_make_hostile_pictures FOLDER
#include "platform/JpegPicture.h"
#include "tests/PictureFixtures.h"
#include "ui/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using Bytes = std::vector<unsigned char>;

std::string g_folder;

bool Write(const char* name, const Bytes& bytes)
{
    const std::string path = g_folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f)
        std::fclose(f);
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

// Just below the file limit, so the program reads the file whole.
constexpr std::size_t kTarget = kMaxPictureFileBytes - 4096;

// COM segments of 64 KB after the start marker, up to the target size.
Bytes PadJpeg(const Bytes& jpeg)
{
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    const Bytes comment = fixture::JpegSegment(0xFE, Bytes(65000, 'x'));
    while (out.size() + comment.size() + jpeg.size() <= kTarget)
        out.insert(out.end(), comment.begin(), comment.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// Junk bytes before each restart marker (which the decoder skips to find
// it), as many as take the file up to the target size.
Bytes PadRestarts(const Bytes& jpeg)
{
    std::size_t markers = 0;
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        markers += jpeg[i] == 0xFF && (jpeg[i + 1] & 0xF8) == 0xD0;
    const std::size_t junk = markers ? (kTarget - jpeg.size()) / markers : 0;
    Bytes out;
    out.reserve(jpeg.size() + markers * junk);
    for (std::size_t i = 0; i < jpeg.size(); ++i) {
        if (i + 1 < jpeg.size() && jpeg[i] == 0xFF && (jpeg[i + 1] & 0xF8) == 0xD0)
            out.insert(out.end(), junk, 0x5A);
        out.push_back(jpeg[i]);
    }
    return out;
}

// Unknown ancillary chunks of 1 MB after the image header, up to the target.
Bytes PadPng(const Bytes& png)
{
    Bytes out(png.begin(), png.begin() + 33);
    Bytes chunk;
    fixture::PngChunk(chunk, "zzZz", Bytes(1u << 20, 'x'));
    while (out.size() + chunk.size() + png.size() <= kTarget)
        out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

// The picture, its zlib stream going on after the last row with (258, 1)
// matches up to the target size, ended or never ended.
Bytes StreamPastTheRows(const fixture::PngSpec& spec, bool ended)
{
    const std::size_t room = kTarget - fixture::PngStreamPastTheRows(spec, 0, ended).size();
    return fixture::PngStreamPastTheRows(spec, room - room / 65536 * 12 - 65536, ended);
}

fixture::PngSpec Noise(int colourType, int depth, bool interlaced)
{
    fixture::PngSpec spec;
    spec.width = spec.height = 2048;
    spec.colourType = colourType;
    spec.depth = depth;
    spec.interlaced = interlaced;
    spec.samples = fixture::PatternSamples(std::size_t{2048} * 2048 * fixture::PngChannels(colourType), depth);
    return spec;
}

// 16-bit RGBA interlaced noise at one sample in `every` (the rest 0), every
// byte of its zlib stream in an IDAT chunk of its own: a stream as large as
// fits the target so, in the sparsest noise that fills it.
Bytes SparseNoiseByteChunks(uint32_t width, uint32_t height)
{
    fixture::PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.colourType = 6;
    spec.depth = 16;
    spec.interlaced = true;
    const std::vector<uint16_t> noise = fixture::PatternSamples(std::size_t{width} * height * 4, 16);
    const std::size_t room = (kTarget - 4096) / 13;
    auto stream = [&spec, &noise](std::size_t every) {
        spec.samples.assign(noise.size(), 0);
        for (std::size_t i = 0; i < noise.size(); i += every)
            spec.samples[i] = noise[i];
        return fixture::Deflate(fixture::PngImageData(spec), 6);
    };
    // The stream's size is about inverse to `every`: from an estimate just
    // below, up in steps of 1 %.
    std::size_t every = std::max<std::size_t>(2, 8 * stream(8).size() / room * 97 / 100);
    Bytes z = stream(every);
    while (z.size() > room) {
        every += every / 100 + 1;
        z = stream(every);
    }
    return fixture::PngAroundStream(spec, z, 1);
}

// 2048 x 2048 RLE8 whose every row is `runs` absolute runs of 254 pixels
// (cut at the row's end), or, with runs 0, a stream of empty deltas.
Bytes BmpRle8Stress(int runs)
{
    Bytes stream;
    if (runs > 0) {
        Bytes run = {0, 254};
        run.resize(2 + 254, 0x11);
        for (int y = 0; y < 2048; ++y) {
            for (int i = 0; i < runs; ++i)
                stream.insert(stream.end(), run.begin(), run.end());
            stream.insert(stream.end(), {0, 0});
        }
    } else {
        stream = fixture::Repeat({0, 2, 0, 0}, (kTarget - 2000) / 4);
    }
    stream.insert(stream.end(), {0, 1});
    return fixture::BmpFile(2048, 2048, 8, 1, Bytes(1024, 0x40), stream);
}

// The most rows (whole blocks) of `width` whose arithmetic-coded work, at
// `work` a block of each place (as kMaxJpegArithmeticWork counts it), the
// decoder still takes.
int ArithmeticHeightWithin(int width, long long work)
{
    return static_cast<int>(kMaxJpegArithmeticWork / (work * ((width + 7) / 8))) * 8;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = argv[1];
    bool ok = true;
    // Files that once crashed, froze or bloated the program.
    ok &= Write("once_rle8_runs.bmp", fixture::BmpRle8LongRuns());
    ok &= Write("once_rle4_runs.bmp", fixture::BmpRle4LongRuns());
    ok &= Write("once_rle8_run_past_row.bmp", fixture::BmpRle8RunPastTheRow());
    ok &= Write("once_maxval0.ppm", fixture::PpmOfMaxvalZero());
    ok &= Write("once_comments.ppm", fixture::PpmOfManyComments());
    ok &= Write("once_text_length.png", fixture::PngTextPastTheEnd());
    ok &= Write("once_30000_scans.jpg", fixture::JpegOfEmptyRefinements(30000));
    // JPEG: the costliest valid progression within the scan limit (every
    // coefficient coded, then refined bit by bit), alone and padded to 64 MB;
    // a baseline scan of every coefficient padded so; one scan too many.
    const Bytes progressive = fixture::CostlyProgressiveJpeg(2048, 2048, kMaxJpegScans);
    ok &= Write("jpeg_scan_limit_2048.jpg", progressive);
    ok &= Write("jpeg_scan_limit_2048_64mb.jpg", PadJpeg(progressive));
    fixture::JpegScan all{{1, 2, 3}, 0, 63, 0, 0, 0};
    all.dataBytes = fixture::FullScanBytes(2048, 2048, all);
    ok &= Write("jpeg_baseline_every_coefficient_64mb.jpg", PadJpeg(fixture::HandMadeJpeg(2048, 2048, 3, false, {all})));
    ok &= Write("jpeg_one_scan_too_many_2048.jpg", fixture::ManyBandsJpeg(2048, 2048, kMaxJpegScans + 1));
    fixture::JpegSpec photo;
    photo.width = photo.height = 2048;
    photo.quality = 100;
    photo.fullChroma = true;
    photo.progressive = true;
    ok &= Write("jpeg_progressive_photo_2048.jpg",
                fixture::EncodeJpeg(photo, fixture::PhotoSamples(2048, 2048, 3)));
    // JPEG, arithmetic-coded: 2048 x 2048 noise at quality 100 in full colour
    // resolution (sequential YCbCr, CMYK, progressive) and the densest
    // progression within the scan limit, all past the work bound; the
    // costliest files it takes (random coefficients: a sequential grey
    // picture just wider than 1024, so its texture is 2048 wide, padded to
    // 64 MB; the densest progression in colour).
    fixture::JpegSpec noise;
    noise.width = noise.height = 2048;
    noise.quality = 100;
    noise.fullChroma = true;
    noise.arithmetic = true;
    auto noiseSamples = [](int components) {
        const std::vector<uint16_t> s = fixture::PatternSamples(std::size_t{2048} * 2048 * components, 8);
        return Bytes(s.begin(), s.end());
    };
    ok &= Write("jpeg_arithmetic_noise_2048.jpg", fixture::EncodeJpeg(noise, noiseSamples(3)));
    fixture::JpegSpec noiseCmyk = noise;
    noiseCmyk.components = 4;
    noiseCmyk.input = noiseCmyk.stored = JCS_CMYK;
    ok &= Write("jpeg_arithmetic_noise_cmyk_2048.jpg", fixture::EncodeJpeg(noiseCmyk, noiseSamples(4)));
    noise.progressive = true;
    ok &= Write("jpeg_arithmetic_noise_progressive_2048.jpg", fixture::EncodeJpeg(noise, noiseSamples(3)));
    ok &= Write("jpeg_arithmetic_densest_2048.jpg", fixture::CostlyArithmeticJpeg(2048, 2048, 3, kMaxJpegScans));
    const int greyHeight = ArithmeticHeightWithin(1032, 64 * kJpegFirstPassWork);
    ok &= Write("jpeg_arithmetic_bound_grey_64mb.jpg", PadJpeg(fixture::CostlyArithmeticJpeg(1032, greyHeight, 1)));
    // DC and three first passes, then refinements of 63 coefficients each.
    const int densestHeight = ArithmeticHeightWithin(432, 3 * 64 * kJpegFirstPassWork + (kMaxJpegScans - 4) * 63);
    ok &= Write("jpeg_arithmetic_bound_densest.jpg", fixture::CostlyArithmeticJpeg(432, densestHeight, 3, kMaxJpegScans));
    // JPEG, progressive Huffman-coded, each bit of every coefficient sent
    // apart: 32 scans of CMYK just within the memory bound, alone and with a
    // restart after every block and junk before each marker up to 64 MB; of
    // 2048 x 2048 colour with a restart after every block; all past the work
    // bound. The costliest it takes: 12 such scans of 2048 x 2048 colour with
    // a restart after every block, padded so; libjpeg's progression of CMYK
    // noise just within the memory bound.
    const Bytes bitsApartCmyk = fixture::CostlyHuffmanJpeg(2048, 1760, 4, kMaxJpegScans);
    ok &= Write("jpeg_huffman_bits_apart_cmyk.jpg", bitsApartCmyk);
    ok &= Write("jpeg_huffman_bits_apart_cmyk_restarts_64mb.jpg",
                PadRestarts(fixture::CostlyHuffmanJpeg(2048, 1760, 4, kMaxJpegScans, 1)));
    ok &= Write("jpeg_huffman_bits_apart_restarts_2048.jpg",
                fixture::CostlyHuffmanJpeg(2048, 2048, 3, kMaxJpegScans, 1));
    ok &= Write("jpeg_huffman_bound_12_scans_2048_64mb.jpg",
                PadRestarts(fixture::CostlyHuffmanJpeg(2048, 2048, 3, 12, 1)));
    {
        fixture::JpegSpec cmyk;
        cmyk.width = 2048;
        cmyk.height = 1760;
        cmyk.components = 4;
        cmyk.input = cmyk.stored = JCS_CMYK;
        cmyk.quality = 100;
        cmyk.progressive = true;
        const std::vector<uint16_t> s = fixture::PatternSamples(std::size_t{2048} * 1760 * 4, 8);
        ok &= Write("jpeg_huffman_progression_noise_cmyk.jpg", fixture::EncodeJpeg(cmyk, Bytes(s.begin(), s.end())));
    }
    // PNG: 16-bit RGBA interlaced noise (the most data and passes a picture
    // has), alone and padded to 64 MB; 64 MB of one-byte IDAT chunks.
    const Bytes rgba16 = fixture::EncodePng(Noise(6, 16, true), 1u << 20, 1);
    ok &= Write("png_rgba16_interlaced_2048.png", rgba16);
    ok &= Write("png_rgba16_interlaced_2048_64mb.png", PadPng(rgba16));
    fixture::PngSpec flat = Noise(2, 8, false);
    std::fill(flat.samples.begin(), flat.samples.end(), 0);
    Bytes tiny = fixture::EncodePng(flat, 1, 9);
    // Empty unknown chunks, and empty tRNS chunks (of a length libpng refuses
    // for RGB), before the image data up to 64 MB.
    for (const char* type : {"zzZz", "tRNS"}) {
        Bytes padded(tiny.begin(), tiny.begin() + 33);
        Bytes empty;
        fixture::PngChunk(empty, type, {});
        while (padded.size() + empty.size() + tiny.size() <= kTarget)
            padded.insert(padded.end(), empty.begin(), empty.end());
        padded.insert(padded.end(), tiny.begin() + 33, tiny.end());
        ok &= Write(type[0] == 'z' ? "png_5m_tiny_chunks_64mb.png" : "png_5m_empty_trns_64mb.png", padded);
    }
    // PNG: sparse noise, one IDAT chunk a byte of its stream, up to 64 MB.
    ok &= Write("png_rgba16_interlaced_byte_chunks_16384x256_64mb.png", SparseNoiseByteChunks(16384, 256));
    ok &= Write("png_rgba16_interlaced_byte_chunks_2048_64mb.png", SparseNoiseByteChunks(2048, 2048));
    // PNG whose stream goes on after the last row, matches up to 64 MB (up to
    // 66 GB inflated): after a 1 x 1 picture and after 2048 x 2048 RGB noise.
    fixture::PngSpec one;
    one.samples = {10, 200, 30};
    const fixture::PngSpec rgb = Noise(2, 8, false);
    for (const bool ended : {true, false}) {
        const std::string end = ended ? "ended" : "never_ended";
        ok &= Write(("png_stream_past_1x1_" + end + "_64mb.png").c_str(), StreamPastTheRows(one, ended));
        ok &= Write(("png_stream_past_2048_" + end + "_64mb.png").c_str(), StreamPastTheRows(rgb, ended));
    }
    // PNG whose stream opens with empty deflate blocks of whole code trees:
    // up to 64 MB before a 1 x 1 picture; before 16-bit RGBA interlaced
    // noise, just fewer than the decoder takes (a block a row of each pass
    // and its flush, one a KB, 64 more; less the picture's own).
    ok &= Write("png_empty_blocks_1x1_64mb.png", fixture::PngEmptyBlocksBeforeTheRows(one, (kTarget - 4096) / 169));
    {
        const fixture::PngSpec rgba16 = Noise(6, 16, true);
        const std::size_t blocks = 2 * 3840 + fixture::PngImageData(rgba16).size() / 1024 + 64 - 1024;
        ok &= Write("png_rgba16_interlaced_2048_most_blocks.png", fixture::PngEmptyBlocksBeforeTheRows(rgba16, blocks));
    }
    // BMP: the largest 32-bit picture; RLE8 runs past every row up to 64 MB;
    // 64 MB of empty deltas.
    {
        Bytes rows(std::size_t{2048} * 2048 * 4);
        const std::vector<uint16_t> samples = fixture::PatternSamples(rows.size(), 8);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<unsigned char>(samples[i]);
        ok &= Write("bmp_32bit_2048.bmp", fixture::BmpFile(2048, 2048, 32, 0, {}, rows));
    }
    ok &= Write("bmp_rle8_runs_past_rows_64mb.bmp", BmpRle8Stress(120));
    ok &= Write("bmp_rle8_empty_deltas_64mb.bmp", BmpRle8Stress(0));
    return ok ? 0 : 1;
}
