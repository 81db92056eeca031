#pragma once
// The selection pass of the fish tools (touch, grow and shrink): which fish a
// click is over. Each fish is tested by its pick square alone, so a click on
// the body of a large fish far from its square selects nothing.
#include "fish/FishModel.h"
#include "render/Picking.h"

#include <cstddef>

// The pick region's side in pixels.
constexpr double kFishPickWindow = 30.0;

struct FishPick {
    int species = -1; // -1: no fish
    int index = -1;
};

// The first fish, in species order 0..24 and then array order, whose pick
// square lies within the pick window about the cursor; a later fish under
// the cursor never replaces it. withSpecies(species, f) calls f on that
// species' fish array, if it has one. Call it under the frame's modelview.
template <class WithSpecies>
FishPick PickFish(int mouseX, int mouseY, WithSpecies&& withSpecies)
{
    const CPickRegion region(mouseX, mouseY, kFishPickWindow);
    FishPick pick;
    for (int species = 0; species < kFishSpeciesCount && pick.species < 0; ++species)
        withSpecies(species, [&](const auto& fish) {
            for (std::size_t i = 0; i < fish.size(); ++i)
                if (region.Hits(CFishModel::kPickProxyQuad, fish[i].m_position)) {
                    pick = {species, static_cast<int>(i)};
                    return;
                }
        });
    return pick;
}
