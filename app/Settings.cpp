/*
 * Holds the process-wide settings block and the plant offsets, and keeps every value put into them
 * within its range. The Hold helpers clamp integers, cap colours and turn non-finite floats into
 * 0. The Publish functions apply them and copy the results into g_settings. Fish and plant counts
 * go through their own publishers, which also raise per-kind changed flags, so the aquarium
 * publisher leaves counts and flags alone.
 */
#include "app/Settings.h"

#include "app/Assets.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

SharedSettings g_settings;

// Each entry's m_index equals its position, 0 to 16, with no move: the same state
// ResetPlantOffsets rebuilds.
PlantOffset g_plantOffsets[kPlantKindCount] = {
    {0, 0, 0, 0},  {1, 0, 0, 0},  {2, 0, 0, 0},  {3, 0, 0, 0},  {4, 0, 0, 0},  {5, 0, 0, 0},
    {6, 0, 0, 0},  {7, 0, 0, 0},  {8, 0, 0, 0},  {9, 0, 0, 0},  {10, 0, 0, 0}, {11, 0, 0, 0},
    {12, 0, 0, 0}, {13, 0, 0, 0}, {14, 0, 0, 0}, {15, 0, 0, 0}, {16, 0, 0, 0}};
int g_movedPlant = -1;

const char* const kAquariumSection = "Aquarium Settings";
const char* const kFishSection = "Fish Number";
const char* const kPlantsSection = "Plants Number";

namespace {

int HoldSwitch(int value)
{
    return std::clamp(value, 0, 1);
}

// Caps rather than masks, so a value with bits above the 24 colour bits, such as 0x01000000,
// becomes 0xFFFFFF.
COLORREF HoldColor(COLORREF value)
{
    return std::min(value, kMaxColor);
}

} // namespace

std::string IniPath()
{
    const std::string folder = GetTempFolder();
    // The file name is appended with no separator added, so how the folder string ends decides
    // where the file sits.
    return folder.empty() ? std::string() : folder + "Tidelume.ini";
}

void ResetPlantOffsets()
{
    for (int n = 0; n < kPlantKindCount; ++n)
        g_plantOffsets[n] = PlantOffset{n, 0.0f, 0.0f, 0.0f};
    g_movedPlant = -1;
}

int HoldFishCount(int count)
{
    return std::clamp(count, 0, kMaxFishCount);
}

int HoldPlantSwitch(int value)
{
    return std::clamp(value, 0, kMaxPlantSwitch);
}

float HoldFiniteFloat(double value)
{
    // The magnitude test catches finite doubles beyond float range, such as 1e40, whose conversion
    // the language leaves undefined; both cases give 0.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return 0.0f;
    return static_cast<float>(value);
}

void HoldAquariumRanges(SharedSettings& s)
{
    s.m_showShadow = HoldSwitch(s.m_showShadow);
    s.m_showLights = HoldSwitch(s.m_showLights);
    s.m_showTerrain = HoldSwitch(s.m_showTerrain);
    s.m_frontFixed = HoldSwitch(s.m_frontFixed);
    s.m_frontColor = HoldColor(s.m_frontColor);
    s.m_frontGradient = HoldSwitch(s.m_frontGradient);
    s.m_frontColor1 = HoldColor(s.m_frontColor1);
    s.m_frontColor2 = HoldColor(s.m_frontColor2);
    s.m_frontAutoGradient = HoldSwitch(s.m_frontAutoGradient);
    s.m_lockFore = HoldSwitch(s.m_lockFore);
    s.m_frontStartPhase = HoldFiniteFloat(s.m_frontStartPhase);
    s.m_backFixed = HoldSwitch(s.m_backFixed);
    s.m_backColor = HoldColor(s.m_backColor);
    s.m_backGradient = HoldSwitch(s.m_backGradient);
    s.m_backColor1 = HoldColor(s.m_backColor1);
    s.m_backColor2 = HoldColor(s.m_backColor2);
    s.m_backAutoGradient = HoldSwitch(s.m_backAutoGradient);
    s.m_lockBack = HoldSwitch(s.m_lockBack);
    s.m_backStartPhase = HoldFiniteFloat(s.m_backStartPhase);
    // Volume, bubble amount, background and fog have a floor of 0, but bubble speed's floor is 1,
    // so a stored 0 becomes 1.
    s.m_volume = std::clamp(s.m_volume, 0, kMaxVolume);
    s.m_bubbleAmount = std::clamp(s.m_bubbleAmount, 0, kMaxBubbleAmount);
    s.m_background = std::clamp(s.m_background, 0, kMaxBackground);
    s.m_fogDensity = std::clamp(s.m_fogDensity, 0, kMaxFogDensity);
    s.m_bubbleSpeed = std::clamp(s.m_bubbleSpeed, kMinBubbleSpeed, kMaxBubbleSpeed);
}

// Taken by value, so the holding works on a copy and the caller's block stays as passed.
void PublishAquariumSettings(SharedSettings settings)
{
    HoldAquariumRanges(settings);
    SharedSettings& g = g_settings;
    // Copied field by field rather than as a whole struct, so the counts and changed flags in
    // g_settings keep what their own publishers stored.
    g.m_showShadow = settings.m_showShadow;
    g.m_showLights = settings.m_showLights;
    g.m_showTerrain = settings.m_showTerrain;
    g.m_frontFixed = settings.m_frontFixed;
    g.m_frontColor = settings.m_frontColor;
    g.m_frontGradient = settings.m_frontGradient;
    g.m_frontColor1 = settings.m_frontColor1;
    g.m_frontColor2 = settings.m_frontColor2;
    g.m_frontAutoGradient = settings.m_frontAutoGradient;
    g.m_lockFore = settings.m_lockFore;
    g.m_frontStartPhase = settings.m_frontStartPhase;
    g.m_backFixed = settings.m_backFixed;
    g.m_backColor = settings.m_backColor;
    g.m_backGradient = settings.m_backGradient;
    g.m_backColor1 = settings.m_backColor1;
    g.m_backColor2 = settings.m_backColor2;
    g.m_backAutoGradient = settings.m_backAutoGradient;
    g.m_lockBack = settings.m_lockBack;
    g.m_backStartPhase = settings.m_backStartPhase;
    g.m_volume = settings.m_volume;
    g.m_bubbleAmount = settings.m_bubbleAmount;
    g.m_background = settings.m_background;
    g.m_fogDensity = settings.m_fogDensity;
    g.m_bubbleSpeed = settings.m_bubbleSpeed;
}

void PublishFishCounts(const int counts[kFishSpeciesCount])
{
    for (int n = 0; n < kFishSpeciesCount; ++n) {
        // The flag is only raised here, never cleared; a count equal to the stored one leaves it
        // as it was.
        if (g_settings.m_fishCount[n] != counts[n])
            g_settings.m_fishChanged[n] = true;
        g_settings.m_fishCount[n] = HoldFishCount(counts[n]);
    }
}

void PublishPlantCounts(const int counts[kPlantKindCount])
{
    for (int n = 0; n < kPlantKindCount; ++n) {
        if (g_settings.m_plantCount[n] != counts[n])
            g_settings.m_plantChanged[n] = true;
        g_settings.m_plantCount[n] = HoldPlantSwitch(counts[n]);
    }
}
