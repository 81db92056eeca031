#include "fish/FishSpecies0.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "render/GLSink.h"

#include <cmath>

namespace {

// Blocks: 0 body, 1 jaw ramps, 3 dorsal, 4 pectoral, 6 pelvic, 8 anal, 10 tail.
const FishWaveInit kWaves[] = {
    {0, 0.19634954f, 0.1f, 0.52359873f},   {3, 0.78539813f, 0.5f, 0.52359873f},
    {4, 0.13089968f, 0.05f, 0.39269906f},  {6, 0.15707962f, 0.001f, 0.39269906f},
    {8, 0.15707962f, 0.001f, 0.39269906f}, {10, 0.78539813f, 0.05f, 0.52359873f},
};

const FishSwimWave kSwimWaves[] = {
    {0, 0.19634954f, 0.0f, 0.52359873f, FishSwimWave::kScaleStep},
    {3, 0.78539813f, 0.0f, 0.78539813f, FishSwimWave::kScaleStep},
    {4, 0.19634954f, 0.01f, 0.52359873f, FishSwimWave::kFullyScaled},
    {6, 0.19634954f, 0.0f, 0.52359873f, FishSwimWave::kScaleStep},
    {8, 1.5707963f, 0.01f, 0.52359873f, FishSwimWave::kFullyScaled},
};

constexpr FishClassInfo kSpecies0 = WithRampSlopes(
    DrawnFishClass(kFishSpecies0, true, true, 0.01f, kWaves, kSwimWaves, kSpeciesTwoFishBehaviour), 0.01f, 0.02f);

const FishWaveLaw kBodyWave{FishWaveLaw::TailRamp, 10, 0.0125f, 1.0f, false};
const FishWaveLaw kRisingWave{FishWaveLaw::Ramp, 0, 0.01f, 1.0f, false};

} // namespace

CFishSpecies0::CFishSpecies0() : CFishModel(kSpecies0) {}

void CFishSpecies0::TurnBend(float* out, int n, float target)
{
    // Counts beyond the record's segment angles would write past them.
    if (n > kFishSegmentCapacity)
        n = kFishSegmentCapacity;
    RestartTurnForNewTarget(target);
    const float size = std::fabs(target);
    float step = size >= 10.0f ? 10.0f : size >= 5.0f ? 3.0f : 1.0f;
    if (m_attracted)
        step = 10.0f;
    if (m_wallHit == 1 || m_wallHit == 2)
        step = target;
    StepHeadingTowards(target, step);
    if (!m_turnSettled) {
        for (int i = 0; i < n; ++i) {
            out[i] = m_heading;
            m_segmentAngles[i] = static_cast<int>(m_heading);
        }
        SnapTurnAfterSideWall(out, n, target);
        return;
    }
    RelaxSegmentsTowards(out, n, target, m_attracted ? 10.0f : 2.0f);
}

void CFishSpecies0::UpperJawRamp(float* out, int n)
{
    if (n <= 0)
        return;
    const float k = m_waves[1].m_amplitude;
    for (int i = 0; i < n; ++i)
        out[i] = m_swimToggle || i == 0 ? 0.0f : static_cast<float>(i) * k;
    out[n - 1] *= 1.3f;
}

void CFishSpecies0::LowerJawFlip(float* out, int n)
{
    if (n > 0) {
        const float k = m_waves[1].m_amplitude;
        for (int i = 0; i < n; ++i)
            out[i] = m_swimToggle || i == 0 ? 0.0f : static_cast<float>(i - 1) * k;
        out[n - 1] *= 1.3f;
    }
    FishWave& f = m_waves[1];
    const int old = f.m_counter;
    f.m_counter = old + 1;
    if (old > 50) {
        f.m_counter = 0;
        m_swimToggle = !m_swimToggle;
    }
}

void CFishSpecies0::Draw()
{
    float turn[17] = {}, body[17] = {}, dorsal[10] = {}, pectoral[8] = {}, pelvic[14] = {},
          anal[7] = {}, tail[21] = {}, upperJaw[3] = {}, lowerJaw[3] = {};

    TurnBend(turn, 17, m_targetHeading);
    BendWave(body, 17, 0, 2, kBodyWave);
    BendWave(dorsal, 10, 3, 5, kRisingWave);
    BendWave(pectoral, 8, 4, 2, kUnsizedWaveLaw);
    BendWave(pelvic, 14, 6, 5, kRisingWave);
    AnalFinWave(anal, 7);
    BendWave(tail, 21, 10, 2, kUnsizedWaveLaw);
    UpperJawRamp(upperJaw, 3);
    LowerJawFlip(lowerJaw, 3);
    FinRandomWalk();

    BeginBody();
    const FishPart* mesh = g_fish0Mesh;

    // 1. Body: eight bands from the belly up, each followed by its mirror;
    // the whole body turns as one, the rear sways.
    for (int r = 0; r < 8; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(17, [&](int k) {
                RotateObjectMatrix(turn[k], 0, 0, 1);
                EmitScaled(mesh[kFish0Body].At(r, k), m, 0, body[k], 0);
                EmitScaled(mesh[kFish0Body].At(r + 1, k), m, 0, body[k], 0);
            });

    // 2, 3. Jaws: the upper one drops at its lips, the lower one rises.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(3, [&](int j) {
                EmitScaled(mesh[kFish0UpperJaw].At(r, j), m, 0, 0, -upperJaw[j]);
                EmitScaled(mesh[kFish0UpperJaw].At(r + 1, j), m, 0, 0, -upperJaw[j]);
            });
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(3, [&](int j) {
                EmitScaled(mesh[kFish0LowerJaw].At(r, j), m, 0, 0, lowerJaw[2 - j]);
                EmitScaled(mesh[kFish0LowerJaw].At(r + 1, j), m, 0, 0, lowerJaw[2 - j]);
            });

    // 4, 5. Eye tubes, closed by a quad over the eye's face; they wobble with
    // the fin walk.
    const float wobble = m_finAngle;
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix((turn[2] + turn[3]) * 0.5f, 0, 0, 1);
        for (int r = 0; r < 3; ++r)
            FishStrip(8, [&](int k) {
                EmitScaled(mesh[kFish0EyeTube].At(r, k), m, wobble, 0, wobble);
                EmitScaled(mesh[kFish0EyeTube].At(r + 1, k), m, wobble, 0, wobble);
            });
        gls::Begin(GL_QUADS);
        for (int k = 0; k < 8; k += 2) {
            FishVertex face = mesh[kFish0EyeTube].At(0, k);
            face.u = 0.894798f;
            face.v = 1.12031f;
            EmitScaled(face, m, wobble, 0, wobble);
        }
        gls::End();
    }

    // 6. Dorsal fin: it turns and sways with segments 6 to 15; its edge waves
    // by the same distance at every size.
    const float s = static_cast<float>(m_sizeFactor);
    FishStrip(10, [&](int j) {
        RotateObjectMatrix(turn[6 + j], 0, 0, 1);
        EmitScaled(mesh[kFish0Dorsal].At(0, j), false, 0, body[6 + j], 0);
        EmitPoint(mesh[kFish0Dorsal].At(1, j), false, 0, s * body[6 + j] + dorsal[j], 0);
    });

    // 7, 8. Pectoral fins: both edges swing toward +x and +y together.
    for (int m = 0; m < 2; ++m)
        FishStrip(8, [&](int j) {
            RotateObjectMatrix(turn[6 + j], 0, 0, 1);
            EmitScaled(mesh[kFish0Pectoral].At(0, j), m, 0, 0, 0);
            EmitScaled(mesh[kFish0Pectoral].At(1, j), m, pectoral[j], pectoral[j], 0);
        });

    // 9, 10. Pelvic fins: the edges beat mirror-wise; the rear four pairs stay.
    RotateObjectMatrix(turn[8], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(14, [&](int j) {
            const float beat = j < 10 ? pelvic[j] : 0.0f;
            EmitScaled(mesh[kFish0Pelvic].At(0, j), m, 0, 0, 0);
            EmitScaled(mesh[kFish0Pelvic].At(1, j), m, 0, m ? -beat : beat, 0);
        });

    // 11, 12. Anal fin halves: the fin wave is mirrored, the body's sway not.
    RotateObjectMatrix(turn[11], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(7, [&](int j) {
            EmitScaled(mesh[kFish0Anal].At(0, j), m, 0, body[11], 0);
            EmitScaled(mesh[kFish0Anal].At(1, j), m, 0, body[11] + (m ? -anal[j] : anal[j]), 0);
        });

    // 13, 14. Tail halves: a fan from seven root points to 21 edge points;
    // both halves ripple toward +x and +y together.
    RotateObjectMatrix(turn[16], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(21, [&](int j) {
            EmitScaled(mesh[kFish0Tail].At(0, j / 3), m, 0, body[15], 0);
            EmitScaled(mesh[kFish0Tail].At(1, j), m, tail[j], body[15] + tail[j], 0);
        });

    EndBody();
}
