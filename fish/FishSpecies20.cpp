/*
 * Draws species 20 from stored mesh tables. Draw first fills the wing and tail waves, the
 * per-point turn bend and the fin walk, then emits parts between BeginBody and EndBody through
 * three helpers: bodyPart for the winged body, tailPart for the whip tail, which turns point by
 * point, and plain for parts that turn only with bend[0]. The variant picks which helpers run;
 * variants other than 0, 3, 4 and 5 emit nothing between the two calls.
 */
#include "fish/FishSpecies20.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

// The constructor's blocks hold what SetSwimWave writes for a slow target.
const FishWaveInit kWaves[] = {
    {0, 0.7853981f, 0.01f, 0.52359873f},  // wing wave
    {1, 0.31415924f, 0.01f, 0.52359873f}, // tail wave
};

constexpr FishClassInfo kSpecies20 =
    DrawnFishClass(kFishSpecies20, true, false, 0.0f, kWaves, kSpecies20SwimWaves, kDepthBandFishBehaviour);

// The wing-wave entry of body points 3 to 9 on the wing-edge rings (the tip,
// point 6, takes the largest).
const int kWingEntry[13] = {-1, -1, -1, 0, 1, 2, 3, 2, 1, 0, -1, -1, -1};

} // namespace

CFishSpecies20::CFishSpecies20() : CFishModel(kSpecies20) {}

void CFishSpecies20::Draw(int variant)
{
    namespace fw = fish_waves;
    // The tail array is cleared too: variants without a tail wave leave it
    // unwritten (and then draw no tail).
    float wing[4] = {}, bend[10] = {}, tail[10] = {};
    m_variant = variant;

    RunWave(*this, fw::k20BendWave1, wing);
    RunWave(*this, fw::k20BendWave2, tail);
    TurnBend(bend, 10, m_targetHeading);
    FinRandomWalk();

    BeginBody();
    const FishPart* mesh = g_fish20Mesh;
    const float s = static_cast<float>(m_sizeFactor);
    // Folded variants skip the eye-side patches and collapse the wing rings.
    const bool folded = variant == 3 || variant == 4;

    // The body with its wings, the -y half mirrored; the patches beside the
    // eye knobs first.
    auto bodyPart = [&]() {
        RotateObjectMatrix(bend[0], 0, 0, 1);
        const FishPart& patch = mesh[kFish20Patch];
        if (!folded)
            for (int m = 0; m < 2; ++m)
                FishStrip(3, [&](int k) {
                    EmitPoint(patch.At(0, k), m, 0, 0, 0);
                    EmitPoint(patch.At(1, k), m, 0, 0, 0);
                });
        const FishPart& body = mesh[kFish20Body];
        // Folded wings collapse onto the body's edge.
        auto point = [&](int r, int k) -> const FishVertex& {
            // For example, ring 4 point 4 takes body point (3, 5) and point 7 takes (3, 6); ring 5
            // point 3 takes (5, 2) and point 8 takes (5, 9).
            if (folded && r == 4 && k >= 3 && k <= 8)
                return body.At(3, k <= 5 ? 5 : 6);
            if (folded && r == 5 && k >= 3 && k <= 8)
                return body.At(5, k <= 5 ? 2 : 9);
            return body.At(r, k);
        };
        auto emit = [&](int r, int k, bool m, int strip) {
            const FishVertex& stored = body.At(r, k);
            FishVertex p = point(r, k);
            // Only the position comes from the substitute; the normal and texture coordinates stay
            // those of the stored point.
            p.nx = stored.nx, p.ny = stored.ny, p.nz = stored.nz, p.u = stored.u, p.v = stored.v;
            float dx = 0.0f, dz = 0.0f;
            // Rings 4 and 5, points 3 to 9, lift in z by the wing wave; for example, point 6 takes
            // wing[3]. Variant 3 keeps its wings still.
            if (variant != 3 && (r == 4 || r == 5) && kWingEntry[k] >= 0)
                dz = s * wing[kWingEntry[k]];
            // Only the lower edge of strip 6 is shifted, so the same ring-6 point stays unshifted
            // as the upper edge of strip 5.
            if (variant == 3 && strip == 6 && r == 6 && k == 0)
                dx = s * -0.15f;
            EmitPoint(p, m, dx, 0, dz);
        };
        // Variant 4 stops at ring 4; the others use rings 0 to 7.
        const int strips = variant == 4 ? 4 : 7;
        for (int j = 0; j < strips; ++j)
            for (int m = 0; m < 2; ++m)
                FishStrip(13, [&](int k) {
                    emit(j, k, m, j);
                    emit(j + 1, k, m, j);
                });
    };

    // The whip tail trails each turn point by point.
    auto tailPart = [&](int n) {
        const FishPart& part = mesh[kFish20Tail];
        for (int j = 0; j < 4; ++j)
            FishStrip(n, [&](int k) {
                // n must not exceed 10, the length of bend and tail.
                RotateObjectMatrix(bend[k], 0, 0, 1);
                const float d = s * tail[k];
                // Variant 5 moves the tail in z instead of y.
                const float dy = variant == 5 ? 0.0f : d, dz = variant == 5 ? d : 0.0f;
                EmitPoint(part.At(j, k), false, 0, dy, dz);
                EmitPoint(part.At(j + 1, k), false, 0, dy, dz);
            });
    };

    auto plain = [&](int table, int strips, bool mirrored, float shift) {
        RotateObjectMatrix(bend[0], 0, 0, 1);
        const FishPart& part = mesh[table];
        for (int r = 0; r < strips; ++r)
            FishStrip(part.rings[r].count, [&](int k) {
                // The shift goes equally into x and z; the eye knobs pass m_finAngle, so they move
                // with the fin walk.
                EmitPoint(part.At(r, k), mirrored, s * shift, 0, s * shift);
                EmitPoint(part.At(r + 1, k), mirrored, s * shift, 0, s * shift);
            });
    };

    switch (variant) {
    case 0:
        bodyPart();
        tailPart(10);
        plain(kFish20BackFin, 2, false, 0.0f);
        plain(kFish20Lobe, 7, false, 0.0f);
        plain(kFish20Lobe, 7, true, 0.0f);
        plain(kFish20EyeKnob, 2, false, m_finAngle);
        plain(kFish20EyeKnob, 2, true, m_finAngle);
        break;
    case 3:
        bodyPart();
        tailPart(4);
        break;
    case 4:
        gls::PushMatrix();
        // Stretches body and tail by 2 in x and z and halves y; the pop restores the matrix before
        // EndBody.
        gls::Scalef(2.0f, 0.5f, 2.0f);
        bodyPart();
        tailPart(5);
        gls::PopMatrix();
        break;
    case 5:
        gls::PushMatrix();
        tailPart(10);
        plain(kFish20BackFin, 2, false, 0.0f);
        gls::PopMatrix();
        break;
    default:
        break;
    }

    EndBody();
}
