#pragma once
// Plant kinds 7, 8 and 10: three plants at the back of the tank, assembled
// anew every draw from stem tubes bent along a sine, whorls of leaves that open
// and close, disc leaves with rippling rims, flower cups and a ring of
// filaments. One object serves all three (variants 0, 1 and 2).
#include <GL/glew.h>
#include <cstdint>

// The opening and closing of one whorl of leaves.
struct WhorlRecord {
    float m_angle;   // current bend of the leaves, degrees about their x axis
    float m_upper;
    float m_lower;
    float m_step;
    bool m_descending;
    float m_scale[3];     // y and z are the leaves' y and z scale
    float m_openScale[3]; // x: the leaves' x scale at the lower bound
    float m_restScale[3]; // x: the leaves' x scale at the upper bound
};

class CBackgroundPlantGroup {
public:
    CBackgroundPlantGroup();
    virtual ~CBackgroundPlantGroup();

    // Compiles the flower cup and sets the whorl records to their start values.
    // Needs the GL context current.
    void Init();
    // Variant 0 is drawn with textureB, 1 with textureC, 2 with textureA, each
    // advancing its own animation; every call ticks the rim wave twice (once
    // for another variant, which draws nothing).
    void Draw(int variant, GLuint textureA, GLuint textureB, GLuint textureC);
    void DrawVariant0(int withDiscLeaf);
    void DrawVariant1();
    void DrawVariant2();
    // Ticks the class-wide rim ripple and fills count values (first = last).
    void RimWave(float* values, int count);
    // values[i] = amplitude * sin(frequency * i).
    void FillBendTable(float* values, int count, float frequency, float amplitude);

    // The parts.
    void SetPartScale(int x, int y, int z);
    void RotateMatrix(float degrees, float ax, float ay, float az);
    // A disc-leaf vertex through the part matrix; normal and texture by index.
    void EmitVertex(float x, float y, float z, int normalIndex, int texIndex) const;
    GLuint BuildLists();
    void DrawFlowerCup();
    // bend holds 51 values; draws the segments from ring firstRing to lastRing.
    void DrawStemTube(const float* bend, int firstRing, int lastRing);
    void DrawWhorlLeaf();
    // rimWave holds 33 values.
    void DrawDiscLeaf(const float* rimWave);
    void DrawFilament();

    GLuint m_cupList;
    int32_t m_partScale[3];
    float m_swayAngle;
    float m_swayStep;
    float m_partMatrix[16];
    WhorlRecord m_whorls[16];

private:
    void Stem(float frequency, float amplitude, int sx, int sy, int sz, int firstRing,
              int lastRing, bool turn45 = true);
    void LeafPivot();
    void UpdateWhorl(WhorlRecord& record, float delta);
    void Whorl(int record, int leaves, float first, float every, float deltaFactor);
    void SwayWhorl(int whorl, float lift, float first, float a, float b);
    void SwayStep();
};

// The start values of the 16 whorl records (what Init sets).
void InitialWhorlRecords(WhorlRecord records[16]);
