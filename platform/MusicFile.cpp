#include "platform/MusicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Chunks looked at before a WAV or AIFF file's format and samples must have
// been found: real files have a handful.
constexpr int kMaxChunks = 1000;
// How far past its tags an MPEG file's first frame may start.
constexpr std::uint64_t kFrameSearch = 64 * 1024;
// Tags stacked at either end of an MPEG file.
constexpr int kMaxTags = 16;

// A regular file of known size, read by offset.
class CFile {
public:
    CFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    std::uint64_t Size() const { return m_size; }
    // Exactly n bytes at `at`, all within the file.
    bool Read(std::uint64_t at, void* dst, std::size_t n) const
    {
        if (at > m_size || n > m_size - at)
            return false;
        auto* out = static_cast<unsigned char*>(dst);
        while (n > 0) {
            const ssize_t got = pread(m_fd, out, n, static_cast<off_t>(at));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            out += got;
            at += static_cast<std::uint64_t>(got);
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }
    bool Matches(std::uint64_t at, const char* text) const
    {
        const std::size_t n = std::strlen(text);
        char bytes[16] = {};
        return n <= sizeof bytes && Read(at, bytes, n) && std::memcmp(bytes, text, n) == 0;
    }

private:
    int m_fd;
    std::uint64_t m_size;
};

std::uint32_t Le16(const unsigned char* p) { return p[0] | p[1] << 8; }
std::uint32_t Le32(const unsigned char* p) { return Le16(p) | static_cast<std::uint32_t>(Le16(p + 2)) << 16; }
std::uint32_t Be16(const unsigned char* p) { return p[0] << 8 | p[1]; }
std::uint32_t Be32(const unsigned char* p) { return static_cast<std::uint32_t>(Be16(p)) << 16 | Be16(p + 2); }

void PutText(std::vector<unsigned char>& out, const char* text)
{
    out.insert(out.end(), text, text + std::strlen(text));
}
void PutLe16(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutLe32(std::vector<unsigned char>& out, std::uint32_t v)
{
    PutLe16(out, v & 0xFFFFu);
    PutLe16(out, v >> 16);
}
void PutBe16(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}
void PutBe32(std::vector<unsigned char>& out, std::uint32_t v)
{
    PutBe16(out, v >> 16);
    PutBe16(out, v & 0xFFFFu);
}

bool Refuse(std::string* why, const std::string& reason)
{
    *why = reason;
    return false;
}

// An AIFF rate that is no number (NaN, infinite) or too large to hold.
constexpr std::uint64_t kImpossibleRate = UINT64_MAX;

bool CheckChannelsAndRate(std::uint32_t channels, std::uint64_t rate, std::string* why)
{
    if (channels < 1 || channels > kMaxMusicChannels)
        return Refuse(why, std::to_string(channels) + " channels");
    if (rate == kImpossibleRate)
        return Refuse(why, "an impossible sample rate");
    if (rate < kMinMusicRate || rate > kMaxMusicRate)
        return Refuse(why, "a sample rate of " + std::to_string(rate) + " Hz");
    return true;
}

// Calls visit(id, size, body offset) for each chunk of a RIFF (sizes
// little-endian) or IFF (big-endian) file, from its 12-byte header on, while
// visit returns true, the file holds another chunk header, and kMaxChunks
// were not seen. Chunks are padded to an even length.
template <typename Visit>
void ForEachChunk(const CFile& file, bool bigEndian, Visit visit)
{
    std::uint64_t at = 12;
    unsigned char head[8];
    for (int n = 0; n < kMaxChunks && file.Read(at, head, sizeof head); ++n) {
        const std::uint32_t size = bigEndian ? Be32(head + 4) : Le32(head + 4);
        if (!visit(head, size, at + 8))
            return;
        at += 8 + static_cast<std::uint64_t>(size) + (size & 1u);
    }
}

// ---- WAV ---------------------------------------------------------------------

constexpr std::uint32_t kWavePcm = 1;
constexpr std::uint32_t kWaveFloat = 3;
constexpr std::uint32_t kWaveAlaw = 6;
constexpr std::uint32_t kWaveMulaw = 7;
constexpr std::uint32_t kWaveExtensible = 0xFFFE;

// The encodings and sample sizes played. The mixer's own converter of 64-bit
// floats reads one sample past the end of its buffer, so those reach it
// narrowed to 32-bit floats (MusicView::narrowDoubles).
bool WaveSampleFormatPlayed(std::uint32_t code, std::uint32_t bits)
{
    switch (code) {
    case kWavePcm: return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kWaveFloat: return bits == 32 || bits == 64;
    case kWaveAlaw:
    case kWaveMulaw: return bits == 8;
    default: return false;
    }
}

bool InspectWave(const CFile& file, MusicView* view, std::string* why)
{
    bool haveFormat = false;
    bool haveData = false;
    std::uint32_t code = 0;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bits = 0;
    std::uint64_t dataAt = 0;
    std::uint64_t dataBytes = 0;
    std::string fault;
    ForEachChunk(file, false, [&](const unsigned char* id, std::uint32_t size, std::uint64_t body) {
        if (std::memcmp(id, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            if (size < 16 || !file.Read(body, fmt, std::min<std::size_t>(size, sizeof fmt)) ||
                (Le16(fmt) == kWaveExtensible && size < sizeof fmt)) {
                fault = "a damaged WAV format chunk";
                return false;
            }
            // An extensible format's code leads its sub-format.
            code = Le16(fmt) == kWaveExtensible ? Le16(fmt + 24) : Le16(fmt);
            channels = Le16(fmt + 2);
            rate = Le32(fmt + 4);
            bits = Le16(fmt + 14);
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // A data chunk cut short by the file's end plays what is there.
            dataAt = body;
            dataBytes = body < file.Size() ? std::min<std::uint64_t>(size, file.Size() - body) : 0;
            haveData = true;
        }
        return !(haveFormat && haveData);
    });
    if (!fault.empty())
        return Refuse(why, fault);
    if (!haveFormat || !haveData)
        return Refuse(why, haveFormat ? "a WAV file without samples" : "a WAV file without a format chunk");
    if (!WaveSampleFormatPlayed(code, bits))
        return Refuse(why, "WAV samples of encoding " + std::to_string(code) + " with " + std::to_string(bits) +
                               " bits");
    if (!CheckChannelsAndRate(channels, rate, why))
        return false;
    dataBytes -= dataBytes % (channels * bits / 8);
    if (dataBytes == 0)
        return Refuse(why, "a WAV file without samples");
    const bool narrow = bits == 64;
    const std::uint32_t handedBits = narrow ? 32 : bits;
    const std::uint32_t frameBytes = channels * handedBits / 8;
    const std::uint64_t handedBytes = narrow ? dataBytes / 2 : dataBytes;

    std::vector<unsigned char>& h = view->header;
    h.clear();
    PutText(h, "RIFF");
    PutLe32(h, static_cast<std::uint32_t>(std::min<std::uint64_t>(36 + handedBytes, UINT32_MAX)));
    PutText(h, "WAVEfmt ");
    PutLe32(h, 16);
    PutLe16(h, code);
    PutLe16(h, channels);
    PutLe32(h, rate);
    PutLe32(h, rate * frameBytes);
    PutLe16(h, frameBytes);
    PutLe16(h, handedBits);
    PutText(h, "data");
    PutLe32(h, static_cast<std::uint32_t>(handedBytes));
    view->format = MusicFormat::Wave;
    view->offset = dataAt;
    view->length = dataBytes;
    view->narrowDoubles = narrow;
    return true;
}

// ---- AIFF --------------------------------------------------------------------

// The sample sizes and AIFF-C compression types the mixer decodes (64-bit
// float left out, as for WAV). Plain AIFF is "NONE".
bool AiffSampleFormatPlayed(std::uint32_t bits, const char compression[4])
{
    auto is = [compression](const char* type) { return std::memcmp(compression, type, 4) == 0; };
    switch (bits) {
    case 8: return is("raw ") || is("sowt") || is("ulaw") || is("alaw");
    case 16: return is("NONE") || is("sowt") || is("ULAW") || is("ALAW");
    case 24: return is("NONE") || is("sowt");
    case 32: return is("NONE") || is("sowt") || is("fl32") || is("FL32");
    default: return false;
    }
}

// The whole part of an 80-bit extended float (AIFF's sample rate); 0 below 1
// and for negative values, kImpossibleRate from 2^64 on and for infinity and
// NaN (whose exponent is the largest).
std::uint64_t ExtendedToInteger(const unsigned char* p)
{
    const std::uint32_t exponent = Be16(p) & 0x7FFFu;
    const std::uint64_t mantissa = static_cast<std::uint64_t>(Be32(p + 2)) << 32 | Be32(p + 6);
    if ((p[0] & 0x80) || exponent < 16383)
        return 0;
    const std::uint32_t shift = exponent - 16383;
    return shift > 63 ? kImpossibleRate : mantissa >> (63 - shift);
}

void PutExtended(std::vector<unsigned char>& out, std::uint32_t value)
{
    int exponent = 31;
    while (!(value >> exponent))
        --exponent;
    PutBe16(out, static_cast<std::uint32_t>(16383 + exponent));
    const std::uint64_t mantissa = static_cast<std::uint64_t>(value) << (63 - exponent);
    PutBe32(out, static_cast<std::uint32_t>(mantissa >> 32));
    PutBe32(out, static_cast<std::uint32_t>(mantissa));
}

bool InspectAiff(const CFile& file, MusicView* view, std::string* why)
{
    const bool aifc = file.Matches(8, "AIFC");
    if (!aifc && !file.Matches(8, "AIFF"))
        return Refuse(why, "an IFF file that holds no sound");
    bool haveCommon = false;
    bool haveSound = false;
    std::uint32_t channels = 0;
    std::uint32_t frames = 0;
    std::uint32_t bits = 0;
    std::uint64_t rate = 0;
    char compression[4] = {'N', 'O', 'N', 'E'};
    std::uint64_t soundAt = 0;
    std::uint64_t soundBytes = 0;
    std::string fault;
    ForEachChunk(file, true, [&](const unsigned char* id, std::uint32_t size, std::uint64_t body) {
        if (std::memcmp(id, "COMM", 4) == 0) {
            unsigned char comm[22];
            const std::size_t need = aifc ? 22 : 18;
            if (size < need || !file.Read(body, comm, need)) {
                fault = "a damaged AIFF common chunk";
                return false;
            }
            channels = Be16(comm);
            frames = Be32(comm + 2);
            bits = Be16(comm + 6);
            rate = ExtendedToInteger(comm + 8);
            if (aifc)
                std::memcpy(compression, comm + 18, 4);
            haveCommon = true;
        } else if (std::memcmp(id, "SSND", 4) == 0) {
            unsigned char ssnd[4];
            if (size < 8 || !file.Read(body, ssnd, sizeof ssnd) || Be32(ssnd) > size - 8) {
                fault = "a damaged AIFF sound chunk";
                return false;
            }
            soundAt = body + 8 + Be32(ssnd);
            soundBytes = soundAt < file.Size() ? std::min<std::uint64_t>(size - 8 - Be32(ssnd), file.Size() - soundAt)
                                               : 0;
            haveSound = true;
        }
        return !(haveCommon && haveSound);
    });
    if (!fault.empty())
        return Refuse(why, fault);
    if (!haveCommon || !haveSound)
        return Refuse(why, haveCommon ? "an AIFF file without samples" : "an AIFF file without a common chunk");
    if (!AiffSampleFormatPlayed(bits, compression))
        return Refuse(why, "AIFF samples of " + std::to_string(bits) + " bits, compression \"" +
                               std::string(compression, 4) + "\"");
    if (!CheckChannelsAndRate(channels, rate, why))
        return false;
    const std::uint32_t frameBytes = channels * bits / 8;
    frames = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames, soundBytes / frameBytes));
    if (frames == 0)
        return Refuse(why, "an AIFF file without samples");
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(frames) * frameBytes;

    // FORM, [FVER], COMM, SSND: the sound chunk last, running to the end.
    std::vector<unsigned char>& h = view->header;
    h.clear();
    const std::uint32_t commBytes = aifc ? 24 : 18;
    const std::uint32_t headerBytes = (aifc ? 12 : 0) + 8 + commBytes + 16;
    PutText(h, "FORM");
    PutBe32(h, static_cast<std::uint32_t>(std::min<std::uint64_t>(4 + headerBytes + dataBytes, UINT32_MAX)));
    PutText(h, aifc ? "AIFC" : "AIFF");
    if (aifc) {
        PutText(h, "FVER");
        PutBe32(h, 4);
        PutBe32(h, 0xA2805140u); // the one AIFF-C version
    }
    PutText(h, "COMM");
    PutBe32(h, commBytes);
    PutBe16(h, channels);
    PutBe32(h, frames);
    PutBe16(h, bits);
    PutExtended(h, static_cast<std::uint32_t>(rate));
    if (aifc) {
        h.insert(h.end(), compression, compression + 4);
        PutBe16(h, 0); // an empty compression name, padded
    }
    PutText(h, "SSND");
    PutBe32(h, static_cast<std::uint32_t>(8 + dataBytes));
    PutBe32(h, 0);
    PutBe32(h, 0);
    view->format = MusicFormat::Aiff;
    view->offset = soundAt;
    view->length = dataBytes;
    return true;
}

// ---- MPEG audio --------------------------------------------------------------

// Past the ID3v2 tags at the start of the file.
std::uint64_t SkipLeadingTags(const CFile& file)
{
    std::uint64_t at = 0;
    unsigned char h[10];
    for (int n = 0; n < kMaxTags && file.Read(at, h, sizeof h) && std::memcmp(h, "ID3", 3) == 0; ++n) {
        if (h[6] & 0x80 || h[7] & 0x80 || h[8] & 0x80 || h[9] & 0x80)
            break; // not a tag: the frame search passes over it
        const std::uint64_t size = static_cast<std::uint64_t>(h[6]) << 21 | h[7] << 14 | h[8] << 7 | h[9];
        at += 10 + size + ((h[5] & 0x10) ? 10 : 0);
    }
    return at;
}

// Moves *end before the tags at the end of the file: ID3v1, APE and Lyrics3.
// When none is left, the mixer's own tag reader finds nothing to read there.
bool PeelTrailingTags(const CFile& file, std::uint64_t start, std::uint64_t* end, std::string* why)
{
    for (int n = 0; n < kMaxTags; ++n) {
        const std::uint64_t length = *end - start;
        if (length >= 128 && file.Matches(*end - 128, "TAG")) {
            *end -= 128;
            continue;
        }
        unsigned char tail[32];
        if (length >= 32 && file.Read(*end - 32, tail, sizeof tail) && std::memcmp(tail, "APETAGEX", 8) == 0) {
            // The footer's size counts the items and the footer; a header
            // may come before them.
            const std::uint64_t size = Le32(tail + 12) + ((Le32(tail + 20) & 0x80000000u) ? 32u : 0u);
            if (Le32(tail + 12) < 32 || size > length)
                return Refuse(why, "a damaged APE tag");
            *end -= size;
            continue;
        }
        if (length >= 15 && file.Read(*end - 15, tail, 15) && std::memcmp(tail + 6, "LYRICS", 6) == 0 &&
            (std::memcmp(tail + 12, "200", 3) == 0 || std::memcmp(tail + 12, "END", 3) == 0)) {
            std::uint64_t begin = 0;
            if (tail[12] == '2') {
                // Six decimal digits: the size before the size field.
                std::uint64_t size = 0;
                for (int i = 0; i < 6; ++i) {
                    if (tail[i] < '0' || tail[i] > '9')
                        return Refuse(why, "a damaged Lyrics3 tag");
                    size = size * 10 + (tail[i] - '0');
                }
                if (size + 15 > length || !file.Matches(*end - 15 - size, "LYRICSBEGIN"))
                    return Refuse(why, "a damaged Lyrics3 tag");
                begin = *end - 15 - size;
            } else {
                // Version 1 has no size: its start is searched for, within
                // its largest size.
                const std::size_t span = static_cast<std::size_t>(std::min<std::uint64_t>(length, 5100 + 20));
                std::vector<unsigned char> bytes(span);
                if (!file.Read(*end - span, bytes.data(), span))
                    return Refuse(why, "a damaged Lyrics3 tag");
                static const char kBegin[] = "LYRICSBEGIN";
                const auto found = std::find_end(bytes.begin(), bytes.end() - 9, kBegin, kBegin + 11);
                if (found == bytes.end() - 9)
                    return Refuse(why, "a damaged Lyrics3 tag");
                begin = *end - span + static_cast<std::uint64_t>(found - bytes.begin());
            }
            *end = begin;
            continue;
        }
        if (length >= 48 && file.Matches(*end - 48, "Brava Software Inc."))
            return Refuse(why, "a MusicMatch tag");
        return true;
    }
    return Refuse(why, "too many tags");
}

// The first frame within kFrameSearch bytes of `from` that a frame of the
// same stream follows (or that ends the audio): the decoder takes the rest of
// the stream by this first frame.
bool FindFirstFrame(const CFile& file, std::uint64_t from, std::uint64_t end, std::uint64_t* first)
{
    if (from >= end)
        return false;
    const std::uint64_t searchEnd = std::min(end, from + kFrameSearch);
    const std::uint64_t readEnd = std::min(end, searchEnd + kMaxMpegFrameBytes + 4);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(readEnd - from));
    if (!file.Read(from, bytes.data(), bytes.size()))
        return false;
    for (std::uint64_t at = from; at + 4 <= searchEnd; ++at) {
        const unsigned char* h = bytes.data() + (at - from);
        MpegFrame frame;
        if (h[0] != 0xFF || !ParseMpegFrameHeader(h, &frame))
            continue;
        const std::uint64_t next = at + frame.bytes;
        if (next == end) {
            *first = at;
            return true;
        }
        MpegFrame following;
        if (next + 4 <= readEnd && ParseMpegFrameHeader(bytes.data() + (next - from), &following) &&
            SameMpegStream(frame, following)) {
            *first = at;
            return true;
        }
    }
    return false;
}

bool InspectMpeg(const CFile& file, MusicView* view, std::string* why)
{
    const std::uint64_t start = SkipLeadingTags(file);
    if (start >= file.Size())
        return Refuse(why, "not a WAV, AIFF or MPEG audio file");
    std::uint64_t end = file.Size();
    if (!PeelTrailingTags(file, start, &end, why))
        return false;
    std::uint64_t first = 0;
    if (!FindFirstFrame(file, start, end, &first))
        return Refuse(why, "not a WAV, AIFF or MPEG audio file");
    view->header.clear();
    view->format = MusicFormat::Mpeg;
    view->offset = first;
    view->length = end - first;
    return true;
}

} // namespace

bool ParseMpegFrameHeader(const unsigned char* h, MpegFrame* frame)
{
    static const unsigned kBitrates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const unsigned kRates[3] = {44100, 48000, 32000};
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return false;
    const unsigned version = (h[1] >> 3) & 3u;
    const unsigned layerBits = (h[1] >> 1) & 3u;
    const unsigned bitrateIndex = h[2] >> 4;
    const unsigned rateIndex = (h[2] >> 2) & 3u;
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return false;
    frame->version = version;
    frame->layer = 4 - layerBits;
    frame->rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    frame->mono = (h[3] >> 6) == 3;
    const unsigned bitrate = kBitrates[version == 3 ? 0 : 1][frame->layer - 1][bitrateIndex] * 1000;
    const unsigned padding = (h[2] >> 1) & 1u;
    if (frame->layer == 1) {
        frame->bytes = (12 * bitrate / frame->rate + padding) * 4;
        frame->samples = 384;
    } else if (frame->layer == 3 && version != 3) {
        frame->bytes = 72 * bitrate / frame->rate + padding;
        frame->samples = 576;
    } else {
        frame->bytes = 144 * bitrate / frame->rate + padding;
        frame->samples = 1152;
    }
    return true;
}

bool SameMpegStream(const MpegFrame& a, const MpegFrame& b)
{
    return a.version == b.version && a.layer == b.layer && a.rate == b.rate && a.mono == b.mono;
}

bool InspectMusicFile(int fd, MusicView* view, std::string* why)
{
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < 0)
        return Refuse(why, "cannot read the file");
    const CFile file(fd, static_cast<std::uint64_t>(st.st_size));
    // The file's leading bytes tell its format; the name's extension is not
    // asked, as a renamed file is still played by what it holds.
    if (file.Matches(0, "RIFF"))
        return file.Matches(8, "WAVE") ? InspectWave(file, view, why)
                                       : Refuse(why, "a RIFF file that holds no WAV sound");
    if (file.Matches(0, "FORM"))
        return InspectAiff(file, view, why);
    for (const char* other : {"OggS", "fLaC", "MThd"})
        if (file.Matches(0, other))
            return Refuse(why, std::string("a format that is not played (") + other + ")");
    return InspectMpeg(file, view, why);
}
