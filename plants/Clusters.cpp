/*
 * Builds decorations from indexed triangle meshes by compiling transformed copies of a mesh into
 * display lists. CMeshCluster holds the mesh and, through PlacementFields, the placement; DrawMesh
 * turns the matrix and emits the scaled triangles, and each BuildLists calls it once per copy
 * between push and pop. Init must store the placement before BuildLists, since scale and rotation
 * are fixed into the list when it is compiled. CMeshListSet compiles three static meshes at fixed
 * scales.
 */
#include "plants/Clusters.h"

#include "plants/PlantLists.h"
#include "plants/PlantMeshes.h"
#include "render/GLSink.h"

// Each face holds nine indices: three positions, then three normals, then three texture
// coordinates, one per corner. The normal and texture coordinate go before each vertex because GL
// attaches the current ones to it; only positions are scaled, so normals stay as stored.
void EmitIndexedMesh(const IndexedMesh& mesh, float sx, float sy, float sz)
{
    gls::Begin(GL_TRIANGLES);
    for (int f = 0; f < mesh.faceCount; ++f) {
        const int16_t* face = mesh.faces[f];
        for (int k = 0; k < 3; ++k) {
            gls::Normal3fv(mesh.normals[face[3 + k]]);
            gls::TexCoord2fv(mesh.texCoords[face[6 + k]]);
            const float* p = mesh.positions[face[k]];
            gls::Vertex3f(p[0] * sx, p[1] * sy, p[2] * sz);
        }
    }
    gls::End();
}

// ---- what the clusters share --------------------------------------------------

CMeshCluster::CMeshCluster(const IndexedMesh& mesh, float scale, float rotation)
    : PlacementFields(scale, rotation), m_layoutScale{0.0f, 0.0f, 0.0f},
      m_layoutRotation{0.0f, 0.0f, 0.0f}, m_mesh(&mesh)
{
}

CMeshCluster::~CMeshCluster() = default;

// Always returns 0.
int CMeshCluster::DrawMesh()
{
    TurnMesh();
    EmitMesh();
    return 0;
}

// GL applies the last rotation to vertices first, so a vertex is turned about z by m_rotation[2],
// then about y, then about x, and last by the fixed 225 degrees about z.
void CMeshCluster::TurnMesh()
{
    gls::Rotatef(225.0f, 0.0f, 0.0f, 1.0f);
    gls::Rotatef(m_rotation[0], 1.0f, 0.0f, 0.0f);
    gls::Rotatef(m_rotation[1], 0.0f, 1.0f, 0.0f);
    gls::Rotatef(m_rotation[2], 0.0f, 0.0f, 1.0f);
}

void CMeshCluster::EmitMesh()
{
    EmitIndexedMesh(*m_mesh, m_scale[0], m_scale[1], m_scale[2]);
}

// ---- twig cluster --------------------------------------------------------------

CTwigCluster::CTwigCluster() : CMeshCluster(g_twigMesh, 10.0f, 10.0f) {}

GLuint CTwigCluster::Init(float scaleX, float scaleY, float scaleZ, float rotationX,
                          float rotationY, float rotationZ)
{
    // StorePlacement comes first because BuildLists records m_scale in the vertices and m_rotation
    // in the turns of every copy.
    StorePlacement(scaleX, scaleY, scaleZ, rotationX, rotationY, rotationZ);
    m_geometryList = BuildLists();
    return BuildColorLayerLists();
}

GLuint CTwigCluster::BuildLists()
{
    return CompilePlantList("twig cluster", [this] {
        // Not undone inside the list: a call leaves the matrix turned.
        gls::Rotatef(-15.0f, 0.0f, 0.0f, 1.0f);
        // Each copy is scaled first, then turned about y, then moved, as GL applies the last call
        // first; the last copy is flattened to 0.5 in y.
        static const struct {
            float tx, ty, tz, angle, sx, sy, sz;
        } copies[4] = {{-2.5f, 0.0f, 0.5f, 270.0f, 0.6f, 0.7f, 1.0f},
                       {-2.1f, 2.0f, 0.5f, -45.0f, 0.6f, 0.7f, 1.0f},
                       {3.0f, 3.0f, 0.5f, 45.0f, 0.6f, 0.7f, 1.0f},
                       {5.5f, -1.0f, 0.5f, 135.0f, 0.6f, 0.5f, 1.0f}};
        gls::PushMatrix();
        DrawMesh();
        gls::PopMatrix();
        for (const auto& c : copies) {
            gls::PushMatrix();
            gls::Translatef(c.tx, c.ty, c.tz);
            gls::Rotatef(c.angle, 0.0f, 1.0f, 0.0f);
            gls::Scalef(c.sx, c.sy, c.sz);
            DrawMesh();
            gls::PopMatrix();
        }
    });
}

// ---- decoration cluster --------------------------------------------------------

CDecorationCluster::CDecorationCluster() : CMeshCluster(g_decorationMesh, 10.0f, 10.0f) {}

GLuint CDecorationCluster::Init(float scaleX, float scaleY, float scaleZ, float rotationX,
                                float rotationY, float rotationZ)
{
    StorePlacement(scaleX, scaleY, scaleZ, rotationX, rotationY, rotationZ);
    m_geometryList = BuildLists();
    return m_geometryList;
}

GLuint CDecorationCluster::BuildLists()
{
    // Compiling the large mesh once instead of four times shortens start-up;
    // the copies call it with their own matrices, so they draw as before.
    if (m_meshList == 0)
        m_meshList = NewPlantList("decoration cluster");
    // The inner list is finished before CompilePlantList opens its own, as GL cannot compile one
    // list while another is open; an existing name has its contents replaced. Its vertices carry
    // the placement's scale as it stands at this call.
    if (m_meshList != 0) {
        glNewList(m_meshList, GL_COMPILE);
        EmitMesh();
        glEndList();
    }
    return CompilePlantList("decoration cluster", [this] {
        // Three copies stood up (-92 degrees about x), each turned about z.
        static const struct {
            float tx, ty, tz, sx, sy, sz, angle;
        } copies[3] = {{0.0f, 5.0f, 0.0f, 1.0f, 2.0f, 1.0f, 62.0f},
                       {5.0f, 0.0f, 0.0f, 1.5f, 1.0f, 1.0f, -62.0f},
                       {10.0f, 4.0f, 1.0f, 1.1f, 2.2f, 1.3f, -45.0f}};
        // Per copy a vertex is turned about z by the copy's angle, stood up by -92 degrees about
        // x, then scaled and moved; the scale thus acts on the stood-up shape, so copy 0's factor
        // 2 stretches along the list's y.
        for (const auto& c : copies) {
            gls::PushMatrix();
            gls::Translatef(c.tx, c.ty, c.tz);
            gls::Scalef(c.sx, c.sy, c.sz);
            gls::Rotatef(-92.0f, 1.0f, 0.0f, 0.0f);
            gls::Rotatef(c.angle, 0.0f, 0.0f, 1.0f);
            DrawListedMesh();
            gls::PopMatrix();
        }

        gls::PushMatrix();
        gls::Translatef(3.0f, -1.0f, 1.0f);
        gls::Rotatef(-45.0f, 1.0f, 0.0f, 0.0f);
        // The two 45-degree turns about z add to 90.
        gls::Rotatef(45.0f, 0.0f, 0.0f, 1.0f);
        gls::Rotatef(45.0f, 0.0f, 0.0f, 1.0f);
        DrawListedMesh();
        gls::PopMatrix();
    });
}

// The turn is recorded outside the shared list, which holds only the scaled vertices; with no
// list, the vertices go inline into the enclosing list.
void CDecorationCluster::DrawListedMesh()
{
    TurnMesh();
    if (m_meshList != 0)
        gls::CallList(m_meshList);
    else
        EmitMesh();
}

// ---- upright cluster -----------------------------------------------------------

CUprightCluster::CUprightCluster() : CMeshCluster(g_uprightMesh, 50.0f, 10.0f) {}

GLuint CUprightCluster::Init(float scaleX, float scaleY, float scaleZ, float rotationX,
                             float rotationY, float rotationZ)
{
    StorePlacement(scaleX, scaleY, scaleZ, rotationX, rotationY, rotationZ);
    m_geometryList = BuildLists();
    return BuildColorLayerLists();
}

GLuint CUprightCluster::BuildLists()
{
    return CompilePlantList("upright cluster", [this] {
        // Like the twig's -15 degrees, this turn lies outside any push and pop, so it stays on the
        // matrix after the list runs; -930 degrees is the same turn as -210.
        gls::Rotatef(-930.0f, 0.0f, 1.0f, 0.0f);

        gls::PushMatrix();
        gls::Scalef(0.5f, 1.0f, 0.5f);
        gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        gls::Rotatef(-90.0f, 0.0f, 0.0f, 1.0f);
        DrawMesh();
        gls::PopMatrix();

        gls::PushMatrix();
        gls::Scalef(0.5f, 1.0f, 0.5f);
        gls::Translatef(0.5f, 0.0f, 0.0f);
        gls::Rotatef(-86.0f, 1.0f, 0.0f, 0.0f);
        DrawMesh();
        gls::PopMatrix();

        // Tilted first and scaled before the move, so the offset (1.5, 1, 1) shrinks to (1.2, 0.8,
        // 0.8) and is tilted 15 degrees about x.
        gls::PushMatrix();
        gls::Rotatef(-15.0f, 1.0f, 0.0f, 0.0f);
        gls::Scalef(0.8f, 0.8f, 0.8f);
        gls::Translatef(1.5f, 1.0f, 1.0f);
        gls::Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        DrawMesh();
        gls::PopMatrix();

        gls::PushMatrix();
        gls::Rotatef(-15.0f, 1.0f, 0.0f, 0.0f);
        gls::Scalef(0.2f, 0.8f, 0.2f);
        gls::Translatef(-1.5f, 1.0f, 1.0f);
        gls::Rotatef(45.0f, 1.0f, 0.0f, 0.0f);
        DrawMesh();
        gls::PopMatrix();
    });
}

// ---- mesh list set and scene parameters ------------------------------------------

CMeshListSet::CMeshListSet() : m_listIds{0, 0, 0}
{
}

CMeshListSet::~CMeshListSet() = default;

GLuint CMeshListSet::BuildLists(float, float, float, float, float, float)
{
    // The six placement values are ignored; the three meshes are compiled at fixed scales (50, 50,
    // 40), each name kept in m_listIds.
    m_listIds[0] = BuildMeshList1();
    m_listIds[1] = BuildMeshList2();
    m_listIds[2] = BuildMeshList3();
    return m_listIds[2];
}

GLuint CMeshListSet::BuildMeshList1()
{
    return CompilePlantList("static mesh 1", [] { EmitIndexedMesh(g_staticMesh1, 50, 50, 50); });
}

GLuint CMeshListSet::BuildMeshList2()
{
    return CompilePlantList("static mesh 2", [] { EmitIndexedMesh(g_staticMesh2, 50, 50, 50); });
}

GLuint CMeshListSet::BuildMeshList3()
{
    return CompilePlantList("static mesh 3", [] { EmitIndexedMesh(g_staticMesh3, 40, 40, 40); });
}

CSceneParams::CSceneParams() : m_values{50, 50, 1, 1, 1, 0.19f, 0.25f, 0.7f, 0.01f, 0.01f}
{
}

CSceneParams::~CSceneParams() = default;
