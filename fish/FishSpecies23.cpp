#include "fish/FishSpecies23.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"

#include <initializer_list>

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  // body (its amplitude is not read)
    {3, 0.1963495f, 0.01f, 0.5235987f}, // dorsal fin
    {5, 0.1963495f, 0.01f, 0.5235987f}, // pectoral fins
    {7, 0.1963495f, 0.03f, 0.5235987f}, // pelvic fins
    {9, 0.1963495f, 0.01f, 0.5235987f}, // anal fin
    {10, 0.3141592f, 0.02f, 0.7853981f}, // tail fin
};

// The behaviour that species 15, 18 and 19 share: the generic rules, with the
// depth-band turn.
constexpr FishClassInfo kSpecies23 =
    DrawnFishClass(kFishSpecies23, true, true, 0.003f, kWaves, kCommonSwimWaves, kDepthBandFishBehaviour);

// Mouth ramps: c x slope, unscaled; the parts scale the offsets.
const FishRampLaw kMouthRamp{true, false, 0};
const FishWaveLaw kFinWave{FishWaveLaw::Constant, 0, 0.0f, 1.0f, false};

} // namespace

CFishSpecies23::CFishSpecies23() : CFishModel(kSpecies23) {}

void CFishSpecies23::Draw(int variant)
{
    float turn[15] = {}, body[15] = {}, snout[4], jaw[4], dorsal[14], pectoral[6], pelvic[8],
          anal[14], tail[20];
    m_variant = variant;

    BendRamp(jaw, 4, 1, kMouthRamp);
    BendFlip(snout, 4, 1, kMouthRamp, 50);
    TurnBend(turn, 15, m_targetHeading);
    BendWave(body, 15, 0, 3, {FishWaveLaw::TailRamp, 5, 0.01f, 1.0f, false});
    BendWave(tail, 20, 10, 5, kFinWave);
    BendWave(dorsal, 14, 3, 5, kFinWave);
    BendWave(anal, 14, 9, 5, kFinWave);
    BendWave(pelvic, 8, 7, 5, kFinWave);
    BendWave(pectoral, 6, 5, 5, kFinWave);
    // Both mouth arrays follow the state after this frame's flip.
    BendRamp(jaw, 4, 1, kMouthRamp);
    BendRamp(snout, 4, 1, kMouthRamp);
    FinRandomWalk();

    BeginBody();
    const FishPart* mesh = g_fish23Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body: rows r and r+1, each strip followed by its mirror.
    for (int r = 0; r < 8; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(14, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish23Body].At(r, c), m, 0, s * body[c], 0);
                EmitPoint(mesh[kFish23Body].At(r + 1, c), m, 0, s * body[c], 0);
            });

    // 2. Snout cap, lifted toward the tip while the mouth is open.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 6; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(4, [&](int c) {
                EmitPoint(mesh[kFish23Snout].At(r, c), m, 0, 0, s * snout[c]);
                EmitPoint(mesh[kFish23Snout].At(r + 1, c), m, 0, 0, s * snout[c]);
            });

    // 3. Lower jaw, lowered by as much.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(4, [&](int c) {
                EmitPoint(mesh[kFish23LowerJaw].At(r, c), m, 0, 0, -s * jaw[c]);
                EmitPoint(mesh[kFish23LowerJaw].At(r + 1, c), m, 0, 0, -s * jaw[c]);
            });

    // 4. Dorsal fin: turned and swayed by the body wave between segments 6 and 8.
    FishStrip(14, [&](int k) {
        const float t = static_cast<float>(k) / 14.0f;
        RotateObjectMatrix(turn[8] + (body[8] - body[6]) * t, 0, 0, 1);
        const float sway = s * (body[6] + (body[8] - body[6]) * t);
        EmitPoint(mesh[kFish23Dorsal].At(0, k), false, 0, sway, 0);
        EmitPoint(mesh[kFish23Dorsal].At(1, k), false, 0, sway + s * dorsal[k], 0);
    });

    // 5. Second dorsal fin, between the means of segments 9/10 and 11/12.
    {
        const float t0 = (turn[9] + turn[10]) / 2, t1 = (turn[11] + turn[12]) / 2;
        const float a0 = (body[9] + body[10]) / 2, a1 = (body[11] + body[12]) / 2;
        FishStrip(9, [&](int k) {
            const float t = static_cast<float>(k) / 9.0f;
            RotateObjectMatrix(t0 + (t1 - t0) * t, 0, 0, 1);
            const float sway = s * (a0 + (a1 - a0) * t);
            EmitPoint(mesh[kFish23SecondDorsal].At(0, k), false, 0, sway, 0);
            EmitPoint(mesh[kFish23SecondDorsal].At(1, k), false, 0, sway, 0);
        });
    }

    // 6, 7. Pectoral fins: each root point serves three columns; both edges
    // move the same way.
    for (int table : {kFish23PectoralMinus, kFish23PectoralPlus})
        FishStrip(6, [&](int k) {
            RotateObjectMatrix(turn[2], 0, 0, 1);
            const float d = s * pectoral[k];
            EmitPoint(mesh[table].At(0, k / 3), false, 0, s * body[2], 0);
            EmitPoint(mesh[table].At(1, k), false, 4 * d, s * body[2] + d, 2 * d);
        });

    // 8, 9. Pelvic fins: each root point serves four columns; the edges open
    // and close mirror-wise.
    for (int side = 0; side < 2; ++side) {
        const int table = side ? kFish23PelvicPlus : kFish23PelvicMinus;
        const float sign = side ? -1.0f : 1.0f;
        FishStrip(8, [&](int k) {
            RotateObjectMatrix(turn[7], 0, 0, 1);
            EmitPoint(mesh[table].At(0, k / 4), false, 0, s * body[7], 0);
            EmitPoint(mesh[table].At(1, k), false, 0, s * body[7] + sign * s * pelvic[k], 0);
        });
    }

    // 10. Anal fin, between segments 9 and 10.
    FishStrip(14, [&](int k) {
        const float t = static_cast<float>(k) / 14.0f;
        RotateObjectMatrix(turn[9] + (turn[10] - turn[9]) * t, 0, 0, 1);
        const float sway = s * (body[9] + (body[10] - body[9]) * t);
        EmitPoint(mesh[kFish23Anal].At(0, k), false, 0, sway, 0);
        EmitPoint(mesh[kFish23Anal].At(1, k), false, 0, sway + s * anal[k], 0);
    });

    // 11. Tail fin: four root points for five columns each, on segments 12
    // and 13; the edge on segment 14 ripples.
    FishStrip(20, [&](int k) {
        const int root = k / 5;
        const int segment = root == 0 || root == 3 ? 12 : 13;
        RotateObjectMatrix(turn[segment], 0, 0, 1);
        EmitPoint(mesh[kFish23Tail].At(0, root), false, 0, s * body[segment], 0);
        RotateObjectMatrix(turn[14], 0, 0, 1);
        EmitPoint(mesh[kFish23Tail].At(1, k), false, 0, s * body[14] + tail[k], s * tail[k]);
    });

    // 12, 13. Eyes, shifted together by the fin random walk.
    for (int table : {kFish23EyeMinus, kFish23EyePlus}) {
        RotateObjectMatrix(turn[0], 0, 0, 1);
        const float d = s * m_finAngle;
        for (int r = 0; r < 2; ++r)
            FishStrip(9, [&](int c) {
                EmitPoint(mesh[table].At(r, c), false, d, s * body[0], d);
                EmitPoint(mesh[table].At(r + 1, c), false, d, s * body[0], d);
            });
    }

    EndBody();
}
