#include "fish/FishSpecies13.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

constexpr float kPi = 3.1415925f;

// Blocks 2, 3, 4, 6 and 8 are read by nothing (3 is retuned by the wander).
const FishWaveInit kWaves[] = {
    {0, kPi / 32, 0.01f, kPi / 8}, // body
    {3, kPi / 16, 0.01f, kPi / 6},
    {5, kPi / 24, 0.01f, kPi / 8}, // pectoral fins
    {7, kPi / 20, 0.03f, kPi / 8}, // pelvic fins
    {9, kPi / 4, 0.01f, kPi / 6},  // anal fin
    {10, kPi / 4, 0.02f, kPi / 8}, // tail fin
};

constexpr FishClassInfo kSpecies13 =
    DrawnFishClass(kFishSpecies13, true, true, 0.003f, kWaves, kCommonSwimWaves, kSpecies14GroupBehaviour);

// Variant 2 pulls the tail's edge toward the head by 0.004 x s per step of
// p: 0 to 14 over the upper half, then 16 down to 1.
float TailIndent(int k) { return 0.004f * static_cast<float>(k <= 14 ? k : 31 - k); }

} // namespace

CFishSpecies13::CFishSpecies13() : CFishModel(kSpecies13) {}

void CFishSpecies13::Draw(int variant)
{
    namespace fw = fish_waves;
    float upper[7] = {}, lower[7] = {}, turn[20] = {}, body[20] = {}, pectoral[23] = {}, pelvic[9] = {},
          anal[12] = {}, tail[31] = {};
    m_variant = variant;

    // The ramp sees the toggle before the flip may change it.
    RunWave(*this, fw::k13BendRamp, lower);
    RunWave(*this, fw::k13BendFlip, upper);
    TurnBend(turn, 20, m_targetHeading);
    RunWave(*this, fw::k13BendWave2, body);
    RunWave(*this, fw::k13Species15Wave3, pectoral);
    RunWave(*this, fw::k13Species15Wave2, pelvic);
    RunWave(*this, fw::k13BendWave, anal);
    RunWave(*this, fw::k13BendWave3, tail);

    BeginBody();
    const FishPart* mesh = g_fish13Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body, bottom row to top, then the mirror; both halves sway alike.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(20, [&](int k) {
                RotateObjectMatrix(turn[k], 0, 0, 1);
                EmitPoint(mesh[kFish13Body].At(r, k), m, 0, s * body[k], 0);
                EmitPoint(mesh[kFish13Body].At(r + 1, k), m, 0, s * body[k], 0);
            });

    // 2. Upper jaw: all but its last point rise while the mouth is open.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 3; ++r)
            FishStrip(7, [&](int k) {
                const float dz = k < 6 ? s * upper[k] : 0.0f;
                EmitPoint(mesh[kFish13UpperJaw].At(r, k), m, 0, 0, dz);
                EmitPoint(mesh[kFish13UpperJaw].At(r + 1, k), m, 0, 0, dz);
            });

    // 3. Lower jaw: its first four points sink.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(7, [&](int k) {
                const float dz = k < 4 ? -s * lower[k] : 0.0f;
                EmitPoint(mesh[kFish13LowerJaw].At(r, k), m, 0, 0, dz);
                EmitPoint(mesh[kFish13LowerJaw].At(r + 1, k), m, 0, 0, dz);
            });

    // 4. Dorsal fin: turns with segments 8 to 11 but takes no sway.
    FishStrip(4, [&](int k) {
        RotateObjectMatrix(turn[8 + k], 0, 0, 1);
        EmitPoint(mesh[kFish13Dorsal].At(0, k), false, 0, 0, 0);
        EmitPoint(mesh[kFish13Dorsal].At(1, k), false, 0, 0, 0);
    });

    // 5. The small fin on the rear of the back, with segment 15.
    RotateObjectMatrix(turn[15], 0, 0, 1);
    FishStrip(10, [&](int k) {
        EmitPoint(mesh[kFish13RearFin].At(0, k), false, 0, s * body[15], 0);
        EmitPoint(mesh[kFish13RearFin].At(1, k), false, 0, s * body[15], 0);
    });

    // 6. Pectoral fins: the edge moves in x, y and z; the pair mirrors.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(23, [&](int k) {
            const float d = s * pectoral[k];
            EmitPoint(mesh[kFish13Pectoral].At(0, k), m, 0, 0, 0);
            EmitPoint(mesh[kFish13Pectoral].At(1, k), m, d, m ? -d : d, d);
        });

    // 7. Pelvic fins, edge first.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(9, [&](int k) {
            const float d = s * pelvic[k];
            EmitPoint(mesh[kFish13Pelvic].At(0, k), m, 0, m ? -d : d, 0);
            EmitPoint(mesh[kFish13Pelvic].At(1, k), m, 0, 0, 0);
        });

    // 8. Anal fin: each pair of points on segments 10 to 15.
    FishStrip(12, [&](int k) {
        const int seg = 10 + k / 2;
        RotateObjectMatrix(turn[seg], 0, 0, 1);
        EmitPoint(mesh[kFish13Anal].At(0, k), false, 0, s * body[seg], 0);
        EmitPoint(mesh[kFish13Anal].At(1, k), false, 0, s * (body[seg] + anal[k]), 0);
    });

    // 9. Tail fin on segment 18; the edge sways with segment 19.
    RotateObjectMatrix(turn[18], 0, 0, 1);
    FishStrip(31, [&](int k) {
        const float indent = variant == 2 ? s * TailIndent(k) : 0.0f;
        EmitPoint(mesh[kFish13Tail].At(0, k), false, -indent, s * (body[19] + tail[k]), 0);
        EmitPoint(mesh[kFish13Tail].At(1, k), false, 0, s * body[18], 0);
    });

    // 10. Head patches.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(7, [&](int k) {
                EmitPoint(mesh[kFish13Patch].At(r, k), m, 0, 0, 0);
                EmitPoint(mesh[kFish13Patch].At(r + 1, k), m, 0, 0, 0);
            });

    EndBody();
}
