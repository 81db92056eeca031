#pragma once
// Plant kind 4: four slender stems, each with a tuft of four broad leaves that
// swing with one sway value shared by the whole class. Two further forms are
// offered: one leaf on a tube (form 2) and five leaves on five tubes (form 0).
#include <cstdint>

class CSwayPlant {
public:
    CSwayPlant();
    virtual ~CSwayPlant();

    // Turns the current matrix (model z up; the caller's push and pop contain
    // it), advances the sway and the wave, then draws form 1, 2 or 0.
    void Draw(int form);
    // out = value, 6/7, ... 3/7 of it, then 0, 0 for count 7; nothing for count < 1.
    void BendRamp(float* out, int count, float value);
    // 0.02 * sin(k * frequency + phase); the phase moves on every third call.
    void BendWave(float* out, int count);
    // block: bend ramp A (7), wave A (7), wave B (7); waveA = block + 7.
    void DrawForm1(const float* block, const float* waveA);
    void DrawForm2(const float* block, const float* waveA);
    void DrawForm0(const float* block, const float* waveA);
    // Stem 0..3 from strip firstStrip on, unturned.
    void DrawStem(int stem, int firstStrip);
    // Form-1 leaf 0..15 (the fifth to twentieth part), rows turned by the ramp.
    void DrawTuftLeaf(int leaf, const float* block);
    // The broad leaf of form 2 (leaf -1) or of form 0 (leaf 0..4), turned once
    // about z and rippled by wave A.
    void DrawBroadLeaf(int leaf, const float* block, const float* waveA);
    // The tube of form 2, ring r turned by block[11 - r].
    void DrawForm2Tube(const float* block);
    // Form-0 tube 0..4, ring turns from block[0..rings-1].
    void DrawForm0Tube(int tube, const float* block);
    void RotatePlantMatrix(float degrees, float x, float y, float z);
    void EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                         float v) const;

    float m_rotation[3];
    float m_position[3];
    float m_partScale[3];
    int32_t m_size;
    float m_partMatrix[16];
    float m_sway;
    bool m_swayRising;
    float m_waveFrequency;
    float m_wavePhase;
    float m_rampStep;
    float m_savedRampStep;
    float m_spareStep;
    float m_rampBend;
    float m_wavePhaseStep;
    float m_savedPhaseStep;
    float m_smallPhaseStep;
    int32_t m_waveCounter;
    int32_t m_rampCounter;
    float m_layoutScale[3];
};
