#include "fish/FishSpecies6.h"

#include "fish/FishMeshData.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f},   // body
    {3, 0.6283185f, 0.005f, 0.3926991f}, // dorsal fin
    {4, 0.0981748f, 0.0f, 0.3926991f},   // pectoral fins
    {6, 0.1308997f, 0.0f, 0.3926991f},   // ventral fins
    {8, 1.5707963f, 0.02f, 0.5235988f},  // anal fin
    {9, 0.7853981f, 0.01f, 0.5235988f},  // tail fin
};

const FishSwimWave kSwimWaves[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f, FishSwimWave::kScaleStep},
    {3, 0.6283185f, 0.015f, 0.3926991f, FishSwimWave::kFullyScaled},
    {4, 0.0981748f, 0.0f, 0.3926991f, FishSwimWave::kScaleStep},
};

// The behaviour shared by species 6 and its twins: the generic rules, with the
// pitch command that also knows the one-degree steps.
constexpr FishClassInfo Species6Like(FishClassId id)
{
    return DrawnFishClass(id, true, true, 0.003f, kWaves, kSwimWaves, kPitchStepFishBehaviour);
}

constexpr FishClassInfo kSpecies6 = Species6Like(kFishSpecies6);
constexpr FishClassInfo kKind25 = Species6Like(kFishKind25);
constexpr FishClassInfo kKind27 = Species6Like(kFishKind27);
constexpr FishClassInfo kKind31 = Species6Like(kFishKind31);

const FishRampLaw kJawRamp{false, true, 2};

// Fin columns on the body segments.
const FishColumnMap kDorsalMap[9] = {{5, 5}, {5, 6}, {6, 6}, {6, 6}, {6, 7},
                                     {6, 7}, {6, 7}, {7, 7}, {7, 7}};
const FishColumnMap kAnalMap[7] = {{4, 4}, {5, 5}, {5, 5}, {6, 6}, {6, 7}, {7, 7}, {7, 7}};
const FishColumnMap kTailMap[9] = {{7, 7}, {7, 8}, {8, 8}, {8, 8}, {8, 8},
                                   {8, 8}, {8, 8}, {7, 8}, {7, 7}};

} // namespace

CFishSpecies6::CFishSpecies6() : CFishModel(kSpecies6) {}
CFishKind25::CFishKind25() : CFishModel(kKind25) {}
CFishKind27::CFishKind27() : CFishModel(kKind27) {}
CFishKind31::CFishKind31() : CFishModel(kKind31) {}

void CFishSpecies6::Draw(int variant)
{
    float flip[5] = {}, ramp[5] = {}, turn[9] = {}, body[9] = {}, dorsal[9] = {},
          pectoral[6] = {}, ventral[5] = {}, anal[7] = {}, tail[9] = {};
    m_variant = variant;

    BendFlip(flip, 5, 1, kJawRamp, -1);
    BendRamp(ramp, 5, 2, kJawRamp);
    TurnBend(turn, 9, m_targetHeading);
    BendWave(body, 9, 0, 3, {FishWaveLaw::TailRamp, 3, 0.014285714f});
    BendWave(dorsal, 9, 3, 5, {});
    BendWave(pectoral, 6, 4, 5, {FishWaveLaw::Ramp, 0, 0.01f});
    BendWave(ventral, 5, 6, 5, {FishWaveLaw::Ramp, 0, 0.004f});
    BendWave(anal, 7, 8, 5, {});
    BendWave(tail, 9, 9, 5, {});

    BeginBody();
    const FishPart* mesh = g_fish6Mesh;

    // 1. Body: rings r and r+1, each strip followed by its mirror.
    for (int r = 0; r < 4; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(9, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish6Body].At(r, c), m, 0, body[c], 0);
                EmitPoint(mesh[kFish6Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2, 3. Jaws: the upper one rises by the ramp, the lower one drops by the flip.
    const struct {
        int table;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish6UpperJaw, ramp, 1.0f}, {kFish6LowerJaw, flip, -1.0f}};
    for (const auto& jaw : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < 2; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(5, [&](int c) {
                    const float dz = jaw.sign * jaw.lift[c];
                    EmitPoint(mesh[jaw.table].At(r, c), m, 0, 0, dz);
                    EmitPoint(mesh[jaw.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4. Dorsal fin: root, then the edge with its own wave on top of the body's.
    SwayingFinStrip(mesh[kFish6Dorsal], 9, kDorsalMap, turn, body, dorsal, 1);

    // 5. Pectoral fins beat up and down.
    RotateObjectMatrix(turn[1], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(6, [&](int c) {
            EmitPoint(mesh[kFish6Pectoral].At(0, c), m, 0, 0, pectoral[c]);
            EmitPoint(mesh[kFish6Pectoral].At(1, c), m, 0, 0, pectoral[c]);
        });

    // 6. Ventral fins open and close symmetrically.
    RotateObjectMatrix(turn[3], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(5, [&](int c) {
            EmitPoint(mesh[kFish6Ventral].At(0, c), m, 0, 0, 0);
            EmitPoint(mesh[kFish6Ventral].At(1, c), m, 0, m ? ventral[c] : -ventral[c], 0);
        });

    // 7. Anal fin.
    SwayingFinStrip(mesh[kFish6Anal], 7, kAnalMap, turn, body, anal, 1);

    // 8. Tail fin: the edge first, carrying the tail wave.
    SwayingFinStrip(mesh[kFish6Tail], 9, kTailMap, turn, body, tail, 0);

    // 9. Eyes, outer ring to middle ring to centre.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 2; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(5, [&](int c) {
                EmitPoint(mesh[kFish6Eye].At(r, c), m, 0, 0, 0);
                EmitPoint(mesh[kFish6Eye].At(r + 1, c), m, 0, 0, 0);
            });

    // 10. Snout tip.
    for (int m = 0; m < 2; ++m)
        FishStrip(4, [&](int c) {
            EmitPoint(mesh[kFish6SnoutTip].At(0, c), m, 0, 0, 0);
            EmitPoint(mesh[kFish6SnoutTip].At(1, c), m, 0, 0, 0);
        });

    EndBody();
}
