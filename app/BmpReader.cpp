/*
 * Parses Windows BMP bytes along three paths: ReadBmp24 and ColorKeyToRgba for keyed built-in
 * pictures, ReadBmpFile and ExpandPalette8To24 for plain pictures read whole, and DecodeBmp for a
 * user's picture already in memory. Le16, Le32 and ParseInfoHeader turn little-endian header bytes
 * into a BmpInfoHeader. BmpFile keeps the open file and its size so that offsets can be checked
 * before any seek or read. DecodeBmp checks everything through ReadLayout and CheckCompression
 * into a BmpLayout, and only then allocates and fills the output through DecodeRle or DecodeRows.
 * RowsThatFit checks each block of rows against the bytes that remain.
 */
#include "app/BmpReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <sys/stat.h>

namespace {

constexpr uint16_t kBmpType = 0x4D42; // "BM"
constexpr uint32_t kBiRgb = 0;        // uncompressed
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitFields = 3;
constexpr uint32_t kBiJpeg = 4;
constexpr uint32_t kBiPng = 5;
constexpr uint32_t kBiAlphaBitFields = 6;
constexpr size_t kBmpCoreHeaderSize = 12; // OS/2: 16-bit sides, no compression
constexpr size_t kBmpV2HeaderSize = 52;   // the info header with the masks inside
// Three 4-byte masks (red, green, blue) that follow a 40-byte header when the compression is bit
// fields.
constexpr size_t kBmpMasksSize = 12;
// The most colours an 8-bit index can reach, 1 << 8, which also sizes BmpPalette.
constexpr size_t kMaxPaletteEntries = 256;

// Byte order is fixed by the shifts, so the result is the same on any host; the caller must have
// two bytes at p.
uint16_t Le16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Needs kBmpInfoHeaderSize bytes at p; each field sits at its fixed offset within the 40-byte
// header.
BmpInfoHeader ParseInfoHeader(const unsigned char* p)
{
    BmpInfoHeader h;
    h.size = Le32(p);
    h.width = static_cast<int32_t>(Le32(p + 4));
    h.height = static_cast<int32_t>(Le32(p + 8));
    h.planes = Le16(p + 12);
    h.bitCount = Le16(p + 14);
    h.compression = Le32(p + 16);
    h.sizeImage = Le32(p + 20);
    h.xPelsPerMeter = static_cast<int32_t>(Le32(p + 24));
    h.yPelsPerMeter = static_cast<int32_t>(Le32(p + 28));
    h.clrUsed = Le32(p + 32);
    h.clrImportant = Le32(p + 36);
    return h;
}

// An open picture file with its size, closed on every way out.
class BmpFile {
public:
    // m_size stays 0 unless the file opened, fstat worked, the path is a regular file and it is
    // not empty, so every caller's size check also rejects a file that failed to open.
    explicit BmpFile(const std::string& path) : m_file(std::fopen(path.c_str(), "rb"))
    {
        struct stat st {};
        if (m_file && fstat(fileno(m_file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
            m_size = static_cast<uint64_t>(st.st_size);
    }
    ~BmpFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    BmpFile(const BmpFile&) = delete;
    BmpFile& operator=(const BmpFile&) = delete;

    uint64_t Size() const { return m_size; }
    // A short read counts as failure, so a true result means the whole buffer was filled.
    bool Read(void* buffer, size_t bytes)
    {
        return m_file && std::fread(buffer, 1, bytes, m_file) == bytes;
    }
    // An offset past the known file size is refused before fseek is called.
    bool Seek(uint64_t offset)
    {
        return m_file && offset <= m_size &&
               std::fseek(m_file, static_cast<long>(offset), SEEK_SET) == 0;
    }

private:
    std::FILE* m_file;
    uint64_t m_size = 0;
};

// Bytes of bottom-up rows of `stride` bytes over `height` rows, when they fit
// in `available`; 0 otherwise (no overflow on the way).
uint64_t RowsThatFit(uint64_t stride, uint64_t height, uint64_t available)
{
    // The test divides rather than multiplies so that nothing can overflow: with stride 3000,
    // height 2000 and 5,000,000 bytes available, 5,000,000 / 3000 = 1666 < 2000 gives 0.
    if (stride == 0 || height == 0 || height > available / stride)
        return 0;
    return stride * height;
}

} // namespace

// Rounds the row's bits up to whole 32-bit words, in 64 bits so that a large width cannot overflow
// int: 24 bits at width 5 give (120 + 31) / 32 * 4 = 16 bytes.
int64_t BmpRowStride(int bitsPerPixel, int width)
{
    return (static_cast<int64_t>(bitsPerPixel) * width + 31) / 32 * 4;
}

std::vector<unsigned char> ReadBmp24(const std::string& path, BmpInfoHeader* info)
{
    std::vector<unsigned char> pixels;
    BmpFile file(path);
    // 14-byte file header plus the 40-byte info header, read in one go.
    unsigned char header[kBmpFileHeaderSize + kBmpInfoHeaderSize];
    if (file.Size() < sizeof header || !file.Read(header, sizeof header))
        return pixels;
    if (Le16(header) != kBmpType)
        return pixels;
    // The file header's pixel offset, at byte 10.
    const uint32_t pixelOffset = Le32(header + 10);
    // *info receives the parsed header even when a later check refuses the picture.
    const BmpInfoHeader h = ParseInfoHeader(header + kBmpFileHeaderSize);
    *info = h;

    // The keyed reader's format rules: 24 bits, uncompressed, bottom-up, rows
    // without padding and the image size given.
    if (h.size < kBmpInfoHeaderSize || h.bitCount != 24 || h.compression != kBiRgb)
        return pixels;
    // Without row padding the rows form one contiguous block: width 4 gives 12 bytes per row and
    // is taken, width 5 gives 15 and is refused.
    if (h.width <= 0 || h.height <= 0 || (static_cast<uint64_t>(h.width) * 3) % 4 != 0)
        return pixels;
    // An offset below 54 would place the pixels inside the headers.
    if (pixelOffset < sizeof header || pixelOffset >= file.Size())
        return pixels;
    const uint64_t bytes = RowsThatFit(static_cast<uint64_t>(h.width) * 3,
                                       static_cast<uint64_t>(h.height),
                                       file.Size() - pixelOffset);
    // The image-size field must cover the rows, so a zero image size, which is legal for
    // uncompressed files, is refused here.
    if (bytes == 0 || h.sizeImage < bytes)
        return pixels;

    try {
        // A failed allocation returns an empty buffer, the same as any other refusal.
        pixels.resize(static_cast<size_t>(bytes));
    } catch (const std::bad_alloc&) {
        return pixels;
    }
    if (!file.Seek(pixelOffset) || !file.Read(pixels.data(), pixels.size())) {
        pixels.clear();
        return pixels;
    }
    // Swaps blue and red in place, turning the file's blue, green, red into red, green, blue; rows
    // stay bottom first.
    for (size_t i = 0; i + 2 < pixels.size(); i += 3) {
        const unsigned char blue = pixels[i];
        pixels[i] = pixels[i + 2];
        pixels[i + 2] = blue;
    }
    return pixels;
}

std::vector<unsigned char> ColorKeyToRgba(const std::string& path, BmpInfoHeader* info)
{
    const std::vector<unsigned char> rgb = ReadBmp24(path, info);
    std::vector<unsigned char> rgba;
    if (rgb.empty())
        return rgba;
    try {
        // rgb holds whole pixels, so its size is a multiple of 3; 12 bytes of RGB become 16 of
        // RGBA.
        rgba.resize(rgb.size() / 3 * 4);
    } catch (const std::bad_alloc&) {
        return rgba;
    }
    for (size_t i = 0, o = 0; i + 2 < rgb.size(); i += 3, o += 4) {
        rgba[o] = rgb[i];
        rgba[o + 1] = rgb[i + 1];
        rgba[o + 2] = rgb[i + 2];
        // Only pure black becomes transparent: (0, 0, 1) stays opaque.
        rgba[o + 3] = (rgb[i] | rgb[i + 1] | rgb[i + 2]) == 0 ? 0 : 255;
    }
    return rgba;
}

bool ReadBmpFile(const std::string& path, BmpImage* image)
{
    *image = BmpImage();
    BmpFile file(path);
    unsigned char fileHeader[kBmpFileHeaderSize];
    if (file.Size() < kBmpFileHeaderSize + 1 || !file.Read(fileHeader, sizeof fileHeader))
        return false;
    if (Le16(fileHeader) != kBmpType)
        return false;
    // Everything after the file header, read whole; offsets in BmpImage count from the start of
    // the info header.
    const uint64_t rest = file.Size() - kBmpFileHeaderSize;
    if (rest < kBmpInfoHeaderSize)
        return false;

    BmpImage read;
    try {
        read.data.resize(static_cast<size_t>(rest));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!file.Read(read.data.data(), read.data.size()))
        return false;
    // The file header's pixel offset is not used; the pixels are placed from the header size and
    // the palette.
    const BmpInfoHeader& h = read.info = ParseInfoHeader(read.data.data());

    // The palette and pixels are found right after a 40-byte header, so any
    // other header layout would be misread.
    if (h.size != kBmpInfoHeaderSize || h.compression != kBiRgb)
        return false;
    if (h.bitCount != 8 && h.bitCount != 24 && h.bitCount != 32)
        return false;
    if (h.width <= 0 || h.height <= 0)
        return false;

    read.paletteOffset = kBmpInfoHeaderSize;
    read.pixelOffset = kBmpInfoHeaderSize;
    if (h.bitCount == 8) {
        if (h.clrUsed > 256)
            return false;
        // A clrUsed of 0 means 256 entries. With clrUsed 16 the pixels start at 40 + 16 * 4 = 104.
        read.paletteEntries = h.clrUsed == 0 ? 256 : h.clrUsed;
        read.pixelOffset += read.paletteEntries * 4;
        // At least one pixel byte must follow the palette; RowsThatFit below then checks that all
        // rows fit.
        if (read.pixelOffset >= rest)
            return false;
    }
    if (RowsThatFit(static_cast<uint64_t>(BmpRowStride(h.bitCount, h.width)),
                    static_cast<uint64_t>(h.height), rest - read.pixelOffset) == 0)
        return false;
    *image = std::move(read);
    return true;
}

std::vector<unsigned char> ExpandPalette8To24(const BmpImage& image)
{
    std::vector<unsigned char> out;
    const BmpInfoHeader& h = image.info;
    if (h.bitCount != 8 || h.width <= 0 || h.height <= 0)
        return out;
    const size_t width = static_cast<size_t>(h.width);
    const size_t height = static_cast<size_t>(h.height);
    // For width 5 the source rows are 8 bytes and the output rows 16 bytes.
    const size_t sourceStride = static_cast<size_t>(BmpRowStride(8, h.width));
    const size_t destStride = static_cast<size_t>(BmpRowStride(24, h.width));
    // ReadBmpFile has checked these rows against the file; an image made any
    // other way is checked here.
    if (image.pixelOffset > image.data.size() ||
        RowsThatFit(sourceStride, height, image.data.size() - image.pixelOffset) == 0 ||
        image.paletteOffset + image.paletteEntries * 4 > image.data.size())
        return out;
    try {
        // Zero-filled, so row padding and indices past the palette stay black.
        out.assign(destStride * height, 0);
    } catch (const std::bad_alloc&) {
        return out;
    }
    const unsigned char* palette = image.Palette();
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* src = image.Pixels() + y * sourceStride;
        unsigned char* dst = out.data() + y * destStride;
        for (size_t x = 0; x < width; ++x, dst += 3) {
            const size_t index = src[x];
            // With a 16-entry palette an index of 200 is skipped.
            if (index >= image.paletteEntries)
                continue; // stays black
            // Copies the palette's blue, green and red in their stored order, so the output stays
            // blue, green, red.
            dst[0] = palette[index * 4];
            dst[1] = palette[index * 4 + 1];
            dst[2] = palette[index * 4 + 2];
        }
    }
    return out;
}

namespace {

// Where everything of a user's picture lies in its file, once checked.
struct BmpLayout {
    BmpInfoHeader info;
    // A positive count of rows; the direction is kept in topDown.
    int width = 0;
    int height = 0;
    bool topDown = false;
    std::array<uint32_t, 3> masks{}; // red, green, blue
    size_t paletteOffset = 0;
    size_t paletteEntries = 0;
    size_t paletteEntrySize = 4; // 3 in the core header's palette
    // Counted from the start of the file, unlike BmpImage's offsets.
    size_t pixelOffset = 0;
};

// Returns false so that callers can write either return Refuse(...) or cond || Refuse(...).
bool Refuse(std::string* why, const std::string& reason)
{
    *why = reason;
    return false;
}

bool IsPaletteDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8;
}

// Pairs each compression with the depths it allows: RLE8 only at 8 bits, RLE4 only at 4, bit
// fields at 16 or 32. A core header reaches this check with compression set to uncompressed.
bool CheckCompression(const BmpInfoHeader& h, std::string* why)
{
    const std::string bits = std::to_string(h.bitCount) + " bits per pixel";
    switch (h.compression) {
    case kBiRgb:
        if (!IsPaletteDepth(h.bitCount) && h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32)
            return Refuse(why, "BMP with " + bits);
        return true;
    case kBiRle8:
        return h.bitCount == 8 || Refuse(why, "BMP with RLE8 compression at " + bits);
    case kBiRle4:
        return h.bitCount == 4 || Refuse(why, "BMP with RLE4 compression at " + bits);
    case kBiBitFields:
        return h.bitCount == 16 || h.bitCount == 32 || Refuse(why, "BMP with bit fields at " + bits);
    case kBiJpeg:
        return Refuse(why, "BMP with JPEG compression");
    case kBiPng:
        return Refuse(why, "BMP with PNG compression");
    case kBiAlphaBitFields:
        return Refuse(why, "BMP with alpha bit fields");
    default:
        return Refuse(why, "BMP with an unknown compression (" + std::to_string(h.compression) + ")");
    }
}

// The headers, masks and palette checked against the file and the size limit.
bool ReadLayout(const unsigned char* data, size_t size, int maxSide, BmpLayout* layout, std::string* why)
{
    // 18 bytes hold the file header and the header-size field that is read next.
    if (size < kBmpFileHeaderSize + 4)
        return Refuse(why, "BMP header cut short");
    if (Le16(data) != kBmpType)
        return Refuse(why, "not a BMP picture");
    const unsigned char* p = data + kBmpFileHeaderSize;
    const uint32_t headerSize = Le32(p);
    BmpInfoHeader& h = layout->info;
    // The core header's sides are unsigned 16-bit, so its height is never negative and such a
    // picture is always bottom-up.
    if (headerSize == kBmpCoreHeaderSize) {
        if (size < kBmpFileHeaderSize + kBmpCoreHeaderSize)
            return Refuse(why, "BMP header cut short");
        h.size = headerSize;
        h.width = Le16(p + 4);
        h.height = Le16(p + 6);
        h.planes = Le16(p + 8);
        h.bitCount = Le16(p + 10);
        h.compression = kBiRgb;
    } else if (headerSize >= kBmpInfoHeaderSize) {
        // The whole header must lie inside the data; size is at least 18 here, so the subtraction
        // cannot wrap.
        if (headerSize > size - kBmpFileHeaderSize)
            return Refuse(why, "BMP header cut short");
        h = ParseInfoHeader(p);
    } else {
        return Refuse(why, "BMP with an unknown header of " + std::to_string(headerSize) + " bytes");
    }

    if (h.planes != 1)
        return Refuse(why, "BMP with " + std::to_string(h.planes) + " planes");
    // INT32_MIN rows have no positive count: taken as larger than any limit.
    const int64_t rows = h.height < 0 ? -static_cast<int64_t>(h.height) : h.height;
    if (h.width <= 0 || rows == 0)
        return Refuse(why, "BMP picture without pixels");
    // The size limit is checked before anything is allocated.
    if (h.width > maxSide || rows > maxSide)
        return Refuse(why, "BMP picture larger than " + std::to_string(maxSide) + " x " +
                               std::to_string(maxSide) + " pixels");
    if (!CheckCompression(h, why))
        return false;
    layout->width = h.width;
    layout->height = static_cast<int>(rows);
    layout->topDown = h.height < 0;

    // at moves past each part read so far: headers, then masks, then palette.
    uint64_t at = kBmpFileHeaderSize + uint64_t{headerSize};
    if (h.compression == kBiBitFields) {
        // A 40-byte header is followed by the masks; later headers hold them.
        uint64_t masksAt = kBmpFileHeaderSize + kBmpInfoHeaderSize;
        // Headers of 52 bytes or more hold the masks at byte 54, inside the checked header;
        // shorter ones have them right after.
        if (headerSize < kBmpV2HeaderSize) {
            masksAt = at;
            at += kBmpMasksSize;
            if (at > size)
                return Refuse(why, "BMP bit masks past the end of the file");
        }
        for (size_t i = 0; i < 3; ++i)
            layout->masks[i] = Le32(data + masksAt + 4 * i);
    } else if (h.bitCount == 16) {
        // Default 5-5-5 masks for 16-bit uncompressed pixels.
        layout->masks = {0x7c00, 0x03e0, 0x001f};
    } else if (h.bitCount == 32) {
        layout->masks = {0xff0000, 0x00ff00, 0x0000ff};
    }
    if (IsPaletteDepth(h.bitCount)) {
        // 4 bits with clrUsed 0 gives 16 entries; a clrUsed of 300 is refused.
        const uint64_t entries = h.clrUsed != 0 ? h.clrUsed : uint64_t{1} << h.bitCount;
        if (entries > kMaxPaletteEntries)
            return Refuse(why, "BMP with a palette of " + std::to_string(entries) + " colours");
        // Core-header palettes have 3-byte entries without the reserved byte.
        layout->paletteEntrySize = headerSize == kBmpCoreHeaderSize ? 3 : 4;
        layout->paletteOffset = static_cast<size_t>(at);
        layout->paletteEntries = static_cast<size_t>(entries);
        at += entries * layout->paletteEntrySize;
        if (at > size)
            return Refuse(why, "BMP palette past the end of the file");
    }
    // The pixels start where the file header says, but never inside the
    // headers or the palette.
    const uint64_t pixelOffset = std::max<uint64_t>(at, Le32(data + 10));
    if (pixelOffset > size)
        return Refuse(why, "BMP pixels past the end of the file");
    layout->pixelOffset = static_cast<size_t>(pixelOffset);
    // An RLE stream may end early; rows of pixels must all be there.
    if (h.compression != kBiRle8 && h.compression != kBiRle4 &&
        RowsThatFit(static_cast<uint64_t>(BmpRowStride(h.bitCount, layout->width)),
                    static_cast<uint64_t>(layout->height), size - layout->pixelOffset) == 0)
        return Refuse(why, "BMP pixel data cut short");
    return true;
}

// Red, green and blue of every index; black past the file's palette.
using BmpPalette = std::array<unsigned char, kMaxPaletteEntries * 3>;

// Entries are stored blue, green, red; they come out as red, green, blue. Entries past
// paletteEntries stay zero, which is black; non-palette depths give an all-black table that is not
// read.
BmpPalette ReadPalette(const unsigned char* data, const BmpLayout& layout)
{
    BmpPalette palette{};
    const unsigned char* entry = data + layout.paletteOffset;
    for (size_t i = 0; i < layout.paletteEntries; ++i, entry += layout.paletteEntrySize) {
        palette[i * 3] = entry[2];
        palette[i * 3 + 1] = entry[1];
        palette[i * 3 + 2] = entry[0];
    }
    return palette;
}

// One colour of a 16- or 32-bit pixel by its mask, as 8 bits: a narrower
// field is moved to the top bits, a wider one keeps its top 8 bits.
unsigned char MaskedChannel(uint32_t pixel, uint32_t mask)
{
    // __builtin_ctz and __builtin_clz are undefined for 0, hence the early return.
    if (mask == 0)
        return 0;
    // For mask 0x7c00: shift 10, mask >> 10 is 0x1f, so span 5, and a full field 31 becomes 31 <<
    // 3 = 248. For 0xff0000 the span is 8 and the value is kept as is.
    const int shift = __builtin_ctz(mask);
    const int span = 32 - __builtin_clz(mask >> shift);
    const uint32_t value = (pixel & mask) >> shift;
    return static_cast<unsigned char>(span <= 8 ? value << (8 - span) : value >> (span - 8));
}

class PictureWriter {
public:
    PictureWriter(const BmpLayout& layout, DecodedPicture* picture) : m_layout(layout), m_picture(picture) {}

    // The output row of the file's `row`-th row.
    unsigned char* Row(int row) const
    {
        // Bottom-up files store the bottom row first: with height 10, file row 0 goes to output
        // row 9.
        const int top = m_layout.topDown ? row : m_layout.height - 1 - row;
        return m_picture->pixels.data() +
               static_cast<size_t>(top) * static_cast<size_t>(m_layout.width) * m_picture->channels;
    }

private:
    // Only a reference, so a writer must not outlive the layout it was made from.
    const BmpLayout& m_layout;
    DecodedPicture* m_picture;
};

// A 32-bit picture without bit fields has alpha in its fourth bytes unless
// they are all 0 (then they were never meant as alpha).
bool HasAlpha(const unsigned char* data, const BmpLayout& layout)
{
    // Only uncompressed 32-bit pixels can carry alpha; bit-field pictures always decode to three
    // channels.
    if (layout.info.bitCount != 32 || layout.info.compression != kBiRgb)
        return false;
    const size_t stride = static_cast<size_t>(BmpRowStride(32, layout.width));
    for (int y = 0; y < layout.height; ++y) {
        // pixelOffset and the row sizes were checked by ReadLayout, so every row read here lies
        // inside the data.
        const unsigned char* row = data + layout.pixelOffset + y * stride;
        for (int x = 0; x < layout.width; ++x)
            if (row[x * 4 + 3] != 0)
                return true;
    }
    return false;
}

void DecodeRows(const unsigned char* data, const BmpLayout& layout, const BmpPalette& palette,
                DecodedPicture* picture)
{
    const PictureWriter writer(layout, picture);
    const int bits = layout.info.bitCount;
    const size_t stride = static_cast<size_t>(BmpRowStride(bits, layout.width));
    const int channels = picture->channels;
    for (int y = 0; y < layout.height; ++y) {
        const unsigned char* src = data + layout.pixelOffset + y * stride;
        unsigned char* dst = writer.Row(y);
        for (int x = 0; x < layout.width; ++x, dst += channels) {
            if (IsPaletteDepth(bits)) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // Pixels are packed from the high bit: at 4 bits, x = 3 is bit 12, byte 1, shifted
                // by 8 - 4 - 4 = 0, the low nibble; at 1 bit, x = 0 is shifted by 7, the top bit.
                const unsigned index = (src[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                std::copy_n(&palette[index * 3], 3, dst);
            } else if (bits == 24) {
                // The file stores blue, green, red.
                dst[0] = src[x * 3 + 2];
                dst[1] = src[x * 3 + 1];
                dst[2] = src[x * 3];
            } else {
                const uint32_t pixel = bits == 16 ? Le16(src + x * 2) : Le32(src + x * 4);
                for (int c = 0; c < 3; ++c)
                    dst[c] = MaskedChannel(pixel, layout.masks[c]);
                // channels is 4 only when HasAlpha found a nonzero fourth byte.
                if (channels == 4)
                    dst[3] = src[x * 4 + 3];
            }
        }
    }
}

// RLE8 and RLE4 on the program's terms: every run, absolute run and delta is
// held to its row and the picture. Rows follow the toolkit's reading of the
// codes the pictures were made for: a full row (by runs or a delta) goes on at
// the start of the next, and an end of line at a row's start does nothing.
void DecodeRle(const unsigned char* data, size_t size, const BmpLayout& layout, const BmpPalette& palette,
               DecodedPicture* picture)
{
    // RLE depths are 4 or 8 bits, never 32, so HasAlpha gave 3 channels and each pixel is 3 bytes.
    for (size_t i = 0; i < picture->pixels.size(); i += 3)
        std::copy_n(&palette[0], 3, &picture->pixels[i]);
    const PictureWriter writer(layout, picture);
    const bool four = layout.info.compression == kBiRle4;
    const int width = layout.width;
    // Callers keep x below width and y below height.
    auto put = [&](int y, int x, unsigned index) { std::copy_n(&palette[index * 3], 3, writer.Row(y) + x * 3); };
    size_t pos = layout.pixelOffset;
    int x = 0;
    int y = 0;
    while (y < layout.height) {
        if (x >= width) {
            x = 0;
            ++y;
            continue;
        }
        // pos never passes size, so the subtraction cannot wrap.
        if (size - pos < 2)
            break; // ended early: the rest stays untouched
        const unsigned count = data[pos];
        const unsigned code = data[pos + 1];
        pos += 2;
        if (count > 0) {
            // One index, or for RLE4 two alternating; cut at the row's end.
            for (unsigned i = 0; i < count && x < width; ++i, ++x)
                put(y, x, !four ? code : i % 2 == 0 ? code >> 4 : code & 15);
        } else if (code == 0) {
            if (x > 0) {
                x = 0;
                ++y;
            }
        } else if (code == 1) {
            // End of bitmap: the remaining pixels keep entry 0.
            break;
        } else if (code == 2) {
            if (size - pos < 2)
                break;
            // x is held to the width: a delta of 10 at width 8 gives x = 8, and the next pass
            // moves to the next row; a y past the height ends the loop.
            x = std::min(x + data[pos], width);
            y += data[pos + 1];
            pos += 2;
        } else {
            // Absolute: `code` indexes in bytes (RLE4: nibbles), padded to 16 bits.
            const size_t bytes = four ? (code + 1) / 2 : code;
            for (unsigned i = 0; i < code && x + static_cast<int>(i) < width; ++i) {
                const size_t at = pos + (four ? i / 2 : i);
                // A literal cut short by the end of the data ends the whole decode.
                if (at >= size)
                    return;
                put(y, x + static_cast<int>(i), !four ? data[at] : i % 2 == 0 ? data[at] >> 4 : data[at] & 15);
            }
            x = std::min(x + static_cast<int>(code), width);
            // Skips the literal bytes rounded up to an even count: in RLE8, code 3 moves pos by 4,
            // but never past size.
            pos += std::min(size - pos, (bytes + 1) & ~size_t{1});
        }
    }
}

} // namespace

bool DecodeBmp(const unsigned char* data, std::size_t size, int maxSide, DecodedPicture* picture,
               std::string* why)
{
    *picture = DecodedPicture();
    BmpLayout layout;
    if (!ReadLayout(data, size, maxSide, &layout, why))
        return false;
    DecodedPicture decoded;
    decoded.width = layout.width;
    decoded.height = layout.height;
    decoded.channels = HasAlpha(data, layout) ? 4 : 3;
    try {
        decoded.pixels.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height) *
                              static_cast<size_t>(decoded.channels));
    } catch (const std::bad_alloc&) {
        return Refuse(why, "not enough memory for the BMP picture");
    }
    // Read for every depth; only palette depths and RLE use it.
    const BmpPalette palette = ReadPalette(data, layout);
    if (layout.info.compression == kBiRle8 || layout.info.compression == kBiRle4)
        DecodeRle(data, size, layout, palette, &decoded);
    else
        DecodeRows(data, layout, palette, &decoded);
    *picture = std::move(decoded);
    return true;
}

// A size of 300 with no limit (0) gives 512; 700 with a limit of 256 gives 256; sizes of 1 or less
// give 2.
int PowerOfTwoTarget(int size, int maxTextureSize)
{
    const int limit = maxTextureSize > 0 && maxTextureSize < 512 ? maxTextureSize : 512;
    const int side = size < limit ? size : limit;
    int target = 1;
    while (target < side)
        target *= 2;
    return target == 1 ? 2 : target;
}
