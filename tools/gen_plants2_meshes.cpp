// Builds the mesh tables of the second plant family (sway plant, leaf bed,
// ring plant, pebble row, sprig plant, leaf plant, cross and radial
// decorations) from shape recipes, brings each to the extents and pinned rows
// it must keep, and writes them as one C++ source.
// usage: tidelume_gen_plants2_meshes OUT.cpp
// Deterministic: plain arithmetic and a fixed hash.
#include "tools/gen_mesh_kit.h"

#include <fstream>
#include <functional>

namespace {

using namespace meshgen;

using Rows = std::vector<std::vector<Point>>;

V3 P3(double x, double y, double z) { return V3{x, y, z}; }

// One pinned table value: position, normal and texture coordinate.
Point Pin(V3 p, V3 n, double u, double v)
{
    Point q;
    q.p = p;
    q.n = n;
    q.u = u;
    q.v = v;
    return q;
}

struct Cell {
    int r, c;
};

// Brings the positions of `rows` to `box`: free points beyond it are pulled in
// and the nearest free point is moved onto each bound nobody reaches. Pinned
// cells and repeated cells (copied from `repeatOf` afterwards) stay.
void FitRows(Rows& rows, const Box& box, const std::vector<Cell>& pinned,
             const std::function<bool(int, int)>& isRepeat, const std::string& what,
             int firstRow = 0, int lastRow = -1)
{
    if (lastRow < 0)
        lastRow = static_cast<int>(rows.size()) - 1;
    std::vector<V3> pts;
    std::vector<bool> fixed;
    std::vector<Cell> where;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            if (isRepeat(r, c))
                continue; // copied from its original afterwards
            bool pin = false;
            for (const Cell& p : pinned)
                pin = pin || (p.r == r && p.c == c);
            pts.push_back(rows[r][c].p);
            fixed.push_back(pin);
            where.push_back({r, c});
        }
    // Pinned points are stated inside the box; those only chosen to reach a
    // bound are brought into it first.
    for (size_t i = 0; i < pts.size(); ++i)
        if (fixed[i])
            for (int a = 0; a < 3; ++a)
                pts[i][a] = std::min(std::max(pts[i][a], box.lo[a]), box.hi[a]);
    FitBox(pts, fixed, box, what, 10.0, 3, 1e-6);
    for (size_t i = 0; i < pts.size(); ++i)
        rows[where[i].r][where[i].c].p = pts[i];
}

// The same for texture coordinates (u, v).
void FitTex(Rows& rows, double u0, double u1, double v0, double v1, const std::vector<Cell>& pinned,
            const std::function<bool(int, int)>& isRepeat, const std::string& what)
{
    std::vector<V3> pts;
    std::vector<bool> fixed;
    std::vector<Cell> where;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            if (isRepeat(r, c))
                continue;
            bool pin = false;
            for (const Cell& p : pinned)
                pin = pin || (p.r == r && p.c == c);
            pts.push_back(V3{rows[r][c].u, rows[r][c].v, 0});
            fixed.push_back(pin);
            where.push_back({r, c});
        }
    FitBox(pts, fixed, MakeBox({u0, v0, 0}, {u1, v1, 0}), what + " texture", 10.0, 2, 1e-6);
    for (size_t i = 0; i < pts.size(); ++i) {
        rows[where[i].r][where[i].c].u = pts[i].x;
        rows[where[i].r][where[i].c].v = pts[i].y;
    }
}

bool NoRepeat(int, int) { return false; }

// Outward normals of a ring of points about its centre, bent along `along`.
void RingNormals(std::vector<Point>& ring, int distinct, V3 along)
{
    V3 c{};
    for (int k = 0; k < distinct; ++k)
        c = c + ring[k].p;
    c = c * (1.0 / distinct);
    for (int k = 0; k < distinct; ++k) {
        V3 d = ring[k].p - c;
        d = d - along * Dot(d, along);
        ring[k].n = Unit(d);
    }
}

// Rings of `sides` points (plus a repeat of point 0 when `close`) around a path.
Rows Tube(const std::vector<V3>& centres, const std::vector<double>& radius, int sides, bool close,
          V3 hint, double twist = 0.0)
{
    Rows rings;
    const int n = static_cast<int>(centres.size());
    for (int i = 0; i < n; ++i) {
        const V3 d = Unit(centres[std::min(i + 1, n - 1)] - centres[std::max(i - 1, 0)]);
        const V3 a = Perpendicular(d, hint);
        const V3 b = Cross(d, a);
        std::vector<Point> ring;
        for (int k = 0; k < sides; ++k) {
            const double t = 2 * kPi * k / sides + twist * i;
            Point q;
            q.p = centres[i] + (a * std::cos(t) + b * std::sin(t)) * radius[i];
            q.n = Unit(a * std::cos(t) + b * std::sin(t));
            ring.push_back(q);
        }
        if (close)
            ring.push_back(ring[0]);
        rings.push_back(ring);
    }
    return rings;
}

// Re-copies point 0 onto the closing point of every ring.
void CloseRings(Rows& rings)
{
    for (auto& ring : rings)
        ring.back() = ring.front();
}

// A leaf of `rows` rows (edge, midline, edge) from base to tip along a gently
// bowed midline; widths from a profile; the blade faces `up`.
Rows Leaf(V3 base, V3 tip, int rows, double width, V3 up, double bow, double peak = 0.5)
{
    Rows out;
    const V3 d = Unit(tip - base);
    const V3 side = Unit(Cross(d, Perpendicular(up, d) * -1.0 + up));
    const V3 lift = Unit(Cross(side, d));
    for (int r = 0; r < rows; ++r) {
        const double t = static_cast<double>(r) / (rows - 1);
        const V3 m = Lerp(base, tip, t) + lift * (bow * 4 * t * (1 - t));
        const double w = 0.5 * width * (0.25 + 0.75 * std::sin(kPi * std::min(1.0, t / (2 * peak) + 0.08)));
        std::vector<Point> row(3);
        const double fold = 0.15 * w;
        row[0].p = m - side * w + lift * fold;
        row[1].p = m;
        row[2].p = m + side * w + lift * fold;
        out.push_back(row);
    }
    return out;
}

// Normals of a sheet of rows from its neighbours, on the side of `up`.
void SheetNormals(Rows& rows, V3 up)
{
    Grid g = rows;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            rows[r][c].n = GridNormal(g, static_cast<int>(r), static_cast<int>(c), up);
}

Rows Reversed(Rows rows)
{
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// ================================================================================
// Sway plant.
// ================================================================================

const V3 kSwayRing0{-0.0616, 0.0377, -0.2073};
const V3 kSwayRing3{-0.0854, 0.0494, -0.0009};
const V3 kSwayRing4{-0.0896, 0.0515, 0.0568};

struct StemSpec {
    int rings;
    V3 tip;
    V3 tuft; // the ring (rings - 2 for 11-ring stems... see below) carrying the tuft
    std::array<double, 3> lo, hi;
    double u0, u1, vTip;
};

// Stems 1..4 (parts 1..4).
Rows SwayStem(int stem)
{
    static const StemSpec specs[4] = {
        {11, {-0.1343, 0.0437, 0.1012}, {-0.1207, 0.0459, 0.0972}, {-0.135203, 0.0283396, -0.00293821},
         {-0.0640258, 0.0685358, 0.103703}, 0.736328, 0.942578, 1.53144},
        {10, {-0.1089, 0.0880, 0.1754}, {-0.1050, 0.0806, 0.1641}, {-0.111013, 0.0283396, -0.00293821},
         {-0.0640258, 0.0902467, 0.176951}, 0.736328, 0.966769, 1.49303},
        {10, {-0.0963, 0.0044, 0.1503}, {-0.0948, 0.0151, 0.1409}, {-0.104442, 0.00264573, -0.00293821},
         {-0.0640258, 0.0685358, 0.152242}, 0.736328, 0.966769, 1.49303},
        {11, {-0.0558, 0.0863, 0.1256}, {-0.0645, 0.0773, 0.1185}, {-0.104442, 0.0283396, -0.00293821},
         {-0.0540911, 0.0882944, 0.127862}, 0.736328, 0.942578, 1.53144},
    };
    const StemSpec& s = specs[stem];
    // Centres: foot (rings 0..2), ring 3, the parting ring 4, then up through
    // the tuft ring (second to last) to the tip.
    std::vector<V3> c = {kSwayRing0, Lerp(kSwayRing0, kSwayRing3, 0.4), Lerp(kSwayRing0, kSwayRing3, 0.75),
                         kSwayRing3, kSwayRing4};
    const int rest = s.rings - 5;
    for (int i = 1; i <= rest; ++i) {
        const double t = static_cast<double>(i) / rest;
        const V3 ctrl = Lerp(kSwayRing4, s.tuft, 0.55) + V3{0, 0, 0.015};
        V3 p = Bezier(kSwayRing4, ctrl, s.tuft, std::min(1.0, t * rest / (rest - 1.0)));
        if (i == rest)
            p = s.tip;
        c.push_back(p);
    }
    std::vector<double> r = {0.0111, 0.0135, 0.018, 0.0215, 0.0107};
    for (int i = 1; i <= rest; ++i)
        r.push_back(i == rest ? 0.0027 : 0.0095 - 0.005 * i / rest);
    Rows rings = Tube(c, r, 5, true, V3{1, -0.5, 0});
    // Rings 3 and 4 keep their stated point 0; the shared foot is the same in
    // all four stems (built from the same centres, so it is).
    const V3 r3shift = P3(-0.0640258, 0.0462509, 0.00120839) - rings[3][0].p;
    for (auto& q : rings[3])
        q.p = q.p + r3shift;
    const V3 r4shift = P3(-0.0790979, 0.0499848, 0.0576806) - rings[4][0].p;
    for (auto& q : rings[4])
        q.p = q.p + r4shift;
    for (int i = 0; i < s.rings; ++i) {
        static const double uLow[6] = {0.942578, 0.736328, 0.787891, 0.839453, 0.891016, 0.942578};
        static const double uHigh14[6] = {0.838746, 0.889956, 0.941165, 0.736328, 0.787537, 0.838746};
        static const double uHigh23[6] = {0.864351, 0.91556, 0.966769, 0.761933, 0.813142, 0.864351};
        const double* u = i <= 4 ? uLow : (stem == 0 || stem == 3) ? uHigh14 : uHigh23;
        double v;
        if (i <= 3)
            v = 1.00586 + (1.19001 - 1.00586) * i / 3.0;
        else if (i == 4)
            v = 1.26367;
        else
            v = 1.26367 + (s.vTip - 1.26367) * (i - 4) / (s.rings - 5.0);
        for (int k = 0; k < 6; ++k) {
            rings[i][k].u = u[k];
            rings[i][k].v = v;
            // Rings 6..9 of stems 2 and 3 carry a second v on points 3 and 4.
            if ((stem == 1 || stem == 2) && i >= 6 && (k == 3 || k == 4))
                rings[i][k].v = v - 0.03841 * (i - 5) / 4.0;
        }
    }
    return rings;
}

std::vector<Rows> SwayStems()
{
    std::vector<Rows> stems;
    for (int s = 0; s < 4; ++s)
        stems.push_back(SwayStem(s));
    // The foot (rings 0..4) is one and the same in all four stems.
    for (int s = 1; s < 4; ++s)
        for (int r = 0; r <= 4; ++r)
            stems[s][r] = stems[0][r];
    // Rings 3 and 4 (shared, drawn four times) carry the bounds all stems
    // share: z low and y low of the stems that do not reach lower.
    for (auto& st : stems) {
        st[3][2].p.z = -0.00293821;
        st[3][3].p.y = 0.0283396;
    }
    const std::array<double, 3> lo[4] = {{-0.135203, 0.0283396, -0.00293821}, {-0.111013, 0.0283396, -0.00293821},
                                        {-0.104442, 0.00264573, -0.00293821}, {-0.104442, 0.0283396, -0.00293821}};
    const std::array<double, 3> hi[4] = {{-0.0640258, 0.0685358, 0.103703}, {-0.0640258, 0.0902467, 0.176951},
                                        {-0.0640258, 0.0685358, 0.152242}, {-0.0540911, 0.0882944, 0.127862}};
    // The shared rings must lie inside every stem's box.
    for (int ring = 3; ring <= 4; ++ring)
        for (int k = 0; k < 6; ++k)
            for (int a = 0; a < 3; ++a) {
                double mn = -1e9, mx = 1e9;
                for (int s = 0; s < 4; ++s)
                    mn = std::max(mn, lo[s][a]), mx = std::min(mx, hi[s][a]);
                for (auto& st : stems)
                    st[ring][k].p[a] = std::min(std::max(st[ring][k].p[a], mn), mx);
            }
    for (int s = 0; s < 4; ++s) {
        CloseRings(stems[s]);
        std::vector<Cell> pinned;
        for (int k = 0; k < 6; ++k)
            pinned.push_back({3, k}), pinned.push_back({4, k});
        FitRows(stems[s], MakeBox(lo[s], hi[s]), pinned, [](int, int c) { return c == 5; },
                "sway stem " + std::to_string(s + 1), 3);
        CloseRings(stems[s]);
        for (size_t i = 0; i < stems[s].size(); ++i)
            RingNormals(stems[s][i], 5, V3{0, 0, 1});
        stems[s][3][0].n = {0.85809, -0.420885, 0.294173};
        stems[s][4][0].n = {0.878829, -0.431057, 0.204572};
        CloseRings(stems[s]);
    }
    // Ring 3 point 0 and ring 4 point 0 as stated.
    return stems;
}

struct LeafSpec {
    int tuft;        // 1..4
    bool upper;      // texture region
    bool tipFirst;   // rows stored from the tip
    std::array<double, 3> lo, hi;
    std::array<double, 4> uv; // u0, u1, v0, v1
    V3 dir;
};

const LeafSpec kSwayLeaves[16] = {
    {1, false, true, {-0.0660, 0.0758, 0.0743}, {0.0077, 0.1512, 0.1201}, {0.0061, 0.2562, 1.0059, 1.4959}, {0.64, 0.66, -0.40}},
    {1, false, true, {-0.0789, 0.0793, 0.0967}, {-0.0387, 0.1851, 0.1417}, {0.0061, 0.2562, 1.0059, 1.4959}, {0.01, 1.00, -0.05}},
    {1, true, true, {-0.0790, 0.0660, 0.1201}, {-0.0285, 0.1132, 0.2254}, {0.0093, 0.3270, 1.5059, 1.9941}, {0.08, 0.08, 0.99}},
    {1, false, false, {-0.0660, 0.0494, 0.1174}, {0.0141, 0.0794, 0.1912}, {0.0059, 0.2564, 1.0059, 1.4959}, {0.73, -0.24, 0.64}},
    {2, false, false, {-0.0951, -0.0744, 0.1345}, {-0.0292, 0.0129, 0.1698}, {0.0061, 0.2564, 1.0059, 1.4959}, {0.58, -0.81, 0.10}},
    {2, false, false, {-0.1733, -0.0068, 0.1393}, {-0.0949, 0.0214, 0.2178}, {0.0059, 0.2562, 1.0059, 1.4959}, {-0.71, -0.10, 0.70}},
    {2, false, false, {-0.1311, -0.0860, 0.1175}, {-0.0762, 0.0168, 0.1449}, {0.0061, 0.2562, 1.0059, 1.4959}, {-0.14, -0.97, -0.20}},
    {2, true, false, {-0.1302, -0.0026, 0.1429}, {-0.0624, 0.0233, 0.2482}, {0.0059, 0.3304, 1.5059, 1.9941}, {0.01, 0.08, 1.00}},
    {3, true, false, {-0.1340, 0.0512, 0.1666}, {-0.0702, 0.0982, 0.2671}, {0.0059, 0.3270, 1.5059, 1.9941}, {0.12, -0.23, 0.97}},
    {3, false, false, {-0.2014, 0.0787, 0.1661}, {-0.1062, 0.1259, 0.2005}, {0.0061, 0.2562, 1.0059, 1.4959}, {-0.92, 0.29, 0.27}},
    {3, false, false, {-0.1628, 0.0794, 0.1617}, {-0.1022, 0.1726, 0.1746}, {0.0061, 0.2562, 1.0059, 1.4959}, {-0.47, 0.88, 0.04}},
    {3, false, false, {-0.1047, 0.0788, 0.1621}, {-0.0450, 0.1294, 0.2416}, {0.0061, 0.2562, 1.0059, 1.4959}, {0.56, 0.37, 0.74}},
    {4, false, false, {-0.1797, 0.0468, 0.0964}, {-0.1179, 0.1160, 0.1540}, {0.0061, 0.2402, 1.0059, 1.4826}, {-0.59, 0.64, 0.50}},
    {4, false, false, {-0.1511, -0.0391, 0.0963}, {-0.1178, 0.0462, 0.1658}, {0.0061, 0.2562, 1.0059, 1.4959}, {-0.31, -0.77, 0.56}},
    {4, false, false, {-0.2074, 0.0455, 0.0584}, {-0.1231, 0.1124, 0.1150}, {0.0061, 0.2562, 1.0059, 1.4826}, {-0.78, 0.60, -0.16}},
    {4, false, false, {-0.1836, -0.0426, 0.0584}, {-0.1238, 0.0443, 0.1139}, {0.0061, 0.2562, 1.0059, 1.4959}, {-0.54, -0.81, -0.24}},
};

const V3 kTuftBase[4] = {{-0.0645, 0.0773, 0.1185}, {-0.0948, 0.0151, 0.1409}, {-0.1050, 0.0806, 0.1641},
                         {-0.1207, 0.0459, 0.0972}};

// The lower region's outline (edge, midline, other edge) from base to tip.
const double kOutline[7][6] = {
    {0.1154, 1.0576, 0.1311, 1.0059, 0.1468, 1.0574}, {0.0679, 1.1059, 0.1311, 1.0958, 0.1943, 1.1040},
    {0.0220, 1.1846, 0.1311, 1.1743, 0.2402, 1.1811}, {0.0061, 1.2570, 0.1311, 1.2542, 0.2562, 1.2585},
    {0.0073, 1.3597, 0.1311, 1.3553, 0.2550, 1.3597}, {0.0587, 1.4603, 0.1311, 1.4538, 0.2035, 1.4603},
    {0.0983, 1.4826, 0.1311, 1.4959, 0.1640, 1.4826},
};

Rows SwayLeaf(int index)
{
    const LeafSpec& s = kSwayLeaves[index];
    const int rows = index < 4 ? 6 : 7;
    const V3 base = kTuftBase[s.tuft - 1] + V3{0.001 * (Hash01(index, 1) - 0.5), 0.001 * (Hash01(index, 2) - 0.5), 0};
    const V3 dir = Unit(s.dir);
    const V3 tip = base + dir * 0.1055;
    const double width = s.upper ? 0.069 : 0.053;
    Rows leaf = Leaf(base, tip, rows, width, std::fabs(dir.z) > 0.9 ? V3{1, 0, 0} : V3{0, 0, 1}, 0.006);
    // Texture from the outline, the six-row leaves joining two middle rows.
    for (int r = 0; r < rows; ++r) {
        const int o = rows == 7 ? r : (r < 3 ? r : r + 1);
        for (int k = 0; k < 3; ++k) {
            double u = kOutline[o][2 * k], v = kOutline[o][2 * k + 1];
            if (s.upper) {
                u = 0.168133 + (u - 0.1311) * 1.27;
                v = 1.50586 + (v - 1.0059) * (0.48828 / 0.49);
            }
            leaf[r][k].u = u;
            leaf[r][k].v = v;
        }
        if (index % 2 == 1)
            std::swap(leaf[r][0], leaf[r][2]);
    }
    if (s.tipFirst)
        leaf = Reversed(leaf);
    std::vector<Cell> pinned;
    const int baseRow = s.tipFirst ? rows - 1 : 0;
    if (index == 0) {
        leaf[0][0] = Pin({-0.0144, 0.1512, 0.0772}, {-0.1388, -0.5406, -0.8298}, 0.0587, 1.4603);
        leaf[0][1] = Pin({0.0018, 0.1457, 0.0743}, {-0.3265, -0.3366, -0.8833}, 0.1311, 1.4959);
        leaf[0][2] = Pin({0.0077, 0.1297, 0.0772}, {-0.5361, -0.1552, -0.8298}, 0.2035, 1.4603);
        leaf[5][0] = Pin({-0.0588, 0.0882, 0.1201}, {-0.2580, -0.2642, -0.9293}, 0.1154, 1.0576);
        leaf[5][1] = Pin({-0.0660, 0.0758, 0.1168}, {-0.6269, 0.5189, -0.5812}, 0.1311, 1.0059);
        leaf[5][2] = Pin({-0.0539, 0.0834, 0.1201}, {0.3947, -0.6373, -0.6618}, 0.1468, 1.0574);
        for (int k = 0; k < 3; ++k)
            pinned.push_back({0, k}), pinned.push_back({5, k});
    } else if (index == 4) {
        leaf[0][0] = Pin({-0.0951, -0.0007, 0.1478}, {0.0305, -0.2156, -0.9760}, 0.1468, 1.0574);
        leaf[0][1] = Pin({-0.0948, 0.0129, 0.1425}, {0.8892, 0.4393, 0.1276}, 0.1311, 1.0059);
        leaf[0][2] = Pin({-0.0911, 0.0027, 0.1522}, {0.5969, 0.2990, -0.7446}, 0.1154, 1.0576);
        leaf[6][0] = Pin({-0.0404, -0.0744, 0.1497}, {-0.5234, -0.3593, 0.7726}, 0.1640, 1.4826);
        leaf[6][1] = Pin({-0.0337, -0.0726, 0.1530}, {-0.5082, -0.4107, 0.7570}, 0.1311, 1.4959);
        leaf[6][2] = Pin({-0.0323, -0.0675, 0.1587}, {0.5948, 0.3547, -0.7213}, 0.0983, 1.4826);
        for (int k = 0; k < 3; ++k)
            pinned.push_back({0, k}), pinned.push_back({6, k});
    } else {
        pinned.push_back({baseRow, 1}); // the tuft's common point
    }
    const Box box = MakeBox(s.lo, s.hi);
    // Stretch the free rows onto the box axis by axis (a smooth change, no
    // single point pulled out to a bound), then keep the base where it was.
    if (index != 0 && index != 4) {
        const V3 base = leaf[baseRow][1].p;
        for (int a = 0; a < 3; ++a) {
            double mn = 1e9, mx = -1e9;
            for (const auto& row : leaf)
                for (const Point& q : row)
                    mn = std::min(mn, q.p[a]), mx = std::max(mx, q.p[a]);
            for (auto& row : leaf)
                for (Point& q : row)
                    q.p[a] = box.lo[a] + (q.p[a] - mn) / std::max(mx - mn, 1e-9) * (box.hi[a] - box.lo[a]);
        }
        const V3 shift = base - leaf[baseRow][1].p;
        for (auto& row : leaf)
            for (Point& q : row) {
                const double w = 1.0 - Len(q.p - leaf[baseRow][1].p) / 0.12;
                if (w > 0)
                    q.p = q.p + shift * w;
            }
    }
    // Keep the base within the box before fitting everything else around it.
    for (int a = 0; a < 3; ++a)
        leaf[baseRow][1].p[a] = std::min(std::max(leaf[baseRow][1].p[a], box.lo[a]), box.hi[a]);
    FitRows(leaf, box, pinned, NoRepeat, "sway leaf " + std::to_string(index + 5));
    Rows normals = leaf;
    SheetNormals(normals, V3{0, 0, -1});
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < 3; ++k) {
            bool pin = false;
            for (const Cell& p : pinned)
                pin = pin || (p.r == r && p.c == k && (index == 0 || index == 4));
            if (!pin)
                leaf[r][k].n = normals[r][k].n;
        }
    FitTex(leaf, s.uv[0], s.uv[1], s.uv[2], s.uv[3], index == 0 || index == 4 ? pinned : std::vector<Cell>{},
           NoRepeat, "sway leaf " + std::to_string(index + 5));
    leaf.resize(7, leaf.back()); // unused row 6 of the six-row leaves
    return leaf;
}

// A broad leaf of forms 2 and 0: 7 rows from base to tip, midline u 0.495705.
Rows BroadLeaf(V3 base, V3 tip, double maxWidth, std::array<double, 3> lo, std::array<double, 3> hi,
               std::array<double, 4> uv, double vBase, const std::string& what, bool flipUp)
{
    Rows leaf = Leaf(base, tip, 7, maxWidth, V3{0, 0, 1}, 0.01, 0.55);
    leaf[0][1].p = base;
    leaf[6][1].p = tip;
    for (int r = 0; r < 7; ++r) {
        const double t = r / 6.0;
        const double half = 0.2282 * std::sin(kPi * std::min(1.0, 0.15 + 0.85 * t)) + 0.03;
        const double v = vBase + (1.34675 - vBase) * t;
        leaf[r][0].u = 0.495705 + half, leaf[r][0].v = v - 0.02 * (r == 6 ? 0 : 1);
        leaf[r][1].u = 0.495705, leaf[r][1].v = v;
        leaf[r][2].u = 0.495705 - half, leaf[r][2].v = leaf[r][0].v;
    }
    FitRows(leaf, MakeBox(lo, hi), {{0, 1}, {6, 1}}, NoRepeat, what);
    SheetNormals(leaf, V3{0, 0, -1});
    if (flipUp) // the one leaf curled over at its tip
        for (int r = 4; r < 7; ++r)
            leaf[r][2].n.z = std::fabs(leaf[r][2].n.z) + 0.05, leaf[r][2].n = Unit(leaf[r][2].n);
    leaf[6][1].u = 0.495705;
    leaf[6][1].v = 1.34675;
    FitTex(leaf, uv[0], uv[1], uv[2], uv[3], {{0, 1}, {6, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
           NoRepeat, what);
    if (flipUp) {
        leaf[6][1].n.z = std::fabs(leaf[6][1].n.z) + 0.05;
        leaf[6][1].n = Unit(leaf[6][1].n);
    }
    return leaf;
}

struct TubeSpec {
    int rings;
    bool tipFirst;
    V3 tip, widest, base;
    double rTip, rWidest, rBase;
    int widestFromTip;
    std::array<double, 3> lo, hi;
};

const TubeSpec kForm0Tubes[5] = {
    {14, true, {-0.3435, -0.2041, -0.0910}, {-0.1827, -0.0669, -0.1961}, {-0.0616, 0.0377, -0.2407}, 0.0045, 0.0531, 0.0105, 6,
     {-0.347379, -0.209671, -0.2466}, {-0.0529614, 0.0476024, -0.0910053}},
    {17, false, {-0.0270, 0.3368, -0.0708}, {-0.0409, 0.2141, -0.1933}, {-0.0616, 0.0377, -0.2296}, 0.0050, 0.0530, 0.0092, 10,
     {-0.0864207, 0.0298268, -0.243589}, {0.0117184, 0.337549, -0.0708495}},
    {16, true, {0.2935, -0.0154, -0.0341}, {0.0967, 0.0134, -0.1554}, {-0.0616, 0.0377, -0.2518}, 0.0057, 0.0687, 0.0124, 8,
     {-0.0714099, -0.0427556, -0.257159}, {0.294622, 0.0841916, -0.0341123}},
    {17, true, {-0.2477, 0.3190, -0.0323}, {-0.1672, 0.1994, -0.1949}, {-0.0616, 0.0377, -0.2629}, 0.0052, 0.0399, 0.0116, 9,
     {-0.252842, 0.0273353, -0.267361}, {-0.050327, 0.323685, -0.0322672}},
    {17, false, {-0.0349, -0.3171, -0.1092}, {-0.0500, -0.1183, -0.2225}, {-0.0619, 0.0383, -0.2736}, 0.0058, 0.0634, 0.0107, 9,
     {-0.101281, -0.317679, -0.282846}, {0.0132482, 0.0465001, -0.109152}},
};

// A form-0 tube, rings listed from the tip (n = 0) to the base, then stored in
// the part's own order.
Rows Form0Tube(int t)
{
    const TubeSpec& s = kForm0Tubes[t];
    const int R = s.rings;
    const int stalk = 3; // thin even rings before the base
    std::vector<V3> c(R);
    std::vector<double> r(R);
    const int nStalkTop = R - 1 - stalk;
    const V3 stalkTop = s.base + V3{0, 0, 0.03};
    for (int n = 0; n < R; ++n) {
        if (n >= nStalkTop) {
            const double f = static_cast<double>(n - nStalkTop) / stalk;
            c[n] = Lerp(stalkTop, s.base, f);
            r[n] = s.rBase;
        } else if (n >= s.widestFromTip) {
            const double f = static_cast<double>(n - s.widestFromTip) / (nStalkTop - s.widestFromTip);
            c[n] = Lerp(s.widest, stalkTop, f);
            r[n] = Lerp(s.rWidest, s.rBase * 1.1, std::pow(f, 0.7));
        } else {
            const double f = static_cast<double>(n) / s.widestFromTip;
            c[n] = Lerp(s.tip, s.widest, f);
            r[n] = Lerp(s.rTip, s.rWidest, std::pow(f, 0.6));
        }
    }
    Rows rings = Tube(c, r, 5, true, V3{0, 0, 1});
    static const double vFromTip28[14] = {1.48023, 1.38512, 1.31928, 1.24526, 1.20843, 1.1716, 1.13477,
                                          1.11414, 1.09352, 1.07289, 1.05227, 1.03164, 1.00586, 1.00586};
    for (int n = 0; n < R; ++n) {
        const double v = t == 0 ? vFromTip28[n] : 1.00586 + (1.48023 - 1.00586) * std::pow(1.0 - n / (R - 1.0), 1.6);
        for (int k = 0; k < 6; ++k) {
            rings[n][k].v = n == R - 1 ? 1.00586 : v;
            rings[n][k].u = 0.968359 - 0.0512 * ((k + n) % 5) + (k == 5 ? 0 : 0);
        }
        rings[n][5].u = rings[n][0].u;
    }
    // Pinned rows (listed from the tip here).
    std::vector<Cell> pinned;
    if (t == 0) {
        const double tip[6][8] = {
            {-0.344057, -0.203453, -0.0910053, 0.414318, 0.4683, 0.780407, 0.941165, 1.48023},
            {-0.341087, -0.20689, -0.0910053, -0.556718, -0.59138, -0.583381, 0.813142, 1.48023},
            {-0.338683, -0.209671, -0.0910053, -0.571909, -0.494323, -0.654648, 0.838746, 1.48023},
            {-0.347379, -0.19961, -0.0910053, -0.595394, -0.514635, -0.616973, 0.736328, 1.48023},
            {-0.346461, -0.200672, -0.0910053, -0.657421, -0.457239, -0.598941, 0.761933, 1.48023},
            {-0.344057, -0.203453, -0.0910053, 0.414318, 0.4683, 0.780407, 0.941165, 1.48023}};
        for (int k = 0; k < 6; ++k)
            rings[0][k] = Pin({tip[k][0], tip[k][1], tip[k][2]}, {tip[k][3], tip[k][4], tip[k][5]}, tip[k][6], tip[k][7]),
            pinned.push_back({0, k});
        rings[13][0] = Pin({-0.0631142, 0.0476024, -0.237502}, {0.140533, 0.898382, 0.416126}, 0.968359, 1.00586);
        pinned.push_back({13, 0});
    } else {
        struct Row {
            double p[8];
        };
        const Row tips[5] = {{}, {{-0.0285426, 0.337033, -0.0708495, 0.0300594, 0.974349, -0.223026, 0.813142, 1.48023}},
                             {{0.294622, -0.00819158, -0.0341123, 0.733427, -0.112668, -0.670366, 0.864351, 1.48023}},
                             {{-0.248157, 0.318732, -0.0322672, -0.612874, 0.785631, -0.0846702, 0.813142, 1.48023}},
                             {{-0.0329982, -0.316951, -0.109152, 0.144071, -0.817763, -0.557232, 0.813142, 1.48023}}};
        const double* q = tips[t].p;
        const V3 shift = V3{q[0], q[1], q[2]} - rings[0][0].p;
        for (auto& pt : rings[0])
            pt.p = pt.p + shift;
        rings[0][0] = Pin({q[0], q[1], q[2]}, {q[3], q[4], q[5]}, q[6], q[7]);
        pinned.push_back({0, 0});
        if (t == 1) {
            rings[R - 1][0] = Pin({-0.0683946, 0.0432467, -0.232211}, {-0.501888, 0.768433, -0.397013}, 0.839453, 1.00586);
            pinned.push_back({R - 1, 0});
        } else if (t == 2) {
            rings[R - 1][0] = Pin({-0.0596731, 0.0500175, -0.251792}, {0.416665, 0.898202, -0.140084}, 0.865234, 1.00586);
            pinned.push_back({R - 1, 0});
        }
    }
    CloseRings(rings);
    FitRows(rings, MakeBox(s.lo, s.hi), pinned, [](int, int c) { return c == 5; }, "form-0 tube " + std::to_string(t + 28));
    CloseRings(rings);
    for (int n = 0; n < R; ++n) {
        bool keep = false;
        for (const Cell& p : pinned)
            keep = keep || p.r == n;
        if (!keep)
            RingNormals(rings[n], 5, Unit(c[std::max(n - 1, 0)] - c[std::min(n + 1, R - 1)]));
        else if (t != 0 || n != 0) {
            const V3 keepN = rings[n][0].n;
            RingNormals(rings[n], 5, Unit(c[std::max(n - 1, 0)] - c[std::min(n + 1, R - 1)]));
            rings[n][0].n = keepN;
        }
    }
    CloseRings(rings);
    FitTex(rings, 0.736328, 0.968359, 1.00586, 1.48023, pinned, [](int, int c) { return c == 5; },
           "form-0 tube");
    CloseRings(rings);
    if (!s.tipFirst)
        rings = Reversed(rings);
    rings.resize(17, rings.back());
    return rings;
}

Rows Form2Tube()
{
    const V3 base{-0.0615, 0.0387, -0.2182}, tip{-0.0253, -0.0895, -0.0074};
    std::vector<V3> c;
    std::vector<double> r;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        c.push_back(Bezier(base, V3{-0.06, -0.02, -0.1}, tip, t));
        r.push_back(i == 0 ? 0.0067 : i == 10 ? 0.0031 : 0.0067 + 0.0153 * Bump(t, 0.55));
    }
    Rows rings = Tube(c, r, 4, true, V3{0, 1, 0});
    for (int i = 0; i <= 10; ++i)
        for (int k = 0; k < 5; ++k) {
            rings[i][k].u = 0.9168 - 0.058 * (k % 4);
            rings[i][k].v = 1.0059 + (1.4802 - 1.0059) * i / 10.0;
        }
    rings[0][0].n = {0.3519, 0.9101, 0.2188};
    CloseRings(rings);
    FitRows(rings, MakeBox({-0.0680, -0.0908, -0.2203}, {-0.0185, 0.0443, -0.0074}), {}, [](int, int c) { return c == 4; },
            "form-2 tube");
    rings[0][0].p = {-0.0612, 0.0443, -0.2167};
    rings[10][0].p = {-0.0239, -0.0891, -0.0074};
    CloseRings(rings);
    FitTex(rings, 0.7363, 0.9684, 1.0058, 1.4803, {{0, 0}}, [](int, int c) { return c == 4; }, "form-2 tube");
    CloseRings(rings);
    return rings;
}

// ================================================================================
// Leaf bed: 30 rings of 11 points.
// ================================================================================

Rows LeafBedLeaf()
{
    std::vector<V3> c;
    std::vector<double> r;
    const V3 a{0.2616, 0.4601, 0.3900}, m{0.0790, 0.2142, 0.1693}, b{-0.0297, -0.0752, -0.0498};
    for (int i = 0; i <= 20; ++i) {
        // Quadratic through ring 0, ring 10 and ring 20.
        const double t = i / 20.0;
        const V3 ctrl = m * 2.0 - (a + b) * 0.5;
        c.push_back(Bezier(a, ctrl, b, t));
        r.push_back(0.038);
    }
    const V3 t0{-0.0337, -0.0859, -0.0579}, t1{-0.1802, -0.4754, -0.3530};
    const double radii[9] = {0.103, 0.168, 0.202, 0.210, 0.197, 0.167, 0.128, 0.083, 0.039};
    for (int i = 0; i < 9; ++i) {
        c.push_back(Lerp(t0, t1, i / 8.0));
        r.push_back(radii[i]);
    }
    Rows rings;
    const Rows stem = Tube(std::vector<V3>(c.begin(), c.begin() + 21), std::vector<double>(r.begin(), r.begin() + 21),
                           10, true, V3{1, 0, 0});
    const Rows tip = Tube(std::vector<V3>(c.begin() + 21, c.end()), std::vector<double>(r.begin() + 21, r.end()), 10,
                          true, V3{1, 0, 0});
    rings.insert(rings.end(), stem.begin(), stem.end());
    rings.insert(rings.end(), tip.begin(), tip.end());
    for (int i = 0; i < 30; ++i)
        for (int k = 0; k <= 10; ++k) {
            if (i <= 20) {
                rings[i][k].v = 1.6582 + 0.00783 * i;
                rings[i][k].u = k == 10 ? 0.5883 : 0.5883 - 0.0157 * k;
            } else {
                rings[i][k].v = 1.5189 + 0.01338 * (i - 21);
                rings[i][k].u = k == 10 ? 0.5810 : 0.5810 - 0.0149 * k;
            }
        }
    for (int i = 21; i < 30; ++i)
        rings[i][9].u = 0.4473;
    rings[0][0].u = rings[0][10].u = 0.4473;
    rings[0][9].u = 0.4629;
    rings[1][9].u = 0.5883;
    // Stated points.
    const V3 shift0 = P3(0.297701, 0.472387, 0.388514) - rings[0][0].p;
    for (auto& q : rings[0])
        q.p = q.p + shift0;
    rings[0][0] = Pin({0.297701, 0.472387, 0.388514}, {0.973254, -0.164919, -0.159931}, 0.447266, 1.6582);
    rings[20][0] = Pin({0.003498, -0.0739, -0.067987}, {0.717865, 0.239397, -0.653727}, 0.588286, 1.81489);
    rings[29][0] = Pin({-0.146034, -0.474134, -0.371671}, {0.175264, -0.664481, -0.726463}, 0.581044, 1.62588);
    CloseRings(rings);
    const std::vector<Cell> pinned = {{0, 0}, {20, 0}, {29, 0}};
    FitRows(rings, MakeBox({-0.297701, -0.5, -0.400344}, {0.297701, 0.5, 0.400344}), pinned,
            [](int, int c) { return c == 10; }, "leaf bed leaf");
    CloseRings(rings);
    return rings;
}

// ================================================================================
// Ring plant: 4 rows of 13 points.
// ================================================================================

Rows RingLeaf()
{
    const V3 base{-0.492957, 0.403705, -0.379808}, tip{0.499853, -0.41252, 0.448534};
    // Rows across the blade: offsets from the midline at the base.
    const V3 rowBase[4] = {base, {-0.370806, 0.41251, -0.435695}, {-0.43, 0.39, -0.43}, {-0.499201, 0.351506, -0.388188}};
    Rows leaf(4, std::vector<Point>(13));
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 13; ++k) {
            const double t = k / 12.0;
            const double narrow = 1.0 - std::pow(t, 1.5);
            V3 p = Lerp(base, tip, t) + (rowBase[r] - base) * narrow + V3{0, 0, -0.09 * std::sin(kPi * t) * (r == 2 ? 1.0 : 0.6)};
            leaf[r][k].p = p;
            leaf[r][k].u = 0.748047 + (0.994141 - 0.748047) * t;
            const double vr[4] = {1.1043, 1.05508, 1.18, 1.25195};
            leaf[r][k].v = vr[r];
        }
    for (int r = 0; r < 4; ++r)
        leaf[r][12].p = tip;
    leaf[0][10].p = leaf[1][10].p = {0.414959, -0.216734, 0.391889};
    leaf[0][11].p = leaf[1][11].p = {0.458342, -0.314446, 0.430126};
    leaf[1][0].p = {-0.370806, 0.41251, -0.435695};
    leaf[3][0].p = {-0.499201, 0.351506, -0.388188};
    std::vector<Cell> pinned = {{0, 0}, {1, 0}, {3, 0}, {0, 10}, {1, 10}, {0, 11}, {1, 11}};
    for (int r = 0; r < 4; ++r)
        pinned.push_back({r, 12});
    FitRows(leaf, MakeBox({-0.499201, -0.41252, -0.448534}, {0.499853, 0.41251, 0.448534}), pinned, NoRepeat,
            "ring leaf");
    SheetNormals(leaf, V3{0, 1, 0});
    leaf[0][0].n = {0.0675917, 0.959205, 0.274512};
    leaf[0][0].u = 0.748047;
    leaf[0][0].v = 1.1043;
    FitTex(leaf, 0.748047, 0.994141, 1.05508, 1.25195, {{0, 0}}, NoRepeat, "ring leaf");
    return leaf;
}

// ================================================================================
// Pebble row: 45 stones.
// ================================================================================

struct Pebbles {
    std::vector<V3> positions; // 45 x 146
    std::vector<V3> normals;   // 146
    std::vector<std::array<double, 2>> tex; // 100
};

Pebbles PebbleRow()
{
    Pebbles out;
    // The shared egg: ring q at polar angle, 18 points around; poles 0 and 145.
    std::vector<V3> unit(146);
    const double zr[8] = {0.018, 0.0145, 0.008, 0.0015, -0.005, -0.011, -0.0165, -0.0196};
    for (int q = 0; q < 8; ++q)
        for (int k = 0; k < 18; ++k) {
            const double a = 2 * kPi * k / 18;
            const double zn = zr[q] / (zr[q] > 0 ? 0.0206 : 0.0200);
            const double ring = std::sqrt(std::max(0.0, 1 - zn * zn)) * 0.95 + 0.05;
            unit[18 * q + k + 1] = V3{ring * std::cos(a), ring * std::sin(a), zr[q]};
        }
    unit[0] = {0, 0, 0.0206};
    unit[145] = {0, 0, -0.0200};
    for (int i = 0; i < 146; ++i) {
        const V3 u = unit[i];
        out.normals.push_back(Unit(V3{u.x, u.y, u.z / 0.02 * 0.8}));
    }
    out.normals[1] = {0.159763, -0.233621, -0.959113};
    for (int s = 0; s < 45; ++s) {
        double cx, cy, rx, ry;
        if (s == 0) {
            cx = 0.01335, cy = 0.0101, rx = 0.0442, ry = 0.0335;
        } else {
            const int slot = (s * 17) % 45;
            cx = -0.5 + 0.04 + (0.92 * slot) / 44.0 + 0.01 * (Hash01(s, 3) - 0.5);
            rx = 0.026 + 0.016 * Hash01(s, 4);
            ry = 0.028 + 0.03 * Hash01(s, 5);
            cy = (0.0931 - ry) * (2 * Hash01(s, 6) - 1);
        }
        for (int i = 0; i < 146; ++i) {
            const V3 u = unit[i];
            const double wob = 1 + 0.08 * std::sin(3 * std::atan2(u.y, u.x) + s);
            out.positions.push_back(V3{cx + rx * u.x * wob, cy + ry * u.y * wob, u.z});
        }
    }
    // Extents of the row: x -0.5..0.5 and y -0.0931..0.0931 reached by a
    // stone at each end and two stones touching the y bounds; z as the egg.
    auto stretch = [&](int stone, int axis, double bound) {
        double best = 0;
        int at = -1;
        for (int i = 1; i < 145; ++i) {
            const double v = out.positions[stone * 146 + i][axis];
            if (at < 0 || std::fabs(v - bound) < std::fabs(best - bound))
                best = v, at = i;
        }
        const double shift = bound - best;
        for (int i = 0; i < 146; ++i)
            out.positions[stone * 146 + i][axis] += shift;
    };
    int left = 1, right = 1;
    for (int s = 1; s < 45; ++s) {
        if (out.positions[s * 146 + 1].x < out.positions[left * 146 + 1].x)
            left = s;
        if (out.positions[s * 146 + 1].x > out.positions[right * 146 + 1].x)
            right = s;
    }
    stretch(left, 0, -0.5);
    stretch(right, 0, 0.5);
    stretch(left == 7 ? 8 : 7, 1, 0.0931);
    stretch(right == 11 ? 12 : 11, 1, -0.0931);
    // Stone 0 as stated: x -0.0309..0.0576, y -0.0234..0.0436.
    {
        std::vector<V3> pts(out.positions.begin() + 1, out.positions.begin() + 145);
        std::vector<bool> pinned(pts.size(), false);
        pts[0] = {0.013349, 0.021748, 0.017998};
        pinned[0] = true;
        FitBox(pts, pinned, MakeBox({-0.0309, -0.0234, -0.0200}, {0.0576, 0.0436, 0.0206}), "pebble 0", 1.0, 2);
        std::copy(pts.begin(), pts.end(), out.positions.begin() + 1);
    }
    for (int s = 0; s < 45; ++s) {
        // The z bounds of the row.
        out.positions[s * 146 + 1 + 0].z = s == 0 ? 0.017998 : out.positions[s * 146 + 1].z;
    }
    out.positions[3 * 146 + 1 + 9].z = 0.0206;
    out.positions[3 * 146 + 1 + 18 * 7 + 4].z = -0.0200;
    for (int t = 0; t < 100; ++t) {
        double u, v;
        if (t <= 72 && t > 0) {
            const int q = (t - 1) / 18, k = (t - 1) % 18;
            u = k / 17.0, v = q / 7.0;
        } else {
            u = (t % 9) / 8.0, v = 0.5 + (t % 5) / 8.0;
        }
        out.tex.push_back({0.0005 + 0.999 * u, 0.0005 + 0.999 * std::min(1.0, v)});
    }
    return out;
}

// ================================================================================
// Sprig plant leaf.
// ================================================================================

struct Sprig {
    std::vector<V3> a, c, b, d, edgeN, ribN;
    std::vector<std::array<double, 2>> edgeT, ribT;
};

Sprig SprigLeaf()
{
    Sprig s;
    const V3 tip{-0.207702, -0.465563, 0.047149}, ribEnd{0.052019, 0.099636, -0.012378};
    const V3 a0{-0.074947, 0.438774, 0.245715}, c0{0.38904, 0.237353, 0.248351};
    const V3 b0{0.052944, 0.340053, 0.187331}, d0{0.210149, 0.278466, 0.189597};
    for (int i = 0; i < 12; ++i) {
        const double t = i / 11.0;
        // Edge A bulges out to -x, edge C to +x; both fall toward the tip.
        const V3 ca = Bezier(a0, V3{-0.75, 0.25, 0.2}, tip, t);
        const V3 cc = Bezier(c0, V3{0.85, -0.1, 0.2}, tip, t);
        s.a.push_back(i == 0 ? a0 : i == 11 ? tip : ca);
        s.c.push_back(i == 0 ? c0 : i == 11 ? tip : cc);
        s.edgeT.push_back({0.446218 - 0.15 * std::sin(kPi * t), 1.02129 + (1.54708 - 1.02129) * t});
    }
    s.a[1].y = 0.465299;
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        s.b.push_back(i == 3 ? ribEnd : Lerp(b0, ribEnd, t));
        s.d.push_back(i == 3 ? ribEnd : Lerp(d0, ribEnd, t));
        s.ribT.push_back({0.354121 + 0.2 * t, 1.04937 + 0.25 * t});
    }
    // Extents: x -0.499866..0.499945 from the two edges' widest points.
    int wa = 0, wc = 0;
    for (int i = 1; i < 11; ++i) {
        if (s.a[i].x < s.a[wa].x)
            wa = i;
        if (s.c[i].x > s.c[wc].x)
            wc = i;
    }
    const double fa = -0.499866 / s.a[wa].x, fc = 0.499945 / s.c[wc].x;
    for (int i = 1; i < 11; ++i)
        s.a[i].x *= fa, s.c[i].x *= fc;
    s.a[wa].x = -0.499866;
    s.c[wc].x = 0.499945;
    for (int i = 0; i < 12; ++i) {
        const V3 along = (i < 11 ? s.a[i + 1] : s.a[i]) - (i > 0 ? s.a[i - 1] : s.a[i]);
        s.edgeN.push_back(i == 0 ? V3{-0.071573, -0.509227, 0.857651} : Unit(Cross(along, V3{1, 0, 0}) + V3{0, 0, 0.9}));
    }
    for (int i = 0; i < 4; ++i)
        s.ribN.push_back(i == 0 ? V3{0.031993, -0.613854, 0.788771} : Unit(V3{0.03, -0.5 + 0.1 * i, 0.8}));
    // u spans 0.294975..0.617735, v to 1.54708.
    s.edgeT[6][0] = 0.294975;
    s.ribT[3][0] = 0.617735;
    return s;
}

// ================================================================================
// Leaf plant, cross arm, radial decoration.
// ================================================================================

Rows LeafPlantLeaf()
{
    Rows leaf(4, std::vector<Point>(14));
    const double uRow[4] = {0.994141, 0.926828, 0.881954, 0.837079};
    const double a0 = std::atan2(0.095735, 0.098039), a1 = std::atan2(-0.095844, -0.11867) + 2 * kPi;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 14; ++k) {
            const double t = k / 13.0;
            const double ang = Lerp(a0, a1, t) - 0.22 * r;
            const double rad = Lerp(0.1368, 0.1525, t) * (1 - 0.05 * r);
            leaf[r][k].p = {rad * std::cos(ang), rad * std::sin(ang) * 0.7, Lerp(0.497306, -0.499884, t)};
            leaf[r][k].u = uRow[r];
            leaf[r][k].v = 1.30234 + (1.99414 - 1.30234) * t;
        }
    leaf[0][0].p = {0.098039, 0.095735, 0.497306};
    leaf[0][13].p = {-0.11867, -0.095844, -0.499884};
    leaf[2][0].p.z = 0.5;
    leaf[3][13].p.z = -0.499976;
    FitRows(leaf, MakeBox({-0.124629, -0.0958626, -0.499976}, {0.125605, 0.0957351, 0.5}),
            {{0, 0}, {0, 13}, {2, 0}, {3, 13}}, NoRepeat, "leaf plant leaf");
    SheetNormals(leaf, V3{0, -1, 0});
    const V3 first[4] = {{-0.882057, 0.458518, 0.10834}, {-0.80944, -0.553816, 0.195177},
                         {-0.174621, -0.973008, 0.150873}, {0.381101, -0.921865, 0.070192}};
    for (int r = 0; r < 4; ++r)
        leaf[r][0].n = first[r];
    return leaf;
}

Rows CrossArm()
{
    Rows arm(2, std::vector<Point>(14));
    const V3 root{-0.283128, 0.263121, 0.193716}, tip{0.305247, -0.208475, -0.474467};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 14; ++k) {
            const double t = k / 13.0;
            V3 p = Bezier(root, V3{0.1, 0.1, -0.8}, tip, t);
            const double w = 0.03 * std::sin(kPi * std::min(1.0, 0.2 + t));
            if (r == 1)
                p = p + V3{-0.02 - w, -0.014 - w, -0.0007};
            arm[r][k].p = p;
            arm[r][k].u = 0.679524 + (0.805659 - 0.679524) * r - 0.39 * t * (1 - r * 0.3);
            arm[r][k].v = 1.7671 + (t < 0.3 ? -0.557 * t / 0.3 : (1.99414 - 1.20924) * (t - 0.3) / 0.7 - 0.557);
        }
    arm[0][0].p = root;
    arm[0][13].p = tip;
    arm[1][0].p = {-0.30328, 0.248564, 0.192993};
    FitRows(arm, MakeBox({-0.30328, -0.285449, -0.5}, {0.313371, 0.263121, 0.193716}), {{0, 0}, {0, 13}, {1, 0}},
            NoRepeat, "cross arm");
    SheetNormals(arm, V3{0, 1, 0});
    arm[0][0].n = {0.489287, 0.860294, 0.143154};
    arm[0][0].u = 0.679524;
    arm[0][0].v = 1.7671;
    FitTex(arm, 0.287109, 0.805659, 1.20924, 1.99414, {{0, 0}}, NoRepeat, "cross arm");
    return arm;
}

Rows RadialStalk()
{
    Rows stalk(4, std::vector<Point>(8));
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 8; ++k) {
            const double t = k / 7.0;
            const double a = kPi * (0.15 + 0.5 * r);
            const V3 c{-0.01, Lerp(-0.46, -0.39, t) - 0.05 * std::sin(kPi * t), Lerp(-0.26, 0.37, t)};
            stalk[r][k].p = c + V3{0.02 * std::cos(a), 0.02 * std::sin(a), 0};
            stalk[r][k].n = Unit(V3{std::cos(a), std::sin(a), 0});
            stalk[r][k].u = 0.435547 + (0.757635 - 0.435547) * r / 3.0;
            stalk[r][k].v = 1.20898 + (1.39941 - 1.20898) * t;
        }
    stalk[0][0] = Pin({0.008555, -0.466179, -0.260047}, {0.950339, -0.299462, 0.084729}, 0.45459, 1.20898);
    stalk[0][7].p = {0.007258, -0.378293, 0.368404};
    FitRows(stalk, MakeBox({-0.0312037, -0.5, -0.260047}, {0.0103794, -0.364005, 0.37239}), {{0, 0}, {0, 7}},
            NoRepeat, "radial stalk");
    FitTex(stalk, 0.435547, 0.757635, 1.20898, 1.39941, {{0, 0}}, NoRepeat, "radial stalk");
    return stalk;
}

Rows RadialBlade()
{
    Rows blade(2, std::vector<Point>(13));
    const V3 base{0.008307, -0.461326, 0.194146}, tip{-0.009225, 0.5, -0.451572};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 13; ++k) {
            const double t = k / 12.0;
            V3 c = Bezier(base, V3{0.0, 0.1, 0.3}, tip, t);
            const double w = 0.331304 * std::sin(kPi * std::pow(t, 0.8));
            c.x += (r == 0 ? -w : w);
            blade[r][k].p = c;
            blade[r][k].u = 0.852417 + (r == 0 ? -1 : 1) * 0.12 * std::sin(kPi * t) + 0.01 * t;
            blade[r][k].v = 1.06677 + (1.62399 - 1.06677) * t;
        }
    blade[0][0] = Pin(base, {0.950985, 0.303411, -0.059743}, 0.852417, 1.06677);
    blade[0][12].p = blade[1][12].p = tip;
    FitRows(blade, MakeBox({-0.331304, -0.461326, -0.451572}, {0.331304, 0.5, 0.199292}), {{0, 0}, {0, 12}, {1, 12}},
            NoRepeat, "radial blade");
    SheetNormals(blade, V3{0, 0, 1});
    blade[0][0].n = {0.950985, 0.303411, -0.059743};
    FitTex(blade, 0.640777, 0.988542, 1.06276, 1.62399, {{0, 0}}, NoRepeat, "radial blade");
    return blade;
}

// One block of a nested table: {{row}, {row}, ...},
void NestedRows(Writer& w, const Rows& rows)
{
    w.Line("{");
    for (const auto& row : rows) {
        std::string l = "{";
        for (const auto& q : row)
            l += Writer::MeshPoint(q) + ",";
        w.Line(l + "},");
    }
    w.Line("},");
}

void WriteFloats3(Writer& w, const std::string& decl, const std::vector<V3>& pts)
{
    std::string l = decl + " = {";
    for (size_t i = 0; i < pts.size(); ++i)
        l += Writer::F3(pts[i]) + (i % 6 == 5 ? ",\n" : ",");
    w.Line(l + "};");
}

void WriteFloats2(Writer& w, const std::string& decl, const std::vector<std::array<double, 2>>& t)
{
    std::string l = decl + " = {";
    for (const auto& q : t)
        l += Writer::F2(q[0], q[1]) + ",";
    w.Line(l + "};");
}

} // namespace

int main(int argc, char** argv)
{
    g_generatorName = "tidelume_gen_plants2_meshes";
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    Writer w;
    w.Line("// Generated by tidelume_gen_plants2_meshes from tools/gen_plants2_meshes.cpp; do not edit.");
    w.Line("#include \"plants/PlantMeshes2.h\"");
    w.Line("");

    {
        const auto stems = SwayStems();
        w.Line("const MeshPoint g_swayStems[4][11][6] = {");
        for (auto st : stems) {
            st.resize(11, st.back());
            NestedRows(w, st);
        }
        w.Line("};");
    }
    {
        w.Line("const MeshPoint g_swayLeaves[16][7][3] = {");
        for (int i = 0; i < 16; ++i) {
            NestedRows(w, SwayLeaf(i));
        }
        w.Line("};");
    }
    {
        const Rows tube = Form2Tube();
        const V3 tipCentre = [&] {
            V3 c{};
            for (int k = 0; k < 4; ++k)
                c = c + tube[10][k].p;
            return c * 0.25;
        }();
        (void)tipCentre;
        WritePointRows(w, "const MeshPoint g_swayForm2Leaf[7][3]",
                       BroadLeaf({-0.0252, -0.0900, -0.0115}, {0.0015, -0.1836, 0.0341}, 0.1866,
                                 {-0.1179, -0.1836, -0.0169}, {0.0636, -0.0327, 0.0436},
                                 {0.2675, 0.7239, 1.0058, 1.3468}, 1.07406, "form-2 leaf", false));
        WritePointRows(w, "const MeshPoint g_swayForm2Tube[11][5]", tube);
    }
    {
        struct F0 {
            V3 base, tip;
            double width;
            std::array<double, 3> lo, hi;
            std::array<double, 4> uv;
        };
        const F0 leaves[5] = {
            {{-0.3225, -0.1878, -0.1295}, {-0.4696, -0.3150, -0.0397}, 0.25, {-0.4932, -0.3578, -0.1295}, {-0.2477, -0.0996, -0.0128}, {0.2675, 0.7239, 1.0058, 1.3468}},
            {{-0.0275, 0.3291, -0.1096}, {-0.0135, 0.4485, 0.0114}, 0.28, {-0.1674, 0.2831, -0.1097}, {0.1143, 0.4486, 0.0121}, {0.2690, 0.7239, 1.0088, 1.3468}},
            {{0.2655, -0.0125, -0.0814}, {0.5000, -0.0486, 0.0096}, 0.3813, {0.2157, -0.2113, -0.0815}, {0.5000, 0.1681, 0.0596}, {0.2675, 0.7194, 1.0088, 1.3468}},
            {{-0.2453, 0.3189, -0.0855}, {-0.3325, 0.4525, 0.1237}, 0.26, {-0.3833, 0.2009, -0.0856}, {-0.1054, 0.4683, 0.1237}, {0.2690, 0.7239, 1.0088, 1.3468}},
            {{-0.0372, -0.2920, -0.1479}, {-0.0241, -0.4684, -0.0629}, 0.27, {-0.1719, -0.4685, -0.1479}, {0.1056, -0.2643, -0.0361}, {0.2675, 0.7239, 1.0058, 1.3468}},
        };
        w.Line("const MeshPoint g_swayForm0Leaves[5][7][3] = {");
        for (int i = 0; i < 5; ++i) {
            NestedRows(w, BroadLeaf(leaves[i].base, leaves[i].tip, leaves[i].width, leaves[i].lo, leaves[i].hi,
                                            leaves[i].uv, 1.01578, "form-0 leaf " + std::to_string(i + 23), i == 3));
        }
        w.Line("};");
        w.Line("const MeshPoint g_swayForm0Tubes[5][17][6] = {");
        for (int t = 0; t < 5; ++t) {
            NestedRows(w, Form0Tube(t));
        }
        w.Line("};");
    }
    WritePointRows(w, "const MeshPoint g_leafBedLeaf[30][11]", LeafBedLeaf());
    WritePointRows(w, "const MeshPoint g_ringLeaf[4][13]", RingLeaf());
    {
        const Pebbles p = PebbleRow();
        WriteFloats3(w, "const float g_pebbleVertices[45 * 146][3]", p.positions);
        WriteFloats3(w, "const float g_pebbleNormals[146][3]", p.normals);
        WriteFloats2(w, "const float g_pebbleTexCoords[100][2]", p.tex);
    }
    {
        const Sprig s = SprigLeaf();
        WriteFloats3(w, "const float g_sprigEdgeA[12][3]", s.a);
        WriteFloats3(w, "const float g_sprigEdgeC[12][3]", s.c);
        WriteFloats3(w, "const float g_sprigMidribB[4][3]", s.b);
        WriteFloats3(w, "const float g_sprigMidribD[4][3]", s.d);
        WriteFloats3(w, "const float g_sprigEdgeNormals[12][3]", s.edgeN);
        WriteFloats3(w, "const float g_sprigMidribNormals[4][3]", s.ribN);
        WriteFloats2(w, "const float g_sprigEdgeTexCoords[12][2]", s.edgeT);
        WriteFloats2(w, "const float g_sprigMidribTexCoords[4][2]", s.ribT);
    }
    WritePointRows(w, "const MeshPoint g_leafPlantLeaf[4][14]", LeafPlantLeaf());
    WritePointRows(w, "const MeshPoint g_crossArm[2][14]", CrossArm());
    WritePointRows(w, "const MeshPoint g_radialStalk[4][8]", RadialStalk());
    WritePointRows(w, "const MeshPoint g_radialBlade[2][13]", RadialBlade());

    std::ofstream out(argv[1], std::ios::binary);
    out << w.text;
    if (!out) {
        std::fprintf(stderr, "tidelume_gen_plants2_meshes: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
