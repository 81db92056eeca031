// The two pellet bearings, against hand-computed single-precision cases.
#include "behaviour/PelletBearings.h"
#include "fish/FishSpecies23.h"

#include <gtest/gtest.h>

namespace {

CFishSpecies23 FishAt(const float position[3], const float mouth[3])
{
    CFishSpecies23 fish;
    for (int k = 0; k < 3; ++k) {
        fish.m_position[k] = position[k];
        fish.m_headPoint[k] = mouth[k];
    }
    return fish;
}

} // namespace

TEST(PelletBearings, AngleToPelletFoldsEveryQuadrantButTheFirstAndKeepsTheAxisRules)
{
    const struct {
        float mouth[2];
        float pellet[2];
        float angle;
    } cases[] = {
        {{0, 0}, {10, 2}, 11},
        {{0, 0}, {-10, 2}, 79}, // 11 + 90 folds to 79, not 11
        {{0, 0}, {-10, -2}, 79},
        {{0, 0}, {10, -2}, 79},
        {{0, 0}, {2, 10}, 78},
        {{0, 0}, {-2, 10}, 12},
        {{0, 0}, {10, 10}, 45}, // pi taken slightly short keeps 45 from truncating to 44
        {{0, 0}, {0, 5}, 90},
        {{0, 0}, {0, -5}, 270}, // the axis rules are not folded
        {{0, 0}, {5, 0}, 0},
        {{0, 0}, {-5, 0}, 180},
        {{0, 0}, {0.00005f, 0.00005f}, 90},
        {{0, 0}, {0.00005f, -0.00005f}, 270},
        {{0, 0}, {-0.00005f, 0}, 180},
        {{0, 0}, {0, 0}, 0},
        {{3.5f, -7.25f}, {3.5f, -7.25f}, 0},
        // Differences and slope rounded to floats give 45; formed in doubles
        // the slope falls short and gives 44.
        {{-31.2900047f, 15.999999f}, {-20.300005f, 26.9899979f}, 45},
        // The double arc tangent gives 44 (folded to 46); the float one 45.
        {{-8, 22.5999985f}, {-0.799999952f, 15.3999996f}, 46},
    };
    for (const auto& c : cases) {
        const float position[3] = {c.mouth[0] + 1, c.mouth[1], -60};
        const float mouth[3] = {c.mouth[0], c.mouth[1], -60};
        const float pellet[3] = {c.pellet[0], c.pellet[1], -20}; // depth plays no part
        EXPECT_EQ(AngleToPellet(FishAt(position, mouth), pellet), c.angle)
            << "pellet " << c.pellet[0] << ", " << c.pellet[1] << " from " << c.mouth[0] << ", "
            << c.mouth[1];
    }
}

TEST(PelletBearings, HeadingDeviationIsTheUnsignedAngleBetweenTheTwoLines)
{
    const struct {
        float mouth[2]; // x, z; the fish stands at (0, -60)
        float pellet[2];
        float deviation;
        float tolerance;
    } cases[] = {
        {{5, -60}, {10, -50}, 45, 1e-4f},
        {{5, -60}, {20, -60}, 0, 0},  // ahead on the heading line
        {{5, -60}, {-10, -60}, 0, 0}, // behind it: the same
        {{5, -60}, {0, -50}, 89.99943f, 1e-4f},
        {{3, -56}, {10, -50}, 8.1301f, 1e-3f},
        {{0, -55}, {0, -40}, 0.0014324f, 1e-6f}, // near-vertical lines take z / 0.0001
        {{0, -60}, {10, -50}, 45, 1e-4f},        // mouth on the position: along x
    };
    for (const auto& c : cases) {
        const float position[3] = {0, 7, -60};
        const float mouth[3] = {c.mouth[0], 3, c.mouth[1]};
        const float pellet[3] = {c.pellet[0], -9, c.pellet[1]}; // height plays no part
        EXPECT_NEAR(HeadingDeviation(FishAt(position, mouth), pellet), c.deviation, c.tolerance)
            << "mouth " << c.mouth[0] << ", " << c.mouth[1] << " pellet " << c.pellet[0] << ", "
            << c.pellet[1];
    }
}
