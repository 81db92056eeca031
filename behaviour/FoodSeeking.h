#pragma once
// One fish's food seeking and pellet eating, written once over the fish class:
// every call goes to the element class's own routine, so a class with its own
// turn or pitch command (species 3 wraps its turn limit) steers with it.
#include "behaviour/PelletBearings.h"
#include "render/FoodDrop.h"

#include <cmath>

// Ranges around the mouth, each on x and on y separately and strict.
constexpr double kFoodAttractionRange = 20.0;
constexpr double kFoodSlowDownRange = 3.0;
// A pellet at least this close to the heading line is pitched toward instead.
constexpr float kFoodHeadingTolerance = 1.0f;
constexpr float kFoodSpeedStep = 0.1f;
constexpr float kFoodSlowSpeed = 0.025f;
constexpr int kFoodSteerCommand = 7; // turn or pitch by a given angle
// Pull box and eat box around the mouth (x, y, z), each strict.
constexpr float kPelletPullBox[3] = {3.0f, 3.0f, 10.0f};
constexpr float kPelletEatBox[3] = {2.0f, 2.0f, 5.0f};
constexpr float kPelletPullDivisor = 200.0f;

// Steers fish number `index` toward the food of the active drops: attracted
// while the first remaining pellet of a drop lies within range of the mouth,
// turned or pitched toward the pellet index % 3 (which spreads a species over
// the three pellets), slowed to its lowest speed close to the food.
template <class Fish>
void SeekFoodOn(Fish& fish, int index, const CFoodDrop* drops, int dropCount,
                float attractionSpeed)
{
    fish.SetAttracted(false);
    const int steer = index % kPelletsPerDrop;
    const float* mouth = fish.m_headPoint;
    for (int d = 0; d < dropCount; ++d) {
        const CFoodDrop& drop = drops[d];
        if (!drop.IsActive())
            continue;
        int target = 0;
        if (drop.IsPelletGone(0))
            target = drop.IsPelletGone(1) ? 2 : 1;
        // Differences of two floats are exact in double: no rounding decides
        // a pellet right at the edge of a range.
        const float* near = drop.m_pelletWorld[target];
        const double nearX = std::fabs(static_cast<double>(mouth[0]) - near[0]);
        const double nearY = std::fabs(static_cast<double>(mouth[1]) - near[1]);
        if (nearX < kFoodAttractionRange && nearY < kFoodAttractionRange) {
            fish.SetAttracted(true);
            fish.SpeedStep(kFoodSpeedStep, attractionSpeed);
            const float* pellet = drop.m_pelletWorld[steer];
            const float angle = AngleToPellet(fish, pellet);
            const float deviation = HeadingDeviation(fish, pellet);
            if (std::fabs(deviation) < kFoodHeadingTolerance) {
                fish.PitchCommand(angle, !(mouth[1] > pellet[1]), kFoodSteerCommand);
            } else {
                const bool towardMinusX = fish.m_dirFlags[0];
                const bool towardPlusX = fish.m_dirFlags[1];
                if ((towardMinusX && mouth[0] > pellet[0]) || (towardPlusX && mouth[0] < pellet[0]))
                    fish.TurnCommand(deviation, mouth[2] > pellet[2], kFoodSteerCommand);
                if ((towardMinusX && mouth[0] < pellet[0]) || (towardPlusX && mouth[0] > pellet[0]))
                    fish.TurnCommand(180.0f - std::fabs(deviation), true, kFoodSteerCommand);
            }
        }
        if (nearX < kFoodSlowDownRange && nearY < kFoodSlowDownRange)
            fish.SpeedStep(kFoodSpeedStep, kFoodSlowSpeed);
    }
}

// Draws the pellets near the fish's mouth toward it and eats those it reaches,
// growing one size level per pellet. Positions are those of the drops' last
// draw; a pull shows from the next one.
template <class Fish>
void EatPelletsOn(Fish& fish, CFoodDrop* drops, int dropCount)
{
    const float* mouth = fish.m_headPoint;
    for (int d = 0; d < dropCount; ++d) {
        CFoodDrop& drop = drops[d];
        if (!drop.IsActive())
            continue;
        for (int p = 0; p < kPelletsPerDrop; ++p) {
            const float dx = mouth[0] - drop.m_pelletWorld[p][0];
            const float dy = mouth[1] - drop.m_pelletWorld[p][1];
            const float dz = mouth[2] - drop.m_pelletWorld[p][2];
            if (!(std::fabs(dx) < kPelletPullBox[0] && std::fabs(dy) < kPelletPullBox[1] &&
                  std::fabs(dz) < kPelletPullBox[2]))
                continue;
            drop.MovePellet(p, dx / kPelletPullDivisor, dy / kPelletPullDivisor, 0.0f);
            if (std::fabs(dx) < kPelletEatBox[0] && std::fabs(dy) < kPelletEatBox[1] &&
                std::fabs(dz) < kPelletEatBox[2] && drop.m_pellets[p].m_amount > 0.0f) {
                drop.RemovePellet(p);
                fish.Grow(1.0f, true);
            }
        }
    }
}
