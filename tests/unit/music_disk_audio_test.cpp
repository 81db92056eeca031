// The user's own music through the real mixer on SDL's disk audio driver (the
// mixed output goes to a file, so no sound device is needed): the own track
// plays on the music stream while the view's tick keeps the ambient channel
// silent, a finished track is seen when playback really stops, and switching
// own music off hands the sound back to the ambient loop.
#include "ui/MusicSettingsDlg.h"

#include "app/AquariumView.h"
#include "platform/MusicStream.h"
#include "platform/Sound.h"
#include "tests/BmpFixtures.h"
#include "tests/MusicFixtures.h"
#include "tests/TestSupport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <cstdlib>

namespace {

using fixture::ToneWav;
using fixture::ScopedEnv;

TEST(OwnMusicOnDiskAudio, PlaysInPlaceOfTheAmbientSoundAndHandsItBack)
{
    SoundClose(); // reopened below with this test's driver
    fixture::ScratchFolder folder;
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv output("SDL_DISKAUDIOFILE", folder.Path() + "heard.raw");
    const ScopedEnv delay("SDL_DISKAUDIODELAY", "1"); // faster than real time
    const ScopedEnv cache("XDG_CACHE_HOME", folder.Path() + "cache");
    const ScopedEnv config("XDG_CONFIG_HOME", folder.Path() + "config");

    const std::string track = folder.Path() + "own.wav";
    fixture::WriteBytes(track, ToneWav(4.0));
    const std::string ini = folder.Path() + "Tidelume.ini";
    const std::string section = "[Custom Settings]\nOwnMusic=1\nMusicSum=1\nMusicList0=" + track + "\n";
    fixture::WriteText(ini, section);

    CAquariumView view;
    g_ownMusicPlaying = 1;
    g_ambientRestartPending = 1;
    CMusicSettingsDlg dlg; // the real mixer stream
    dlg.OnInitDialog(ini);
    ASSERT_EQ(dlg.m_playState, 0) << dlg.m_player.LastError();
    EXPECT_TRUE(Mix_PlayingMusic());

    // The ambient loop was started before (as after an earlier switch-off);
    // the view's next tick silences it, and the music plays on.
    ASSERT_TRUE(PlayLoopingSound(track));
    ASSERT_TRUE(Mix_Playing(0));
    dlg.OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 1);
    view.OnTimer(1);
    EXPECT_FALSE(Mix_Playing(0));
    EXPECT_TRUE(Mix_PlayingMusic());

    // Playback runs out by itself; the next tick starts the track again
    // (repeat one).
    bool ended = false;
    for (int i = 0; i < 12000 && !ended; ++i) {
        SDL_Delay(5);
        ended = dlg.m_player.HasEnded();
    }
    ASSERT_TRUE(ended) << "the track never finished";
    EXPECT_FALSE(Mix_PlayingMusic());
    dlg.OnTimer();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(dlg.m_currentTrack, 0);

    // Own music off: the music stops and the view's tick restarts the
    // ambient loop once.
    dlg.OnOwnMusicClicked();
    EXPECT_FALSE(Mix_PlayingMusic());
    dlg.OnTimer();
    EXPECT_EQ(g_ownMusicPlaying, 0);
    view.OnTimer(1);
    EXPECT_TRUE(Mix_Playing(0)) << "the ambient sound came back";
    EXPECT_FALSE(Mix_PlayingMusic()) << "and the own music stays stopped";
    EXPECT_EQ(g_ambientRestartPending, 0);

    SoundClose();
    g_ownMusicPlaying = 1;
    g_ambientRestartPending = 1;
}

// Waits (up to a deadline far beyond the fixtures' length) for the track to
// end by itself.
bool EndsWithin(const CMusicStream& stream, int seconds)
{
    for (int i = 0; i < seconds * 200; ++i) {
        if (stream.HasEnded())
            return true;
        SDL_Delay(5);
    }
    return false;
}

// MPEG audio is decoded on a thread of its own and handed to the mixer: the
// track plays its frames to the end (and no further into junk), its position
// follows the sound handed over, and a seek goes to the frame asked for.
TEST(OwnMusicOnDiskAudio, AnMpegTrackPlaysItsFramesToTheEndAndSeeks)
{
    using namespace fixture;
    SoundClose();
    fixture::ScratchFolder folder;
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv output("SDL_DISKAUDIOFILE", folder.Path() + "heard.raw");
    const ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
    // 40 frames of 12 ms; then, for the second file, free-format headers with
    // zeros between, where a decoder resynchronises byte by byte.
    const std::string clean = folder.Path() + "clean.mp3";
    WriteBytes(clean, LayerOneFrames(40));
    Bytes junk = LayerOneFrames(40);
    while (junk.size() < 60000)
        junk << Bytes{0xFF, 0xFB, 0x00, 0x00} << Bytes(996, 0);
    const std::string hostile = folder.Path() + "hostile.mp3";
    WriteBytes(hostile, junk);

    std::unique_ptr<CMusicStream> stream = CreateMixerMusicStream();
    for (const std::string& track : {clean, hostile}) {
        SCOPED_TRACE(track);
        std::string why;
        ASSERT_TRUE(stream->Open(track, &why)) << why;
        if (track == clean) {
            EXPECT_EQ(stream->Length(), 480);
        }
        EXPECT_EQ(stream->Position(), 0);
        stream->Play();
        ASSERT_TRUE(EndsWithin(*stream, 60)) << "the track never ended";
        EXPECT_NEAR(stream->Position(), 480, 5);
        // Played again from the middle.
        stream->Seek(240);
        EXPECT_EQ(stream->Position(), 240);
        EXPECT_FALSE(stream->HasEnded());
        ASSERT_TRUE(EndsWithin(*stream, 60)) << "the track never ended after the seek";
        EXPECT_NEAR(stream->Position(), 480, 5);
        // Stopped, it stays where it was and is not ended.
        stream->Seek(100);
        stream->Stop();
        EXPECT_FALSE(stream->HasEnded());
        const int kept = stream->Position();
        EXPECT_GE(kept, 100);
        EXPECT_EQ(stream->Position(), kept);
        stream->Close();
        EXPECT_FALSE(stream->HasEnded());
    }
    SoundClose();
}

// Runs `open` and fails the whole test program, rather than hanging it, when
// it has not returned after a minute (a FIFO's open() blocks for ever; a
// loaded machine is never that slow).
bool OpensWithin(const std::function<bool()>& open, const std::string& what)
{
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    std::thread([open, done] { done->set_value(open()); }).detach();
    if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "opening " << what << " blocked";
        std::_Exit(1);
    }
    return result.get();
}

TEST(OwnMusicOnDiskAudio, OnlyRegularFilesAreOpenedAndNoneBlocks)
{
    SoundClose();
    fixture::ScratchFolder folder;
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv output("SDL_DISKAUDIOFILE", folder.Path() + "heard.raw");
    const std::string fifo = folder.Path() + "fifo.mp3";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string fifoPlain = folder.Path() + "fifo";
    ASSERT_EQ(mkfifo(fifoPlain.c_str(), 0600), 0);
    const std::string track = folder.Path() + "own.wav";
    fixture::WriteBytes(track, ToneWav(0.2));

    std::unique_ptr<CMusicStream> stream = CreateMixerMusicStream();
    for (const std::string& path : {std::string("/dev/zero"), fifo, fifoPlain, folder.Dir(), folder.Path() + "gone.mp3"}) {
        std::string why;
        EXPECT_FALSE(OpensWithin([&] { return stream->Open(path, &why); }, path)) << path;
        EXPECT_FALSE(why.empty()) << path;
    }
    // A huge regular file of zeros (sparse, takes no disk): opened or
    // refused, and never read to its end (the music benchmarks time it).
    const std::string zeros = folder.Path() + "zeros.mp3";
    {
        FILE* f = std::fopen(zeros.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(ftruncate(fileno(f), 1LL << 30), 0);
        std::fclose(f);
    }
    std::string why;
    OpensWithin([&] { return stream->Open(zeros, &why); }, zeros);

    EXPECT_TRUE(stream->Open(track, &why)) << why;
    stream.reset();

    // Through the window: such names are skipped like unplayable tracks, at
    // once, and the first track that plays is played.
    const ScopedEnv cache("XDG_CACHE_HOME", folder.Path() + "cache");
    const ScopedEnv config("XDG_CONFIG_HOME", folder.Path() + "config");
    const std::string ini = folder.Path() + "Tidelume.ini";
    fixture::WriteText(ini, "[Custom Settings]\nOwnMusic=1\nCycMusic=1\nMusicSum=4\nMusicList0=" + fifo +
                                "\nMusicList1=/dev/zero\nMusicList2=" + folder.Dir() + "\nMusicList3=" + track + "\n");
    CMusicSettingsDlg dlg;
    EXPECT_TRUE(OpensWithin([&] { dlg.OnInitDialog(ini); return true; }, "the list"));
    EXPECT_EQ(dlg.m_playState, 0);
    EXPECT_EQ(dlg.m_currentTrack, 3);
    EXPECT_TRUE(Mix_PlayingMusic());
    SoundClose();
}

} // namespace
