// Own music files of every kind through the real mixer (SDL's disk audio
// driver, no sound device needed): each is played, and heard, or refused at
// once like an unplayable track. The first rows are files that crashed the
// mixer's loaders or had it resample into gigabytes; the MPEG rows at the end
// are files that had the decoder work without end (junk, stacked tags, a tag
// of thousands of frames or of 256 MB): each plays its frames, and its
// walk's work stays within what that sound pays for.
#include "platform/MpegDecoder.h"
#include "platform/MusicFile.h"
#include "platform/MusicStream.h"
#include "platform/Sound.h"
#include "tests/BmpFixtures.h"
#include "tests/MusicFixtures.h"
#include "tests/TestSupport.h"
#include "ui/MusicSettingsDlg.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

using fixture::Bytes;
using fixture::Chunk;
using fixture::operator<<;

std::atomic<bool> g_heard{false};
std::atomic<int> g_loudest{0};

// Runs on the audio thread after each mix (16-bit samples): notes any sound
// in it, and the loudest sample.
void NoteSound(void*, Uint8* stream, int len)
{
    int loudest = g_loudest;
    for (int i = 0; i + 1 < len; i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, stream + i, sizeof sample);
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    g_loudest = loudest;
    if (loudest > 0)
        g_heard = true;
}

// Waits (up to a deadline far beyond the fixtures' length) until the mix has
// carried sound.
bool HeardWithin(int seconds)
{
    for (int i = 0; i < seconds * 200 && !g_heard; ++i)
        SDL_Delay(5);
    return g_heard;
}

struct MusicCase {
    const char* name;
    Bytes bytes;
    bool plays;
    const char* reason = nullptr; // the refusal's, where the case is about it
    // For MPEG audio: the samples (per channel) its decoding gives; silent
    // frames are played but not heard.
    std::int64_t mpegSamples = -1;
    bool silent = false;
    // The file is then made this long (sparse, its end reads as zeros).
    off_t sparseSize = 0;
    // Where given, the loudest sample heard, as a share of full scale.
    double loudest = 0;
};

// Decodes the MPEG file at `path` to its end as the music stream does; the
// samples it gave, and the walk's work held against them.
std::int64_t DecodedMpegSamples(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    MusicView view;
    std::string why;
    if (fd < 0 || !InspectMusicFile(fd, &view, &why) || view.format != MusicFormat::Mpeg) {
        if (fd >= 0)
            close(fd);
        ADD_FAILURE() << "not taken as MPEG audio: " << why;
        return -1;
    }
    CMpegDecoder decoder(fd, view.offset, view.length);
    const std::atomic<bool> stop{false};
    const std::int16_t* pcm = nullptr;
    std::size_t samples = 0;
    EXPECT_TRUE(decoder.Start(&why)) << why;
    while (decoder.Next(&pcm, &samples, stop)) {
    }
    close(fd);
    const CMpegDecoder::Work& work = decoder.Counters();
    // Whatever is not a frame is paid for by the sound, past the first window.
    EXPECT_LE(work.bytesWalked - work.bytesFed + kMaxMpegFrameBytes * work.silentFrames,
              CMpegDecoder::kJunkWindow + CMpegDecoder::kJunkPerSample * work.samples + 4096);
    return static_cast<std::int64_t>(work.samples);
}

Bytes Mp3With(const Bytes& before, const Bytes& after = {})
{
    Bytes out = before;
    out << fixture::LayerOneFrames(40) << after;
    return out;
}

Bytes Repeated(const Bytes& part, size_t totalBytes)
{
    Bytes out;
    while (out.size() < totalBytes)
        out << part;
    return out;
}

std::vector<MusicCase> Cases()
{
    using namespace fixture;
    const Bytes tone8k = Tone(4000, 1, 8, 8000);
    // A tone at a fifth of full scale in 64-bit float samples, as sox and
    // audio editors write them: 48 kHz stereo.
    Bytes doubles;
    for (int i = 0; i < 9600; ++i) {
        const double value = 0.2 * std::sin(i * 2 * M_PI * 440.0 / 48000);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        doubles << Le(bits, 8) << Le(bits, 8);
    }
    // A sampler chunk with no loops in it claiming 0xFFFFFFFF of them.
    Bytes sampler(28, 0); // maker, product, period, unity note, pitch, SMPTE format and offset
    sampler << Le(0xFFFFFFFFu, 4) << Le(0, 4);
    // An INFO list whose title claims more bytes than the list holds.
    Bytes list;
    list << "INFO" << "INAM" << Le(0x7FFFFFF0u, 4) << "x";
    Bytes apeFooter;
    apeFooter << "APETAGEX" << Le(2000, 4) << Le(32, 4) << Le(0, 4) << Le(0, 4) << Le(0, 8);
    Bytes apeTooLong;
    apeTooLong << "APETAGEX" << Le(2000, 4) << Le(1u << 30, 4) << Le(0, 4) << Le(0, 4) << Le(0, 8);
    Bytes lyrics;
    lyrics << "LYRICSBEGIN" << "IND00002" << "10" << "000021" << "LYRICS200";
    Bytes soundPastItsChunk = Be(1000, 4); // offset, then block size
    soundPastItsChunk << Be(0, 4);
    Bytes id3v1;
    id3v1 << "TAG" << Bytes(125, ' ');
    // Common chunks whose rate (an 80-bit extended float) is no number.
    auto commonAt = [](uint32_t exponent, uint32_t mantissaHigh) {
        Bytes body;
        body << Be(1, 2) << Be(100, 4) << Be(16, 2) << Be(exponent, 2) << Be(mantissaHigh, 4) << Be(0, 4);
        return Chunk("COMM", body, true);
    };
    return {
        {"a WAV whose smpl chunk claims 0xFFFFFFFF loops",
         Riff({WaveFormat(1, 1, 8000, 8), Chunk("smpl", sampler), Chunk("data", tone8k)}), true},
        {"a WAV of 0 channels", Riff({WaveFormat(1, 0, 8000, 16), Chunk("data", Bytes(8, 0))}), false},
        {"an MP3 whose ID3v2.3 tag holds a frame of 0xFFFFFF bytes",
         Mp3With(Id3v2(3, Id3Text("TIT2", "title", 0xFFFFFF))), true},
        {"a 20 KB mono WAV at 1 Hz", Riff({WaveFormat(1, 1, 1, 8), Chunk("data", Bytes(20000, 0x80))}), false},
        {"an 84-byte mono WAV at 1 Hz", Riff({WaveFormat(1, 1, 1, 8), Chunk("data", Bytes(40, 0x80))}), false},
        {"a WAV whose list chunk claims 2 GB for a title",
         Riff({Chunk("LIST", list), WaveFormat(1, 1, 8000, 8), Chunk("data", tone8k)}), true},
        {"a WAV of 8 channels at the lowest rate",
         Riff({WaveFormat(1, 8, 4000, 16), Chunk("data", Tone(2000, 8, 16, 4000))}), true},
        {"a WAV above the highest rate", Riff({WaveFormat(1, 2, 384001, 16), Chunk("data", Tone(400, 2, 16, 44100))}),
         false},
        {"a WAV of 9 channels", Riff({WaveFormat(1, 9, 44100, 16), Chunk("data", Tone(400, 9, 16, 44100))}), false},
        {"a WAV of 64-bit float samples", Riff({WaveFormat(3, 2, 48000, 64), Chunk("data", doubles)}), true, nullptr,
         -1, false, 0, 0.2},
        {"a WAV whose data chunk runs past the file's end",
         Riff({WaveFormat(1, 1, 8000, 8), Chunk("data", tone8k, false, 1u << 30)}), true},
        {"a WAV without a data chunk", Riff({WaveFormat(1, 1, 8000, 8)}), false},
        {"an AIFF with a name chunk claiming 4 GB",
         Form("AIFF", {AiffCommon(1, 4000, 16, 8000), AiffSound(Tone(4000, 1, 16, 8000, true), 6),
                       Chunk("NAME", Bytes{'x'}, true, 0xFFFFFFFFu)}),
         true},
        {"an AIFF-C of little-endian samples at 22254.5454 Hz",
         Form("AIFC", {Chunk("FVER", Be(0xA2805140u, 4), true), AiffCommon(2, 4000, 16, 22254.5454, "sowt"),
                       AiffSound(Tone(4000, 2, 16, 22254))}),
         true},
        {"an AIFF at an infinite rate", Form("AIFF", {commonAt(0x7FFF, 0x80000000u), AiffSound(Bytes(200, 1))}), false,
         "an impossible sample rate"},
        {"an AIFF at a rate that is NaN", Form("AIFF", {commonAt(0x7FFF, 0xC0000000u), AiffSound(Bytes(200, 1))}), false,
         "an impossible sample rate"},
        {"an AIFF at 2^64 Hz", Form("AIFF", {commonAt(16383 + 64, 0x80000000u), AiffSound(Bytes(200, 1))}), false,
         "an impossible sample rate"},
        {"an AIFF whose sound chunk's offset points past the chunk",
         Form("AIFF", {AiffCommon(1, 100, 16, 8000), Chunk("SSND", soundPastItsChunk, true)}), false},
        {"an MP3 ending in ID3v1, APE and Lyrics3 tags", Mp3With(Id3v2(4, {}), lyrics << apeFooter << id3v1), true},
        {"an MP3 whose APE tag claims 1 GB", Mp3With({}, apeTooLong), false},
        {"an Ogg file", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"bytes of no known format (a tracker module to the mixer)", Bytes(2000, 0x55), false},
        // MPEG audio of every version and layer (frames of silence but for
        // layer I).
        {"MPEG-1 layer I", LayerOneFrames(40), true, nullptr, 40 * 384},
        {"MPEG-1 layer II", SilentFrames({0xFF, 0xFD, 0x80, 0x00}, 417, 20), true, nullptr, 20 * 1152, true},
        {"MPEG-1 layer III", SilentFrames({0xFF, 0xFB, 0x90, 0x00}, 417, 20), true, nullptr, 20 * 1152, true},
        {"MPEG-2 layer II", SilentFrames({0xFF, 0xF5, 0x80, 0xC0}, 417, 20), true, nullptr, 20 * 1152, true},
        {"MPEG-2 layer III", SilentFrames({0xFF, 0xF3, 0x80, 0x00}, 208, 20), true, nullptr, 20 * 576, true},
        {"MPEG-2.5 layer III", SilentFrames({0xFF, 0xE3, 0x40, 0xC0}, 208, 20), true, nullptr, 20 * 576, true},
        // Files that had the decoder work without bounds: each plays the
        // frames before its junk, and no more.
        {"an MP3 of frames, then free-format headers every 1,000 bytes with zeros between",
         Mp3With({}, Repeated(Bytes{0xFF, 0xFB, 0x00, 0x00} << Bytes(996, 0), 60000)), true, nullptr, 40 * 384},
        {"an MP3 of frames, then ID3\\xFF repeated",
         Mp3With({}, Repeated(Bytes{'I', 'D', '3', 0xFF}, 60000) << LayerOneFrames(40)), true, nullptr, 40 * 384},
        {"an MP3 of frames, then empty ID3v2 headers back to back",
         Mp3With({}, Repeated(Id3v2(3, {}), 60000) << LayerOneFrames(40)), true, nullptr, 40 * 384},
        {"an MP3 of frames, then APE footers of size 0 back to back",
         Mp3With({}, Repeated(Bytes{} << "APETAGEX" << Le(2000, 4) << Le(0, 4) << Le(0, 4) << Le(0, 4) << Le(0, 8), 60000)
                         << LayerOneFrames(40)),
         true, nullptr, 40 * 384},
        {"an MP3 with an ID3v2 tag of 20,000 TXXX frames between its frames", Mp3With({}, [] {
             Bytes frames;
             for (int i = 0; i < 20000; ++i)
                 frames << Id3Text("TXXX", "d" + std::to_string(i));
             Bytes out = Id3v2(3, frames);
             return out << LayerOneFrames(40);
         }()),
         true, nullptr, 80 * 384},
        {"an MP3 with an ID3v2 tag declaring 256 MB between its frames",
         Mp3With({}, Bytes{'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F} << LayerOneFrames(40)), true, nullptr,
         40 * 384, false, 300 << 20},
        {"an MP3 whose first frame is stereo and the next mono", Bytes(LayerOneFrame(true)) << LayerOneFrames(40),
         true, nullptr, 40 * 384},
    };
}

TEST(OwnMusicFiles, EveryFileIsPlayedOrRefusedAndNoneCrashes)
{
    SoundClose(); // reopened below with this test's driver
    fixture::ScratchFolder folder;
    const fixture::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const fixture::ScopedEnv output("SDL_DISKAUDIOFILE", folder.Path() + "heard.raw");
    const fixture::ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
    std::unique_ptr<CMusicStream> stream = CreateMixerMusicStream();

    std::vector<std::string> refused;
    std::string playable;
    int n = 0;
    for (const MusicCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Named as such files are; the content decides.
        const std::string head(c.bytes.begin(), c.bytes.begin() + 4);
        const char* ext = head == "RIFF" ? ".wav" : head == "FORM" ? ".aiff" : ".mp3";
        const std::string path = folder.Path() + "track" + std::to_string(n++) + ext;
        fixture::WriteBytes(path, c.bytes);
        if (c.sparseSize > 0) {
            ASSERT_EQ(truncate(path.c_str(), c.sparseSize), 0);
        }
        std::string why;
        const bool opened = stream->Open(path, &why);
        EXPECT_EQ(opened, c.plays) << why;
        if (!opened) {
            EXPECT_FALSE(why.empty());
            if (c.reason) {
                EXPECT_NE(why.find(c.reason), std::string::npos) << why;
            }
            refused.push_back(path);
            continue;
        }
        if (c.mpegSamples >= 0) {
            EXPECT_EQ(DecodedMpegSamples(path), c.mpegSamples);
        }
        if (c.silent) {
            stream->Close();
            continue;
        }
        playable = path;
        g_heard = false;
        g_loudest = 0;
        Mix_SetPostMix(NoteSound, nullptr);
        stream->Play();
        EXPECT_TRUE(HeardWithin(60)) << "nothing heard";
        if (c.loudest > 0) {
            for (int i = 0; i < 12000 && !stream->HasEnded(); ++i)
                SDL_Delay(5);
            EXPECT_NEAR(g_loudest / 32768.0, c.loudest, 0.02);
        }
        Mix_SetPostMix(nullptr, nullptr);
        stream->Close();
    }
    stream.reset();

    // In the play list the refused files are passed over, and the first
    // file that plays is played.
    ASSERT_FALSE(playable.empty());
    const fixture::ScopedEnv cache("XDG_CACHE_HOME", folder.Path() + "cache");
    const fixture::ScopedEnv config("XDG_CONFIG_HOME", folder.Path() + "config");
    std::string section =
        "[Custom Settings]\nOwnMusic=1\nCycMusic=1\nMusicSum=" + std::to_string(refused.size() + 1) + "\n";
    for (size_t i = 0; i < refused.size(); ++i)
        section += "MusicList" + std::to_string(i) + "=" + refused[i] + "\n";
    section += "MusicList" + std::to_string(refused.size()) + "=" + playable + "\n";
    const std::string ini = folder.Path() + "Tidelume.ini";
    fixture::WriteText(ini, section);
    CMusicSettingsDlg dlg;
    dlg.OnInitDialog(ini);
    // A few rows are opened at a time: the timer goes on with the rest.
    for (size_t tick = 0; dlg.IsSearching() && tick < refused.size(); ++tick)
        dlg.OnTimer();
    EXPECT_EQ(dlg.m_playState, 0);
    EXPECT_EQ(dlg.m_currentTrack, static_cast<int>(refused.size()));
    g_heard = false;
    Mix_SetPostMix(NoteSound, nullptr);
    EXPECT_TRUE(HeardWithin(60)) << "nothing heard";
    Mix_SetPostMix(nullptr, nullptr);
    SoundClose();
}

} // namespace
