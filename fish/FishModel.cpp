/*
 * Holds one fish's motion and animation state and the tables that map fish kinds and view slots to
 * classes. The constructor seeds size, targets, wave blocks and the wander timer from the class
 * info. SetBounds sets the tank limits and fills the half extents that UpdateBoundingBox scales.
 * Each frame, BeginBody pushes a matrix, eases the pitch and may call Wander. The drawing code
 * fills per-segment offsets from the Bend functions, and EndBody then moves the fish, keeps it in
 * the tank, rebuilds its boxes and pops the matrix. The flags from UpdateDirectionFlags choose
 * movement signs, wall turns and box sides, and every turn only changes m_targetHeading, which
 * StepHeadingTowards and TurnBend then approach.
 */
#include "fish/FishModel.h"

#include "platform/Rand.h"
#include "render/GLSink.h"

#include <cmath>

namespace {

// Pi over 180 as a float; MoveStep and BeginBody use it, while UpdateBoundingBox calls DegToRad
// instead.
constexpr float kDegToRad = 0.017453292f;

// The quadrant tests on an angle as stored (-360..360): cos >= 0 and sin >= 0.
bool FacesMinusX(float a)
{
    // For example, 300 and -45 give true and 120 gives false; 90 and 270 themselves count as
    // facing -x.
    return (a >= 0.0f && a <= 90.0f) || (a >= 270.0f && a <= 360.0f) ||
           (a >= -90.0f && a <= 0.0f) || (a >= -360.0f && a <= -270.0f);
}

// For example, -200 gives true because it lies in -360..-180, and 200 gives false.
bool FacesPlusZ(float a)
{
    return (a >= 0.0f && a <= 180.0f) || (a >= -360.0f && a <= -180.0f);
}

} // namespace

// ---- construction ----------------------------------------------------------------

CFishModel::CFishModel(const FishClassInfo& info) : m_class(&info)
{
    // The class row supplies the speed, the hasFin switch and the extents used here and in
    // InitExtents.
    const FishClassRow& row = *info.row;
    // CrtRand() % 7 is 0..6, so the size factor starts at 2..8; Grow later keeps it within 4..8.
    m_sizeFactor = CrtRand() % 7 + 2;
    m_swimToggle = true;
    m_speed = row.speed;
    if (info.drawsTargets) {
        // Starting targets are whole degrees: pitch 0..44 and heading 0..179.
        m_targetPitch = static_cast<float>(CrtRand() % 45);
        m_targetHeading = static_cast<float>(CrtRand() % 180);
    }
    if (info.hasRampBlocks) {
        // BendRamp reads these amplitudes as its slopes. With singleRampCounter, block 2's counter
        // is left untouched.
        m_waves[1].m_counter = CrtRand() % 15;
        m_waves[1].m_amplitude = info.rampSlopes[0];
        if (!info.singleRampCounter)
            m_waves[2].m_counter = CrtRand() % 15;
        m_waves[2].m_amplitude = info.rampSlopes[1];
    }
    // This runs after the ramp setup, so a listed block 1 or 2 overwrites it; each listed block
    // restarts at phase 0 and counter 0. Entries naming a block outside the capacity are skipped.
    for (int i = 0; i < info.waveInitCount; ++i) {
        const FishWaveInit& w = info.waves[i];
        if (w.block < 0 || w.block >= kFishWaveCapacity)
            continue;
        m_waves[w.block] = FishWave{0.0f, 0, w.frequency, w.amplitude, w.step};
    }
    if (row.hasFin) {
        // FinRandomWalk keeps the fin angle within plus or minus this limit, moving by the step.
        m_finLimit = 0.008f;
        m_finAngle = 0.0f;
        m_finStep = 0.002f;
    }
    // Wander acts when the count passes 400, so a start of 0..199 delays the first wander by
    // roughly 200 to 400 calls.
    m_wanderFrames = CrtRand() % 200;
}

// ---- behaviour -------------------------------------------------------------------

void CFishModel::SetBounds(float xMin, float xMax, float top, float bottom, float zLimit,
                           float zLimit2)
{
    m_xMin = xMin;
    m_xMax = xMax;
    // KeepInTank clamps y to these shifted limits: 10 units above the given top and 5 above the
    // given bottom.
    m_yTop = top + 10.0f;
    m_yBottom = bottom + 5.0f;
    // KeepInTank uses 2 * zLimit as one z bound and zLimit as the other; with zLimit -40, z is
    // held within -80..-40.
    m_zLimit = zLimit;
    m_zLimit2 = zLimit2;
    // A cleared wall code also ends MoveStep's hold at a side wall.
    if (m_class->boundsClearWallHit)
        m_wallHit = 0;
    InitExtents();
}

void CFishModel::InitExtents()
{
    // Unscaled lengths from the class row; UpdateBoundingBox multiplies them by the size factor.
    for (int i = 0; i < 3; ++i)
        m_halfExtents[i] = m_class->row->extents[i];
    // Wander skips marked fish, so new bounds let a marked fish wander again.
    m_marked = false;
}

void CFishModel::UpdateDirectionFlags()
{
    // Pairs: 0/1 heading toward -x/+x, 2/3 pitch up/down (both false at zero), 4/5 heading toward
    // -z/+z, and 6..11 the same tests on the targets.
    m_dirFlags[0] = FacesMinusX(m_heading);
    m_dirFlags[1] = !m_dirFlags[0];
    m_dirFlags[2] = m_pitch > 0.0f;
    m_dirFlags[3] = m_pitch < 0.0f;
    m_dirFlags[5] = FacesPlusZ(m_heading);
    m_dirFlags[4] = !m_dirFlags[5];
    m_dirFlags[6] = FacesMinusX(m_targetHeading);
    m_dirFlags[7] = !m_dirFlags[6];
    m_dirFlags[8] = m_targetPitch > 0.0f;
    m_dirFlags[9] = m_targetPitch < 0.0f;
    m_dirFlags[11] = FacesPlusZ(m_targetHeading);
    m_dirFlags[10] = !m_dirFlags[11];
}

void CFishModel::MoveStep()
{
    // An out-of-range heading jumps back into range, for example 361 to 180.
    if (m_heading > 360.0f)
        m_heading = 180.0f;
    if (m_heading < -360.0f)
        m_heading = -180.0f;
    // The flags must be fresh, because the movement signs below and the wall tests in KeepInTank
    // read them.
    UpdateDirectionFlags();
    // A fish that met a side wall holds still until it has turned away from it.
    if (std::fabs(m_heading - m_targetHeading) > 15.0f && (m_wallHit == 1 || m_wallHit == 2))
        return;
    // Vertical motion follows the target pitch, not the pitch that BeginBody eases.
    const double h = m_heading * kDegToRad;
    const double q = m_targetPitch * kDegToRad;
    // These are magnitudes only, and the flags pick the sign. With heading 60 and speed 0.1, dx =
    // 0.05 and dz is about 0.087; both flags are true, so x falls and z rises.
    const float dx = static_cast<float>(std::fabs(std::cos(h) * m_speed));
    const float dz = static_cast<float>(std::fabs(std::sin(h) * m_speed));
    // The wall code is still the one from the last KeepInTank call: 1 blocks -x, 2 blocks +x, 3
    // blocks -z and 4 blocks +z.
    if (m_dirFlags[0]) {
        if (m_wallHit != 1)
            m_position[0] -= dx;
    } else if (m_wallHit != 2) {
        m_position[0] += dx;
    }
    if (m_dirFlags[5]) {
        if (m_wallHit != 4)
            m_position[2] += dz;
    } else if (m_wallHit != 3) {
        m_position[2] -= dz;
    }
    m_position[1] += static_cast<float>(std::sin(q) * m_speed);
    KeepInTank();
}

void CFishModel::KeepInTank()
{
    float& x = m_position[0];
    float& y = m_position[1];
    float& z = m_position[2];
    // Each test that fires overwrites the code, so a fish past a side wall and the top ends with
    // 5.
    m_wallHit = 0;
    // This fires only while the target still points out of the tank. The type 1 turn reverses the
    // target, and x is moved 2 units back inside even if the turn is refused mid-turn.
    if (x < m_xMin && m_dirFlags[6]) {
        TurnCommand(0.0f, false, 1);
        x = m_xMin + 2.0f;
        m_wallHit = 1;
    }
    if (x > m_xMax && m_dirFlags[7]) {
        TurnCommand(0.0f, false, 1);
        x = m_xMax - 2.0f;
        m_wallHit = 2;
    }
    // SpeedStep runs whenever z is within 10 units of either z bound or beyond it.
    if (z < 2.0f * m_zLimit + 10.0f)
        SpeedStep(0.01f, 0.1f);
    // The near z wall asks for a small random turn of 0..14 degrees with dir false, and the far
    // wall asks for one with dir true.
    if (z < 2.0f * m_zLimit && m_dirFlags[10]) {
        TurnCommand(0.0f, false, 2);
        z = 2.0f * m_zLimit;
        m_wallHit = 3;
    }
    if (z > m_zLimit - 10.0f)
        SpeedStep(0.01f, 0.1f);
    if (z > m_zLimit && m_dirFlags[11]) {
        TurnCommand(0.0f, true, 2);
        z = m_zLimit;
        m_wallHit = 4;
    }
    // The top test comes first, so if top and bottom overlap the bottom's code 6 wins.
    if (y >= m_yTop) {
        PitchCommand(0.0f, false, 3);
        y = m_yTop;
        m_wallHit = 5;
        SpeedStep(0.1f, 0.025f);
    }
    if (y <= m_yBottom) {
        PitchCommand(0.0f, true, 3);
        y = m_yBottom;
        m_wallHit = 6;
        SpeedStep(0.1f, 0.025f);
    }
}

void CFishModel::TurnCommand(float angle, bool dir, int type)
{
    // Only between turns, so food, walls and wandering cannot pile up targets.
    if (std::fabs(m_heading - m_targetHeading) > 0.1f)
        return;
    // The code works on a copy of the target and wraps or clamps it at the end before storing it.
    float t = m_targetHeading;
    // The step goes down when dir agrees with the facing flag, up otherwise.
    auto signedStep = [&](int d) { t = dir == m_dirFlags[0] ? t - d : t + d; };
    // Type 0 turns a random 0..169 degrees toward 180, type 1 reverses, type 2 steps 0..14, type 4
    // makes a quarter turn in the depth band, types 5 and 6 apply to the species-fourteen group
    // only, and type 7 steps by |angle|; other types leave the target unchanged.
    switch (type) {
    case 0: {
        // This extra draw shifts the random sequence for that group, so later turns differ.
        if (m_class->speciesFourteenGroup)
            CrtRand();
        const int r = CrtRand() % 170;
        // For example, t = 200 and r = 50 give 150, and t = 100 and r = 100 give 200.
        t = t > 180.0f ? t - r : t + r;
        break;
    }
    case 1:
        // For example, 90 becomes 270 and -90 becomes 90.
        t = t > 180.0f ? t - 180.0f : t + 180.0f;
        break;
    case 2:
        signedStep(CrtRand() % 15);
        break;
    case 4:
        if (m_class->depthBandTurns && InDepthBand()) {
            // For example, 90 becomes 180, -200 becomes -110 and 250 becomes 160.
            if ((t > 0.0f && t <= 180.0f) || t < -180.0f)
                t += 90.0f;
            else
                t -= 90.0f;
        }
        break;
    case 5:
        if (m_class->speciesFourteenGroup)
            signedStep(CrtRand() % 10 + 10);
        break;
    case 6:
        if (m_class->speciesFourteenGroup)
            signedStep(180);
        break;
    case 7:
        signedStep(static_cast<int>(std::fabs(angle)));
        break;
    default:
        break;
    }
    // Wrap sends an overshoot to the opposite end, for example 370 to -360; otherwise the target
    // is clamped to plus or minus 360.
    if (m_class->turnLimit == FishTurnLimit::Wrap) {
        if (t > 360.0f)
            t = -360.0f;
        else if (t < -360.0f)
            t = 360.0f;
    } else {
        if (t > 360.0f)
            t = 360.0f;
        if (t < -360.0f)
            t = -360.0f;
    }
    m_targetHeading = t;
}

void CFishModel::PitchCommand(float angle, bool dir, int type)
{
    // Step commands move the target pitch by one degree within plus or minus 45; every other pitch
    // request goes to PitchCommandOn with the target pitch.
    if (type == 5 && m_class->pitchStepCommands) {
        m_targetPitch += dir ? 1.0f : -1.0f;
        if (m_targetPitch > 45.0f)
            m_targetPitch = 45.0f;
        if (m_targetPitch < -45.0f)
            m_targetPitch = -45.0f;
        return;
    }
    PitchCommandOn(m_targetPitch, angle, dir, type);
}

void CFishModel::Grow(float delta, bool up)
{
    float size = static_cast<float>(m_sizeFactor) + (up ? delta : -delta);
    // Held within 4..8 before the conversion, which gives the truncated value
    // for every delta and keeps a wild one from overflowing the integer.
    if (!(size >= 4.0f))
        size = 4.0f;
    if (size > 8.0f)
        size = 8.0f;
    // For example, size 6 grown by 1.7 gives 7.7, which is stored as 7.
    m_sizeFactor = static_cast<int>(size);
}

bool CFishModel::InDepthBand() const
{
    const float z = m_position[2];
    // This covers z strictly between -90 and -60 except exactly -75, which falls in neither half.
    return (z > -75.0f && z < -60.0f) || (z > -90.0f && z < -75.0f);
}

void CFishModel::Wander()
{
    // Only fish in mode 8 wander, and only while they are neither marked nor attracted.
    if (m_mode != 8 || m_marked || m_attracted)
        return;
    // The post-increment means the wander fires on the call where the old count is 401.
    const int old = m_wanderFrames++;
    if (old <= 400)
        return;
    m_wanderFrames = CrtRand() % 200;
    // The speed target v is 0.1, 0.2, 0.3 or 0.4.
    const float v = static_cast<float>(CrtRand() % 4 + 1) * 0.1f;
    SpeedStep(0.05f, v);
    // New random targets come only when no turn is under way. The front half of the depth band and
    // the back half ask with opposite dir, and z at exactly -75 asks for no turn.
    if (std::fabs(m_heading - m_targetHeading) < 0.01f) {
        const float z = m_position[2];
        if (z > -75.0f && z < -60.0f)
            TurnCommand(0.0f, true, 0);
        if (z > -90.0f && z < -75.0f)
            TurnCommand(0.0f, false, 0);
        PitchCommand(0.0f, false, 0);
    }
    // Flip alternates the toggle, Keep reuses it and Close forces it true, which makes BendRamp
    // write zeros.
    bool toggle = m_swimToggle;
    switch (m_class->wanderToggle) {
    case FishWanderToggle::Flip:
        toggle = !m_swimToggle;
        m_swimToggle = toggle;
        break;
    case FishWanderToggle::Keep:
        break;
    case FishWanderToggle::Close:
        toggle = true;
        break;
    }
    SetSwimWave(v, v, v, toggle);
}

void CFishModel::SetSwimWave(float speedTarget, float, float, bool toggle)
{
    // Wander's v is at least 0.1, so its calls always use the factor 1.5.
    const float f = speedTarget >= 0.05f ? 1.5f : 1.0f;
    m_swimToggle = toggle;
    // This is the same extra random draw as in TurnCommand, made for the same group.
    if (m_class->speciesFourteenGroup)
        CrtRand();
    // The frequency is always replaced. The amplitude changes only with kSetAmplitude and is
    // scaled only with kScaleAmplitude, and the step is scaled only with kScaleStep.
    for (int i = 0; i < m_class->swimWaveCount; ++i) {
        const FishSwimWave& e = m_class->swimWaves[i];
        if (e.block < 0 || e.block >= kFishWaveCapacity)
            continue;
        FishWave& w = m_waves[e.block];
        w.m_frequency = e.frequency;
        if (e.flags & FishSwimWave::kSetAmplitude)
            w.m_amplitude = (e.flags & FishSwimWave::kScaleAmplitude) ? e.amplitude * f : e.amplitude;
        w.m_step = (e.flags & FishSwimWave::kScaleStep) ? e.step * f : e.step;
    }
}

void CFishModel::UpdateBoundingBox()
{
    const float s = static_cast<float>(m_sizeFactor);
    // For example, with size 4 and extents {1, 0.728646, 0.695804} at target heading and pitch 0,
    // half is 2, the box spans x plus or minus 2, y plus or minus 1.39 and z plus or minus 1.46,
    // and the head lies 2 units along x.
    const float half = s * m_halfExtents[0] * 0.5f;
    const double p = DegToRad(m_targetPitch);
    const double h = DegToRad(m_targetHeading);
    const float dx = static_cast<float>(half * std::fabs(std::cos(h) * std::cos(p)));
    const float dy = static_cast<float>(half * std::fabs(std::sin(p)));
    const float dz = static_cast<float>(half * std::fabs(std::sin(h)));
    const float ey = static_cast<float>(std::fabs(std::cos(p)) * s * m_halfExtents[2] * 0.5);
    const float ez = static_cast<float>(std::fabs(std::cos(h)) * s * m_halfExtents[1] * 0.5);
    const float x = m_position[0], y = m_position[1], z = m_position[2];
    // The spans come from the target angles, while the head and tail sides come from flags 0, 2
    // and 4, which follow the current heading and pitch.
    m_headPoint[0] = m_dirFlags[0] ? x - dx : x + dx;
    m_tailPoint[0] = m_dirFlags[0] ? x + dx : x - dx;
    m_headPoint[1] = m_dirFlags[2] ? y + dy : y - dy;
    m_tailPoint[1] = m_dirFlags[2] ? y - dy : y + dy;
    m_headPoint[2] = m_dirFlags[4] ? z - dz : z + dz;
    m_tailPoint[2] = m_dirFlags[4] ? z + dz : z - dz;
    const float my = dy > ey ? dy : ey;
    const float mz = dz > ez ? dz : ez;
    // The order is x max, x min, y max, y min, z max, z min; each margin pushes its side outward,
    // by half the length on x and a quarter extent on y and z.
    const float box[6] = {x + dx, x - dx, y + my, y - my, z + mz, z - mz};
    const float margin[6] = {half,
                             -half,
                             s * m_halfExtents[2] * 0.25f,
                             -s * m_halfExtents[2] * 0.25f,
                             s * m_halfExtents[1] * 0.25f,
                             -s * m_halfExtents[1] * 0.25f};
    for (int i = 0; i < 6; ++i) {
        m_box[i] = box[i];
        m_wideBox[i] = box[i] + margin[i];
    }
}

// ---- wave functions --------------------------------------------------------------

void CFishModel::AdvanceWave(FishWave& w, int limit)
{
    // The phase advances once every limit + 2 calls; with limit 3 it moves on the fifth call, and
    // the counter restarts at 0.
    const int old = w.m_counter;
    w.m_counter = old + 1;
    if (old > limit) {
        w.m_phase += w.m_step;
        w.m_counter = 0;
    }
    // Past two pi the phase restarts at 0, so the remainder is dropped.
    if (w.m_phase > 6.283185f)
        w.m_phase = 0.0f;
}

void CFishModel::BendWave(float* out, int n, int block, int limit, const FishWaveLaw& law)
{
    // An invalid block leaves out untouched and does not advance any wave.
    if (block < 0 || block >= kFishWaveCapacity)
        return;
    FishWave& w = m_waves[block];
    AdvanceWave(w, limit);
    // The output is out[i] = a * sin(i * frequency + phase), multiplied by the size factor when
    // the law is sized.
    const float size = law.sized ? static_cast<float>(m_sizeFactor) : 1.0f;
    for (int i = 0; i < n; ++i) {
        float a = 0.0f;
        switch (law.kind) {
        case FishWaveLaw::Constant:
            a = w.m_amplitude * law.factor;
            break;
        case FishWaveLaw::TailRamp:
            // Entries before start stay flat; after start the amplitude grows by slope per index
            // and is halved after it is stored.
            if (i < law.start) {
                out[i] = 0.0f;
                continue;
            }
            a = static_cast<float>(i - law.start) * law.slope;
            // With storeAmplitude, the block keeps the last index's amplitude; a Ramp with slope
            // 0.01 and n 5 uses 0, 0.01 up to 0.04 and stores 0.04.
            if (law.storeAmplitude)
                w.m_amplitude = a;
            a *= 0.5f;
            break;
        case FishWaveLaw::Ramp:
            a = static_cast<float>(i) * law.slope;
            if (law.storeAmplitude)
                w.m_amplitude = a;
            break;
        case FishWaveLaw::FallingRamp:
            a = static_cast<float>(n - i) * law.slope;
            break;
        }
        const float arg = static_cast<float>(i) * w.m_frequency + w.m_phase;
        out[i] = a * static_cast<float>(std::sin(arg)) * size;
    }
}

void CFishModel::BendRamp(float* out, int n, int block, const FishRampLaw& law)
{
    if (block < 0 || block >= kFishWaveCapacity)
        return;
    // The slope is the block's amplitude, set in the constructor from rampSlopes or stored by
    // BendWave.
    const float slope = m_waves[block].m_amplitude;
    const float size = law.sized ? static_cast<float>(m_sizeFactor) : 1.0f;
    // A falling ramp leaves the last untouchedTail entries as they were. With n 5, untouchedTail 1
    // and slope 0.1 it writes 0.5, 0.4, 0.3 and 0.2.
    const int filled = law.rising ? n : n - law.untouchedTail;
    for (int j = 0; j < filled; ++j) {
        // While the toggle is set, every filled entry is zero.
        if (m_swimToggle)
            out[j] = 0.0f;
        else if (law.rising)
            out[j] = static_cast<float>(j) * slope * size;
        else
            out[j] = size * slope * static_cast<float>(n - j);
    }
}

void CFishModel::BendFlip(float* out, int n, int block, const FishRampLaw& law, int flipLimit)
{
    if (block < 0 || block >= kFishWaveCapacity)
        return;
    BendRamp(out, n, block, law);
    FishWave& f = m_waves[block];
    // A negative limit draws a new limit of 15..24 on every call, which also consumes a random
    // value.
    const int limit = flipLimit < 0 ? CrtRand() % 10 + 15 : flipLimit;
    const int old = f.m_counter;
    f.m_counter = old + 1;
    // This shares the block's counter with AdvanceWave, so flipping the toggle alternates the ramp
    // between flat and sloped.
    if (old > limit) {
        f.m_counter = 0;
        m_swimToggle = !m_swimToggle;
    }
}

void CFishModel::TurnBend(float* out, int n, float target)
{
    // Counts beyond the record's capacity would write past m_segmentAngles.
    if (n > kFishSegmentCapacity)
        n = kFishSegmentCapacity;
    // A changed target restarts the turn before the heading steps.
    RestartTurnForNewTarget(target);
    // StepHeadingTowards moves the heading by 2 degrees on every third call.
    StepHeadingTowards(target, 2.0f);
    if (!m_turnSettled) {
        // With one segment there is nothing to spread (and no n - 1 to divide by).
        float spread = n > 1 ? std::fabs(m_heading - m_turnStart) / static_cast<float>(n - 1) : 0.0f;
        if (spread > 1.0f)
            spread = 1.0f;
        for (int i = 0; i < n; ++i) {
            const float lag = static_cast<float>(i) * spread;
            out[i] = m_heading < target ? m_heading - lag : m_heading > target ? m_heading + lag
                                                                                 : m_heading;
            // Truncated copies are kept so that RelaxSegmentsTowards can ease them toward the
            // target once the turn settles.
            m_segmentAngles[i] = static_cast<int>(out[i]);
        }
        SnapTurnAfterSideWall(out, n, target);
        return;
    }
    // Once settled, segments ease by 1.00..1.89 degrees per call, and by nothing once all have
    // arrived.
    const float step = m_bendRelaxed ? 0.0f : static_cast<float>(CrtRand() % 90) * 0.01f + 1.0f;
    RelaxSegmentsTowards(out, n, target, step);
}

void CFishModel::RestartTurnForNewTarget(float target)
{
    // m_turnStart holds the target the turn began with; a target heading more than 0.01 away from
    // it resets both stages and records the passed target.
    if (std::fabs(m_turnStart - m_targetHeading) > 0.01f) {
        m_turnSettled = false;
        m_bendRelaxed = false;
        m_turnStart = target;
    }
}

void CFishModel::StepHeadingTowards(float target, float step)
{
    const int old = m_turnFrame;
    m_turnFrame = old + 1;
    // The first two calls after a step only count, so the step happens on the third call.
    if (old <= 1)
        return;
    if (!m_turnSettled) {
        // Each step is clamped at the target, so the heading lands on it exactly.
        if (m_heading < target) {
            m_heading += step;
            if (m_heading > target)
                m_heading = target;
        } else {
            m_heading -= step;
            if (m_heading < target)
                m_heading = target;
        }
        // The turn counts as settled once the heading is within 1 degree of the target.
        if (static_cast<int>(m_heading - target) == 0)
            m_turnSettled = true;
    }
    m_turnFrame = 0;
}

void CFishModel::SnapTurnAfterSideWall(float* out, int n, float target)
{
    if (m_wallHit != 1 && m_wallHit != 2)
        return;
    // After a side-wall hit, the whole body and the heading jump to the target, which ends
    // MoveStep's hold at once.
    for (int i = 0; i < n; ++i) {
        out[i] = target;
        m_segmentAngles[i] = static_cast<int>(target);
    }
    m_heading = m_targetHeading;
}

void CFishModel::RelaxSegmentsTowards(float* out, int n, float target, float step)
{
    if (!m_bendRelaxed) {
        bool all = true;
        for (int i = 0; i < n; ++i) {
            // Angles are stored as ints, so a segment at 10 with target 20 and step 1.5 becomes
            // 11.
            int a = m_segmentAngles[i];
            if (static_cast<float>(a) < target) {
                a = static_cast<int>(static_cast<float>(a) + step);
                if (static_cast<float>(a) > target)
                    a = static_cast<int>(target);
                m_segmentAngles[i] = a;
                all = false;
            }
            if (static_cast<float>(a) > target) {
                a = static_cast<int>(static_cast<float>(a) - step);
                if (static_cast<float>(a) < target)
                    a = static_cast<int>(target);
                m_segmentAngles[i] = a;
                all = false;
            }
        }
        // The bend counts as relaxed only after a pass in which no segment was moved.
        if (all)
            m_bendRelaxed = true;
    }
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float>(m_segmentAngles[i]);
}

void CFishModel::FinRandomWalk()
{
    // The fin drifts toward the sign of the target pitch. Two separate draws each add or take away
    // an extra double step in one call out of ten, and the result is clamped to plus or minus the
    // limit.
    if (m_targetPitch > 0.0f)
        m_finAngle += m_finStep;
    else
        m_finAngle -= m_finStep;
    if (CrtRand() % 10 == 0)
        m_finAngle += 2.0f * m_finStep;
    if (CrtRand() % 10 == 1)
        m_finAngle -= 2.0f * m_finStep;
    if (m_finAngle > m_finLimit)
        m_finAngle = m_finLimit;
    if (m_finAngle < -m_finLimit)
        m_finAngle = -m_finLimit;
}

// ---- drawing ---------------------------------------------------------------------

void CFishModel::BeginBody(bool white)
{
    // BeginBody pushes a matrix that EndBody pops, so every BeginBody needs its EndBody.
    gls::PushMatrix();
    if (white)
        gls::Color3f(1.0f, 1.0f, 1.0f);
    // Turns the model's frame before the pitch tilt.
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    // The pitch eases one degree per call toward the target pitch.
    if (m_pitch < m_targetPitch)
        m_pitch += 1.0f;
    if (m_pitch > m_targetPitch)
        m_pitch -= 1.0f;
    const double h = m_heading * kDegToRad;
    // The tilt axis is horizontal and perpendicular to the heading, so the pitch raises or lowers
    // the nose.
    gls::Rotatef(-m_pitch, static_cast<float>(std::sin(h)), static_cast<float>(-std::cos(h)), 0.0f);
    if (m_class->wanders)
        Wander();
}

void CFishModel::EndBody()
{
    // Movement and the box come after drawing, so a moved position shows from the next frame on.
    MoveStep();
    UpdateBoundingBox();
    gls::PopMatrix();
}

// A square at z = -1 whose corners span -1..1 in x and y.
const float CFishModel::kPickProxyQuad[4][3] = {
    {-1.0f, -1.0f, -1.0f}, {1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, -1.0f}, {-1.0f, 1.0f, -1.0f}};

void CFishModel::DrawPickProxy()
{
    gls::Begin(GL_QUADS);
    for (const float* corner : kPickProxyQuad)
        gls::Vertex3f(corner[0], corner[1], corner[2]);
    gls::End();
}

void CFishModel::SwayingFinStrip(const FishPart& part, int columns, const FishColumnMap* map, const float* turn,
                                 const float* body, const float* wave, int waveRow, float scale)
{
    // For each column, the object matrix turns about z by the column's mapped turn value, and both
    // rows shift in y by the mapped body sway times scale.
    FishStrip(columns, [&](int c) {
        RotateObjectMatrix(map[c].Of(turn), 0, 0, 1);
        const float sway = map[c].Of(body);
        for (int r = 0; r < 2; ++r) {
            // Only the row equal to waveRow adds the column's wave value, and only when a wave
            // array is given.
            const float dy = wave && r == waveRow ? sway + wave[c] : sway;
            EmitPoint(part.At(r, c), false, 0, scale * dy, 0);
        }
    });
}

// Swim entries for blocks 0, 3 and 5: block 0 scales only its step, and the others set and scale
// their amplitude and step.
const FishSwimWave g_speciesNineSwimWaves[3] = {
    {0, 0.26179937f, 0.0f, 0.78539813f, FishSwimWave::kScaleStep},
    {3, 0.62831849f, 0.015f, 0.39269906f, FishSwimWave::kFullyScaled},
    {5, 0.13089968f, 0.02f, 0.39269906f, FishSwimWave::kFullyScaled},
};

// ---- class, kind and slot tables -------------------------------------------------

// clang-format off
const FishClassRow g_fishClassTable[kFishClassCount] = {
    {"CFishSpecies0",  0.1f,  14, true,  false, {1.0f, 0.728646f, 0.695804f}},
    {"CFishSpecies1",  0.1f,  11, true,  true,  {0.843674f, 1.0f, 0.453688f}},
    {"CFishSpecies2",  0.1f,  11, true,  true,  {1.0f, 0.610842f, 0.23883f}},
    {"CFishSpecies3",  0.1f,  10, true,  true,  {0.64383f, 1.0f, 0.181513f}},
    {"CFishSpecies4",  0.1f,  10, true,  true,  {1.0f, 0.59327f, 0.441172f}},
    {"CFishSpecies5",  0.1f,  10, false, false, {1.0f, 0.514202f, 0.36172f}},
    {"CFishSpecies6",  0.1f,  11, false, true,  {1.0f, 0.36675f, 0.331898f}},
    {"CFishSpecies7",  0.1f,  12, false, true,  {1.0f, 0.36675f, 0.331898f}},
    {"CFishSpecies8",  0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishSpecies9",  0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishSpecies10", 0.05f, 11, false, true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies11", 0.05f, 12, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies12", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies13", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies14", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies15", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies16", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies17", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies18", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies19", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies20", 0.1f,   2, true,  true,  {0.975276f, 1.998394f, 1.95248f}},
    {"CFishSpecies21", 0.1f,  13, true,  false, {1.0f, 0.410352f, 0.669032f}},
    {"CFishSpecies22", 0.1f,  11, true,  false, {1.0f, 0.350388f, 0.380448f}},
    {"CFishSpecies23", 0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishSpecies24", 0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind25",    0.1f,  11, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind27",    0.1f,  11, false, true,  {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind28",    0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind29",    0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind30",    0.1f,  10, true,  false, {1.0f, 0.34605f, 0.2778f}},
    {"CFishKind31",    0.1f,  11, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind32",    0.1f,  12, false, true,  {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind33",    0.1f,  12, false, true,  {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind34",    0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind37",    0.1f,  12, false, true,  {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind39",    0.1f,  12, false, false, {1.0f, 0.36675f, 0.331898f}},
    {"CFishKind86",    0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
    {"CFishKind87",    0.05f, 11, true,  true,  {1.0f, 0.34605f, 0.2778f}},
};
// clang-format on

int FishClassOfKind(int kind)
{
    // Kinds outside the kind range have no class.
    if (kind < 0 || kind >= kFishKindCount)
        return -1;
    // Kinds below the species count are their own class ids.
    if (kind < kFishSpeciesCount)
        return kind;
    // Several kinds share a class, for example 60..64 all map to kFishSpecies2; kinds not listed
    // give -1.
    switch (kind) {
    case 25: return kFishKind25;
    case 27: case 51: return kFishKind27;
    case 28: return kFishKind28;
    case 29: return kFishKind29;
    case 30: return kFishKind30;
    case 31: case 45: return kFishKind31;
    case 32: case 47: case 58: return kFishKind32;
    case 33: case 48: case 69: case 70: return kFishKind33;
    case 34: case 49: return kFishKind34;
    case 37: case 42: case 56: case 57: return kFishKind37;
    case 39: case 46: return kFishKind39;
    case 40: return kFishSpecies8;
    case 41: return kFishSpecies9;
    case 43: case 59: return kFishSpecies6;
    case 44: case 54: case 55: return kFishSpecies7;
    case 50: case 52: case 53: return kFishSpecies1;
    case 60: case 61: case 62: case 63: case 64: return kFishSpecies2;
    case 65: case 66: return kFishSpecies3;
    case 67: case 68: return kFishSpecies4;
    case 71: case 72: case 73: case 74: return kFishSpecies23;
    case 75: case 76: case 77: return kFishSpecies20;
    case 86: case 99: return kFishKind86;
    case 87: return kFishKind87;
    case 90: case 91: return kFishSpecies15;
    case 92: case 93: return kFishSpecies13;
    case 94: return kFishSpecies16;
    case 95: case 96: return kFishSpecies10;
    case 97: return kFishSpecies19;
    case 98: return kFishSpecies12;
    default: return -1; // 26, 35, 36, 38, 78 to 85, 88, 89
    }
}

namespace {

// The kind held in each of the view's slots; -1 marks the fourteen arrays that
// no code sizes (slots 11 to 24), whose element classes follow.
const signed char kSlotKinds[kFishKindCount] = {
    3, 1, 0, 2, 30, 4, 5, 21, 22, 23, 20,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    25, 24, 27, 28, 29, 6, 31, 32, 33, 34, 9, 7, 37, 8,
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
    60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,
    17, 18, 19, 10, 11, 12, 13, 14, 86, 87, 15, 16,
    90, 91, 92, 93, 94, 95, 96, 97, 98, 99,
};

// Element classes for slots 11..24 in order, so slot 11 is kFishSpecies0 and slot 24 is
// kFishSpecies23.
const FishClassId kUnsizedSlotClasses[14] = {
    kFishSpecies0,  kFishSpecies2,  kFishSpecies3,  kFishSpecies4,  kFishSpecies5,
    kFishSpecies20, kFishSpecies21, kFishSpecies22, kFishKind30,    kFishSpecies1,
    kFishSpecies1,  kFishSpecies23, kFishSpecies23, kFishSpecies23,
};

} // namespace

int FishKindOfSlot(int slot)
{
    // Out-of-range slots and slots 11..24 give -1.
    return slot >= 0 && slot < kFishKindCount ? kSlotKinds[slot] : -1;
}

int FishSlotOfKind(int kind)
{
    // Kinds without a class are refused before the scan; otherwise the first slot holding the kind
    // is returned, for example kind 3 gives slot 0.
    if (FishClassOfKind(kind) < 0)
        return -1;
    for (int slot = 0; slot < kFishKindCount; ++slot)
        if (kSlotKinds[slot] == kind)
            return slot;
    return -1;
}

FishClassId FishClassOfSlot(int slot)
{
    // Slots 11..24 hold kind -1, so their classes come from the fixed table.
    if (slot >= 11 && slot <= 24)
        return kUnsizedSlotClasses[slot - 11];
    const int cls = FishClassOfKind(FishKindOfSlot(slot));
    // kFishClassCount marks a slot with no class; an out-of-range slot gives kind -1, then class
    // -1, and so this value.
    return cls < 0 ? kFishClassCount : static_cast<FishClassId>(cls);
}
