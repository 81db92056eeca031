#pragma once
// One music track at a time on the mixer's music stream (the stand-in for the
// platform's MCI device behind the music player window). The ambient sound has
// a channel of its own (platform/Sound.h), so stopping one never stops the
// other.
#include <memory>
#include <string>

class CMusicStream {
public:
    virtual ~CMusicStream() = default;

    // Opens a file in place of the current one; false, with the reason in
    // *why, when it cannot be played (missing, unreadable, unknown format).
    virtual bool Open(const std::string& path, std::string* why) = 0;
    virtual void Close() = 0;
    // Plays the open file from the current position.
    virtual void Play() = 0;
    // Stops playing and keeps the position.
    virtual void Stop() = 0;
    virtual void Seek(int positionMs) = 0;
    virtual int Position() const = 0;
    // The decoder's length, 0 when it does not know; often inexact, so the
    // end of a track is told by HasEnded, never by comparing with it.
    virtual int Length() const = 0;
    // True once a track started with Play has stopped by itself (not by Stop
    // or Close).
    virtual bool HasEnded() const = 0;
    // 0 silent .. 1000 normal.
    virtual void SetVolume(int volume) = 0;
    virtual int Volume() const = 0;
};

// The mixer's music stream; the audio device is opened on first use. WAV and
// AIFF are the mixer's music; MPEG audio is decoded by the program on a
// thread of its own (platform/MpegDecoder.h) and handed to the mixer's music
// hook, so no call here waits for a decoder.
std::unique_ptr<CMusicStream> CreateMixerMusicStream();
