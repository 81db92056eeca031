#pragma once
// The drawn species as the population and food code sees them: for each kind
// 0..24 the element class of its array, the class whose code serves each role
// (several classes share one routine; the family's shared SetAttracted and the
// kit's shared pitch command are named after the classes they belong to), and
// the speed an attracted fish steps toward.
#include "fish/FishModel.h"

struct FishKindRow {
    FishClassId elementClass;
    FishClassId setBounds;
    FishClassId turnCommand;
    FishClassId pitchCommand;
    bool ownSetAttracted;  // false: the family's shared SetAttracted
    float attractionSpeed; // SpeedStep target while a pellet is near the mouth
};

constexpr FishKindRow g_fishKinds[kFishSpeciesCount] = {
    {kFishSpecies0, kFishSpecies0, kFishSpecies0, kFishSpecies21, false, 0.1f},
    {kFishSpecies1, kFishSpecies1, kFishSpecies17, kFishSpecies21, false, 0.1f},
    {kFishSpecies2, kFishSpecies2, kFishSpecies2, kFishSpecies21, false, 0.1f},
    {kFishSpecies3, kFishSpecies3, kFishSpecies3, kFishSpecies3, true, 0.05f},
    {kFishSpecies4, kFishSpecies4, kFishSpecies4, kFishSpecies21, false, 0.1f},
    {kFishSpecies5, kFishSpecies5, kFishSpecies5, kFishSpecies21, false, 0.1f},
    {kFishSpecies6, kFishKind25, kFishKind25, kFishKind25, false, 0.05f},
    {kFishSpecies7, kFishSpecies9, kFishSpecies7, kFishKind25, false, 0.05f},
    {kFishSpecies8, kFishSpecies9, kFishSpecies7, kFishKind25, false, 0.05f},
    {kFishSpecies9, kFishSpecies9, kFishSpecies7, kFishKind25, false, 0.05f},
    {kFishSpecies10, kFishSpecies10, kFishSpecies12, kFishSpecies21, false, 0.05f},
    {kFishSpecies11, kFishSpecies11, kFishSpecies11, kFishSpecies21, false, 0.05f},
    {kFishSpecies12, kFishSpecies10, kFishSpecies12, kFishSpecies21, false, 0.05f},
    {kFishSpecies13, kFishSpecies14, kFishSpecies14, kFishSpecies21, false, 0.05f},
    {kFishSpecies14, kFishSpecies14, kFishSpecies14, kFishSpecies21, false, 0.05f},
    {kFishSpecies15, kFishSpecies23, kFishSpecies23, kFishSpecies21, false, 0.05f},
    {kFishSpecies16, kFishSpecies16, kFishSpecies16, kFishSpecies21, false, 0.05f},
    {kFishSpecies17, kFishSpecies17, kFishSpecies17, kFishSpecies21, false, 0.05f},
    {kFishSpecies18, kFishSpecies23, kFishSpecies23, kFishSpecies21, false, 0.05f},
    {kFishSpecies19, kFishSpecies23, kFishSpecies23, kFishSpecies21, false, 0.05f},
    {kFishSpecies20, kFishSpecies20, kFishSpecies20, kFishSpecies21, false, 0.1f},
    {kFishSpecies21, kFishSpecies21, kFishSpecies2, kFishSpecies21, false, 0.1f},
    {kFishSpecies22, kFishSpecies22, kFishSpecies22, kFishSpecies21, false, 0.1f},
    {kFishSpecies23, kFishSpecies23, kFishSpecies23, kFishSpecies21, false, 0.1f},
    {kFishSpecies24, kFishSpecies9, kFishSpecies7, kFishKind25, false, 0.1f},
};

// The row of a drawn species; null for every other kind.
constexpr const FishKindRow* FishKindRowOf(int kind)
{
    return kind >= 0 && kind < kFishSpeciesCount ? &g_fishKinds[kind] : nullptr;
}
