#include "fish/FishSpecies21.h"

#include "fish/FishMeshData.h"
#include "fish/FishWaveFamilies.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.19634953f, 0.0f, 0.52359873f},  // body (the wave computes its amplitude)
    {3, 0.19634953f, 0.01f, 0.52359873f}, // first dorsal fin
    {6, 0.15707962f, 0.0f, 0.39269906f},  // pectoral fins
    {8, 0.13089968f, 0.0f, 0.39269906f},  // pelvic fins
    {12, 0.13089968f, 0.01f, 0.52359873f}, // tail fin
};

// Wandering retunes the dorsal, pectoral and pelvic waves.
const FishSwimWave kSwimWaves[] = {
    {3, 0.78539813f, 0.02f, 0.52359873f, FishSwimWave::kFullyScaled},
    {6, 0.15707962f, 0.0f, 0.39269906f, FishSwimWave::kScaleStep},
    {8, 0.31415924f, 0.0f, 0.52359873f, FishSwimWave::kScaleStep},
};

// The swimming of species 2, with the mouth ramps' slope 0.005.
constexpr FishClassInfo kSpecies21 =
    DrawnFishClass(kFishSpecies21, true, true, 0.005f, kWaves, kSwimWaves, kSpeciesTwoFishBehaviour);

// Its waves and mouth ramps, from the shared families (the dorsal wave is the
// routine species 1 runs on its own block 3). Everything is in model units;
// the parts scale position and offset together.
constexpr FishWaveMember kBodyWave = fish_waves::TailRamp(0, 16, 10, 0.01f, 5);
constexpr FishWaveMember kTailFinWave = fish_waves::Plain(12, 26);
constexpr FishWaveMember kDorsalWave = fish_waves::Plain(3, 14);
constexpr FishWaveMember kPectoralWave{FishWaveFamily::RisingAmplitude, 6, 8, 5};
constexpr FishWaveMember kPelvicWave{FishWaveFamily::RisingAmplitude, 8, 5, 5};
constexpr FishWaveMember kMouthRamp = fish_waves::Ramp(1, 4);
constexpr FishWaveMember kMouthFlip = fish_waves::Flip(1, 4, 20);

// Mean of two turn (or body) entries, blended from one pair to another.
float Blend(const float* v, int a, int b, float t)
{
    return (1.0f - t) * (v[a] + v[a + 1]) * 0.5f + t * (v[b] + v[b + 1]) * 0.5f;
}

} // namespace

CFishSpecies21::CFishSpecies21() : CFishModel(kSpecies21) {}

void CFishSpecies21::Draw()
{
    float turn[16] = {}, body[16] = {}, tailFin[26], dorsal[14], pectoral[8], pelvic[5], ramp[4], flip[4];

    TurnBend(turn, 16, m_targetHeading);
    RunWave(*this, kBodyWave, body);
    RunWave(*this, kTailFinWave, tailFin);
    // Two edge points of the tail fin move only with the body.
    tailFin[3] = 0.0f;
    tailFin[26 - 3] = 0.0f;
    RunWave(*this, kDorsalWave, dorsal);
    RunWave(*this, kPectoralWave, pectoral);
    RunWave(*this, kPelvicWave, pelvic);
    RunWave(*this, kMouthRamp, ramp);
    RunWave(*this, kMouthFlip, flip);
    FinRandomWalk();

    BeginBody();
    const FishPart* mesh = g_fish21Mesh;
    const float s = static_cast<float>(m_sizeFactor);
    // A stored point plus offsets in model units, scaled together.
    auto emit = [&](const FishVertex& p, bool mirrored, float dx, float dy, float dz) {
        EmitPoint(p, mirrored, s * dx, s * dy, s * dz);
    };

    // 1. Body, dorsal ridge to belly line; each strip followed by its mirror.
    for (int r = 0; r < 8; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(15, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                emit(mesh[kFish21Body].At(r, c), m, 0, body[c], 0);
                emit(mesh[kFish21Body].At(r + 1, c), m, 0, body[c], 0);
            });

    // 2, 3. Upper head lifts by the ramp, lower jaw drops by the flip ramp.
    const struct {
        int table, strips;
        const float* lift;
        float sign;
    } jaws[2] = {{kFish21UpperHead, 5, ramp, 1.0f}, {kFish21LowerJaw, 3, flip, -1.0f}};
    for (const auto& jaw : jaws) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        for (int r = 0; r < jaw.strips; ++r)
            for (int m = 0; m < 2; ++m)
                FishStrip(4, [&](int c) {
                    const float dz = jaw.sign * jaw.lift[c];
                    emit(mesh[jaw.table].At(r, c), m, 0, 0, dz);
                    emit(mesh[jaw.table].At(r + 1, c), m, 0, 0, dz);
                });
    }

    // 4. First dorsal fin: turned along from cross-section 4 to 7, the upper
    // edge rippling.
    FishStrip(10, [&](int k) {
        const float t = static_cast<float>(k) / 10.0f;
        RotateObjectMatrix((1.0f - t) * turn[4] + t * turn[7], 0, 0, 1);
        emit(mesh[kFish21Dorsal].At(0, k), false, 0, dorsal[k], 0);
        emit(mesh[kFish21Dorsal].At(1, k), false, 0, 0, 0);
    });

    // 5. Second dorsal fin: its front vertices on cross-section 7, its rear on 8.
    FishStrip(6, [&](int k) {
        RotateObjectMatrix(turn[7], 0, 0, 1);
        emit(mesh[kFish21SecondDorsal].At(0, k), false, 0, 0, 0);
        RotateObjectMatrix(turn[8], 0, 0, 1);
        emit(mesh[kFish21SecondDorsal].At(1, k), false, 0, 0, 0);
    });

    // 6 and 12 share this: a finlet row following the tail stock.
    auto finlets = [&](int table) {
        FishStrip(20, [&](int k) {
            const float t = static_cast<float>(k / 2) / 10.0f;
            RotateObjectMatrix(Blend(turn, 8, 12, t), 0, 0, 1);
            const float sway = Blend(body, 8, 12, t);
            emit(mesh[table].At(0, k), false, 0, sway, 0);
            emit(mesh[table].At(1, k), false, 0, sway, 0);
        });
    };
    finlets(kFish21UpperFinlets);

    // 7, 8. Pectoral fins: root vertices on cross-section 3, tip side on 4;
    // both beat up and down together.
    for (int table : {kFish21PectoralRight, kFish21PectoralLeft})
        FishStrip(7, [&](int k) {
            RotateObjectMatrix(turn[3], 0, 0, 1);
            emit(mesh[table].At(0, k), false, 0, 0, pectoral[k]);
            RotateObjectMatrix(turn[4], 0, 0, 1);
            emit(mesh[table].At(1, k), false, 0, 0, pectoral[k]);
        });

    // 9, 10. Pelvic fins open and close in mirror.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int table : {kFish21PelvicRight, kFish21PelvicLeft})
        FishStrip(5, [&](int k) {
            const float d = table == kFish21PelvicRight ? pelvic[k] : -pelvic[k];
            emit(mesh[table].At(0, k), false, 0, d, 0);
            emit(mesh[table].At(1, k), false, 0, 0, 0);
        });

    // 11. Anal fin.
    RotateObjectMatrix(turn[8], 0, 0, 1);
    FishStrip(5, [&](int k) {
        emit(mesh[kFish21Anal].At(0, k), false, 0, 0, 0);
        emit(mesh[kFish21Anal].At(1, k), false, 0, 0, 0);
    });

    // 12. Lower finlets.
    finlets(kFish21LowerFinlets);

    // 13. Tail fin: root on cross-section 13, edge on 14, swaying with the
    // stock; the edge carries the tail-fin wave.
    FishStrip(26, [&](int k) {
        RotateObjectMatrix(turn[13], 0, 0, 1);
        emit(mesh[kFish21Tail].At(0, k), false, 0, body[13], 0);
        RotateObjectMatrix(turn[14], 0, 0, 1);
        emit(mesh[kFish21Tail].At(1, k), false, 0, body[13] + tailFin[k], 0);
    });

    // 14, 15. Eyes: inner points to the middle ring, middle ring to the outer
    // ring, each group the inner vertex once and the outer twice (the strip
    // drops its odd last vertex); they jiggle with the fin walk.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int table : {kFish21EyeRight, kFish21EyeLeft})
        for (int r = 0; r < 2; ++r)
            FishStrip(9, [&](int g) {
                emit(mesh[table].At(r, g), false, m_finAngle, 0, m_finAngle);
                emit(mesh[table].At(r + 1, g), false, m_finAngle, 0, m_finAngle);
                emit(mesh[table].At(r + 1, g), false, m_finAngle, 0, m_finAngle);
            });

    EndBody();
}
