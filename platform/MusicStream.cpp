#include "platform/MusicStream.h"

#include "platform/RegularFile.h"
#include "platform/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kNormalVolume = 1000;

// The name's extension is the first guess, as the mixer makes it when it opens
// a file by name; other names are told by their content.
Mix_MusicType TypeByExtension(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return MUS_NONE;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "mp3")
        return MUS_MP3;
    if (ext == "wav")
        return MUS_WAV;
    if (ext == "ogg")
        return MUS_OGG;
    if (ext == "flac")
        return MUS_FLAC;
    return MUS_NONE;
}

class CMixerMusicStream : public CMusicStream {
public:
    ~CMixerMusicStream() override { Close(); }

    bool Open(const std::string& path, std::string* why) override
    {
        Close();
        if (!SoundOpen()) {
            *why = "no audio device";
            return false;
        }
        // Only a regular file: a FIFO would block the window in open(), a
        // device such as /dev/zero would be read without end.
        const int fd = OpenRegularFile(path, why);
        if (fd < 0)
            return false;
        FILE* file = fdopen(fd, "rb");
        if (!file) {
            close(fd);
            *why = "cannot read the file";
            return false;
        }
        SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
        if (!source) {
            std::fclose(file);
            *why = SDL_GetError();
            return false;
        }
        m_music = Mix_LoadMUSType_RW(source, TypeByExtension(path), SDL_TRUE);
        if (!m_music) {
            *why = Mix_GetError();
            return false;
        }
        m_positionMs = 0;
        return true;
    }

    void Close() override
    {
        if (!m_music)
            return;
        if (m_started)
            Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_started = false;
        m_positionMs = 0;
    }

    void Play() override
    {
        if (!m_music || m_started)
            return;
        ApplyVolume();
        if (Mix_PlayMusic(m_music, 0) != 0)
            return;
        if (m_positionMs > 0)
            Mix_SetMusicPosition(m_positionMs / 1000.0);
        m_started = true;
        m_startTicks = SDL_GetTicks();
        m_startPositionMs = m_positionMs;
    }

    void Stop() override
    {
        if (!m_started)
            return;
        m_positionMs = Position();
        Mix_HaltMusic();
        m_started = false;
    }

    void Seek(int positionMs) override
    {
        if (!m_music)
            return;
        m_positionMs = std::max(positionMs, 0);
        if (m_started && Mix_PlayingMusic()) {
            Mix_SetMusicPosition(m_positionMs / 1000.0);
            m_startTicks = SDL_GetTicks();
            m_startPositionMs = m_positionMs;
        }
    }

    int Position() const override
    {
        if (!m_music)
            return 0;
        if (!m_started)
            return m_positionMs;
        const double seconds = Mix_GetMusicPosition(m_music);
        if (seconds >= 0.0)
            return static_cast<int>(seconds * 1000.0);
        // The decoder cannot tell: count the time since the start.
        return m_startPositionMs + static_cast<int>(SDL_GetTicks() - m_startTicks);
    }

    int Length() const override
    {
        if (!m_music)
            return 0;
        const double seconds = Mix_MusicDuration(m_music);
        return seconds > 0.0 ? static_cast<int>(seconds * 1000.0) : 0;
    }

    bool HasEnded() const override { return m_music && m_started && !Mix_PlayingMusic(); }

    void SetVolume(int volume) override
    {
        m_volume = std::clamp(volume, 0, kNormalVolume);
        if (m_music)
            ApplyVolume();
    }

    int Volume() const override { return m_volume; }

private:
    void ApplyVolume() const { Mix_VolumeMusic(m_volume * MIX_MAX_VOLUME / kNormalVolume); }

    Mix_Music* m_music = nullptr;
    bool m_started = false;
    int m_positionMs = 0;
    int m_startPositionMs = 0;
    Uint32 m_startTicks = 0;
    int m_volume = kNormalVolume;
};

} // namespace

std::unique_ptr<CMusicStream> CreateMixerMusicStream()
{
    return std::make_unique<CMixerMusicStream>();
}
