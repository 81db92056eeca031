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

// What the three clusters share: the placement, layout values nothing reads,
// and the mesh their copies are of.
class CMeshCluster : public PlacementFields {
public:
    virtual ~CMeshCluster();
    // The mesh turned 225 degrees about z, then by the placement's rotation,
    // scaled by the placement's scale; the caller's push and pop undo it.
    int DrawMesh();

    float m_layoutScale[3];
    float m_layoutRotation[3];

protected:
    CMeshCluster(const IndexedMesh& mesh, float scale, float rotation);
    // DrawMesh in its two steps: the turn, then the scaled vertices.
    void TurnMesh();
    void EmitMesh();

private:
    const IndexedMesh* m_mesh;
};

class CTwigCluster : public CMeshCluster {
public:
    CTwigCluster();
    // Stores the placement, compiles the geometry list and the three colour
    // layer lists; returns the fading list's name.
    GLuint Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                float rotationZ);
    GLuint BuildLists();
};

class CDecorationCluster : public CMeshCluster {
public:
    CDecorationCluster();
    // Stores the placement and compiles the geometry list; returns its name.
    GLuint Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                float rotationZ);
    GLuint BuildLists();

    // The mesh with its scale, compiled once for the four copies (0 when no
    // list could be made: the copies then carry their vertices themselves).
    GLuint m_meshList = 0;

private:
    // DrawMesh, with the mesh from its own list.
    void DrawListedMesh();
};

class CUprightCluster : public CMeshCluster {
public:
    CUprightCluster();
    // As the twig cluster's.
    GLuint Init(float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
                float rotationZ);
    GLuint BuildLists();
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
