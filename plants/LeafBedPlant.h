#pragma once
// Plant kind 11: a bed of nineteen upright leaves in a grid, each a thin stem
// ending in a swollen tip, each swaying on its own between 0 and its limit.
#include <GL/glew.h>
#include <cstdint>

struct LeafBedLeaf {
    float m_bend[31];      // degrees per ring; rings 20 and up share ring 20's
    float m_spareBend[31];
    float m_sway;
    float m_spareA;
    float m_step;          // half the sway's change per frame
    float m_spareB;
    float m_lift;          // height in its grid cell
    float m_spareScale[3];
    bool m_rising;
    int32_t m_spareCountA;
    bool m_spareFlag;
    int32_t m_spareCountB;
    float m_limit;
    float m_spareC;
};

constexpr int kLeafBedRecords = 100;

class CLeafBedPlant {
public:
    CLeafBedPlant();
    virtual ~CLeafBedPlant();

    // Stores the placement, builds the (colour-only) lists and gives every
    // leaf record its random sway values: 900 draws. Needs a current context.
    void Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
              float rotationZ);
    // Turns the current matrix, advances every leaf and draws the 19 shown.
    void Draw();
    void Animate();
    void DrawLeaf(const LeafBedLeaf& leaf);
    // The record drawn in grid cell i (0..24), or -1 for the six empty cells.
    static int RecordOfCell(int cell);
    void RotatePlantMatrix(float degrees, float x, float y, float z);
    void EmitPlantVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                         float v) const;

    float m_scale[3];
    float m_rotation[3];
    GLuint m_geometryList;
    GLuint m_greenLayerList;
    GLuint m_warmLayerList;
    GLuint m_fadingLayerList;
    float m_partMatrix[16];
    int32_t m_size[3];
    LeafBedLeaf m_leaves[kLeafBedRecords];
    float m_layoutScale[3];
    float m_layoutRotation[3];
};
