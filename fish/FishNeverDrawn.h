#pragma once
// The never-drawn fish classes beside species 6's twins (FishSpecies6.h): the
// element classes of view arrays that no population ever fills. Each has the
// family's record, constructor and behaviour, and no Draw.
#include "fish/FishModel.h"

#define TIDELUME_NEVER_DRAWN_FISH(Name)                                                        \
    class Name : public CFishModel {                                                           \
    public:                                                                                    \
        Name();                                                                                \
        ~Name() override = default;                                                            \
        Name(const Name&) = default;                                                           \
        Name& operator=(const Name&) = default;                                                \
    }

// Species 9's code and record: kinds 28; 29; 32, 47, 58; 33, 48, 69, 70; 39, 46;
// and, with wave blocks of their own (built beside the species they twin),
// 34, 49 (species 9's) and 37, 42, 56, 57 (species 7's record).
TIDELUME_NEVER_DRAWN_FISH(CFishKind28);
TIDELUME_NEVER_DRAWN_FISH(CFishKind29);
TIDELUME_NEVER_DRAWN_FISH(CFishKind32);
TIDELUME_NEVER_DRAWN_FISH(CFishKind33);
TIDELUME_NEVER_DRAWN_FISH(CFishKind34);
TIDELUME_NEVER_DRAWN_FISH(CFishKind37);
TIDELUME_NEVER_DRAWN_FISH(CFishKind39);
// Its own copies of that behaviour, with the fin triple: kind 30.
TIDELUME_NEVER_DRAWN_FISH(CFishKind30);
// Species 14's record: kinds 86, 99 (with species 14's limits) and kind 87
// (with species 11's behaviour).
TIDELUME_NEVER_DRAWN_FISH(CFishKind86);
TIDELUME_NEVER_DRAWN_FISH(CFishKind87);

#undef TIDELUME_NEVER_DRAWN_FISH
