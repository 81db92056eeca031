#include "fish/FishSpecies18.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

// Blocks 4 and 8 are left unset: the pectoral and anal waves stay still.
const FishWaveInit kWaves[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   // body
    {3, 0.19634953f, 0.01f, 0.52359873f}, // dorsal fin
    {5, 0.19634953f, 0.01f, 0.52359873f}, // read by nothing
    {7, 0.19634953f, 0.03f, 0.52359873f}, // pelvic fins
    {9, 0.19634953f, 0.01f, 0.52359873f}, // tail fin
    {10, 0.31415924f, 0.02f, 0.7853981f}, // read by nothing
};

constexpr FishClassInfo kSpecies18 =
    DrawnFishClass(kFishSpecies18, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

// The anal fin's body positions per point pair, in half segments (15 = 7.5).
const int kAnalStations[14] = {15, 16, 16, 17, 17, 18, 18, 20, 20, 22, 22, 24, 24, 24};

// A value at a half-segment station: the mean of the two segments around it.
float AtStation(const float* values, int halves)
{
    return (values[halves / 2] + values[(halves + 1) / 2]) * 0.5f;
}

} // namespace

CFishSpecies18::CFishSpecies18() : CFishModel(kSpecies18) {}

void CFishSpecies18::Draw(int variant)
{
    namespace fw = fish_waves;
    float upper[5] = {}, lower[6] = {}, body[15] = {}, turn[15] = {}, dorsal[8] = {}, pelvic[10] = {},
          pectoral[11] = {}, anal[14] = {}, tail[15] = {};
    m_variant = variant;

    RunWave(*this, fw::k18BendRamp, lower);
    RunWave(*this, fw::k18BendFlip, upper);
    TurnBend(turn, 15, m_targetHeading);
    RunWave(*this, fw::k18BendWave3, body);
    RunWave(*this, fw::k18BendWave1, dorsal);
    RunWave(*this, fw::k18PectoralWave, pectoral);
    RunWave(*this, fw::k18BendWave2, pelvic);
    RunWave(*this, fw::k18AnalWave, anal);
    RunWave(*this, fw::k18TailWave, tail);

    BeginBody();
    const FishPart* mesh = g_fish18Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body: five strips, then their mirror; the wave sways both halves alike.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(15, [&](int k) {
                RotateObjectMatrix(turn[k], 0, 0, 1);
                EmitPoint(mesh[kFish18Body].At(r, k), m, 0, s * body[k], 0);
                EmitPoint(mesh[kFish18Body].At(r + 1, k), m, 0, s * body[k], 0);
            });

    // 2. Upper jaw, raised while the mouth is open.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 3; ++r)
            FishStrip(5, [&](int k) {
                EmitPoint(mesh[kFish18UpperJaw].At(r, k), m, 0, 0, s * upper[k]);
                EmitPoint(mesh[kFish18UpperJaw].At(r + 1, k), m, 0, 0, s * upper[k]);
            });

    // 3. Lower jaw: its first four points sink; the hinge stays.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(6, [&](int k) {
                const float dz = k < 4 ? -s * lower[k] : 0.0f;
                EmitPoint(mesh[kFish18LowerJaw].At(r, k), m, 0, 0, dz);
                EmitPoint(mesh[kFish18LowerJaw].At(r + 1, k), m, 0, 0, dz);
            });

    // 4. Dorsal fin on segments 10 to 12.
    FishStrip(8, [&](int k) {
        const int seg = 10 + k / 3;
        RotateObjectMatrix(turn[seg], 0, 0, 1);
        EmitPoint(mesh[kFish18Dorsal].At(0, k), false, 0, s * body[seg], 0);
        EmitPoint(mesh[kFish18Dorsal].At(1, k), false, 0, s * (body[seg] + dorsal[k]), 0);
    });

    // 5. Pectoral fins: the outer edge moves in x, y and z; the pair mirrors.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(11, [&](int k) {
            const float d = s * pectoral[k];
            EmitPoint(mesh[kFish18Pectoral].At(0, k), m, d, m ? -d : d, d);
            EmitPoint(mesh[kFish18Pectoral].At(1, k), m, 0, 0, 0);
        });

    // 6. Pelvic fins.
    RotateObjectMatrix(turn[6], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(10, [&](int k) {
            const float d = s * pelvic[k];
            EmitPoint(mesh[kFish18Pelvic].At(0, k), m, 0, 0, 0);
            EmitPoint(mesh[kFish18Pelvic].At(1, k), m, 0, m ? -d : d, 0);
        });

    // 7. Anal fin on segments 7.5 to 12.
    FishStrip(14, [&](int k) {
        const int st = kAnalStations[k];
        RotateObjectMatrix(AtStation(turn, st), 0, 0, 1);
        const float sway = s * AtStation(body, st);
        EmitPoint(mesh[kFish18Anal].At(0, k), false, 0, sway, 0);
        EmitPoint(mesh[kFish18Anal].At(1, k), false, 0, sway + s * anal[k], 0);
    });

    // 8. Tail fin: turned with segment 14; the edge sways with segment 12.
    RotateObjectMatrix(turn[14], 0, 0, 1);
    FishStrip(15, [&](int k) {
        EmitPoint(mesh[kFish18Tail].At(0, k), false, 0, s * (body[12] + tail[k]), 0);
        EmitPoint(mesh[kFish18Tail].At(1, k), false, 0, s * body[14], 0);
    });

    // 9. Head patches.
    RotateObjectMatrix((turn[0] + turn[1]) * 0.5f, 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(9, [&](int k) {
                EmitPoint(mesh[kFish18Patch].At(r, k), m, 0, 0, 0);
                EmitPoint(mesh[kFish18Patch].At(r + 1, k), m, 0, 0, 0);
            });

    EndBody();
}
