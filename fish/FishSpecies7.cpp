#include "fish/FishSpecies7.h"

#include "fish/FishMeshData.h"
#include "fish/FishNeverDrawn.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.26179937f, 0.0f, 0.78539813f},  // body
    {3, 0.15707962f, 0.01f, 0.39269906f}, // dorsal fin (pi/5 after the first wander)
    {4, 0.62831849f, 0.0f, 0.39269906f},  // pectoral fins
    {6, 0.15707962f, 0.0f, 0.39269906f},  // pelvic fins
    {8, 1.5707963f, 0.01f, 0.52359873f},  // anal fin
    {9, 0.52359873f, 0.03f, 0.52359873f}, // tail fin
};

constexpr FishClassInfo kSpecies7 = DrawnFishClass(kFishSpecies7, true, true, 0.003f, kWaves,
                                                   g_speciesNineSwimWaves, kSpeciesNineFishBehaviour);

// The never-drawn kind with species 7's record: its own wave blocks (block 6
// stays zero), species 7's random draws in their order.
const FishWaveInit kKind37Waves[] = {
    {0, 0.26179937f, 0.1f, 0.78539813f},  {3, 0.62831849f, 0.01f, 0.39269906f},
    {4, 0.62831849f, 0.01f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.15707962f, 0.01f, 0.39269906f}, {8, 1.5707963f, 0.02f, 0.52359873f},
    {9, 0.78539813f, 0.01f, 0.52359873f}, {10, 0.78539813f, 0.03f, 0.13089968f},
    {11, 0.78539813f, 0.02f, 0.13089968f},
};
constexpr FishClassInfo kKind37 = DrawnFishClass(kFishKind37, true, true, 0.003f, kKind37Waves,
                                                 g_speciesNineSwimWaves, kSpeciesNineFishBehaviour);

const FishColumnMap kDorsalMap[8] = {{5, 5}, {5, 5}, {6, 6}, {6, 6}, {6, 6}, {6, 7}, {6, 7}, {6, 7}};
// The anal fin runs back to front: its turn and its sway change segment at
// different columns.
const int kAnalTurn[7] = {8, 8, 8, 8, 8, 7, 7};
const FishColumnMap kAnalSway[7] = {{8, 8}, {8, 8}, {8, 8}, {7, 8}, {7, 8}, {7, 7}, {7, 7}};

} // namespace

CFishSpecies7::CFishSpecies7() : CFishModel(kSpecies7) {}

CFishKind37::CFishKind37() : CFishModel(kKind37) {}

void CFishSpecies7::Draw(int variant)
{
    float turn[12] = {}, body[12] = {}, dorsal[8] = {}, pectoral[9] = {}, pelvic[8] = {},
          anal[7] = {}, tail[13] = {}, jaw[5] = {}, head[5] = {};
    m_variant = variant;

    BendFlip(jaw, 5, 1, kSpeciesNineRamp, -1);
    BendRamp(head, 5, 2, kSpeciesNineRamp);
    TurnBend(turn, 12, m_targetHeading);
    BendWave(body, 12, 0, 3, {FishWaveLaw::TailRamp, 2, 0.01f});
    BendWave(dorsal, 8, 3, 3, {}); // species 9's dorsal wave
    BendWave(pectoral, 9, 4, 5, {FishWaveLaw::Ramp, 0, 0.005f});
    BendWave(pelvic, 8, 6, 5, {FishWaveLaw::Ramp, 0, 0.003f});
    BendWave(anal, 7, 8, 5, {});
    BendWave(tail, 13, 9, 5, {});

    BeginBody();
    const FishPart* mesh = g_fish7Mesh;

    // 1. Body, back to belly; each strip followed by its mirror.
    for (int r = 0; r < 4; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(12, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish7Body].At(r, c), m, 0, body[c], 0);
                EmitPoint(mesh[kFish7Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2, 3. Upper head rises and lower jaw drops by the ramps.
    const struct {
        int table, bands;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish7UpperHead, 3, head, 1.0f}, {kFish7LowerJaw, 1, jaw, -1.0f}};
    for (const auto& part : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < part.bands; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(5, [&](int c) {
                    const float dz = part.sign * part.lift[c];
                    EmitPoint(mesh[part.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[part.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4. Dorsal fin.
    SwayingFinStrip(mesh[kFish7Dorsal], 8, kDorsalMap, turn, body, dorsal, 0);

    // 5. Pectoral fins: the edges sweep in and out mirror-wise.
    RotateObjectMatrix(turn[1], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(9, [&](int c) {
            EmitPoint(mesh[kFish7Pectoral].At(0, c), m, 0, m ? pectoral[c] : -pectoral[c], 0);
            EmitPoint(mesh[kFish7Pectoral].At(1, c), m, 0, 0, 0);
        });

    // 6. Pelvic fins: they sway with the body between segments 5 and 6.
    const FishColumnMap mid{5, 6};
    RotateObjectMatrix(mid.Of(turn), 0, 0, 1);
    const float pelvicSway = mid.Of(body);
    for (int m = 0; m < 2; ++m)
        FishStrip(8, [&](int c) {
            EmitPoint(mesh[kFish7Pelvic].At(0, c), m, 0, pelvicSway + (m ? -pelvic[c] : pelvic[c]), 0);
            EmitPoint(mesh[kFish7Pelvic].At(1, c), m, 0, pelvicSway, 0);
        });

    // 7. Anal fin.
    FishStrip(7, [&](int c) {
        RotateObjectMatrix(turn[kAnalTurn[c]], 0, 0, 1);
        const float sway = kAnalSway[c].Of(body);
        EmitPoint(mesh[kFish7Anal].At(0, c), false, 0, sway + anal[c], 0);
        EmitPoint(mesh[kFish7Anal].At(1, c), false, 0, sway, 0);
    });

    // 8. Tail fin: it turns with the last segment and sways with the one before.
    RotateObjectMatrix(turn[11], 0, 0, 1);
    FishStrip(13, [&](int c) {
        EmitPoint(mesh[kFish7Tail].At(0, c), false, 0, body[10] + tail[c], 0);
        EmitPoint(mesh[kFish7Tail].At(1, c), false, 0, body[10], 0);
    });

    // 9. Eyes: rim and cap, then their mirrored copies.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(5, [&](int c) {
                EmitPoint(mesh[kFish7Eye].At(r, c), m, 0, 0, 0);
                EmitPoint(mesh[kFish7Eye].At(r + 1, c), m, 0, 0, 0);
            });

    // 10 to 12. Barbels: they swing sideways with the open mouth.
    const float swing = head[0];
    for (int table : {kFish7FrontBarbel, kFish7MiddleBarbel, kFish7RearBarbel}) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int m = 0; m < 2; ++m)
            FishStrip(4, [&](int c) {
                EmitPoint(mesh[table].At(0, c), m, 0, swing, 0);
                EmitPoint(mesh[table].At(1, c), m, 0, swing, 0);
            });
    }

    EndBody();
}
