// The generated plant mesh tables against the layouts their models rely on:
// counts, pinned values, repeated points that close strips, joins between
// parts, extents and texture ranges.
#include "plants/PlantMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using P3 = std::array<float, 3>;

// Running minimum and maximum per axis. Add reads n floats starting at p. The MeshPoint overload
// starts at &q.x and reads three floats, as TexExtent starts at &q.u and reads two.
struct Extent {
    float lo[3] = {1e9f, 1e9f, 1e9f};
    float hi[3] = {-1e9f, -1e9f, -1e9f};
    void Add(const float* p, int n = 3)
    {
        for (int a = 0; a < n; ++a)
            lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
    void Add(const MeshPoint& q) { Add(&q.x); }
};

// Collects the u and v range of the points into axes 0 and 1.
Extent TexExtent(const std::vector<MeshPoint>& pts)
{
    Extent e;
    for (const MeshPoint& q : pts)
        e.Add(&q.u, 2);
    return e;
}

// Ranges stated to a few decimals: each bound within tol of its value.
void ExpectExtent(const Extent& e, std::array<float, 3> lo, std::array<float, 3> hi, float tol,
                  const std::string& what, int axes = 3)
{
    // Only the first `axes` axes are checked, so texture extents pass 2.
    for (int a = 0; a < axes; ++a) {
        EXPECT_NEAR(e.lo[a], lo[a], tol) << what << " axis " << a;
        EXPECT_NEAR(e.hi[a], hi[a], tol) << what << " axis " << a;
    }
}

// All eight fields must match exactly, so a repeated point also carries the same normal and
// texture coordinates.
void ExpectSame(const MeshPoint& a, const MeshPoint& b, const std::string& what)
{
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.nx == b.nx && a.ny == b.ny &&
                a.nz == b.nz && a.u == b.u && a.v == b.v)
        << what;
}

// Checks unit length to within 1e-5, which is tighter than the second table family's check.
void ExpectUnit(const float* n, const std::string& what)
{
    EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0f, 1e-5f) << what;
}

void ExpectPoint(const MeshPoint& q, P3 p, const std::string& what)
{
    EXPECT_FLOAT_EQ(q.x, p[0]) << what;
    EXPECT_FLOAT_EQ(q.y, p[1]) << what;
    EXPECT_FLOAT_EQ(q.z, p[2]) << what;
}

void ExpectNear3(const float* q, P3 p, float tol, const std::string& what)
{
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(q[a], p[a], tol) << what << " axis " << a;
}

// Copies a one-dimensional table into a vector so that extents and normal checks can run over it.
template <size_t N>
std::vector<MeshPoint> Flat(const MeshPoint (&rows)[N])
{
    return std::vector<MeshPoint>(rows, rows + N);
}
// Copies a two-dimensional table row after row.
template <size_t R, size_t C>
std::vector<MeshPoint> Flat(const MeshPoint (&rows)[R][C])
{
    std::vector<MeshPoint> out;
    for (const auto& row : rows)
        out.insert(out.end(), row, row + C);
    return out;
}

Extent PosExtent(const std::vector<MeshPoint>& pts)
{
    Extent e;
    for (const MeshPoint& q : pts)
        e.Add(q);
    return e;
}

void ExpectUnitNormals(const std::vector<MeshPoint>& pts, const std::string& what)
{
    for (size_t i = 0; i < pts.size(); ++i)
        ExpectUnit(&pts[i].nx, what + " point " + std::to_string(i));
}

} // namespace

TEST(PlantTables, LongLeafKeepsItsRowsPivotAndExtents)
{
    const auto& t = g_longLeafTable;
    // Both edges of the root row, of row 1 and of the tip row 9 are pinned in position and in
    // texture coordinates.
    ExpectPoint(t[0][0], {0.474594f, -0.0955728f, 0.123621f}, "root A");
    ExpectPoint(t[0][1], {0.455239f, -0.0796247f, 0.126305f}, "root B");
    ExpectPoint(t[1][0], {0.372064f, -0.0721637f, 0.0743234f}, "row 1 A");
    ExpectPoint(t[1][1], {0.373986f, -0.0449233f, 0.0790058f}, "row 1 B");
    ExpectPoint(t[9][0], {-0.348159f, -0.0395848f, -0.17452f}, "tip A");
    ExpectPoint(t[9][1], {-0.499921f, 0.0341764f, -0.150126f}, "tip B");
    const float tex[6][2] = {{0.0058594f, 1.00586f}, {0.0402699f, 1.00586f}, {0.212807f, 1.29146f},
                             {0.19336f, 1.29146f},   {0.254572f, 1.88497f},  {0.208468f, 1.99414f}};
    const MeshPoint* pinned[6] = {&t[0][0], &t[0][1], &t[1][0], &t[1][1], &t[9][0], &t[9][1]};
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(pinned[k]->u, tex[k][0]) << k;
        EXPECT_FLOAT_EQ(pinned[k]->v, tex[k][1]) << k;
    }
    const auto pts = Flat(t);
    ExpectExtent(PosExtent(pts), {-0.499921f, -0.266383f, -0.216298f}, {0.474594f, 0.266556f, 0.126305f},
                 1e-6f, "leaf");
    ExpectExtent(TexExtent(pts), {0.0058594f, 1.00586f, 0}, {0.391912f, 1.99414f, 0}, 1e-6f,
                 "leaf texture", 2);
    ExpectUnitNormals(pts, "leaf");
    // On each edge, v strictly increases from row 0 to row 9.
    for (int i = 1; i < 10; ++i)
        for (int e = 0; e < 2; ++e)
            EXPECT_GT(t[i][e].v, t[i - 1][e].v) << "v rises toward the tip, row " << i;
}

TEST(PlantTables, FrondStalkDiscAndCentreJoin)
{
    const P3 row0[4] = {{0.014777f, 0.0226657f, -0.0458691f},
                        {0.023281f, 0.0296598f, -0.0943469f},
                        {0.0318961f, 0.0365883f, -0.142805f},
                        {0.0441879f, 0.0470131f, -0.215561f}};
    for (int c = 0; c < 4; ++c)
        ExpectPoint(g_frondStalk[0][c], row0[c], "stalk row 0 column " + std::to_string(c));
    // Columns 1 and 2 of row 7 share one position, so the stalk pinches there.
    const MeshPoint &a = g_frondStalk[7][1], &b = g_frondStalk[7][2];
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "row 7 pinches";
    const auto stalk = Flat(g_frondStalk);
    ExpectExtent(PosExtent(stalk), {0.0021191f, -0.0059193f, -0.220242f},
                 {0.0604193f, 0.0470131f, -0.0447162f}, 1e-6f, "stalk");
    ExpectExtent(TexExtent(stalk), {0.837891f, 1.03711f, 0}, {0.994141f, 1.16211f, 0}, 1e-6f,
                 "stalk texture", 2);
    ExpectUnitNormals(stalk, "stalk");

    // Rim point 32 repeats point 0, so the 33-point rim closes.
    ExpectSame(g_frondRim[32], g_frondRim[0], "rim closes");
    const P3 rimPins[4] = {{-0.0450139f, 0.5f, 0.20323f}, {-0.493963f, 0.0394337f, 0.0888649f},
                           {-0.0317793f, -0.495375f, 0.0683191f}, {0.493963f, -0.129941f, 0.168093f}};
    // Rim points 0, 8, 16 and 24 are pinned.
    for (int k = 0; k < 4; ++k)
        ExpectPoint(g_frondRim[8 * k], rimPins[k], "rim point " + std::to_string(8 * k));
    const auto rim = Flat(g_frondRim);
    ExpectExtent(PosExtent(rim), {-0.493963f, -0.499944f, 0.0029563f}, {0.493963f, 0.5f, 0.24102f},
                 1e-6f, "rim");
    // Every rim point lies between 0.385 and 0.545 from the z axis.
    for (const MeshPoint& q : rim) {
        EXPECT_GE(std::hypot(q.x, q.y), 0.385f);
        EXPECT_LE(std::hypot(q.x, q.y), 0.545f);
    }
    ExpectSame(g_frondInner[8], g_frondInner[0], "inner ring closes");
    const P3 inner[8] = {{-0.0008328f, 0.200024f, 0.0492021f}, {-0.184311f, 0.196325f, 0.0483564f},
                         {-0.197591f, 0.0171277f, -0.0113498f}, {-0.190439f, -0.1666f, -0.000456f},
                         {-0.0103698f, -0.203778f, -0.0113498f}, {0.16851f, -0.219654f, 0.0481831f},
                         {0.202342f, -0.0396431f, 0.0492294f}, {0.174471f, 0.142609f, 0.112952f}};
    for (int k = 0; k < 8; ++k)
        ExpectPoint(g_frondInner[k], inner[k], "inner point " + std::to_string(k));
    // The centre strip closes the disc onto the stalk's top.
    for (int k = 0; k <= 8; ++k) {
        const MeshPoint& top = g_frondStalkTop[k];
        const MeshPoint& s = g_frondStalk[k % 8][0];
        EXPECT_TRUE(top.x == s.x && top.y == s.y && top.z == s.z) << "stalk top " << k;
        EXPECT_EQ(top.u, g_frondInner[k].u);
        EXPECT_EQ(top.v, g_frondInner[k].v);
    }
    auto disc = rim;
    disc.insert(disc.end(), g_frondInner, g_frondInner + 9);
    ExpectExtent(TexExtent(disc), {0.424788f, 1.17383f, 0}, {0.872151f, 1.53099f, 0}, 1e-6f,
                 "disc texture", 2);
    ExpectUnitNormals(disc, "disc");
}

TEST(PlantTables, RosetteStalksCloseTaperAndCarryTheirBlades)
{
    // Each stalk row holds the expected root (the mean of ring 0), the tip, the bounding box and
    // the index of the blade it carries.
    const struct {
        P3 root, tip, lo, hi;
        int blade;
    } stalks[7] = {
        {{0.035f, -0.109f, -0.283f}, {-0.234f, 0.056f, -0.146f}, {-0.234f, -0.113f, -0.288f}, {0.039f, 0.056f, -0.146f}, 0},
        {{0.035f, -0.109f, -0.283f}, {-0.104f, -0.295f, -0.207f}, {-0.104f, -0.295f, -0.288f}, {0.039f, -0.106f, -0.207f}, 1},
        {{0.035f, -0.109f, -0.283f}, {0.140f, -0.305f, -0.178f}, {0.030f, -0.305f, -0.288f}, {0.140f, -0.106f, -0.178f}, 2},
        {{0.035f, -0.109f, -0.283f}, {0.281f, -0.051f, -0.189f}, {0.030f, -0.113f, -0.288f}, {0.281f, -0.051f, -0.189f}, 3},
        {{0.034f, -0.108f, -0.273f}, {-0.075f, -0.013f, 0.069f}, {-0.075f, -0.114f, -0.276f}, {0.038f, -0.013f, 0.069f}, 5},
        {{0.034f, -0.108f, -0.273f}, {-0.153f, -0.223f, 0.040f}, {-0.153f, -0.223f, -0.276f}, {0.038f, -0.104f, 0.040f}, 6},
        {{0.034f, -0.108f, -0.273f}, {0.113f, -0.332f, -0.045f}, {0.030f, -0.332f, -0.276f}, {0.113f, -0.104f, -0.045f}, 7},
    };
    // Each of the 8 rings has a single v, and it rises toward the tip.
    const float ringV[8] = {1.6767f, 1.72749f, 1.77828f, 1.82907f, 1.87986f, 1.93065f, 1.94335f, 1.9624f};
    // Ring 0 runs u from high to low, and rings 1 to 6 run it the other way. Both orders start and
    // end at 0.962396, so each ring's seam point repeats.
    const float ringU[2][6] = {{0.962396f, 0.930652f, 0.898908f, 0.867163f, 0.835419f, 0.962396f},
                               {0.962396f, 0.835419f, 0.867163f, 0.898908f, 0.930652f, 0.962396f}};
    for (int k = 0; k < 7; ++k) {
        const std::string what = "stalk " + std::to_string(k + 1);
        const auto& rings = g_rosetteStalks[k];
        for (int i = 0; i < 7; ++i)
            ExpectSame(rings[i][5], rings[i][0], what + " ring " + std::to_string(i) + " closes");
        // Ring 7 collapses to one point with normal z of 1 and u of 0.835419.
        for (int j = 0; j < 6; ++j) {
            ExpectSame(rings[7][j], rings[7][0], what + " tip");
            EXPECT_EQ(rings[7][j].nz, 1.0f);
            EXPECT_FLOAT_EQ(rings[7][j].u, 0.835419f);
        }
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 6; ++j) {
                EXPECT_FLOAT_EQ(rings[i][j].v, ringV[i]) << what;
                if (i < 7) {
                    EXPECT_FLOAT_EQ(rings[i][j].u, ringU[i == 0 ? 0 : 1][j]) << what;
                }
            }
        // The root is the mean of the five distinct points of ring 0. Point 5 is skipped because
        // it repeats point 0.
        float root[3] = {0, 0, 0};
        for (int j = 0; j < 5; ++j)
            root[0] += rings[0][j].x / 5, root[1] += rings[0][j].y / 5, root[2] += rings[0][j].z / 5;
        ExpectNear3(root, stalks[k].root, 0.0006f, what + " root");
        ExpectNear3(&rings[7][0].x, stalks[k].tip, 0.0005f, what + " tip");
        ExpectExtent(PosExtent(Flat(rings)), stalks[k].lo, stalks[k].hi, 0.0005f, what);
        ExpectUnitNormals(Flat(rings), what);
        // Its blade's root sits on the upper part of the stalk.
        const RosetteBlade& blade = g_rosetteBlades[stalks[k].blade];
        // The blade's root, point 2 of its ring 0, must lie within 0.02 of a point on rings 3 to 6
        // of the stalk. Blade index 4 is carried by none of the seven stalks.
        float best = 1e9f;
        for (int i = 3; i < 7; ++i)
            for (int j = 0; j < 5; ++j)
                best = std::min(best, std::hypot(std::hypot(rings[i][j].x - blade.points[0][2].x,
                                                            rings[i][j].y - blade.points[0][2].y),
                                                 rings[i][j].z - blade.points[0][2].z));
        EXPECT_LT(best, 0.02f) << what << " carries blade " << stalks[k].blade + 1;
    }
    ExpectPoint(g_rosetteStalks[0][0][0], {0.0345592f, -0.106573f, -0.277788f}, "stalk 1 point 0");
    EXPECT_FLOAT_EQ(g_rosetteStalks[0][0][0].nx, 0.454103f);
    ExpectPoint(g_rosetteStalks[0][7][0], {-0.234222f, 0.0561697f, -0.14649f}, "stalk 1 tip");
}

TEST(PlantTables, RosetteBladesSpanTheirRangesAroundTheMidrib)
{
    // Each blade has 6 or 7 rings of 5 points, and point 2 is the midrib. pointZeroAbove states
    // whether point 0 has the larger u on the inner rings.
    const struct {
        int rings;
        P3 root, tip, lo, hi;
        bool pointZeroAbove;
    } blades[8] = {
        {6, {-0.159f, 0.009f, -0.174f}, {-0.414f, 0.202f, -0.116f}, {-0.414f, -0.058f, -0.174f}, {-0.101f, 0.202f, -0.079f}, true},
        {6, {-0.051f, -0.226f, -0.221f}, {-0.145f, -0.410f, -0.214f}, {-0.188f, -0.410f, -0.221f}, {0.020f, -0.165f, -0.169f}, true},
        {7, {0.101f, -0.232f, -0.207f}, {0.163f, -0.425f, -0.165f}, {0.017f, -0.425f, -0.207f}, {0.220f, -0.178f, -0.140f}, false},
        {7, {0.196f, -0.071f, -0.211f}, {0.427f, -0.048f, -0.179f}, {0.161f, -0.151f, -0.211f}, {0.427f, 0.032f, -0.156f}, false},
        {7, {0.098f, 0.025f, -0.090f}, {0.245f, 0.232f, 0.089f}, {-0.006f, -0.056f, -0.090f}, {0.245f, 0.232f, 0.091f}, true},
        {7, {-0.038f, -0.047f, -0.011f}, {-0.215f, 0.055f, 0.288f}, {-0.215f, -0.133f, -0.022f}, {0.038f, 0.079f, 0.288f}, false},
        {6, {-0.100f, -0.190f, -0.031f}, {-0.314f, -0.355f, 0.229f}, {-0.314f, -0.355f, -0.036f}, {-0.034f, -0.118f, 0.229f}, false},
        {6, {0.089f, -0.264f, -0.103f}, {0.201f, -0.500f, 0.064f}, {0.020f, -0.500f, -0.103f}, {0.201f, -0.200f, 0.069f}, true},
    };
    Extent allTex;
    for (int k = 0; k < 8; ++k) {
        const std::string what = "blade " + std::to_string(k + 1);
        const RosetteBlade& b = g_rosetteBlades[k];
        ASSERT_EQ(b.rings, blades[k].rings) << what;
        std::vector<MeshPoint> pts;
        for (int i = 0; i < b.rings; ++i)
            pts.insert(pts.end(), b.points[i], b.points[i] + 5);
        ExpectNear3(&b.points[0][2].x, blades[k].root, 0.0005f, what + " root");
        ExpectNear3(&b.points[b.rings - 1][2].x, blades[k].tip, 0.0005f, what + " tip");
        ExpectExtent(PosExtent(pts), blades[k].lo, blades[k].hi, 0.0005f, what);
        ExpectUnitNormals(pts, what);
        // Every blade maps its midrib root and tip to the same u, at v values of 1.01135 and
        // 1.66685.
        EXPECT_FLOAT_EQ(b.points[0][2].u, 0.72565f);
        EXPECT_FLOAT_EQ(b.points[0][2].v, 1.01135f);
        EXPECT_FLOAT_EQ(b.points[b.rings - 1][2].u, 0.72565f);
        EXPECT_FLOAT_EQ(b.points[b.rings - 1][2].v, 1.66685f);
        // The first and last rings are skipped, and only the inner rings are checked for which
        // side point 0 lies on in u.
        for (int i = 1; i + 1 < b.rings; ++i)
            EXPECT_EQ(b.points[i][0].u > b.points[i][2].u, blades[k].pointZeroAbove) << what;
        for (const MeshPoint& q : pts)
            allTex.Add(&q.u, 2);
    }
    EXPECT_NEAR(allTex.lo[0], 0.506f, 0.0005f);
    EXPECT_NEAR(allTex.hi[0], 0.945f, 0.0005f);
    EXPECT_NEAR(allTex.lo[1], 1.006f, 0.001f);
    EXPECT_NEAR(allTex.hi[1], 1.667f, 0.001f);
    const RosetteBlade& b1 = g_rosetteBlades[0];
    ExpectPoint(b1.points[0][2], {-0.158589f, 0.008943f, -0.174491f}, "blade 1 root");
    ExpectPoint(b1.points[5][2], {-0.413528f, 0.201978f, -0.116153f}, "blade 1 tip");
    EXPECT_FLOAT_EQ(b1.points[0][2].ny, 0.486503f);
    EXPECT_FLOAT_EQ(b1.points[5][2].nz, 0.677685f);
}

TEST(PlantTables, RedStemPartsCloseAndMeetAtTheNode)
{
    const auto stem = Flat(g_redStemStem);
    // In each of the 6 stem rings, point 5 repeats point 0.
    for (int i = 0; i < 6; ++i)
        ExpectSame(g_redStemStem[i][5], g_redStemStem[i][0], "stem ring " + std::to_string(i));
    ExpectPoint(g_redStemStem[0][0], {-0.0907943f, 0.0160416f, -0.489082f}, "stem vertex 0");
    EXPECT_FLOAT_EQ(g_redStemStem[0][0].ny, -0.987674f);
    EXPECT_FLOAT_EQ(g_redStemStem[0][0].u, 0.724609f);
    EXPECT_FLOAT_EQ(g_redStemStem[0][0].v, 1.91211f);
    ExpectExtent(PosExtent(stem), {-0.0926f, 0.0056f, -0.4995f}, {0.0798f, 0.0479f, 0.0194f}, 0.00005f, "stem");
    ExpectExtent(TexExtent(stem), {0.154f, 1.791f, 0}, {0.827f, 1.948f, 0}, 0.0005f, "stem texture", 2);

    const auto pair = Flat(g_redStemPairLeaf);
    ExpectPoint(g_redStemPairLeaf[0][0], {-0.350237f, 0.154415f, 0.220975f}, "pair leaf tip");
    EXPECT_FLOAT_EQ(g_redStemPairLeaf[0][0].nz, 0.988994f);
    EXPECT_FLOAT_EQ(g_redStemPairLeaf[0][0].u, 0.627694f);
    EXPECT_FLOAT_EQ(g_redStemPairLeaf[0][0].v, 1.9855f);
    ExpectPoint(g_redStemPairLeaf[9][0], {0.054944f, 0.00958289f, -0.0508006f}, "pair base 0");
    ExpectPoint(g_redStemPairLeaf[9][1], {0.0430999f, 0.0328293f, -0.0506896f}, "pair base 1");
    ExpectPoint(g_redStemPairLeaf[9][2], {0.0606446f, 0.0455769f, -0.050854f}, "pair base 2");
    ExpectExtent(PosExtent(pair), {-0.3569f, -0.0205f, -0.0509f}, {0.0636f, 0.2159f, 0.2331f}, 0.00005f, "pair leaf");
    ExpectExtent(TexExtent(pair), {0.561f, 1.571f, 0}, {0.714f, 1.994f, 0}, 0.0005f, "pair texture", 2);

    const auto tip = Flat(g_redStemTipLeaf);
    // Ring 0 of the tip leaf is a single point repeated three times with one u.
    for (int j = 0; j < 3; ++j) {
        ExpectPoint(g_redStemTipLeaf[0][j], {0.171785f, 0.0271284f, 0.25854f}, "tip leaf point");
        EXPECT_FLOAT_EQ(g_redStemTipLeaf[0][j].u, 0.780172f);
    }
    ExpectExtent(PosExtent(tip), {0.0435f, -0.0135f, -0.0271f}, {0.1718f, 0.0677f, 0.2585f}, 0.00005f, "tip leaf");
    ExpectExtent(TexExtent(tip), {0.725f, 1.557f, 0}, {0.836f, 1.780f, 0}, 0.0005f, "tip texture", 2);
    for (const auto* part : {&stem, &pair, &tip})
        ExpectUnitNormals(*part, "red stem part");
    // Both leaves grow from the stem's axis at the node, (0.0566, 0.0264).
    for (const MeshPoint* base : {&g_redStemPairLeaf[9][1], &g_redStemTipLeaf[6][1]})
        EXPECT_LT(std::hypot(base->x - 0.0566f, base->y - 0.0264f), 0.022f);
}

TEST(PlantTables, ThinBladeIsOneTableForAnemoneAndFilament)
{
    // The filament's index table refers to the same positions as the blade rings, and both close
    // their 3 rings by repeating point 0.
    for (int r = 0; r < 3; ++r) {
        ExpectSame(g_bladeRings[r][3], g_bladeRings[r][0], "blade ring closes");
        for (int j = 0; j < 3; ++j) {
            const float* p = g_filamentPositions[g_filamentRings[r][j][0]];
            EXPECT_TRUE(p[0] == g_bladeRings[r][j].x && p[1] == g_bladeRings[r][j].y &&
                        p[2] == g_bladeRings[r][j].z);
            EXPECT_EQ(g_filamentRings[r][3][0], g_filamentRings[r][0][0]);
        }
    }
    ExpectPoint(g_bladeRings[2][2], {-0.0484923f, -0.0177504f, 0.352539f}, "base point 2");
    const auto pts = Flat(g_bladeRings);
    ExpectExtent(PosExtent(pts), {-0.052027f, -0.05841f, 0.352539f}, {0.020218f, -0.013488f, 0.5f}, 1e-6f, "blade");
    ExpectExtent(TexExtent(pts), {0.318498f, 1.71694f, 0}, {0.410629f, 1.93528f, 0}, 1e-6f, "blade texture", 2);
    ExpectUnitNormals(pts, "blade");
    // The mean z of the three rings falls from the tip at 0.5 to the base at 0.3525.
    const float ringZ[3] = {0.5f, 0.444f, 0.3525f};
    for (int r = 0; r < 3; ++r)
        EXPECT_NEAR((g_bladeRings[r][0].z + g_bladeRings[r][1].z + g_bladeRings[r][2].z) / 3, ringZ[r],
                    0.003f);
}

TEST(PlantTables, BackgroundStemTubeRingsAndTexture)
{
    const P3 ring0[5] = {{-0.0110735f, -0.00334594f, 0.499085f}, {-0.00967712f, -0.0105756f, 0.5f},
                         {-0.0161311f, -0.0142195f, 0.499651f}, {-0.0215163f, -0.00924204f, 0.49852f},
                         {-0.0183905f, -0.00252176f, 0.49817f}};
    for (int k = 0; k < 5; ++k)
        ExpectNear3(g_bgStemPositions[g_bgStemRings[0][k][0]], ring0[k], 0.0f, "ring 0");
    // Each ring holds 6 index triples of position, normal and texture coordinate. The counters
    // confirm that all 255 positions and all 104 texture coordinates are used.
    std::vector<int> posUse(255, 0), texUse(104, 0);
    Extent e;
    for (int q = 0; q < 51; ++q) {
        EXPECT_EQ(g_bgStemRings[q][5][0], g_bgStemRings[q][0][0]) << "ring " << q << " closes";
        EXPECT_EQ(g_bgStemRings[q][5][1], g_bgStemRings[q][0][1]);
        float c[3] = {0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            const int16_t* idx = g_bgStemRings[q][k];
            // The ranges are checked before indexing, and ASSERT stops the test before an
            // out-of-range entry is read.
            ASSERT_TRUE(idx[0] >= 0 && idx[0] < 255 && idx[1] >= 0 && idx[1] < 255 && idx[2] >= 0 && idx[2] < 104);
            ++posUse[idx[0]], ++texUse[idx[2]];
            e.Add(g_bgStemPositions[idx[0]]);
            ExpectUnit(g_bgStemNormals[idx[1]], "stem normal");
            if (k < 5)
                for (int a = 0; a < 3; ++a)
                    c[a] += g_bgStemPositions[idx[0]][a] / 5;
            // One v per ring; u steps of 1/64 or 1/32 around it.
            EXPECT_EQ(g_bgStemTexCoords[idx[2]][1], g_bgStemTexCoords[g_bgStemRings[q][0][2]][1]);
            if (k > 0) {
                const float du = g_bgStemTexCoords[idx[2]][0] - g_bgStemTexCoords[g_bgStemRings[q][k - 1][2]][0];
                EXPECT_TRUE(std::fabs(du - 0.015625f) < 1e-5f || std::fabs(du - 0.03125f) < 1e-5f) << du;
            }
        }
        // The mean of each ring's five distinct points stays within 0.03 of the z axis.
        EXPECT_LT(std::hypot(c[0], c[1]), 0.03f) << "ring " << q << " drifts too far";
        if (q > 0) {
            const float v = g_bgStemTexCoords[g_bgStemRings[q][0][2]][1];
            const float before = g_bgStemTexCoords[g_bgStemRings[q - 1][0][2]][1];
            // From one ring to the next, v either rises or drops by exactly 1/32. For example,
            // 1.16211 is followed by 1.13086 or by anything higher. The rings' first points step
            // down in z by about 0.0198.
            EXPECT_TRUE(std::fabs(before - v - 0.03125f) < 1e-5f || v > before) << "ring " << q;
            EXPECT_NEAR(g_bgStemPositions[g_bgStemRings[q - 1][0][0]][2] - g_bgStemPositions[g_bgStemRings[q][0][0]][2],
                        0.0198f, 0.0015f);
        }
    }
    EXPECT_TRUE(std::all_of(posUse.begin(), posUse.end(), [](int n) { return n > 0; }));
    EXPECT_TRUE(std::all_of(texUse.begin(), texUse.end(), [](int n) { return n > 0; }));
    ExpectExtent(e, {-0.029578f, -0.024178f, -0.48997f}, {0.029931f, 0.025158f, 0.5f}, 1e-6f, "stem tube");
    Extent t;
    for (const auto& uv : g_bgStemTexCoords)
        t.Add(uv, 2);
    ExpectExtent(t, {0.837891f, 1.00586f, 0}, {0.978516f, 1.16211f, 0}, 1e-6f, "stem texture", 2);
}

TEST(PlantTables, WhorlLeafNarrowsAtBothEndsAroundItsPivot)
{
    for (int r : {0, 8}) {
        // Rows 0 and 8 merge columns 0 with 1 and columns 3 with 4, so the leaf narrows at both
        // ends.
        EXPECT_EQ(g_whorlGrid[r][1][0], g_whorlGrid[r][0][0]);
        EXPECT_EQ(g_whorlGrid[r][4][0], g_whorlGrid[r][3][0]);
    }
    // Row 8's centre equals row 7's centre, the pivot pinned below.
    EXPECT_EQ(g_whorlGrid[8][2][0], g_whorlGrid[7][2][0]);
    std::vector<int> used(40, 0);
    Extent e, t;
    for (const auto& row : g_whorlGrid)
        for (const auto& idx : row) {
            // Indices must fall within 40 positions, 45 normals and 45 texture coordinates, and
            // every position must be used.
            ASSERT_TRUE(idx[0] >= 0 && idx[0] < 40 && idx[1] >= 0 && idx[1] < 45 && idx[2] >= 0 && idx[2] < 45);
            ++used[idx[0]];
            e.Add(g_whorlPositions[idx[0]]);
            t.Add(g_whorlTexCoords[idx[2]], 2);
            ExpectUnit(g_whorlNormals[idx[1]], "whorl normal");
        }
    EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](int n) { return n > 0; }));
    ExpectNear3(g_whorlPositions[g_whorlGrid[7][2][0]], {0.068951f, -0.114618f, 0.494455f}, 0.0f, "pivot");
    ExpectNear3(g_whorlPositions[g_whorlGrid[0][2][0]], {-0.184401f, 0.133861f, 0.478162f}, 0.0f, "tip");
    ExpectExtent(e, {-0.20898f, -0.152734f, 0.424587f}, {0.099316f, 0.15272f, 0.5f}, 1e-6f, "whorl leaf");
    ExpectExtent(t, {0.017061f, 1.00586f, 0}, {0.39939f, 1.7067f, 0}, 1e-6f, "whorl texture", 2);
}

TEST(PlantTables, DiscLeafSharesTheFrondDiscAndClosesOnItsCentre)
{
    // The disc rim reuses the frond rim's positions and u for all 33 points.
    for (int j = 0; j <= 32; ++j) {
        const int16_t* idx = g_discRim[j];
        const float* p = g_discPositions[idx[0]];
        EXPECT_TRUE(p[0] == g_frondRim[j].x && p[1] == g_frondRim[j].y && p[2] == g_frondRim[j].z);
        EXPECT_EQ(g_discTexCoords[idx[2]][0], g_frondRim[j].u);
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(g_discRim[32][a], g_discRim[0][a]);
        EXPECT_EQ(g_discInner[8][a], g_discInner[0][a]);
    }
    // The disc centre lies exactly on the frond stalk's first point, row 0 column 0.
    ExpectNear3(g_discPositions[g_discCentrePosition], {0.014777f, 0.0226657f, -0.0458691f}, 0.0f, "centre");
    ExpectNear3(g_discPositions[g_discInner[0][0]], {-0.000832812f, 0.200024f, 0.0492021f}, 1e-6f, "inner 0");
    for (int k = 0; k < 9; ++k)
        ExpectUnit(g_discNormals[g_discCentreNormals[k]], "centre normal");
}

// ---- indexed meshes --------------------------------------------------------------

namespace {

// One expected mesh: its name, face and table counts, half extents about the origin, and u and v
// ranges.
struct IndexedSpec {
    const char* name;
    const IndexedMesh* mesh;
    int triangles, positions, normals, texCoords;
    float half[3];
    float u0, u1, v0, v1;
};

} // namespace

TEST(PlantTables, IndexedMeshesHaveTheirCountsExtentsAndValidIndices)
{
    const IndexedSpec specs[] = {
        {"static mesh 1", &g_staticMesh1, 901, 502, 827, 237, {0.5f, 0.435f, 0.3197f}, 0.5645f, 0.9941f, 1.2871f, 1.5567f},
        {"static mesh 2", &g_staticMesh2, 840, 492, 739, 280, {0.5f, 0.2464f, 0.2909f}, 0.5293f, 0.9941f, 1.0059f, 1.5567f},
        {"static mesh 3", &g_staticMesh3, 820, 455, 797, 143, {0.5f, 0.1639f, 0.2784f}, 0.7246f, 0.9941f, 1.2871f, 1.5567f},
        {"twig mesh", &g_twigMesh, 1120, 853, 1084, 48, {0.5f, 0.4154f, 0.2854f}, 0.6934f, 0.7651f, 1.1816f, 1.7653f},
        {"decoration mesh", &g_decorationMesh, 15419, 15142, 20709, 142, {0.4335f, 0.5f, 0.3903f}, 0.0059f, 0.3915f, 1.0059f, 1.9941f},
        {"upright mesh", &g_uprightMesh, 318, 168, 448, 30, {0.5f, 0.2804f, 0.4607f}, 0.334f, 0.5547f, 1.6699f, 1.8906f},
        {"flower cup", &g_flowerCupMesh, 2456, 1355, 1955, 266, {0.347373f, 0.341574f, 0.5f}, 0.00586f, 0.658203f, 1.01367f, 1.99414f},
    };
    for (const IndexedSpec& s : specs) {
        const IndexedMesh& m = *s.mesh;
        EXPECT_EQ(m.faceCount, s.triangles) << s.name;
        EXPECT_EQ(m.positionCount, s.positions) << s.name;
        EXPECT_EQ(m.normalCount, s.normals) << s.name;
        EXPECT_EQ(m.texCoordCount, s.texCoords) << s.name;
        std::vector<int> posUse(m.positionCount), nrmUse(m.normalCount), texUse(m.texCoordCount);
        bool inRange = true;
        // Each face holds 9 indices: three positions, three normals, then three texture
        // coordinates.
        for (int f = 0; f < m.faceCount; ++f)
            for (int k = 0; k < 3; ++k) {
                const int p = m.faces[f][k], n = m.faces[f][3 + k], t = m.faces[f][6 + k];
                inRange = inRange && p >= 0 && p < m.positionCount && n >= 0 && n < m.normalCount &&
                          t >= 0 && t < m.texCoordCount;
                // Once an index is out of range, inRange stays false and each later face breaks
                // before counting. No bad index ever reaches the use vectors.
                if (!inRange)
                    break;
                ++posUse[p], ++nrmUse[n], ++texUse[t];
            }
        ASSERT_TRUE(inRange) << s.name << ": an index lies outside its table";
        for (const auto* use : {&posUse, &nrmUse, &texUse})
            EXPECT_TRUE(std::all_of(use->begin(), use->end(), [](int n) { return n > 0; }))
                << s.name << ": a table entry is never used";
        Extent e, t;
        for (int i = 0; i < m.positionCount; ++i)
            e.Add(m.positions[i]);
        for (int i = 0; i < m.texCoordCount; ++i)
            t.Add(m.texCoords[i], 2);
        // Each axis must run from -half to +half, symmetric to within 1e-6.
        for (int a = 0; a < 3; ++a) {
            // Centred on the origin with the stated half extents.
            EXPECT_NEAR(e.hi[a], s.half[a], 0.00005f) << s.name << " axis " << a;
            EXPECT_NEAR(e.lo[a], -s.half[a], 0.00005f) << s.name << " axis " << a;
            EXPECT_NEAR(e.hi[a] + e.lo[a], 0.0f, 1e-6f) << s.name << " axis " << a;
        }
        const float longest = std::max({s.half[0], s.half[1], s.half[2]});
        // The largest maximum over all axes must equal the largest half extent.
        EXPECT_FLOAT_EQ(std::max({e.hi[0], e.hi[1], e.hi[2]}), longest) << s.name;
        ExpectExtent(t, {s.u0, s.v0, 0}, {s.u1, s.v1, 0}, 0.00005f, std::string(s.name) + " texture", 2);
        // Normals are scanned until the first one that is not unit length, so one failure is
        // reported per mesh.
        for (int i = 0; i < m.normalCount; ++i)
            if (std::fabs(std::sqrt(m.normals[i][0] * m.normals[i][0] + m.normals[i][1] * m.normals[i][1] +
                                    m.normals[i][2] * m.normals[i][2]) - 1.0f) > 1e-5f) {
                ADD_FAILURE() << s.name << ": normal " << i << " is not unit length";
                break;
            }
        // Table sizes must fit in int16_t, the type the face indices are compared with.
        EXPECT_LE(m.positionCount, 32767);
        EXPECT_LE(m.normalCount, 32767);
    }
}

TEST(PlantTables, IndexedMeshesKeepTheirPinnedFacesAndValues)
{
    const IndexedMesh& twig = g_twigMesh;
    // The first twig face is pinned as its three position, three normal and three texture indices.
    const int16_t twigFirst[9] = {2, 3, 0, 0, 1, 2, 0, 1, 2};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(twig.faces[0][k], twigFirst[k]) << k;
    ExpectNear3(twig.positions[0], {0.123244f, 0.397701f, -0.285356f}, 0.0f, "twig position 0");
    ExpectNear3(twig.normals[0], {0.398936f, -0.694509f, -0.598755f}, 0.0f, "twig normal 0");
    EXPECT_FLOAT_EQ(twig.texCoords[0][0], 0.764824f);
    EXPECT_FLOAT_EQ(twig.texCoords[0][1], 1.18164f);

    const IndexedMesh& cup = g_flowerCupMesh;
    const int16_t first[3][9] = {{0, 1, 2, 0, 1, 2, 0, 1, 2}, {0, 3, 1, 0, 3, 1, 0, 3, 1},
                                 {2, 4, 5, 2, 4, 5, 2, 4, 5}};
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(cup.faces[f][k], first[f][k]) << "cup face " << f;
    // The cup's last face is pinned as well, together with its first three faces.
    const int16_t last[9] = {1319, 1351, 1350, 1919, 1951, 1950, 230, 262, 261};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cup.faces[cup.faceCount - 1][k], last[k]);
    ExpectNear3(cup.positions[0], {-0.065701f, 0.170685f, 0.20562f}, 0.0f, "cup position 0");
    // A funnel: narrow at its foot, about 0.35 at the rim.
    float footRadius = 0, rimRadius = 0;
    // The foot radius is the largest distance from the axis among points with z below -0.49, and
    // the rim radius is the largest distance overall. The foot must lie between 0.08 and 0.2, and
    // the rim about 0.347.
    for (int i = 0; i < cup.positionCount; ++i) {
        const float r = std::hypot(cup.positions[i][0], cup.positions[i][1]);
        if (cup.positions[i][2] < -0.49f)
            footRadius = std::max(footRadius, r);
        rimRadius = std::max(rimRadius, r);
    }
    EXPECT_GT(footRadius, 0.08f);
    EXPECT_LT(footRadius, 0.2f);
    EXPECT_NEAR(rimRadius, 0.347f, 0.01f);
}
