/*
 * Builds each file image whole in memory as a byte vector and then stores it with one write.
 * PutLe16 and PutLe32 append integers low byte first, which both formats need. WriteBmp24 and
 * WriteWav16 lay down their fixed-size headers (54 bytes for BMP, 44 for WAV) followed by the
 * pixel or sample data. WriteFile reports a failed open, a short write or a failed close as false.
 */
#pragma once
// Writers of the built-in asset formats, for the build-time generators: 24-bit
// BMP pictures as the program's readers take them (40-byte info header, image
// size set, bottom-up rows padded to 4 bytes) and 16-bit PCM WAV sounds.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace asset {

// Only the low 16 bits of v are kept; anything above them is dropped.
inline void PutLe16(std::vector<unsigned char>& out, uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

// Splits v into two 16-bit halves, low half first, so 0x12345678 is appended as 78 56 34 12.
inline void PutLe32(std::vector<unsigned char>& out, uint32_t v)
{
    PutLe16(out, v & 0xffff);
    PutLe16(out, v >> 16);
}

// Returns false if the file cannot be opened. Otherwise the file is always closed, and the result
// is true only if every byte was written and the close succeeded.
inline bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is the left operand, so it runs even when the write came up short.
    return std::fclose(f) == 0 && written;
}

// rgb: width * height pixels, red, green, blue, top row first.
inline bool WriteBmp24(const std::string& path, int width, int height,
                       const std::vector<unsigned char>& rgb)
{
    // Each row's byte count is rounded up to a multiple of 4. For example, width 5 gives (120 +
    // 31) / 32 * 4 = 16 bytes: 15 of pixel data and 1 of padding.
    const uint32_t stride = (static_cast<uint32_t>(width) * 24 + 31) / 32 * 4;
    const uint32_t imageSize = stride * static_cast<uint32_t>(height);
    std::vector<unsigned char> out;
    // rgb must hold at least width * height * 3 bytes, because rows are read from it without a
    // size check.
    out.reserve(54 + imageSize);
    out.push_back('B');
    out.push_back('M');
    // The file-size field counts the 54 header bytes plus the padded pixel data.
    PutLe32(out, 54 + imageSize);
    PutLe32(out, 0);
    // Pixel data starts at offset 54, right after the 14-byte file header and the 40-byte info
    // header.
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, static_cast<uint32_t>(width));
    // A positive height marks the rows as stored bottom-up.
    PutLe32(out, static_cast<uint32_t>(height));
    PutLe16(out, 1);
    PutLe16(out, 24);
    // Compression 0 means the pixels are stored uncompressed.
    PutLe32(out, 0);
    PutLe32(out, imageSize);
    PutLe32(out, 2835); // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // Walks the input from its last row up, because BMP rows run bottom-up while rgb starts with
    // the top row.
    for (int y = height - 1; y >= 0; --y) {
        const unsigned char* row = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            // BMP stores each pixel as blue, green, red, which is the reverse of the input order.
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3]);
        }
        // Fills the row out to the stride with zero bytes.
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return WriteFile(path, out);
}

// samples: interleaved frames of `channels` samples.
inline bool WriteWav16(const std::string& path, int rate, int channels,
                       const std::vector<int16_t>& samples)
{
    // Two bytes per sample, counted over all channels.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataSize);
    for (char c : {'R', 'I', 'F', 'F'})
        out.push_back(static_cast<unsigned char>(c));
    // The RIFF size excludes the first 8 bytes, so it is 44 - 8 = 36 plus the data.
    PutLe32(out, 36 + dataSize);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(static_cast<unsigned char>(c));
    PutLe32(out, 16);
    PutLe16(out, 1); // PCM
    PutLe16(out, static_cast<uint32_t>(channels));
    PutLe32(out, static_cast<uint32_t>(rate));
    // The byte rate is rate * channels * 2; for example, 44100 Hz stereo gives 176400.
    PutLe32(out, static_cast<uint32_t>(rate * channels * 2));
    // The block align is one frame in bytes, so 4 for stereo.
    PutLe16(out, static_cast<uint32_t>(channels * 2));
    PutLe16(out, 16);
    for (char c : {'d', 'a', 't', 'a'})
        out.push_back(static_cast<unsigned char>(c));
    PutLe32(out, dataSize);
    for (int16_t s : samples)
        PutLe16(out, static_cast<uint16_t>(s));
    return WriteFile(path, out);
}

} // namespace asset
