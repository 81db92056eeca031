#pragma once
// Shared machinery of the fish mesh and skin generator (tools/gen_fish*.cpp):
// shape descriptions go in, point tables with normals and texture coordinates
// and a painted skin come out. Everything is plain arithmetic, so every run
// produces the same bytes.
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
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

// ---- building blocks of the species descriptions (tools/gen_fish_species.cpp) ----

Point At(Vec3 p);
// Normalised position inside a range.
double Frac(double v, double lo, double hi);
Ring RingOf(const std::vector<Vec3>& points);
// Evenly spaced angles from `first` to `last` (degrees), `n` of them, in radians.
std::vector<double> Angles(double first, double last, int n);
std::vector<double> Degrees(std::initializer_list<double> list);
// Rings at the given angles through one section per column.
Part Loft(const std::string& name, const std::vector<Section>& columns, const std::vector<double>& thetas);
// The body's sections from its dorsal and ventral midlines (one (x, z) pair
// per column, taken exactly), a relative half-width per column scaled so the
// widest ring point lies at `halfWidth`, and an x bulge per column.
std::vector<Section> BodySections(const std::vector<Vec2>& dorsal, const std::vector<Vec2>& ventral,
                                  const std::vector<double>& width, double halfWidth,
                                  const std::vector<double>& thetas, const std::vector<double>& bulge = {},
                                  double power = 0.8);
// Sections from a base section (on the body) to a tip section, with the x
// moving out quickly and the height closing late, as a rounded snout does.
std::vector<Section> CapSections(const Section& base, const Section& tip, int columns, bool tipFirst,
                                 double roundness = 1.0);
// A thin fin: the root ring and the edge ring, `n` columns each, from curves.
Part Fin(const std::string& name, const std::vector<Vec3>& root, const std::vector<Vec3>& edge, bool rootFirst,
         Vec3 normal);
// Points on a midline profile, pulled in by `inset` toward the body.
std::vector<Vec3> AlongMidline(const std::vector<Vec2>& line, double x0, double x1, int n, double inset,
                               double y = 0.0, double zMin = -1e9, double zMax = 1e9);
// A ring of `count` points round an eye's axis (parallel to y) filling the box
// [x0, x1] x [z0, z1], starting at the top; `close` repeats the first point.
std::vector<Vec3> EyeRing(double x0, double x1, double z0, double z1, double y, int count, bool close,
                          double scale = 1.0);
std::vector<Vec3> Repeat(Vec3 p, int n);
// Moves and stretches a part along x and z so its box is exactly the one given.
void FitXZ(Part& part, double x0, double x1, double z0, double z1);
// Stretches y (toward -y) so the part spans exactly [-outer, -inner].
void FitY(Part& part, double inner, double outer);
// A smooth profile through control points, densely sampled for Profile().
std::vector<Vec2> SmoothLine(const std::vector<Vec2>& control);
// A part's copy for the other side: positions mirrored, normals and texture
// coordinates kept.
Part MirroredCopy(const Part& part, const std::string& name);
std::vector<Vec2> Row(std::initializer_list<Vec2> list);
// Height on the body at x between the ventral (0) and dorsal (1) midlines.
double HeightIn(const std::vector<Vec2>& dorsal, const std::vector<Vec2>& ventral, double x, double z);
// An eye: rim, iris and pupil by distance from its centre in the skin region.
Rgb EyeColor(const Part& eye, double x, double z, Rgb iris, Rgb rim);
// A fin's colour from its base colour, darker rays and an edge band; f is the
// distance from root (0) to edge (1), g runs along the fin.
Rgb FinColor(Rgb base, Rgb edge, double f, double g, double rays, double edgeFrom);

// A grid part: rings r = 0..rows-1 of cols points each from f(r, c).
template <class F>
Part Grid(const std::string& name, int rows, int cols, F&& f)
{
    Part part{name, {}, {}, {}};
    for (int r = 0; r < rows; ++r) {
        Ring ring;
        for (int c = 0; c < cols; ++c)
            ring.push_back(At(f(r, c)));
        part.rings.push_back(ring);
    }
    return part;
}
// 0 to 1, slow at first: a snout's x as it leaves the body.
inline double Ease(double t) { return 1.0 - std::cos(t * kPi / 2); }

// ---- the species ------------------------------------------------------------------

Species BuildSpecies6();
Species BuildSpecies3();
Species BuildSpecies23();
Species BuildSpecies24();
Species BuildSpecies5();
Species BuildSpecies17();
Species BuildSpecies22();
Species BuildSpecies14();
Species BuildSpecies1();
Species BuildSpecies11();
Species BuildSpecies12();
Species BuildSpecies13();
Species BuildSpecies15();
Species BuildSpecies18();
Species BuildSpecies19();
Species BuildSpecies20();
Species BuildSpecies9();
Species BuildSpecies7();
Species BuildSpecies2();
Species BuildSpecies16();
Species BuildSpecies0();
Species BuildSpecies8();
Species BuildSpecies21();
Species BuildSpecies4();
Species BuildSpecies10();

} // namespace fishgen
