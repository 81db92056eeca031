// The own music path on any bytes: the file's check, then the mixer's open of
// what it passed and a short decode, mixed by SDL's disk audio driver into
// /dev/null as fast as it can. A crash or a hang (the fuzzer's timeout) in the
// mixer is a finding too, and so is one allocation above 64 MB
// (tests/fuzz/music.flags): within the checked rates and channels the mixer's
// buffers stay at a few MB, where a 1 Hz file had it ask for 180 MB at once.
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

std::atomic<int> g_mixes{0};

void CountMix(void*, Uint8*, int) { ++g_mixes; }

// What the check passes on lies within the file.
void CheckView(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0)
        std::abort();
    MusicView view;
    std::string why;
    const bool ok = InspectMusicFile(fd, &view, &why);
    close(fd);
    if (ok != why.empty())
        __builtin_trap();
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (ok && (view.length == 0 || view.offset > size || view.length > size - view.offset ||
               view.header.empty() != (view.format == MusicFormat::Mpeg)))
        __builtin_trap();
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
    while (g_mixes - start < 4 && Mix_PlayingMusic())
        SDL_Delay(1);
    stream->Length();
    stream->Seek(500);
    stream->Position();
    stream->Close();
    return 0;
}
