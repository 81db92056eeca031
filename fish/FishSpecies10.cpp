#include "fish/FishSpecies10.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.1963495f, 0.0f, 0.7853981f},  // body (the tail ramp sets its own amplitude)
    {3, 0.6283185f, 0.01f, 0.5235987f}, // dorsal fin
    {4, 0.1570796f, 0.02f, 0.3926991f}, // pectoral fins
    {5, 0.1963495f, 0.01f, 0.5235987f}, // pelvic fins
    {9, 0.1963495f, 0.01f, 0.5235987f}, // tail fin
};

constexpr FishClassInfo kSpecies10 =
    DrawnFishClass(kFishSpecies10, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

} // namespace

CFishSpecies10::CFishSpecies10() : CFishModel(kSpecies10) {}

void CFishSpecies10::Draw(int variant)
{
    namespace fw = fish_waves;
    float jaw[5] = {}, flip[5] = {}, turn[18] = {}, body[18] = {}, dorsal[14] = {}, pectoral[16] = {},
          pelvic[13] = {}, tail[23] = {};
    m_variant = variant;

    RunWave(*this, fw::k10BendRamp, jaw);
    RunWave(*this, fw::k10BendFlip, flip);
    TurnBend(turn, 18, m_targetHeading);
    RunWave(*this, fw::k10BendWave3, body);
    RunWave(*this, fw::k10Species4Wave1, dorsal);
    RunWave(*this, fw::k10BendWave2, pectoral);
    RunWave(*this, fw::k10BendWave4, pelvic);
    RunWave(*this, fw::k10BendWave1, tail);

    BeginBody();
    const FishPart* mesh = g_fish10Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body, cross-section by cross-section; both halves sway alike.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(18, [&](int j) {
                RotateObjectMatrix(turn[j], 0, 0, 1);
                EmitPoint(mesh[kFish10Body].At(r, j), m, 0, s * body[j], 0);
                EmitPoint(mesh[kFish10Body].At(r + 1, j), m, 0, s * body[j], 0);
            });

    // 2. Upper jaw, raised while the mouth is open.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 3; ++r)
            FishStrip(5, [&](int k) {
                EmitPoint(mesh[kFish10UpperJaw].At(r, k), m, 0, 0, s * flip[k]);
                EmitPoint(mesh[kFish10UpperJaw].At(r + 1, k), m, 0, 0, s * flip[k]);
            });

    // 3. Lower jaw: its first four cross-sections sink, the fifth stays.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(5, [&](int k) {
                const float dz = k < 4 ? -s * jaw[k] : 0.0f;
                EmitPoint(mesh[kFish10LowerJaw].At(r, k), m, 0, 0, dz);
                EmitPoint(mesh[kFish10LowerJaw].At(r + 1, k), m, 0, 0, dz);
            });

    // 4. Dorsal fin over cross-sections 8 to 14, two pairs each.
    FishStrip(14, [&](int k) {
        const int j = 8 + k / 2;
        RotateObjectMatrix(turn[j], 0, 0, 1);
        EmitPoint(mesh[kFish10Dorsal].At(0, k), false, 0, s * body[j], 0);
        EmitPoint(mesh[kFish10Dorsal].At(1, k), false, 0, s * (body[j] + dorsal[k]), 0);
    });

    // 5. Pectoral paddles: both edges shift toward +y and up together.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(16, [&](int k) {
            const float d = s * pectoral[k];
            EmitPoint(mesh[kFish10Pectoral].At(0, k), m, 0, d, d);
            EmitPoint(mesh[kFish10Pectoral].At(1, k), m, 0, 0, 0);
        });

    // 6. Pelvic fins: the other side's copy is the exact mirror.
    RotateObjectMatrix(turn[10], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(13, [&](int k) {
            const float d = s * pelvic[k];
            EmitPoint(mesh[kFish10Pelvic].At(0, k), m, 0, m ? -d : d, d);
            EmitPoint(mesh[kFish10Pelvic].At(1, k), m, 0, 0, 0);
        });

    // 7. Anal fin over cross-sections 13 to 15, three pairs each.
    FishStrip(9, [&](int k) {
        const int j = 13 + k / 3;
        RotateObjectMatrix(turn[j], 0, 0, 1);
        EmitPoint(mesh[kFish10Anal].At(0, k), false, 0, s * body[j], 0);
        EmitPoint(mesh[kFish10Anal].At(1, k), false, 0, s * body[j], 0);
    });

    // 8. Tail fin, turned with the last cross-section; the edge sways with
    // cross-section 16 and the tail wave, the base with 17.
    RotateObjectMatrix(turn[17], 0, 0, 1);
    FishStrip(23, [&](int k) {
        EmitPoint(mesh[kFish10Tail].At(0, k), false, 0, s * (body[16] + tail[k]), 0);
        EmitPoint(mesh[kFish10Tail].At(1, k), false, 0, s * body[17], 0);
    });

    // 9. Eyes.
    RotateObjectMatrix((turn[1] + turn[2]) * 0.5f, 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(7, [&](int k) {
                EmitPoint(mesh[kFish10Eye].At(r, k), m, 0, 0, 0);
                EmitPoint(mesh[kFish10Eye].At(r + 1, k), m, 0, 0, 0);
            });

    // 10. Barbels.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(3, [&](int k) {
            EmitPoint(mesh[kFish10Barbel].At(0, k), m, 0, 0, 0);
            EmitPoint(mesh[kFish10Barbel].At(1, k), m, 0, 0, 0);
        });

    EndBody();
}
