/*
 * Sets up species 16's wave blocks and class info, then draws the fish each frame. Draw first
 * fills a turn table and five wave arrays, then sends every mesh part through one shared loop
 * instead of coding each part by hand. Each part gives strips between neighbouring rings, mirrored
 * for m = 1. The body's columns sway by the body wave, and a fin's outer ring sways by its own
 * wave. Variant 1 also widens the tail's outer ring.
 */
#include "fish/FishSpecies16.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  // body (its amplitude is scratch)
    {3, 0.3141592f, 0.02f, 0.5235987f}, // pectoral fins
    {6, 0.3141592f, 0.02f, 0.5235987f}, // pelvic fins
    {7, 0.1963495f, 0.03f, 0.5235987f},
    {8, 0.3141592f, 0.02f, 0.5235987f}, // anal fins
    {10, 0.3141592f, 0.02f, 0.7853981f}, // tail
};

constexpr FishClassInfo kSpecies16 =
    DrawnFishClass(kFishSpecies16, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

} // namespace

CFishSpecies16::CFishSpecies16() : CFishModel(kSpecies16) {}

void CFishSpecies16::Draw(int variant)
{
    float turn[23] = {}, body[23] = {}, pectoral[23] = {}, pelvic[19] = {}, anal[10] = {}, tail[35];
    m_variant = variant;
    TurnBend(turn, 23, m_targetHeading);
    using namespace fish_waves;
    RunWave(*this, k16BendWave2, body);
    RunWave(*this, k16Species10Wave2, pectoral);
    RunWave(*this, k16BendWave, pelvic);
    RunWave(*this, k16Species10Wave1, anal);
    RunWave(*this, k16BendWave3, tail);

    BeginBody();
    const FishPart* mesh = g_fish16Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // Every part turns the whole fish by the head's angle.
    struct Part {
        int table;
        const float* wave; // on ring 0 (the fins' outer edge)
        float stretch;     // x factor on ring 0
    };
    // Only the tail's stretch depends on the variant: 1.4 for variant 1, and 1.0 for any other
    // value.
    const Part parts[] = {{kFish16Body, nullptr, 1.0f},        {kFish16Face, nullptr, 1.0f},
                          {kFish16Chin, nullptr, 1.0f},        {kFish16Pectoral, pectoral, 1.0f},
                          {kFish16Pelvic, pelvic, 1.0f},       {kFish16Anal, anal, 1.0f},
                          {kFish16Tail, tail, variant == 1 ? 1.4f : 1.0f}, {kFish16Eye, nullptr, 1.0f}};
    for (const Part& part : parts) {
        const FishPart& t = mesh[part.table];
        RotateObjectMatrix(turn[0], 0, 0, 1);
        const bool isBody = part.table == kFish16Body;
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r + 1 < t.ringCount; ++r)
                FishStrip(t.rings[r].count, [&](int i) {
                    // For each column, the point on ring r comes first and then the one on ring r
                    // + 1, forming the strip's pair.
                    for (int k = 0; k < 2; ++k) {
                        const FishVertex& p = t.At(r + k, i);
                        // The body's halves sway to the same side; a fin's
                        // wave mirrors with its fin.
                        float dy = 0.0f, dx = 0.0f;
                        // The body sways every ring by the same amount. A fin moves only its outer
                        // ring, and the sign flips for the mirrored fin.
                        if (isBody)
                            dy = s * body[i];
                        else if (part.wave && r + k == 0)
                            dy = (m ? -s : s) * part.wave[i];
                        // For example, with stretch 1.4, s = 1 and x = 0.5, the x offset is 0.2.
                        if (r + k == 0)
                            dx = (part.stretch - 1.0f) * s * p.x;
                        // When m_active is false, the loop emits no points, but the rotation and
                        // strip calls still run.
                        if (m_active)
                            EmitPoint(p, m, dx, dy, 0);
                    }
                });
    }

    EndBody();
}
