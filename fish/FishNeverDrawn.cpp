#include "fish/FishNeverDrawn.h"

namespace {

// Never constructed, so the wave constants of their models are not needed;
// the ramp blocks and the behaviour choices are those of the classes whose
// code they share.
constexpr FishClassInfo NeverDrawn(FishClassId id, bool speciesNineGroup, bool wanders)
{
    return FishClassInfo{&g_fishClassTable[id],
                         true,
                         true,
                         {0.003f, 0.003f},
                         nullptr,
                         0,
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
constexpr FishClassInfo kKind34 = NeverDrawn(kFishKind34, true, true);
constexpr FishClassInfo kKind37 = NeverDrawn(kFishKind37, true, true);
constexpr FishClassInfo kKind39 = NeverDrawn(kFishKind39, true, true);
constexpr FishClassInfo kKind86 = NeverDrawn(kFishKind86, false, true);
constexpr FishClassInfo kKind87 = NeverDrawn(kFishKind87, false, false);

} // namespace

CFishKind28::CFishKind28() : CFishModel(kKind28) {}
CFishKind29::CFishKind29() : CFishModel(kKind29) {}
CFishKind30::CFishKind30() : CFishModel(kKind30) {}
CFishKind32::CFishKind32() : CFishModel(kKind32) {}
CFishKind33::CFishKind33() : CFishModel(kKind33) {}
CFishKind34::CFishKind34() : CFishModel(kKind34) {}
CFishKind37::CFishKind37() : CFishModel(kKind37) {}
CFishKind39::CFishKind39() : CFishModel(kKind39) {}
CFishKind86::CFishKind86() : CFishModel(kKind86) {}
CFishKind87::CFishKind87() : CFishModel(kKind87) {}
