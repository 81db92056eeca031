#include "fish/FishSpecies1.h"

#include "fish/FishMeshData.h"
#include "fish/FishWaveFamilies.h"
#include "render/GLSink.h"

namespace {

constexpr float kPi = 3.1415925f;

const FishWaveInit kWaves[] = {
    {0, kPi / 16, 0.01f, kPi / 6}, // body sway (its amplitude is rewritten)
    {3, kPi / 2, 0.01f, kPi / 6},  // front dorsal fin
    {4, kPi / 2, 0.01f, kPi / 6},  // rear dorsal fin
    {5, kPi / 24, 0.05f, kPi / 8}, // pectoral fins
    {6, kPi / 24, 0.05f, kPi / 8},
    {7, kPi / 20, 0.01f, kPi / 8}, // ventral fins
    {8, kPi / 2, 0.01f, kPi / 6},  // front anal fin
    {9, kPi / 2, 0.01f, kPi / 6},  // rear anal fin
    {10, kPi / 8, 0.03f, kPi / 6}, // tail fin
};

// Walls and commands turn it as they turn species 17; it never wanders.
constexpr FishBehaviour kSpecies1Behaviour{FishTurnLimit::Clamp, false, false, false, FishWanderToggle::Flip,
                                           false};
const FishSwimWave kNoSwimWaves[1] = {{-1, 0, 0, 0, 0}};
constexpr FishClassInfo kSpecies1 =
    DrawnFishClass(kFishSpecies1, true, true, 0.005f, kWaves, kNoSwimWaves, kSpecies1Behaviour);

// Lip ramps: (count - i) x slope, in model units.
const FishRampLaw kLipRamp{false, false, 0};

// Which parts each variant draws (bit n - 1 for part n).
constexpr unsigned kAllParts = 0x3FFF;
constexpr unsigned Parts(std::initializer_list<int> parts)
{
    unsigned bits = 0;
    for (int p : parts)
        bits |= 1u << (p - 1);
    return bits;
}

} // namespace

CFishSpecies1::CFishSpecies1() : CFishModel(kSpecies1) {}

void CFishSpecies1::Animate(Bends& b, int variant)
{
    b = Bends{};
    TurnBend(b.heading, 14, m_targetHeading);
    // The sway grows from ring 13 on: with fourteen rings it stays 0.
    BendWave(b.body, 14, 0, 5, {FishWaveLaw::TailRamp, 13, 0.01f, 1.0f, false, true});
    if (variant != 5) {
        BendRamp(b.lowerLip, 4, 2, kLipRamp);
        BendFlip(b.upperLip, 4, 1, kLipRamp, 20);
    }
    using fish_waves::Plain;
    RunWave(*this, Plain(3, 4), b.frontDorsal);
    RunWave(*this, Plain(4, 7), b.rearDorsal);
    RunWave(*this, {FishWaveFamily::Plain, 5, 16, 2}, b.pectoral);
    BendWave(b.ventral, 5, 7, 5, {FishWaveLaw::Ramp, 0, 0.01f, 1.0f, false, true});
    b.ventral[0] = 0.0f;
    RunWave(*this, Plain(8, 4), b.frontAnal);
    RunWave(*this, Plain(9, 5), b.rearAnal);
    RunWave(*this, Plain(10, 20), b.tail);
    FinRandomWalk();
}

void CFishSpecies1::Draw(int variant)
{
    m_variant = variant;
    Bends b;
    Animate(b, variant);
    BeginBody();
    unsigned parts = 0;
    switch (variant) {
    case 0: case 1: case 2: case 3:
        parts = kAllParts;
        break;
    case 4:
        for (int p : {1, 2, 3})
            MeshPart(p, b);
        gls::PushMatrix();
        gls::Scalef(1.0f, 0.5f, 0.5f);
        MeshPart(6, b);
        MeshPart(7, b);
        gls::PopMatrix();
        parts = Parts({8, 9, 12, 13, 14});
        break;
    case 5:
    case 6:
        // The scale holds until the body's own pop.
        if (variant == 5)
            gls::Scalef(0.5f, 0.5f, 0.5f);
        else
            gls::Scalef(1.0f, 1.0f, 0.5f);
        gls::PushMatrix();
        for (int p : {1, 2, 3, 6, 7, 12, 13, 14})
            MeshPart(p, b);
        gls::PopMatrix();
        break;
    default:
        break;
    }
    for (int p = 1; p <= 14; ++p)
        if (parts & (1u << (p - 1)))
            MeshPart(p, b);
    EndBody();
}

void CFishSpecies1::MeshPart(int part, const Bends& b)
{
    if (!m_active)
        return;
    const FishPart* mesh = g_fish1Mesh;
    const float s = static_cast<float>(m_sizeFactor);
    const int v = m_variant;
    switch (part) {
    case 1: {
        // Body: each band down the -y flank, then its mirror. Variants 5 and
        // 6 lift the back (U) and drop the belly's rear (L).
        float up[14] = {}, low[14] = {};
        if (v == 5) {
            const float u5[14] = {-0.1f, -0.08f, -0.04f, -0.02f, 0, 0, 0, 0, 0, 0, 0.02f, 0.06f, 0.14f, 0};
            const float l5[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.02f, 0.06f, 0.13f, 0.18f};
            for (int k = 0; k < 14; ++k) {
                up[k] = s * u5[k];
                low[k] = s * l5[k];
            }
        } else if (v == 6) {
            for (int k = 1; k < 14; ++k)
                up[k] = s * 0.02f * static_cast<float>(14 - k);
        }
        const FishPart& body = mesh[kFish1Body];
        for (int band = 0; band < 8; ++band)
            for (int m = 0; m < 2; ++m)
                FishStrip(14, [&](int k) {
                    RotateObjectMatrix(b.heading[k], 0, 0, 1);
                    const float dy = s * b.body[k];
                    EmitPoint(body.At(band, k), m, 0, dy, up[k]);
                    EmitPoint(body.At(band + 1, k), m, 0, dy, band < 5 ? up[k] : -low[k]);
                });
        break;
    }
    case 2:
    case 3: {
        // Lips: the ramps open the mouth downward (lower) and upward (upper).
        const bool lower = part == 2;
        const FishPart& lip = mesh[lower ? kFish1LowerLip : kFish1UpperLip];
        const float* ramp = lower ? b.lowerLip : b.upperLip;
        RotateObjectMatrix(b.heading[0], 0, 0, 1);
        for (int m = 0; m < 2; ++m)
            FishStrip(4, [&](int k) {
                float dx = 0.0f, dz = lower ? -s * ramp[k] : s * ramp[k];
                if (v == 4 && k < 3)
                    dx = -0.05f * s;
                if (v == 5) {
                    dz -= 0.1f * s;
                    if (!lower && k < 3)
                        dx = -0.1f * s;
                }
                EmitPoint(lip.At(0, k), m, dx, 0, dz);
                EmitPoint(lip.At(1, k), m, dx, 0, dz);
            });
        break;
    }
    case 4:
    case 5:
    case 10:
    case 11: {
        // Dorsal and anal fins ride the body rings they sit on; one edge
        // carries its own wave.
        struct Fin {
            int table, first, rings;
            const float* wave;
            int waveRow;
        };
        const Fin fins[4] = {{kFish1FrontDorsal, 4, 4, b.frontDorsal, 0},
                             {kFish1RearDorsal, 7, 7, b.rearDorsal, 0},
                             {kFish1FrontAnal, 6, 4, b.frontAnal, 1},
                             {kFish1RearAnal, 9, 5, b.rearAnal, 0}};
        const Fin& f = fins[part == 4 ? 0 : part == 5 ? 1 : part == 10 ? 2 : 3];
        FishStrip(f.rings, [&](int k) {
            RotateObjectMatrix(b.heading[f.first + k], 0, 0, 1);
            const float sway = b.body[f.first + k];
            for (int r = 0; r < 2; ++r)
                EmitPoint(mesh[f.table].At(r, k), false, 0, s * (r == f.waveRow ? sway + f.wave[k] : sway), 0);
        });
        break;
    }
    case 6:
    case 7: {
        // Pectoral fins: sixteen edge points fanning from eight root points.
        // Variant 5 keeps the middle eight rings, pulled in to the body;
        // variant 6 flattens the -y fin only.
        const bool mirrored = part == 7;
        const FishPart& fin = mesh[kFish1Pectoral];
        RotateObjectMatrix((b.heading[3] + b.heading[4]) * 0.5f, 0, 0, 1);
        const int first = v == 5 ? 4 : 0, last = v == 5 ? 11 : 15;
        const float side = mirrored ? -1.0f : 1.0f;
        FishStrip(last - first + 1, [&](int c) {
            const int i = first + c;
            const float e = s * b.pectoral[i];
            const FishVertex& outer = fin.At(0, i);
            const FishVertex& inner = fin.At(1, i);
            const bool flat = v == 6 && !mirrored;
            EmitPoint(outer, mirrored, e, side * (e + (v == 5 ? 0.1f * s : 0.0f)), flat ? -0.5f * s * outer.z : 0);
            EmitPoint(inner, mirrored, 0, 0, flat ? -0.5f * s * inner.z : 0);
        });
        break;
    }
    case 8:
    case 9: {
        // Ventral fins swing out and down together; variant 4 keeps the
        // first three rings.
        const float side = part == 9 ? -1.0f : 1.0f;
        RotateObjectMatrix(b.heading[3], 0, 0, 1);
        FishStrip(v == 4 ? 3 : 5, [&](int k) {
            const float g = side * s * b.ventral[k];
            EmitPoint(mesh[kFish1Ventral].At(0, k), part == 9, 0, g, g);
            EmitPoint(mesh[kFish1Ventral].At(1, k), part == 9, 0, g, g);
        });
        break;
    }
    case 12: {
        // Tail: twenty edge points fanning from ten root points; variant 6
        // stretches the edge's height.
        const FishPart& tail = mesh[kFish1Tail];
        RotateObjectMatrix(b.heading[13], 0, 0, 1);
        const float sway = s * b.body[13];
        FishStrip(20, [&](int i) {
            const FishVertex& outer = tail.At(0, i);
            EmitPoint(outer, false, 0, sway + s * b.tail[i], v == 6 ? 1.5f * s * outer.z : 0);
            EmitPoint(tail.At(1, i), false, 0, sway, 0);
        });
        break;
    }
    case 13:
    case 14: {
        // Eyes: pupil to iris, iris to rim; both drift with the fin walk.
        const FishPart& eye = mesh[kFish1Eye];
        RotateObjectMatrix((b.heading[1] + b.heading[2]) * 0.5f, 0, 0, 1);
        const float d = s * m_finAngle;
        for (int r = 0; r < 2; ++r)
            FishStrip(9, [&](int c) {
                EmitPoint(eye.At(r, c), part == 14, d, 0, d);
                EmitPoint(eye.At(r + 1, c), part == 14, d, 0, d);
            });
        break;
    }
    default:
        break;
    }
}
