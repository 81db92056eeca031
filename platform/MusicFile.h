#pragma once
// The check of an own music file before the mixer sees it. The mixer's
// loaders trust what a file says about itself: a WAV's loop count or channel
// count, an AIFF's name chunk size, an MP3 tag's frame sizes; one such number
// crashes them, and a sample rate of 1 Hz has them resample seconds of sound
// into gigabytes. So the mixer never reads a header from the file: it is given
// a view of it that was checked here,
// - for WAV and AIFF, a header written here from the checked values (channels,
//   sample rate, sample format, the samples' place within the file), followed
//   by the file's samples; every other chunk is left out;
// - for MPEG audio, the file from its first frame to the end of its last,
//   without the tags around them.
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
};

// The sample rates played: from the lowest rate in use (old 4 kHz recordings)
// to the highest that audio interfaces offer. The mixer resamples a block of
// 4096 frames at a time to 44.1 kHz, so the lowest rate bounds that block.
constexpr int kMinMusicRate = 4000;
constexpr int kMaxMusicRate = 384000;
// The most channels the mixer converts.
constexpr int kMaxMusicChannels = 8;

// Checks the regular file open as `fd` (reading its header, and for MPEG audio
// the first frames and the tags at its end) and describes what the mixer gets;
// false with the reason in *why when the file is not played. Never reads the
// whole file.
bool InspectMusicFile(int fd, MusicView* view, std::string* why);
