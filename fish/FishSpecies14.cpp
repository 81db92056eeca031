#include "fish/FishSpecies14.h"

#include "fish/FishMeshData.h"
#include "fish/FishSwimming.h"
#include "fish/FishWaveFamilies.h"

namespace {

constexpr float kPi = 3.1415925f;

const FishWaveInit kWaves[] = {
    {0, kPi / 12, 0.1f, kPi / 4},   // body sway (its amplitude is not read)
    {3, kPi / 32, 0.05f, kPi / 6},  // flippers
    {5, kPi / 16, 0.01f, kPi / 6},
    {7, kPi / 16, 0.03f, kPi / 6},
    {9, kPi / 16, 0.01f, kPi / 6},  // flukes
    {10, kPi / 10, 0.02f, kPi / 4},
};

constexpr FishClassInfo kSpecies14 =
    DrawnFishClass(kFishSpecies14, true, true, 0.003f, kWaves, kCommonSwimWaves, kSpecies14GroupBehaviour);

} // namespace

CFishSpecies14::CFishSpecies14() : CFishModel(kSpecies14) {}

void CFishSpecies14::BendWave1(float* out, int count)
{
    RunWave(*this, fish_waves::TailRamp(0, count, 5, 0.005f, 3), out);
}

void CFishSpecies14::BendWave2(float* out, int count)
{
    RunWave(*this, fish_waves::Plain(3, count), out);
    // The fold writes up to entry 12; shorter arrays keep the plain wave.
    if (count < 13)
        return;
    out[6] = out[7] = out[5];
    for (int i = 8; i <= 12; ++i)
        out[i] = out[12 - i];
}

void CFishSpecies14::BendWave(float* out, int count)
{
    RunWave(*this, fish_waves::Plain(9, count), out);
}

void CFishSpecies14::Draw(int variant)
{
    float yaw[20] = {}, sway[20] = {}, flap[13], beat[23];
    m_variant = variant;
    TurnBend(yaw, 20, m_targetHeading);
    BendWave1(sway, 20);
    BendWave2(flap, 13);
    BendWave(beat, 23);

    BeginBody();
    const FishPart* mesh = g_fish14Mesh;
    const float s = static_cast<float>(m_sizeFactor);

    // Body: five strips down one flank, then the same mirrored about the
    // swaying spine.
    const FishPart& body = mesh[kFish14Body];
    for (int m = 0; m < 2; ++m)
        for (int r = 0; r < 5; ++r)
            FishStrip(20, [&](int c) {
                RotateObjectMatrix(yaw[c], 0, 0, 1);
                EmitPoint(body.At(r, c), m, 0, s * sway[c], 0);
                EmitPoint(body.At(r + 1, c), m, 0, s * sway[c], 0);
            });

    // Head: each strip runs along one side and straight on along the other.
    const FishPart& head = mesh[kFish14Head];
    RotateObjectMatrix(yaw[0], 0, 0, 1);
    for (int r = 0; r < 5; ++r)
        FishStrip(10, [&](int k) {
            const bool mirrored = k >= 5;
            EmitPoint(head.At(r, k % 5), mirrored, 0, 0, 0);
            EmitPoint(head.At(r + 1, k % 5), mirrored, 0, 0, 0);
        });

    // Flippers: the outer edge flaps out and up; the other side's edge
    // mirrors the sideways part only.
    const FishPart& flipper = mesh[kFish14Flippers];
    RotateObjectMatrix(yaw[5], 0, 0, 1);
    for (int m = 0; m < 2; ++m)
        FishStrip(13, [&](int c) {
            const float d = s * flap[c];
            EmitPoint(flipper.At(0, c), m, 0, m ? -d : d, d);
            EmitPoint(flipper.At(1, c), m, 0, 0, 0);
        });

    // Flukes: beat up and down at the edge, carried sideways by the tail.
    const FishPart& flukes = mesh[kFish14Flukes];
    RotateObjectMatrix(yaw[19], 0, 0, 1);
    FishStrip(23, [&](int c) {
        EmitPoint(flukes.At(0, c), false, 0, s * sway[19], s * beat[c]);
        EmitPoint(flukes.At(1, c), false, 0, s * sway[18], 0);
    });

    EndBody();
}
