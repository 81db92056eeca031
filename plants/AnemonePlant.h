#pragma once
// Plant kind 13: a tuft of 540 thin blades in three rings of 180 (one upright,
// two tilted 45 degrees either way), swaying with one wave shared by the class.
#include "plants/ColorLayers.h"

#include <cstdint>

class CAnemonePlant : public PlacementFields {
public:
    CAnemonePlant();
    virtual ~CAnemonePlant();

    // Draws the tuft at the current matrix and advances the class-wide sway.
    void Draw();
    // Fills the four wave values; the phase moves on every fourth call.
    void BendWave(float values[4]);
    void DrawBlade(const float wave[4]);
    void RotatePlantMatrix(float degrees, float x, float y, float z);
    void EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                         float v) const;

    float m_partMatrix[16];
    int32_t m_bladeSize[3];
    float m_bladeHeights[360];
    float m_layoutScale[3];
    float m_layoutRotation[3];
};
