#include "app/BmpReader.h"

#include <cstdio>
#include <new>
#include <sys/stat.h>

namespace {

constexpr uint16_t kBmpType = 0x4D42; // "BM"
constexpr uint32_t kBiRgb = 0;        // uncompressed

uint16_t Le16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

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
    bool Read(void* buffer, size_t bytes)
    {
        return m_file && std::fread(buffer, 1, bytes, m_file) == bytes;
    }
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
    if (stride == 0 || height == 0 || height > available / stride)
        return 0;
    return stride * height;
}

} // namespace

int64_t BmpRowStride(int bitsPerPixel, int width)
{
    return (static_cast<int64_t>(bitsPerPixel) * width + 31) / 32 * 4;
}

std::vector<unsigned char> ReadBmp24(const std::string& path, BmpInfoHeader* info)
{
    std::vector<unsigned char> pixels;
    BmpFile file(path);
    unsigned char header[kBmpFileHeaderSize + kBmpInfoHeaderSize];
    if (file.Size() < sizeof header || !file.Read(header, sizeof header))
        return pixels;
    if (Le16(header) != kBmpType)
        return pixels;
    const uint32_t pixelOffset = Le32(header + 10);
    const BmpInfoHeader h = ParseInfoHeader(header + kBmpFileHeaderSize);
    *info = h;

    // The keyed reader's format rules: 24 bits, uncompressed, bottom-up, rows
    // without padding and the image size given.
    if (h.size < kBmpInfoHeaderSize || h.bitCount != 24 || h.compression != kBiRgb)
        return pixels;
    if (h.width <= 0 || h.height <= 0 || (static_cast<uint64_t>(h.width) * 3) % 4 != 0)
        return pixels;
    if (pixelOffset < sizeof header || pixelOffset >= file.Size())
        return pixels;
    const uint64_t bytes = RowsThatFit(static_cast<uint64_t>(h.width) * 3,
                                       static_cast<uint64_t>(h.height),
                                       file.Size() - pixelOffset);
    if (bytes == 0 || h.sizeImage < bytes)
        return pixels;

    try {
        pixels.resize(static_cast<size_t>(bytes));
    } catch (const std::bad_alloc&) {
        return pixels;
    }
    if (!file.Seek(pixelOffset) || !file.Read(pixels.data(), pixels.size())) {
        pixels.clear();
        return pixels;
    }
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
        rgba.resize(rgb.size() / 3 * 4);
    } catch (const std::bad_alloc&) {
        return rgba;
    }
    for (size_t i = 0, o = 0; i + 2 < rgb.size(); i += 3, o += 4) {
        rgba[o] = rgb[i];
        rgba[o + 1] = rgb[i + 1];
        rgba[o + 2] = rgb[i + 2];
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
        read.paletteEntries = h.clrUsed == 0 ? 256 : h.clrUsed;
        read.pixelOffset += read.paletteEntries * 4;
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
    const size_t sourceStride = static_cast<size_t>(BmpRowStride(8, h.width));
    const size_t destStride = static_cast<size_t>(BmpRowStride(24, h.width));
    // ReadBmpFile has checked these rows against the file; an image made any
    // other way is checked here.
    if (image.pixelOffset > image.data.size() ||
        RowsThatFit(sourceStride, height, image.data.size() - image.pixelOffset) == 0 ||
        image.paletteOffset + image.paletteEntries * 4 > image.data.size())
        return out;
    try {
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
            if (index >= image.paletteEntries)
                continue; // stays black
            dst[0] = palette[index * 4];
            dst[1] = palette[index * 4 + 1];
            dst[2] = palette[index * 4 + 2];
        }
    }
    return out;
}

int PowerOfTwoTarget(int size, int maxTextureSize)
{
    const int limit = maxTextureSize > 0 && maxTextureSize < 512 ? maxTextureSize : 512;
    const int side = size < limit ? size : limit;
    int target = 1;
    while (target < side)
        target *= 2;
    return target == 1 ? 2 : target;
}
