#include "fish/FishSpecies19.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

// Block 4 is left unset: the pectoral flaps move only with the turn.
const FishWaveInit kWaves[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   // body (read by no part)
    {3, 0.31415924f, 0.03f, 0.52359873f}, // dorsal fin (read by no part)
    {5, 0.19634953f, 0.01f, 0.52359873f},
    {7, 0.19634953f, 0.03f, 0.52359873f},
    {8, 0.31415924f, 0.02f, 0.52359873f}, // anal fin (read by no part)
    {9, 0.39269906f, 0.03f, 0.52359873f}, // tail fringe
    {10, 0.31415924f, 0.02f, 0.7853981f},
};

constexpr FishClassInfo kSpecies19 =
    DrawnFishClass(kFishSpecies19, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

} // namespace

CFishSpecies19::CFishSpecies19() : CFishModel(kSpecies19) {}

void CFishSpecies19::Draw(int variant)
{
    namespace fw = fish_waves;
    float turn[16] = {}, body[16] = {}, dorsal[7] = {}, anal[7] = {}, fringe[9] = {}, pectoral[12] = {};
    m_variant = variant;

    TurnBend(turn, 15, m_targetHeading);
    RunWave(*this, fw::k19BendWave1, dorsal);
    RunWave(*this, fw::k19PectoralWave, pectoral);
    RunWave(*this, fw::k19AnalWave, anal);
    RunWave(*this, fw::k19TailWave, fringe);
    RunWave(*this, fw::k19BodyWave, body);

    BeginBody();
    const FishPart* mesh = g_fish19Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // The whole fish turns with the head segment; only the pectoral flaps
    // follow segment 4. Strips pair ring r with r + 1; a mirrored part
    // repeats all its strips on the other side.
    auto rigid = [&](int table, int strips, bool mirrored) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        const FishPart& part = mesh[table];
        for (int m = 0; m < (mirrored ? 2 : 1); ++m)
            for (int r = 0; r < strips; ++r)
                FishStrip(part.rings[r].count, [&](int k) {
                    EmitPoint(part.At(r, k), m, 0, 0, 0);
                    EmitPoint(part.At(r + 1, k), m, 0, 0, 0);
                });
    };
    rigid(kFish19Body, 8, true);
    rigid(kFish19UpperFace, 7, true);
    rigid(kFish19LowerFace, 6, true);
    rigid(kFish19Dorsal, 2, false);
    rigid(kFish19Anal, 2, false);

    // The fringe's outer edge waves across.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    FishStrip(9, [&](int k) {
        EmitPoint(mesh[kFish19Fringe].At(0, k), false, 0, 0, 0);
        EmitPoint(mesh[kFish19Fringe].At(1, k), false, 0, s * fringe[k], 0);
    });

    rigid(kFish19Eye, 2, true);

    // Pectoral flaps: the outer edge moves in y and z, mirror-wise.
    RotateObjectMatrix(turn[4], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(12, [&](int k) {
            const float c = s * pectoral[k];
            EmitPoint(mesh[kFish19Pectoral].At(0, k), m, 0, m ? -c : c, c);
            EmitPoint(mesh[kFish19Pectoral].At(1, k), m, 0, 0, 0);
        });

    EndBody();
}
