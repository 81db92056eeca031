// The view's fish arrays are listed by hand next to the class table: they
// must agree with it slot for slot.
#include "app/FishArrays.h"
#include "fish/FishModel.h"

#include <gtest/gtest.h>

TEST(FishArrays, EveryArrayHoldsTheKindOfItsSlot)
{
    struct Row {
        int slot;
        int kind;
    };
#define TIDELUME_ROW(slot, cls, kind) Row{slot, kind},
    const Row slots[] = {TIDELUME_BUILT_FISH_SLOTS(TIDELUME_ROW)};
    const Row species[] = {TIDELUME_BUILT_FISH_SPECIES(TIDELUME_ROW)};
#undef TIDELUME_ROW
    for (const Row& row : slots)
        EXPECT_EQ(FishKindOfSlot(row.slot), row.kind) << "slot " << row.slot;
    for (const Row& row : species) {
        EXPECT_GE(row.kind, 0);
        EXPECT_LE(row.kind, 24);
        EXPECT_EQ(FishSlotOfKind(row.kind), row.slot) << "kind " << row.kind;
    }
}
