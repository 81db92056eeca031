#include "platform/MusicStream.h"

#include "platform/MpegDecoder.h"
#include "platform/MusicFile.h"
#include "platform/RegularFile.h"
#include "platform/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kNormalVolume = 1000;

// Sound converted to the device's format, from the decoding thread to the
// audio callback: one writer, one reader, no lock. The counters only grow;
// their difference is what is held.
class CSoundRing {
public:
    explicit CSoundRing(std::size_t bytes) : m_data(bytes) {}
    // The writer's side.
    std::size_t Free() const { return m_data.size() - (m_written.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire)); }
    void Write(const Uint8* src, std::size_t n)
    {
        const std::size_t at = m_written.load(std::memory_order_relaxed) % m_data.size();
        const std::size_t first = std::min(n, m_data.size() - at);
        std::memcpy(m_data.data() + at, src, first);
        std::memcpy(m_data.data(), src + first, n - first);
        m_written.fetch_add(n, std::memory_order_release);
    }
    // The reader's side: hands `use` up to n bytes, in at most two pieces.
    template <typename Use>
    std::size_t Read(std::size_t n, Use use)
    {
        const std::size_t read = m_read.load(std::memory_order_relaxed);
        n = std::min(n, m_written.load(std::memory_order_acquire) - read);
        const std::size_t at = read % m_data.size();
        const std::size_t first = std::min(n, m_data.size() - at);
        if (first > 0)
            use(m_data.data() + at, first, 0);
        if (n > first)
            use(m_data.data(), n - first, first);
        m_read.store(read + n, std::memory_order_release);
        return n;
    }
    bool Empty() const { return m_written.load(std::memory_order_acquire) == m_read.load(std::memory_order_acquire); }
    // Only while neither side runs.
    void Clear() { m_read.store(m_written.load()); }

private:
    std::vector<Uint8> m_data;
    std::atomic<std::size_t> m_written{0};
    std::atomic<std::size_t> m_read{0};
};

// About a third of a second at 44.1 kHz in stereo: the audio callback takes
// 2048 frames (8 KB) at a time.
constexpr std::size_t kRingBytes = 64 * 1024;
constexpr std::size_t kChunkBytes = 16 * 1024;

// An MPEG audio track: decoded on a thread of its own (platform/MpegDecoder.h)
// into the ring, from which the mixer's music hook takes it. Nothing on the
// caller's thread waits for the decoder: the hook is set and removed under the
// audio lock, which the callback holds only while it copies, and the thread
// looks at its stop flag between frames.
class CMpegTrack {
public:
    CMpegTrack(int fd, const MusicView& view) : m_fd(fd), m_decoder(fd, view.offset, view.length), m_ring(kRingBytes) {}
    ~CMpegTrack()
    {
        Halt();
        if (m_convert)
            SDL_FreeAudioStream(m_convert);
        close(m_fd);
    }
    CMpegTrack(const CMpegTrack&) = delete;
    CMpegTrack& operator=(const CMpegTrack&) = delete;

    bool Start(std::string* why)
    {
        int rate = 0;
        int channels = 0;
        if (!m_decoder.Start(why))
            return false;
        if (!Mix_QuerySpec(&rate, &m_format, &channels) ||
            !(m_convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(m_decoder.Channels()), m_decoder.Rate(),
                                             m_format, static_cast<Uint8>(channels), rate))) {
            *why = SDL_GetError();
            return false;
        }
        m_deviceRate = rate;
        m_frameBytes = static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(m_format) / 8;
        m_lengthMs = static_cast<int>(std::min<std::uint64_t>(INT32_MAX, m_decoder.LengthSamples() * 1000 / m_decoder.Rate()));
        Launch(false, 0);
        return true;
    }

    // Between Halt and the next Launch neither the thread nor the hook runs.
    void Hook() { Mix_HookMusic(Mix, this); }
    void Unhook()
    {
        if (Mix_GetMusicHookData() == this)
            Mix_HookMusic(nullptr, nullptr);
    }
    bool Hooked() const { return Mix_GetMusicHookData() == this; }

    void Seek(int positionMs)
    {
        Halt();
        m_ring.Clear();
        SDL_AudioStreamClear(m_convert);
        m_played = 0;
        m_baseMs = positionMs;
        Launch(true, static_cast<std::uint64_t>(positionMs) * m_decoder.Rate() / 1000);
    }
    int Position() const
    {
        return m_baseMs + static_cast<int>(std::min<std::uint64_t>(INT32_MAX / 2, m_played.load() * 1000 / m_deviceRate));
    }
    bool AtStart() const { return m_baseMs == 0 && m_played.load() == 0; }
    int Length() const { return m_lengthMs; }
    // Everything decoded was handed to the mixer.
    bool Drained() const { return m_decoded.load() && m_ring.Empty(); }
    void SetVolume(int volume) { m_volume = volume; }

private:
    void Launch(bool seek, std::uint64_t sample)
    {
        m_stop = false;
        m_decoded = false;
        m_thread = std::thread([this, seek, sample] { Run(seek, sample); });
    }
    void Halt()
    {
        Unhook();
        if (!m_thread.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Run(bool seek, std::uint64_t sample)
    {
        if (seek && !m_decoder.SeekTo(sample, m_stop)) {
            m_decoded = true;
            return;
        }
        // The converter holds back the last few milliseconds of a rate
        // change, even when flushed: the end is padded with silence and cut
        // where the sound put in ends.
        std::uint64_t samplesIn = 0;
        std::uint64_t bytesOut = 0;
        std::uint64_t bytesWanted = UINT64_MAX;
        while (!m_stop) {
            const int ready = SDL_AudioStreamAvailable(m_convert);
            if (ready > 0 && bytesOut < bytesWanted) {
                std::size_t room = std::min(m_ring.Free(), kChunkBytes);
                room = static_cast<std::size_t>(std::min<std::uint64_t>(room, bytesWanted - bytesOut));
                room -= room % m_frameBytes;
                if (room == 0) {
                    // The ring is full: the callback takes a block every few
                    // tens of milliseconds.
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_wake.wait_for(lock, std::chrono::milliseconds(5), [this] { return m_stop.load(); });
                    continue;
                }
                const int got = SDL_AudioStreamGet(m_convert, m_chunk,
                                                   static_cast<int>(std::min<std::size_t>(room, static_cast<std::size_t>(ready))));
                if (got > 0) {
                    m_ring.Write(m_chunk, static_cast<std::size_t>(got));
                    bytesOut += static_cast<std::uint64_t>(got);
                }
                continue;
            }
            if (bytesWanted != UINT64_MAX)
                break;
            const std::int16_t* pcm = nullptr;
            std::size_t samples = 0;
            if (m_decoder.Next(&pcm, &samples, m_stop)) {
                SDL_AudioStreamPut(m_convert, pcm, static_cast<int>(samples * 2 * m_decoder.Channels()));
                samplesIn += samples;
            } else if (!m_stop) {
                std::memset(m_chunk, 0, sizeof m_chunk);
                const std::size_t padBytes = std::min(sizeof m_chunk, static_cast<std::size_t>(m_decoder.Rate() / 20) * 2 * m_decoder.Channels());
                SDL_AudioStreamPut(m_convert, m_chunk, static_cast<int>(padBytes));
                SDL_AudioStreamFlush(m_convert);
                bytesWanted = samplesIn * static_cast<std::uint64_t>(m_deviceRate) / static_cast<std::uint64_t>(m_decoder.Rate()) * m_frameBytes;
            }
        }
        if (!m_stop)
            m_decoded = true;
    }

    // The audio callback: copies what the ring holds at the music's volume.
    static void SDLCALL Mix(void* data, Uint8* stream, int len)
    {
        auto* track = static_cast<CMpegTrack*>(data);
        const std::size_t want = static_cast<std::size_t>(len) - static_cast<std::size_t>(len) % track->m_frameBytes;
        const int volume = track->m_volume.load(std::memory_order_relaxed);
        const std::size_t got = track->m_ring.Read(want, [&](const Uint8* src, std::size_t n, std::size_t at) {
            SDL_MixAudioFormat(stream + at, src, track->m_format, static_cast<Uint32>(n), volume);
        });
        track->m_played.fetch_add(got / track->m_frameBytes, std::memory_order_relaxed);
    }

    int m_fd;
    CMpegDecoder m_decoder;
    CSoundRing m_ring;
    SDL_AudioStream* m_convert = nullptr;
    SDL_AudioFormat m_format = AUDIO_S16SYS;
    int m_deviceRate = 44100;
    std::size_t m_frameBytes = 4;
    int m_lengthMs = 0;
    int m_baseMs = 0; // the position of the last seek
    std::atomic<std::uint64_t> m_played{0}; // device frames taken by the callback since then
    std::atomic<int> m_volume{SDL_MIX_MAXVOLUME};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_decoded{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Uint8 m_chunk[kChunkBytes] = {};
};

// What the mixer reads: the checked view of a file (platform/MusicFile.h),
// its made header and then its range of the file. Read from the audio thread
// while the music plays, hence by offset.
struct ViewSource {
    int fd = -1;
    MusicView view;
    Sint64 position = 0;
};

ViewSource& SourceOf(SDL_RWops* rw) { return *static_cast<ViewSource*>(rw->hidden.unknown.data1); }

// The bytes after the header: the file's range, or half of it when its
// 64-bit samples are handed over as 32-bit ones.
Uint64 HandedLength(const MusicView& view)
{
    return view.narrowDoubles ? view.length / 2 : view.length;
}

Sint64 ViewSize(SDL_RWops* rw)
{
    const ViewSource& source = SourceOf(rw);
    return static_cast<Sint64>(source.view.header.size() + HandedLength(source.view));
}

// Up to n bytes of the 32-bit float samples made from the file's 64-bit ones,
// from byte `at` of them on; what was read, 0 at the file's end, -1 on an
// error. Samples are clamped to the range the mixer plays, NaN made silence.
ssize_t ReadNarrowed(const ViewSource& source, Uint64 at, unsigned char* out, size_t n)
{
    constexpr size_t kBlock = 512; // samples at a time
    unsigned char wide[kBlock * 8];
    const Uint64 first = at / 4;
    const size_t skip = static_cast<size_t>(at % 4);
    const size_t samples = std::min<size_t>(kBlock, (skip + n + 3) / 4);
    const ssize_t got = pread(source.fd, wide, samples * 8, static_cast<off_t>(source.view.offset + first * 8));
    if (got <= 0)
        return got;
    unsigned char narrow[kBlock * 4];
    const size_t whole = static_cast<size_t>(got) / 8;
    for (size_t i = 0; i < whole; ++i) {
        std::uint64_t bits = 0;
        for (int b = 7; b >= 0; --b)
            bits = bits << 8 | wide[i * 8 + b];
        double sample = 0;
        std::memcpy(&sample, &bits, sizeof sample);
        const float value = sample != sample ? 0.0f : static_cast<float>(std::clamp(sample, -1.0, 1.0));
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        for (int b = 0; b < 4; ++b)
            narrow[i * 4 + b] = static_cast<unsigned char>(word >> (8 * b));
    }
    if (whole * 4 <= skip)
        return 0; // the file shrank to within a sample
    const size_t done = std::min(n, whole * 4 - skip);
    std::memcpy(out, narrow + skip, done);
    return static_cast<ssize_t>(done);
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
            const Uint64 from = at - header.size();
            got = source.view.narrowDoubles
                      ? ReadNarrowed(source, from, out + done, wanted - done)
                      : pread(source.fd, out + done, wanted - done, static_cast<off_t>(source.view.offset + from));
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
        if (view.format == MusicFormat::Mpeg) {
            auto track = std::make_unique<CMpegTrack>(fd, view);
            if (!track->Start(why))
                return false;
            m_mpeg = std::move(track);
            ApplyVolume();
            return true;
        }
        SDL_RWops* source = OpenView(fd, std::move(view));
        if (!source) {
            *why = SDL_GetError();
            return false;
        }
        m_music = Mix_LoadMUSType_RW(source, MUS_WAV, SDL_TRUE);
        if (!m_music) {
            *why = Mix_GetError();
            return false;
        }
        m_positionMs = 0;
        return true;
    }

    void Close() override
    {
        if (m_mpeg) {
            m_mpeg.reset();
            m_started = false;
        }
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
        if (m_mpeg) {
            m_mpeg->Hook();
            m_started = true;
            return;
        }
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
        if (m_mpeg) {
            m_mpeg->Unhook();
            m_started = false;
            return;
        }
        if (!m_started)
            return;
        m_positionMs = Position();
        Mix_HaltMusic();
        m_started = false;
    }

    void Seek(int positionMs) override
    {
        if (m_mpeg) {
            positionMs = std::max(positionMs, 0);
            if (positionMs == 0 && m_mpeg->AtStart())
                return;
            m_mpeg->Seek(positionMs);
            if (m_started)
                m_mpeg->Hook();
            return;
        }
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
        if (m_mpeg)
            return m_mpeg->Position();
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
        if (m_mpeg)
            return m_mpeg->Length();
        if (!m_music)
            return 0;
        const double seconds = Mix_MusicDuration(m_music);
        return seconds > 0.0 ? static_cast<int>(seconds * 1000.0) : 0;
    }

    bool HasEnded() const override
    {
        if (m_mpeg)
            // Played out, or taken off the mixer when the device closed.
            return m_started && (m_mpeg->Drained() || !m_mpeg->Hooked());
        return m_music && m_started && !Mix_PlayingMusic();
    }

    void SetVolume(int volume) override
    {
        m_volume = std::clamp(volume, 0, kNormalVolume);
        if (m_music || m_mpeg)
            ApplyVolume();
    }

    int Volume() const override { return m_volume; }

private:
    void ApplyVolume() const
    {
        // The mixer's music volume does not reach a music hook.
        if (m_mpeg)
            m_mpeg->SetVolume(m_volume * SDL_MIX_MAXVOLUME / kNormalVolume);
        else
            Mix_VolumeMusic(m_volume * MIX_MAX_VOLUME / kNormalVolume);
    }

    std::unique_ptr<CMpegTrack> m_mpeg;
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
