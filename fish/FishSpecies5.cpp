#include "fish/FishSpecies5.h"

#include "fish/FishMeshData.h"
#include "platform/Rand.h"

int CFishSpecies5::s_jawCounter = 0;

namespace {

const FishWaveInit kWaves[] = {
    {0, 0.19634953f, 0.0f, 0.5235987f},  // body
    {3, 0.7853981f, 0.01f, 0.5235987f},  // dorsal fin
    {4, 0.19634953f, 0.0f, 0.5235987f},  // pectoral fins
    {6, 0.19634953f, 0.0f, 0.5235987f},  // pelvic fins
};

const FishSwimWave kSwimWaves[] = {
    {0, 0.19634953f, 0.0f, 0.5235987f, FishSwimWave::kScaleStep},
    {3, 0.7853981f, 0.02f, 0.7853981f, FishSwimWave::kFullyScaled},
    {4, 0.19634953f, 0.0f, 0.5235987f, FishSwimWave::kScaleStep},
    {6, 0.19634953f, 0.0f, 0.5235987f, FishSwimWave::kScaleStep},
};

// No ramp blocks; every wander event closes the mouth.
constexpr FishBehaviour kSpecies5Behaviour{FishTurnLimit::Clamp, false, false, true, FishWanderToggle::Close, false};
constexpr FishClassInfo kSpecies5 =
    DrawnFishClass(kFishSpecies5, true, false, 0.0f, kWaves, kSwimWaves, kSpecies5Behaviour);

const FishWaveLaw kUnsized{FishWaveLaw::Constant, 0, 0.0f, 1.0f, false};

} // namespace

CFishSpecies5::CFishSpecies5() : CFishModel(kSpecies5) {}

void CFishSpecies5::BendRamp(float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = m_swimToggle ? 0.0f : static_cast<float>(i - 1) * 0.002f;
    if (n > 0) {
        out[0] = 0.0f;
        out[n - 1] *= 1.2f;
    }
}

void CFishSpecies5::BendFlip(float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = m_swimToggle ? 0.0f : static_cast<float>(i - 1) * 0.005f;
    const int old = s_jawCounter;
    s_jawCounter = old + 1;
    if (old > 100) {
        m_swimToggle = !m_swimToggle;
        s_jawCounter = 0;
    }
}

void CFishSpecies5::Draw()
{
    float turn[14] = {}, body[14] = {}, dorsal[11], pectoral[8], pelvic[5], lower[4], upper[4];

    TurnBend(turn, 14, m_targetHeading);
    BendWave(body, 14, 0, 5, {FishWaveLaw::TailRamp, 8, 0.0125f, 1.0f, false});
    BendWave(dorsal, 11, 3, 5, kUnsized);
    BendWave(pectoral, 8, 4, 2, {FishWaveLaw::FallingRamp, 0, 0.0015f, 1.0f, false});
    BendWave(pelvic, 5, 6, 5, {FishWaveLaw::Ramp, 0, 0.01f, 1.0f, false});
    pelvic[0] = 0.0f;
    BendRamp(lower, 4);
    BendFlip(upper, 4);

    BeginBody();
    const FishPart* mesh = g_fish5Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // 1. Body: dorsal midline down to the ventral one; each strip mirrored.
    for (int r = 0; r < 8; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(14, [&](int c) {
                RotateObjectMatrix(turn[c], 0, 0, 1);
                EmitPoint(mesh[kFish5Body].At(r, c), m, 0, s * body[c], 0);
                EmitPoint(mesh[kFish5Body].At(r + 1, c), m, 0, s * body[c], 0);
            });

    // 2. Lower jaw and chin, pulled down at the front while the mouth is open.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(4, [&](int c) {
                EmitPoint(mesh[kFish5LowerJaw].At(r, c), m, 0, 0, -s * lower[c]);
                EmitPoint(mesh[kFish5LowerJaw].At(r + 1, c), m, 0, 0, -s * lower[c]);
            });

    // 3. Upper head, snout and upper jaw, lifted at the front.
    RotateObjectMatrix(turn[0], 0, 0, 1);
    for (int r = 0; r < 5; ++r)
        for (int m = 0; m < 2; ++m)
            FishStrip(4, [&](int c) {
                EmitPoint(mesh[kFish5UpperHead].At(r, c), m, 0, 0, s * upper[c]);
                EmitPoint(mesh[kFish5UpperHead].At(r + 1, c), m, 0, 0, s * upper[c]);
            });

    // 4. Dorsal fin, from segments 2/3 to 11/12 and one step beyond.
    {
        const float a0 = (body[2] + body[3]) / 2;
        const float a1 = ((body[11] + body[12]) / 2 - a0) * 0.11111111f;
        const float t0 = (turn[2] + turn[3]) / 2;
        const float t1 = (t0 - (turn[11] + turn[12]) / 2) * 0.11111111f;
        FishStrip(11, [&](int k) {
            RotateObjectMatrix(t0 - static_cast<float>(k) * t1, 0, 0, 1);
            const float w = a0 + static_cast<float>(k) * a1;
            const FishVertex& edge = mesh[kFish5Dorsal].At(0, k);
            const FishVertex& base = mesh[kFish5Dorsal].At(1, k);
            EmitVertex(s * edge.x, s * edge.y + w * s + s * dorsal[k], s * edge.z, edge.nx,
                       edge.ny, edge.nz, edge.u, edge.v);
            EmitVertex(s * base.x, s * base.y + w * s, (base.z - 0.09f) * s + 0.1f * s, base.nx,
                       base.ny, base.nz, base.u, base.v);
        });
    }

    // 5, 6. Pectoral fins flap from the tip; the root column stays. Both move
    // the same way along y.
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(turn[3], 0, 0, 1);
        FishStrip(8, [&](int k) {
            const float d = k < 7 ? s * pectoral[k] : 0.0f;
            EmitPoint(mesh[kFish5Pectoral].At(0, k), m, 4 * d, d, 2 * d);
            EmitPoint(mesh[kFish5Pectoral].At(1, k), m, 4 * d, d, 2 * d);
        });
    }

    // 7, 8. Pelvic fins: a fan from the outline to five base points, opening
    // mirror-wise.
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(turn[3], 0, 0, 1);
        FishStrip(15, [&](int k) {
            const float d = s * pelvic[k / 3];
            EmitPoint(mesh[kFish5Pelvic].At(0, k), m, 0, m ? -d : d, 0);
            EmitPoint(mesh[kFish5Pelvic].At(1, k / 3), m, 0, 0, 0);
        });
    }

    // 9. Anal fin on segments 6 to 11.
    FishStrip(6, [&](int k) {
        RotateObjectMatrix(turn[6 + k], 0, 0, 1);
        EmitPoint(mesh[kFish5Anal].At(0, k), false, 0, s * body[6 + k], 0);
        EmitPoint(mesh[kFish5Anal].At(1, k), false, 0, s * body[6 + k], 0);
    });

    // 10. Tail fin: a fan from two root points to six edge points.
    FishStrip(6, [&](int k) {
        const int segment = k == 0 ? 12 : 13;
        RotateObjectMatrix(turn[segment], 0, 0, 1);
        EmitPoint(mesh[kFish5Tail].At(0, k / 3), false, 0, s * body[segment], 0);
        EmitPoint(mesh[kFish5Tail].At(1, k), false, 0, s * body[segment], 0);
    });

    // 11, 12. Eyes: now and then an eye shifts the rest of this frame's fish.
    for (int m = 0; m < 2; ++m) {
        RotateObjectMatrix(turn[1], 0, 0, 1);
        if (CrtRand() % 40 == 0) {
            const int a = CrtRand() % 10;
            const int b = CrtRand() % 10;
            gls::Translatef(static_cast<float>(a) * s * 0.001f, static_cast<float>(b) * s * 0.001f,
                            0.0f);
        }
        FishStrip(9, [&](int c) {
            EmitPoint(mesh[kFish5Eye].At(0, c / 2), m, 0, 0, 0);
            EmitPoint(mesh[kFish5Eye].At(1, c), m, 0, 0, 0);
        });
        FishStrip(9, [&](int c) {
            EmitPoint(mesh[kFish5Eye].At(1, c), m, 0, 0, 0);
            EmitPoint(mesh[kFish5Eye].At(2, c), m, 0, 0, 0);
        });
    }

    EndBody();
}
