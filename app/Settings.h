#pragma once
// The settings store: the one process-wide settings block, the plant position
// offsets, the publishers through which the settings dialogs change them, and
// the path of the INI file that holds them.
#include "platform/Types.h"

#include <string>

constexpr int kFishSpeciesCount = 25;
constexpr int kPlantKindCount = 17;

// Ranges every stored value is held to, whether it comes from the file or
// from a dialog: the file is outside input and the passes index and divide
// with these values.
constexpr int kMaxFishCount = 50;
constexpr int kMaxPlantSwitch = 1;
constexpr int kMaxVolume = 65535;
constexpr int kMaxBubbleAmount = 200;
constexpr int kMaxBackground = 3;
constexpr int kMaxFogDensity = 100;
constexpr int kMinBubbleSpeed = 1;
constexpr int kMaxBubbleSpeed = 100;
constexpr COLORREF kMaxColor = 0xFFFFFF;

struct SharedSettings {
    int m_showShadow = 0;
    int m_showLights = 0;
    int m_showTerrain = 0;
    int m_frontFixed = 0;
    COLORREF m_frontColor = 0;
    int m_frontGradient = 0;
    COLORREF m_frontColor1 = 0;
    COLORREF m_frontColor2 = 0;
    int m_frontAutoGradient = 0;
    int m_lockFore = 0;
    float m_frontStartPhase = 0.0f;
    int m_backFixed = 0;
    COLORREF m_backColor = 0;
    int m_backGradient = 0;
    COLORREF m_backColor1 = 0;
    COLORREF m_backColor2 = 0;
    int m_backAutoGradient = 0;
    int m_lockBack = 0;
    float m_backStartPhase = 0.0f;
    int m_volume = 0;
    int m_bubbleAmount = 0;
    int m_background = 0;
    int m_fishCount[kFishSpeciesCount] = {};
    int m_plantCount[kPlantKindCount] = {};
    bool m_fishChanged[kFishSpeciesCount] = {};
    bool m_plantChanged[kPlantKindCount] = {};
    int m_fogDensity = 0;
    int m_bubbleSpeed = 0;
};

// The user's move of one plant kind, in world units.
struct PlantOffset {
    int m_index = 0;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
};

extern SharedSettings g_settings;
extern PlantOffset g_plantOffsets[kPlantKindCount];
// The plant kind last moved in the Plants Settings dialog, -1 for none.
extern int g_movedPlant;

// INI sections of the settings file.
extern const char* const kAquariumSection; // "Aquarium Settings"
extern const char* const kFishSection;     // "Fish Number"
extern const char* const kPlantsSection;   // "Plants Number"

// The settings file: "Tidelume.ini" in the folder GetTempFolder gives, and
// nowhere else: empty when it gives none (the folder is refused), which
// reads as no file and fails every write.
std::string IniPath();

// Every offset back to {N, 0, 0, 0} and no plant moved; the view's and the
// Plants Settings dialog's constructors call it.
void ResetPlantOffsets();

// Copies the 24 aquarium fields (each held to its range); counts, flags and
// offsets stay as they are.
void PublishAquariumSettings(SharedSettings settings);
// Raises a species' changed flag when its count differs from the stored one
// (compared before the count is held, so 60 over a stored 50 raises it), then
// stores the count held within 0..50.
void PublishFishCounts(const int counts[kFishSpeciesCount]);
// The same for the plant switches, held within 0..1.
void PublishPlantCounts(const int counts[kPlantKindCount]);

// Range holding, shared by the loader and the publishers.
int HoldFishCount(int count);
int HoldPlantSwitch(int value);
// A phase or offset that is not a finite float becomes 0.
float HoldFiniteFloat(double value);
void HoldAquariumRanges(SharedSettings& settings);

// The start-up loader's work on a given file (CAquariumView::LoadSettings
// calls it with IniPath()): fills the 24 aquarium fields, the fish counts,
// the plant switches and the plant offsets, and writes every missing or empty
// aquarium key, fish count and plant switch back with its default in one
// write of the file.
void LoadSettingsFromFile(const std::string& iniPath);
