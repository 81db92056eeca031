#include "fish/FishSpecies17.h"

#include "fish/FishMeshData.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.1963495f, 0.0f, 0.7853981f},  // body (the wave computes its amplitude)
    {5, 0.1308997f, 0.02f, 0.3926991f}, // pectoral fins
    {7, 0.1570796f, 0.02f, 0.3926991f}, // pelvic fins
};

const FishSwimWave kSwimWaves[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f, FishSwimWave::kScaleStep},
    {5, 0.1963495f, 0.01f, 0.5235987f, FishSwimWave::kFullyScaled},
};

constexpr FishClassInfo kSpecies17 =
    DrawnFishClass(kFishSpecies17, true, true, 0.003f, kWaves, kSwimWaves, kGenericFishBehaviour);

// Everything in model units, whatever the size: i x slope.
const FishRampLaw kMouthRamp{true, false, 0};
const FishWaveLaw kFinWave{FishWaveLaw::Constant, 0, 0.0f, 1.0f, false};

const FishColumnMap kAnalMap[8] = {{10, 11}, {11, 11}, {11, 11}, {11, 12},
                                   {12, 12}, {12, 12}, {12, 13}, {12, 13}};

} // namespace

CFishSpecies17::CFishSpecies17() : CFishModel(kSpecies17) {}

void CFishSpecies17::Draw(int variant)
{
    float turn[16] = {}, body[16] = {}, lower[7] = {}, upper[7] = {}, pectoral[12] = {},
          pelvic[12] = {};
    m_variant = variant;

    BendRamp(lower, 7, 1, kMouthRamp);
    BendFlip(upper, 7, 1, kMouthRamp, 50);
    TurnBend(turn, 16, m_targetHeading);
    BendWave(body, 16, 0, 3, {FishWaveLaw::TailRamp, 8, 0.01f, 1.0f, false, true});
    BendWave(pectoral, 12, 5, 5, kFinWave);
    BendWave(pelvic, 12, 7, 5, kFinWave);

    BeginBody();
    const FishPart* mesh = g_fish17Mesh;

    // 1. Body, back to belly: five strips, then their mirrored copies.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(16, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish17Body].At(r, c), m, 0, body[c], 0);
                EmitPoint(mesh[kFish17Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2. Snout: rows from the mouth line up, columns from the midline around
    // to the side, where it meets the head and stays.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 4; ++r)
            FishStrip(7, [&](int c) {
                const float dz = c < 6 ? upper[c] : 0.0f;
                EmitPoint(mesh[kFish17Snout].At(r, c), m, 0, 0, dz);
                EmitPoint(mesh[kFish17Snout].At(r + 1, c), m, 0, 0, dz);
            });

    // 3. Lower jaw: the front four columns drop.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(7, [&](int c) {
            const float dz = c < 4 ? -lower[c] : 0.0f;
            EmitPoint(mesh[kFish17LowerJaw].At(0, c), m, 0, 0, dz);
            EmitPoint(mesh[kFish17LowerJaw].At(1, c), m, 0, 0, dz);
        });

    // 4. Dorsal fin, drawn twice.
    for (int pass = 0; pass < 2; ++pass)
        FishStrip(6, [&](int c) {
            RotateObjectMatrix(turn[7 + c / 2], 0, 0, 1);
            EmitPoint(mesh[kFish17Dorsal].At(0, c), false, 0, 0, 0);
            EmitPoint(mesh[kFish17Dorsal].At(1, c), false, 0, 0, 0);
        });

    // 5, 6. Pectoral and pelvic fans: the edges beat up and down and open
    // symmetrically.
    const struct {
        int table;
        const float* wave;
    } fans[2] = {{kFish17Pectoral, pectoral}, {kFish17Pelvic, pelvic}};
    for (const auto& fan : fans) {
        RotateObjectMatrix(turn[4], 0, 0, 1);
        for (int m = 0; m < 2; ++m)
            FishStrip(12, [&](int c) {
                const float d = fan.wave[c];
                EmitPoint(mesh[fan.table].At(0, c), m, 0, m ? -d : d, d);
                EmitPoint(mesh[fan.table].At(1, c), m, 0, 0, 0);
            });
    }

    // 7. Anal fin.
    SwayingFinStrip(mesh[kFish17Anal], 8, kAnalMap, turn, body, nullptr, 1);

    // 8. Tail fin, the edge first, on the last segment.
    RotateObjectMatrix(turn[15], 0, 0, 1);
    FishStrip(20, [&](int c) {
        EmitPoint(mesh[kFish17Tail].At(0, c), false, 0, body[15], 0);
        EmitPoint(mesh[kFish17Tail].At(1, c), false, 0, body[15], 0);
    });

    // 9. Eyes: two strips, then their mirrored copies.
    RotateObjectMatrix(FishColumnMap{1, 2}.Of(turn), 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(6, [&](int c) {
                EmitPoint(mesh[kFish17Eye].At(r, c), m, 0, 0, 0);
                EmitPoint(mesh[kFish17Eye].At(r + 1, c), m, 0, 0, 0);
            });

    EndBody();
}
