#pragma once
// The wave and bend walks that several plant classes share: a wave phase that
// moves on every third call and restarts at 0 once past 2 pi, and a bend that
// walks between -limit and +limit on every third call.
#include <cmath>
#include <cstdint>

// Counts one call; the phase advances on every third (the counter restarts).
// A phase above 6.283185 is set to 0 (not reduced by 2 pi), on every call.
inline void StepWavePhase(int32_t& counter, float& phase, float step)
{
    const int32_t before = counter++;
    if (before > 1) {
        counter = 0;
        phase += step;
    }
    if (phase > 6.283185f)
        phase = 0.0f;
}

// values[i] = sin(i * frequency + phase) * amplitude.
inline void FillSineWave(float* values, int count, float frequency, float phase, double amplitude)
{
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(
            std::sin(static_cast<double>(static_cast<float>(i) * frequency + phase)) * amplitude);
}

// Counts one call; on every third the bend takes one step in its direction.
// Past +limit it is clamped, turns and steps back in the same call; below
// -limit it is clamped and turns.
inline void StepBendRamp(int32_t& counter, bool& rising, float& bend, float step, float limit)
{
    const int32_t before = counter++;
    if (before <= 1)
        return;
    counter = 0;
    if (rising) {
        bend += step;
        if (bend > limit) {
            bend = limit;
            rising = false;
        }
    }
    if (!rising) {
        bend -= step;
        if (bend < -limit) {
            bend = -limit;
            rising = true;
        }
    }
}

// values[i] = i * (bend / count) * scale; nothing for count below 1.
inline void FillRamp(float* values, int count, float bend, float scale)
{
    if (count < 1)
        return;
    const float d = bend / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<float>(i) * d * scale;
}
