#include "platform/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

constexpr int kAmbientChannel = 0;

bool g_open = false;
bool g_failed = false;
Mix_Chunk* g_chunk = nullptr;
// The ambient chunk's samples. The loader keeps the buffer it converted the
// file in, sized for its largest intermediate step: four times the samples
// played for the built-in sound, 3 MB for nothing.
std::vector<Uint8> g_samples;
unsigned int g_waveOutVolume = 0xFFFFFFFFu;

bool OpenDevice()
{
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads,
    // leaving the program unkillable by a plain kill or a session's end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void ApplyVolume()
{
    if (!g_open)
        return;
    const unsigned int left = g_waveOutVolume & 0xFFFFu;
    const unsigned int right = (g_waveOutVolume >> 16) & 0xFFFFu;
    const unsigned int loudest = left > right ? left : right;
    Mix_Volume(kAmbientChannel, static_cast<int>(loudest * MIX_MAX_VOLUME / 0xFFFFu));
    if (loudest == 0) {
        Mix_SetPanning(kAmbientChannel, 255, 255);
        return;
    }
    Mix_SetPanning(kAmbientChannel, static_cast<Uint8>(left * 255u / loudest),
                   static_cast<Uint8>(right * 255u / loudest));
}

} // namespace

bool SoundOpen()
{
    if (g_open)
        return true;
    if (g_failed)
        return false;
    if (!OpenDevice()) {
        // No sound device: run silent through SDL's dummy driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!OpenDevice()) {
            std::fprintf(stderr, "tidelume: no audio: %s\n", SDL_GetError());
            g_failed = true;
            return false;
        }
    }
    Mix_AllocateChannels(8);
    // Other sounds played on "any free channel" never take the ambient one.
    Mix_ReserveChannels(kAmbientChannel + 1);
    g_open = true;
    // The mixer's thread plays from buffers that the process's clean-up
    // frees (the samples above among them): however the program ends, the
    // device closes first. Registered after those statics were made, the
    // handler runs before they go.
    static const bool closeAtExit = std::atexit(SoundClose) == 0;
    (void)closeAtExit;
    ApplyVolume();
    return true;
}

namespace {

void FreeAmbientChunk()
{
    if (g_chunk) {
        Mix_FreeChunk(g_chunk);
        g_chunk = nullptr;
    }
    g_samples.clear();
    g_samples.shrink_to_fit();
}

// The WAV file converted to the device's format, in a buffer of its own size.
Mix_Chunk* LoadRightSized(const std::string& path)
{
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded || loaded->alen == 0)
        return loaded;
    try {
        g_samples.assign(loaded->abuf, loaded->abuf + loaded->alen);
    } catch (const std::bad_alloc&) {
        return loaded;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(g_samples.data(), static_cast<Uint32>(g_samples.size()));
    if (!chunk) {
        g_samples.clear();
        g_samples.shrink_to_fit();
        return loaded;
    }
    Mix_FreeChunk(loaded);
    return chunk;
}

} // namespace

bool PlayLoopingSound(const std::string& path)
{
    if (!SoundOpen())
        return false;
    Mix_HaltChannel(kAmbientChannel);
    FreeAmbientChunk();
    g_chunk = LoadRightSized(path);
    if (!g_chunk) {
        std::fprintf(stderr, "tidelume: cannot play %s: %s\n", path.c_str(), Mix_GetError());
        return false;
    }
    ApplyVolume();
    return Mix_PlayChannel(kAmbientChannel, g_chunk, -1) == kAmbientChannel;
}

void StopLoopingSound()
{
    if (g_open)
        Mix_HaltChannel(kAmbientChannel);
}

void SetWaveOutVolume(unsigned int leftRight)
{
    g_waveOutVolume = leftRight;
    ApplyVolume();
}

unsigned int GetWaveOutVolume()
{
    return g_waveOutVolume;
}

unsigned int WaveOutVolumeForSetting(int volumeSetting)
{
    const int held = volumeSetting < 0 ? 0 : (volumeSetting > 0xFFFF ? 0xFFFF : volumeSetting);
    const unsigned int level = 0xFFFFu - static_cast<unsigned int>(held);
    return level | (level << 16);
}

void SoundClose()
{
    if (!g_open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Own MPEG audio plays through the music hook: it is taken off too, and
    // its player sees the track as stopped.
    Mix_HookMusic(nullptr, nullptr);
    FreeAmbientChunk();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}
