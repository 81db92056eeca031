#include "fish/FishSpecies22.h"

#include "fish/FishMeshData.h"

namespace {

// Block 0 drives the tail, blocks 3 to 8 the fins; block 1 holds the jaw flip's
// counter and slope, block 2 the jaw ramp's slope.
const FishWaveInit kWaves[] = {
    {0, 0.224399f, 0.01f, 0.523599f}, // tail
    {3, 1.570796f, 0.01f, 0.523599f}, // first dorsal fin
    {4, 1.570796f, 0.01f, 0.523599f}, // second dorsal fin
    {5, 0.130900f, 0.05f, 0.392699f}, // pectoral fins
    {6, 0.157080f, 0.01f, 0.392699f}, // pelvic fins
    {7, 1.570796f, 0.01f, 0.523599f}, // anal fin
    {8, 0.785398f, 0.03f, 0.523599f}, // tail fin
};

// Wandering restores every block's frequency and scales its amplitude and step.
const FishSwimWave kSwimWaves[] = {
    {0, 0.224399f, 0.01f, 0.523599f, FishSwimWave::kFullyScaled},
    {3, 1.570796f, 0.01f, 0.523599f, FishSwimWave::kFullyScaled},
    {4, 1.570796f, 0.01f, 0.523599f, FishSwimWave::kFullyScaled},
    {5, 0.130900f, 0.05f, 0.392699f, FishSwimWave::kFullyScaled},
    {6, 0.157080f, 0.01f, 0.392699f, FishSwimWave::kFullyScaled},
    {7, 1.570796f, 0.01f, 0.523599f, FishSwimWave::kFullyScaled},
    {8, 0.785398f, 0.03f, 0.523599f, FishSwimWave::kFullyScaled},
};

// The generic rules with the depth-band turn; one drawn jaw counter.
constexpr FishClassInfo Species22Info()
{
    FishClassInfo info =
        DrawnFishClass(kFishSpecies22, true, true, 0.003f, kWaves, kSwimWaves, kDepthBandFishBehaviour);
    info.singleRampCounter = true;
    return info;
}
constexpr FishClassInfo kSpecies22 = Species22Info();

// All offsets are in model units; the parts scale them with the position.
const FishWaveLaw kTailWave{FishWaveLaw::TailRamp, 10, 0.01f, 1.0f, false};
const FishWaveLaw kPelvicWave{FishWaveLaw::Ramp, 0, 0.004f, 1.0f, false};
const FishRampLaw kJawRamp{true, false, 0};

// Fin columns on the body's cross-sections (x.5: the mean of two).
const FishColumnMap kDorsalMap[5] = {{4, 5}, {5, 5}, {6, 6}, {7, 7}, {7, 8}};
const FishColumnMap kSecondDorsalMap[7] = {{7, 8}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}};
const FishColumnMap kAnalMap[11] = {{7, 8},   {8, 8},   {8, 9},   {9, 9},   {9, 9},  {10, 10},
                                    {11, 11}, {11, 12}, {11, 12}, {12, 12}, {13, 13}};

} // namespace

CFishSpecies22::CFishSpecies22() : CFishModel(kSpecies22) {}

void CFishSpecies22::Draw()
{
    float turn[14] = {}, tail[14] = {}, ramp[4] = {}, flip[4] = {}, dorsal[5] = {}, dorsal2[7] = {},
          pectoral[14] = {}, pelvic[7] = {}, anal[11] = {}, tailFin[9] = {};

    TurnBend(turn, 14, m_targetHeading);
    BendWave(tail, 14, 0, 5, kTailWave);
    BendRamp(ramp, 4, 2, kJawRamp);
    BendFlip(flip, 4, 1, kJawRamp, 20);
    BendWave(dorsal, 5, 3, 5, kUnsizedWaveLaw);
    BendWave(dorsal2, 7, 4, 2, kUnsizedWaveLaw);
    BendWave(pectoral, 14, 5, 2, kUnsizedWaveLaw);
    BendWave(pelvic, 7, 6, 2, kPelvicWave);
    BendWave(anal, 11, 7, 5, kUnsizedWaveLaw);
    BendWave(tailFin, 9, 8, 5, kUnsizedWaveLaw);
    FinRandomWalk();

    BeginBody();
    const FishPart* mesh = g_fish22Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body, dorsal midline down to the ventral one; each strip mirrored.
    for (int r = 0; r < 8; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(14, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish22Body].At(r, c), m, 0, s * tail[c], 0);
                EmitPoint(mesh[kFish22Body].At(r + 1, c), m, 0, s * tail[c], 0);
            });

    // 2, 3. Upper jaw rises by the flip ramp, lower jaw drops by the ramp.
    const struct {
        int table, strips;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish22UpperJaw, 4, flip, 1.0f}, {kFish22LowerJaw, 3, ramp, -1.0f}};
    for (const auto& jaw : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < jaw.strips; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(4, [&](int c) {
                    const float dz = s * jaw.sign * jaw.lift[c];
                    EmitPoint(mesh[jaw.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[jaw.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4. First dorsal fin: only its edge ripples (the tail wave is still here).
    SwayingFinStrip(mesh[kFish22Dorsal], 5, kDorsalMap, turn, tail, dorsal, 1, s);
    // 5. Second dorsal fin sways with the tail and ripples along its edge.
    SwayingFinStrip(mesh[kFish22SecondDorsal], 7, kSecondDorsalMap, turn, tail, dorsal2, 1, s);

    // 6, 7. Pectoral fins: both edges sweep back and out together.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int table : {kFish22PectoralLeft, kFish22PectoralRight})
        FishStrip(14, [&](int c) {
            const float d = s * pectoral[c];
            EmitPoint(mesh[table].At(0, c), false, 0, 0, 0);
            EmitPoint(mesh[table].At(1, c), false, d, d, 0);
        });

    // 8, 9. Pelvic fins open and close in mirror.
    RotateObjectMatrix(turn[5], 0, 0, 1);
    for (int table : {kFish22PelvicLeft, kFish22PelvicRight})
        FishStrip(7, [&](int c) {
            const float d = table == kFish22PelvicLeft ? s * pelvic[c] : -s * pelvic[c];
            EmitPoint(mesh[table].At(0, c), false, 0, d, 0);
            EmitPoint(mesh[table].At(1, c), false, 0, d, 0);
        });

    // 10. Anal fin: sways with the tail at its stations, the outer rows ripple.
    auto analFin = [&] {
        for (int r = 0; r < 4; ++r)
            FishStrip(11, [&](int c) {
                RotateObjectMatrix(kAnalMap[c].Of(turn), 0, 0, 1);
                const float sway = kAnalMap[c].Of(tail);
                EmitPoint(mesh[kFish22Anal].At(r, c), false, 0, s * (r > 0 ? sway + anal[c] : sway), 0);
                EmitPoint(mesh[kFish22Anal].At(r + 1, c), false, 0, s * (sway + anal[c]), 0);
            });
    };
    analFin();

    // 11. Tail stalk (each strip mirrored) and the tail fin, turned as the
    // last cross-section and swayed with it.
    RotateObjectMatrix(turn[13], 0, 0, 1);
    const float stalkSway = s * tail[13];
    for (int r = 0; r < 2; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(9, [&](int c) {
                EmitPoint(mesh[kFish22TailStalk].At(r, c), m, 0, stalkSway, 0);
                EmitPoint(mesh[kFish22TailStalk].At(r + 1, c), m, 0, stalkSway, 0);
            });
    FishStrip(9, [&](int c) {
        EmitPoint(mesh[kFish22TailFin].At(0, c), false, 0, stalkSway, 0);
        EmitPoint(mesh[kFish22TailFin].At(1, c), false, 0, stalkSway + s * tailFin[c], 0);
    });

    // 12, 13. Eyes: inner ring to middle ring, then the outer ring's ten
    // entries to the middle ring's points; both jiggle with the fin walk.
    RotateObjectMatrix(turn[1], 0, 0, 1);
    const float jiggle = s * m_finAngle;
    for (int table : {kFish22EyeLeft, kFish22EyeRight}) {
        const FishPart& eye = mesh[table];
        FishStrip(5, [&](int c) {
            EmitPoint(eye.At(0, c), false, jiggle, 0, jiggle);
            EmitPoint(eye.At(1, c), false, jiggle, 0, jiggle);
        });
        FishStrip(10, [&](int c) {
            EmitPoint(eye.At(2, c), false, jiggle, 0, jiggle);
            EmitPoint(eye.At(1, c / 2), false, jiggle, 0, jiggle);
        });
    }

    // The anal fin once more, exactly as before.
    analFin();

    EndBody();
}
