/*
 * Evaluates the body-wave members declared in the header and lists every member, with its class
 * and routine, in g_fishWaveUses. RunWave checks the block, then either hands Ramp and Flip to the
 * model's own BendRamp and BendFlip, fills a falling ramp directly, or advances the block's phase
 * through CFishModel::AdvanceWave and writes one sine-based value per entry. The wave block inside
 * the model is shared state: each call moves its phase and counter, so the number of RunWave calls
 * per frame sets the animation's speed.
 */
#include "fish/FishWaveFamilies.h"

#include <cmath>

namespace {

// Returns sin(multiple * i * frequency + phase) as a float; only the Variant family passes a
// multiple other than 1, tripling the spatial frequency for variant 5.
float Wave(int i, const FishWave& w, int multiple = 1)
{
    return static_cast<float>(std::sin(static_cast<float>(multiple * i) * w.m_frequency + w.m_phase));
}

} // namespace

void RunWave(CFishModel& fish, const FishWaveMember& m, float* out)
{
    // A block outside the model's wave array writes nothing to out and advances no phase.
    if (m.block < 0 || m.block >= kFishWaveCapacity)
        return;
    // A negative count is treated as zero, so every loop below then writes nothing; the head
    // fix-ups at the end also check n.
    const int n = m.count > 0 ? m.count : 0;
    FishWave& w = fish.m_waves[m.block];
    switch (m.family) {
    // Ramp, Flip and FallingRamp return before the phase-advance step below, so RunWave never
    // moves their block's phase itself.
    case FishWaveFamily::Ramp:
        fish.BendRamp(out, n, m.block, {true, false, 0});
        return;
    case FishWaveFamily::Flip:
        fish.BendFlip(out, n, m.block, {true, false, 0}, m.limit);
        return;
    case FishWaveFamily::FallingRamp:
        // Entry 0 is always 0 and the rest fall linearly: with n = 4 and amplitude 0.01 the array
        // is 0, 0.03, 0.02, 0.01; while the swim toggle is set every entry is 0.
        for (int i = 0; i < n; ++i)
            out[i] = fish.m_swimToggle || i == 0 ? 0.0f : static_cast<float>(n - i) * w.m_amplitude;
        return;
    default:
        break;
    }

    // A valid stepBlock lends only its step: the advance runs on a copy, and only the phase and
    // counter are copied back, so this block's own m_step stays as it was.
    if (m.stepBlock >= 0 && m.stepBlock < kFishWaveCapacity) {
        // The phase moves by another block's step; the block keeps its own.
        FishWave moved = w;
        moved.m_step = fish.m_waves[m.stepBlock].m_step;
        CFishModel::AdvanceWave(moved, m.limit);
        w.m_phase = moved.m_phase;
        w.m_counter = moved.m_counter;
    } else {
        CFishModel::AdvanceWave(w, m.limit);
    }

    // The amplitude is read after the advance, so it is the value the block holds after this
    // frame's step.
    const float a = w.m_amplitude;
    switch (m.family) {
    case FishWaveFamily::Plain:
    case FishWaveFamily::ZeroHead:
        for (int i = 0; i < n; ++i)
            out[i] = Wave(i, w) * a;
        break;
    case FishWaveFamily::TailRamp:
        // The block's amplitude is not used; slope times the distance past start sets the size.
        // With start 7 and slope 0.01, entry 9 gets 2 * 0.01 * sin * 0.5 = 0.01 * sin.
        for (int i = 0; i < n; ++i)
            out[i] = i < m.start ? 0.0f : static_cast<float>(i - m.start) * m.slope * Wave(i, w) * 0.5f;
        break;
    case FishWaveFamily::Growing:
        for (int i = 0; i < n; ++i)
            out[i] = Wave(i, w) * a * static_cast<float>(i + 1);
        break;
    case FishWaveFamily::RisingAmplitude:
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<float>(i) * 0.01f * Wave(i, w);
        break;
    case FishWaveFamily::Variant: {
        const int variant = fish.m_variant;
        // Variants 0 and 4 give gain 3, variant 3 gives 2, variant 5 gives 4 with triple
        // frequency; any other variant gives 0, which skips the loop and leaves out as the caller
        // passed it apart from the head fix-ups below.
        const float gain = variant == 0 || variant == 4 ? 3.0f : variant == 3 ? 2.0f : variant == 5 ? 4.0f : 0.0f;
        const int multiple = variant == 5 ? 3 : 1;
        if (gain != 0.0f)
            for (int i = 0; i < n; ++i)
                out[i] = Wave(i, w, multiple) * a * gain;
        break;
    }
    // An unknown family has already advanced its phase here but writes nothing.
    default:
        break;
    }

    // The head entries these families always set; an array too short for
    // them (no caller passes one) is left alone past its end.
    if (m.family == FishWaveFamily::Variant || m.family == FishWaveFamily::ZeroHead ||
        m.family == FishWaveFamily::RisingAmplitude) {
        // Zeroing entry 0 pins the first point; for Variant, halving entry 1 also halves the jump
        // next to that pinned entry.
        if (n > 0)
            out[0] = 0.0f;
        if (m.family == FishWaveFamily::Variant && n > 1)
            out[1] *= 0.5f;
    }
}

namespace fw = fish_waves;

// clang-format off
const FishWaveUse g_fishWaveUses[] = {
    {kFishSpecies20, "CFishSpecies20::BendWave1", fw::k20BendWave1},
    {kFishSpecies20, "CFishSpecies20::BendWave2", fw::k20BendWave2},
    {kFishSpecies18, "CFishSpecies18::BendWave3", fw::k18BendWave3},
    {kFishSpecies19, "CFishSpecies23::BendWave", fw::k19BodyWave},
    {kFishSpecies11, "CFishSpecies11::BendWave1", fw::k11BendWave1},
    {kFishSpecies13, "CFishSpecies13::BendWave2", fw::k13BendWave2},
    {kFishSpecies12, "CFishSpecies12::BendWave1", fw::k12BendWave1},
    {kFishSpecies10, "CFishSpecies10::BendWave3", fw::k10BendWave3},
    {kFishSpecies15, "CFishSpecies15::BendWave6", fw::k15BendWave6},
    {kFishSpecies16, "CFishSpecies16::BendWave2", fw::k16BendWave2},
    {kFishSpecies4,  "CFishSpecies4::BendWave3",  fw::k4BendWave3},
    {kFishSpecies4,  "CFishSpecies4::BendWave4",  fw::k4BendWave4},
    {kFishSpecies4,  "CFishSpecies4::BendWave5",  fw::k4BendWave5},
    {kFishSpecies18, "CFishSpecies18::BendWave1", fw::k18BendWave1},
    {kFishSpecies19, "CFishSpecies18::BendWave1", fw::k19BendWave1},
    {kFishSpecies18, "CFishSpecies18::BendWave2", fw::k18BendWave2},
    {kFishSpecies15, "CFishSpecies15::BendWave1", fw::k15BendWave1},
    {kFishSpecies18, "CFishSpecies15::BendWave1", fw::k18PectoralWave},
    {kFishSpecies19, "CFishSpecies15::BendWave1", fw::k19PectoralWave},
    {kFishSpecies15, "CFishSpecies15::BendWave2", fw::k15BendWave2},
    {kFishSpecies18, "CFishSpecies15::BendWave2", fw::k18AnalWave},
    {kFishSpecies19, "CFishSpecies15::BendWave2", fw::k19AnalWave},
    {kFishSpecies13, "CFishSpecies15::BendWave2", fw::k13Species15Wave2},
    {kFishSpecies15, "CFishSpecies15::BendWave3", fw::k15BendWave3},
    {kFishSpecies13, "CFishSpecies15::BendWave3", fw::k13Species15Wave3},
    {kFishSpecies15, "CFishSpecies15::BendWave4", fw::k15BendWave4},
    {kFishSpecies18, "CFishSpecies15::BendWave4", fw::k18TailWave},
    {kFishSpecies19, "CFishSpecies15::BendWave4", fw::k19TailWave},
    {kFishSpecies15, "CFishSpecies15::BendWave7", fw::k15BendWave7},
    {kFishSpecies11, "CFishSpecies11::BendWave2", fw::k11BendWave2},
    {kFishSpecies11, "CFishSpecies11::BendWave3", fw::k11BendWave3},
    {kFishSpecies11, "CFishSpecies11::BendWave4", fw::k11BendWave4},
    {kFishSpecies11, "CFishSpecies11::BendWave5", fw::k11BendWave5},
    {kFishSpecies11, "CFishSpecies0::BendWave1",  fw::k11Species0Wave},
    {kFishSpecies13, "CFishSpecies13::BendWave",  fw::k13BendWave},
    {kFishSpecies13, "CFishSpecies13::BendWave3", fw::k13BendWave3},
    {kFishSpecies12, "CFishSpecies12::BendWave2", fw::k12BendWave2},
    {kFishSpecies12, "CFishSpecies16::BendWave",  fw::k12Species16Wave},
    {kFishSpecies16, "CFishSpecies16::BendWave",  fw::k16BendWave},
    {kFishSpecies16, "CFishSpecies16::BendWave3", fw::k16BendWave3},
    {kFishSpecies4,  "CFishSpecies4::BendWave1",  fw::k4BendWave1},
    {kFishSpecies10, "CFishSpecies4::BendWave1",  fw::k10Species4Wave1},
    {kFishSpecies4,  "CFishSpecies4::BendWave2",  fw::k4BendWave2},
    {kFishSpecies12, "CFishSpecies4::BendWave2",  fw::k12Species4Wave2},
    {kFishSpecies4,  "CFishSpecies10::BendWave1", fw::k4Species10Wave1},
    {kFishSpecies12, "CFishSpecies10::BendWave1", fw::k12Species10Wave1},
    {kFishSpecies16, "CFishSpecies10::BendWave1", fw::k16Species10Wave1},
    {kFishSpecies10, "CFishSpecies10::BendWave1", fw::k10BendWave1},
    {kFishSpecies12, "CFishSpecies10::BendWave2", fw::k12Species10Wave2},
    {kFishSpecies16, "CFishSpecies10::BendWave2", fw::k16Species10Wave2},
    {kFishSpecies10, "CFishSpecies10::BendWave2", fw::k10BendWave2},
    {kFishSpecies10, "CFishSpecies10::BendWave4", fw::k10BendWave4},
    {kFishSpecies18, "CFishSpecies18::BendRamp",  fw::k18BendRamp},
    {kFishSpecies11, "CFishSpecies11::BendRamp",  fw::k11BendRamp6},
    {kFishSpecies11, "CFishSpecies11::BendRamp",  fw::k11BendRamp4},
    {kFishSpecies13, "CFishSpecies13::BendRamp",  fw::k13BendRamp},
    {kFishSpecies12, "CFishSpecies12::BendRamp",  fw::k12BendRamp},
    {kFishSpecies10, "CFishSpecies12::BendRamp",  fw::k10BendRamp},
    {kFishSpecies4,  "CFishSpecies4::BendRamp",   fw::k4BendRamp},
    {kFishSpecies18, "CFishSpecies23::BendFlip",  fw::k18BendFlip},
    {kFishSpecies11, "CFishSpecies11::BendFlip",  fw::k11BendFlip6},
    {kFishSpecies11, "CFishSpecies11::BendFlip",  fw::k11BendFlip4},
    {kFishSpecies13, "CFishSpecies13::BendFlip",  fw::k13BendFlip},
    {kFishSpecies12, "CFishSpecies10::BendFlip",  fw::k12BendFlip},
    {kFishSpecies10, "CFishSpecies10::BendFlip",  fw::k10BendFlip},
    {kFishSpecies4,  "CFishSpecies4::BendFlip",   fw::k4BendFlip},
};
// clang-format on
const int g_fishWaveUseCount = static_cast<int>(sizeof(g_fishWaveUses) / sizeof(g_fishWaveUses[0]));
