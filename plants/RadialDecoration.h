#pragma once
// The radial decoration: eleven spokes of three tilted stalk-and-blade parts,
// lit with a material of its own and textured with a picture read from the
// working folder at start-up. The tank builds it but never draws it.
#include "plants/PartScaleFamily.h"

#include <GL/glew.h>
#include <cstdint>

// One material row: ambient, diffuse, specular and emission colours, the
// alpha of all four, shininess, and the texture record used (-1: none).
struct RadialMaterial {
    float ambient[3], diffuse[3], specular[3], emission[3];
    float alpha;
    float shininess;
    int32_t texture;
};

struct RadialTexture {
    const char* fileName;
    GLuint name;
};

extern const RadialMaterial g_radialMaterials[1];
extern RadialTexture g_radialTextures[1];
extern int32_t g_radialMaterialIndex;

class CRadialDecoration : public PartScaleFamily {
public:
    CRadialDecoration();
    virtual ~CRadialDecoration();

    // Creates the texture and loads its picture from the working folder. A
    // missing or unreadable picture leaves the texture without an image and is
    // not reported. Needs a current context. Returns true.
    bool Init();
    void Draw();
    void DrawSpoke(const float* bend, const float* wave);
    // The stalk (48 vertices), turned per point pair about the diagonal.
    void DrawStalk(const float* bend, const float* wave);
    // The blade (26 vertices), unturned.
    void DrawBlade(const float* bend, const float* wave);
    void BendWave(float* values, int count);
    void BendRamp(float* values, int count, float limit);
    void SelectMaterial(int row);
};
