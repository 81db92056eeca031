/*
 * Compiles colour-layer display lists and holds the placement fields the clusters share.
 * BuildColorLayerLists builds the green, warm and fading lists in that order, each through
 * BuildColorLayers, which scales once by the builder's row and then sets one colour per layer
 * index.
 */
#include "plants/ColorLayers.h"

#include "plants/PlantLists.h"
#include "render/GLSink.h"

// Colours step linearly with the layer index: for i = 10, Green gives (80, 90, 80), Warm (90, 80,
// 70) and Fading (170, 160, 160).
void ColorLayerColor(ColorLayers builder, int i, unsigned char rgb[3])
{
    int r = 0, g = 0, b = 0;
    switch (builder) {
    case ColorLayers::Green:
        r = 3 * i + 50, g = 4 * i + 50, b = 3 * i + 50;
        break;
    case ColorLayers::Warm:
        r = 4 * i + 50, g = 3 * i + 50, b = 2 * i + 50;
        break;
    case ColorLayers::Fading:
        r = 200 - 3 * i, g = 200 - 4 * i, b = 180 - 2 * i;
        break;
    }
    rgb[0] = static_cast<unsigned char>(r);
    rgb[1] = static_cast<unsigned char>(g);
    rgb[2] = static_cast<unsigned char>(b);
}

void ColorLayerScale(ColorLayers builder, float scale[3])
{
    static const float scales[3][3] = {{0.6f, 0.5f, 0.6f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.6f, 0.6f}};
    // The row is picked by the enumerator's integer value, so the rows follow the enum's order.
    const float* s = scales[static_cast<int>(builder)];
    scale[0] = s[0], scale[1] = s[1], scale[2] = s[2];
}

namespace {

GLuint BuildColorLayers(ColorLayers builder, const char* owner)
{
    return CompilePlantList(owner, [builder] {
        float scale[3];
        ColorLayerScale(builder, scale);
        // The scale lies outside the per-layer push and pop, so it stays on the matrix after the
        // list is called; only DrawLayerStub's matrix changes are undone per layer, while each
        // colour stays current until the next.
        glScalef(scale[0], scale[1], scale[2]);
        for (int i = 0; i < kColorLayerCount; ++i) {
            unsigned char rgb[3];
            ColorLayerColor(builder, i, rgb);
            glPushMatrix();
            glColor3ub(rgb[0], rgb[1], rgb[2]);
            DrawLayerStub(i);
            glPopMatrix();
        }
    });
}

} // namespace

GLuint BuildGreenColorLayers()
{
    return BuildColorLayers(ColorLayers::Green, "green colour layers");
}

GLuint BuildWarmColorLayers()
{
    return BuildColorLayers(ColorLayers::Warm, "warm colour layers");
}

GLuint BuildFadingColorLayers()
{
    return BuildColorLayers(ColorLayers::Fading, "fading colour layers");
}

void DrawLayerStub(int)
{
}

GLuint NoGeometryList()
{
    return 0;
}

// Scale and rotation start equal on all three axes, and every list name is 0 until an Init builds
// it.
PlacementFields::PlacementFields(float scale, float rotation)
    : m_scale{scale, scale, scale}, m_rotation{rotation, rotation, rotation}, m_geometryList(0),
      m_greenLayersList(0), m_warmLayersList(0), m_fadingLayersList(0)
{
}

GLuint PlacementFields::InitPlacement(float scaleX, float scaleY, float scaleZ, float rotationX,
                                      float rotationY, float rotationZ)
{
    StorePlacement(scaleX, scaleY, scaleZ, rotationX, rotationY, rotationZ);
    // This path compiles no geometry, so m_geometryList is 0 and only the three colour lists are
    // built.
    m_geometryList = NoGeometryList();
    return BuildColorLayerLists();
}

void PlacementFields::StorePlacement(float scaleX, float scaleY, float scaleZ, float rotationX,
                                     float rotationY, float rotationZ)
{
    m_scale[0] = scaleX, m_scale[1] = scaleY, m_scale[2] = scaleZ;
    m_rotation[0] = rotationX, m_rotation[1] = rotationY, m_rotation[2] = rotationZ;
}

GLuint PlacementFields::BuildColorLayerLists()
{
    m_greenLayersList = BuildGreenColorLayers();
    m_warmLayersList = BuildWarmColorLayers();
    m_fadingLayersList = BuildFadingColorLayers();
    return m_fadingLayersList;
}

void PlacementFields::DrawClusterList() const
{
    gls::CallList(m_geometryList);
}

CColorLayerDecoration::CColorLayerDecoration()
    : PlacementFields(10.0f, 10.0f), m_layoutScale{0.0f, 0.0f, 0.0f},
      m_layoutRotation{0.0f, 0.0f, 0.0f}
{
}

CColorLayerDecoration::~CColorLayerDecoration() = default;
