#pragma once
// Shared arithmetic and output of the build-time mesh generators: vector
// algebra, fixed hashes, fitting point sets to stated extents, and writing
// tables as C++ source. Everything is deterministic.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace meshgen {

inline const char* g_generatorName = "tidelume_gen_plant_meshes";

constexpr double kPi = 3.14159265358979323846;

[[noreturn]] inline void Die(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", g_generatorName, message.c_str());
    std::exit(1);
}

// ---- small vector algebra --------------------------------------------------------

struct V3 {
    double x = 0, y = 0, z = 0;
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Len(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Unit(V3 a)
{
    const double l = Len(a);
    return l > 0 ? a * (1.0 / l) : V3{0, 0, 1};
}
inline V3 Lerp(V3 a, V3 b, double t) { return a + (b - a) * t; }
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
// Rotation of v about the unit axis k by angle (Rodrigues).
inline V3 RotateAbout(V3 v, V3 k, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}
// Some unit vector perpendicular to d, preferring the direction of `hint`.
inline V3 Perpendicular(V3 d, V3 hint)
{
    V3 p = hint - d * Dot(hint, d);
    if (Len(p) < 1e-9)
        p = Cross(d, V3{1, 0, 0});
    if (Len(p) < 1e-9)
        p = Cross(d, V3{0, 1, 0});
    return Unit(p);
}
inline V3 Bezier(V3 a, V3 c, V3 b, double t)
{
    return a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t);
}
inline V3 BezierTangent(V3 a, V3 c, V3 b, double t)
{
    return (c - a) * (2 * (1 - t)) + (b - c) * (2 * t);
}

// A fixed hash in 0..1, for small deterministic irregularities.
inline double Hash01(int a, int b = 0, int c = 0)
{
    uint32_t h = 2166136261u;
    for (int v : {a, b, c}) {
        h ^= static_cast<uint32_t>(v) + 0x9e3779b9u + (h << 6) + (h >> 2);
        h *= 16777619u;
    }
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffff) / 16777216.0;
}

// Smooth bump 0..1..0 over t in 0..1 peaking at `peak`.
inline double Bump(double t, double peak)
{
    if (t <= 0 || t >= 1)
        return 0;
    if (t < peak)
        return std::pow(std::sin(0.5 * kPi * t / peak), 2);
    return std::pow(std::cos(0.5 * kPi * (t - peak) / (1 - peak)), 2);
}

// Profile from a (t = 0) through m (t = peak) to b (t = 1).
inline double Profile(double a, double m, double b, double t, double peak)
{
    if (t <= peak)
        return a + (m - a) * std::pow(std::sin(0.5 * kPi * t / peak), 2);
    return b + (m - b) * std::pow(std::cos(0.5 * kPi * (t - peak) / (1 - peak)), 2);
}

// ---- extents ---------------------------------------------------------------------

struct Box {
    double lo[3], hi[3];
};

// Brings a point set to exactly the given extents: points beyond them are
// clamped, and where no point reaches a bound the nearest free point is moved
// onto it. Pinned points are never touched. Fails if a move is large.
// A range given to a few decimals is met by a pinned point that rounds to it.
inline Box EffectiveBox(const std::vector<V3>& pts, const std::vector<bool>& fixed, Box box, double tol,
                 const std::string& what, int axes = 3)
{
    for (int a = 0; a < axes; ++a) {
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i < pts.size(); ++i)
            if (fixed[i])
                lo = std::min(lo, pts[i][a]), hi = std::max(hi, pts[i][a]);
        if (lo < box.lo[a] - tol || hi > box.hi[a] + tol)
            Die(what + ": a fixed point lies outside the range on axis " + std::to_string(a));
        if (std::fabs(lo - box.lo[a]) <= tol)
            box.lo[a] = lo;
        if (std::fabs(hi - box.hi[a]) <= tol)
            box.hi[a] = hi;
    }
    return box;
}

inline void FitBox(std::vector<V3>& pts, const std::vector<bool>& pinned, Box box,
            const std::string& what, double maxMove, int axes = 3, double tol = 0.0)
{
    box = EffectiveBox(pts, pinned, box, tol, what, axes);
    for (int a = 0; a < axes; ++a) {
        for (size_t i = 0; i < pts.size(); ++i) {
            if (pinned[i])
                continue;
            double& c = pts[i][a];
            const double before = c;
            c = std::min(std::max(c, box.lo[a]), box.hi[a]);
            if (std::fabs(c - before) > maxMove)
                Die(what + ": clamp moved a point by " + std::to_string(std::fabs(c - before)));
        }
        for (int side = 0; side < 2; ++side) {
            const double bound = side == 0 ? box.lo[a] : box.hi[a];
            bool reached = false;
            for (const V3& p : pts)
                reached = reached || p[a] == bound;
            if (reached)
                continue;
            int best = -1;
            for (size_t i = 0; i < pts.size(); ++i) {
                if (pinned[i])
                    continue;
                if (best < 0 || std::fabs(pts[i][a] - bound) < std::fabs(pts[best][a] - bound))
                    best = static_cast<int>(i);
            }
            if (best < 0)
                Die(what + ": no free point for a bound");
            if (std::fabs(pts[best][a] - bound) > maxMove)
                Die(what + ": bound " + std::to_string(bound) + " on axis " + std::to_string(a) +
                    " is " + std::to_string(std::fabs(pts[best][a] - bound)) + " away");
            pts[best][a] = bound;
        }
    }
}

// Points = centre + offset; scales the offsets, separately per axis and sign,
// so that the points fill the box exactly (where the centres do not already
// reach a bound) or stay inside it. Pinned points keep their place.
inline void FitOffsets(std::vector<V3>& pts, const std::vector<V3>& centres,
                const std::vector<bool>& pinned, Box box, const std::string& what,
                double roundTol = 0.0)
{
    const double tol = 1e-12;
    {
        std::vector<bool> fixed(pts.size());
        for (size_t i = 0; i < pts.size(); ++i)
            fixed[i] = pinned[i] || Len(pts[i] - centres[i]) < tol;
        box = EffectiveBox(pts, fixed, box, roundTol, what);
    }
    for (int a = 0; a < 3; ++a) {
        for (int side = 0; side < 2; ++side) {
            const double sign = side == 0 ? -1.0 : 1.0;
            const double bound = side == 0 ? box.lo[a] : box.hi[a];
            double fixedExtreme = side == 0 ? 1e9 : -1e9;
            std::vector<size_t> movers;
            for (size_t i = 0; i < pts.size(); ++i) {
                const double off = pts[i][a] - centres[i][a];
                if (pinned[i] || std::fabs(off) < tol) {
                    fixedExtreme = side == 0 ? std::min(fixedExtreme, pts[i][a])
                                             : std::max(fixedExtreme, pts[i][a]);
                } else if (off * sign > 0) {
                    movers.push_back(i);
                }
            }
            if (sign * (fixedExtreme - bound) > 1e-9)
                Die(what + ": a fixed point lies outside the box on axis " + std::to_string(a));
            auto extreme = [&](double s) {
                double e = side == 0 ? 1e9 : -1e9;
                for (size_t i : movers) {
                    const double v = centres[i][a] + s * (pts[i][a] - centres[i][a]);
                    e = side == 0 ? std::min(e, v) : std::max(e, v);
                }
                return e;
            };
            const bool mustReach = std::fabs(fixedExtreme - bound) > 1e-9;
            if (movers.empty()) {
                if (mustReach)
                    Die(what + ": nothing can reach the bound on axis " + std::to_string(a));
                continue;
            }
            // extreme(s) moves toward the bound as s grows.
            double lo = 0, hi = 64;
            if (mustReach && sign * (extreme(hi) - bound) < 0)
                Die(what + ": bound out of reach on axis " + std::to_string(a));
            double s = 1.0;
            if (mustReach || sign * (extreme(1.0) - bound) > 0) {
                for (int it = 0; it < 200; ++it) {
                    const double mid = 0.5 * (lo + hi);
                    if (sign * (extreme(mid) - bound) < 0)
                        lo = mid;
                    else
                        hi = mid;
                }
                s = lo;
            }
            size_t best = movers[0];
            for (size_t i : movers) {
                pts[i][a] = centres[i][a] + s * (pts[i][a] - centres[i][a]);
                if (sign * (pts[i][a] - pts[best][a]) > 0)
                    best = i;
            }
            if (mustReach)
                pts[best][a] = bound;
        }
    }
}

inline Box MakeBox(std::array<double, 3> lo, std::array<double, 3> hi)
{
    Box b{};
    for (int a = 0; a < 3; ++a) {
        b.lo[a] = lo[a];
        b.hi[a] = hi[a];
    }
    return b;
}

// ---- output ----------------------------------------------------------------------

inline std::string Num(double value)
{
    const float f = static_cast<float>(value);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, res.ptr);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    if (s == "-0.0")
        s = "0.0";
    return s + "f";
}

struct Point {
    V3 p, n;
    double u = 0, v = 0;
};

class Writer {
public:
    std::string text;
    void Line(const std::string& s) { text += s + "\n"; }
    static std::string MeshPoint(const Point& q)
    {
        return "{" + Num(q.p.x) + "," + Num(q.p.y) + "," + Num(q.p.z) + "," + Num(q.n.x) + "," +
               Num(q.n.y) + "," + Num(q.n.z) + "," + Num(q.u) + "," + Num(q.v) + "}";
    }
    static std::string F3(V3 v) { return "{" + Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + "}"; }
    static std::string F2(double u, double v) { return "{" + Num(u) + "," + Num(v) + "}"; }
};

// ---- meshes of points ------------------------------------------------------------

// Normals of a grid of rows x cols points from its neighbours, oriented to
// lie on the side of `up` (or outward from the row centres when outward).
using Grid = std::vector<std::vector<Point>>;

inline V3 GridNormal(const Grid& g, int r, int c, V3 up)
{
    const int rows = static_cast<int>(g.size()), cols = static_cast<int>(g[0].size());
    auto at = [&](int rr, int cc) {
        rr = std::min(std::max(rr, 0), rows - 1);
        cc = std::min(std::max(cc, 0), cols - 1);
        return g[rr][cc].p;
    };
    V3 dr = at(r + 1, c) - at(r - 1, c);
    V3 dc = at(r, c + 1) - at(r, c - 1);
    if (Len(dr) < 1e-12)
        dr = at(r + 2, c) - at(r - 2, c);
    if (Len(dc) < 1e-12)
        dc = at(r, c + 2) - at(r, c - 2);
    V3 n = Unit(Cross(dr, dc));
    if (Dot(n, up) < 0)
        n = n * -1.0;
    return n;
}

template <typename Rows>
inline void WritePointRows(Writer& w, const std::string& decl, const Rows& rows)
{
    w.Line(decl + " = {");
    for (const auto& row : rows) {
        std::string l = "{";
        for (const auto& q : row)
            l += Writer::MeshPoint(q) + ",";
        w.Line(l + "},");
    }
    w.Line("};");
}

} // namespace meshgen
