#include "fish/FishSpecies8.h"

#include "fish/FishMeshData.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f},   // body (the wave computes its amplitude)
    {3, 0.5235987f, 0.01f, 0.3926991f},  // dorsal and rear dorsal fins
    {5, 0.03141592f, 0.0f, 0.3926991f},  // pectoral fins
    {7, 0.1570796f, 0.0f, 0.3926991f},   // pelvic fins
    {9, 1.570796f, 0.009f, 0.5235987f},  // anal fin
    {10, 1.570796f, 0.009f, 0.1308997f}, // tail fin
};

// Wandering retunes the body, dorsal and pectoral waves.
const FishSwimWave kSwimWaves[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f, FishSwimWave::kFullyScaled},
    {3, 0.6283185f, 0.015f, 0.3926991f, FishSwimWave::kFullyScaled},
    {5, 0.1308997f, 0.01f, 0.3926991f, FishSwimWave::kFullyScaled},
};

// The swimming of species 7 and 9.
constexpr FishClassInfo kSpecies8 =
    DrawnFishClass(kFishSpecies8, true, true, 0.003f, kWaves, kSwimWaves, kSpeciesNineFishBehaviour);

// Body and fin waves in world units (times the size factor).
const FishWaveLaw kBodyWave{FishWaveLaw::TailRamp, 7, 0.01f, 1.0f, true, true};
const FishWaveLaw kPectoralWave{FishWaveLaw::Ramp, 0, 0.007f};
const FishWaveLaw kPelvicWave{FishWaveLaw::Ramp, 0, 0.005f};

// Fin columns on the body's cross-sections (x.5: the mean of two).
const FishColumnMap kDorsalMap[15] = {{3, 3}, {3, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 4}, {4, 5}, {4, 5},
                                      {5, 6}, {5, 6}, {5, 6}, {5, 6}, {6, 6}, {6, 6}, {6, 6}};
const FishColumnMap kRearDorsalMap[9] = {{7, 7}, {7, 8}, {8, 8}, {8, 9}, {9, 9}, {9, 10}, {10, 10}, {10, 10}, {11, 11}};
const FishColumnMap kAnalMap[10] = {{6, 7}, {7, 7}, {7, 7}, {7, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 9}, {9, 9}, {9, 9}};
const FishColumnMap kTailMap[19] = {{12, 12}, {12, 13}, {12, 13}, {12, 13}, {12, 13}, {12, 13}, {12, 13},
                                    {12, 13}, {12, 13}, {12, 13}, {12, 13}, {12, 13}, {12, 13}, {12, 13},
                                    {12, 13}, {12, 13}, {12, 13}, {12, 13}, {12, 12}};

} // namespace

CFishSpecies8::CFishSpecies8() : CFishModel(kSpecies8) {}

void CFishSpecies8::Draw()
{
    float turn[14] = {}, body[14] = {}, ramp[7] = {}, flip[7] = {}, dorsal[15] = {}, rearDorsal[9] = {},
          pectoral[9] = {}, pelvic[10] = {}, anal[10] = {}, tail[19] = {};

    BendFlip(flip, 7, 1, kSpeciesNineRamp, -1);
    BendRamp(ramp, 7, 2, kSpeciesNineRamp);
    TurnBend(turn, 14, m_targetHeading);
    BendWave(body, 14, 0, 3, kBodyWave);
    // Both dorsal waves run on block 3, which so counts twice a frame.
    BendWave(dorsal, 15, 3, 5, {});
    BendWave(rearDorsal, 9, 3, 5, {});
    BendWave(pectoral, 9, 5, 5, kPectoralWave);
    BendWave(pelvic, 10, 7, 5, kPelvicWave);
    BendWave(anal, 10, 9, 5, {});
    BendWave(tail, 19, 10, 5, {});

    BeginBody();
    const FishPart* mesh = g_fish8Mesh;

    // 1. Body, dorsal ridge to belly; each strip followed by its mirror.
    for (int r = 0; r < 4; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(14, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish8Body].At(r, c), m, 0, body[c], 0);
                EmitPoint(mesh[kFish8Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2, 3. Jaws, tip column first: the upper one lifts by the ramp, the lower
    // one drops by the flip ramp; their mirrored copies follow.
    const struct {
        int table, strips;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish8UpperJaw, 3, ramp, 1.0f}, {kFish8LowerJaw, 1, flip, -1.0f}};
    for (const auto& jaw : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r < jaw.strips; ++r)
                FishStrip(7, [&](int c) {
                    const float dz = jaw.sign * jaw.lift[c];
                    EmitPoint(mesh[jaw.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[jaw.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4, 5. Dorsal and rear dorsal fins: edge first, each column on its body
    // station, the edge rippling on top of the body's sway.
    SwayingFinStrip(mesh[kFish8Dorsal], 15, kDorsalMap, turn, body, dorsal, 0);
    SwayingFinStrip(mesh[kFish8RearDorsal], 9, kRearDorsalMap, turn, body, rearDorsal, 0);

    // 6. Pectoral fins beat outward together (exact mirror).
    RotateObjectMatrix((turn[2] + turn[3]) * 0.5f, 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(9, [&](int c) {
            const float d = m ? pectoral[c] : -pectoral[c];
            EmitPoint(mesh[kFish8Pectoral].At(0, c), m, 0, d, 0);
            EmitPoint(mesh[kFish8Pectoral].At(1, c), m, 0, d, 0);
        });

    // 7. Pelvic fins: the outer edge opens and closes (exact mirror).
    RotateObjectMatrix(turn[3], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(10, [&](int c) {
            EmitPoint(mesh[kFish8Pelvic].At(0, c), m, 0, m ? -pelvic[c] : pelvic[c], 0);
            EmitPoint(mesh[kFish8Pelvic].At(1, c), m, 0, 0, 0);
        });

    // 8. Anal fin: turned once, swayed along its stations.
    RotateObjectMatrix(turn[10], 0, 0, 1);
    FishStrip(10, [&](int c) {
        const float sway = kAnalMap[c].Of(body);
        EmitPoint(mesh[kFish8Anal].At(0, c), false, 0, sway + anal[c], 0);
        EmitPoint(mesh[kFish8Anal].At(1, c), false, 0, sway, 0);
    });

    // 9. Tail fin.
    SwayingFinStrip(mesh[kFish8Tail], 19, kTailMap, turn, body, tail, 0);

    // 10. Eyes: centre to middle ring to outer ring, then the mirrored copies.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(7, [&](int c) {
                EmitPoint(mesh[kFish8Eye].At(r, c), m, 0, 0, 0);
                EmitPoint(mesh[kFish8Eye].At(r + 1, c), m, 0, 0, 0);
            });

    EndBody();
}
