#pragma once
// The mesh tables of the plant and decoration models. They are generated at
// build time (tools/gen_plants_meshes.cpp) and compiled into the core library.
#include <cstdint>

// One vertex of a fixed part: position, unit normal, texture coordinate.
// Texture coordinates lie in 1..2 and rely on the textures' repeat wrapping.
struct MeshPoint {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

// Long-leaf plant: one leaf, rows 0 (root) to 9 (tip), edges A and B.
extern const MeshPoint g_longLeafTable[10][2];

// Frond plant: the stalk grid (rows around the stalk, columns 0 at the disc
// to 3 at the foot), the disc rim (point 32 repeats 0), the disc's inner ring
// (point 8 repeats 0) and the stalk-top ring (stalk column 0, then row 0 again).
extern const MeshPoint g_frondStalk[8][4];
extern const MeshPoint g_frondRim[33];
extern const MeshPoint g_frondInner[9];
extern const MeshPoint g_frondStalkTop[9];

// The inner-ring point that disc rim point j (0..32) is paired with: 0 at the
// seam, even inner points opposite rim points 8, 16, 24, odd ones in between.
inline int DiscInnerPointForRim(int j)
{
    if (j == 0 || j == 32)
        return 0;
    if (j % 8 == 0)
        return j / 4;
    return (j / 8) * 2 + 1;
}

// Rosette plant: seven stalks of 8 rings by 6 points (point 5 repeats 0, ring
// 7 is the tip) and eight blades of 6 or 7 rings by 5 points (2 = midrib).
extern const MeshPoint g_rosetteStalks[7][8][6];
struct RosetteBlade {
    int rings;
    MeshPoint points[7][5];
};
extern const RosetteBlade g_rosetteBlades[8];

// Red-stem plant: the stem (vertex 5 repeats 0), the pair leaf and the tip
// leaf; ring 0 is the stem's lower end and each leaf's tip.
extern const MeshPoint g_redStemStem[6][6];
extern const MeshPoint g_redStemPairLeaf[10][3];
extern const MeshPoint g_redStemTipLeaf[7][3];

// Thin blade shared by the anemone and the background group's filament: rings
// top, middle and base of 3 points, each listed with a fourth entry repeating
// the first so the strips close into a tube.
extern const MeshPoint g_bladeRings[3][4];

// Indexed parts of the background plant group. An index triple is (position,
// normal, texture coordinate).
extern const float g_bgStemPositions[255][3];
extern const float g_bgStemNormals[255][3];
extern const float g_bgStemTexCoords[104][2];
extern const int16_t g_bgStemRings[51][6][3];

extern const float g_whorlPositions[40][3];
extern const float g_whorlNormals[45][3];
extern const float g_whorlTexCoords[45][2];
extern const int16_t g_whorlGrid[9][5][3];

// Disc leaf: rim and inner ring triples; the centre has one position, one
// normal per inner point and takes the inner point's texture coordinate.
extern const float g_discPositions[41][3];
extern const float g_discNormals[49][3];
extern const float g_discTexCoords[40][2];
extern const int16_t g_discRim[33][3];
extern const int16_t g_discInner[9][3];
extern const int16_t g_discCentrePosition;
extern const int16_t g_discCentreNormals[9];

extern const float g_filamentPositions[9][3];
extern const float g_filamentNormals[9][3];
extern const float g_filamentTexCoords[9][2];
extern const int16_t g_filamentRings[3][4][3];

// An indexed triangle mesh: per face the position indices of corners 0..2,
// then their normal indices, then their texture-coordinate indices.
struct IndexedMesh {
    const int16_t (*faces)[9];
    int faceCount;
    const float (*positions)[3];
    int positionCount;
    const float (*normals)[3];
    int normalCount;
    const float (*texCoords)[2];
    int texCoordCount;
};

extern const IndexedMesh g_flowerCupMesh;
extern const IndexedMesh g_staticMesh1;
extern const IndexedMesh g_staticMesh2;
extern const IndexedMesh g_staticMesh3;
extern const IndexedMesh g_twigMesh;
extern const IndexedMesh g_decorationMesh;
extern const IndexedMesh g_uprightMesh;
