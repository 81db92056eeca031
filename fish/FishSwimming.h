#pragma once
// The swimming behaviour shared by species 4, 11, 12, 13, 15, 16, 18, 19 and
// 20 (and by species 10, 14 and 23, which run the same routines): the
// behaviour choices of each, and the swim waves that a wander event retunes.
// The rules themselves are the family's (CFishModel); these classes differ
// only in the rows below and in their class-table row (speed, wave blocks,
// extents).
#include "fish/FishModel.h"

// Every class here turns in the depth bands and takes no one-degree pitch
// steps. Species 11 never wanders; species 4 leaves its swim toggle to its
// flip routine.
constexpr FishBehaviour kSpecies4FishBehaviour{FishTurnLimit::Clamp, true, false, true, FishWanderToggle::Keep,
                                               false};
constexpr FishBehaviour kSpecies11FishBehaviour{FishTurnLimit::Clamp, true, false, false, FishWanderToggle::Flip,
                                                false};
// Species 12, 13, 15, 16, 18, 19 and 20: kDepthBandFishBehaviour.

// The angles are one float step below pi/12, pi/5, pi/8, pi/16, pi/6, pi/4,
// pi/24, pi/20 and pi/10 (the decimals below are those floats exactly).

// Species 10, 12, 13, 14, 15, 16, 18, 19 and 23.
inline constexpr FishSwimWave kCommonSwimWaves[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f, FishSwimWave::kFullyScaled},
    {3, 0.6283185f, 0.015f, 0.39269906f, FishSwimWave::kFullyScaled},
    {5, 0.19634953f, 0.01f, 0.52359873f, FishSwimWave::kFullyScaled},
};

// Species 4: block 0 keeps an unscaled phase step.
inline constexpr FishSwimWave kSpecies4SwimWaves[] = {
    {0, 0.19634953f, 0.01f, 0.52359873f, FishSwimWave::kSetAmplitude | FishSwimWave::kScaleAmplitude},
    {3, 0.19634953f, 0.03f, 0.52359873f, FishSwimWave::kFullyScaled},
    {4, 0.13089968f, 0.05f, 0.39269906f, FishSwimWave::kFullyScaled},
    {6, 0.15707962f, 0.01f, 0.39269906f, FishSwimWave::kFullyScaled},
    {8, 0.19634953f, 0.03f, 0.52359873f, FishSwimWave::kFullyScaled},
    {9, 0.39269906f, 0.03f, 0.52359873f, FishSwimWave::kFullyScaled},
};

inline constexpr FishSwimWave kSpecies20SwimWaves[] = {
    {0, 0.7853981f, 0.01f, 0.52359873f, FishSwimWave::kFullyScaled},
    {1, 0.31415924f, 0.01f, 0.52359873f, FishSwimWave::kFullyScaled},
};

// A class whose two ramp blocks take different slopes (species 4: 0.01 and
// 0.005).
constexpr FishClassInfo WithRampSlopes(FishClassInfo info, float first, float second)
{
    info.rampSlopes[0] = first;
    info.rampSlopes[1] = second;
    return info;
}
