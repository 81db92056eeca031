#pragma once
// Frames are due on a fixed grid of ticks. A frame that overran its tick
// drops only the ticks that passed meanwhile: the next frame is due at the
// next grid point, never a whole period after the slow frame ended (that
// would make every slow frame cost two ticks).
#include <chrono>

using FrameClock = std::chrono::steady_clock;

// The first grid point after both `now` and `due` (the point the frame just
// run was due at; a timer that fired a little early must not give a second
// frame on the same tick). Grid points are `due` plus whole periods.
inline FrameClock::time_point NextFrameDue(FrameClock::time_point due, FrameClock::time_point now,
                                           FrameClock::duration period)
{
    if (period <= FrameClock::duration::zero())
        return now;
    if (now < due)
        return due + period;
    return due + ((now - due) / period + 1) * period;
}

// Whole milliseconds to wait for `next` from `now`, rounded up so the timer
// never fires before the grid point, and at least 1 so the event loop gets
// its idle turn between two frames.
inline int MillisecondsUntil(FrameClock::time_point next, FrameClock::time_point now)
{
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    return wait < 1 ? 1 : static_cast<int>(wait);
}
