#pragma once
// MPEG audio decoded by the program itself, frame by checked frame. libmpg123
// trusts what a stream says about itself and works as long as it is told to:
// it resynchronises byte by byte over junk, parses every ID3v2 tag it meets
// (comparing each frame of a tag with those before it) and allocates what a
// tag declares. So it is handed only frames that the walk here has checked:
// - every frame is of the stream of the first (version, layer, rate and
//   channel count) and whole; free-format frames are never taken;
// - tags in the stream (ID3v2, APE, ID3v1) are passed over by their stated
//   size, never read; anything else is junk, walked byte by byte;
// - junk and tag headers are paid for from a budget that starts at
//   kJunkWindow bytes and that each frame of sound refills by
//   kJunkPerSample bytes a sample, up to kJunkWindow again: the track ends
//   where the budget runs out, so the work of a file is in proportion to the
//   sound it gives, whatever it holds.
// A frame the decoder produces no sound from is paid for as junk, and one it
// refuses ends the track. The class is plain (no thread, no audio device): the
// music stream runs it on a thread of its own, tests and the fuzz target call
// it directly and read its work counters.
#include "platform/MusicFile.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct mpg123_handle_struct;

class CMpegDecoder {
public:
    static constexpr std::uint32_t kJunkWindow = 16 * 1024;
    static constexpr std::uint32_t kJunkPerSample = 4;

    // What the walk and the decoder did, to be held against the sound.
    struct Work {
        std::uint64_t bytesWalked = 0; // frame bytes, junk bytes and tag headers
        std::uint64_t bytesFed = 0;    // handed to libmpg123
        std::uint64_t framesFed = 0;
        std::uint64_t silentFrames = 0; // fed, but gave no samples
        std::uint64_t tagsSkipped = 0;
        std::uint64_t samples = 0; // per channel
    };

    // Decodes `length` bytes of the open file `fd` (not owned) from `offset`,
    // a range whose first frame InspectMusicFile found.
    CMpegDecoder(int fd, std::uint64_t offset, std::uint64_t length);
    ~CMpegDecoder();
    CMpegDecoder(const CMpegDecoder&) = delete;
    CMpegDecoder& operator=(const CMpegDecoder&) = delete;

    // Reads the first frame and readies libmpg123; false with the reason.
    bool Start(std::string* why);
    int Rate() const { return static_cast<int>(m_first.rate); }
    int Channels() const { return m_first.mono ? 1 : 2; }
    // The track's length in samples: from the first frame's Xing or Info
    // header when it has one, else from the first frame's size. An estimate.
    std::uint64_t LengthSamples() const { return m_lengthSamples; }

    // The sound of the next frame: interleaved native-endian 16-bit samples,
    // valid until the next call. False at the end of the track (or when
    // `stop` was set, checked between frames).
    bool Next(const std::int16_t** pcm, std::size_t* samples, const std::atomic<bool>& stop);
    // Goes to the frame holding `sample`, walking frame headers from the
    // start, and has the next call to Next begin at that sample. False when
    // the track ends before it (or `stop` was set).
    bool SeekTo(std::uint64_t sample, const std::atomic<bool>& stop);

    const Work& Counters() const { return m_work; }

private:
    enum class Step { Frame, Skipped, End };
    // One step of the walk from m_at: a checked frame (in *frame), a tag or
    // junk passed over (charged to the budget), or the end of the track.
    Step Walk(MpegFrame* frame);
    // Bytes [at, at + n) of the file, buffered; nullptr past the range.
    const unsigned char* Bytes(std::uint64_t at, std::size_t n);
    bool Charge(std::uint64_t bytes);
    bool ResetDecoder();
    void ReadLength();

    int m_fd;
    std::uint64_t m_begin;
    std::uint64_t m_end;
    std::uint64_t m_audioBegin; // past a Xing or Info frame
    std::uint64_t m_at;
    bool m_inStep = false; // m_at follows a frame just taken
    std::int64_t m_budget = kJunkWindow;
    MpegFrame m_first;
    std::uint64_t m_lengthSamples = 0;
    std::uint64_t m_samplesToDrop = 0; // of the next frames, after a seek
    mpg123_handle_struct* m_handle = nullptr;
    std::vector<unsigned char> m_buffer;
    std::uint64_t m_bufferAt = 0;
    std::size_t m_bufferBytes = 0;
    Work m_work;
};
