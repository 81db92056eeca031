#pragma once
// Plant kinds 3 and 6: a clump of seven curved stalks from one root carrying
// swaying, fluttering leaf blades. One object serves both kinds: form 1 (kind
// 3) is the main cluster with two side clusters, form 0 (kind 6) the main
// cluster alone, stretched.
#include <cstdint>

class CRosettePlant {
public:
    CRosettePlant();
    virtual ~CRosettePlant();

    // Turns the current matrix (model z up; the caller's push and pop contain
    // it), advances the class-wide sway and the wave, and draws form `variant`.
    void Draw(int variant);
    // Fills values[0..n-1]; the phase moves on every third call.
    void BendWave(float* values, int n);
    // Ramp of sway for n = 7 (values 3..6) or n = 29; other n write nothing.
    void BendRamp(float* values, int n, float sway);
    void DrawMainCluster(const float* ramp, const float* wave);
    void DrawSideClusters(const float* ramp, const float* wave);
    void RotateMatrix(float degrees, float x, float y, float z);
    void EmitVertex(float x, float y, float z, float nx, float ny, float nz, float u, float v) const;

    void Stalk1();
    void Stalk2();
    void Stalk3();
    void Stalk4();
    void Stalk5();
    void Stalk6();
    void Stalk7();
    void Blade1(const float* ramp, const float* wave);
    void Blade2(const float* ramp, const float* wave);
    void Blade3(const float* ramp, const float* wave);
    void Blade4(const float* ramp, const float* wave);
    void Blade5(const float* ramp, const float* wave);
    void Blade6(const float* ramp, const float* wave);
    void Blade7(const float* ramp, const float* wave);
    void Blade8(const float* ramp, const float* wave);

    int32_t m_vertexScale;
    float m_partMatrix[16];
    float m_waveFrequency;
    float m_wavePhase;
    float m_waveStep;
    int32_t m_waveCounter;
    // Written by the layout (its y seats the plant); Draw does not read it.
    float m_layoutScale[3];

private:
    void DrawStalk(int index);
    void DrawBlade(int index, const float* ramp, const float* wave);
};
