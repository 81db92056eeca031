// Builds the mesh tables of the plant and decoration models from compact
// descriptions (shape recipes plus the values the parts must keep: pinned
// points, extents, counts) and writes them as one C++ source.
// usage: tidelume_gen_plant_meshes OUT.cpp
// (GEN_DEBUG=1 in the environment traces the search for surfaces that fit the
// indexed meshes' counts.)
//
// Everything is plain arithmetic, with no randomness beyond a fixed hash, so
// the output is the same on every run.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/gen_mesh_kit.h"

namespace {

using namespace meshgen;


// The inner-ring point that disc rim point j pairs with (as the models draw it).
int DiscInnerPointFor(int j)
{
    if (j == 0 || j == 32)
        return 0;
    if (j % 8 == 0)
        return j / 4;
    return (j / 8) * 2 + 1;
}


// ================================================================================
// Long-leaf plant: one leaf of two edges and ten rows.
// ================================================================================

std::vector<std::array<Point, 2>> LongLeaf()
{
    std::array<Point, 2> r0, r1, r9;
    r0[0] = {{0.474594, -0.0955728, 0.123621}, {}, 0.0058594, 1.00586};
    r0[1] = {{0.455239, -0.0796247, 0.126305}, {}, 0.0402699, 1.00586};
    r1[0] = {{0.372064, -0.0721637, 0.0743234}, {}, 0.212807, 1.29146};
    r1[1] = {{0.373986, -0.0449233, 0.0790058}, {}, 0.19336, 1.29146};
    r9[0] = {{-0.348159, -0.0395848, -0.17452}, {}, 0.254572, 1.88497};
    r9[1] = {{-0.499921, 0.0341764, -0.150126}, {}, 0.208468, 1.99414};
    std::vector<std::array<Point, 2>> rows(10);
    rows[0] = r0, rows[1] = r1, rows[9] = r9;

    const V3 c1 = Lerp(r1[0].p, r1[1].p, 0.5), c9 = Lerp(r9[0].p, r9[1].p, 0.5);
    const V3 d1 = (r1[0].p - r1[1].p) * 0.5, d9 = (r9[0].p - r9[1].p) * 0.5;
    const double peak = 3.0 / 8.0; // row 4 is the widest
    // Widest row: edge A at y -0.266383, edge B at y 0.266556.
    const double cyMid = (0.266556 - 0.266383) / 2, dyMid = -(0.266556 + 0.266383) / 2;
    const double uc1 = (r1[0].u + r1[1].u) / 2, uc9 = (r9[0].u + r9[1].u) / 2;
    const double hu1 = (r1[0].u - r1[1].u) / 2, hu9 = (r9[0].u - r9[1].u) / 2;
    const double ucMid = Lerp(uc1, uc9, peak);
    const double huMid = 0.391912 - ucMid;

    auto build = [&](double sag) {
        for (int i = 2; i <= 8; ++i) {
            const double s = (i - 1) / 8.0;
            V3 c = Lerp(c1, c9, s);
            V3 d = Lerp(d1, d9, s);
            c.y = Profile(c1.y, cyMid, c9.y, s, peak);
            d.y = Profile(d1.y, dyMid, d9.y, s, peak);
            c.z -= sag * std::sin(kPi * std::pow(s, 1.3));
            rows[i][0].p = c + d;
            rows[i][1].p = c - d;
            const double uc = Lerp(uc1, uc9, s);
            const double hu = Profile(hu1, huMid, hu9, s, peak);
            rows[i][0].u = uc + hu;
            rows[i][1].u = uc - hu;
            rows[i][0].v = Lerp(r1[0].v, r9[0].v, s);
            rows[i][1].v = Lerp(r1[1].v, r9[1].v, s);
        }
    };
    // The leaf sags until its lowest point is at z -0.216298.
    double lo = 0, hi = 0.5;
    for (int it = 0; it < 200; ++it) {
        const double mid = 0.5 * (lo + hi);
        build(mid);
        double zmin = 1;
        for (int i = 2; i <= 8; ++i)
            zmin = std::min({zmin, rows[i][0].p.z, rows[i][1].p.z});
        (zmin > -0.216298 ? lo : hi) = mid;
    }
    build(lo);
    for (int i = 2; i <= 8; ++i)
        for (auto& e : rows[i])
            if (e.p.z < -0.216298 + 1e-9)
                e.p.z = -0.216298;

    // Normals: across the leaf, facing the side the leaf's top faces.
    for (int i = 0; i < 10; ++i) {
        const V3 along = Lerp(rows[std::min(i + 1, 9)][0].p, rows[std::min(i + 1, 9)][1].p, 0.5) -
                         Lerp(rows[std::max(i - 1, 0)][0].p, rows[std::max(i - 1, 0)][1].p, 0.5);
        const V3 across = rows[i][1].p - rows[i][0].p;
        V3 n = Unit(Cross(along, across));
        if (n.z < 0)
            n = n * -1.0;
        rows[i][0].n = rows[i][1].n = n;
    }
    return rows;
}

// ================================================================================
// Frond plant (and the background group's disc leaf).
// ================================================================================

struct FrondData {
    Point stalk[8][4];
    Point rim[33];
    Point inner[9];
    Point stalkTop[9];
};

// Texture of the disc: a plane projection of x and y onto its rectangle.
void DiscTexture(Point& q)
{
    q.u = 0.424788 + (q.p.x + 0.493963) * (0.872151 - 0.424788) / (2 * 0.493963);
    q.v = 1.17383 + (q.p.y + 0.499944) * (1.53099 - 1.17383) / (0.5 + 0.499944);
}

FrondData Frond()
{
    FrondData f{};
    // Stalk: a tube of radius about 0.0145 along row 0's line; row 0 is the
    // side toward +y; the rows go around it in 45-degree steps.
    const V3 row0[4] = {{0.014777, 0.0226657, -0.0458691},
                        {0.023281, 0.0296598, -0.0943469},
                        {0.0318961, 0.0365883, -0.142805},
                        {0.0441879, 0.0470131, -0.215561}};
    const V3 axisDir = Unit(row0[3] - row0[0]);
    const V3 e0 = Perpendicular(axisDir, V3{0, 1, 0});
    const double radius = 0.0155;
    std::vector<V3> pts;
    std::vector<bool> pinned;
    for (int s = 0; s < 8; ++s) {
        for (int c = 0; c < 4; ++c) {
            const V3 centre = row0[c] - e0 * radius;
            const V3 out = RotateAbout(e0, axisDir, s * kPi / 4);
            V3 p = s == 0 ? row0[c] : centre + out * radius;
            f.stalk[s][c].p = p;
            f.stalk[s][c].n = out;
            f.stalk[s][c].u = 0.837891 + s * (0.994141 - 0.837891) / 7;
            f.stalk[s][c].v = 1.03711 + c * (1.16211 - 1.03711) / 3;
        }
    }
    f.stalk[7][2].p = f.stalk[7][1].p; // the stalk pinches there
    for (int s = 0; s < 8; ++s)
        for (int c = 0; c < 4; ++c) {
            if (s == 7 && c == 2)
                continue;
            pts.push_back(f.stalk[s][c].p);
            pinned.push_back(s == 0);
        }
    FitBox(pts, pinned, MakeBox({0.0021191, -0.0059193, -0.220242}, {0.0604193, 0.0470131, -0.0447162}),
           "frond stalk", 0.004);
    {
        size_t k = 0;
        for (int s = 0; s < 8; ++s)
            for (int c = 0; c < 4; ++c) {
                if (s == 7 && c == 2)
                    continue;
                f.stalk[s][c].p = pts[k++];
            }
        f.stalk[7][2] = f.stalk[7][1];
        f.stalk[7][2].u = f.stalk[7][1].u;
        f.stalk[7][2].v = 1.03711 + 2 * (1.16211 - 1.03711) / 3;
    }

    // Rim: 32 points around, lobed, rising on one side; pins at 0, 8, 16, 24.
    const V3 pins[4] = {{-0.0450139, 0.5, 0.20323},
                        {-0.493963, 0.0394337, 0.0888649},
                        {-0.0317793, -0.495375, 0.0683191},
                        {0.493963, -0.129941, 0.168093}};
    double ang[5], rad[5], zz[5];
    for (int k = 0; k < 4; ++k) {
        ang[k] = std::atan2(pins[k].y, pins[k].x);
        rad[k] = std::hypot(pins[k].x, pins[k].y);
        zz[k] = pins[k].z;
    }
    for (int k = 1; k < 4; ++k)
        while (ang[k] < ang[k - 1])
            ang[k] += 2 * kPi;
    ang[4] = ang[0] + 2 * kPi, rad[4] = rad[0], zz[4] = zz[0];
    // Control values every four points (radius and height), interpolated
    // with a periodic Catmull-Rom spline.
    const double rc[8] = {rad[0], 0.535, rad[1], 0.392, rad[2], 0.525, rad[3], 0.52};
    const double zc[8] = {zz[0], 0.16, zz[1], 0.0029563, zz[2], 0.12, zz[3], 0.24102};
    auto spline = [](const double* c, double x) {
        const int i = static_cast<int>(std::floor(x));
        const double t = x - i;
        auto at = [&](int k) { return c[((k % 8) + 8) % 8]; };
        const double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        return 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                      (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
    };
    std::vector<V3> rim(32);
    std::vector<bool> rimPinned(32, false);
    for (int j = 0; j < 32; ++j) {
        const int seg = j / 8;
        const double a = Lerp(ang[seg], ang[seg + 1], (j % 8) / 8.0);
        const double r = spline(rc, j / 4.0);
        rim[j] = {r * std::cos(a), r * std::sin(a), spline(zc, j / 4.0)};
        if (j % 8 == 0) {
            rim[j] = pins[j / 8];
            rimPinned[j] = true;
        }
    }
    FitBox(rim, rimPinned, MakeBox({-0.493963, -0.499944, 0.0029563}, {0.493963, 0.5, 0.24102}),
           "frond rim", 0.05);
    const V3 innerPos[8] = {{-0.0008328, 0.200024, 0.0492021}, {-0.184311, 0.196325, 0.0483564},
                            {-0.197591, 0.0171277, -0.0113498}, {-0.190439, -0.1666, -0.000456},
                            {-0.0103698, -0.203778, -0.0113498}, {0.16851, -0.219654, 0.0481831},
                            {0.202342, -0.0396431, 0.0492294}, {0.174471, 0.142609, 0.112952}};
    const V3 centre = row0[0];
    for (int j = 0; j <= 32; ++j)
        f.rim[j].p = rim[j % 32];
    for (int k = 0; k <= 8; ++k)
        f.inner[k].p = innerPos[k % 8];
    // Normals of the dish, facing up (+z).
    for (int j = 0; j < 32; ++j) {
        const V3 tangent = rim[(j + 1) % 32] - rim[(j + 31) % 32];
        const V3 radial = rim[j] - innerPos[DiscInnerPointFor(j)];
        V3 n = Unit(Cross(radial, tangent));
        if (n.z < 0)
            n = n * -1.0;
        f.rim[j].n = n;
    }
    f.rim[32].n = f.rim[0].n;
    for (int k = 0; k < 8; ++k) {
        const V3 tangent = innerPos[(k + 1) % 8] - innerPos[(k + 7) % 8];
        const V3 radial = innerPos[k] - centre;
        V3 n = Unit(Cross(radial, tangent));
        if (n.z < 0)
            n = n * -1.0;
        f.inner[k].n = n;
    }
    f.inner[8].n = f.inner[0].n;
    for (auto& q : f.rim)
        DiscTexture(q);
    for (auto& q : f.inner)
        DiscTexture(q);
    // Stalk-top ring: the stalk's column 0 closing the disc's centre.
    for (int k = 0; k <= 8; ++k) {
        f.stalkTop[k].p = f.stalk[k % 8][0].p;
        f.stalkTop[k].n = Unit(f.inner[k].n + V3{0, 0, 1.5});
        f.stalkTop[k].u = f.inner[k].u;
        f.stalkTop[k].v = f.inner[k].v;
    }
    return f;
}

// ================================================================================
// Rosette plant: seven stalks and eight blades.
// ================================================================================

struct StalkSpec {
    V3 root, tip;
    std::array<double, 3> lo, hi;
    int blade; // the blade whose root sits on this stalk
};
struct BladeSpec {
    int rings;
    V3 root, tip;
    std::array<double, 3> lo, hi;
    bool pointZeroAbove; // point 0's u above the midrib's
};

const StalkSpec kStalks[7] = {
    {{0.035, -0.109, -0.283}, {-0.234222, 0.0561697, -0.14649}, {-0.234, -0.113, -0.288}, {0.039, 0.056, -0.146}, 0},
    {{0.035, -0.109, -0.283}, {-0.104, -0.295, -0.207}, {-0.104, -0.295, -0.288}, {0.039, -0.106, -0.207}, 1},
    {{0.035, -0.109, -0.283}, {0.140, -0.305, -0.178}, {0.030, -0.305, -0.288}, {0.140, -0.106, -0.178}, 2},
    {{0.035, -0.109, -0.283}, {0.281, -0.051, -0.189}, {0.030, -0.113, -0.288}, {0.281, -0.051, -0.189}, 3},
    {{0.034, -0.108, -0.273}, {-0.075, -0.013, 0.069}, {-0.075, -0.114, -0.276}, {0.038, -0.013, 0.069}, 5},
    {{0.034, -0.108, -0.273}, {-0.153, -0.223, 0.040}, {-0.153, -0.223, -0.276}, {0.038, -0.104, 0.040}, 6},
    {{0.034, -0.108, -0.273}, {0.113, -0.332, -0.045}, {0.030, -0.332, -0.276}, {0.113, -0.104, -0.045}, 7},
};
const BladeSpec kBlades[8] = {
    {6, {-0.158589, 0.008943, -0.174491}, {-0.413528, 0.201978, -0.116153}, {-0.414, -0.058, -0.174}, {-0.101, 0.202, -0.079}, true},
    {6, {-0.051, -0.226, -0.221}, {-0.145, -0.410, -0.214}, {-0.188, -0.410, -0.221}, {0.020, -0.165, -0.169}, true},
    {7, {0.101, -0.232, -0.207}, {0.163, -0.425, -0.165}, {0.017, -0.425, -0.207}, {0.220, -0.178, -0.140}, false},
    {7, {0.196, -0.071, -0.211}, {0.427, -0.048, -0.179}, {0.161, -0.151, -0.211}, {0.427, 0.032, -0.156}, false},
    {7, {0.098, 0.025, -0.090}, {0.245, 0.232, 0.089}, {-0.006, -0.056, -0.090}, {0.245, 0.232, 0.091}, true},
    {7, {-0.038, -0.047, -0.011}, {-0.215, 0.055, 0.288}, {-0.215, -0.133, -0.022}, {0.038, 0.079, 0.288}, false},
    {6, {-0.100, -0.190, -0.031}, {-0.314, -0.355, 0.229}, {-0.314, -0.355, -0.036}, {-0.034, -0.118, 0.229}, false},
    {6, {0.089, -0.264, -0.103}, {0.201, -0.500, 0.064}, {0.020, -0.500, -0.103}, {0.201, -0.200, 0.069}, true},
};

const double kStalkU[8][6] = {
    {0.962396, 0.930652, 0.898908, 0.867163, 0.835419, 0.962396},
    {0.962396, 0.835419, 0.867163, 0.898908, 0.930652, 0.962396},
    {0.962396, 0.835419, 0.867163, 0.898908, 0.930652, 0.962396},
    {0.962396, 0.835419, 0.867163, 0.898908, 0.930652, 0.962396},
    {0.962396, 0.835419, 0.867163, 0.898908, 0.930652, 0.962396},
    {0.962396, 0.835419, 0.867163, 0.898908, 0.930652, 0.962396},
    {0.962396, 0.835419, 0.867163, 0.898908, 0.930652, 0.962396},
    {0.835419, 0.835419, 0.835419, 0.835419, 0.835419, 0.835419},
};
const double kStalkV[8] = {1.6767, 1.72749, 1.77828, 1.82907, 1.87986, 1.93065, 1.94335, 1.9624};

// Points are kept in table units; ranges given to three decimals are met
// exactly at those values.
std::vector<std::vector<std::array<Point, 6>>> RosetteStalks()
{
    std::vector<std::vector<std::array<Point, 6>>> out;
    for (int k = 0; k < 7; ++k) {
        const StalkSpec& sp = kStalks[k];
        const BladeSpec& bl = kBlades[sp.blade];
        // A gentle curve through the blade's root.
        const V3 chord = sp.tip - sp.root;
        const double tb = std::clamp(Dot(bl.root - sp.root, chord) / Dot(chord, chord), 0.3, 0.85);
        const V3 ctrl = (bl.root - sp.root * ((1 - tb) * (1 - tb)) - sp.tip * (tb * tb)) *
                        (1.0 / (2 * tb * (1 - tb)));
        std::vector<std::array<Point, 6>> rings(8);
        const double r0 = k == 0 ? 0.00577 : 0.0056;
        V3 e = {};
        for (int i = 0; i < 8; ++i) {
            const double t = i / 7.0;
            const V3 c = Bezier(sp.root, ctrl, sp.tip, t);
            V3 d = Unit(BezierTangent(sp.root, ctrl, sp.tip, t));
            if (i == 0) {
                // Stalk 1's point 0 is pinned; the others start from their top side.
                e = k == 0 ? Unit(V3{0.0345592, -0.106573, -0.277788} - sp.root)
                           : Perpendicular(d, V3{0, 0, 1});
                d = Unit(d - e * Dot(d, e));
            } else {
                e = Perpendicular(d, e);
            }
            const double r = r0 * std::pow(1 - t, 0.6);
            for (int j = 0; j < 6; ++j) {
                Point& q = rings[i][j];
                const V3 out = RotateAbout(e, d, (j % 5) * 2 * kPi / 5);
                q.p = i == 7 ? sp.tip : c + out * r;
                q.n = i == 7 ? V3{0, 0, 1} : out;
                q.u = kStalkU[i][j];
                q.v = kStalkV[i];
            }
        }
        if (k == 0) {
            rings[0][0].p = {0.0345592, -0.106573, -0.277788};
            rings[0][0].n = {0.454103, 0.0918947, 0.886197};
        }
        // Extents: ring 0's points (and the tip) set them.
        std::vector<V3> pts;
        std::vector<bool> pinned;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 5; ++j) {
                pts.push_back(rings[i][j].p);
                pinned.push_back(k == 0 && i == 0 && j == 0);
            }
        pts.push_back(sp.tip);
        pinned.push_back(true);
        FitBox(pts, pinned, MakeBox(sp.lo, sp.hi), "rosette stalk " + std::to_string(k + 1), 0.004, 3,
               0.0005);
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 5; ++j)
                rings[i][j].p = pts[i * 5 + j];
            rings[i][5] = rings[i][0];
        }
        out.push_back(rings);
    }
    return out;
}

std::vector<std::vector<std::array<Point, 5>>> RosetteBlades()
{
    std::vector<std::vector<std::array<Point, 5>>> out;
    for (int k = 0; k < 8; ++k) {
        const BladeSpec& b = kBlades[k];
        const int R = b.rings;
        const V3 chord = b.tip - b.root;
        // The blade arches up a little between root and tip, its midrib
        // staying below the top of its range.
        double lift = 0.25 * Len(chord);
        auto midribTop = [&](double l) {
            double top = -1e9;
            for (int i = 0; i <= 100; ++i)
                top = std::max(top, Bezier(b.root, Lerp(b.root, b.tip, 0.45) + V3{0, 0, l}, b.tip,
                                           i / 100.0).z);
            return top;
        };
        while (lift > 0 && midribTop(lift) > b.hi[2] - 0.002)
            lift -= 0.001;
        lift = std::max(lift, 0.0);
        const V3 ctrl = Lerp(b.root, b.tip, 0.45) + V3{0, 0, lift};
        auto profileAt = [](double t) { return Bump(t, 0.45) * 0.85 + 0.15 * (1 - t); };
        double profileMax = 0;
        for (int i = 0; i < R; ++i)
            profileMax = std::max(profileMax, profileAt(static_cast<double>(i) / (R - 1)));
        std::vector<std::array<Point, 5>> rings(R);
        std::vector<V3> pts, centres;
        std::vector<bool> pinned;
        const double halfWidthMax = 0.11 * Len(chord) + 0.02;
        for (int i = 0; i < R; ++i) {
            const double t = static_cast<double>(i) / (R - 1);
            const V3 c = Bezier(b.root, ctrl, b.tip, t);
            const V3 d = Unit(BezierTangent(b.root, ctrl, b.tip, t));
            // Width across the blade, tilted so the edges differ in height.
            V3 w = Unit(Cross(d, V3{0, 0, 1}));
            w = RotateAbout(w, d, 0.6);
            const V3 up = Unit(Cross(w, d));
            const double profile = profileAt(t) / profileMax;
            const double hw = halfWidthMax * profile;
            for (int j = 0; j < 5; ++j) {
                const double a = (j - 2) / 2.0;
                Point& q = rings[i][j];
                q.p = c + w * (a * hw) + up * (std::fabs(a) * hw * 0.2);
                q.u = 0.72565 + (b.pointZeroAbove ? -1 : 1) * a * 0.2194 * profile;
                q.v = Lerp(1.01135, 1.66685, t) - (j == 2 ? 0 : 0.0055 * (1 - t));
                pts.push_back(q.p);
                centres.push_back(c);
                pinned.push_back(j == 2);
            }
        }
        FitOffsets(pts, centres, pinned, MakeBox(b.lo, b.hi), "rosette blade " + std::to_string(k + 1),
                   0.0005);
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < 5; ++j)
                rings[i][j].p = pts[i * 5 + j];
        // Normals of the blade surface, facing up.
        Grid g(R, std::vector<Point>(5));
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < 5; ++j)
                g[i][j] = rings[i][j];
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < 5; ++j)
                rings[i][j].n = GridNormal(g, i, j, V3{0, 0, 1});
        if (k == 0) {
            rings[0][2].n = {-0.0234965, 0.486503, -0.873363};
            rings[5][2].n = {-0.621038, -0.39377, 0.677685};
        }
        out.push_back(rings);
    }
    return out;
}

// ================================================================================
// Red-stem plant: stem, pair leaf and tip leaf.
// ================================================================================

struct RedStemData {
    Point stem[6][6];
    Point pair[10][3];
    Point tip[7][3];
};

// A leaf of R rings of (edge, midrib, edge) around a midrib curve; ring 0 at
// the tip. Edges spread along `widthAt`, folded up a little; offsets are fitted
// to the box afterwards.
void BuildLeaf(std::vector<std::array<Point, 3>>& rings, const std::vector<V3>& midrib,
               const std::vector<double>& halfWidth, V3 up, const std::vector<bool>& pinnedRing,
               const std::vector<std::array<bool, 3>>& pinnedPoint, const Box& box,
               const std::string& what, double tol)
{
    const int R = static_cast<int>(midrib.size());
    std::vector<V3> pts, centres;
    std::vector<bool> pinned;
    for (int r = 0; r < R; ++r) {
        const V3 d = Unit(midrib[std::min(r + 1, R - 1)] - midrib[std::max(r - 1, 0)]);
        const V3 w = Unit(Cross(up, d));
        const V3 n = Unit(Cross(d, w));
        for (int j = 0; j < 3; ++j) {
            Point& q = rings[r][j];
            if (!pinnedRing[r] && !pinnedPoint[r][j]) {
                const double a = j - 1.0;
                q.p = midrib[r] + w * (a * halfWidth[r]) + n * (std::fabs(a) * halfWidth[r] * 0.25);
            }
            pts.push_back(q.p);
            centres.push_back(j == 1 || pinnedRing[r] || pinnedPoint[r][j] ? q.p : midrib[r]);
            pinned.push_back(pinnedRing[r] || pinnedPoint[r][j]);
        }
    }
    FitOffsets(pts, centres, pinned, box, what, tol);
    for (int r = 0; r < R; ++r)
        for (int j = 0; j < 3; ++j)
            rings[r][j].p = pts[r * 3 + j];
    Grid g(R, std::vector<Point>(3));
    for (int r = 0; r < R; ++r)
        for (int j = 0; j < 3; ++j)
            g[r][j] = rings[r][j];
    for (int r = 0; r < R; ++r)
        for (int j = 0; j < 3; ++j)
            rings[r][j].n = GridNormal(g, r, j, up);
}

RedStemData RedStem()
{
    RedStemData d{};
    // Stem: a leaning five-sided tube from the foot to the leaf node.
    const V3 v0 = {-0.0907943, 0.0160416, -0.489082};
    const double radius = 0.02115;
    const V3 top = {0.0566, 0.0264, 0.0147};
    V3 bottom = {-0.0716, 0.02675, -0.4945};
    for (int it = 0; it < 50; ++it) {
        // Put the bottom centre so that v0 lies on ring 0, square to the axis.
        const V3 axis = Unit(top - bottom);
        const V3 e = Perpendicular(axis, v0 - bottom);
        bottom = v0 - e * radius;
    }
    const V3 axis = Unit(top - bottom);
    const V3 e0 = Unit(v0 - bottom);
    std::vector<V3> pts;
    std::vector<bool> pinned;
    const double vAround[6] = {1.91211, 1.948, 1.87, 1.791, 1.85, 1.91211};
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        const V3 c = Lerp(bottom, top, t) + V3{0.004 * std::sin(kPi * t), 0, 0};
        for (int j = 0; j < 5; ++j) {
            const V3 out = RotateAbout(e0, axis, j * 2 * kPi / 5);
            Point& q = d.stem[i][j];
            q.p = c + out * radius;
            q.n = out;
            q.u = Lerp(0.724609, 0.154, t) + (j == 1 ? 0.102391 : 0.0);
            q.v = vAround[j];
            pts.push_back(q.p);
            pinned.push_back(i == 0 && j == 0);
        }
    }
    d.stem[0][0].p = v0;
    d.stem[0][0].n = {0.0324688, -0.987674, -0.15312};
    pts[0] = v0;
    FitBox(pts, pinned, MakeBox({-0.0926, 0.0056, -0.4995}, {0.0798, 0.0479, 0.0194}), "red stem",
           0.006, 3, 0.00005);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 5; ++j)
            d.stem[i][j].p = pts[i * 5 + j];
        d.stem[i][5] = d.stem[i][0];
    }

    // Pair leaf: tip (ring 0) out and up, base (ring 9) at the node.
    {
        std::vector<std::array<Point, 3>> rings(10);
        rings[9][0].p = {0.054944, 0.00958289, -0.0508006};
        rings[9][1].p = {0.0430999, 0.0328293, -0.0506896};
        rings[9][2].p = {0.0606446, 0.0455769, -0.050854};
        rings[0][0].p = {-0.350237, 0.154415, 0.220975};
        rings[0][1].p = {-0.3569, 0.1585, 0.2331};
        rings[0][2].p = {-0.3531, 0.1632, 0.2279};
        const V3 base = rings[9][1].p, tipP = rings[0][1].p;
        const V3 ctrl = Lerp(base, tipP, 0.5) + V3{0.04, 0, 0.12};
        std::vector<V3> midrib(10);
        std::vector<double> hw(10);
        for (int r = 0; r < 10; ++r) {
            const double t = 1.0 - r / 9.0; // 0 at the base, 1 at the tip
            midrib[r] = Bezier(base, ctrl, tipP, t);
            hw[r] = 0.062 * Bump(t, 0.42) + 0.019 * (1 - t);
        }
        std::vector<bool> pinnedRing(10, false);
        pinnedRing[9] = true;
        std::vector<std::array<bool, 3>> pinnedPoint(10, {false, false, false});
        pinnedPoint[0] = {true, true, true};
        BuildLeaf(rings, midrib, hw, V3{0.3, -0.1, 1}, pinnedRing, pinnedPoint,
                  MakeBox({-0.3569, -0.0205, -0.0509}, {0.0636, 0.2159, 0.2331}), "pair leaf",
                  0.00005);
        const double hwMax = *std::max_element(hw.begin(), hw.end());
        for (int r = 0; r < 10; ++r) {
            const double t = 1.0 - r / 9.0;
            const double spread = hw[r] / hwMax;
            for (int j = 0; j < 3; ++j) {
                Point& q = rings[r][j];
                q.v = Lerp(1.571, 1.994, t);
                q.u = 0.6375 + (j - 1.0) * 0.0765 * spread;
                d.pair[r][j] = q;
            }
        }
        d.pair[0][0].n = {-0.122614, 0.0828114, 0.988994};
        d.pair[0][0].u = 0.627694;
        d.pair[0][0].v = 1.9855;
        d.pair[0][2].v = 1.9855;
    }

    // Tip leaf: ring 0 is the pointed tip, ring 6 the base.
    {
        std::vector<std::array<Point, 3>> rings(7);
        const V3 tipP = {0.171785, 0.0271284, 0.25854};
        const V3 base = {0.0435, 0.0271, -0.0271};
        for (auto& q : rings[0])
            q.p = tipP;
        const V3 ctrl = Lerp(base, tipP, 0.5) + V3{-0.03, 0, 0.02};
        std::vector<V3> midrib(7);
        std::vector<double> hw(7);
        for (int r = 0; r < 7; ++r) {
            const double t = 1.0 - r / 6.0;
            midrib[r] = Bezier(base, ctrl, tipP, t);
            hw[r] = 0.04 * Bump(t, 0.4) + 0.01 * (1 - t);
        }
        std::vector<bool> pinnedRing(7, false);
        pinnedRing[0] = true;
        std::vector<std::array<bool, 3>> pinnedPoint(7, {false, false, false});
        BuildLeaf(rings, midrib, hw, V3{-0.9, 0, 0.4}, pinnedRing, pinnedPoint,
                  MakeBox({0.0435, -0.0135, -0.0271}, {0.1718, 0.0677, 0.2585}), "tip leaf",
                  0.00005);
        const double hwMax = *std::max_element(hw.begin(), hw.end());
        for (int r = 0; r < 7; ++r) {
            const double t = 1.0 - r / 6.0;
            for (int j = 0; j < 3; ++j) {
                Point& q = rings[r][j];
                q.v = Lerp(1.557, 1.780, t);
                q.u = 0.7805 + (j - 1.0) * 0.0555 * hw[r] / hwMax;
                d.tip[r][j] = q;
            }
        }
        for (auto& q : d.tip[0]) {
            q.p = tipP;
            q.n = {-0.510295, -0.852196, 0.115593};
            q.u = 0.780172;
            q.v = 1.78007;
        }
    }
    return d;
}

// ================================================================================
// Thin blade (anemone blade and filament): rings top, middle, base of three.
// ================================================================================

std::array<std::array<Point, 4>, 3> BladeRings()
{
    std::array<std::array<Point, 4>, 3> rings{};
    const V3 centres[3] = {{0.0183, -0.0563, 0.4985}, {-0.0471, -0.0338, 0.4440},
                           {-0.0500, -0.0158, 0.3537}};
    const double radius = 0.0022;
    const double v[3] = {1.93528, 1.82, 1.71694};
    const double u[3] = {0.318498, 0.364564, 0.410629};
    std::vector<V3> pts;
    std::vector<bool> pinned;
    for (int r = 0; r < 3; ++r) {
        const V3 d = Unit(centres[std::max(r - 1, 0)] - centres[std::min(r + 1, 2)]);
        const V3 e = Perpendicular(d, V3{1, 0, 0});
        for (int j = 0; j < 3; ++j) {
            Point& q = rings[r][j];
            const V3 out = RotateAbout(e, d, j * 2 * kPi / 3);
            q.p = centres[r] + out * radius;
            q.n = out;
            q.u = u[j];
            q.v = v[r];
        }
    }
    // Base point 2 is the pivot that the models bring to the origin.
    const V3 pivot = {-0.0484923, -0.0177504, 0.352539};
    rings[2][2].p = pivot;
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j) {
            pts.push_back(rings[r][j].p);
            pinned.push_back(r == 2 && j == 2);
        }
    FitBox(pts, pinned, MakeBox({-0.052027, -0.05841, 0.352539}, {0.020218, -0.013488, 0.5}),
           "blade rings", 0.004);
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < 3; ++j)
            rings[r][j].p = pts[r * 3 + j];
        rings[r][3] = rings[r][0];
    }
    return rings;
}

// ================================================================================
// Background plant group: stem tube and whorl leaf.
// ================================================================================

struct StemTubeData {
    std::vector<V3> positions, normals;
    std::vector<std::array<double, 2>> tex;
    int rings[51][6][3];
};

StemTubeData BackgroundStemTube()
{
    StemTubeData d{};
    const V3 ring0[5] = {{-0.0110735, -0.00334594, 0.499085}, {-0.00967712, -0.0105756, 0.5},
                         {-0.0161311, -0.0142195, 0.499651}, {-0.0215163, -0.00924204, 0.49852},
                         {-0.0183905, -0.00252176, 0.49817}};
    V3 c0{};
    for (const V3& p : ring0)
        c0 = c0 + p * 0.2;
    double angle0[5], rad0[5];
    for (int k = 0; k < 5; ++k) {
        angle0[k] = std::atan2(ring0[k].y - c0.y, ring0[k].x - c0.x);
        rad0[k] = std::hypot(ring0[k].x - c0.x, ring0[k].y - c0.y);
    }
    std::vector<bool> pinned;
    for (int q = 0; q < 51; ++q) {
        const double t = q / 50.0;
        // The centre drifts within 0.03 of the axis from top to bottom.
        const double phaseX = std::asin((c0.x - 0.00015) / 0.0234);
        const double phaseY = std::asin((c0.y - 0.0005) / 0.0184);
        const V3 c = {0.00015 + 0.0234 * std::sin(1.9 * kPi * t + phaseX),
                      0.0005 + 0.0184 * std::sin(1.9 * kPi * t + phaseY), Lerp(c0.z, -0.48997, t)};
        for (int k = 0; k < 5; ++k) {
            V3 p;
            if (q == 0) {
                p = ring0[k];
            } else {
                const double a = angle0[k] + 0.35 * t;
                const double r = Lerp(rad0[k], 0.0063, std::min(1.0, 4 * t));
                p = {c.x + r * std::cos(a), c.y + r * std::sin(a), c.z};
            }
            d.positions.push_back(p);
            pinned.push_back(q == 0);
        }
    }
    FitBox(d.positions, pinned, MakeBox({-0.029578, -0.024178, -0.48997}, {0.029931, 0.025158, 0.5}),
           "stem tube", 0.004);
    for (int q = 0; q < 51; ++q) {
        V3 c{};
        for (int k = 0; k < 5; ++k)
            c = c + d.positions[q * 5 + k] * 0.2;
        for (int k = 0; k < 5; ++k) {
            V3 n = d.positions[q * 5 + k] - c;
            n.z = 0;
            d.normals.push_back(Unit(n));
        }
    }
    // Texture: u steps of 1/64 or 1/32 around the ring, the step pattern
    // changing every five rings; v falls by 1/32 a ring and jumps back up
    // every sixth ring. Values in half-steps of 1/128 from the left edge.
    static const int kPatterns[6][6] = {{0, 2, 6, 8, 12, 14},  {3, 5, 9, 11, 15, 17},
                                        {7, 9, 11, 13, 15, 17}, {0, 4, 6, 10, 12, 16},
                                        {2, 4, 8, 12, 16, 18},  {5, 7, 9, 11, 13, 17}};
    std::map<std::pair<int, int>, int> texIndex;
    for (int q = 0; q < 51; ++q) {
        const int level = q % 6;
        const int* pattern = kPatterns[(q / 5) % 6];
        for (int k = 0; k < 6; ++k) {
            const auto key = std::make_pair(level, pattern[k]);
            auto found = texIndex.find(key);
            if (found == texIndex.end()) {
                found = texIndex.emplace(key, static_cast<int>(d.tex.size())).first;
                d.tex.push_back({0.837891 + pattern[k] * 0.0078125, 1.16211 - level * 0.03125});
            }
            d.rings[q][k][0] = q * 5 + k % 5;
            d.rings[q][k][1] = q * 5 + k % 5;
            d.rings[q][k][2] = found->second;
        }
    }
    if (d.tex.size() != 104)
        Die("stem tube: " + std::to_string(d.tex.size()) + " texture coordinates");
    return d;
}

struct WhorlData {
    std::vector<V3> positions;
    Point grid[9][5];
    int posIndex[9][5];
};

WhorlData WhorlLeaf()
{
    WhorlData d{};
    const V3 pivot = {0.068951, -0.114618, 0.494455};
    const V3 tip = {-0.184401, 0.133861, 0.478162};
    const V3 along = Unit(tip - pivot);
    const V3 across = Unit(Cross(V3{0, 0, 1}, along));
    const double length = Len(tip - pivot);
    // An oval from a little behind the pivot to the tip, hollowed toward its
    // middle column; row 0 at the tip, row 8 at the base.
    const double back = 0.03;
    std::vector<V3> pts;
    std::vector<bool> pinned;
    for (int r = 0; r < 9; ++r) {
        const double s = r == 8 ? -back / length : r == 7 ? 0.0 : 1.0 - r / 7.0;
        const double sOval = (s + back / length) / (1 + back / length); // 0..1 along the oval
        const double half = 0.115 * Bump(sOval, 0.55) + 0.015 * (1 - sOval);
        for (int c = 0; c < 5; ++c) {
            int cc = c;
            if (r == 0 || r == 8)
                cc = c == 1 ? 0 : c == 4 ? 3 : c; // the ends narrow to three points
            const double a = (cc - 2) / 2.0;
            const double hollow = 0.075 * (1 - a * a) * Bump(sOval, 0.5);
            V3 p = pivot + along * (s * length) + across * (a * half);
            p.z = 0.5 - hollow - 0.012 * (1 - std::fabs(a)) * (1 - Bump(sOval, 0.5));
            if (r >= 7 && c == 2)
                p = pivot;
            if (r == 0 && c == 2)
                p = tip;
            d.grid[r][c].p = p;
            d.grid[r][c].u = 0.2082255 + a * 0.1911645 * (half - 0.012) / 0.112 * (r == 0 || r == 8 ? 0.5 : 1);
            d.grid[r][c].v = Lerp(1.7067, 1.00586, r / 8.0);
        }
    }
    // Unique positions: 45 grid points less the four repeats at the ends and
    // the pivot shared by rows 7 and 8.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c) {
            const bool repeat = ((r == 0 || r == 8) && (c == 1 || c == 4)) || (r == 8 && c == 2);
            if (repeat)
                continue;
            d.posIndex[r][c] = static_cast<int>(pts.size());
            pts.push_back(d.grid[r][c].p);
            pinned.push_back(c == 2 && (r == 0 || r == 7));
        }
    for (int r : {0, 8}) {
        d.posIndex[r][1] = d.posIndex[r][0];
        d.posIndex[r][4] = d.posIndex[r][3];
    }
    d.posIndex[8][2] = d.posIndex[7][2];
    if (pts.size() != 40)
        Die("whorl leaf: " + std::to_string(pts.size()) + " positions");
    FitBox(pts, pinned, MakeBox({-0.20898, -0.152734, 0.424587}, {0.099316, 0.15272, 0.5}),
           "whorl leaf", 0.03);
    d.positions = pts;
    Grid g(9, std::vector<Point>(5));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c) {
            d.grid[r][c].p = pts[d.posIndex[r][c]];
            g[r][c] = d.grid[r][c];
        }
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c)
            d.grid[r][c].n = GridNormal(g, r, c, V3{0, 0, 1});
    // Texture range: u at the widest row, v at the ends.
    std::vector<V3> tex;
    std::vector<bool> noPin;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c) {
            tex.push_back({d.grid[r][c].u, d.grid[r][c].v, 0});
            noPin.push_back(false);
        }
    FitBox(tex, noPin, MakeBox({0.017061, 1.00586, 0}, {0.39939, 1.7067, 0}), "whorl texture", 0.05, 2);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c) {
            d.grid[r][c].u = tex[r * 5 + c].x;
            d.grid[r][c].v = tex[r * 5 + c].y;
        }
    return d;
}

// ================================================================================
// Indexed triangle meshes with exact counts.
// ================================================================================
//
// A recipe builds a raw surface (positions, triangles whose corners carry a
// texture parameter (s, t) in 0..1). The builder then brings it to the exact
// counts the tables must have without changing its shape: splitting an edge
// shared by two triangles at its midpoint adds one position and two triangles,
// splitting a border edge one position and one triangle. With K = 2P - T
// (border edges plus twice the Euler characteristic), a raw surface can be
// brought to (P, T) when P0 <= P, K0 <= K and P0 - K0 <= P - K.

struct Corner {
    int v = 0;
    double s = 0, t = 0;
};
struct Tri {
    Corner c[3];
};
struct RawMesh {
    std::vector<V3> pos;
    std::vector<Tri> tris;
    int P() const { return static_cast<int>(pos.size()); }
    int T() const { return static_cast<int>(tris.size()); }
    int K() const { return 2 * P() - T(); }
};

struct TubeRing {
    V3 centre;
    V3 e1, e2; // unit frame across the tube
    double radius;
    double t;  // texture parameter along
};

// Quad strips between consecutive rings (vertices shared around, the seam
// closed by index); optional pointed caps at the start and the end.
void AddTube(RawMesh& m, const std::vector<TubeRing>& rings, int sides, bool capStart, bool capEnd)
{
    const int base = m.P();
    for (const TubeRing& r : rings)
        for (int j = 0; j < sides; ++j) {
            const double a = 2 * kPi * j / sides;
            m.pos.push_back(r.centre + (r.e1 * std::cos(a) + r.e2 * std::sin(a)) * r.radius);
        }
    auto vid = [&](int ring, int j) { return base + ring * sides + (j % sides); };
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < sides; ++j) {
            const double s0 = static_cast<double>(j) / sides, s1 = static_cast<double>(j + 1) / sides;
            const Corner a{vid(i, j), s0, rings[i].t}, b{vid(i, j + 1), s1, rings[i].t};
            const Corner c{vid(i + 1, j + 1), s1, rings[i + 1].t}, d{vid(i + 1, j), s0, rings[i + 1].t};
            m.tris.push_back({{a, b, c}});
            m.tris.push_back({{a, c, d}});
        }
    auto cap = [&](int ring, const TubeRing& r, V3 dir, bool reverse) {
        const int apex = m.P();
        m.pos.push_back(r.centre + dir * (r.radius * 0.9));
        for (int j = 0; j < sides; ++j) {
            const double s0 = static_cast<double>(j) / sides, s1 = static_cast<double>(j + 1) / sides;
            const Corner a{vid(ring, j), s0, r.t}, b{vid(ring, j + 1), s1, r.t};
            const Corner p{apex, 0.5 * (s0 + s1), r.t};
            if (reverse)
                m.tris.push_back({{b, a, p}});
            else
                m.tris.push_back({{a, b, p}});
        }
    };
    if (capStart && rings.size() > 1)
        cap(0, rings.front(), Unit(rings.front().centre - rings[1].centre), true);
    if (capEnd && rings.size() > 1)
        cap(static_cast<int>(rings.size()) - 1, rings.back(),
            Unit(rings.back().centre - rings[rings.size() - 2].centre), false);
}

// A grid of rows x cols points from f(i, j) (an open sheet).
void AddSheet(RawMesh& m, int rows, int cols, const std::function<V3(double, double)>& f)
{
    const int base = m.P();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m.pos.push_back(f(static_cast<double>(i) / (rows - 1), static_cast<double>(j) / (cols - 1)));
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < cols; ++j) {
            auto c = [&](int ii, int jj) {
                return Corner{base + ii * cols + jj, static_cast<double>(jj) / (cols - 1),
                              static_cast<double>(ii) / (rows - 1)};
            };
            m.tris.push_back({{c(i, j), c(i, j + 1), c(i + 1, j + 1)}});
            m.tris.push_back({{c(i, j), c(i + 1, j + 1), c(i + 1, j)}});
        }
}

// Rings along a path of points with radii, frames carried along the path.
std::vector<TubeRing> RingsAlong(const std::vector<V3>& path, const std::vector<double>& radius,
                                 double t0, double t1, V3 hint)
{
    std::vector<TubeRing> rings;
    V3 e1 = hint;
    for (size_t i = 0; i < path.size(); ++i) {
        const V3 d = Unit(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        e1 = Perpendicular(d, e1);
        const V3 e2 = Cross(d, e1);
        const double t = path.size() > 1 ? Lerp(t0, t1, static_cast<double>(i) / (path.size() - 1)) : t0;
        rings.push_back({path[i], e1, e2, radius[i], t});
    }
    return rings;
}

using EdgeKey = std::pair<int, int>;
EdgeKey Key(int a, int b) { return a < b ? EdgeKey{a, b} : EdgeKey{b, a}; }

// Splits `count` edges of the wanted kind (shared by two triangles, or on the
// border), spread evenly over the mesh, none touching another split's triangles.
void SplitEdges(RawMesh& m, int count, bool border)
{
    while (count > 0) {
        std::map<EdgeKey, std::vector<std::pair<int, int>>> edges; // -> (tri, corner of edge start)
        for (int f = 0; f < m.T(); ++f)
            for (int k = 0; k < 3; ++k)
                edges[Key(m.tris[f].c[k].v, m.tris[f].c[(k + 1) % 3].v)].push_back({f, k});
        std::vector<EdgeKey> candidates;
        for (const auto& [key, uses] : edges)
            if (static_cast<int>(uses.size()) == (border ? 1 : 2))
                candidates.push_back(key);
        if (candidates.empty())
            Die(std::string("no ") + (border ? "border" : "inner") + " edge to split");
        std::vector<bool> touched(m.T(), false);
        const double stride = std::max(1.0, static_cast<double>(candidates.size()) / count);
        int done = 0;
        for (double x = 0.5 * stride; x < candidates.size() && done < count; x += stride) {
            const EdgeKey key = candidates[static_cast<size_t>(x)];
            const auto& uses = edges[key];
            bool free = true;
            for (const auto& use : uses)
                free = free && !touched[use.first];
            if (!free)
                continue;
            const int mid = m.P();
            m.pos.push_back(Lerp(m.pos[key.first], m.pos[key.second], 0.5));
            for (const auto& [f, k] : uses) {
                touched[f] = true;
                const Tri old = m.tris[f];
                const Corner& a = old.c[k];
                const Corner& b = old.c[(k + 1) % 3];
                const Corner& c = old.c[(k + 2) % 3];
                const Corner mc{mid, 0.5 * (a.s + b.s), 0.5 * (a.t + b.t)};
                m.tris[f] = {{a, mc, c}};
                m.tris.push_back({{mc, b, c}});
                touched.push_back(true);
            }
            ++done;
        }
        count -= done;
    }
}

void FitCounts(RawMesh& m, int P, int T, const std::string& what)
{
    const int dp = P - m.P(), K = 2 * P - T;
    const int borderSplits = K - m.K(), innerSplits = dp - borderSplits;
    if (dp < 0 || borderSplits < 0 || innerSplits < 0)
        Die(what + ": raw surface P=" + std::to_string(m.P()) + " T=" + std::to_string(m.T()) +
            " cannot be brought to P=" + std::to_string(P) + " T=" + std::to_string(T));
    SplitEdges(m, borderSplits, true);
    SplitEdges(m, innerSplits, false);
    if (m.P() != P || m.T() != T)
        Die(what + ": counts after splitting are wrong");
}

struct MeshTarget {
    std::string name;
    int T, P, N, X;
    double half[3];
    double u0, u1, v0, v1;
    int texCols, texRows;
};

struct IndexedOut {
    std::vector<std::array<int, 9>> faces;
    std::vector<V3> positions, normals;
    std::vector<std::array<double, 2>> tex;
};

// Pinned facts of a table: the first faces and last face to take, or values.
struct MeshPins {
    // Flower cup: faces 0..2 form (0,1,2) (0,3,1) (2,4,5) in all three index
    // sets, position 0 at `firstPosition`; the last face is given.
    bool cupPattern = false;
    V3 firstPosition;
    std::array<int, 9> lastFace{};
    // Twig: face 0 is (2,3,0, 0,1,2, 0,1,2) with position 0, normal 0 and
    // texture coordinate 0 given.
    bool twigPattern = false;
    V3 position0, normal0;
    double tex0[2] = {0, 0};
};

IndexedOut BuildIndexed(RawMesh m, const MeshTarget& tg, const MeshPins& pins)
{
    FitCounts(m, tg.P, tg.T, tg.name);
    // Centre on the origin with the exact half extents.
    V3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (const V3& p : m.pos)
        for (int a = 0; a < 3; ++a)
            lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    for (V3& p : m.pos)
        for (int a = 0; a < 3; ++a)
            p[a] = (p[a] - 0.5 * (lo[a] + hi[a])) / (0.5 * (hi[a] - lo[a])) * tg.half[a];
    for (V3& p : m.pos)
        for (int a = 0; a < 3; ++a)
            if (std::fabs(std::fabs(p[a]) - tg.half[a]) < 1e-9)
                p[a] = p[a] < 0 ? -tg.half[a] : tg.half[a];

    // Pinned positions (snap the nearest vertex).
    auto nearest = [&](V3 target) {
        int best = 0;
        for (int i = 1; i < m.P(); ++i)
            if (Len(m.pos[i] - target) < Len(m.pos[best] - target))
                best = i;
        return best;
    };

    // Smooth normals per position, area weighted.
    std::vector<V3> faceNormal(m.T());
    std::vector<V3> smooth(m.P(), V3{0, 0, 0});
    std::vector<int> refs(m.P(), 0);
    for (int f = 0; f < m.T(); ++f) {
        const Tri& t = m.tris[f];
        const V3 n = Cross(m.pos[t.c[1].v] - m.pos[t.c[0].v], m.pos[t.c[2].v] - m.pos[t.c[0].v]);
        faceNormal[f] = Unit(n);
        for (const Corner& c : t.c) {
            smooth[c.v] = smooth[c.v] + n;
            ++refs[c.v];
        }
    }
    for (int i = 0; i < m.P(); ++i) {
        if (refs[i] == 0)
            Die(tg.name + ": unused position");
        smooth[i] = Len(smooth[i]) > 1e-15 ? Unit(smooth[i]) : V3{0, 0, 1};
    }

    // Choose the faces that the pins place first and last.
    std::vector<int> first, lastFaces;
    std::vector<std::array<int, 3>> rot(m.T(), {0, 1, 2}); // corner order as written
    auto rotateTo = [&](int f, int startCorner) {
        rot[f] = {startCorner, (startCorner + 1) % 3, (startCorner + 2) % 3};
    };
    auto cornerV = [&](int f, int k) { return m.tris[f].c[rot[f][k]].v; };
    std::map<int, std::vector<std::pair<int, int>>> facesOf; // vertex -> (face, corner)
    for (int f = 0; f < m.T(); ++f)
        for (int k = 0; k < 3; ++k)
            facesOf[m.tris[f].c[k].v].push_back({f, k});

    if (pins.cupPattern) {
        const int a = nearest(pins.firstPosition);
        m.pos[a] = pins.firstPosition;
        bool found = false;
        for (const auto& [f0, k0] : facesOf[a]) {
            rotateTo(f0, k0);
            const int b = cornerV(f0, 1), c = cornerV(f0, 2);
            // F1 holds the edge b -> a.
            for (const auto& [f1, k1] : facesOf[a]) {
                if (f1 == f0)
                    continue;
                const Tri& t1 = m.tris[f1];
                if (t1.c[(k1 + 2) % 3].v != b)
                    continue;
                rotateTo(f1, k1);
                const int d = cornerV(f1, 1);
                for (const auto& [f2, k2] : facesOf[c]) {
                    if (f2 == f0 || f2 == f1)
                        continue;
                    rotateTo(f2, k2);
                    const int e = cornerV(f2, 1), g = cornerV(f2, 2);
                    const std::set<int> used{a, b, c, d};
                    if (used.count(e) || used.count(g))
                        continue;
                    first = {f0, f1, f2};
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
            if (found)
                break;
        }
        if (!found)
            Die(tg.name + ": no faces for the first pattern");
    }
    if (pins.twigPattern) {
        const int p0 = nearest(pins.position0);
        m.pos[p0] = pins.position0;
        int best = -1;
        double bestDot = -2;
        for (const auto& [f, k] : facesOf[p0]) {
            const int c0 = m.tris[f].c[(k + 1) % 3].v; // p0 at corner 2
            const double dt = Dot(smooth[c0], pins.normal0);
            if (dt > bestDot)
                bestDot = dt, best = f, rotateTo(f, (k + 1) % 3);
        }
        for (const auto& [f, k] : facesOf[p0])
            if (f == best)
                rotateTo(f, (k + 1) % 3);
        first = {best};
        smooth[cornerV(best, 0)] = pins.normal0;
    }

    // Texture coordinate lattice: texCols x texRows entries, the last row
    // partial, spanning the ranges exactly.
    auto latticeId = [&](double s, double t) {
        const int col = static_cast<int>(std::lround(std::clamp(s, 0.0, 1.0) * (tg.texCols - 1)));
        const int row = static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (tg.texRows - 1)));
        return std::min(row * tg.texCols + col, tg.X - 1);
    };
    std::vector<std::array<double, 2>> latticeValue(tg.X);
    for (int id = 0; id < tg.X; ++id) {
        const int row = id / tg.texCols, col = id % tg.texCols;
        latticeValue[id] = {Lerp(tg.u0, tg.u1, static_cast<double>(col) / (tg.texCols - 1)),
                            Lerp(tg.v0, tg.v1, static_cast<double>(row) / (tg.texRows - 1))};
    }

    // Per corner: normal entry (smooth per position, or an extra crease
    // normal) and texture entry.
    std::vector<std::array<int, 3>> cornerNormal(m.T()), cornerTex(m.T());
    std::vector<V3> normals = smooth;
    for (int f = 0; f < m.T(); ++f)
        for (int k = 0; k < 3; ++k) {
            cornerNormal[f][k] = m.tris[f].c[k].v;
            cornerTex[f][k] = latticeId(m.tris[f].c[k].s, m.tris[f].c[k].t);
        }
    std::set<int> protectedFaces(first.begin(), first.end());
    // The last face of the cup: pick one well away from the first ones.
    int lastFace = -1;
    if (pins.cupPattern) {
        for (int f = m.T() - 1; f >= 0 && lastFace < 0; --f) {
            if (protectedFaces.count(f))
                continue;
            std::set<int> vs;
            for (const Corner& c : m.tris[f].c)
                vs.insert(c.v);
            std::set<int> ts;
            for (int k = 0; k < 3; ++k)
                ts.insert(cornerTex[f][k]);
            bool clash = false;
            for (int pf : first)
                for (int k = 0; k < 3; ++k)
                    clash = clash || vs.count(m.tris[pf].c[k].v) || ts.count(cornerTex[pf][k]);
            if (vs.size() == 3 && ts.size() == 3 && !clash)
                lastFace = f;
        }
        if (lastFace < 0)
            Die(tg.name + ": no last face");
        protectedFaces.insert(lastFace);
        lastFaces = {lastFace};
    }
    // Extra normals: creases at corners spread over the mesh, never taking the
    // last smooth use of a position, never on the pinned faces.
    {
        std::vector<int> smoothUses(refs);
        int need = tg.N - m.P();
        if (need < 0)
            Die(tg.name + ": fewer normals than positions");
        const int total = m.T() * 3;
        const double stride = static_cast<double>(total) / std::max(need, 1);
        std::vector<bool> creased(total, false);
        for (int pass = 0; pass < 8 && need > 0; ++pass)
            for (double x = pass * stride / 8; x < total && need > 0; x += stride) {
                const int idx = static_cast<int>(x);
                const int f = idx / 3, k = idx % 3;
                if (creased[idx] || protectedFaces.count(f))
                    continue;
                const int v = m.tris[f].c[k].v;
                if (smoothUses[v] < 2)
                    continue;
                --smoothUses[v];
                creased[idx] = true;
                cornerNormal[f][k] = static_cast<int>(normals.size());
                normals.push_back(Unit(smooth[v] * 0.65 + faceNormal[f] * 0.35));
                --need;
            }
        if (need > 0)
            Die(tg.name + ": not enough corners for the normals");
    }
    // Pinned faces use distinct texture entries; shared vertices keep one.
    if (pins.cupPattern || pins.twigPattern) {
        std::map<int, int> texOfVertex;
        std::set<int> taken;
        for (int f : first)
            for (int k = 0; k < 3; ++k) {
                const int v = m.tris[f].c[rot[f][k]].v;
                int& t = cornerTex[f][rot[f][k]];
                auto found = texOfVertex.find(v);
                if (found != texOfVertex.end()) {
                    t = found->second;
                    continue;
                }
                int id = t, step = 0;
                while (taken.count(id)) {
                    ++step;
                    id = std::clamp(t + ((step % 2) ? (step + 1) / 2 : -(step / 2)), 0, tg.X - 1);
                }
                t = id;
                taken.insert(id);
                texOfVertex[v] = id;
            }
    }

    // Face order and labels: forced labels first, then first appearance.
    std::vector<int> order;
    std::vector<bool> placed(m.T(), false);
    for (int f : first)
        order.push_back(f), placed[f] = true;
    for (int f : lastFaces)
        placed[f] = true;
    for (int f = 0; f < m.T(); ++f)
        if (!placed[f])
            order.push_back(f);
    for (int f : lastFaces)
        order.push_back(f);

    auto label = [&](int count, const std::map<int, int>& forced,
                     const std::function<int(int, int)>& entryOf) {
        std::vector<int> map(count, -1);
        std::vector<bool> usedLabel(count, false);
        for (const auto& [entry, lab] : forced) {
            map[entry] = lab;
            usedLabel[lab] = true;
        }
        int next = 0;
        for (int f : order)
            for (int k = 0; k < 3; ++k) {
                const int e = entryOf(f, rot[f][k]);
                if (map[e] >= 0)
                    continue;
                while (usedLabel[next])
                    ++next;
                map[e] = next;
                usedLabel[next] = true;
            }
        for (int e = 0; e < count; ++e)
            if (map[e] < 0)
                Die(tg.name + ": an entry is never used");
        return map;
    };
    std::map<int, int> forcedPos, forcedNormal, forcedTex;
    if (pins.twigPattern) {
        const int f = first[0];
        forcedPos = {{cornerV(f, 0), 2}, {cornerV(f, 1), 3}, {cornerV(f, 2), 0}};
        for (int k = 0; k < 3; ++k) {
            forcedNormal[cornerNormal[f][rot[f][k]]] = k;
            forcedTex[cornerTex[f][rot[f][k]]] = k;
        }
    }
    if (pins.cupPattern) {
        const int f = lastFace;
        for (int k = 0; k < 3; ++k) {
            forcedPos[cornerV(f, k)] = pins.lastFace[k];
            forcedNormal[cornerNormal[f][rot[f][k]]] = pins.lastFace[3 + k];
            forcedTex[cornerTex[f][rot[f][k]]] = pins.lastFace[6 + k];
        }
    }
    const auto posMap = label(m.P(), forcedPos, [&](int f, int k) { return m.tris[f].c[k].v; });
    const auto nrmMap = label(static_cast<int>(normals.size()), forcedNormal,
                              [&](int f, int k) { return cornerNormal[f][k]; });
    const auto texMap = label(tg.X, forcedTex, [&](int f, int k) { return cornerTex[f][k]; });

    IndexedOut out;
    out.positions.resize(m.P());
    out.normals.resize(normals.size());
    out.tex.resize(tg.X);
    for (int i = 0; i < m.P(); ++i)
        out.positions[posMap[i]] = m.pos[i];
    for (size_t i = 0; i < normals.size(); ++i)
        out.normals[nrmMap[i]] = normals[i];
    for (int i = 0; i < tg.X; ++i)
        out.tex[texMap[i]] = latticeValue[i];
    if (pins.twigPattern) {
        out.tex[0] = {pins.tex0[0], pins.tex0[1]};
        out.normals[0] = pins.normal0;
    }
    for (int f : order) {
        std::array<int, 9> face{};
        for (int k = 0; k < 3; ++k) {
            const int ck = rot[f][k];
            face[k] = posMap[m.tris[f].c[ck].v];
            face[3 + k] = nrmMap[cornerNormal[f][ck]];
            face[6 + k] = texMap[cornerTex[f][ck]];
        }
        out.faces.push_back(face);
    }
    if (static_cast<int>(out.normals.size()) != tg.N)
        Die(tg.name + ": normal count");
    return out;
}

// ---- recipes of the indexed meshes ---------------------------------------------------

// Searches a recipe's ring density and cut spacing for a raw surface that can
// be brought to the target counts, preferring the fewest added positions.
RawMesh FitRecipe(const MeshTarget& tg, double dMin, double dMax, const std::vector<int>& cuts,
                  const std::function<RawMesh(double, int)>& recipe)
{
    const int K = 2 * tg.P - tg.T;
    RawMesh best;
    int bestDp = -1;
    for (int cut : cuts)
        for (int i = 0; i <= 400; ++i) {
            const double d = Lerp(dMin, dMax, i / 400.0);
            RawMesh m = recipe(d, cut);
            const int dp = tg.P - m.P();
            if (std::getenv("GEN_DEBUG") && i % 40 == 0)
                std::fprintf(stderr, "%s d=%.2f cut=%d P=%d T=%d K=%d  (P-K=%d vs %d, K vs %d)\n",
                             tg.name.c_str(), d, cut, m.P(), m.T(), m.K(), m.P() - m.K(),
                             tg.P - K, K);
            if (dp < 0 || m.K() > K || m.P() - m.K() > tg.P - K)
                continue;
            if (bestDp < 0 || dp < bestDp) {
                bestDp = dp;
                best = std::move(m);
            }
        }
    if (bestDp < 0)
        Die(tg.name + ": no raw surface fits the counts");
    return best;
}

// Tubes along a branch path, cut into separate pieces of `cut` segments.
void AddBranchTube(RawMesh& m, const std::vector<TubeRing>& rings, int sides, int cut,
                   bool capStart, bool capEnd)
{
    const int n = static_cast<int>(rings.size());
    for (int a = 0; a < n - 1; a += cut) {
        const int b = std::min(a + cut, n - 1);
        std::vector<TubeRing> piece(rings.begin() + a, rings.begin() + b + 1);
        AddTube(m, piece, sides, capStart && a == 0, capEnd && b == n - 1);
    }
}

struct BranchSpec {
    V3 start, dir;
    double length, r0, r1;
    int depth;
    double t0;
};

// A path of points along a branch that bends smoothly and a little unevenly.
std::vector<V3> BranchPath(const BranchSpec& b, double density, int seed, double wobble)
{
    const int n = std::max(2, static_cast<int>(std::lround(b.length * density)) + 1);
    std::vector<V3> path;
    V3 p = b.start, d = Unit(b.dir);
    const V3 side = Perpendicular(d, V3{0.3, 0.5, 0.8});
    const double bendA = (Hash01(seed, 1) - 0.5) * wobble, bendB = (Hash01(seed, 2) - 0.5) * wobble;
    for (int i = 0; i < n; ++i) {
        path.push_back(p);
        const double step = b.length / (n - 1);
        d = Unit(d + side * (bendA * step) + Cross(d, side) * (bendB * step));
        p = p + d * step;
    }
    return path;
}

RawMesh CupRecipe()
{
    RawMesh m;
    // Funnel: 9 rings of 32, an oval foot widening to the rim, whose edge
    // rises in six small points.
    const int sides = 32, rings = 9;
    for (int i = 0; i < rings; ++i) {
        const double t = i / 8.0;
        for (int j = 0; j < sides; ++j) {
            const double th = 2 * kPi * j / sides;
            const double foot = 0.14 + 0.05 * std::cos(2 * th);
            const double r = foot + (0.35 - foot) * std::pow(t, 1.6);
            const double z = -0.5 + 0.92 * t + (i == rings - 1 ? 0.08 * 0.5 * (1 + std::cos(6 * th)) : 0.0);
            m.pos.push_back({r * std::cos(th), 0.984 * r * std::sin(th), z});
        }
    }
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            auto c = [&](int ii, int jj) {
                return Corner{ii * sides + jj % sides, static_cast<double>(jj) / sides, ii / 8.0};
            };
            m.tris.push_back({{c(i, j), c(i + 1, j), c(i + 1, j + 1)}});
            m.tris.push_back({{c(i, j), c(i + 1, j + 1), c(i, j + 1)}});
        }
    // Twelve knobs on short stalks inside the rim: eleven in a ring, one near
    // the centre. Knob 0 stands where the table's first position is.
    for (int k = 0; k < 12; ++k) {
        const double a = (111.0 + k * 360.0 / 11) * kPi / 180;
        const V3 foot = k < 11 ? V3{0.1955 / 0.9925 * std::cos(a), 0.1955 / 0.9925 * std::sin(a), 0.19}
                               : V3{0.02, 0.012, 0.02};
        const double height = k < 11 ? 0.16 : 0.24;
        const V3 lean = k < 11 ? V3{0.35 * std::cos(a), 0.35 * std::sin(a), 1} : V3{0, 0, 1};
        std::vector<V3> path;
        std::vector<double> radius;
        for (int i = 0; i < 7; ++i) {
            const double h = i / 6.0;
            path.push_back(foot + Unit(lean) * (height * h));
            radius.push_back(0.012 + 0.02 * Bump(h, 0.75));
        }
        const auto tubeRings = RingsAlong(path, radius, 0.0, 1.0, V3{std::cos(a), std::sin(a), 0});
        const size_t firstTri = m.tris.size();
        AddTube(m, tubeRings, 12, false, true);
        // Knobs take their texture from the upper, flower-coloured rows.
        for (size_t f = firstTri; f < m.tris.size(); ++f)
            for (Corner& c : m.tris[f].c)
                c.t = 0.6 + 0.4 * c.t, c.s *= 11.0 / 29.0;
    }
    return m;
}

RawMesh TwigRecipe(double density, int cut)
{
    RawMesh m;
    const int sides = 6;
    std::vector<BranchSpec> branches = {
        {{-0.5, -0.12, 0.0}, {1, 0.3, 0.05}, 1.05, 0.055, 0.02, 0, 0.0},
        {{-0.2, -0.03, 0.0}, {0.3, 0.8, 0.35}, 0.45, 0.032, 0.008, 1, 0.3},
        {{0.05, 0.05, 0.01}, {0.2, -0.8, -0.3}, 0.4, 0.028, 0.008, 1, 0.5},
        {{0.28, 0.12, 0.02}, {0.4, 0.6, -0.35}, 0.3, 0.022, 0.006, 1, 0.7},
        {{-0.08, 0.25, 0.13}, {-0.3, 0.7, 0.4}, 0.22, 0.015, 0.005, 2, 0.6},
    };
    int seed = 0;
    for (const BranchSpec& b : branches) {
        const auto path = BranchPath(b, density, ++seed, 0.6);
        std::vector<double> radius;
        for (size_t i = 0; i < path.size(); ++i)
            radius.push_back(Lerp(b.r0, b.r1, static_cast<double>(i) / (path.size() - 1)));
        const auto rings = RingsAlong(path, radius, b.t0 * 0.3, 1.0, V3{0, 0, 1});
        AddBranchTube(m, rings, sides, cut, true, true);
    }
    return m;
}

RawMesh DecorationRecipe(double density, int cut)
{
    // A branching coral: three trunks from the base forking four times.
    RawMesh m;
    const int sides = 8;
    std::vector<BranchSpec> todo = {
        {{0.0, 0.0, -0.39}, {0.05, 0.1, 1}, 0.22, 0.06, 0.045, 0, 0.0},
        {{0.08, -0.15, -0.39}, {0.3, -0.5, 1}, 0.18, 0.05, 0.04, 0, 0.0},
        {{-0.1, 0.12, -0.39}, {-0.35, 0.45, 1}, 0.2, 0.05, 0.04, 0, 0.0},
    };
    int seed = 100;
    while (!todo.empty()) {
        const BranchSpec b = todo.back();
        todo.pop_back();
        const auto path = BranchPath(b, density, ++seed, 0.8);
        std::vector<double> radius;
        for (size_t i = 0; i < path.size(); ++i)
            radius.push_back(Lerp(b.r0, b.r1, static_cast<double>(i) / (path.size() - 1)));
        const double t1 = std::min(1.0, b.t0 + b.length / 0.75);
        const bool tip = b.depth == 4;
        if (tip) // the tips taper to a point
            radius.back() = 0.04 * b.r1;
        const auto rings = RingsAlong(path, radius, b.t0, t1, V3{1, 0, 0});
        AddBranchTube(m, rings, sides, cut, false, false);
        if (tip)
            continue;
        const V3 end = path.back();
        const V3 d = Unit(path.back() - path[path.size() - 2]);
        const int forks = (Hash01(seed, 7) < 0.45) ? 3 : 2;
        const V3 side = Perpendicular(d, V3{Hash01(seed, 3) - 0.5, Hash01(seed, 4) - 0.5, 0.2});
        for (int k = 0; k < forks; ++k) {
            const double turn = 2 * kPi * k / forks + Hash01(seed, 5) * 2;
            const V3 out = RotateAbout(side, d, turn);
            V3 nd = Unit(d * 1.2 + out * 0.75 + V3{0, 0, 0.25});
            todo.push_back({end, nd, b.length * (0.82 + 0.1 * Hash01(seed, k + 10)), b.r1,
                            b.r1 * 0.72, b.depth + 1, t1});
        }
    }
    return m;
}

RawMesh DomeRecipe(int sides, int latitudes, double lean)
{
    RawMesh m;
    std::vector<V3> path;
    std::vector<double> radius;
    for (int i = 0; i < latitudes; ++i) {
        const double h = static_cast<double>(i) / latitudes;
        path.push_back({lean * h * h, 0, h});
        radius.push_back(0.5 * std::sqrt(std::max(0.02, 1 - h * h)) * (1 + 0.06 * std::sin(5 * h)));
    }
    AddTube(m, RingsAlong(path, radius, 0.0, 1.0, V3{1, 0, 0}), sides, false, true);
    return m;
}

RawMesh SheetRecipe(int rows, int cols, const std::function<V3(double, double)>& f)
{
    RawMesh m;
    AddSheet(m, rows, cols, f);
    return m;
}

// ---- writing ---------------------------------------------------------------------------

void WriteIndexed(Writer& w, const std::string& symbol, const std::string& prefix,
                  const IndexedOut& o)
{
    w.Line("static const int16_t " + prefix + "Faces[" + std::to_string(o.faces.size()) + "][9] = {");
    std::string line;
    for (const auto& f : o.faces) {
        line += "{";
        for (int k = 0; k < 9; ++k)
            line += std::to_string(f[k]) + (k < 8 ? "," : "");
        line += "},";
        if (line.size() > 90) {
            w.Line(line);
            line.clear();
        }
    }
    if (!line.empty())
        w.Line(line);
    w.Line("};");
    auto floats3 = [&](const std::string& name, const std::vector<V3>& v) {
        w.Line("static const float " + name + "[" + std::to_string(v.size()) + "][3] = {");
        std::string l;
        for (const V3& p : v) {
            l += Writer::F3(p) + ",";
            if (l.size() > 90) {
                w.Line(l);
                l.clear();
            }
        }
        if (!l.empty())
            w.Line(l);
        w.Line("};");
    };
    floats3(prefix + "Positions", o.positions);
    floats3(prefix + "Normals", o.normals);
    w.Line("static const float " + prefix + "TexCoords[" + std::to_string(o.tex.size()) + "][2] = {");
    std::string l;
    for (const auto& t : o.tex) {
        l += Writer::F2(t[0], t[1]) + ",";
        if (l.size() > 90) {
            w.Line(l);
            l.clear();
        }
    }
    if (!l.empty())
        w.Line(l);
    w.Line("};");
    w.Line("const IndexedMesh " + symbol + " = {" + prefix + "Faces, " + std::to_string(o.faces.size()) +
           ", " + prefix + "Positions, " + std::to_string(o.positions.size()) + ", " + prefix +
           "Normals, " + std::to_string(o.normals.size()) + ", " + prefix + "TexCoords, " +
           std::to_string(o.tex.size()) + "};");
    w.Line("");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    Writer w;
    w.Line("// Generated by tidelume_gen_plant_meshes from tools/gen_plants_meshes.cpp; do not edit.");
    w.Line("#include \"plants/PlantMeshes.h\"");
    w.Line("");

    WritePointRows(w, "const MeshPoint g_longLeafTable[10][2]", LongLeaf());

    const FrondData frond = Frond();
    WritePointRows(w, "const MeshPoint g_frondStalk[8][4]", frond.stalk);
    {
        std::string l = "const MeshPoint g_frondRim[33] = {";
        for (const Point& q : frond.rim)
            l += Writer::MeshPoint(q) + ",\n";
        w.Line(l + "};");
        l = "const MeshPoint g_frondInner[9] = {";
        for (const Point& q : frond.inner)
            l += Writer::MeshPoint(q) + ",\n";
        w.Line(l + "};");
        l = "const MeshPoint g_frondStalkTop[9] = {";
        for (const Point& q : frond.stalkTop)
            l += Writer::MeshPoint(q) + ",\n";
        w.Line(l + "};");
    }

    {
        const auto stalks = RosetteStalks();
        w.Line("const MeshPoint g_rosetteStalks[7][8][6] = {");
        for (const auto& rings : stalks) {
            w.Line("{");
            for (const auto& ring : rings) {
                std::string l = "{";
                for (const Point& q : ring)
                    l += Writer::MeshPoint(q) + ",";
                w.Line(l + "},");
            }
            w.Line("},");
        }
        w.Line("};");
        const auto blades = RosetteBlades();
        w.Line("const RosetteBlade g_rosetteBlades[8] = {");
        for (const auto& rings : blades) {
            w.Line("{" + std::to_string(rings.size()) + ", {");
            for (const auto& ring : rings) {
                std::string l = "{";
                for (const Point& q : ring)
                    l += Writer::MeshPoint(q) + ",";
                w.Line(l + "},");
            }
            w.Line("}},");
        }
        w.Line("};");
    }

    const RedStemData red = RedStem();
    WritePointRows(w, "const MeshPoint g_redStemStem[6][6]", red.stem);
    WritePointRows(w, "const MeshPoint g_redStemPairLeaf[10][3]", red.pair);
    WritePointRows(w, "const MeshPoint g_redStemTipLeaf[7][3]", red.tip);

    const auto blade = BladeRings();
    WritePointRows(w, "const MeshPoint g_bladeRings[3][4]", blade);

    // Background group: stem tube.
    {
        const StemTubeData s = BackgroundStemTube();
        std::string l = "const float g_bgStemPositions[255][3] = {";
        for (const V3& p : s.positions)
            l += Writer::F3(p) + ",";
        w.Line(l + "};");
        l = "const float g_bgStemNormals[255][3] = {";
        for (const V3& n : s.normals)
            l += Writer::F3(n) + ",";
        w.Line(l + "};");
        l = "const float g_bgStemTexCoords[104][2] = {";
        for (const auto& t : s.tex)
            l += Writer::F2(t[0], t[1]) + ",";
        w.Line(l + "};");
        l = "const int16_t g_bgStemRings[51][6][3] = {";
        for (const auto& ring : s.rings) {
            l += "{";
            for (const auto& idx : ring)
                l += "{" + std::to_string(idx[0]) + "," + std::to_string(idx[1]) + "," +
                     std::to_string(idx[2]) + "},";
            l += "},\n";
        }
        w.Line(l + "};");
    }
    // Whorl leaf.
    {
        const WhorlData d = WhorlLeaf();
        std::string l = "const float g_whorlPositions[40][3] = {";
        for (const V3& p : d.positions)
            l += Writer::F3(p) + ",";
        w.Line(l + "};");
        l = "const float g_whorlNormals[45][3] = {";
        for (const auto& row : d.grid)
            for (const Point& q : row)
                l += Writer::F3(q.n) + ",";
        w.Line(l + "};");
        l = "const float g_whorlTexCoords[45][2] = {";
        for (const auto& row : d.grid)
            for (const Point& q : row)
                l += Writer::F2(q.u, q.v) + ",";
        w.Line(l + "};");
        l = "const int16_t g_whorlGrid[9][5][3] = {";
        for (int r = 0; r < 9; ++r) {
            l += "{";
            for (int c = 0; c < 5; ++c)
                l += "{" + std::to_string(d.posIndex[r][c]) + "," + std::to_string(r * 5 + c) + "," +
                     std::to_string(r * 5 + c) + "},";
            l += "},\n";
        }
        w.Line(l + "};");
    }
    // Disc leaf: the frond's disc with its centre drawn to one point.
    {
        std::string pos = "const float g_discPositions[41][3] = {";
        std::string nrm = "const float g_discNormals[49][3] = {";
        std::string tex = "const float g_discTexCoords[40][2] = {";
        std::string rim = "const int16_t g_discRim[33][3] = {";
        std::string inner = "const int16_t g_discInner[9][3] = {";
        for (int j = 0; j < 32; ++j) {
            pos += Writer::F3(frond.rim[j].p) + ",";
            nrm += Writer::F3(frond.rim[j].n) + ",";
            tex += Writer::F2(frond.rim[j].u, frond.rim[j].v) + ",";
        }
        for (int k = 0; k < 8; ++k) {
            pos += Writer::F3(frond.inner[k].p) + ",";
            nrm += Writer::F3(frond.inner[k].n) + ",";
            tex += Writer::F2(frond.inner[k].u, frond.inner[k].v) + ",";
        }
        pos += Writer::F3(frond.stalk[0][0].p) + ",";
        for (int k = 0; k < 9; ++k)
            nrm += Writer::F3(Unit(frond.inner[k % 8].n + V3{0, 0, 2})) + ",";
        for (int j = 0; j <= 32; ++j) {
            const std::string i = std::to_string(j % 32);
            rim += "{" + i + "," + i + "," + i + "},";
        }
        for (int k = 0; k <= 8; ++k) {
            const std::string i = std::to_string(32 + k % 8);
            inner += "{" + i + "," + i + "," + i + "},";
        }
        w.Line(pos + "};");
        w.Line(nrm + "};");
        w.Line(tex + "};");
        w.Line(rim + "};");
        w.Line(inner + "};");
        w.Line("const int16_t g_discCentrePosition = 40;");
        w.Line("const int16_t g_discCentreNormals[9] = {40,41,42,43,44,45,46,47,48};");
    }
    // Filament: the blade rings, indexed.
    {
        std::string pos = "const float g_filamentPositions[9][3] = {";
        std::string nrm = "const float g_filamentNormals[9][3] = {";
        std::string tex = "const float g_filamentTexCoords[9][2] = {";
        std::string rings = "const int16_t g_filamentRings[3][4][3] = {";
        for (int r = 0; r < 3; ++r) {
            rings += "{";
            for (int j = 0; j < 4; ++j) {
                const std::string i = std::to_string(r * 3 + j % 3);
                rings += "{" + i + "," + i + "," + i + "},";
            }
            rings += "},";
            for (int j = 0; j < 3; ++j) {
                pos += Writer::F3(blade[r][j].p) + ",";
                nrm += Writer::F3(blade[r][j].n) + ",";
                tex += Writer::F2(blade[r][j].u, blade[r][j].v) + ",";
            }
        }
        w.Line(pos + "};");
        w.Line(nrm + "};");
        w.Line(tex + "};");
        w.Line(rings + "};");
    }
    w.Line("");

    // Indexed meshes.
    {
        MeshTarget cup{"flower cup", 2456, 1355, 1955, 266, {0.347373, 0.341574, 0.5},
                       0.00586, 0.658203, 1.01367, 1.99414, 30, 9};
        MeshPins pins;
        pins.cupPattern = true;
        pins.firstPosition = {-0.065701, 0.170685, 0.20562};
        pins.lastFace = {1319, 1351, 1350, 1919, 1951, 1950, 230, 262, 261};
        WriteIndexed(w, "g_flowerCupMesh", "kCup", BuildIndexed(CupRecipe(), cup, pins));
    }
    {
        MeshTarget t{"static mesh 1", 901, 502, 827, 237, {0.5, 0.435, 0.3197},
                     0.5645, 0.9941, 1.2871, 1.5567, 16, 15};
        // A scallop shell: a ribbed fan, cupped.
        const RawMesh m = SheetRecipe(20, 20, [](double r, double a) {
            const double th = (a - 0.5) * 1.7;
            const double rr = 0.08 + 0.92 * r;
            return V3{rr * std::sin(th), rr * std::cos(th),
                      0.25 * rr * rr + 0.03 * rr * std::cos(18 * th)};
        });
        WriteIndexed(w, "g_staticMesh1", "kStatic1", BuildIndexed(m, t, {}));
    }
    {
        MeshTarget t{"static mesh 2", 840, 492, 739, 280, {0.5, 0.2464, 0.2909},
                     0.5293, 0.9941, 1.0059, 1.5567, 10, 28};
        // A curled leaf.
        const RawMesh m = SheetRecipe(36, 12, [](double s, double a) {
            const double w = 0.25 * std::sin(kPi * std::max(0.02, s));
            const double c = (a - 0.5) * 2;
            return V3{s - 0.5, c * w, 0.3 * c * c * w + 0.2 * std::sin(kPi * s)};
        });
        WriteIndexed(w, "g_staticMesh2", "kStatic2", BuildIndexed(m, t, {}));
    }
    {
        MeshTarget t{"static mesh 3", 820, 455, 797, 143, {0.5, 0.1639, 0.2784},
                     0.7246, 0.9941, 1.2871, 1.5567, 11, 13};
        // A flat pebble-like plate.
        const RawMesh m = SheetRecipe(26, 16, [](double s, double a) {
            const double w = 0.17 * std::sqrt(std::max(0.0, 1 - std::pow(2 * s - 1, 2))) + 0.01;
            const double c = (a - 0.5) * 2;
            return V3{s - 0.5, c * w, 0.28 * (1 - c * c) * std::sqrt(std::max(0.0, 1 - std::pow(2 * s - 1, 2)))};
        });
        WriteIndexed(w, "g_staticMesh3", "kStatic3", BuildIndexed(m, t, {}));
    }
    {
        MeshTarget t{"twig mesh", 1120, 853, 1084, 48, {0.5, 0.4154, 0.285356},
                     0.6934, 0.7651, 1.18164, 1.7653, 7, 7};
        MeshPins pins;
        pins.twigPattern = true;
        pins.position0 = {0.123244, 0.397701, -0.285356};
        pins.normal0 = {0.398936, -0.694509, -0.598755};
        pins.tex0[0] = 0.764824;
        pins.tex0[1] = 1.18164;
        const RawMesh m = FitRecipe(t, 8, 60, {1, 2, 3, 4, 5, 6, 8}, TwigRecipe);
        WriteIndexed(w, "g_twigMesh", "kTwig", BuildIndexed(m, t, pins));
    }
    {
        MeshTarget t{"decoration mesh", 15419, 15142, 20709, 142, {0.4335, 0.5, 0.3903},
                     0.0059, 0.3915, 1.0059, 1.9941, 9, 16};
        const RawMesh m = FitRecipe(t, 10, 60, {1, 2}, DecorationRecipe);
        WriteIndexed(w, "g_decorationMesh", "kDecoration", BuildIndexed(m, t, {}));
    }
    {
        MeshTarget t{"upright mesh", 318, 168, 448, 30, {0.5, 0.2804, 0.4607},
                     0.334, 0.5547, 1.6699, 1.8906, 5, 6};
        WriteIndexed(w, "g_uprightMesh", "kUpright", BuildIndexed(DomeRecipe(16, 10, 0.15), t, {}));
    }

    std::ofstream out(argv[1], std::ios::binary);
    out << w.text;
    if (!out) {
        std::fprintf(stderr, "tidelume_gen_plant_meshes: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
