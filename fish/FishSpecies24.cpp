#include "fish/FishSpecies24.h"

#include "fish/FishMeshData.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f},   // body (the wave computes its amplitude)
    {3, 0.1963495f, 0.005f, 0.5235987f}, // dorsal and adipose fins
    {5, 0.1963495f, 0.05f, 0.5235987f},  // pectoral fins
    {7, 0.1963495f, 0.03f, 0.5235987f},  // pelvic fins
    {9, 0.1963495f, 0.01f, 0.5235987f},  // anal fin
    {10, 0.3141592f, 0.02f, 0.7853981f}, // tail fin
};

const FishSwimWave kSwimWaves[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f, FishSwimWave::kScaleStep},
    {3, 0.6283185f, 0.015f, 0.3926991f, FishSwimWave::kFullyScaled},
    {5, 0.1963495f, 0.01f, 0.5235987f, FishSwimWave::kFullyScaled},
};

// The behaviour of the species 7, 8 and 9 group: generic rules with the
// depth-band turn and the one-degree pitch steps.
constexpr FishClassInfo kSpecies24 =
    DrawnFishClass(kFishSpecies24, true, true, 0.003f, kWaves, kSwimWaves, kSpeciesNineFishBehaviour);

// The jaw ramps fill every entry: size x slope x (n - i).
const FishRampLaw kJawRamp{false, true, 0};

const FishColumnMap kAdiposeMap[5] = {{8, 8}, {8, 9}, {8, 9}, {9, 9}, {9, 9}};
const FishColumnMap kAnalMap[5] = {{7, 7}, {7, 8}, {7, 8}, {8, 8}, {8, 8}};
const FishColumnMap kTailMap[11] = {{10, 10}, {10, 10}, {11, 11}, {11, 11}, {11, 11}, {11, 11},
                                    {11, 11}, {11, 11}, {11, 11}, {10, 10}, {10, 10}};

} // namespace

CFishSpecies24::CFishSpecies24() : CFishModel(kSpecies24) {}

void CFishSpecies24::Draw()
{
    float turn[12] = {}, body[12] = {}, snout[10] = {}, jaw[7] = {}, dorsal[4] = {},
          adipose[5] = {}, pectoral[5] = {}, pelvic[3] = {}, anal[5] = {}, tail[11] = {};

    BendFlip(jaw, 7, 1, kJawRamp, -1);
    BendRamp(snout, 10, 2, kJawRamp);
    TurnBend(turn, 12, m_targetHeading);
    BendWave(body, 12, 0, 3, {FishWaveLaw::TailRamp, 7, 0.01f, 1.0f, true, true});
    // The dorsal and adipose waves share block 3, which so counts twice a frame.
    BendWave(dorsal, 4, 3, 5, {});
    BendWave(adipose, 5, 3, 5, {});
    BendWave(pectoral, 5, 5, 5, {});
    BendWave(pelvic, 3, 7, 2, {});
    BendWave(anal, 5, 9, 5, {});
    BendWave(tail, 11, 10, 5, {});

    BeginBody();
    const FishPart* mesh = g_fish24Mesh;

    // 1. Body, belly to back; each strip followed by its mirror.
    for (int r = 0; r < 4; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(12, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish24Body].At(r, c), m, 0, body[c], 0);
                EmitPoint(mesh[kFish24Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2, 3. Upper head and lower jaw: two strips, then their mirrored copies.
    const struct {
        int table, columns;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish24UpperHead, 10, snout, 1.0f}, {kFish24LowerJaw, 7, jaw, -1.0f}};
    for (const auto& part : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r < 2; ++r)
                FishStrip(part.columns, [&](int c) {
                    const float dz = part.sign * part.lift[c];
                    EmitPoint(mesh[part.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[part.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4. Dorsal fin: the edge moves back and sideways.
    RotateObjectMatrix(turn[6], 0, 0, 1);
    FishStrip(4, [&](int c) {
        EmitPoint(mesh[kFish24Dorsal].At(0, c), false, 0, 0, 0);
        EmitPoint(mesh[kFish24Dorsal].At(1, c), false, dorsal[c], dorsal[c], 0);
    });

    // 5. Adipose fin: the edge first; it sways with segment 7, its root waves.
    FishStrip(5, [&](int c) {
        RotateObjectMatrix(kAdiposeMap[c].Of(turn), 0, 0, 1);
        EmitPoint(mesh[kFish24Adipose].At(0, c), false, 0, body[7], 0);
        EmitPoint(mesh[kFish24Adipose].At(1, c), false, 0, body[7] + adipose[c], 0);
    });

    // 6. Pectoral fins: the edges beat up and down and open symmetrically.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(5, [&](int c) {
            const float d = pectoral[c];
            EmitPoint(mesh[kFish24Pectoral].At(0, c), m, 0, m ? -d : d, d);
            EmitPoint(mesh[kFish24Pectoral].At(1, c), m, 0, 0, 0);
        });

    // 7. Pelvic fins: the roots move, mirror-wise.
    RotateObjectMatrix(turn[5], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(3, [&](int c) {
            const float d = pelvic[c];
            EmitPoint(mesh[kFish24Pelvic].At(0, c), m, 0, m ? -d : d, 0);
            EmitPoint(mesh[kFish24Pelvic].At(1, c), m, 0, 0, 0);
        });

    // 8. Anal fin.
    SwayingFinStrip(mesh[kFish24Anal], 5, kAnalMap, turn, body, anal, 1);

    // 9. Tail fin, the edge first.
    SwayingFinStrip(mesh[kFish24Tail], 11, kTailMap, turn, body, tail, 0);

    // 10. Eyes: two strips, then their mirrored copies.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(5, [&](int c) {
                EmitPoint(mesh[kFish24Eye].At(r, c), m, 0, 0, 0);
                EmitPoint(mesh[kFish24Eye].At(r + 1, c), m, 0, 0, 0);
            });

    EndBody();
}
