#include "fish/FishSpecies2.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"

#include <cmath>

namespace {

// Blocks: 0 body, 1 crown ramp, 2 snout ramp, 3 dorsal, 4 pectoral, 5 pelvic, 6 tail.
const FishWaveInit kWaves[] = {
    {0, 0.19634953f, 0.0f, 0.52359873f},
    {3, 0.78539813f, 0.02f, 0.52359873f},
    {4, 0.13089968f, 0.02f, 0.39269906f},
    {5, 0.15707962f, 0.0f, 0.39269906f},
    {6, 0.15707962f, 0.03f, 0.26179937f},
};

const FishSwimWave kSwimWaves[] = {
    {3, 0.78539813f, 0.02f, 0.52359873f, FishSwimWave::kFullyScaled},
    {4, 0.13089968f, 0.02f, 0.39269906f, FishSwimWave::kFullyScaled},
    {5, 0.15707962f, 0.0f, 0.39269906f, FishSwimWave::kScaleStep},
    {6, 0.31415924f, 0.03f, 0.52359873f, FishSwimWave::kFullyScaled},
};

// The crown ramp's slope is 0 (it never moves); the snout's 0.005.
constexpr FishClassInfo kSpecies2 = WithRampSlopes(
    DrawnFishClass(kFishSpecies2, true, true, 0.0f, kWaves, kSwimWaves, kSpeciesTwoFishBehaviour), 0.0f, 0.005f);

// Ramps in model units: (n - i) x slope, the last entry left at 0.
const FishRampLaw kRamp{false, false, 1};

} // namespace

CFishSpecies2::CFishSpecies2() : CFishModel(kSpecies2) {}

void CFishSpecies2::TailWave(float* out, int n)
{
    BendWave(out, n, 6, 2, {FishWaveLaw::Constant, 0, 0.0f, 0.5f, false});
    for (int i = 22; i <= 25 && i < n; ++i)
        out[i] = out[21];
}

void CFishSpecies2::Draw(int variant)
{
    float turn[26] = {}, body[26] = {}, dorsal[9] = {}, pectoral[12] = {}, pelvic[7] = {},
          tail[37] = {}, snout[6] = {}, crown[4] = {};
    m_variant = variant;
    if (m_heading > 360.0f)
        m_heading = 360.0f;
    if (m_heading < -360.0f)
        m_heading = -360.0f;

    TurnBend(turn, 26, m_targetHeading);
    BendWave(body, 26, 0, 10, {FishWaveLaw::TailRamp, 13, 0.0038461538f, 1.0f, false});
    BendWave(dorsal, 9, 3, 1, kUnsizedWaveLaw);
    BendWave(pectoral, 12, 4, 5, kUnsizedWaveLaw);
    BendWave(pelvic, 7, 5, 5, {FishWaveLaw::Ramp, 0, 0.01f, 1.0f, false});
    TailWave(tail, 37);
    BendRamp(snout, 6, 2, kRamp);
    BendFlip(crown, 4, 1, kRamp, 50);
    FinRandomWalk();

    BeginBody();
    const FishPart* mesh = g_fish2Mesh;

    // 1. Body: four bands, each followed by its mirror; every segment turns
    // and sways on its own.
    for (int r = 0; r < 4; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(23, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitScaled(mesh[kFish2Body].At(r, c), m, 0, body[c], 0);
                EmitScaled(mesh[kFish2Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2. Dorsal fin over segments 17 to 21.
    FishStrip(9, [&](int j) {
        const int seg = j < 6 ? 17 + j : 21;
        RotateObjectMatrix(turn[seg], 0, 0, 1);
        EmitScaled(mesh[kFish2Dorsal].At(0, j), false, 0, body[seg], 0);
        EmitScaled(mesh[kFish2Dorsal].At(1, j), false, 0, body[seg] + dorsal[j], 0);
    });

    // 3, 4. Snout (drops as the mouth opens) and crown (its ramp is always
    // zero), each band then its mirror.
    const struct {
        int table, columns;
        const float* lift;
        float sign;
    } head[2] = {{kFish2Snout, 6, snout, -1.0f}, {kFish2Crown, 4, crown, 1.0f}};
    for (const auto& part : head) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < 5; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(part.columns, [&](int j) {
                    const float dz = part.sign * part.lift[j];
                    EmitScaled(mesh[part.table].At(r, j), m, 0, 0, dz);
                    EmitScaled(mesh[part.table].At(r + 1, j), m, 0, 0, dz);
                });
    }

    // 5, 6. Pectoral fins: both edges swing toward +x and +y together.
    RotateObjectMatrix(turn[12], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(9, [&](int j) {
            EmitScaled(mesh[kFish2Pectoral].At(0, j / 2), m, 0, 0, 0);
            EmitScaled(mesh[kFish2Pectoral].At(1, j), m, pectoral[j], pectoral[j], 0);
        });

    // 7, 8. Pelvic fins: they sway with segment 16 and beat mirror-wise.
    RotateObjectMatrix(turn[16], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(7, [&](int j) {
            EmitScaled(mesh[kFish2Pelvic].At(0, j / 2), m, 0, body[16], 0);
            EmitScaled(mesh[kFish2Pelvic].At(1, j), m, 0, body[16] + (m ? -pelvic[j] : pelvic[j]), 0);
        });

    // 9. Tail: seven rays of five pairs (the last of seven) that differ only
    // by the wave, so the edge ripples.
    RotateObjectMatrix(turn[21], 0, 0, 1);
    FishStrip(37, [&](int j) {
        const int ray = j < 30 ? j / 5 : 6;
        EmitScaled(mesh[kFish2Tail].At(0, ray < 6 ? ray : 5), false, 0, body[21], 0);
        EmitScaled(mesh[kFish2Tail].At(1, ray), false, 0, body[21] + tail[j], 0);
    });

    // 10, 11. Eyes: three rings and the closing quad, wobbling with the fin walk.
    RotateObjectMatrix(turn[3], 0, 0, 1);
    const float wobble = m_finAngle;
    for (int m = 0; m < 2; ++m) {
        for (int r = 0; r < 3; ++r)
            FishStrip(9, [&](int j) {
                EmitScaled(mesh[kFish2Eye].At(r, j), m, wobble, 0, wobble);
                EmitScaled(mesh[kFish2Eye].At(r + 1, j), m, wobble, 0, wobble);
            });
        gls::Begin(GL_QUADS);
        for (int k = 0; k < 4; ++k)
            EmitScaled(mesh[kFish2Eye].At(3, 2 * k), m, wobble, 0, wobble);
        gls::End();
    }

    EndBody();
}
