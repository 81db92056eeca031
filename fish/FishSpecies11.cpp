#include "fish/FishSpecies11.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

// Blocks 4 and 8 are left unset: the pectoral and anal waves stay still.
const FishWaveInit kWaves[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   // body
    {3, 0.19634953f, 0.01f, 0.52359873f}, // lends its phase step to the tail wave
    {5, 0.19634953f, 0.01f, 0.52359873f}, // read by nothing
    {7, 0.19634953f, 0.03f, 0.52359873f}, // pelvic fins
    {9, 0.19634953f, 0.01f, 0.52359873f}, // tail fin
    {10, 0.31415924f, 0.02f, 0.7853981f}, // read by nothing
    {11, 0.31415924f, 0.02f, 0.7853981f}, // barbels
};

// No swim waves to retune: the class never wanders.
const FishSwimWave kNoSwimWaves[] = {{-1, 0.0f, 0.0f, 0.0f, 0}};

constexpr FishClassInfo kSpecies11 =
    DrawnFishClass(kFishSpecies11, true, true, 0.003f, kWaves, kNoSwimWaves, kSpecies11FishBehaviour);

} // namespace

CFishSpecies11::CFishSpecies11() : CFishModel(kSpecies11) {}

void CFishSpecies11::Draw(int variant)
{
    namespace fw = fish_waves;
    float barbel[6] = {}, lower[6] = {}, upper[6] = {}, body[17] = {}, turn[17] = {}, pectoral[12] = {},
          dorsal[9] = {}, pelvic[13] = {}, anal[19] = {}, tail[25] = {};
    (void)dorsal; // nothing fills it and the dorsal fin reads none of it
    m_variant = variant;

    RunWave(*this, fw::k11BendRamp6, lower);
    RunWave(*this, fw::k11BendFlip6, upper);
    TurnBend(turn, 17, m_targetHeading);
    RunWave(*this, fw::k11BendWave1, body);
    RunWave(*this, fw::k11BendWave5, pectoral);
    RunWave(*this, fw::k11BendWave3, pelvic);
    AnalFinWave(anal, 19);
    RunWave(*this, fw::k11BendWave2, tail);
    RunWave(*this, fw::k11BendWave4, barbel);
    // The jaws' first four entries again: the flip counts two calls a frame.
    RunWave(*this, fw::k11BendRamp4, lower);
    RunWave(*this, fw::k11BendFlip4, upper);

    // No pitch easing, no tilt and no wandering.
    gls::PushMatrix();
    gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    const FishPart* mesh = g_fish11Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // A part turned once, its strips pairing ring r with r + 1, mirrored.
    auto still = [&](int table, int strips, float angle) {
        RotateObjectMatrix(angle, 0, 0, 1);
        const FishPart& part = mesh[table];
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r < strips; ++r)
                FishStrip(part.rings[r].count, [&](int k) {
                    EmitPoint(part.At(r, k), m, 0, 0, 0);
                    EmitPoint(part.At(r + 1, k), m, 0, 0, 0);
                });
    };

    // 1. Body.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(17, [&](int k) {
                RotateObjectMatrix(turn[k], 0, 0, 1);
                EmitPoint(mesh[kFish11Body].At(r, k), m, 0, s * body[k], 0);
                EmitPoint(mesh[kFish11Body].At(r + 1, k), m, 0, s * body[k], 0);
            });

    // 2. Upper jaw, raised by the flip array.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(6, [&](int k) {
                EmitPoint(mesh[kFish11UpperJaw].At(r, k), m, 0, 0, s * upper[k]);
                EmitPoint(mesh[kFish11UpperJaw].At(r + 1, k), m, 0, 0, s * upper[k]);
            });

    // 3. Lower jaw: its first four points sink.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 3; ++r)
            FishStrip(6, [&](int k) {
                const float dz = k < 4 ? -s * lower[k] : 0.0f;
                EmitPoint(mesh[kFish11LowerJaw].At(r, k), m, 0, 0, dz);
                EmitPoint(mesh[kFish11LowerJaw].At(r + 1, k), m, 0, 0, dz);
            });

    // 4. Dorsal fin, turned with segment 5.
    RotateObjectMatrix(turn[5], 0, 0, 1);
    FishStrip(9, [&](int k) {
        EmitPoint(mesh[kFish11Dorsal].At(0, k), false, 0, 0, 0);
        EmitPoint(mesh[kFish11Dorsal].At(1, k), false, 0, 0, 0);
    });

    // 5. Pectoral fins: the edge moves in x and y, alike on both sides.
    RotateObjectMatrix(turn[3], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(12, [&](int k) {
            const float d = s * pectoral[k];
            EmitPoint(mesh[kFish11Pectoral].At(0, k), m, d, d, 0);
            EmitPoint(mesh[kFish11Pectoral].At(1, k), m, 0, 0, 0);
        });

    // 6. Pelvic fins: twice the wave, mirror-wise.
    RotateObjectMatrix(turn[6], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(13, [&](int k) {
            const float d = 2.0f * s * pelvic[k];
            EmitPoint(mesh[kFish11Pelvic].At(0, k), m, 0, m ? -d : d, 0);
            EmitPoint(mesh[kFish11Pelvic].At(1, k), m, 0, 0, 0);
        });

    // 7. Anal fin along segments 7 to 16, two pairs a segment.
    FishStrip(19, [&](int k) {
        const int seg = 7 + k / 2;
        RotateObjectMatrix(turn[seg], 0, 0, 1);
        EmitPoint(mesh[kFish11Anal].At(0, k), false, 0, s * body[seg], 0);
        EmitPoint(mesh[kFish11Anal].At(1, k), false, 0, s * (body[seg] + anal[k]), 0);
    });

    // 8. Tail fin on segment 16; the edge sways with segment 15.
    RotateObjectMatrix(turn[16], 0, 0, 1);
    FishStrip(25, [&](int k) {
        EmitPoint(mesh[kFish11Tail].At(0, k), false, 0, s * (body[15] + tail[k]), 0);
        EmitPoint(mesh[kFish11Tail].At(1, k), false, 0, s * body[16], 0);
    });

    // 9. Eyes.
    still(kFish11Eye, 2, turn[0]);

    // 10. Barbels, waving out and down mirror-wise.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(4, [&](int k) {
            const float d = s * barbel[k];
            EmitPoint(mesh[kFish11Barbel].At(0, k), m, 0, m ? -d : d, d);
            EmitPoint(mesh[kFish11Barbel].At(1, k), m, 0, m ? -d : d, d);
        });

    // 11. Short strips under the snout.
    still(kFish11SnoutStrip, 1, turn[0]);

    EndBody();
}
