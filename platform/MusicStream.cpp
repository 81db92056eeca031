#include "platform/MusicStream.h"

#include "platform/MusicFile.h"
#include "platform/RegularFile.h"
#include "platform/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kNormalVolume = 1000;

Mix_MusicType MixerType(MusicFormat format)
{
    switch (format) {
    case MusicFormat::Wave:
    case MusicFormat::Aiff: return MUS_WAV;
    case MusicFormat::Mpeg: return MUS_MP3;
    }
    return MUS_NONE;
}

// What the mixer reads: the checked view of a file (platform/MusicFile.h),
// its made header and then its range of the file. Read from the audio thread
// while the music plays, hence by offset.
struct ViewSource {
    int fd = -1;
    MusicView view;
    Sint64 position = 0;
};

ViewSource& SourceOf(SDL_RWops* rw) { return *static_cast<ViewSource*>(rw->hidden.unknown.data1); }

Sint64 ViewSize(SDL_RWops* rw)
{
    const ViewSource& source = SourceOf(rw);
    return static_cast<Sint64>(source.view.header.size() + source.view.length);
}

Sint64 ViewSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    ViewSource& source = SourceOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? source.position : ViewSize(rw);
    if (offset < -base || offset > INT64_MAX - base)
        return SDL_SetError("seek out of range");
    source.position = base + offset;
    return source.position;
}

size_t ViewRead(SDL_RWops* rw, void* ptr, size_t size, size_t maxnum)
{
    ViewSource& source = SourceOf(rw);
    if (size == 0 || maxnum > SIZE_MAX / size)
        return 0;
    const Sint64 total = ViewSize(rw);
    const size_t wanted = std::min<Uint64>(size * maxnum, source.position < total ? total - source.position : 0);
    auto* out = static_cast<unsigned char*>(ptr);
    size_t done = 0;
    const std::vector<unsigned char>& header = source.view.header;
    while (done < wanted) {
        const Uint64 at = static_cast<Uint64>(source.position);
        ssize_t got;
        if (at < header.size()) {
            got = static_cast<ssize_t>(std::min<Uint64>(wanted - done, header.size() - at));
            std::memcpy(out + done, header.data() + at, static_cast<size_t>(got));
        } else {
            got = pread(source.fd, out + done, wanted - done,
                        static_cast<off_t>(source.view.offset + (at - header.size())));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break; // the file shrank or cannot be read: the music ends here
        }
        done += static_cast<size_t>(got);
        source.position += got;
    }
    return done / size;
}

size_t ViewWrite(SDL_RWops*, const void*, size_t, size_t)
{
    SDL_SetError("read only");
    return 0;
}

int ViewClose(SDL_RWops* rw)
{
    ViewSource* source = &SourceOf(rw);
    close(source->fd);
    delete source;
    SDL_FreeRW(rw);
    return 0;
}

// Owns fd from here on, also when it fails.
SDL_RWops* OpenView(int fd, MusicView view)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        close(fd);
        return nullptr;
    }
    rw->size = ViewSize;
    rw->seek = ViewSeek;
    rw->read = ViewRead;
    rw->write = ViewWrite;
    rw->close = ViewClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new ViewSource{fd, std::move(view), 0};
    rw->hidden.unknown.data2 = nullptr;
    return rw;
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
        MusicView view;
        if (!InspectMusicFile(fd, &view, why)) {
            close(fd);
            return false;
        }
        const Mix_MusicType type = MixerType(view.format);
        SDL_RWops* source = OpenView(fd, std::move(view));
        if (!source) {
            *why = SDL_GetError();
            return false;
        }
        m_music = Mix_LoadMUSType_RW(source, type, SDL_TRUE);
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
