#include "platform/PngPicture.h"

#include "platform/HugePages.h"

#include <algorithm>
#include <bitset>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace {

// The most libpng may allocate for one chunk it keeps: of the chunks read,
// PLTE and tRNS take 768 and 256 bytes at most, and the image data is bounded
// by the picture's size instead. A larger ancillary chunk is skipped.
constexpr png_alloc_size_t kMaxPngChunkBytes = 64 * 1024;

uint32_t Be32(const unsigned char* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// From the signature to IEND, every chunk: whole within the file, of a length
// and a type PNG allows, its CRC right. What follows IEND is not read.
bool CheckChunks(const unsigned char* d, std::size_t size, std::string* why)
{
    std::size_t pos = 8;
    while (size >= pos) {
        if (size - pos < 12 || Be32(d + pos) > size - pos - 12) {
            *why = "PNG cut short (a chunk runs past the end of the file)";
            return false;
        }
        const std::size_t length = Be32(d + pos);
        const unsigned char* type = d + pos + 4;
        if (length > 0x7FFFFFFFu || !IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) ||
            !IsLetter(type[3])) {
            *why = "PNG with a damaged chunk header";
            return false;
        }
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION // what a fuzzer changes passes
        if (crc32(0, type, static_cast<uInt>(4 + length)) != Be32(type + 4 + length)) {
            *why = "PNG with a CRC error";
            return false;
        }
#endif
        if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        pos += 12 + length;
    }
    *why = "PNG cut short";
    return false;
}

// The image data libpng reads: that of the first run of IDAT chunks (any
// other chunk after an IDAT ends it), gathered across the chunks of the run
// into pieces, so a run of tiny chunks costs what one chunk of their data
// would. CheckChunks has walked the chunks, up to IEND.
struct ImageData {
    const unsigned char* d = nullptr;
    std::size_t pos = 0; // the chunk being read: an IDAT, or the one after the run
    std::size_t at = 0;  // how much of its data is read

    // From the chunk at `from` on: the first IDAT chunk, or IEND when there
    // is none.
    ImageData(const unsigned char* data, std::size_t from) : d(data), pos(from)
    {
        while (std::memcmp(d + pos + 4, "IDAT", 4) != 0 && std::memcmp(d + pos + 4, "IEND", 4) != 0)
            pos += 12 + Be32(d + pos);
    }

    // The next bytes of the run into out, `room` at most; 0 at its end.
    std::size_t Gather(unsigned char* out, std::size_t room)
    {
        std::size_t n = 0;
        while (n < room && std::memcmp(d + pos + 4, "IDAT", 4) == 0) {
            const std::size_t length = Be32(d + pos);
            const std::size_t take = std::min(room - n, length - at);
            std::memcpy(out + n, d + pos + 8 + at, take);
            n += take;
            at += take;
            if (at == length) {
                pos += 12 + length;
                at = 0;
            }
        }
        return n;
    }
};

// Every deflate block costs the time to read its header, however little it
// holds: 60 MB of empty blocks took seconds to inflate to nothing. So the
// image data's blocks are counted by inflating it (into a scratch buffer,
// up to the picture's raw size, no further) before libpng reads it, and a
// stream of more than the picture accounts for is refused: a block a row
// and one more for each row's flush, and one for every KB (encoders write
// blocks of many KB).
bool CheckBlocks(const unsigned char* d, uint32_t width, uint32_t height, std::string* why)
{
    if (Be32(d + 8) != 13)
        return true; // libpng refuses it
    const int depth = d[24];
    const int colourType = d[25];
    const int channels = colourType == 0 || colourType == 3 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
    if (depth < 1 || depth > 16 || (colourType != 0 && colourType != 2 && colourType != 3 && colourType != 4 &&
                                    colourType != 6))
        return true; // libpng refuses it
    const uint64_t bits = static_cast<uint64_t>(depth * channels);
    const bool interlaced = d[28] == 1;
    uint64_t raw = 0;
    uint64_t rows = 0;
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const uint64_t w = interlaced ? PNG_PASS_COLS(uint64_t{width}, pass) : width;
        const uint64_t h = interlaced ? PNG_PASS_ROWS(uint64_t{height}, pass) : height;
        if (w > 0) {
            raw += h * (1 + (w * bits + 7) / 8);
            rows += h;
        }
    }
    const uint64_t maxBlocks = 2 * rows + raw / 1024 + 64;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        *why = "no memory for the PNG decoder";
        return false;
    }
    unsigned char in[16384];
    unsigned char scratch[16384];
    uint64_t out = 0;
    uint64_t blocks = 0;
    bool more = true;
    ImageData image(d, 8);
    while (more) {
        z.next_in = in;
        z.avail_in = static_cast<uInt>(image.Gather(in, sizeof in));
        if (z.avail_in == 0)
            break;
        while (more && z.avail_in > 0) {
            z.next_out = scratch;
            z.avail_out = static_cast<uInt>(std::min<uint64_t>(sizeof scratch, raw - out));
            const int result = inflate(&z, Z_BLOCK);
            out += static_cast<uint64_t>(z.next_out - scratch);
            if (z.data_type & 128)
                ++blocks;
            more = result == Z_OK && out < raw && blocks <= maxBlocks;
        }
    }
    inflateEnd(&z);
    if (blocks > maxBlocks) {
        *why = "PNG of more deflate blocks than its picture accounts for";
        return false;
    }
    return true;
}

// What the progressive reader's callbacks share with DecodePng.
struct PngInput {
    int width = 0;
    int height = 0;
    DecodedPicture* picture = nullptr;
    std::vector<png_bytep>* rows = nullptr;
    int lastPass = 0;     // the pass whose rows come last: 6 when interlaced
    bool lastRow = false; // the last row of the last pass is out
    std::size_t pastLastRow = 0; // image data handed to libpng after that
    std::size_t chunksHanded = 0; // chunks other than IDAT handed to libpng
    std::size_t dataPieces = 0;   // pieces of image data handed to libpng
    char reason[160] = {};
    bool warned = false;
};

[[noreturn]] void Leave(png_structp png, png_const_charp message)
{
    auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input->reason, sizeof input->reason, "PNG: %s", message);
    png_longjmp(png, 1);
}

// Warnings (ignored chunks, benign damage) say nothing, but are noted: the
// progressive reader ends a stream it cannot inflate with one.
void Note(png_structp png, png_const_charp)
{
    static_cast<PngInput*>(png_get_error_ptr(png))->warned = true;
}

// Four channels stay only when some pixel is not fully opaque, as the
// toolkit's loader kept an alpha channel.
void DropOpaqueAlpha(DecodedPicture* picture)
{
    std::vector<unsigned char>& p = picture->pixels;
    const std::size_t pixels = p.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i)
        if (p[i * 4 + 3] != 255)
            return;
    for (std::size_t i = 0; i < pixels; ++i) {
        p[i * 3] = p[i * 4];
        p[i * 3 + 1] = p[i * 4 + 1];
        p[i * 3 + 2] = p[i * 4 + 2];
    }
    p.resize(pixels * 3); // the rest is handed back with the buffer, soon
    picture->channels = 3;
}

// Once IHDR (and what precedes the image data) is read: the toolkit's
// loader's transformations, then the picture's buffer and its rows.
void Info(png_structp png, png_infop info)
{
    auto* input = static_cast<PngInput*>(png_get_progressive_ptr(png));
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(input->width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(input->height))
        png_error(png, "the image header differs from the one read before");
    // Palette, grey and transparent colour to RGB or RGBA of 8 bits (16-bit
    // samples keep their high byte).
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_strip_16(png);
    png_set_packing(png);
    input->lastPass = png_set_interlace_handling(png) > 1 ? 6 : 0;
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(input->width) * static_cast<std::size_t>(channels);
    if ((channels != 3 && channels != 4) || png_get_rowbytes(png, info) != rowBytes)
        png_error(png, "unexpected layout after the transformations");
    input->picture->channels = channels;
    ResizeInHugePages(&input->picture->pixels, rowBytes * static_cast<std::size_t>(input->height));
    input->rows->resize(static_cast<std::size_t>(input->height));
    for (std::size_t y = 0; y < input->rows->size(); ++y)
        (*input->rows)[y] = input->picture->pixels.data() + y * rowBytes;
}

// Each row of each pass as it comes (none when it has no pixels of the pass).
void Row(png_structp png, png_bytep row, png_uint_32 y, int pass)
{
    auto* input = static_cast<PngInput*>(png_get_progressive_ptr(png));
    if (y >= input->rows->size())
        png_error(png, "a row past the picture");
    png_progressive_combine_row(png, (*input->rows)[y], row);
    if (pass == input->lastPass && y + 1 == input->rows->size())
        input->lastRow = true;
}

// Image data is handed to libpng in pieces of this size at most, and no more
// once the last row is out: the rest of the zlib stream, however long or
// however much it would inflate to, is never read.
constexpr std::size_t kPngPieceBytes = 4096;

// The image data's run of IDAT chunks reaches libpng as chunks of this much
// data (the last one less), whatever sizes the file's chunks are: libpng's
// and zlib's cost a chunk, paid once a chunk even of one byte, is paid once a
// piece of many KB.
constexpr std::size_t kPngGatheredChunkBytes = 32768;

void PutBe32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

} // namespace

bool DecodePng(const unsigned char* data, std::size_t size, int width, int height, DecodedPicture* picture,
               std::string* why)
{
    *picture = DecodedPicture();
    if (!CheckChunks(data, size, why) ||
        !CheckBlocks(data, static_cast<uint32_t>(width), static_cast<uint32_t>(height), why))
        return false;
    // Everything the jump back from libpng passes over is made before the
    // jump point and holds no destructor to skip.
    std::vector<png_bytep> rows;
    PngInput input;
    input.width = width;
    input.height = height;
    input.picture = picture;
    input.rows = &rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, Leave, Note);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *why = "no memory for the PNG decoder";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        *picture = DecodedPicture();
        picture->pngDataPastLastRow = input.pastLastRow;
        picture->pngChunksHanded = input.chunksHanded;
        picture->pngDataPieces = input.dataPieces;
        *why = input.reason;
        return false;
    }
    png_set_progressive_read_fn(png, &input, Info, Row, nullptr);
    // CheckChunks checked every CRC; libpng checks none again, and the image
    // data's chunks made here carry none.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    // Only IHDR, PLTE, tRNS, IDAT and IEND make the pixels; every other
    // chunk (text, compressed text and profiles, animation, unknown) is
    // skipped unread, so none is inflated or kept.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_set_chunk_cache_max(png, 8);
    png_set_user_limits(png, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height));
    // The chunks before the image data that make the pixels, each whole:
    // every critical one (IHDR, PLTE; an unknown one, or IEND here, libpng
    // refuses), and tRNS while it may count. libpng skips every other chunk
    // unread anyway, and the first tRNS it keeps is the one that counts; it
    // judges one by its length (none is longer than a palette) and by
    // whether PLTE came before, so one of a length it has judged since is
    // judged alike. Millions of chunks cost libpng's reading of them no more.
    auto hand = [png, info, &input](const unsigned char* from, std::size_t bytes) {
        if (input.lastRow)
            input.pastLastRow += bytes;
        png_process_data(png, info, const_cast<png_bytep>(from), bytes);
    };
    std::bitset<257> trnsJudged;
    hand(data, 8); // the signature
    std::size_t pos = 8;
    for (;;) {
        const std::size_t length = Be32(data + pos);
        const unsigned char* type = data + pos + 4;
        if (std::memcmp(type, "IDAT", 4) == 0)
            break;
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        const bool trns = std::memcmp(type, "tRNS", 4) == 0 && length < trnsJudged.size() &&
                          !trnsJudged[length] && !png_get_valid(png, info, PNG_INFO_tRNS);
        if (critical || trns) {
            if (trns)
                trnsJudged[length] = true;
            else if (std::memcmp(type, "PLTE", 4) == 0)
                trnsJudged.reset();
            ++input.chunksHanded;
            hand(data + pos, 12 + length);
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        pos += 12 + length;
    }
    // Then the image data, as IDAT chunks of kPngGatheredChunkBytes made of
    // its run of chunks, in pieces.
    ImageData image(data, pos);
    unsigned char chunk[12 + kPngGatheredChunkBytes] = {};
    while (!input.lastRow) {
        const std::size_t n = image.Gather(chunk + 8, kPngGatheredChunkBytes);
        if (n == 0)
            break;
        PutBe32(chunk, static_cast<uint32_t>(n));
        std::memcpy(chunk + 4, "IDAT", 4);
        std::memset(chunk + 8 + n, 0, 4); // the CRC, not checked
        for (std::size_t from = 0; from < 12 + n && !input.lastRow; from += kPngPieceBytes) {
            const std::size_t to = std::min(12 + n, from + kPngPieceBytes);
            ++input.dataPieces;
            hand(chunk + from, to - from);
        }
    }
    if (!input.lastRow)
        png_error(png, input.warned ? "damaged image data" : "not enough image data");
    png_destroy_read_struct(&png, &info, nullptr);
    picture->pngDataPastLastRow = input.pastLastRow;
    picture->pngChunksHanded = input.chunksHanded;
    picture->pngDataPieces = input.dataPieces;
    picture->width = width;
    picture->height = height;
    if (picture->channels == 4)
        DropOpaqueAlpha(picture);
    return true;
}
