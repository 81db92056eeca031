#pragma once
// The body-wave routines of species 4, 11, 12, 13, 15, 16, 18, 19 and 20, in
// nine families. A routine animates one wave block of its class and writes
// one array that the mesh parts read. A member names the family, its
// constants, the block it animates in one class and the count that class's
// Draw passes; the families themselves run once, in RunWave.
#include "fish/FishModel.h"

enum class FishWaveFamily : unsigned char {
    Plain,           // sin(i f + phase) A
    TailRamp,        // 0 below start, then (i - start) slope sin(i f + phase) / 2
    Growing,         // sin(i f + phase) A (i + 1)
    Variant,         // by the class's variant; then entry 0 is 0, entry 1 halved
    ZeroHead,        // the plain wave, entry 0 is 0
    RisingAmplitude, // i 0.01 sin(i f + phase), entry 0 is 0
    Ramp,            // i A, or zeros while the swim toggle is set
    FallingRamp,     // (count - i) A from entry 1, entry 0 is 0; zeros while set
    Flip,            // the ramp, then every limit + 2 calls the toggle inverts
};

struct FishWaveMember {
    FishWaveFamily family;
    int block;
    int count;
    int limit;          // waves: the phase advances every limit + 2 calls; flips: the toggle
    int start = 0;      // tail ramp: first moving entry
    float slope = 0.0f; // tail ramp
    int stepBlock = -1; // the block whose phase step is added (-1: its own)
};

// Runs one member on `fish`: out[0..count-1] (families 4 to 6 always write
// their head entries, as far as the array reaches).
void RunWave(CFishModel& fish, const FishWaveMember& m, float* out);

namespace fish_waves {

constexpr FishWaveMember Plain(int block, int count) { return {FishWaveFamily::Plain, block, count, 5}; }
constexpr FishWaveMember TailRamp(int block, int count, int start, float slope, int limit)
{
    return {FishWaveFamily::TailRamp, block, count, limit, start, slope};
}
constexpr FishWaveMember Ramp(int block, int count) { return {FishWaveFamily::Ramp, block, count, 0}; }
constexpr FishWaveMember Flip(int block, int count, int limit) { return {FishWaveFamily::Flip, block, count, limit}; }

// ---- the members, per class ---------------------------------------------------

// Species 20.
inline constexpr FishWaveMember k20BendWave1{FishWaveFamily::Growing, 0, 4, 5};
inline constexpr FishWaveMember k20BendWave2{FishWaveFamily::Variant, 1, 10, 5};

// Species 18.
inline constexpr FishWaveMember k18BendWave3 = TailRamp(0, 15, 7, 0.01f, 3);
inline constexpr FishWaveMember k18BendWave1 = Plain(3, 8);
inline constexpr FishWaveMember k18BendWave2 = Plain(7, 10);
inline constexpr FishWaveMember k18PectoralWave = Plain(4, 11);  // species 15's BendWave1
inline constexpr FishWaveMember k18AnalWave = Plain(8, 14);      // species 15's BendWave2
inline constexpr FishWaveMember k18TailWave = Plain(9, 15);      // species 15's BendWave4
inline constexpr FishWaveMember k18BendRamp = Ramp(1, 6);
inline constexpr FishWaveMember k18BendFlip = Flip(1, 5, 50);    // species 23's

// Species 19.
inline constexpr FishWaveMember k19BodyWave = TailRamp(0, 16, 5, 0.01f, 3); // species 23's BendWave
inline constexpr FishWaveMember k19BendWave1 = Plain(3, 7);       // species 18's
inline constexpr FishWaveMember k19PectoralWave = Plain(4, 9);    // species 15's BendWave1
inline constexpr FishWaveMember k19AnalWave = Plain(8, 7);        // species 15's BendWave2
inline constexpr FishWaveMember k19TailWave = Plain(9, 9);        // species 15's BendWave4

// Species 11.
inline constexpr FishWaveMember k11BendWave1 = TailRamp(0, 17, 5, 0.01f, 3);
inline constexpr FishWaveMember k11BendWave2{FishWaveFamily::Plain, 9, 25, 5, 0, 0.0f, 3};
inline constexpr FishWaveMember k11BendWave3 = Plain(7, 13);
inline constexpr FishWaveMember k11BendWave4 = Plain(11, 6);
inline constexpr FishWaveMember k11BendWave5 = Plain(4, 12);
inline constexpr FishWaveMember k11Species0Wave = Plain(8, 19);   // species 0's BendWave1
inline constexpr FishWaveMember k11BendRamp6 = Ramp(1, 6);
inline constexpr FishWaveMember k11BendRamp4 = Ramp(1, 4);
inline constexpr FishWaveMember k11BendFlip6 = Flip(1, 6, 50);
inline constexpr FishWaveMember k11BendFlip4 = Flip(1, 4, 50);

// Species 13.
inline constexpr FishWaveMember k13BendWave2 = TailRamp(0, 20, 10, 0.01f, 3);
inline constexpr FishWaveMember k13BendWave = Plain(9, 12);
inline constexpr FishWaveMember k13BendWave3 = Plain(10, 31);
inline constexpr FishWaveMember k13Species15Wave2 = Plain(7, 9);  // species 15's BendWave2
inline constexpr FishWaveMember k13Species15Wave3 = Plain(5, 23); // species 15's BendWave3
inline constexpr FishWaveMember k13BendRamp = Ramp(1, 6);
inline constexpr FishWaveMember k13BendFlip = Flip(1, 7, 50);

// Species 12.
inline constexpr FishWaveMember k12BendWave1 = TailRamp(0, 18, 10, 0.02f, 3);
inline constexpr FishWaveMember k12BendWave2 = Plain(3, 10);
inline constexpr FishWaveMember k12Species16Wave = Plain(7, 17);  // species 16's BendWave
inline constexpr FishWaveMember k12Species4Wave2 = Plain(8, 45);  // species 4's BendWave2
inline constexpr FishWaveMember k12Species10Wave1 = Plain(9, 31); // species 10's BendWave1
inline constexpr FishWaveMember k12Species10Wave2 = Plain(4, 20); // species 10's BendWave2
inline constexpr FishWaveMember k12BendRamp = Ramp(1, 6);
inline constexpr FishWaveMember k12BendFlip = Flip(1, 6, 50);     // species 10's

// Species 10 (its jaw flip is species 12's at its own count).
inline constexpr FishWaveMember k10BendWave3 = TailRamp(0, 18, 10, 0.01f, 3);
inline constexpr FishWaveMember k10Species4Wave1 = Plain(3, 14);  // species 4's BendWave1
inline constexpr FishWaveMember k10BendWave2 = Plain(4, 16);
inline constexpr FishWaveMember k10BendWave4 = Plain(5, 13);
inline constexpr FishWaveMember k10BendWave1 = Plain(9, 23);
inline constexpr FishWaveMember k10BendRamp = Ramp(1, 5);         // species 12's
inline constexpr FishWaveMember k10BendFlip = Flip(1, 5, 50);

// Species 15.
inline constexpr FishWaveMember k15BendWave6 = TailRamp(0, 15, 10, 0.005f, 3);
inline constexpr FishWaveMember k15BendWave1 = Plain(4, 20);
// The anal fin has ten columns: the wave fills all ten, not only seven.
inline constexpr FishWaveMember k15BendWave2 = Plain(8, 10);
inline constexpr FishWaveMember k15BendWave3 = Plain(6, 10);
inline constexpr FishWaveMember k15BendWave4 = Plain(9, 25);
inline constexpr FishWaveMember k15BendWave7 = Plain(3, 23);

// Species 16.
inline constexpr FishWaveMember k16BendWave2 = TailRamp(0, 23, 19, 0.005f, 3);
inline constexpr FishWaveMember k16BendWave = Plain(6, 19);
inline constexpr FishWaveMember k16BendWave3 = Plain(10, 35);
inline constexpr FishWaveMember k16Species10Wave1 = Plain(8, 10); // species 10's BendWave1
inline constexpr FishWaveMember k16Species10Wave2 = Plain(3, 23); // species 10's BendWave2

// Species 4.
inline constexpr FishWaveMember k4BendWave3 = TailRamp(0, 18, 10, 0.01f, 5);
inline constexpr FishWaveMember k4BendWave4{FishWaveFamily::ZeroHead, 4, 21, 2};
inline constexpr FishWaveMember k4BendWave5{FishWaveFamily::RisingAmplitude, 6, 8, 5};
inline constexpr FishWaveMember k4BendWave1 = Plain(3, 13);
inline constexpr FishWaveMember k4BendWave2 = Plain(8, 9);
inline constexpr FishWaveMember k4Species10Wave1 = Plain(9, 27);  // species 10's BendWave1
inline constexpr FishWaveMember k4BendRamp{FishWaveFamily::FallingRamp, 2, 4, 0};
inline constexpr FishWaveMember k4BendFlip = Flip(1, 3, 20);

} // namespace fish_waves

// Every member above with its class and routine, for checks over the table.
struct FishWaveUse {
    FishClassId cls;
    const char* routine;
    FishWaveMember member;
};
extern const FishWaveUse g_fishWaveUses[];
extern const int g_fishWaveUseCount;
