#include "app/AmbientSound.h"

#include "app/AquariumView.h"
#include "app/Assets.h"
#include "app/Settings.h"
#include "platform/Sound.h"

#include <cstdio>

int AmbientVolumeSetting()
{
    return g_settings.m_volume;
}

bool StartAmbientLoop(const std::string& folder, int volumeSetting)
{
    // Without the private folder the sound would be written into the working
    // folder; it is left out instead.
    if (folder.empty())
        return false;
    const std::string name = "Music";
    const bool extracted = ExtractResourceFile(IDR_MUSIC, folder, name);
    SetWaveOutVolume(WaveOutVolumeForSetting(volumeSetting));
    // The sound is read whole into memory, so the files can go at once.
    const bool playing = extracted && PlayLoopingSound(folder + name + ".wav");
    DeleteTempFile(folder + name + ".ad");
    DeleteTempFile(folder + name + ".wav");
    return playing;
}

void CAquariumView::StartAmbientSound()
{
    StartAmbientLoop(GetTempFolder(), AmbientVolumeSetting());
}
