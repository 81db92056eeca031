#pragma once
// Placement fields shared by the clusters, the colour-layer decoration and the
// anemone, and the colour-layer display lists: 45 colour changes under one
// scale, with no geometry; the start-up builds them and nothing calls them.
#include <GL/glew.h>

enum class ColorLayers { Green, Warm, Fading };

constexpr int kColorLayerCount = 45;

// Colour (red, green, blue) of layer 0..44 of a builder.
void ColorLayerColor(ColorLayers builder, int layer, unsigned char rgb[3]);
// The scale a builder's list applies, outside any push and pop.
void ColorLayerScale(ColorLayers builder, float scale[3]);

// Each compiles one new list and returns its name (0 when none could be made).
GLuint BuildGreenColorLayers();
GLuint BuildWarmColorLayers();
GLuint BuildFadingColorLayers();
// The per-layer call of the builders; draws nothing.
void DrawLayerStub(int layer);
// The list name that stands for no geometry.
GLuint NoGeometryList();

class PlacementFields {
public:
    float m_scale[3];
    float m_rotation[3];
    GLuint m_geometryList;
    GLuint m_greenLayersList;
    GLuint m_warmLayersList;
    GLuint m_fadingLayersList;

    // Stores scale and rotation, no geometry, then the green, warm and fading
    // lists in that order; returns the fading list's name.
    GLuint InitPlacement(float scaleX, float scaleY, float scaleZ, float rotationX,
                         float rotationY, float rotationZ);
    // Calls the geometry list that the cluster's Init compiled.
    void DrawClusterList() const;

protected:
    // Scale and rotation start at the given values; list names at 0.
    PlacementFields(float scale, float rotation);
    ~PlacementFields() = default;
    PlacementFields(const PlacementFields&) = default;
    PlacementFields& operator=(const PlacementFields&) = default;

    void StorePlacement(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                        float rotationZ);
    // Compiles the green, warm and fading lists in that order; returns the
    // fading list's name.
    GLuint BuildColorLayerLists();
};

// A decoration that is only placed: nothing draws it.
class CColorLayerDecoration : public PlacementFields {
public:
    CColorLayerDecoration();
    virtual ~CColorLayerDecoration();

    float m_layoutScale[3];
    float m_layoutRotation[3];
};
