#pragma once
// Static decorations whose geometry is an indexed triangle mesh: several
// transformed copies of the mesh are compiled into one display list when the
// cluster is initialised, and drawing is one call of that list. The twig
// cluster is plant kind 12, the decoration cluster plant kind 9; the upright
// cluster and the mesh list set are built at start-up and never shown.
#include "plants/ColorLayers.h"

#include <GL/glew.h>

struct IndexedMesh;

// One begin/end of triangles; positions multiplied by (sx, sy, sz).
void EmitIndexedMesh(const IndexedMesh& mesh, float sx, float sy, float sz);

class CTwigCluster : public PlacementFields {
public:
    CTwigCluster();
    virtual ~CTwigCluster();
    // Stores the placement, compiles the geometry list and the three colour
    // layer lists; returns the fading list's name.
    GLuint Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                float rotationZ);
    GLuint BuildLists();
    int DrawMesh();

    float m_layoutScale[3];
    float m_layoutRotation[3];
};

class CDecorationCluster : public PlacementFields {
public:
    CDecorationCluster();
    virtual ~CDecorationCluster();
    // Stores the placement and compiles the geometry list; returns its name.
    GLuint Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                float rotationZ);
    GLuint BuildLists();
    int DrawMesh();

    float m_layoutScale[3];
    float m_layoutRotation[3];
};

class CUprightCluster : public PlacementFields {
public:
    CUprightCluster();
    virtual ~CUprightCluster();
    GLuint Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                float rotationZ);
    GLuint BuildLists();
    int DrawMesh();

    float m_layoutScale[3];
    float m_layoutRotation[3];
};

class CMeshListSet {
public:
    CMeshListSet();
    virtual ~CMeshListSet();
    // The six values (the tank bounds) are not read; returns the third name.
    GLuint BuildLists(float, float, float, float, float, float);
    GLuint BuildMeshList1();
    GLuint BuildMeshList2();
    GLuint BuildMeshList3();

    GLuint m_listIds[3];
};

class CSceneParams {
public:
    CSceneParams();
    virtual ~CSceneParams();

    float m_values[10];
};
