#include "platform/MpegDecoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// Read from the file at a time: many small frames, or a stretch of junk.
constexpr std::size_t kBufferBytes = 64 * 1024;
// Junk looked through at a time for the next byte that may start a frame or
// a tag.
constexpr std::size_t kScanBytes = 4096;
// Frames walked between looks at the stop flag while seeking.
constexpr int kFramesPerStopCheck = 256;

std::uint32_t Be32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
std::uint32_t Le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
}

bool MayStartSomething(unsigned char c)
{
    return c == 0xFF || c == 'I' || c == 'A' || c == 'T';
}

} // namespace

CMpegDecoder::CMpegDecoder(int fd, std::uint64_t offset, std::uint64_t length)
    : m_fd(fd), m_begin(offset), m_end(offset + length), m_audioBegin(offset), m_at(offset), m_buffer(kBufferBytes)
{
}

CMpegDecoder::~CMpegDecoder()
{
    if (m_handle)
        mpg123_delete(m_handle);
}

const unsigned char* CMpegDecoder::Bytes(std::uint64_t at, std::size_t n)
{
    if (at >= m_end || n > m_end - at || n > kBufferBytes)
        return nullptr;
    if (at >= m_bufferAt && at + n <= m_bufferAt + m_bufferBytes)
        return m_buffer.data() + (at - m_bufferAt);
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kBufferBytes, m_end - at));
    std::size_t got = 0;
    while (got < want) {
        const ssize_t r = pread(m_fd, m_buffer.data() + got, want - got, static_cast<off_t>(at + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break; // the file shrank or cannot be read: the track ends there
        got += static_cast<std::size_t>(r);
    }
    m_bufferAt = at;
    m_bufferBytes = got;
    return got >= n ? m_buffer.data() : nullptr;
}

bool CMpegDecoder::Charge(std::uint64_t bytes)
{
    m_work.bytesWalked += bytes;
    m_budget -= static_cast<std::int64_t>(bytes);
    return m_budget > 0;
}

bool CMpegDecoder::ResetDecoder()
{
    return mpg123_open_feed(m_handle) == MPG123_OK;
}

void CMpegDecoder::ReadLength()
{
    // A Xing or Info header sits in a layer III frame after its side info
    // and counts the frames; the frame holds no sound and is not played.
    const unsigned char* h = Bytes(m_begin, m_first.bytes);
    if (h && m_first.layer == 3) {
        const bool mpeg1 = m_first.version == 3;
        const std::size_t sideInfo = mpeg1 ? (m_first.mono ? 17 : 32) : (m_first.mono ? 9 : 17);
        const std::size_t at = 4 + ((h[1] & 1) ? 0 : 2) + sideInfo;
        if (at + 12 <= m_first.bytes && (std::memcmp(h + at, "Xing", 4) == 0 || std::memcmp(h + at, "Info", 4) == 0)) {
            m_audioBegin = m_at = m_begin + m_first.bytes;
            if (Be32(h + at + 4) & 1u) {
                m_lengthSamples = static_cast<std::uint64_t>(Be32(h + at + 8)) * m_first.samples;
                return;
            }
        }
    }
    m_lengthSamples = (m_end - m_begin) / m_first.bytes * m_first.samples;
}

bool CMpegDecoder::Start(std::string* why)
{
    const unsigned char* h = Bytes(m_begin, 4);
    if (!h || !ParseMpegFrameHeader(h, &m_first)) {
        *why = "not a WAV, AIFF or MPEG audio file";
        return false;
    }
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    // Quiet (the program reports a refused file itself in one line), no
    // resynchronisation, no tags and no Xing header read: the walk has done
    // all that. Whole frames are fed, so none is held back to look ahead.
    if (!m_handle ||
        mpg123_param(m_handle, MPG123_FLAGS,
                     MPG123_QUIET | MPG123_NO_RESYNC | MPG123_SKIP_ID3V2 | MPG123_IGNORE_INFOFRAME |
                         MPG123_IGNORE_STREAMLENGTH | MPG123_NO_PEEK_END | MPG123_NO_READAHEAD |
                         MPG123_NO_FRANKENSTEIN,
                     0) != MPG123_OK ||
        mpg123_param(m_handle, MPG123_RESYNC_LIMIT, 0, 0) != MPG123_OK || mpg123_format_none(m_handle) != MPG123_OK ||
        mpg123_format(m_handle, static_cast<long>(m_first.rate), m_first.mono ? MPG123_MONO : MPG123_STEREO,
                      MPG123_ENC_SIGNED_16) != MPG123_OK ||
        !ResetDecoder()) {
        *why = "the MPEG audio decoder cannot start";
        return false;
    }
    ReadLength();
    m_inStep = true; // the check found the first frame followed by another
    return true;
}

CMpegDecoder::Step CMpegDecoder::Walk(MpegFrame* frame)
{
    const unsigned char* h = Bytes(m_at, 4);
    if (!h)
        return Step::End;
    MpegFrame f;
    if (ParseMpegFrameHeader(h, &f) && SameMpegStream(f, m_first)) {
        if (f.bytes > m_end - m_at)
            return Step::End; // cut short
        // Out of step (after junk or a tag) a frame is taken only when
        // another of its stream follows, as in the first frame's search.
        MpegFrame next;
        const std::uint64_t after = m_at + f.bytes;
        const unsigned char* n = Bytes(after, 4);
        if (m_inStep || after == m_end || (n && ParseMpegFrameHeader(n, &next) && SameMpegStream(next, m_first))) {
            *frame = f;
            return Step::Frame;
        }
    }
    m_inStep = false;
    // Tags are passed over by their size: their contents are never needed.
    if (const unsigned char* t = Bytes(m_at, 10);
        t && std::memcmp(t, "ID3", 3) == 0 && t[3] >= 2 && t[3] <= 4 && t[4] != 0xFF &&
        !((t[6] | t[7] | t[8] | t[9]) & 0x80)) {
        const std::uint64_t size = static_cast<std::uint64_t>(t[6]) << 21 | t[7] << 14 | t[8] << 7 | t[9];
        ++m_work.tagsSkipped;
        if (!Charge(10))
            return Step::End;
        m_at += 10 + size + ((t[5] & 0x10) ? 10 : 0);
        return Step::Skipped;
    }
    if (const unsigned char* t = Bytes(m_at, 32); t && std::memcmp(t, "APETAGEX", 8) == 0 && Le32(t + 12) >= 32) {
        // A header is followed by the items and the footer that its size
        // counts; a footer alone comes after the items, walked as junk.
        const bool header = Le32(t + 20) & 0x20000000u;
        ++m_work.tagsSkipped;
        if (!Charge(32))
            return Step::End;
        m_at += 32 + (header ? Le32(t + 12) : 0);
        return Step::Skipped;
    }
    if (const unsigned char* t = Bytes(m_at, 128); t && std::memcmp(t, "TAG", 3) == 0) {
        ++m_work.tagsSkipped;
        if (!Charge(128))
            return Step::End;
        m_at += 128;
        return Step::Skipped;
    }
    // Junk: up to the next byte that may start a frame or a tag.
    const std::size_t span = static_cast<std::size_t>(std::min<std::uint64_t>(kScanBytes, m_end - m_at));
    const unsigned char* j = Bytes(m_at, span);
    if (!j)
        return Step::End;
    std::size_t skip = 1;
    while (skip < span && !MayStartSomething(j[skip]))
        ++skip;
    m_at += skip;
    return Charge(skip) ? Step::Skipped : Step::End;
}

bool CMpegDecoder::Next(const std::int16_t** pcm, std::size_t* samples, const std::atomic<bool>& stop)
{
    if (!m_handle)
        return false;
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(Channels());
    bool fedSilent = false; // a frame was fed that gave no sound yet
    while (!stop.load(std::memory_order_relaxed)) {
        off_t number = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(m_handle, &number, &audio, &bytes);
        if (result == MPG123_NEW_FORMAT)
            continue;
        if (result == MPG123_OK && bytes >= frameBytes) {
            const std::size_t count = bytes / frameBytes;
            m_work.samples += count;
            m_budget = std::min<std::int64_t>(kJunkWindow, m_budget + static_cast<std::int64_t>(count * kJunkPerSample));
            fedSilent = false;
            const std::size_t drop = static_cast<std::size_t>(std::min<std::uint64_t>(m_samplesToDrop, count));
            m_samplesToDrop -= drop;
            if (drop == count)
                continue;
            *pcm = reinterpret_cast<const std::int16_t*>(audio) + drop * Channels();
            *samples = count - drop;
            return true;
        }
        if (result != MPG123_OK && result != MPG123_NEED_MORE)
            return false; // a frame the decoder refuses ends the track
        if (fedSilent) {
            // The frame fed last gave no sound: its decoding is paid for as
            // junk of the largest frame's size.
            ++m_work.silentFrames;
            m_budget -= kMaxMpegFrameBytes;
            if (m_budget <= 0)
                return false;
        }
        MpegFrame frame;
        Step step;
        while ((step = Walk(&frame)) == Step::Skipped)
            if (stop.load(std::memory_order_relaxed))
                return false;
        if (step == Step::End)
            return false;
        const unsigned char* body = Bytes(m_at, frame.bytes);
        if (!body)
            return false;
        m_at += frame.bytes;
        m_inStep = true;
        m_work.bytesWalked += frame.bytes;
        m_work.bytesFed += frame.bytes;
        ++m_work.framesFed;
        fedSilent = true;
        if (mpg123_feed(m_handle, body, frame.bytes) != MPG123_OK)
            return false;
    }
    return false;
}

bool CMpegDecoder::SeekTo(std::uint64_t sample, const std::atomic<bool>& stop)
{
    if (!m_handle || !ResetDecoder())
        return false;
    // From the start, frame by frame; layer III frames lean on the ones
    // before them (the bit reservoir), so decoding starts two frames early
    // and their samples are dropped.
    m_at = m_audioBegin;
    m_inStep = true;
    m_budget = kJunkWindow;
    m_samplesToDrop = 0;
    std::uint64_t done = 0;
    // The frame two before, for layer III.
    std::uint64_t before[2] = {m_audioBegin, m_audioBegin};
    std::uint64_t beforeDone[2] = {0, 0};
    for (int n = 1;; ++n) {
        if (n % kFramesPerStopCheck == 0 && stop.load(std::memory_order_relaxed))
            return false;
        MpegFrame frame;
        const Step step = Walk(&frame);
        if (step == Step::End)
            return false;
        if (step == Step::Skipped)
            continue;
        if (done + frame.samples > sample)
            break;
        before[0] = before[1];
        beforeDone[0] = beforeDone[1];
        before[1] = m_at;
        beforeDone[1] = done;
        done += frame.samples;
        m_budget = std::min<std::int64_t>(kJunkWindow, m_budget + static_cast<std::int64_t>(frame.samples * kJunkPerSample));
        m_at += frame.bytes;
        m_inStep = true;
    }
    if (m_first.layer == 3) {
        m_at = before[0];
        done = beforeDone[0];
    }
    m_samplesToDrop = sample - done;
    m_inStep = true;
    return true;
}
