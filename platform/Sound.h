#pragma once
// The ambient sound player (the stand-in for the platform's looping
// asynchronous sound playback and wave-out volume), on SDL2_mixer. The ambient
// sound uses its own mixer channel; the user's music uses the music stream, so
// stopping one never stops the other.
#include <string>

// Opens the audio device on first use; without a sound device SDL's dummy
// driver is used, so the program runs silent instead of failing.
bool SoundOpen();
// Loads a WAV file into memory and plays it in a loop on the ambient channel,
// replacing whatever that channel played. The file can be deleted afterwards.
bool PlayLoopingSound(const std::string& path);
// Stops the ambient channel.
void StopLoopingSound();
// Wave-out volume: 0..0xFFFF per channel, as the platform's 32-bit value
// (low word left, high word right).
void SetWaveOutVolume(unsigned int leftRight);
unsigned int GetWaveOutVolume();
// The wave-out value for a volume setting (0 loudest .. 65535 silent, held to
// that range): 0xFFFF minus the setting, the same on both channels.
unsigned int WaveOutVolumeForSetting(int volumeSetting);
// Stops all playback and closes the device; safe to call more than once.
void SoundClose();
