#pragma once
// Where a food pellet lies as seen from one fish. Both measures are single
// precision throughout, as the steering was tuned with: every difference and
// quotient is a float, and pi is the float 3.1415925.
#include "fish/FishModel.h"

// The bearing of the pellet from the fish's mouth in the x-y plane, in whole
// degrees: 0..90 from the quadrants (folded toward the level), or 180 / 270
// straight to the -x side / straight below. Only x and y are read.
float AngleToPellet(const CFishModel& fish, const float pellet[3]);

// The unsigned angle in the x-z plane between the fish's heading line (its
// position through its mouth) and the line from its position to the pellet,
// 0 up to just below 90 degrees; it tells neither side nor ahead / behind.
float HeadingDeviation(const CFishModel& fish, const float pellet[3]);
