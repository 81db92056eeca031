// The view's food seeking and pellet eating: the kind picks the array and the
// attraction speed, the steps run on the element class.
#include "app/AquariumView.h"
#include "behaviour/FishKinds.h"
#include "behaviour/FoodSeeking.h"

#include <type_traits>

namespace {

constexpr int kDropCount = 10;

// The fish with that index, or null: the fish pass may still walk a count
// that the array has not caught up with, and nothing outside it is touched.
template <class Array>
auto* FishAt(Array& fish, int index)
{
    return index >= 0 && static_cast<size_t>(index) < fish.size()
               ? &fish[static_cast<size_t>(index)]
               : nullptr;
}

} // namespace

void CAquariumView::SeekFood(int kind, int index)
{
    static_assert(std::extent_v<decltype(m_foodDrops)> == kDropCount);
    const FishKindRow* row = FishKindRowOf(kind);
    if (row == nullptr)
        return;
    WithSpeciesArray(kind, [&](auto& fish) {
        if (auto* one = FishAt(fish, index))
            SeekFoodOn(*one, index, m_foodDrops, kDropCount, row->attractionSpeed);
    });
}

void CAquariumView::EatPellets(int kind, int index)
{
    if (FishKindRowOf(kind) == nullptr)
        return;
    WithSpeciesArray(kind, [&](auto& fish) {
        if (auto* one = FishAt(fish, index))
            EatPelletsOn(*one, m_foodDrops, kDropCount);
    });
}
