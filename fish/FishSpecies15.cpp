#include "fish/FishSpecies15.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

// The ramp blocks 1 and 2 are read by nothing; 5, 7 and 10 are spares.
const FishWaveInit kWaves[] = {
    {0, 0.19634953f, 0.03f, 0.52359873f},  // body
    {3, 0.31415924f, 0.01f, 0.52359873f},  // dorsal fin
    {4, 0.31415924f, 0.02f, 0.52359873f},  // pectoral fins
    {5, 0.31415924f, 0.02f, 0.52359873f},
    {6, 0.31415924f, 0.02f, 0.52359873f},  // pelvic fins
    {7, 0.31415924f, 0.005f, 0.52359873f},
    {8, 0.19634953f, 0.03f, 0.52359873f},  // anal fin
    {9, 0.31415924f, 0.03f, 0.52359873f},  // tail fin
    {10, 0.31415924f, 0.02f, 0.52359873f},
};

constexpr FishClassInfo kSpecies15 =
    DrawnFishClass(kFishSpecies15, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

} // namespace

CFishSpecies15::CFishSpecies15() : CFishModel(kSpecies15) {}

void CFishSpecies15::Draw(int variant)
{
    namespace fw = fish_waves;
    static_assert(fw::k15BendWave2.count == kAnalColumns, "the anal wave covers every anal column");
    float yaw[15] = {}, body[15] = {}, dorsal[23] = {}, pectoral[20] = {}, pelvic[10] = {}, anal[kAnalColumns] = {},
          tail[25] = {};
    m_variant = variant;

    TurnBend(yaw, 15, m_targetHeading);
    RunWave(*this, fw::k15BendWave6, body);
    RunWave(*this, fw::k15BendWave7, dorsal);
    RunWave(*this, fw::k15BendWave1, pectoral);
    RunWave(*this, fw::k15BendWave3, pelvic);
    RunWave(*this, fw::k15BendWave2, anal);
    RunWave(*this, fw::k15BendWave4, tail);

    BeginBody();
    const FishPart* mesh = g_fish15Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body, dorsal midline down to ventral, then the mirror; both halves
    // sway to the same side.
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(15, [&](int k) {
                RotateObjectMatrix(yaw[k], 0, 0, 1);
                EmitPoint(mesh[kFish15Body].At(r, k), m, 0, s * body[k], 0);
                EmitPoint(mesh[kFish15Body].At(r + 1, k), m, 0, s * body[k], 0);
            });

    // 2, 3. Upper and lower head.
    for (const int table : {kFish15UpperHead, kFish15LowerHead}) {
        const FishPart& head = mesh[table];
        RotateObjectMatrix(yaw[0], 0, 0, 1);
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r < 3; ++r)
                FishStrip(head.rings[r].count, [&](int k) {
                    EmitPoint(head.At(r, k), m, 0, 0, 0);
                    EmitPoint(head.At(r + 1, k), m, 0, 0, 0);
                });
    }

    // 4. Dorsal sail, edge then base. Variants 1 and 2 fold it to 16 columns,
    // the base pushed back and down; variant 2 adds its rays.
    {
        const bool folded = variant == 1 || variant == 2;
        const int columns = folded ? 16 : 23;
        const float baseX = folded ? 1.5f : 1.0f, edgeShift = folded ? 0.05f * s : 0.0f,
                    baseDrop = folded ? 0.1f * s : 0.0f;
        const FishPart& fin = mesh[kFish15Dorsal];
        RotateObjectMatrix(yaw[6], 0, 0, 1);
        auto pairs = [&](float zScale) {
            for (int i = 0; i < columns; ++i) {
                const FishVertex& e = fin.At(0, i);
                const FishVertex& b = fin.At(1, i);
                EmitVertex(s * e.x - edgeShift, s * e.y + s * (body[8] + dorsal[i]), zScale * s * e.z, e.nx, e.ny,
                           e.nz, e.u, e.v);
                EmitVertex(baseX * s * b.x, s * b.y + s * body[8], zScale * s * b.z - baseDrop, b.nx, b.ny, b.nz, b.u,
                           b.v);
            }
        };
        gls::Begin(GL_QUAD_STRIP);
        pairs(1.0f);
        gls::End();
        if (variant == 2) {
            gls::Begin(GL_LINES);
            pairs(1.2f);
            gls::End();
        }
    }

    // 5. Pectoral fans: the edge moves in x and y; the pair mirrors.
    RotateObjectMatrix(yaw[3], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(20, [&](int k) {
            const float d = s * pectoral[k];
            EmitPoint(mesh[kFish15Pectoral].At(0, k), m, d, m ? -d : d, 0);
            EmitPoint(mesh[kFish15Pectoral].At(1, k), m, 0, 0, 0);
        });

    // 6. Pelvic ribbons: both lines sway; the pair mirrors.
    RotateObjectMatrix(yaw[3], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(10, [&](int k) {
            const float d = s * pelvic[k];
            EmitPoint(mesh[kFish15Pelvic].At(0, k), m, 0, m ? -d : d, 0);
            EmitPoint(mesh[kFish15Pelvic].At(1, k), m, 0, m ? -d : d, 0);
        });

    // 7. Anal fin over segments 3 to 12: the belly line is lifted 0.02 into
    // the body; lines 3 to 5 carry the fin's own wave.
    {
        const FishPart& fin = mesh[kFish15Anal];
        auto point = [&](int line, int k, float zScale) {
            const FishVertex& p = fin.At(line, k);
            const float sway = body[4 + k] + (line >= 2 ? anal[k] : 0.0f);
            const float lift = line == 0 ? 0.02f * s : 0.0f;
            EmitVertex(s * p.x, s * p.y + s * sway, lift + zScale * s * p.z, p.nx, p.ny, p.nz, p.u, p.v);
        };
        for (int r = 0; r < 4; ++r)
            FishStrip(kAnalColumns, [&](int k) {
                RotateObjectMatrix(yaw[3 + k], 0, 0, 1);
                point(r, k, 1.0f);
                point(r + 1, k, 1.0f);
            });
        if (variant == 2) {
            gls::Begin(GL_LINES);
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < kAnalColumns; ++k) {
                    RotateObjectMatrix(yaw[3 + k], 0, 0, 1);
                    point(r, k, 1.2f);
                    point(r + 1, k, 1.2f);
                }
            gls::End();
        }
    }

    // 8. Tail fin: whole (variant 0), its rear half twice with one copy
    // turned over (1), or turned over and outlined (2); no tail otherwise.
    {
        const FishPart& fin = mesh[kFish15Tail];
        RotateObjectMatrix(yaw[14], 0, 0, 1);
        // flip: z' = shift - z; xScale on both points; lift on the edge only.
        auto pair = [&](int k, float xScale, float lift, bool flip, float shift) {
            const FishVertex& e = fin.At(0, k);
            const FishVertex& b = fin.At(1, k);
            const float ez = s * e.z, bz = s * b.z;
            EmitVertex(xScale * s * e.x, s * e.y + s * (body[14] + tail[k]), flip ? shift - ez : ez + lift, e.nx, e.ny,
                       e.nz, e.u, e.v);
            EmitVertex(xScale * s * b.x, s * b.y + s * body[13], flip ? shift - bz : bz, b.nx, b.ny, b.nz, b.u, b.v);
        };
        if (variant == 0) {
            FishStrip(25, [&](int k) { pair(k, 1.0f, 0.0f, false, 0.0f); });
        } else if (variant == 1) {
            const float shift = 0.065f * s;
            FishStrip(13, [&](int k) { pair(12 + k, 1.0f, shift, false, 0.0f); });
            FishStrip(13, [&](int k) { pair(12 + k, 1.0f, 0.0f, true, shift); });
        } else if (variant == 2) {
            const float shift = 0.08f * s;
            FishStrip(25, [&](int k) { pair(k, 0.9f, 0.0f, true, shift); });
            gls::Begin(GL_LINE_LOOP);
            for (int k = 0; k < 25; ++k)
                pair(k, 1.0f, 0.0f, true, shift);
            gls::End();
        }
    }

    // 9. Eyes.
    RotateObjectMatrix(yaw[0], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 2; ++r)
            FishStrip(7, [&](int k) {
                EmitPoint(mesh[kFish15Eye].At(r, k), m, 0, 0, 0);
                EmitPoint(mesh[kFish15Eye].At(r + 1, k), m, 0, 0, 0);
            });

    EndBody();
}
