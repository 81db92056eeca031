#include "fish/FishSpecies12.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.7853981f, 0.1f, 0.39269906f},   // body (the tail ramp sets its own amplitude)
    {3, 0.6283185f, 0.02f, 0.39269906f},  // dorsal fin
    {4, 0.13089968f, 0.02f, 0.39269906f}, // pectoral fins
    {5, 0.19634953f, 0.01f, 0.52359873f}, // read by nothing
    {7, 0.15707962f, 0.02f, 0.52359873f}, // pelvic fins
    {8, 1.5707962f, 0.01f, 0.52359873f},  // anal fin
    {9, 0.7853981f, 0.01f, 0.52359873f},  // tail fin
    {10, 0.31415924f, 0.02f, 0.39269906f}, // read by nothing
};

constexpr FishClassInfo kSpecies12 =
    DrawnFishClass(kFishSpecies12, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

// The anal fin's points run from the rear forward: groups of pairs take the
// turn and body wave of stations 14, 13, 12 and 11.
int AnalStation(int j) { return j <= 10 ? 14 : j <= 21 ? 13 : j <= 32 ? 12 : 11; }

} // namespace

CFishSpecies12::CFishSpecies12() : CFishModel(kSpecies12) {}

void CFishSpecies12::Draw(int variant)
{
    namespace fw = fish_waves;
    float jaw[6] = {}, head[6] = {}, turn[18] = {}, body[18] = {}, dorsal[10] = {}, pelvic[17] = {},
          pectoral[20] = {}, tail[31] = {}, anal[45] = {};
    m_variant = variant;

    RunWave(*this, fw::k12BendRamp, jaw);
    RunWave(*this, fw::k12BendFlip, head);
    TurnBend(turn, 18, m_targetHeading);
    RunWave(*this, fw::k12BendWave1, body);
    RunWave(*this, fw::k12BendWave2, dorsal);
    RunWave(*this, fw::k12Species10Wave2, pectoral);
    RunWave(*this, fw::k12Species16Wave, pelvic);
    RunWave(*this, fw::k12Species4Wave2, anal);
    RunWave(*this, fw::k12Species10Wave1, tail);

    BeginBody();
    const FishPart* mesh = g_fish12Mesh;
    const float s = static_cast<float>(m_sizeFactor);
    // Variant 1 moves every odd edge point by s x factor.
    auto notch = [&](int j, float factor) { return variant == 1 && j % 2 ? s * factor : 0.0f; };

    // 1. Body, station by station; both halves sway alike.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(18, [&](int j) {
                RotateObjectMatrix(turn[j], 0, 0, 1);
                EmitPoint(mesh[kFish12Body].At(r, j), m, 0, s * body[j], 0);
                EmitPoint(mesh[kFish12Body].At(r + 1, j), m, 0, s * body[j], 0);
            });

    // 2. Upper head, raised while the mouth is open.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 3; ++r)
            FishStrip(6, [&](int j) {
                EmitPoint(mesh[kFish12UpperHead].At(r, j), m, 0, 0, s * head[j]);
                EmitPoint(mesh[kFish12UpperHead].At(r + 1, j), m, 0, 0, s * head[j]);
            });

    // 3. Lower jaw: its first four points sink.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(6, [&](int j) {
                const float dz = j < 4 ? -s * jaw[j] : 0.0f;
                EmitPoint(mesh[kFish12LowerJaw].At(r, j), m, 0, 0, dz);
                EmitPoint(mesh[kFish12LowerJaw].At(r + 1, j), m, 0, 0, dz);
            });

    // 4. Dorsal fin over stations 8 to 17.
    FishStrip(10, [&](int j) {
        RotateObjectMatrix(turn[8 + j], 0, 0, 1);
        EmitPoint(mesh[kFish12Dorsal].At(0, j), false, 0, 0, 0);
        EmitPoint(mesh[kFish12Dorsal].At(1, j), false, 0, s * dorsal[j], notch(j, 0.03f));
    });

    // 5. Pectoral fans; the pair beats mirror-wise.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(20, [&](int j) {
            const float d = s * pectoral[j];
            EmitPoint(mesh[kFish12Pectoral].At(0, j), m, d + notch(j, 0.03f), m ? -d : d, 0);
            EmitPoint(mesh[kFish12Pectoral].At(1, j), m, 0, 0, 0);
        });

    // 6. Pelvic fins.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(17, [&](int j) {
            const float d = s * pelvic[j];
            EmitPoint(mesh[kFish12Pelvic].At(0, j), m, notch(j, 0.02f), m ? -d : d, 0);
            EmitPoint(mesh[kFish12Pelvic].At(1, j), m, 0, 0, 0);
        });

    // 7. Anal fin, in four groups from the rear forward.
    FishStrip(45, [&](int j) {
        const int k = AnalStation(j);
        RotateObjectMatrix(turn[k], 0, 0, 1);
        EmitPoint(mesh[kFish12Anal].At(0, j), false, 0, s * body[k], 0);
        EmitPoint(mesh[kFish12Anal].At(1, j), false, 0, s * (body[k] + anal[j]), 0);
    });

    // 8. Forked tail on station 16; the edge sways with station 17.
    RotateObjectMatrix(turn[16], 0, 0, 1);
    FishStrip(31, [&](int j) {
        EmitPoint(mesh[kFish12Tail].At(0, j), false, notch(j, 0.1f), s * (tail[j] + body[17]), 0);
        EmitPoint(mesh[kFish12Tail].At(1, j), false, 0, s * body[16], 0);
    });

    // 9. Eyes.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(9, [&](int j) {
                EmitPoint(mesh[kFish12Eye].At(r, j), m, 0, 0, 0);
                EmitPoint(mesh[kFish12Eye].At(r + 1, j), m, 0, 0, 0);
            });

    EndBody();
}
