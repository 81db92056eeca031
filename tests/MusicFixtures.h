#pragma once
// Small music files built byte by byte: WAV and AIFF files of a quiet tone,
// MPEG audio of a hand-made layer I frame that buzzes, and the parts (chunks,
// tags) to damage them with.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

using Bytes = std::vector<unsigned char>;

inline Bytes& operator<<(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
    return out;
}
inline Bytes& operator<<(Bytes& out, const char* text)
{
    for (; *text; ++text)
        out.push_back(static_cast<unsigned char>(*text));
    return out;
}
// The same on a temporary, for one expression.
inline Bytes operator<<(Bytes&& out, const Bytes& more)
{
    out << more;
    return std::move(out);
}
inline Bytes operator<<(Bytes&& out, const char* text)
{
    out << text;
    return std::move(out);
}
// `bytes` of at most 8.
inline Bytes Le(uint64_t v, int bytes)
{
    Bytes out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    return out;
}
inline Bytes Be(uint64_t v, int bytes)
{
    Bytes out;
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    return out;
}

// A chunk of a RIFF (little-endian sizes) or IFF (big-endian) file, padded
// to an even length; `size` overrides the size field.
inline Bytes Chunk(const char* id, const Bytes& body, bool bigEndian = false, int64_t size = -1)
{
    const uint32_t field = size < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(size);
    Bytes out;
    out << id << (bigEndian ? Be(field, 4) : Le(field, 4)) << body;
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

// `frames` frames of a quiet 440 Hz tone as signed PCM (8-bit samples
// unsigned, as WAV has them; little- or big-endian).
inline Bytes Tone(uint32_t frames, int channels, int bits, int rate, bool bigEndian = false, bool unsigned8 = true)
{
    Bytes out;
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = 0.2 * std::sin(i * 2 * M_PI * 440.0 / rate);
        const auto v = static_cast<int32_t>(s * ((1u << (bits - 1)) - 1));
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                out.push_back(static_cast<unsigned char>(unsigned8 ? v + 128 : v));
            else
                out << (bigEndian ? Be(static_cast<uint32_t>(v), bits / 8) : Le(static_cast<uint32_t>(v), bits / 8));
        }
    }
    return out;
}

inline Bytes WaveFormat(int code, int channels, uint32_t rate, int bits)
{
    const uint32_t frameBytes = static_cast<uint32_t>(channels * bits / 8);
    Bytes body;
    body << Le(code, 2) << Le(channels, 2) << Le(rate, 4) << Le(rate * frameBytes, 4) << Le(frameBytes, 2)
         << Le(bits, 2);
    return Chunk("fmt ", body);
}

inline Bytes Riff(const std::vector<Bytes>& chunks)
{
    Bytes body;
    body << "WAVE";
    for (const Bytes& c : chunks)
        body << c;
    Bytes out;
    out << "RIFF" << Le(static_cast<uint32_t>(body.size()), 4) << body;
    return out;
}

// A 16-bit PCM WAV of the tone.
inline Bytes ToneWav(double seconds, int rate = 44100, int channels = 2)
{
    const auto frames = static_cast<uint32_t>(seconds * rate);
    return Riff({WaveFormat(1, channels, static_cast<uint32_t>(rate), 16),
                 Chunk("data", Tone(frames, channels, 16, rate))});
}

// AIFF's sample rate: an 80-bit extended float.
inline Bytes Extended(double rate)
{
    int exponent = 0;
    const double mantissa = std::frexp(rate, &exponent); // rate = mantissa * 2^exponent, 0.5 <= mantissa < 1
    const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 64));
    Bytes out = Be(static_cast<uint32_t>(16383 + exponent - 1), 2);
    out << Be(static_cast<uint32_t>(bits >> 32), 4) << Be(static_cast<uint32_t>(bits), 4);
    return out;
}

// The common chunk; `compression` makes it AIFF-C's.
inline Bytes AiffCommon(int channels, uint32_t frames, int bits, double rate, const char* compression = nullptr)
{
    Bytes body;
    body << Be(channels, 2) << Be(frames, 4) << Be(bits, 2) << Extended(rate);
    if (compression)
        body << compression << Be(0, 2);
    return Chunk("COMM", body, true);
}

inline Bytes AiffSound(const Bytes& samples, uint32_t offset = 0)
{
    Bytes body;
    body << Be(offset, 4) << Be(0, 4) << Bytes(offset, 0) << samples;
    return Chunk("SSND", body, true);
}

inline Bytes Form(const char* type, const std::vector<Bytes>& chunks)
{
    Bytes body;
    body << type;
    for (const Bytes& c : chunks)
        body << c;
    Bytes out;
    out << "FORM" << Be(static_cast<uint32_t>(body.size()), 4) << body;
    return out;
}

// One 48-byte MPEG-1 layer I frame, 32 kHz, 32 kbit/s, mono (or stereo with
// a silent right channel): the lowest sub-band carries 4-bit samples that
// swing between two values, the others are silent.
inline Bytes LayerOneFrame(bool stereo = false)
{
    Bytes frame = {0xFF, 0xFF, 0x18, static_cast<unsigned char>(stereo ? 0x00 : 0xC0)};
    frame.resize(48, 0);
    size_t bit = 32;
    auto put = [&frame, &bit](uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i, ++bit)
            if (value >> i & 1u)
                frame[bit / 8] |= static_cast<unsigned char>(0x80u >> (bit % 8));
    };
    const int channels = stereo ? 2 : 1;
    put(3, 4);                        // sub-band 0, left: 4-bit samples
    bit += (32 * channels - 1) * 4;   // the others: none
    put(0, 6);                        // scale factor of sub-band 0
    for (int i = 0; i < 12; ++i)
        put(i % 2 ? 0x1 : 0xE, 4);
    return frame;
}

inline Bytes LayerOneFrames(int count)
{
    Bytes out;
    for (int i = 0; i < count; ++i)
        out << LayerOneFrame();
    return out;
}

// `count` silent frames of `bytes` bytes behind the given header: zero side
// information or bit allocation, which decoders take as silence.
inline Bytes SilentFrames(const Bytes& header, size_t bytes, int count)
{
    Bytes frame = header;
    frame.resize(bytes, 0);
    Bytes out;
    for (int i = 0; i < count; ++i)
        out << frame;
    return out;
}

// An ID3v2 tag (version 2, 3 or 4) around the given frames.
inline Bytes Id3v2(int version, const Bytes& frames)
{
    const auto n = static_cast<uint32_t>(frames.size());
    Bytes out;
    out << "ID3" << Bytes{static_cast<unsigned char>(version), 0, 0}
        << Bytes{static_cast<unsigned char>(n >> 21 & 0x7F), static_cast<unsigned char>(n >> 14 & 0x7F),
                 static_cast<unsigned char>(n >> 7 & 0x7F), static_cast<unsigned char>(n & 0x7F)}
        << frames;
    return out;
}

// An ID3v2.3 text frame; `size` overrides its size field.
inline Bytes Id3Text(const char* id, const std::string& text, int64_t size = -1)
{
    const uint32_t field = size < 0 ? static_cast<uint32_t>(text.size() + 1) : static_cast<uint32_t>(size);
    Bytes out;
    out << id << Be(field, 4) << Be(0, 2) << Bytes{0} << text.c_str();
    return out;
}

} // namespace fixture
