#include "fish/FishSpecies9.h"

#include "fish/FishMeshData.h"
#include "fish/FishNeverDrawn.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.26179937f, 0.0f, 0.78539813f},   // body
    {3, 0.62831849f, 0.01f, 0.39269906f},  // dorsal fin
    {4, 0.62831849f, 0.01f, 0.39269906f},  // second dorsal fin
    {5, 0.13089968f, 0.05f, 0.39269906f},  // pectoral fins
    {7, 0.78539813f, 0.01f, 0.39269906f},  // pelvic fins
    {9, 0.78539813f, 0.05f, 0.52359873f},  // anal fin
    {10, 0.78539813f, 0.03f, 0.13089968f}, // tail fin
};

constexpr FishClassInfo kSpecies9 = DrawnFishClass(kFishSpecies9, true, true, 0.003f, kWaves,
                                                   g_speciesNineSwimWaves, kSpeciesNineFishBehaviour);
// Its never-drawn twin: the same record, blocks and random draws.
constexpr FishClassInfo kKind34 = DrawnFishClass(kFishKind34, true, true, 0.003f, kWaves,
                                                 g_speciesNineSwimWaves, kSpeciesNineFishBehaviour);

const FishColumnMap kDorsalMap[8] = {{5, 5}, {5, 6}, {5, 6}, {6, 6}, {6, 7}, {6, 7}, {7, 7}, {7, 7}};
const FishColumnMap kSecondDorsalMap[5] = {{8, 8}, {8, 8}, {8, 8}, {8, 9}, {9, 9}};
const FishColumnMap kAnalMap[9] = {{7, 7}, {7, 7}, {7, 8}, {7, 8}, {7, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}};
const FishColumnMap kTailMap[14] = {{10, 10}, {10, 10}, {11, 11}, {11, 11}, {11, 11}, {11, 11}, {11, 11},
                                    {11, 11}, {11, 11}, {11, 11}, {11, 11}, {11, 11}, {10, 10}, {10, 10}};

} // namespace

CFishSpecies9::CFishSpecies9() : CFishModel(kSpecies9) {}

// The twin's one difference: a quieter anal fin.
CFishKind34::CFishKind34() : CFishModel(kKind34)
{
    m_waves[9].m_amplitude = 0.01f;
}

void CFishSpecies9::Draw()
{
    float turn[12] = {}, body[12] = {}, dorsal[8] = {}, dorsal2[5] = {}, pectoral[6] = {},
          pelvic[9] = {}, anal[10] = {}, tail[14] = {}, jaw[6] = {}, head[6] = {};

    BendFlip(jaw, 6, 1, kSpeciesNineRamp, -1);
    BendRamp(head, 6, 2, kSpeciesNineRamp);
    TurnBend(turn, 12, m_targetHeading);
    BendWave(body, 12, 0, 5, {FishWaveLaw::TailRamp, 6, 0.01f});
    BendWave(dorsal, 8, 3, 3, {}); // species 7 runs this dorsal wave too
    BendWave(dorsal2, 5, 4, 5, {});
    BendWave(pectoral, 6, 5, 5, {});
    BendWave(pelvic, 9, 7, 5, {});
    pelvic[0] = 0.0f;
    BendWave(anal, 10, 9, 5, {});
    BendWave(tail, 14, 10, 5, {});

    BeginBody();
    const FishPart* mesh = g_fish9Mesh;

    // 1. Body, back to belly; each strip followed by its mirror.
    for (int r = 0; r < 4; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(12, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish9Body].At(r, c), m, 0, body[c], 0);
                EmitPoint(mesh[kFish9Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2, 3. Upper head rises and lower jaw drops by the ramps: the mouth opens.
    const struct {
        int table, bands;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish9UpperHead, 3, head, 1.0f}, {kFish9LowerJaw, 1, jaw, -1.0f}};
    for (const auto& part : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < part.bands; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(6, [&](int c) {
                    const float dz = part.sign * part.lift[c];
                    EmitPoint(mesh[part.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[part.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4, 5. Dorsal fins: the edge waves over the body's sway.
    SwayingFinStrip(mesh[kFish9Dorsal], 8, kDorsalMap, turn, body, dorsal, 0);
    SwayingFinStrip(mesh[kFish9SecondDorsal], 5, kSecondDorsalMap, turn, body, dorsal2, 1);

    // 6. Pectoral fins: the edges beat up and down together.
    RotateObjectMatrix(turn[3], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(6, [&](int c) {
            EmitPoint(mesh[kFish9Pectoral].At(0, c), m, 0, 0, pectoral[c]);
            EmitPoint(mesh[kFish9Pectoral].At(1, c), m, 0, 0, 0);
        });

    // 7. Pelvic fins: the edges open and close mirror-wise.
    RotateObjectMatrix(turn[5], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(9, [&](int c) {
            EmitPoint(mesh[kFish9Pelvic].At(0, c), m, 0, m ? -pelvic[c] : pelvic[c], 0);
            EmitPoint(mesh[kFish9Pelvic].At(1, c), m, 0, 0, 0);
        });

    // 8, 9. Anal and tail fins, the edge first.
    SwayingFinStrip(mesh[kFish9Anal], 9, kAnalMap, turn, body, anal, 0);
    SwayingFinStrip(mesh[kFish9Tail], 14, kTailMap, turn, body, tail, 0);

    // 10. Eyes: rim and cap, then their mirrored copies.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(5, [&](int c) {
                EmitPoint(mesh[kFish9Eye].At(r, c), m, 0, 0, 0);
                EmitPoint(mesh[kFish9Eye].At(r + 1, c), m, 0, 0, 0);
            });

    EndBody();
}
