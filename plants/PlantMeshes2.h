#pragma once
// Mesh tables of the second plant family (sway plant, leaf bed, ring plant,
// pebble row, sprig plant, leaf plant, cross and radial decorations),
// generated at build time by tools/gen_plants2_meshes.cpp.
#include "plants/PlantMeshes.h"

// Sway plant. Stems: rings of six points (5 repeats 0); stems 1 and 4 have 11
// rings, 2 and 3 have 10 (their ring 10 is unused). Rings 0..4 are shared.
constexpr int kSwayStemRings[4] = {11, 10, 10, 11};
extern const MeshPoint g_swayStems[4][11][6];
// The sixteen leaves of form 1 (parts 5..20): rows of three points (edge,
// midline, edge); leaves 5..8 have 6 rows (their row 6 is unused).
extern const MeshPoint g_swayLeaves[16][7][3];
// Form 2: one leaf (row 0 at its base) on a four-sided tube (point 4 repeats
// 0; ring 0 at the base).
extern const MeshPoint g_swayForm2Leaf[7][3];
extern const MeshPoint g_swayForm2Tube[11][5];
// Form 0: five leaves (row 0 at the base) on five tubes of 14, 17, 16, 17 and
// 17 rings (unused rings at the end).
extern const MeshPoint g_swayForm0Leaves[5][7][3];
constexpr int kSwayForm0TubeRings[5] = {14, 17, 16, 17, 17};
extern const MeshPoint g_swayForm0Tubes[5][17][6];

// Leaf bed: one leaf of 30 rings of 11 points (10 repeats 0); rings 0..20 the
// stem, 21..29 the swollen tip.
extern const MeshPoint g_leafBedLeaf[30][11];

// Ring plant: one narrow leaf of 4 rows by 13 points; point 12 is the tip.
extern const MeshPoint g_ringLeaf[4][13];

// Pebble row: 45 stones of 146 positions (0 and 145 are the unused poles),
// 146 normals and 100 texture coordinates shared by every stone.
extern const float g_pebbleVertices[45 * 146][3];
extern const float g_pebbleNormals[146][3];
extern const float g_pebbleTexCoords[100][2];

// Sprig plant: two halves of a leaf, each an edge of 12 points and a midrib of
// 4 points; both halves share normals and texture coordinates.
extern const float g_sprigEdgeA[12][3];
extern const float g_sprigEdgeC[12][3];
extern const float g_sprigMidribB[4][3];
extern const float g_sprigMidribD[4][3];
extern const float g_sprigEdgeNormals[12][3];
extern const float g_sprigMidribNormals[4][3];
extern const float g_sprigEdgeTexCoords[12][2];
extern const float g_sprigMidribTexCoords[4][2];

// Leaf plant: one long leaf of 4 rows by 14 points along z (point 0 the base).
extern const MeshPoint g_leafPlantLeaf[4][14];

// Cross decoration: one arm of 2 rows by 14 points (row 0 point 0 the root).
extern const MeshPoint g_crossArm[2][14];

// Radial decoration: the stalk (4 rows by 8 points) and the blade (2 rows by
// 13 points, point 12 the shared tip).
extern const MeshPoint g_radialStalk[4][8];
extern const MeshPoint g_radialBlade[2][13];
