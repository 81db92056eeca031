#pragma once
// The check of an own music file before the mixer sees it. The mixer's
// loaders trust what a file says about itself: a WAV's loop count or channel
// count, an AIFF's name chunk size, an MP3 tag's frame sizes; one such number
// crashes them, and a sample rate of 1 Hz has them resample seconds of sound
// into gigabytes. So the mixer never reads a header from the file: it is given
// a view of it that was checked here,
// - for WAV and AIFF, a header written here from the checked values (channels,
//   sample rate, sample format, the samples' place within the file), followed
//   by the file's samples; every other chunk is left out (a WAV's 64-bit float
//   samples are handed over as 32-bit floats, which the mixer decodes
//   safely);
// - for MPEG audio, the file from its first frame to the end of its last,
//   without the tags around them; the program decodes it itself
//   (platform/MpegDecoder.h), frame by checked frame.
// Other formats (Ogg, FLAC, MIDI, tracker modules...) are refused: the file
// dialog offers none of them, and the mixer would hand them to loaders whose
// input cannot be vouched for from a header.
#include <cstdint>
#include <string>
#include <vector>

enum class MusicFormat { Wave, Aiff, Mpeg };

struct MusicView {
    MusicFormat format = MusicFormat::Wave;
    // Bytes that come first, made here (empty for MPEG audio).
    std::vector<unsigned char> header;
    // Then this range of the file.
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    // The range holds 64-bit float samples, which the mixer gets as 32-bit
    // floats, converted as they are read (the header says 32 bits): what
    // follows the header is half the range's length.
    bool narrowDoubles = false;
};

// The sample rates played: from the lowest rate in use (old 4 kHz recordings)
// to the highest that audio interfaces offer. The mixer resamples a block of
// 4096 frames at a time to 44.1 kHz, so the lowest rate bounds that block.
constexpr int kMinMusicRate = 4000;
constexpr int kMaxMusicRate = 384000;
// The most channels the mixer converts.
constexpr int kMaxMusicChannels = 8;

// An MPEG audio frame header's values.
struct MpegFrame {
    unsigned version = 0; // the header's version bits: 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
    unsigned layer = 0;   // 1..3
    unsigned rate = 0;
    bool mono = false;
    std::uint32_t bytes = 0;
    std::uint32_t samples = 0; // per channel
};

// Longer than any MPEG frame (2881 bytes: layer II at 160 kbit/s and 8 kHz).
constexpr std::uint32_t kMaxMpegFrameBytes = 4096;

// Reads the 4 bytes at h as a frame header of known length; free-format
// frames (which state no bit rate, hence no length) are not taken.
bool ParseMpegFrameHeader(const unsigned char* h, MpegFrame* frame);
// Whether two frames belong to one stream: one version, layer, rate and
// channel count.
bool SameMpegStream(const MpegFrame& a, const MpegFrame& b);

// Checks the regular file open as `fd` (reading its header, and for MPEG audio
// the first frames and the tags at its end) and describes what the mixer gets;
// false with the reason in *why when the file is not played. Never reads the
// whole file.
bool InspectMusicFile(int fd, MusicView* view, std::string* why);
