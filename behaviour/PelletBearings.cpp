#include "behaviour/PelletBearings.h"

#include "render/ModelKit.h"

#include <cmath>

namespace {

// Differences up to this size count as none; it also stands in for a divisor
// that would come near zero.
constexpr float kTiny = 0.0001f;

// z over x, with a near-vertical line taking z / kTiny whatever the sign of x.
float Slope(float x, float z)
{
    return std::fabs(x) > kTiny ? z / x : z / kTiny;
}

} // namespace

float AngleToPellet(const CFishModel& fish, const float pellet[3])
{
    const float dx = pellet[0] - fish.m_headPoint[0];
    const float dy = pellet[1] - fish.m_headPoint[1];
    if (dx == 0.0f && dy == 0.0f)
        return 0.0f;
    if (std::fabs(dx) < kTiny && dy < 0.0f)
        return 270.0f;
    if (std::fabs(dx) < kTiny && dy > 0.0f)
        return 90.0f;
    if (std::fabs(dy) < kTiny && dx > 0.0f)
        return 0.0f;
    if (std::fabs(dy) < kTiny && dx < 0.0f)
        return 180.0f;
    const float ratio = std::fabs(dy / dx);
    const int m = static_cast<int>(RadToDeg(std::atan(static_cast<double>(ratio))));
    int r = m;
    if (dx < 0.0f && dy > 0.0f)
        r = m + 90;
    else if (dx < 0.0f && dy < 0.0f)
        r = m + 180;
    else if (dx > 0.0f && dy < 0.0f)
        r = m + 270;
    // Folded so that every quadrant but the first counts from the vertical:
    // the pitch command takes this as its size, not as a direction.
    if (r >= 270)
        r = 360 - r;
    else if (r >= 180)
        r = 270 - r;
    else if (r >= 90)
        r = 180 - r;
    return static_cast<float>(r);
}

float HeadingDeviation(const CFishModel& fish, const float pellet[3])
{
    const float* p = fish.m_position;
    const float* h = fish.m_headPoint;
    const float m1 = Slope(h[0] - p[0], h[2] - p[2]);
    const float m2 = Slope(p[0] - pellet[0], p[2] - pellet[2]);
    const float product = m2 * m1;
    const float d = product + 1.0f;
    const float diff = m2 - m1;
    const float t = std::fabs(std::fabs(d) > kTiny ? diff / d : diff / kTiny);
    return static_cast<float>(RadToDeg(std::atan(static_cast<double>(t))));
}
