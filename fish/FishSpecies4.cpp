#include "fish/FishSpecies4.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

#include <algorithm>

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.19634953f, 0.01f, 0.52359873f},  // body (the tail ramp sets its own amplitude)
    {3, 0.19634953f, 0.03f, 0.52359873f},  // dorsal fin
    {4, 0.13089968f, 0.05f, 0.39269906f},  // pectoral fins
    {6, 0.15707962f, 0.01f, 0.39269906f},  // pelvic fins (their own rising amplitude)
    {7, 0.0f, 0.0f, 0.52359873f},          // read by nothing
    {8, 0.19634953f, 0.03f, 0.52359873f},  // anal fin
    {9, 0.39269906f, 0.03f, 0.52359873f},  // tail fin
};

constexpr FishClassInfo kSpecies4 =
    WithRampSlopes(DrawnFishClass(kFishSpecies4, true, true, 0.01f, kWaves, kSpecies4SwimWaves,
                                  kSpecies4FishBehaviour),
                   0.01f, 0.005f);

// The tail edge's distance from its ends, 0..12 then 14 down to 1: the
// middle of the edge reaches furthest.
int TailReach(int k) { return k <= 12 ? k : 27 - k; }

// The serration of variant 4's dorsal edge: higher at the front, odd points
// notched in the front half.
float DorsalNotch(int k)
{
    const int n = 13 - k;
    return 0.01f * static_cast<float>(n) - 0.05f - (k % 2 && n > 6 ? 0.03f : 0.0f);
}

} // namespace

CFishSpecies4::CFishSpecies4() : CFishModel(kSpecies4) {}

void CFishSpecies4::Draw(int variant)
{
    namespace fw = fish_waves;
    float body[18] = {}, turn[18] = {}, lowerJaw[4], upperJaw[3], dorsal[13], pectoral[21], pelvic[8],
          anal[9], tail[27];
    m_variant = variant;

    TurnBend(turn, 18, m_targetHeading);
    RunWave(*this, fw::k4BendWave3, body);
    RunWave(*this, fw::k4BendRamp, lowerJaw);
    RunWave(*this, fw::k4BendFlip, upperJaw);
    RunWave(*this, fw::k4BendWave1, dorsal);
    RunWave(*this, fw::k4BendWave4, pectoral);
    RunWave(*this, fw::k4BendWave5, pelvic);
    RunWave(*this, fw::k4BendWave2, anal);
    RunWave(*this, fw::k4Species10Wave1, tail);
    FinRandomWalk();

    BeginBody();
    if (variant == 4)
        gls::Scalef(1.2f, 1.0f, 1.0f);
    const FishPart* mesh = g_fish4Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body, station by station; both halves sway alike.
    const FishPart& bodyPart = mesh[kFish4Body];
    for (int r = 0; r < 8; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(18, [&](int k) {
                RotateObjectMatrix(turn[k], 0, 0, 1);
                EmitPoint(bodyPart.At(r, k), m, 0, s * body[k], 0);
                EmitPoint(bodyPart.At(r + 1, k), m, 0, s * body[k], 0);
            });

    // 2, 3. Jaws: the chin drops and the snout rises while the mouth is open.
    auto jaw = [&](const FishPart& part, int columns, const float* open, float sign) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r + 1 < part.ringCount; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(columns, [&](int k) {
                    EmitPoint(part.At(r, k), m, 0, 0, sign * s * open[k]);
                    EmitPoint(part.At(r + 1, k), m, 0, 0, sign * s * open[k]);
                });
    };
    jaw(mesh[kFish4LowerJaw], 4, lowerJaw, -1.0f);
    jaw(mesh[kFish4UpperJaw], 3, upperJaw, 1.0f);

    // 4. Dorsal fin along stations 8 to 16; its rear hangs free over the
    // tail root and trails with the fin wave.
    const FishPart& dorsalPart = mesh[kFish4Dorsal];
    FishStrip(13, [&](int k) {
        const int station = std::min(8 + k, 16);
        RotateObjectMatrix(turn[station], 0, 0, 1);
        const float free = k >= 8 ? dorsal[k] : 0.0f;
        const float notch = variant == 4 ? s * DorsalNotch(k) : 0.0f;
        EmitPoint(dorsalPart.At(0, k), false, 0, s * (body[station] + free), -s * 0.02f);
        EmitPoint(dorsalPart.At(1, k), false, 0, s * (body[station] + dorsal[k]), notch - s * 0.02f);
    });

    // 5, 6. Pectoral fans: three edge points to each base point; the pair
    // beats mirror-wise.
    const FishPart& pectoralPart = mesh[kFish4Pectoral];
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(turn[8], 0, 0, 1);
        FishStrip(21, [&](int k) {
            const float d = s * pectoral[k];
            EmitPoint(pectoralPart.At(0, k / 3), m, 0, 0, 0);
            EmitPoint(pectoralPart.At(1, k), m, d, m ? d : -d, 0);
        });
    }

    // 7, 8. Pelvic fins, trailing from the belly; variant 4 shortens them.
    const FishPart& pelvicPart = mesh[kFish4Pelvic];
    const int pelvicPairs = variant == 4 ? 6 : 8;
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix((turn[7] + turn[8]) * 0.5f, 0, 0, 1);
        FishStrip(pelvicPairs, [&](int k) {
            const float d = m ? -s * pelvic[k] : s * pelvic[k];
            EmitPoint(pelvicPart.At(0, k), m, 0, d, 0);
            EmitPoint(pelvicPart.At(1, k), m, 0, d, 0);
        });
    }

    // 9. Anal fin along stations 11 to 16, its rear trailing free.
    const FishPart& analPart = mesh[kFish4Anal];
    FishStrip(9, [&](int k) {
        const int station = std::min(11 + k, 16);
        RotateObjectMatrix(turn[station], 0, 0, 1);
        const float free = k >= 5 ? anal[k] : 0.0f;
        EmitPoint(analPart.At(0, k), false, 0, s * (body[station] + free), s * 0.02f);
        EmitPoint(analPart.At(1, k), false, 0, s * (body[station] + anal[k]), s * 0.02f);
    });

    // 10. Fan tail on the last station; variant 3 draws its edge out to a
    // point, variant 4 pulls it in and leaves two long tips.
    const FishPart& tailPart = mesh[kFish4Tail];
    RotateObjectMatrix(turn[17], 0, 0, 1);
    FishStrip(27, [&](int k) {
        float dx = 0.0f;
        if (variant == 3)
            dx = s * 0.01f * static_cast<float>(TailReach(k));
        else if (variant == 4)
            dx = k == 4 || k == 22 ? s * 0.08f : s * -0.008f * static_cast<float>(TailReach(k));
        EmitPoint(tailPart.At(0, k / 3), false, 0, s * body[17], 0);
        EmitPoint(tailPart.At(1, k), false, dx, s * (body[17] + tail[k]), 0);
    });

    // 11, 12. Eyes: a dome from its pole out to the head, shifted with the
    // fin walk.
    const FishPart& eyePart = mesh[kFish4Eye];
    const float shift = s * m_finAngle;
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(turn[3], 0, 0, 1);
        FishStrip(9, [&](int k) {
            EmitPoint(eyePart.At(0, k / 2), m, shift, 0, shift);
            EmitPoint(eyePart.At(1, k), m, shift, 0, shift);
        });
        FishStrip(9, [&](int k) {
            EmitPoint(eyePart.At(1, k), m, shift, 0, shift);
            EmitPoint(eyePart.At(2, k), m, shift, 0, shift);
        });
    }

    EndBody();
}
