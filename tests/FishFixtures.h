#pragma once
// Fixtures the fish tests share: a fish of any class placed in the usual
// tank, and the frame-by-frame check of what its Draw emits.
#include "fish/FishModel.h"
#include "render/GLRecorder.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace fixture {

// A fish in the usual tank (x -75..75, y -17..40, z -82..-41), `size` times
// its model, at depth z; heading and pitch as its constructor drew them.
template <class Fish>
Fish PlacedFish(int size = 4, float z = -60.0f)
{
    Fish fish;
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    fish.m_sizeFactor = size;
    fish.m_position[2] = z;
    return fish;
}

// The same fish at (x, y, z), level and facing along x with no turn under
// way, so that what it draws is its model unbent.
template <class Fish>
Fish LevelFish(int size = 4, float z = -60.0f, float x = 0.0f, float y = 0.0f)
{
    Fish fish = PlacedFish<Fish>(size, z);
    fish.m_heading = fish.m_targetHeading = fish.m_turnStart = 0.0f;
    fish.m_pitch = fish.m_targetPitch = 0.0f;
    fish.m_position[0] = x;
    fish.m_position[1] = y;
    return fish;
}

// Sixty frames of `fish`, each recorded afresh into `sink` (which keeps the
// last): every frame emits `vertices` vertices in `blocks` begin/end blocks,
// with no recorder errors and every matrix push popped. `more` checks a
// frame's block sizes further. Call it under ASSERT_NO_FATAL_FAILURE.
template <class Fish>
void ExpectSteadyDraws(Fish& fish, CRecordingSink& sink, size_t vertices, size_t blocks,
                       const std::function<void(const std::vector<size_t>&)>& more = nullptr)
{
    for (int frame = 0; frame < 60; ++frame) {
        sink.Clear();
        DrawFishFrame(fish);
        const auto sizes = sink.VerticesPerBlock();
        ASSERT_EQ(std::accumulate(sizes.begin(), sizes.end(), size_t{0}), vertices) << frame;
        ASSERT_EQ(sizes.size(), blocks) << frame;
        if (more) {
            ASSERT_NO_FATAL_FAILURE(more(sizes)) << frame;
        }
        EXPECT_EQ(sink.Errors(), 0) << frame;
        EXPECT_EQ(sink.Count(GLOp::PushMatrix), sink.Count(GLOp::PopMatrix)) << frame;
    }
}

} // namespace fixture
