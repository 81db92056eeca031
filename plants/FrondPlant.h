#pragma once
// Plant kind 2: four disc-shaped leaves on stalks of three lengths, set at
// 90-degree steps; the rim of every disc ripples with a wave running around it.
#include "plants/LeafPartFrame.h"

#include <GL/glew.h>
#include <cstdint>

class CFrondPlant : public LeafPartFrame {
public:
    CFrondPlant();
    virtual ~CFrondPlant();

    // Compiles the plant's own list (one full Draw, so the animation advances
    // one step) and returns 1. Needs the GL context current.
    int Init();
    void BuildLists();
    // Draws the four fronds at the current matrix and advances the ripple.
    void Draw();
    // One tick of the shared counter with the plant's own phase step.
    void StepPhase();
    // One tick with the fixed step, then count ripple offsets (first = last).
    void FrondWave(float* values, int count);
    void DrawFrond(const float* wave);
    void DrawStalk();
    // The disc; reads wave[0..32].
    void DrawBlade(const float* wave);

    float m_wavePhase;
    float m_phaseStep;
    int32_t m_waveCounter;
    float m_layoutScale[3];
    GLuint m_displayList;

private:
    void Tick(float step);
};
