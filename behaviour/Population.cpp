// Fish populations follow the settings' counts.
#include "app/AquariumView.h"
#include "platform/Rand.h"
#include "render/FloorGrid.h"

#include <vector>

namespace {

constexpr int kSpawnColumn = 20;
constexpr float kSpawnHeight = 10.0f;
constexpr float kDepthLimitOffset = 9.0f;

} // namespace

void CAquariumView::SetFishCount(int kind, int count)
{
    // The settings hold counts to 0..50; a count from anywhere else is held
    // too, since a negative size would ask the array for billions of fish.
    if (count < 0)
        count = 0;
    if (count > 50)
        count = 50;
    const int width = static_cast<int>(m_tankXMax - m_tankXMin);
    if (width < 1 || width > kFloorTableRows)
        return;
    WithSpeciesArray(kind, [&](auto& fish) {
        if (count == 0) {
            // Frees the storage as well.
            std::decay_t<decltype(fish)>().swap(fish);
            return;
        }
        // New fish are built in ascending index order, all before the first
        // placement draw.
        fish.resize(static_cast<size_t>(count));
        for (auto& one : fish) {
            const int r1 = CrtRand() % 50;
            const int r2 = CrtRand() % 20;
            const int row = CrtRand() % width;
            const float* v = g_floorVertices[row][kSpawnColumn];
            if (one.m_position[0] == 0.0f) {
                one.m_position[0] = v[0];
                one.m_position[1] = m_tankYBottom - v[1] + static_cast<float>(r1) + kSpawnHeight;
                one.m_position[2] = m_tankZBack + v[2] + static_cast<float>(r2);
            }
            one.SetBounds(m_tankXMin, m_tankXMax, m_tankYTop, m_tankYBottom,
                          m_tankZBack + kDepthLimitOffset, m_tankZFront);
        }
    });
}
