/*
 * Builds one constant class record for each never-drawn fish kind and hands it to CFishModel from
 * that kind's constructor. NeverDrawn fixes every field but four: the species-nine group flag, the
 * wander flag, and an optional wave table with its count. Kinds 28, 29, 30, 32, 33 and 39 share
 * identical settings with no wave table; kinds 86 and 87 each get their own table.
 */
#include "fish/FishNeverDrawn.h"

namespace {

// Never constructed; the ramp blocks and the behaviour choices are those of
// the classes whose code they share, and kinds 86 and 87 set up their wave
// blocks as their constructors would.
constexpr FishClassInfo NeverDrawn(FishClassId id, bool speciesNineGroup, bool wanders,
                                   const FishWaveInit* waves = nullptr, int waveCount = 0)
{
    // The record points into g_fishClassTable at this kind's id; the slot after the wave count
    // takes no swim-wave table.
    return FishClassInfo{&g_fishClassTable[id],
                         true,
                         true,
                         {0.003f, 0.003f},
                         waves,
                         waveCount,
                         nullptr,
                         0,
                         FishTurnLimit::Clamp,
                         true,
                         speciesNineGroup,
                         wanders,
                         FishWanderToggle::Flip,
                         false};
}

constexpr FishClassInfo kKind28 = NeverDrawn(kFishKind28, true, true);
constexpr FishClassInfo kKind29 = NeverDrawn(kFishKind29, true, true);
constexpr FishClassInfo kKind30 = NeverDrawn(kFishKind30, true, true);
constexpr FishClassInfo kKind32 = NeverDrawn(kFishKind32, true, true);
constexpr FishClassInfo kKind33 = NeverDrawn(kFishKind33, true, true);
constexpr FishClassInfo kKind39 = NeverDrawn(kFishKind39, true, true);
constexpr float kPi = 3.1415925f;
// Each entry's first field is the wave block it sets; kind 86 sets block 8, which kind 87 leaves
// out.
const FishWaveInit kKind86Waves[] = {
    {0, kPi / 16, 0.01f, kPi / 4}, {3, kPi / 4, 0.01f, kPi / 6},   {5, kPi / 16, 0.01f, kPi / 6},
    {7, kPi / 16, 0.03f, kPi / 6}, {8, kPi / 10, 0.03f, kPi / 6},  {9, kPi / 16, 0.01f, kPi / 6},
    {10, kPi / 10, 0.02f, kPi / 4},
};
const FishWaveInit kKind87Waves[] = {
    {0, kPi / 16, 0.01f, kPi / 4}, {3, kPi / 20, 0.01f, kPi / 6}, {5, kPi / 16, 0.01f, kPi / 6},
    {7, kPi / 16, 0.03f, kPi / 6}, {9, kPi / 16, 0.01f, kPi / 6}, {10, kPi / 10, 0.02f, kPi / 4},
};
// The counts 7 and 6 must match the table lengths, since the pointer and count travel separately;
// kind 87 alone passes false for wandering.
constexpr FishClassInfo kKind86 = NeverDrawn(kFishKind86, false, true, kKind86Waves, 7);
constexpr FishClassInfo kKind87 = NeverDrawn(kFishKind87, false, false, kKind87Waves, 6);

} // namespace

// Each record is a namespace-scope constant, so it outlives every object built from it.
CFishKind28::CFishKind28() : CFishModel(kKind28) {}
CFishKind29::CFishKind29() : CFishModel(kKind29) {}
CFishKind30::CFishKind30() : CFishModel(kKind30) {}
CFishKind32::CFishKind32() : CFishModel(kKind32) {}
CFishKind33::CFishKind33() : CFishModel(kKind33) {}
CFishKind39::CFishKind39() : CFishModel(kKind39) {}
CFishKind86::CFishKind86() : CFishModel(kKind86) {}
CFishKind87::CFishKind87() : CFishModel(kKind87) {}
