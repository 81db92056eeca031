// The own music path on any bytes: the file's check, then the mixer's open of
// what it passed and a short decode, mixed by SDL's disk audio driver into
// /dev/null as fast as it can. A crash or a hang (the fuzzer's timeout) in the
// mixer is a finding too, and so is one allocation above 64 MB
// (tests/fuzz/music.flags): within the checked rates and channels the mixer's
// buffers stay at a few MB, where a 1 Hz file had it ask for 180 MB at once.
// MPEG audio is also decoded to its end as the program plays it, and the
// work of that decoding must stay in proportion to the sound it gives: junk
// walked byte by byte, stacked tags or frames that give no sound, beyond a
// fixed allowance, are findings at these sizes.
#include "platform/MpegDecoder.h"
#include "platform/MusicFile.h"
#include "platform/MusicStream.h"
#include "tests/fuzz/FuzzFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file's decoding may cost beyond its sound: a window of junk (and
// the largest frame a step can overrun it by), whatever the program's own
// limits are. Per sample, frames of up to 4 bytes (MPEG-2.5 layer I at
// 256 kbit/s) and as much again of junk; decoding a frame, at least one for
// every 128 samples.
constexpr std::uint64_t kFixedBytes = 24 * 1024;
constexpr std::uint64_t kBytesPerSample = 8;
constexpr std::uint64_t kFixedFrames = 32;
constexpr std::uint64_t kSamplesPerFrame = 128;

std::atomic<int> g_mixes{0};

void CountMix(void*, Uint8*, int) { ++g_mixes; }

// What the check passes on lies within the file; MPEG audio decodes with
// work in proportion to its sound.
void CheckView(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0)
        std::abort();
    MusicView view;
    std::string why;
    const bool ok = InspectMusicFile(fd, &view, &why);
    if (ok != why.empty())
        __builtin_trap();
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (ok && (view.length == 0 || view.offset > size || view.length > size - view.offset ||
               view.header.empty() != (view.format == MusicFormat::Mpeg)))
        __builtin_trap();
    if (ok && view.format == MusicFormat::Mpeg) {
        CMpegDecoder decoder(fd, view.offset, view.length);
        const std::atomic<bool> stop{false};
        if (decoder.Start(&why)) {
            const std::int16_t* pcm = nullptr;
            std::size_t samples = 0;
            while (decoder.Next(&pcm, &samples, stop))
                if (samples == 0 || pcm == nullptr)
                    __builtin_trap();
            const CMpegDecoder::Work& work = decoder.Counters();
            if (work.bytesWalked > kFixedBytes + kBytesPerSample * work.samples ||
                work.framesFed > kFixedFrames + work.samples / kSamplesPerFrame || work.bytesFed > work.bytesWalked)
                __builtin_trap();
        }
    }
    close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<CMusicStream> stream = CreateMixerMusicStream();
    const std::string path = fuzz::WriteInput("music", data, size);
    CheckView(path);
    std::string why;
    if (!stream->Open(path, &why)) {
        if (why.empty())
            __builtin_trap();
        return 0;
    }
    Mix_SetPostMix(CountMix, nullptr);
    const int start = g_mixes;
    stream->Play();
    // Four mixes of 2048 frames, or the end of a shorter track.
    while (g_mixes - start < 4 && !stream->HasEnded())
        SDL_Delay(1);
    stream->Length();
    stream->Seek(500);
    stream->Position();
    stream->Close();
    return 0;
}
