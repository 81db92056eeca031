// The ambient sound as heard: SDL's disk audio driver writes the mixed output
// to a file, so no sound device is needed.
#include "app/AmbientSound.h"
#include "app/Assets.h"
#include "platform/Sound.h"
#include "tests/BmpFixtures.h"
#include "tests/WavReader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(WaveOutVolume, IsTheSameOnBothChannelsAndHeldToItsRange)
{
    struct Case {
        int setting;
        unsigned int value;
    };
    const Case cases[] = {{0, 0xFFFFFFFFu},     {65535, 0u},     {32767, 0x80008000u},
                          {49151, 0x40004000u}, {-5, 0xFFFFFFFFu}, {70000, 0u}};
    for (const Case& c : cases)
        EXPECT_EQ(WaveOutVolumeForSetting(c.setting), c.value) << c.setting;
}

uint64_t FileSize(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// Waits until the driver has written `bytes` bytes; a guard against a stalled
// device, not a measure of speed.
bool WaitForOutput(const std::string& path, uint64_t bytes)
{
    for (int i = 0; i < 12000; ++i) {
        if (FileSize(path) >= bytes)
            return true;
        SDL_Delay(5);
    }
    return false;
}

// Root mean square of each channel over [begin, end) bytes of interleaved
// signed 16-bit frames, leaving out frames of exact silence: the driver writes
// faster than real time, so any pause of the test (a loaded machine) shows up
// as long runs of silence that say nothing about the sound's level.
std::vector<double> ChannelLevels(const std::vector<unsigned char>& raw, size_t begin, size_t end,
                                  int channels)
{
    std::vector<double> power(channels, 0.0);
    const size_t frameBytes = static_cast<size_t>(channels) * 2;
    begin -= begin % frameBytes;
    size_t frames = 0;
    for (size_t o = begin; o + frameBytes <= end && o + frameBytes <= raw.size(); o += frameBytes) {
        bool silent = true;
        for (size_t b = 0; b < frameBytes; ++b)
            silent = silent && raw[o + b] == 0;
        if (silent)
            continue;
        ++frames;
        for (int c = 0; c < channels; ++c) {
            const double s = static_cast<int16_t>(raw[o + 2 * c] | raw[o + 2 * c + 1] << 8);
            power[c] += s * s;
        }
    }
    for (double& p : power)
        p = frames ? std::sqrt(p / static_cast<double>(frames)) : 0.0;
    return power;
}

// Offset of the first frame that is not silent: the output holds silence
// until the sound has been loaded and started.
bool WaitForSound(const std::string& path, uint64_t* start)
{
    // Only what was written since the last look is read: the driver writes
    // fast, and rereading the whole file each time grows without bound on a
    // slow (sanitised, loaded) run.
    uint64_t scanned = 0;
    std::vector<char> chunk(1 << 16);
    for (int i = 0; i < 3000; ++i) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(scanned));
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
            const auto got = static_cast<size_t>(in.gcount());
            for (size_t o = 0; o < got; ++o)
                if (chunk[o] != 0) {
                    const uint64_t at = scanned + o;
                    *start = at - at % 4;
                    return true;
                }
            scanned += got;
        }
        SDL_Delay(20);
    }
    return false;
}

TEST(AmbientSound, LoopsAudiblyOnBothChannelsAndFollowsTheVolume)
{
    fixture::ScratchFolder folder;
    fixture::ScratchFolder output;
    const std::string heard = output.Path() + "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1); // faster than real time

    // The length of the sound, for the length of one loop in the output.
    ASSERT_TRUE(ExtractResourceFile(IDR_MUSIC, folder.Path(), "Music"));
    const fixture::Wav music = fixture::ParseWav(fixture::ReadBytes(folder.Path() + "Music.wav"));
    DeleteTempFile(folder.Path() + "Music.ad");
    DeleteTempFile(folder.Path() + "Music.wav");
    ASSERT_GT(music.rate, 0);
    const double seconds = static_cast<double>(music.samples.size() / music.channels) / music.rate;

    ASSERT_TRUE(StartAmbientLoop(folder.Path(), 0));
    EXPECT_TRUE(folder.Entries().empty()) << "temporary files left behind";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    ASSERT_EQ(format, AUDIO_S16LSB);
    ASSERT_EQ(channels, 2);
    const uint64_t loop = static_cast<uint64_t>(seconds * rate) * channels * 2;
    const uint64_t slack = 16 * 2048 * 4; // buffers mixed before a change took effect

    // Past the sound's own length it is still playing: it loops.
    uint64_t start = 0;
    ASSERT_TRUE(WaitForSound(heard, &start));
    ASSERT_TRUE(WaitForOutput(heard, start + loop + slack + loop));
    ASSERT_TRUE(StartAmbientLoop(folder.Path(), 49151)); // a quarter of full level
    // Measured from the moment the call has returned: by then the new level holds.
    const uint64_t changed = FileSize(heard);
    ASSERT_TRUE(WaitForOutput(heard, changed + slack + loop));
    SoundClose();

    const std::vector<unsigned char> raw = fixture::ReadBytes(heard);
    const std::vector<double> full = ChannelLevels(raw, start + loop + slack, start + loop + slack + loop, 2);
    const std::vector<double> quarter = ChannelLevels(raw, changed + slack, changed + slack + loop, 2);
    EXPECT_GT(full[0], 500.0);
    EXPECT_NEAR(full[1], full[0], full[0] * 0.02) << "both channels at one level";
    EXPECT_NEAR(quarter[0] / full[0], 0.25, 0.05);
    EXPECT_NEAR(quarter[1] / full[1], 0.25, 0.05);
}

// Ending the program while the ambient sound plays: the mixer's thread must
// be gone before the clean-up frees what it plays from, or it reads freed
// samples. A handler registered before the sound opened runs after the
// sound's own one, and checks the device is closed by then.
TEST(AmbientSound, TheDeviceIsClosedBeforeTheProcessCleansUp)
{
    fixture::ScratchFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::atexit([] {
            int rate = 0, channels = 0;
            Uint16 format = 0;
            if (Mix_QuerySpec(&rate, &format, &channels) != 0)
                _exit(3);
        });
        if (!StartAmbientLoop(folder.Path(), 0))
            _exit(4);
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the device was still open; 4: no sound";
}

} // namespace
