#pragma once
// Plant kind 5: a red-stemmed shoot with a pair of opposite leaves and a tip
// leaf, and a half-size side shoot beside it; the leaves sway with one phase
// shared by the whole class.
#include <cstdint>

class CRedStemPlant {
public:
    CRedStemPlant();
    virtual ~CRedStemPlant();

    // Turns the current matrix (model z up; the caller's push and pop contain
    // it), advances the sway and, for variant 1, draws the plant.
    void Draw(int variant);
    // out[i] = i * value / count; nothing for count below 1.
    void BendRamp(float* out, int count, float value);
    // The whole plant; reads ramp[0..11].
    void DrawShoots(const float* ramp);
    void DrawStem();
    void DrawPairLeaf(const float* ramp);
    void DrawTipLeaf(const float* ramp);
    void RotatePlantMatrix(float degrees, float x, float y, float z);
    void EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                         float v) const;

    int32_t m_vertexScale;
    float m_partMatrix[16];
    float m_layoutScale[3];

private:
    void DrawOppositeLeaf(const float* ramp);
};
