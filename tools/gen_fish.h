#pragma once
// Shared machinery of the fish mesh and skin generator (tools/gen_fish*.cpp):
// shape descriptions go in, point tables with normals and texture coordinates
// and a painted skin come out. Everything is plain arithmetic, so every run
// produces the same bytes.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace fishgen {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }
inline Vec3 MirrorY(Vec3 a) { return {a.x, -a.y, a.z}; }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }

struct Point {
    Vec3 p;
    Vec3 n{0.0, -1.0, 0.0};
    double u = 0.0, v = 0.0;
};
using Ring = std::vector<Point>;

// Texture coordinates by side projection: the part's box in (x, second axis)
// maps linearly onto its region of the skin. Second axis: 2 = z, 1 = y.
struct UvMap {
    double x0, x1, s0, s1;
    double u0, u1, v0, v1;
    int axis = 2;
};

// A box a part must fill: x, y and z ranges at size 1.
struct Box {
    double x0, x1, y0, y1, z0, z1;
};

struct Part {
    std::string name;
    std::vector<Ring> rings;
    UvMap uv{};
    // Points that stand in for nothing (the lower jaw's row in the head of
    // species 23): kept out of the texture coordinates and the checks.
    std::vector<std::pair<int, int>> placeholders;
};

// ---- curves ------------------------------------------------------------------------

struct Vec2 {
    double x = 0.0, z = 0.0;
};
// Piecewise-linear value at x of (x, value) pairs sorted by x; held at the ends.
double Profile(const std::vector<Vec2>& points, double x);
// `n` points along a smooth curve (Catmull-Rom) through the control points,
// evenly spaced by arc length, first and last exactly on the ends.
std::vector<Vec3> SampleCurve(const std::vector<Vec3>& control, int n);
std::vector<Vec3> Polyline(const std::vector<Vec3>& control, int n); // straight segments

// ---- shells ------------------------------------------------------------------------

// A cross-section of a body-like shell: the dorsal point (xTop, zTop) and the
// ventral point (xBot, zBot) on the midline, half-width w; the point at angle
// theta (0 dorsal, pi ventral) lies on the -y side. `bulge` pushes the flank
// along x, `power` fills out the flanks (below 1).
struct Section {
    double xTop, zTop, xBot, zBot, w;
    double bulge = 0.0;
    double power = 0.8;
};
Vec3 SectionPoint(const Section& s, double theta);
// Sections between two, eased separately along x, z and width.
Section BlendSections(const Section& a, const Section& b, double tx, double tz, double tw);

// Outward normals of a grid of rings (all of one length): tangents along the
// rings and across them; a ring on the midline (y = 0) continues into its
// mirror image. Oriented away from each column's midline axis.
void GridNormals(std::vector<Ring>& rings);
// A constant normal for every point.
void FlatNormals(Part& part, Vec3 n);
// The normal of a thin sheet between two rings, per column, oriented toward
// `toward` (e.g. +y).
void SheetNormals(Part& part, Vec3 toward);
// Normals of an eye: away from the eye's centre behind the surface.
void EyeNormals(Part& part, Vec3 centre);

// ---- texture coordinates -------------------------------------------------------------

Box Bounds(const Part& part);
// Maps the part's box onto the region [u0, u1] x [v0, v1] of the skin.
void AssignUv(Part& part, double u0, double u1, double v0, double v1, int axis = 2);

// ---- skins ---------------------------------------------------------------------------

struct Rgb {
    double r = 0, g = 0, b = 0;
};
inline Rgb Rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
inline Rgb MixRgb(Rgb a, Rgb b, double t)
{
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}
inline double Smooth(double e0, double e1, double x)
{
    double t = (x - e0) / (e1 - e0);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}
// A deterministic hash in 0..1 for speckles.
double Hash(double x, double y);

// The colour of part `table` at model point (x, s), s along the part's uv axis.
using SkinColor = std::function<Rgb(int table, double x, double s)>;

struct Species {
    int number = 0;
    std::vector<Part> parts;      // in table order
    std::vector<int> paintOrder;  // parts painted later win where regions overlap
    SkinColor color;
    Rgb ground;                   // texels no part samples
};

Species BuildSpecies6();
Species BuildSpecies3();
Species BuildSpecies23();
Species BuildSpecies24();
Species BuildSpecies5();
Species BuildSpecies17();
Species BuildSpecies22();

} // namespace fishgen
