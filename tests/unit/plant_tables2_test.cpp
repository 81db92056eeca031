// The generated tables of the second plant family keep the extents, the
// pinned points and the closed rings the models rely on.
#include "plants/PlantMeshes2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Bounding box of the positions, plus the separate u and v ranges.
struct Extents {
    std::array<float, 3> lo, hi;
    std::array<float, 2> uvLo, uvHi;
};

// Starts from ±1e9 so that the first point sets every bound. Empty input returns those sentinels
// unchanged.
Extents Measure(const std::vector<const MeshPoint*>& points)
{
    Extents e{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}, {1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const MeshPoint* p : points) {
        const float xyz[3] = {p->x, p->y, p->z};
        for (int a = 0; a < 3; ++a)
            e.lo[a] = std::min(e.lo[a], xyz[a]), e.hi[a] = std::max(e.hi[a], xyz[a]);
        e.uvLo[0] = std::min(e.uvLo[0], p->u), e.uvHi[0] = std::max(e.uvHi[0], p->u);
        e.uvLo[1] = std::min(e.uvLo[1], p->v), e.uvHi[1] = std::max(e.uvHi[1], p->v);
    }
    return e;
}

// Collects pointers to every point in rows firstRow to lastRow inclusive of a fixed-size table.
// This lets a part's ring count limit how much of the table is measured.
template <int Rows, int Cols>
std::vector<const MeshPoint*> Points(const MeshPoint (&t)[Rows][Cols], int firstRow = 0, int lastRow = Rows - 1)
{
    std::vector<const MeshPoint*> out;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < Cols; ++c)
            out.push_back(&t[r][c]);
    return out;
}

// Each axis's minimum and maximum must be within tol of the stated box.
void ExpectBox(const std::string& what, const std::vector<const MeshPoint*>& pts, std::array<float, 3> lo,
               std::array<float, 3> hi, double tol = 1e-5)
{
    const Extents e = Measure(pts);
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(e.lo[a], lo[a], tol) << what << " axis " << a;
        EXPECT_NEAR(e.hi[a], hi[a], tol) << what << " axis " << a;
    }
}

// Normals only need to be unit length to within 2e-3, which is looser than the position
// tolerances.
void ExpectUnitNormals(const std::string& what, const std::vector<const MeshPoint*>& pts)
{
    for (const MeshPoint* p : pts)
        EXPECT_NEAR(std::sqrt(p->nx * p->nx + p->ny * p->ny + p->nz * p->nz), 1.0, 2e-3) << what;
}

void ExpectPoint(const std::string& what, const MeshPoint& p, std::array<float, 3> xyz)
{
    EXPECT_NEAR(p.x, xyz[0], 1e-6) << what;
    EXPECT_NEAR(p.y, xyz[1], 1e-6) << what;
    EXPECT_NEAR(p.z, xyz[2], 1e-6) << what;
}

} // namespace

TEST(PlantTables2, SwayPlantPartsKeepTheirExtentsAndRows)
{
    const std::array<float, 3> stemLo[4] = {{-0.135203f, 0.0283396f, -0.00293821f}, {-0.111013f, 0.0283396f, -0.00293821f},
                                            {-0.104442f, 0.00264573f, -0.00293821f}, {-0.104442f, 0.0283396f, -0.00293821f}};
    const std::array<float, 3> stemHi[4] = {{-0.0640258f, 0.0685358f, 0.103703f}, {-0.0640258f, 0.0902467f, 0.176951f},
                                            {-0.0640258f, 0.0685358f, 0.152242f}, {-0.0540911f, 0.0882944f, 0.127862f}};
    for (int s = 0; s < 4; ++s) {
        const std::string what = "stem " + std::to_string(s + 1);
        // The box is measured from ring 3 up to the stem's last ring, kSwayStemRings[s] - 1. Rows
        // past that are not part of the stem.
        ExpectBox(what, Points(g_swayStems[s], 3, kSwayStemRings[s] - 1), stemLo[s], stemHi[s]);
        for (int r = 0; r < kSwayStemRings[s]; ++r)
            EXPECT_EQ(std::memcmp(&g_swayStems[s][r][5], &g_swayStems[s][r][0], sizeof(MeshPoint)), 0) << what;
        // Rings 0..4 are the common foot.
        EXPECT_EQ(std::memcmp(g_swayStems[s], g_swayStems[0], 5 * sizeof g_swayStems[0][0]), 0) << what;
    }
    ExpectPoint("ring 3 point 0", g_swayStems[0][3][0], {-0.0640258f, 0.0462509f, 0.00120839f});
    ExpectPoint("ring 4 point 0", g_swayStems[0][4][0], {-0.0790979f, 0.0499848f, 0.0576806f});

    // Leaf tables are labelled from 5: g_swayLeaves[l] is leaf l + 5.
    ExpectPoint("leaf 5 tip", g_swayLeaves[0][0][1], {0.0018f, 0.1457f, 0.0743f});
    ExpectPoint("leaf 9 tip", g_swayLeaves[4][6][2], {-0.0323f, -0.0675f, 0.1587f});
    ExpectBox("leaf 5", Points(g_swayLeaves[0], 0, 5), {-0.0660f, 0.0758f, 0.0743f}, {0.0077f, 0.1512f, 0.1201f});
    ExpectBox("leaf 20", Points(g_swayLeaves[15]), {-0.1836f, -0.0426f, 0.0584f}, {-0.1238f, 0.0443f, 0.1139f});
    for (int l = 0; l < 16; ++l)
        ExpectUnitNormals("leaf " + std::to_string(l + 5), Points(g_swayLeaves[l]));

    const std::array<float, 3> tubeLo[5] = {{-0.347379f, -0.209671f, -0.2466f}, {-0.0864207f, 0.0298268f, -0.243589f},
                                            {-0.0714099f, -0.0427556f, -0.257159f}, {-0.252842f, 0.0273353f, -0.267361f},
                                            {-0.101281f, -0.317679f, -0.282846f}};
    const std::array<float, 3> tubeHi[5] = {{-0.0529614f, 0.0476024f, -0.0910053f}, {0.0117184f, 0.337549f, -0.0708495f},
                                            {0.294622f, 0.0841916f, -0.0341123f}, {-0.050327f, 0.323685f, -0.0322672f},
                                            {0.0132482f, 0.0465001f, -0.109152f}};
    for (int t = 0; t < 5; ++t) {
        // Each tube is measured only up to its own ring count and labelled from 28. All five share
        // the v range 1.00586 to 1.48023.
        const auto pts = Points(g_swayForm0Tubes[t], 0, kSwayForm0TubeRings[t] - 1);
        ExpectBox("tube " + std::to_string(t + 28), pts, tubeLo[t], tubeHi[t]);
        const Extents e = Measure(pts);
        EXPECT_NEAR(e.uvLo[1], 1.00586f, 1e-5) << t;
        EXPECT_NEAR(e.uvHi[1], 1.48023f, 1e-5) << t;
    }
    ExpectPoint("tube 28 tip", g_swayForm0Tubes[0][0][3], {-0.347379f, -0.19961f, -0.0910053f});
    // In each of the 11 rings of the form-2 tube, point 4 repeats point 0.
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(std::memcmp(&g_swayForm2Tube[r][4], &g_swayForm2Tube[r][0], sizeof(MeshPoint)), 0);
    // The form-2 leaf keeps one u for column 1 across its 7 rows.
    for (int r = 0; r < 7; ++r)
        EXPECT_FLOAT_EQ(g_swayForm2Leaf[r][1].u, 0.495705f);
    EXPECT_FLOAT_EQ(g_swayForm0Leaves[2][6][1].v, 1.34675f);
}

TEST(PlantTables2, OtherPartsKeepTheirExtentsAndPinnedPoints)
{
    ExpectBox("leaf bed", Points(g_leafBedLeaf), {-0.297701f, -0.5f, -0.400344f}, {0.297701f, 0.5f, 0.400344f});
    ExpectPoint("leaf bed ring 29", g_leafBedLeaf[29][0], {-0.146034f, -0.474134f, -0.371671f});
    // In each of the 30 leaf-bed rings, point 10 repeats point 0.
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(std::memcmp(&g_leafBedLeaf[r][10], &g_leafBedLeaf[r][0], sizeof(MeshPoint)), 0) << r;

    ExpectBox("ring leaf", Points(g_ringLeaf), {-0.499201f, -0.41252f, -0.448534f}, {0.499853f, 0.41251f, 0.448534f});
    // Point 12 is the same tip in each of the 4 ring-leaf rows.
    for (int r = 0; r < 4; ++r)
        ExpectPoint("ring leaf tip", g_ringLeaf[r][12], {0.499853f, -0.41252f, 0.448534f});
    ExpectPoint("ring leaf base", g_ringLeaf[0][0], {-0.492957f, 0.403705f, -0.379808f});

    ExpectBox("leaf plant", Points(g_leafPlantLeaf), {-0.124629f, -0.0958626f, -0.499976f}, {0.125605f, 0.0957351f, 0.5f});
    ExpectBox("cross arm", Points(g_crossArm), {-0.30328f, -0.285449f, -0.5f}, {0.313371f, 0.263121f, 0.193716f});
    ExpectBox("radial stalk", Points(g_radialStalk), {-0.0312037f, -0.5f, -0.260047f}, {0.0103794f, -0.364005f, 0.37239f});
    ExpectBox("radial blade", Points(g_radialBlade), {-0.331304f, -0.461326f, -0.451572f}, {0.331304f, 0.5f, 0.199292f});

    // The pebble row: stones side by side along x, stone 0 as stated.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    // 45 stones of 146 vertices each. Only vertices 1 to 144 of each stone are measured. Together
    // they span x from -0.5 to 0.5.
    for (int s = 0; s < 45; ++s)
        for (int i = 1; i < 145; ++i)
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], g_pebbleVertices[146 * s + i][a]);
                hi[a] = std::max(hi[a], g_pebbleVertices[146 * s + i][a]);
            }
    EXPECT_NEAR(lo[0], -0.5f, 1e-5);
    EXPECT_NEAR(hi[0], 0.5f, 1e-5);
    EXPECT_NEAR(lo[1], -0.0931f, 1e-5);
    EXPECT_NEAR(hi[1], 0.0931f, 1e-5);
    EXPECT_NEAR(lo[2], -0.0200f, 1e-5);
    EXPECT_NEAR(hi[2], 0.0206f, 1e-5);
    EXPECT_FLOAT_EQ(g_pebbleVertices[1][0], 0.013349f);
    EXPECT_FLOAT_EQ(g_pebbleNormals[1][2], -0.959113f);

    // The sprig's edge and midrib tables share these coordinates.
    EXPECT_FLOAT_EQ(g_sprigEdgeA[11][0], g_sprigEdgeC[11][0]);
    EXPECT_FLOAT_EQ(g_sprigMidribB[3][1], g_sprigMidribD[3][1]);
    EXPECT_FLOAT_EQ(g_sprigEdgeA[0][0], -0.074947f);
}
