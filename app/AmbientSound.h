#pragma once
// The looping ambient sound: the built-in "Music" asset played on the sound
// player's ambient channel.
#include <string>

// The volume setting (SharedSettings::m_volume, 0 loudest .. 65535 silent)
// read at each start.
int AmbientVolumeSetting();

// Extracts "Music" into folder, plays it looping at the volume setting and
// deletes both temporary files again (the sound is held in memory). False when
// there is no folder or the sound cannot be extracted or played.
bool StartAmbientLoop(const std::string& folder, int volumeSetting);
