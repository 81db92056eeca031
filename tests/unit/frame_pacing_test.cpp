#include "platform/FramePacing.h"

#include <gtest/gtest.h>

using std::chrono::microseconds;
using std::chrono::milliseconds;

// Times in milliseconds from the tick the frame was due at (40).
TEST(FramePacing, NextFrameIsDueAtTheNextGridPointAfterTheFrame)
{
    const FrameClock::time_point zero{};
    const struct {
        double doneAt; // when the frame ended
        int nextDue;
    } cases[] = {
        {52, 80},     // quick frame: the following tick
        {79.9, 80},   // just in time
        {80, 120},    // exactly on the next point: that tick has passed
        {95, 120},    // slow frame: one tick dropped, not a whole period after 95
        {161, 200},   // very slow: every passed tick dropped
        {39.5, 80},   // the timer fired early and the frame ended before its tick
    };
    for (const auto& c : cases) {
        const auto done = zero + microseconds(static_cast<long>(c.doneAt * 1000));
        EXPECT_EQ(NextFrameDue(zero + milliseconds(40), done, milliseconds(40)),
                  zero + milliseconds(c.nextDue))
            << c.doneAt;
    }
}

TEST(FramePacing, WaitIsRoundedUpAndNeverZero)
{
    const FrameClock::time_point zero{};
    EXPECT_EQ(MillisecondsUntil(zero + milliseconds(80), zero + microseconds(52000)), 28);
    EXPECT_EQ(MillisecondsUntil(zero + milliseconds(80), zero + microseconds(52500)), 28);
    EXPECT_EQ(MillisecondsUntil(zero + milliseconds(80), zero + microseconds(79900)), 1);
    EXPECT_EQ(MillisecondsUntil(zero + milliseconds(80), zero + milliseconds(80)), 1);
    EXPECT_EQ(MillisecondsUntil(zero + milliseconds(80), zero + milliseconds(90)), 1);
}
