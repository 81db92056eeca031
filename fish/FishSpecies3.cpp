#include "fish/FishSpecies3.h"

#include "fish/FishMeshData.h"

namespace {

// Amplitudes the wave functions rewrite on every call start at 0.
const FishWaveInit kWaves[] = {
    {0, 0.19634953f, 0.0f, 0.52359873f},  // body
    {3, 0.39269906f, 0.0f, 0.39269906f},  // dorsal fin
    {4, 0.13089968f, 0.05f, 0.39269906f}, // pectoral fins
    {6, 0.15707962f, 0.0f, 0.39269906f},  // ventral fins
    {8, 1.5707963f, 0.0f, 0.52359873f},   // anal fin
    {9, 0.78539813f, 0.05f, 0.52359873f}, // tail fin
};

const FishSwimWave kSwimWaves[] = {
    {0, 0.19634953f, 0.0f, 0.52359873f, FishSwimWave::kScaleStep},
    {3, 0.6283185f, 0.0f, 0.39269906f, FishSwimWave::kScaleStep},
    {4, 0.13089968f, 0.05f, 0.19634953f, FishSwimWave::kSetAmplitude | FishSwimWave::kScaleStep},
    {6, 0.15707962f, 0.0f, 0.39269906f, FishSwimWave::kScaleStep},
    {9, 0.78539813f, 0.05f, 0.52359873f, FishSwimWave::kSetAmplitude | FishSwimWave::kScaleStep},
};

// Starts level at heading 0 (no target draws); its turn limit wraps, and its
// SetBounds forgets the last wall.
constexpr FishBehaviour kSpecies3Behaviour{FishTurnLimit::Wrap, false, false, true, FishWanderToggle::Flip, true};
constexpr FishClassInfo kSpecies3 =
    DrawnFishClass(kFishSpecies3, false, true, 0.003f, kWaves, kSwimWaves, kSpecies3Behaviour);

// Its ramps fill every entry and leave out the size factor, as do its waves:
// the parts scale each offset with the table position.
const FishRampLaw kMouthRamp{false, false, 0};

} // namespace

CFishSpecies3::CFishSpecies3() : CFishModel(kSpecies3) {}

void CFishSpecies3::Draw(int variant)
{
    float ramp[5] = {}, flip[6] = {}, turn[16] = {}, body[16] = {}, dorsal[10] = {},
          pectoral[7] = {}, ventral[8] = {}, anal[8] = {}, tail[15] = {};
    m_variant = variant;

    BendRamp(ramp, 5, 2, kMouthRamp);
    BendFlip(flip, 6, 1, kMouthRamp, 15);
    TurnBend(turn, 16, m_targetHeading);
    BendWave(body, 16, 0, 5, {FishWaveLaw::TailRamp, 13, 0.01f, 1.0f, false, true});
    BendWave(dorsal, 10, 3, 2, {FishWaveLaw::Ramp, 0, 0.011f, 1.0f, false, true});
    BendWave(pectoral, 7, 4, 2, {FishWaveLaw::Constant, 0, 0.0f, 1.0f, false});
    BendWave(ventral, 8, 6, 5, {FishWaveLaw::Ramp, 0, 0.01f, 1.0f, false, true});
    BendWave(anal, 8, 8, 1, {FishWaveLaw::Ramp, 0, 0.002f, 1.0f, false, true});
    BendWave(tail, 15, 9, 1, {FishWaveLaw::Constant, 0, 0.0f, 0.1f, false});
    FinRandomWalk();

    BeginBody(true);
    const FishPart* mesh = g_fish3Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body; the mirrored half takes the sway with the vertex's sign.
    for (int r = 0; r < 9; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(16, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                const float dy = m ? -s * body[c] : s * body[c];
                EmitPoint(mesh[kFish3Body].At(r, c), m, 0, dy, 0);
                EmitPoint(mesh[kFish3Body].At(r + 1, c), m, 0, dy, 0);
            });

    // 2, 3. The lower jaw drops by the ramp, the upper jaw rises by the flip.
    const struct {
        int table, columns;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish3LowerJaw, 5, ramp, -1.0f}, {kFish3UpperJaw, 6, flip, 1.0f}};
    for (const auto& jaw : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < 2; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(jaw.columns, [&](int c) {
                    const float dz = jaw.sign * s * jaw.lift[c];
                    EmitPoint(mesh[jaw.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[jaw.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4. Dorsal fin: the base along the back, then the sail above it.
    for (int r = 0; r < 2; ++r)
        FishStrip(10, [&](int c) {
            RotateObjectMatrix(turn[c], 0, 0, 1);
            EmitPoint(mesh[kFish3DorsalBase].At(r, c), false, 0, 0, 0);
            EmitPoint(mesh[kFish3DorsalBase].At(r + 1, c), false, 0, 0, 0);
        });
    for (int r = 0; r < 4; ++r)
        FishStrip(5, [&](int c) {
            RotateObjectMatrix(turn[c], 0, 0, 1);
            EmitPoint(mesh[kFish3DorsalSail].At(r, c), false, 0, s * dorsal[c], 0);
            EmitPoint(mesh[kFish3DorsalSail].At(r + 1, c), false, 0, s * dorsal[c], 0);
        });

    // 5, 6. Pectoral fins: the edge moves back and out, both fins the same way.
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(turn[4], 0, 0, 1);
        FishStrip(7, [&](int c) {
            EmitPoint(mesh[kFish3Pectoral].At(0, c), m, 0, 0, 0);
            EmitPoint(mesh[kFish3Pectoral].At(1, c), m, s * pectoral[c], s * pectoral[c], 0);
        });
    }

    // 7, 8. Ventral fins swing mirror-wise; the second keeps the first's matrix.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m) {
        const float sign = m ? -1.0f : 1.0f;
        FishStrip(8, [&](int c) {
            const float d = sign * s * ventral[c];
            EmitPoint(mesh[kFish3Ventral].At(0, c), m, 0, d, d);
            EmitPoint(mesh[kFish3Ventral].At(1, c), m, 0, d, d);
        });
    }

    // 9. Anal fin, each column on its own segment.
    FishStrip(8, [&](int c) {
        RotateObjectMatrix(turn[7 + c], 0, 0, 1);
        EmitPoint(mesh[kFish3Anal].At(0, c), false, 0, 0, 0);
        EmitPoint(mesh[kFish3Anal].At(1, c), false, 0, s * anal[c], 0);
    });

    // 10. Tail fin on the last segment.
    RotateObjectMatrix(turn[15], 0, 0, 1);
    FishStrip(15, [&](int c) {
        const float sway = s * body[15];
        EmitPoint(mesh[kFish3Tail].At(0, c), false, s * 0.01f, sway, 0);
        EmitPoint(mesh[kFish3Tail].At(1, c), false, 0, sway + s * tail[c], 0);
    });

    // 11, 12. Eyes, shifted together by the fin random walk.
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(FishColumnMap{1, 2}.Of(turn), 0, 0, 1);
        const float d = s * m_finAngle;
        for (int r = 0; r < 2; ++r)
            FishStrip(5, [&](int c) {
                EmitPoint(mesh[kFish3Eye].At(r, c), m, d, 0, d);
                EmitPoint(mesh[kFish3Eye].At(r + 1, c), m, d, 0, d);
            });
    }

    EndBody();
}
