// Shape descriptions of the fish species: midline profiles, half-width
// profiles, cross-section angles, fin outlines and eyes, plus each skin's
// colouring in model coordinates. The telling rows of the bodies are taken
// exactly; everything else is drawn within the boxes each part must fill.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

// ---- building blocks shared by every species file (declared in gen_fish.h) ----

// ---- building blocks ---------------------------------------------------------------

Point At(Vec3 p) { return Point{p, {0, -1, 0}, 0, 0}; }

// Normalised position inside a range.
double Frac(double v, double lo, double hi) { return hi > lo ? (v - lo) / (hi - lo) : 0.5; }

// Wraps each position with At, so every point starts with the default normal (0, -1, 0) and zero
// texture coordinates; real normals come later from GridNormals, FlatNormals, SheetNormals or
// EyeNormals, and u, v from AssignUv.
Ring RingOf(const std::vector<Vec3>& points)
{
    Ring ring;
    for (const Vec3& p : points)
        ring.push_back(At(p));
    return ring;
}

// Evenly spaced angles from `first` to `last` (degrees), `n` of them.
std::vector<double> Angles(double first, double last, int n)
{
    // Both ends are included and the step is (last - first) / (n - 1). Because (last - first) is a
    // double, the product with i is never cut to an integer. Example: Angles(0, 180, 5) gives 0,
    // 45, 90, 135 and 180 degrees in radians, and Angles(180, 0, 5) gives the same angles in
    // reverse, belly first.
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back((first + (last - first) * i / (n - 1)) * kPi / 180.0);
    return out;
}

// Unlike Angles, the angles need not be evenly spaced: Degrees({0, 80, 160}) yields exactly those
// three angles, converted to radians in the order given.
std::vector<double> Degrees(std::initializer_list<double> list)
{
    std::vector<double> out;
    for (double d : list)
        out.push_back(d * kPi / 180.0);
    return out;
}

// Rings at the given angles through one section per column.
Part Loft(const std::string& name, const std::vector<Section>& columns,
          const std::vector<double>& thetas)
{
    // The grid is laid out with one ring per angle and one point per section. A result from
    // Loft(name, columns, thetas) therefore has thetas.size() rings of columns.size() points each,
    // which is the equal-length grid GridNormals expects.
    Part part{name, {}, {}, {}};
    for (double theta : thetas) {
        Ring ring;
        for (const Section& s : columns)
            ring.push_back(At(SectionPoint(s, theta)));
        part.rings.push_back(ring);
    }
    // Normals are computed only after every ring exists, since each point's normal needs its
    // neighbours along the ring and across the neighbouring rings.
    GridNormals(part.rings);
    return part;
}

// The body's sections from its dorsal and ventral midlines (one (x, z) pair
// per column, taken exactly), a relative half-width per column scaled so the
// widest ring point lies at `halfWidth`, and an x bulge per column.
std::vector<Section> BodySections(const std::vector<Vec2>& dorsal, const std::vector<Vec2>& ventral,
                                  const std::vector<double>& width, double halfWidth,
                                  const std::vector<double>& thetas,
                                  const std::vector<double>& bulge, double power)
{
    // Works in two passes. The first builds every section from the raw relative width and records
    // the largest -y any of them reaches at the listed angles. The second multiplies every w by
    // the same factor, halfWidth / widest. Relative widths between columns are kept, and only the
    // overall scale changes.
    std::vector<Section> sections;
    double widest = 0.0;
    // The column count comes from dorsal, so ventral and width must hold at least as many entries.
    // A shorter or empty bulge is allowed: missing columns get a bulge of 0.
    for (size_t c = 0; c < dorsal.size(); ++c) {
        Section s{dorsal[c].x, dorsal[c].z, ventral[c].x, ventral[c].z, width[c],
                  c < bulge.size() ? bulge[c] : 0.0, power};
        // The widest point is measured only at the given angles, so the scale matches the ring
        // points that Loft will later produce from the same thetas, not the continuous section
        // between them.
        for (double theta : thetas)
            widest = std::max(widest, -SectionPoint(s, theta).y);
        sections.push_back(s);
    }
    // Every section gets the one factor. If halfWidth is 0.068 and the widest raw point lay at
    // 0.9, each w is multiplied by about 0.0756.
    for (Section& s : sections)
        s.w *= halfWidth / widest;
    return sections;
}

// Sections from a base section (on the body) to a tip section, with the x
// moving out quickly and the height closing late, as a rounded snout does.
std::vector<Section> CapSections(const Section& base, const Section& tip, int columns,
                                 bool tipFirst, double roundness)
{
    // Builds `columns` sections between base and tip. k reverses the order when tipFirst is set,
    // so column 0 is then the tip. f runs from 0 at the base to 1 at the tip, and the width always
    // blends linearly with f.
    std::vector<Section> out;
    for (int c = 0; c < columns; ++c) {
        const int k = tipFirst ? columns - 1 - c : c;
        const double f = static_cast<double>(k) / (columns - 1);
        // roundness blends each easing between plain f (roundness 0) and the full curve (roundness
        // 1). Example with four columns and roundness 1: at f = 1/3, tx = sin(30°) = 0.5 while tz
        // = 1 - cos(30°) ≈ 0.134. The first inner column has moved half the way in x but only
        // about an eighth of the way in height.
        const double tx = Mix(f, std::sin(f * kPi / 2), roundness);
        const double tz = Mix(f, 1.0 - std::cos(f * kPi / 2), roundness);
        out.push_back(BlendSections(base, tip, tx, tz, f));
    }
    return out;
}

// A thin fin: the root ring and the edge ring, `n` columns each, from curves.
Part Fin(const std::string& name, const std::vector<Vec3>& root, const std::vector<Vec3>& edge,
         bool rootFirst, Vec3 normal)
{
    // A fin is a two-ring grid. rootFirst decides which curve becomes ring 0, and the same index
    // in both rings forms one column, so root and edge normally hold the same number of points.
    // FlatNormals then gives every point the one `normal`.
    Part part{name, {}, {}, {}};
    part.rings = rootFirst ? std::vector<Ring>{RingOf(root), RingOf(edge)}
                           : std::vector<Ring>{RingOf(edge), RingOf(root)};
    FlatNormals(part, normal);
    return part;
}

// Points on a midline profile (model x, z from the telling rows), pulled in by
// `inset` toward the body so a fin root does not float.
std::vector<Vec3> AlongMidline(const std::vector<Vec2>& line, double x0, double x1, int n,
                               double inset, double y, double zMin, double zMax)
{
    // Samples n points at even x steps from x0 to x1, both included, and reads z from the profile.
    // A negative inset lowers a dorsal root into the back and a positive one raises a ventral root
    // into the belly. The clamp then limits z to [zMin, zMax], and the defaults of ±1e9 leave it
    // free. Example: (0.182, 0.345, 9 points) gives x steps of 0.020375.
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i) {
        const double x = Mix(x0, x1, static_cast<double>(i) / (n - 1));
        const double z = std::clamp(Profile(line, x) + inset, zMin, zMax);
        out.push_back({x, y, z});
    }
    return out;
}

// A ring of `count` points round an eye's axis (parallel to y), filling the
// box [x0, x1] x [z0, z1] exactly, starting at the top; `close` repeats the
// first point at the end.
std::vector<Vec3> EyeRing(double x0, double x1, double z0, double z1, double y, int count,
                          bool close, double scale)
{
    // The raw ring is a unit circle sampled from angle 0, where sin is 0 and cos is 1: the top of
    // the eye. It then runs through +x. For count 4 the raw points are (0, 1), (1, 0), (0, -1),
    // (-1, 0).
    std::vector<Vec3> raw;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count;
        raw.push_back({std::sin(a), y, std::cos(a)});
    }
    // With few points the raw polygon does not reach ±1 on both axes. For count 5, x only spans
    // ±sin 72° ≈ ±0.951 and z runs from cos 144° ≈ -0.809 up to 1. Measuring the actual extremes
    // lets the next loop stretch the polygon so it touches all four sides of the box.
    double lx = 1e9, hx = -1e9, lz = 1e9, hz = -1e9;
    for (const Vec3& p : raw) {
        lx = std::min(lx, p.x), hx = std::max(hx, p.x);
        lz = std::min(lz, p.z), hz = std::max(hz, p.z);
    }
    // Each raw coordinate is normalised to 0..1 within the raw extremes and mapped onto the box,
    // measured from the box centre. `scale` then shrinks the ring about that centre: 0.5 gives a
    // ring half the box's width and height. Example with count 4 and scale 1: the points land at
    // (cx, z1), (x1, cz), (cx, z0), (x0, cz).
    const double cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
    std::vector<Vec3> out;
    for (const Vec3& p : raw)
        out.push_back({cx + scale * Mix(x0 - cx, x1 - cx, (p.x - lx) / (hx - lx)), y,
                       cz + scale * Mix(z0 - cz, z1 - cz, (p.z - lz) / (hz - lz))});
    // Closing appends a copy of the first point, so a closed ring of 4 has 5 points. That equals
    // Repeat(centre, 5), which lets an eye's rim, inner ring and centre form one grid of
    // equal-length rings.
    if (close)
        out.push_back(out.front());
    return out;
}

// n copies of one point. A ring that collapses to a point, such as an eye's centre or a fin root
// at one spot, still has as many entries as the rings it is paired with.
std::vector<Vec3> Repeat(Vec3 p, int n) { return std::vector<Vec3>(n, p); }

// Moves and stretches a part along x and z so its box is exactly the one given
// (a fin drawn from rough control points then fills its stated bounds).
void FitXZ(Part& part, double x0, double x1, double z0, double z1)
{
    // The old box is measured once, before any point moves, and then x and z are remapped
    // independently through Frac. If the part has no extent along an axis, Frac returns 0.5, so
    // every point lands on the middle of the target range. y and the normals are left untouched,
    // so callers that need normals to follow the new shape recompute them afterwards.
    const Box b = Bounds(part);
    for (Ring& ring : part.rings)
        for (Point& p : ring) {
            p.p.x = Mix(x0, x1, Frac(p.p.x, b.x0, b.x1));
            p.p.z = Mix(z0, z1, Frac(p.p.z, b.z0, b.z1));
        }
}

// Stretches y (toward -y) so the part spans exactly [-outer, -inner].
void FitY(Part& part, double inner, double outer)
{
    // Works on distance from the midplane, -y. The point with the largest y (b.y1, nearest the
    // body) goes to -inner, and the one with the smallest y goes to -outer. Example:
    // FitY(pectoral, 0.036, 0.199) puts the root at y = -0.036 and the fin's farthest point at y =
    // -0.199.
    const Box b = Bounds(part);
    for (Ring& ring : part.rings)
        for (Point& p : ring)
            p.p.y = -Mix(inner, outer, Frac(-p.p.y, -b.y1, -b.y0));
}

// A smooth profile through control points, densely sampled for Profile().
std::vector<Vec2> SmoothLine(const std::vector<Vec2>& control)
{
    // The 2D control points are lifted to y = 0, resampled as 200 points spaced by arc length, and
    // flattened back to (x, z). The control rows used in this file run in increasing x, so the
    // samples stay ordered as Profile requires.
    std::vector<Vec3> c;
    for (const Vec2& p : control)
        c.push_back({p.x, 0, p.z});
    std::vector<Vec2> out;
    for (const Vec3& p : SampleCurve(c, 200))
        out.push_back({p.x, p.z});
    return out;
}

// A part's copy for the other side: positions mirrored, normals and texture
// coordinates kept.
Part MirroredCopy(const Part& part, const std::string& name)
{
    // The copy keeps everything else from the source, including u, v, the UvMap and any
    // placeholders. A copy made before AssignUv runs therefore carries the source's zero texture
    // coordinates until they are copied over later.
    Part out = part;
    out.name = name;
    for (Ring& ring : out.rings)
        for (Point& p : ring)
            p.p = MirrorY(p.p);
    return out;
}

// A column's part of a midline: each telling row as (x, z) pairs.
std::vector<Vec2> Row(std::initializer_list<Vec2> list) { return list; }

// Height on the body at x between the ventral (0) and dorsal (1) midlines.
double HeightIn(const std::vector<Vec2>& dorsal, const std::vector<Vec2>& ventral, double x,
                double z)
{
    // Linear position of z between the two profiles at x. It is not clamped, so points above the
    // back or below the belly give values above 1 or below 0. Example: top 0.1, bottom -0.1, z
    // 0.05 gives 0.75. Where the midlines meet or cross, the result is 0.5.
    const double top = Profile(dorsal, x), bottom = Profile(ventral, x);
    return top > bottom ? (z - bottom) / (top - bottom) : 0.5;
}

// An eye: rim, iris and pupil by distance from its centre in the skin region.
Rgb EyeColor(const Part& eye, double x, double z, Rgb iris, Rgb rim)
{
    // The box is measured on every call, because the eye part is passed by value in the colour
    // closures. d is an elliptical distance, 0 at the centre and 1 on the box edge along either
    // axis. Below 0.42 the result is near-black pupil. From 0.42 to 0.8 the iris darkens smoothly
    // toward 35% black. Beyond that it is rim.
    const Box b = Bounds(eye);
    const double cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2;
    const double rx = (b.x1 - b.x0) / 2, rz = (b.z1 - b.z0) / 2;
    const double d = std::sqrt(((x - cx) / rx) * ((x - cx) / rx) + ((z - cz) / rz) * ((z - cz) / rz));
    if (d < 0.42)
        return Rgb8(8, 8, 12);
    if (d < 0.8)
        return MixRgb(iris, MixRgb(iris, Rgb8(0, 0, 0), 0.35), Smooth(0.42, 0.8, d));
    return rim;
}

// A fin's colour from its base colour, darker rays and an edge band; f is the
// distance from root (0) to edge (1), g runs along the fin.
Rgb FinColor(Rgb base, Rgb edge, double f, double g, double rays, double edgeFrom)
{
    // Rays are a cosine wave with `rays` crests across g from 0 to 1, and Smooth(0.6, 1.0, ray)
    // keeps only a narrow band round each crest. Example: with rays 6, g = 0 is a crest and g =
    // 1/12 a trough. Their darkening, up to 25% toward black, fades in over f from 0.05 to 0.3, so
    // the rays do not reach the root. rays ≤ 0 skips them.
    Rgb c = base;
    if (rays > 0) {
        const double ray = 0.5 + 0.5 * std::cos(g * rays * 2 * kPi);
        c = MixRgb(c, MixRgb(base, Rgb8(0, 0, 0), 0.25), Smooth(0.6, 1.0, ray) * Smooth(0.05, 0.3, f));
    }
    // The edge colour takes over from f = edgeFrom to f = 1. An edgeFrom near 1, or a constant f
    // far below it, leaves the edge band invisible.
    return MixRgb(c, edge, Smooth(edgeFrom, 1.0, f));
}



// ===================================================================================
// Species 6: long and laterally flat, with big jaws; a pike-like green fish
// with rows of pale spots, a cream belly and spotted reddish fins.
// ===================================================================================

Species BuildSpecies6()
{
    // The body's five rings, the -y half, columns head to tail, exactly.
    const std::vector<std::vector<Vec3>> bodyRings = {
        {{-0.343, 0, 0.109}, {-0.237, 0, 0.134}, {-0.132, 0, 0.144}, {-0.041, 0, 0.145},
         {0.077, 0, 0.144}, {0.168, 0, 0.138}, {0.245, 0, 0.128}, {0.306, 0, 0.067},
         {0.351, 0, 0.056}},
        {{-0.342, -0.045, 0.079}, {-0.248, -0.04, 0.099}, {-0.132, -0.04, 0.105},
         {-0.041, -0.038, 0.106}, {0.077, -0.031, 0.102}, {0.168, -0.024, 0.093},
         {0.234, -0.017, 0.076}, {0.312, -0.009, 0.037}, {0.358, -0.006, 0.038}},
        {{-0.341, -0.051, 0.016}, {-0.237, -0.054, 0.024}, {-0.132, -0.054, 0.026},
         {-0.041, -0.051, 0.026}, {0.077, -0.042, 0.026}, {0.168, -0.032, 0.027},
         {0.234, -0.024, 0.026}, {0.312, -0.012, 0.021}, {0.359, -0.007, 0.017}},
        {{-0.341, -0.034, -0.04}, {-0.237, -0.038, -0.051}, {-0.132, -0.039, -0.056},
         {-0.028, -0.036, -0.059}, {0.077, -0.03, -0.055}, {0.168, -0.023, -0.043},
         {0.234, -0.017, -0.026}, {0.312, -0.008, -0.005}, {0.356, -0.006, -0.008}},
        {{-0.343, 0, -0.05}, {-0.237, 0, -0.069}, {-0.132, 0, -0.077}, {-0.028, 0, -0.08},
         {0.077, 0, -0.081}, {0.175, 0, -0.094}, {0.235, 0, -0.076}, {0.312, 0, -0.013},
         {0.351, 0, -0.022}},
    };
    // The dorsal and ventral midlines come from rings 0 and 4, the two rings whose points lie at y
    // = 0. Column c of each gives one (x, z) pair. They feed AlongMidline for the fin roots and
    // HeightIn in the colour closure. The 9 matches the row length.
    std::vector<Vec2> dorsal, ventral;
    for (int c = 0; c < 9; ++c) {
        dorsal.push_back({bodyRings[0][c].x, bodyRings[0][c].z});
        ventral.push_back({bodyRings[4][c].x, bodyRings[4][c].z});
    }

    // The body is used exactly as listed: five rings of nine points, with no section or loft in
    // between.
    Species s;
    s.number = 6;
    Part body{"body", {}, {}, {}};
    for (const auto& ring : bodyRings)
        body.rings.push_back(RingOf(ring));
    // Normals are computed once the grid is complete. The midline rings 0 and 4 continue into
    // their mirror images there, per GridNormals.
    GridNormals(body.rings);

    // Jaws: columns from the tip back to the body's first column; rings from
    // the top midline (upper) or the lip (lower) downward.
    auto grid = [](const std::string& name, const std::vector<std::vector<Vec3>>& rings) {
        // Each inner vector becomes one ring, so jaw rings run from the top downward and the
        // columns run from the snout tip back.
        Part p{name, {}, {}, {}};
        for (const auto& r : rings)
            p.rings.push_back(RingOf(r));
        GridNormals(p.rings);
        return p;
    };
    // The last column of each row is the body's first-column point itself, so the upper jaw meets
    // the body on shared positions along body rings 0 to 2. The lower jaw uses rings 2 to 4, so
    // both jaws share the body's ring-2 point at the corner of the mouth.
    Part upperJaw = grid("upper jaw", {
        {{-0.454, 0, 0.068}, {-0.426, 0, 0.080}, {-0.398, 0, 0.092}, {-0.370, 0, 0.102}, bodyRings[0][0]},
        {{-0.453, -0.014, 0.056}, {-0.425, -0.022, 0.058}, {-0.397, -0.030, 0.060}, {-0.369, -0.040, 0.066}, bodyRings[1][0]},
        {{-0.452, -0.018, 0.046}, {-0.424, -0.028, 0.026}, {-0.396, -0.040, 0.004}, {-0.368, -0.051, -0.007}, bodyRings[2][0]},
    });
    Part lowerJaw = grid("lower jaw", {
        {{-0.459, -0.006, 0.082}, {-0.431, -0.024, 0.022}, {-0.400, -0.036, 0.000}, {-0.370, -0.046, -0.010}, bodyRings[2][0]},
        {{-0.458, -0.008, 0.070}, {-0.430, -0.020, 0.010}, {-0.400, -0.028, -0.018}, {-0.370, -0.033, -0.033}, bodyRings[3][0]},
        {{-0.457, 0, 0.062}, {-0.430, 0, 0.000}, {-0.400, 0, -0.028}, {-0.370, 0, -0.044}, bodyRings[4][0]},
    });

    // Dorsal fin on the rear back, its tip reaching over the tail stalk.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, 0.182, 0.345, 9, -0.004, -0.002),
                         SampleCurve({{0.188, -0.002, 0.150}, {0.215, -0.002, 0.164},
                                      {0.27, -0.002, 0.148}, {0.33, -0.002, 0.104},
                                      {0.381, -0.002, 0.058}},
                                     9),
                         true, {0, -1, 0});
    // Fitting after sampling places the fin exactly in its stated box, whatever the curve's
    // overshoot between control points.
    FitXZ(dorsalFin, 0.182, 0.381, 0.058, 0.164);
    // Six root points on a straight segment are paired with six edge samples. Fin gives the flat
    // normal (0, 0, 1), but SheetNormals replaces it after fitting.
    Part pectoral = Fin("pectoral fins",
                        Polyline({{-0.250, -0.036, -0.040}, {-0.205, -0.036, -0.052}}, 6),
                        SampleCurve({{-0.258, -0.060, -0.050}, {-0.235, -0.140, -0.085},
                                     {-0.185, -0.199, -0.115}, {-0.135, -0.180, -0.125},
                                     {-0.097, -0.100, -0.090}, {-0.110, -0.045, -0.060}},
                                    6),
                        true, {0, 0, 1});
    FitXZ(pectoral, -0.258, -0.097, -0.125, -0.035);
    // Root y is -0.036, so inner 0.036 keeps the root where it was while the tip is pushed out to
    // -0.199.
    FitY(pectoral, 0.036, 0.199);
    // Sheet normals are computed after both fits, because they depend on the final positions.
    SheetNormals(pectoral, {0, 0.3, 1});
    Part ventralFin = Fin("ventral fins",
                          Polyline({{-0.045, -0.018, -0.072}, {0.008, -0.018, -0.078}}, 5),
                          SampleCurve({{-0.050, -0.020, -0.100}, {-0.035, -0.025, -0.142},
                                       {-0.012, -0.027, -0.164}, {0.004, -0.025, -0.146},
                                       {0.014, -0.020, -0.108}},
                                      5),
                          true, {0, -1, 0});
    // FitY below keeps the root at y = -0.018 and moves the tip out to -0.027.
    FitXZ(ventralFin, -0.050, 0.014, -0.164, -0.072);
    FitY(ventralFin, 0.018, 0.027);
    SheetNormals(ventralFin, {0, -1, -0.2});
    // The root is pulled 0.004 up into the belly, and zMax -0.016 keeps it from rising above that.
    // zMin of -1 leaves the lower side effectively free.
    Part anal = Fin("anal fin", AlongMidline(ventral, 0.096, 0.300, 7, 0.004, 0.002, -1, -0.016),
                    SampleCurve({{0.110, 0.002, -0.140}, {0.160, 0.002, -0.162},
                                 {0.230, 0.002, -0.140}, {0.300, 0.002, -0.080},
                                 {0.352, 0.002, -0.030}},
                                7),
                    true, {0, 1, 0});
    FitXZ(anal, 0.096, 0.352, -0.162, -0.016);
    // rootFirst is false, so the outer edge curve becomes ring 0 and the root curve near the stalk
    // becomes ring 1. Both have nine samples.
    Part tail = Fin("tail fin",
                    SampleCurve({{0.318, -0.001, 0.055}, {0.345, -0.001, 0.025},
                                 {0.348, -0.001, 0.005}, {0.318, -0.001, -0.020}},
                                9),
                    SampleCurve({{0.325, -0.001, 0.064}, {0.400, -0.001, 0.085},
                                 {0.465, -0.001, 0.089}, {0.448, -0.001, 0.040},
                                 {0.435, -0.001, 0.010}, {0.470, -0.001, -0.032},
                                 {0.499, -0.001, -0.066}, {0.420, -0.001, -0.056},
                                 {0.330, -0.001, -0.030}},
                                9),
                    false, {0, -1, 0});
    // The box spans both lobes from the stalk at x 0.318 to the lobe tip at 0.499.
    FitXZ(tail, 0.318, 0.499, -0.066, 0.089);
    // Eyes: outer ring, middle ring, centre, on the side of the upper jaw.
    const double ex0 = -0.398, ex1 = -0.356, ez0 = 0.039, ez1 = 0.081;
    // Three rings of five points form a shallow cone: the rim at y -0.040, a half-size ring at
    // -0.053 and the centre at -0.060. The rim is a closed ring of 4 (five points), which matches
    // Repeat(..., 5).
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.040, 4, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.053, 4, true, 0.5)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.060, (ez0 + ez1) / 2}, 5))},
             {}, {}};
    // The normal centre lies at y -0.02, behind the rim toward the midplane, so the normals point
    // outward and away from the body.
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.02, (ez0 + ez1) / 2});
    Part snoutTip = Fin("snout tip",
                        {{-0.500, 0, 0.067}, {-0.480, 0, 0.067}, {-0.460, 0, 0.066}, {-0.440, 0, 0.065}},
                        {{-0.496, -0.010, 0.064}, {-0.478, -0.018, 0.063}, {-0.460, -0.022, 0.063},
                         {-0.440, -0.020, 0.063}},
                        true, {0, -0.1, 1});

    // The order of parts fixes the table index: AssignUv below and every case of the colour switch
    // refer to parts by their position here.
    s.parts = {body, upperJaw, lowerJaw, dorsalFin, pectoral, ventralFin, anal, tail, eye, snoutTip};
    // This pointer stays valid only while s.parts is not resized; nothing below adds parts.
    Part* p = s.parts.data();
    // Each call maps a part's model box onto its own rectangle of the skin. Axis 1 on the pectoral
    // fins and snout tip uses y instead of z as the second axis.
    AssignUv(p[0], 0.006, 0.994, 1.40, 1.75);
    AssignUv(p[1], 0.006, 0.20, 1.76, 1.90);
    AssignUv(p[2], 0.21, 0.40, 1.76, 1.90);
    AssignUv(p[3], 0.41, 0.70, 1.76, 1.994);
    AssignUv(p[4], 0.31, 0.55, 1.006, 1.20, 1);
    AssignUv(p[5], 0.31, 0.55, 1.21, 1.39);
    AssignUv(p[6], 0.71, 0.994, 1.76, 1.994);
    AssignUv(p[7], 0.006, 0.30, 1.006, 1.39);
    AssignUv(p[8], 0.860, 0.944688, 1.055, 1.14032);
    AssignUv(p[9], 0.56, 0.80, 1.006, 1.10, 1);
    // Parts are painted in this order, so where two regions overlap the later part's colour wins.
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Texels that no part samples get this colour.
    s.ground = Rgb8(70, 100, 50);

    // The closure copies the midlines and the eye part by value, so it stays usable after the
    // local vectors and s.parts are gone.
    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(38, 64, 30), flank = Rgb8(96, 128, 58), belly = Rgb8(228, 222, 184);
        const Rgb spot = Rgb8(206, 212, 140);
        // x is held at the body's front, -0.343, so head and jaw points in front of it still read
        // the midlines there.
        auto bodyAt = [&](double bx, double bz) {
            const double h = HeightIn(dorsal, ventral, std::max(bx, -0.343), bz);
            Rgb c = MixRgb(belly, flank, Smooth(0.18, 0.45, h));
            c = MixRgb(c, back, Smooth(0.62, 0.95, h));
            // Rows of pale bean spots on the flank, staggered.
            const double row = (h - 0.3) / 0.16;
            const int ri = static_cast<int>(std::floor(row));
            const double fx = (bx + 0.3 + (ri % 2) * 0.02) / 0.042;
            const double dx = fx - std::floor(fx) - 0.5, dz = row - ri - 0.5;
            // Spots are limited to the flank (h 0.28 to 0.86) and to x between -0.30 and 0.33, so
            // the back, the belly and the ends of the body stay plain.
            if (h > 0.28 && h < 0.86 && bx > -0.30 && bx < 0.33 &&
                dx * dx / 0.09 + dz * dz / 0.06 < 1.0)
                c = MixRgb(c, spot, 0.8);
            return c;
        };
        switch (table) {
        case 0: return bodyAt(x, z);
        // The upper jaw shades from flank green at its lower edge (z -0.007) to the dark back at
        // its top (z 0.109).
        case 1: return MixRgb(Rgb8(80, 110, 52), Rgb8(40, 66, 32), Frac(z, -0.007, 0.109));
        // The lower jaw stays mostly cream: at most 60% of the way toward green, reached at its
        // upper z of 0.082.
        case 2: return MixRgb(Rgb8(225, 218, 176), Rgb8(120, 140, 80), Frac(z, -0.05, 0.082) * 0.6);
        case 3: return FinColor(Rgb8(120, 110, 56), Rgb8(150, 70, 40), Frac(z, 0.058, 0.164), Frac(x, 0.18, 0.38), 6, 0.6);
        case 4: return FinColor(Rgb8(175, 130, 70), Rgb8(190, 90, 50), Frac(-z, 0.035, 0.125), Frac(x, -0.26, -0.1), 4, 0.5);
        case 5: return FinColor(Rgb8(180, 128, 70), Rgb8(195, 90, 50), Frac(-z, 0.072, 0.164), Frac(x, -0.05, 0.014), 3, 0.5);
        case 6: return FinColor(Rgb8(150, 110, 60), Rgb8(185, 80, 45), Frac(-z, 0.016, 0.162), Frac(x, 0.1, 0.35), 6, 0.6);
        case 7: {
            const double f = Frac(x, 0.318, 0.499);
            Rgb c = FinColor(Rgb8(140, 112, 58), Rgb8(175, 80, 45), f, Frac(z, -0.066, 0.089), 7, 0.55);
            // Dark speckles: each cell of 1/90 in x and z is darkened when its hash exceeds 0.86,
            // but only beyond 15% of the way from the tail root.
            if (Hash(std::floor(x * 90), std::floor(z * 90)) > 0.86 && f > 0.15)
                c = MixRgb(c, Rgb8(40, 40, 20), 0.6);
            return c;
        }
        case 8: return EyeColor(eyePart, x, z, Rgb8(226, 196, 70), Rgb8(60, 80, 40));
        // The snout tip (table 9) has no case of its own and falls through to this green.
        default: return Rgb8(60, 84, 40);
        }
    };
    return s;
}


// ===================================================================================
// Species 3: tall, flat and short, with a high swept dorsal fin, long ventral
// filaments and a hanging anal fin; silver with dark vertical bars, red eyes.
// ===================================================================================

Species BuildSpecies3()
{
    // Both midlines are smoothed from twelve control points into 200 dense samples. They serve
    // Profile lookups, not mesh columns.
    const std::vector<Vec2> dorsal = SmoothLine({{-0.317, 0.062}, {-0.29, 0.11}, {-0.25, 0.155},
                                                 {-0.20, 0.186}, {-0.14, 0.196}, {-0.08, 0.190},
                                                 {-0.02, 0.168}, {0.03, 0.140}, {0.07, 0.112},
                                                 {0.10, 0.088}, {0.125, 0.070}, {0.147, 0.055}});
    const std::vector<Vec2> ventral = SmoothLine({{-0.317, 0.030}, {-0.30, -0.010}, {-0.27, -0.070},
                                                  {-0.22, -0.140}, {-0.16, -0.178}, {-0.10, -0.190},
                                                  {-0.04, -0.182}, {0.01, -0.155}, {0.05, -0.115},
                                                  {0.085, -0.075}, {0.115, -0.041}, {0.147, -0.026}});
    // The mesh columns are resampled from the smooth lines at 16 evenly spaced x, a step of 0.464
    // / 15 ≈ 0.0309. The width profile is indexed by the column fraction c / 15, not by x.
    // Example: c = 2 gives 0.133, and the width is 0.55 + (0.133 / 0.15) × 0.35 ≈ 0.861.
    std::vector<Vec2> top, bottom;
    std::vector<double> width;
    const std::vector<Vec2> widthProfile = {{0, 0.55}, {0.15, 0.9}, {0.3, 1.0}, {0.55, 0.85},
                                            {0.8, 0.5}, {1.0, 0.3}};
    for (int c = 0; c < 16; ++c) {
        const double x = Mix(-0.317, 0.147, c / 15.0);
        top.push_back({x, Profile(dorsal, x)});
        bottom.push_back({x, Profile(ventral, x)});
        width.push_back(Profile(widthProfile, c / 15.0));
    }
    // Ten angles from 0 to 180 degrees, 20 degrees apart; the same list sets the width scale and
    // the loft.
    const std::vector<double> rings = Angles(0, 180, 10);
    Part body = Loft("body", BodySections(top, bottom, width, 0.033, rings), rings);

    // Each inner vector is one ring, with columns from the mouth's tip backward.
    auto grid = [](const std::string& name, const std::vector<std::vector<Vec3>>& rows) {
        Part p{name, {}, {}, {}};
        for (const auto& r : rows)
            p.rings.push_back(RingOf(r));
        GridNormals(p.rings);
        return p;
    };
    // The mouth: small jaws in front of the head, columns from the tip back.
    // The lower jaw's rows hold a sixth, unused point (a copy of the fifth).
    Part lowerJaw = grid("lower jaw", {
        {{-0.322, -0.006, 0.058}, {-0.317, -0.012, 0.060}, {-0.312, -0.016, 0.061}, {-0.306, -0.019, 0.062}, {-0.300, -0.020, 0.063}, {-0.300, -0.020, 0.063}},
        {{-0.322, -0.004, 0.047}, {-0.317, -0.009, 0.048}, {-0.312, -0.013, 0.049}, {-0.306, -0.016, 0.050}, {-0.300, -0.017, 0.050}, {-0.300, -0.017, 0.050}},
        {{-0.321, 0, 0.037}, {-0.317, 0, 0.036}, {-0.312, 0, 0.036}, {-0.306, 0, 0.037}, {-0.300, 0, 0.038}, {-0.300, 0, 0.038}},
    });
    Part upperJaw = grid("upper jaw", {
        {{-0.312, 0, 0.062}, {-0.305, 0, 0.066}, {-0.298, 0, 0.070}, {-0.291, 0, 0.073}, {-0.283, 0, 0.075}, {-0.276, 0, 0.077}},
        {{-0.312, -0.010, 0.056}, {-0.305, -0.015, 0.058}, {-0.298, -0.019, 0.060}, {-0.291, -0.022, 0.062}, {-0.283, -0.024, 0.063}, {-0.276, -0.025, 0.064}},
        {{-0.311, -0.008, 0.051}, {-0.304, -0.013, 0.049}, {-0.297, -0.017, 0.046}, {-0.290, -0.020, 0.043}, {-0.283, -0.022, 0.040}, {-0.276, -0.023, 0.038}},
    });

    // Dorsal fin: a base band along the back, then a tall sail swept back.
    const std::vector<Vec2> baseTop = SmoothLine({{-0.176, 0.232}, {-0.12, 0.256}, {-0.06, 0.270},
                                                  {0.0, 0.276}, {0.05, 0.262}, {0.09, 0.205},
                                                  {0.124, 0.070}});
    // Ten columns from x -0.176 to 0.124. The root sits 0.004 inside the back but never below z
    // 0.066. The edge follows baseTop but never drops under the root, so the band cannot fold
    // over. Ring 1 is the midpoint, giving three rings.
    Part dorsalBase{"dorsal base", {}, {}, {}};
    {
        std::vector<Vec3> r0, r1, r2;
        for (int c = 0; c < 10; ++c) {
            const double x = Mix(-0.176, 0.124, c / 9.0);
            const double root = std::max(Profile(dorsal, x) - 0.004, 0.066);
            const double edge = std::max(Profile(baseTop, x), root);
            r0.push_back({x, -0.002, root});
            r1.push_back({x, -0.002, (root + edge) / 2});
            r2.push_back({x, -0.002, edge});
        }
        dorsalBase.rings = {RingOf(r0), RingOf(r1), RingOf(r2)};
        FlatNormals(dorsalBase, {0, -1, 0});
    }
    Part dorsalSail{"dorsal sail", {}, {}, {}};
    {
        // Five columns on each of two rows: bottomRow is a straight run along the back, and topRow
        // is the swept tip, given point by point.
        const std::vector<Vec3> bottomRow = Polyline({{-0.013, -0.002, 0.262}, {0.090, -0.002, 0.191}}, 5);
        const std::vector<Vec3> topRow = {{0.185, -0.002, 0.500}, {0.195, -0.002, 0.497},
                                          {0.205, -0.002, 0.492}, {0.215, -0.002, 0.485},
                                          {0.225, -0.002, 0.476}};
        for (int r = 0; r < 5; ++r) {
            std::vector<Vec3> row;
            // Rows blend from the bottom row (t = 0) to the top row (t = 1). The leading-edge bow
            // is zero at both rows and largest, 0.03 back in x, at t = 0.5 in column 0, fading to
            // nothing by column 4. Example: r = 2, c = 0 moves the point 0.03 toward -x.
            const double t = r / 4.0;
            for (int c = 0; c < 5; ++c) {
                Vec3 p = Lerp(bottomRow[c], topRow[c], t);
                p.x -= 0.03 * std::sin(t * kPi) * (1.0 - c / 4.0); // a bowed leading edge
                row.push_back(p);
            }
            // Columns 5 to 9 repeat column 4, so every sail ring has ten points, the same count as
            // the dorsal base rings.
            for (int c = 5; c < 10; ++c)
                row.push_back(row[4]);
            dorsalSail.rings.push_back(RingOf(row));
        }
        FlatNormals(dorsalSail, {0, -1, 0});
    }

    Part pectoral = Fin("pectoral fin",
                        Polyline({{-0.170, -0.022, 0.020}, {-0.160, -0.022, -0.030}}, 7),
                        SampleCurve({{-0.175, -0.040, 0.036}, {-0.140, -0.075, 0.025},
                                     {-0.100, -0.090, -0.005}, {-0.081, -0.085, -0.040},
                                     {-0.095, -0.065, -0.065}, {-0.130, -0.045, -0.073},
                                     {-0.150, -0.030, -0.060}},
                                    7),
                        true, {0, -1, 0});
    FitXZ(pectoral, -0.175, -0.081, -0.073, 0.036);
    FitY(pectoral, 0.022, 0.090);
    SheetNormals(pectoral, {0, -1, 0});
    // Ventral filaments: columns from the throat to the tip, the two rings
    // their front and rear edges.
    Part ventralFin{"ventral fin",
                    {RingOf(SampleCurve({{-0.204, -0.015, -0.129}, {-0.170, -0.022, -0.220},
                                         {-0.110, -0.030, -0.340}, {-0.040, -0.038, -0.440},
                                         {0.012, -0.042, -0.500}},
                                        8)),
                     RingOf(SampleCurve({{-0.172, -0.015, -0.140}, {-0.140, -0.022, -0.225},
                                         {-0.085, -0.030, -0.345}, {-0.020, -0.038, -0.445},
                                         {0.019, -0.042, -0.497}},
                                        8))},
                    {},
                    {}};
    FitXZ(ventralFin, -0.204, 0.019, -0.500, -0.129);
    SheetNormals(ventralFin, {0, -1, 0});
    // Eight root points along the belly, each raised 0.004, are paired with eight edge samples.
    Part anal = Fin("anal fin", AlongMidline(ventral, -0.093, 0.117, 8, 0.004, 0.002),
                    SampleCurve({{-0.093, 0.002, -0.200}, {-0.040, 0.002, -0.310},
                                 {0.020, 0.002, -0.420}, {0.060, 0.002, -0.463},
                                 {0.090, 0.002, -0.350}, {0.105, 0.002, -0.200},
                                 {0.117, 0.002, -0.060}},
                                8),
                    true, {0, 1, 0});
    FitXZ(anal, -0.093, 0.117, -0.463, -0.045);
    // The root is a straight vertical line of 15 points at x 0.125, paired with 15 samples round
    // both lobes.
    Part tail = Fin("tail fin", Polyline({{0.125, -0.003, 0.045}, {0.125, -0.003, -0.030}}, 15),
                    SampleCurve({{0.140, -0.003, 0.055}, {0.220, -0.003, 0.115},
                                 {0.322, -0.003, 0.153}, {0.285, -0.003, 0.070},
                                 {0.265, -0.003, -0.010}, {0.280, -0.003, -0.100},
                                 {0.322, -0.003, -0.187}, {0.220, -0.003, -0.120},
                                 {0.140, -0.003, -0.050}},
                                15),
                    true, {0, -1, 0});
    FitXZ(tail, 0.125, 0.322, -0.187, 0.153);
    const double ex0 = -0.276, ex1 = -0.231, ez0 = 0.023, ez1 = 0.069;
    // The same three-ring cone as the other side eyes: rim, half-size ring and centre, five points
    // each.
    Part eye{"eye",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.027, 4, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.033, 4, true, 0.5)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.037, (ez0 + ez1) / 2}, 5))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.01, (ez0 + ez1) / 2});

    Species s;
    s.number = 3;
    // This order fixes table numbers 0 to 9 for AssignUv and the colour switch.
    s.parts = {body, lowerJaw, upperJaw, dorsalBase, dorsalSail, pectoral, ventralFin, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 1.006, 1.494, -0.176, 0.605);
    AssignUv(p[1], 0.51, 0.60, 1.007, 1.08);
    AssignUv(p[2], 0.61, 0.70, 1.007, 1.08);
    AssignUv(p[3], 0.51, 0.994, 1.21, 1.40);
    AssignUv(p[4], 0.51, 0.994, 1.41, 1.70);
    AssignUv(p[5], 0.81, 0.994, 1.007, 1.20);
    AssignUv(p[6], 0.006, 0.494, 1.615, 1.815);
    AssignUv(p[7], 0.51, 0.75, 1.71, 1.994);
    AssignUv(p[8], 0.76, 0.994, 1.71, 1.994);
    AssignUv(p[9], 0.71, 0.80, 1.007, 1.09);
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.ground = Rgb8(200, 204, 208);

    // The closure captures the 16 resampled column heights, so HeightIn here interpolates linearly
    // between columns rather than along the dense smooth lines.
    const Part eyePart = p[9];
    s.color = [top, bottom, eyePart](int table, double x, double z) -> Rgb {
        // Dark bars: through the eye, mid-body, rear body, tail base. In the
        // tall fins they sweep back with height.
        auto bar = [](double bx) {
            const double centres[4] = {-0.253, -0.095, 0.040, 0.128};
            const double widths[4] = {0.020, 0.030, 0.026, 0.010};
            double d = 0.0;
            for (int i = 0; i < 4; ++i)
                d = std::max(d, 1.0 - Smooth(widths[i] * 0.75, widths[i] * 1.25, std::fabs(bx - centres[i])));
            return d;
        };
        const Rgb barColor = Rgb8(34, 34, 40);
        const Rgb silver = Rgb8(222, 225, 228), back = Rgb8(168, 170, 160), belly = Rgb8(244, 244, 244);
        switch (table) {
        case 0: {
            const double h = HeightIn(top, bottom, std::clamp(x, -0.317, 0.147), z);
            Rgb c = MixRgb(belly, silver, Smooth(0.05, 0.4, h));
            c = MixRgb(c, back, Smooth(0.7, 1.0, h));
            return MixRgb(c, barColor, bar(x) * 0.92);
        }
        case 1: case 2: return MixRgb(Rgb8(210, 208, 200), Rgb8(150, 145, 140), Frac(z, 0.036, 0.077));
        case 3: case 4: case 7: {
            // Bars are read at x - sweep, so a bar centred at c appears at c + sweep. Example: in
            // the dorsal fins at z 0.38, sweep = 0.07, and the mid-body bar shows at x -0.025. In
            // the anal fin at z -0.45, sweep = -0.25 × (-0.40) = 0.10, so the bar also leans back.
            const double sweep = table == 7 ? -0.25 * (z + 0.05) : 0.35 * (z - 0.18);
            Rgb c = MixRgb(Rgb8(205, 210, 214), Rgb8(150, 155, 160), table == 7 ? Frac(-z, 0.05, 0.46) : Frac(z, 0.07, 0.5));
            c = MixRgb(c, barColor, bar(x - sweep) * 0.85);
            return c;
        }
        case 5: { // clear: the flank shows through, lightened
            // x is not clamped here, unlike the body case. Profile holds its ends, so the
            // pectoral's x range still gives defined heights.
            const double h = HeightIn(top, bottom, x, z);
            const Rgb flank = MixRgb(MixRgb(belly, silver, Smooth(0.05, 0.4, h)), barColor, bar(x) * 0.92);
            return MixRgb(flank, Rgb8(235, 238, 240), 0.55);
        }
        // The filaments stay pale until 70% of the way down and turn dark over the last part,
        // toward z -0.5.
        case 6: return MixRgb(Rgb8(236, 236, 232), Rgb8(60, 60, 66), Smooth(0.7, 0.95, Frac(-z, 0.129, 0.5)));
        case 8: {
            const double f = Frac(x, 0.125, 0.322);
            Rgb c = MixRgb(Rgb8(215, 218, 222), Rgb8(170, 174, 180), f);
            c = MixRgb(c, barColor, bar(x) * 0.8);
            // The outer parts of both lobes darken, by up to 60%: the factor needs |z| above about
            // 0.08 to 0.14 and a position past about half the fin's length.
            return MixRgb(c, Rgb8(60, 62, 70), Smooth(0.08, 0.14, std::fabs(z - 0.0)) * Smooth(0.5, 0.9, f) * 0.6);
        }
        case 9: return EyeColor(eyePart, x, z, Rgb8(190, 40, 30), Rgb8(40, 40, 44));
        default: return silver;
        }
    };
    return s;
}

// ===================================================================================
// Species 23: slender, with a small mouth that opens and closes, two dorsal
// fins and two eyes that wander; pale gold with dark vertical bars.
// ===================================================================================

Species BuildSpecies23()
{
    // Fourteen exact (x, z) pairs per midline. BodySections takes them as the section ends without
    // resampling.
    const std::vector<Vec2> dorsal = Row({{-0.458, 0.033}, {-0.397, 0.06}, {-0.35, 0.077},
        {-0.282, 0.093}, {-0.213, 0.098}, {-0.144, 0.097}, {-0.075, 0.093}, {-0.006, 0.085},
        {0.063, 0.078}, {0.132, 0.071}, {0.201, 0.059}, {0.27, 0.051}, {0.297, 0.05}, {0.356, 0.051}});
    const std::vector<Vec2> ventral = Row({{-0.425, -0.065}, {-0.397, -0.071}, {-0.35, -0.077},
        {-0.282, -0.084}, {-0.213, -0.087}, {-0.144, -0.088}, {-0.075, -0.087}, {-0.006, -0.086},
        {0.063, -0.081}, {0.132, -0.067}, {0.201, -0.041}, {0.27, -0.025}, {0.297, -0.024}, {0.354, -0.024}});
    const std::vector<double> width = {0.676, 0.85, 0.95, 1.0, 1.0, 0.97, 0.9,
                                       0.8, 0.68, 0.55, 0.42, 0.3, 0.24, 0.2};
    // Only the last column bulges, by 0.013 along x.
    std::vector<double> bulge(14, 0.0);
    bulge[13] = 0.013;
    // Nine angles, 22.5 degrees apart.
    const std::vector<double> rings = Angles(0, 180, 9);
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.068, rings, bulge);
    Part body = Loft("body", sections, rings);

    // Snout cap and lower jaw share the body's first section and close on one
    // lip line toward a small tip section.
    const Section tip{-0.488, 0.002, -0.5, -0.022, 0.010};
    // Four columns from the body's first section (column 0) to the small tip, with the default
    // full roundness.
    const std::vector<Section> cap = CapSections(sections[0], tip, 4, false);
    // The snout takes angles 0 to 135 degrees (rings 0 to 6) and the jaw 135 to 180 degrees (rings
    // 6 to 8). Both loft the same cap sections, so they share the 135-degree ring as their common
    // lip line.
    Part snout = Loft("snout cap", cap, std::vector<double>(rings.begin(), rings.begin() + 7));
    Part jaw = Loft("lower jaw", cap, std::vector<double>(rings.begin() + 6, rings.end()));
    // A fourth jaw ring of four points at the origin with zero normals. Each point is then listed
    // in placeholders as (ring 3, column c), so texture assignment and the checks skip it.
    Ring origin;
    for (int c = 0; c < 4; ++c)
        origin.push_back(Point{{0, 0, 0}, {0, 0, 0}, 0, 0});
    jaw.rings.push_back(origin);
    for (int c = 0; c < 4; ++c)
        jaw.placeholders.push_back({3, c});

    // Fourteen root points, 0.003 inside the back, never below z 0.080 (the zMin argument), paired
    // with fourteen edge samples.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.108, 0.050, 14, -0.003, -0.002, 0.080),
                         SampleCurve({{-0.108, -0.002, 0.100}, {-0.085, -0.002, 0.160},
                                      {-0.060, -0.002, 0.183}, {-0.020, -0.002, 0.170},
                                      {0.030, -0.002, 0.140}, {0.070, -0.002, 0.105},
                                      {0.096, -0.002, 0.082}},
                                     14),
                         true, {0, -1, 0});
    FitXZ(dorsalFin, -0.108, 0.096, 0.080, 0.183);
    // A short second fin near the tail; nine points per ring.
    Part second = Fin("second dorsal", AlongMidline(dorsal, 0.177, 0.255, 9, -0.003, -0.001),
                      SampleCurve({{0.180, -0.001, 0.066}, {0.200, -0.001, 0.083},
                                   {0.235, -0.001, 0.078}, {0.260, -0.001, 0.056}},
                                  9),
                      true, {0, -1, 0});
    FitXZ(second, 0.177, 0.260, 0.050, 0.083);
    // The root ring holds two literal points while the edge has six samples.
    Part pectoral = Fin("pectoral -y", {{-0.312, -0.020, -0.021}, {-0.292, -0.022, -0.045}},
                        SampleCurve({{-0.327, -0.050, -0.025}, {-0.300, -0.110, -0.045},
                                     {-0.262, -0.164, -0.070}, {-0.225, -0.150, -0.086},
                                     {-0.206, -0.100, -0.093}, {-0.220, -0.050, -0.082}},
                                    6),
                        true, {0, -1, 0});
    // After the x, z fit, FitY moves the root to y -0.020 and the farthest edge point to -0.164.
    FitXZ(pectoral, -0.327, -0.206, -0.093, -0.021);
    FitY(pectoral, 0.020, 0.164);
    SheetNormals(pectoral, {0, -0.3, -1});
    // Pelvic fin: two literal root points against eight edge samples, fitted and given sheet
    // normals like the pectoral fin.
    Part pelvic = Fin("pelvic -y", {{-0.036, -0.019, -0.075}, {-0.006, -0.020, -0.071}},
                      SampleCurve({{-0.044, -0.028, -0.100}, {-0.030, -0.040, -0.150},
                                   {-0.005, -0.061, -0.183}, {0.025, -0.055, -0.165},
                                   {0.048, -0.045, -0.120}},
                                  8),
                      true, {0, 1, 0});
    FitXZ(pelvic, -0.044, 0.048, -0.183, -0.071);
    FitY(pelvic, 0.019, 0.061);
    SheetNormals(pelvic, {0.15, 1, -0.2});
    // The root is raised 0.003 into the belly and capped at z -0.030, with fourteen samples on
    // each ring.
    Part anal = Fin("anal fin", AlongMidline(ventral, 0.115, 0.259, 14, 0.003, 0.002, -1, -0.030),
                    SampleCurve({{0.115, 0.002, -0.080}, {0.150, 0.002, -0.114},
                                 {0.190, 0.002, -0.104}, {0.230, 0.002, -0.070},
                                 {0.259, 0.002, -0.035}},
                                14),
                    true, {0, 1, 0});
    FitXZ(anal, 0.115, 0.259, -0.114, -0.030);
    // Four literal root points at the stalk are paired with twenty edge samples round both lobes.
    Part tail = Fin("tail fin",
                    {{0.304, -0.003, 0.040}, {0.310, -0.003, 0.012}, {0.310, -0.003, -0.012},
                     {0.304, -0.003, -0.036}},
                    SampleCurve({{0.318, -0.003, 0.055}, {0.400, -0.003, 0.110},
                                 {0.470, -0.003, 0.136}, {0.450, -0.003, 0.070},
                                 {0.425, -0.003, 0.010}, {0.455, -0.003, -0.060},
                                 {0.500, -0.003, -0.111}, {0.400, -0.003, -0.085},
                                 {0.320, -0.003, -0.045}},
                                20),
                    true, {0, -1, 0});
    FitXZ(tail, 0.304, 0.500, -0.111, 0.136);
    // Eyes: the pupil (three distinct points), then two rings of eight.
    const double ex0 = -0.448, ex1 = -0.401, ez0 = -0.025, ez1 = 0.023;
    // The nine pupil points use three angles, 90, 210 and 330 degrees, on a circle of radius
    // 0.006. Columns 0 to 3 sit at the first, 4 to 7 at the second and column 8 at the third. Nine
    // points match the closed rings of eight (eight plus the closing copy).
    const double cx = (ex0 + ex1) / 2, cz = (ez0 + ez1) / 2, r = 0.006;
    std::vector<Vec3> pupil;
    for (int c = 0; c < 9; ++c) {
        const int k = c < 4 ? 0 : c < 8 ? 1 : 2;
        const double a = kPi / 2 + k * 2 * kPi / 3;
        pupil.push_back({cx + r * std::cos(a), -0.051, cz + r * std::sin(a)});
    }
    // Rings run inward to outward here: pupil at y -0.051, a 0.6-scale ring at -0.046, and the
    // full rim at -0.024 on the body.
    Part eye{"eye -y",
             {RingOf(pupil), RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.046, 8, true, 0.6)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.024, 8, true))},
             {},
             {}};
    // The normal centre sits on the midplane behind the eye, so every normal points out of the -y
    // side.
    EyeNormals(eye, {cx, 0.0, cz});

    Species s;
    s.number = 23;
    // Each +y copy is placed right after its -y twin, at indices 6, 8 and 12. The loop below
    // depends on that.
    s.parts = {body, snout, jaw, dorsalFin, second, pectoral, MirroredCopy(pectoral, "pectoral +y"),
               pelvic, MirroredCopy(pelvic, "pelvic +y"), anal, tail, eye, MirroredCopy(eye, "eye +y")};
    Part* p = s.parts.data();
    // Only the body, the -y parts and the unpaired fins get their own region. The mirrored copies
    // were made before this, so they still carry zero u, v.
    AssignUv(p[0], 0.053, 0.994, 1.393, 1.717);
    AssignUv(p[1], 0.006, 0.085, 1.476, 1.604);
    AssignUv(p[2], 0.007, 0.093, 1.432, 1.513);
    AssignUv(p[3], 0.006, 0.531, 1.729, 1.994);
    AssignUv(p[4], 0.479, 0.686, 1.068, 1.150);
    AssignUv(p[5], 0.322, 0.683, 1.162, 1.379, 1);
    AssignUv(p[7], 0.006, 0.311, 1.006, 1.382);
    AssignUv(p[9], 0.541, 0.991, 1.730, 1.994);
    AssignUv(p[10], 0.696, 0.994, 1.006, 1.382);
    AssignUv(p[11], 0.322, 0.461, 1.006, 1.150);
    // Copies u, v point by point and the UvMap from the preceding twin, so both sides sample the
    // same texels. This works because MirroredCopy keeps the ring shapes identical.
    for (int k : {6, 8, 12}) { // the +y copies sample as their -y twins
        const UvMap m = p[k - 1].uv;
        for (size_t rr = 0; rr < p[k].rings.size(); ++rr)
            for (size_t c = 0; c < p[k].rings[rr].size(); ++c) {
                p[k].rings[rr][c].u = p[k - 1].rings[rr][c].u;
                p[k].rings[rr][c].v = p[k - 1].rings[rr][c].v;
            }
        p[k].uv = m;
    }
    // The +y copies (6, 8, 12) are left out because they share their twins' regions. The jaw (2)
    // is painted before the snout cap (1), so the cap wins where the two overlap.
    s.paintOrder = {0, 2, 1, 3, 4, 5, 7, 9, 10, 11};
    s.ground = Rgb8(226, 210, 156);

    const Part eyePart = p[11];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb pale = Rgb8(232, 214, 150), back = Rgb8(178, 150, 90), belly = Rgb8(246, 240, 222);
        const Rgb barColor = Rgb8(44, 36, 30);
        // Five bars of fixed width: full within 0.018 of a centre, gone by 0.030.
        auto bar = [](double bx) {
            const double centres[5] = {-0.330, -0.180, -0.030, 0.120, 0.262};
            double d = 0.0;
            for (double c : centres)
                d = std::max(d, 1.0 - Smooth(0.018, 0.030, std::fabs(bx - c)));
            return d;
        };
        switch (table) {
        case 0: case 1: case 2: {
            // The body, snout cap and jaw share one height shading so the head continues the flank
            // without a seam.
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.458, 0.356), z);
            Rgb c = MixRgb(belly, pale, Smooth(0.1, 0.45, h));
            c = MixRgb(c, back, Smooth(0.7, 1.0, h));
            // Bars appear only on the body and fade out toward the belly line, over the lowest 15%
            // of the height.
            if (table == 0)
                c = MixRgb(c, barColor, bar(x) * Smooth(0.0, 0.15, h) * 0.9);
            return c;
        }
        case 3: case 4: return FinColor(Rgb8(236, 170, 100), Rgb8(50, 40, 34), Frac(z, 0.05, 0.183), Frac(x, -0.108, 0.26), 7, 0.7);
        // f is fixed at 0.3, so the edge band (starting at 0.9) never shows, and the ray fade-in,
        // complete by 0.3, is already at full strength.
        case 5: case 7: return FinColor(Rgb8(240, 190, 120), Rgb8(225, 140, 80), 0.3, Frac(x, -0.33, 0.05), 5, 0.9);
        case 9: return FinColor(Rgb8(238, 176, 104), Rgb8(60, 46, 38), Frac(-z, 0.03, 0.114), Frac(x, 0.115, 0.259), 7, 0.72);
        case 10: {
            Rgb c = FinColor(Rgb8(236, 182, 110), Rgb8(210, 120, 70), Frac(x, 0.304, 0.5), Frac(z, -0.111, 0.136), 9, 0.8);
            // A dark bar across the tail root at x 0.335: solid within 0.012, gone by 0.02.
            return MixRgb(c, barColor, 1.0 - Smooth(0.012, 0.02, std::fabs(x - 0.335)));
        }
        case 11: return EyeColor(eyePart, x, z, Rgb8(210, 205, 190), Rgb8(70, 60, 50));
        default: return pale;
        }
    };
    return s;
}

// ===================================================================================
// Species 24: salmon-like, with jaws that open and close, a dorsal and an
// adipose fin and a forked tail; a red body with a green head.
// ===================================================================================

Species BuildSpecies24()
{
    // Twelve exact pairs per midline, head to tail.
    const std::vector<Vec2> dorsal = Row({{-0.388, 0.028}, {-0.375, 0.031}, {-0.273, 0.064},
        {-0.202, 0.099}, {-0.13, 0.117}, {-0.044, 0.121}, {0.042, 0.099}, {0.128, 0.073},
        {0.248, 0.044}, {0.315, 0.024}, {0.378, 0.027}, {0.411, 0.013}});
    const std::vector<Vec2> ventral = Row({{-0.422, -0.081}, {-0.375, -0.103}, {-0.273, -0.131},
        {-0.202, -0.143}, {-0.13, -0.149}, {-0.044, -0.147}, {0.042, -0.139}, {0.128, -0.127},
        {0.243, -0.073}, {0.315, -0.053}, {0.379, -0.067}, {0.413, -0.048}});
    const std::vector<double> width = {0.670, 0.65, 0.88, 1.0, 1.0, 0.95,
                                       0.85, 0.72, 0.55, 0.40, 0.30, 0.25};
    std::vector<double> bulge(12, 0.0);
    // Only the last column bulges, by 0.0036.
    bulge[11] = 0.0036;
    const std::vector<double> rings = Angles(180, 0, 5); // belly to back
    // The same five angles set the width scale and the loft, so the widest ring point lies at a
    // half-width of 0.0697.
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.0697, rings, bulge);
    Part body = Loft("body", sections, rings);

    // Upper head from the snout tip back to the body's first section.
    const Section tip{-0.490, 0.000, -0.500, -0.030, 0.010};
    // Ten columns with tipFirst set: column 0 is the snout tip and the last column is the body's
    // first section. The head has three rings at 0, 80 and 160 degrees.
    Part upperHead = Loft("upper head", CapSections(sections[0], tip, 10, true), Degrees({0, 80, 160}));
    // Lower jaw: a shell under the head, bottom midline first, its lip rising
    // toward the tip inside the upper head.
    Part jaw{"lower jaw", {}, {}, {}};
    {
        // Seven columns from the jaw tip (f = 0) back to x -0.3939 (f = 1). The bottom drops with
        // 1 - (1 - f)², fast at first; the lip descends linearly; the lip half-width grows from
        // 30% to 100% of 0.0395. Example at f = 0.5: bottom z ≈ -0.0698, lip z ≈ -0.039, lip y ≈
        // -0.0314.
        std::vector<Vec3> bottom, side, lip;
        for (int c = 0; c < 7; ++c) {
            const double f = c / 6.0;
            const double x = Mix(-0.4951, -0.3939, f);
            const double zb = Mix(-0.030, -0.0831, 1.0 - (1.0 - f) * (1.0 - f));
            const double zl = Mix(-0.0079, -0.070, f);
            const double yl = -0.0395 * (0.3 + 0.7 * std::sin(f * kPi / 2));
            bottom.push_back({x, 0.0, zb});
            // The middle ring sits at 90% of the lip's width and 45% of the way from the bottom z
            // to the lip z, rounding the jaw's side.
            side.push_back({x, 0.9 * yl, Mix(zb, zl, 0.45)});
            lip.push_back({x, yl, zl});
        }
        jaw.rings = {RingOf(bottom), RingOf(side), RingOf(lip)};
        GridNormals(jaw.rings);
    }

    // Four root points, with zMin 0.082, against four literal edge points; the edge is not
    // resampled.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.020, 0.105, 4, -0.004, -0.002, 0.082),
                         {{-0.0262, -0.002, 0.150}, {0.010, -0.002, 0.1968},
                          {0.060, -0.002, 0.175}, {0.1112, -0.002, 0.100}},
                         true, {0, -1, 0});
    FitXZ(dorsalFin, -0.0262, 0.1112, 0.0820, 0.1968);
    // rootFirst is false, so the five literal edge points become ring 0 and the root along the
    // back ring 1.
    Part adipose = Fin("adipose fin", AlongMidline(dorsal, 0.2411, 0.312, 5, -0.003, -0.001),
                       {{0.2411, -0.001, 0.046}, {0.262, -0.001, 0.0514}, {0.285, -0.001, 0.050},
                        {0.303, -0.001, 0.042}, {0.3162, -0.001, 0.031}},
                       false, {0, -1, 0});
    FitXZ(adipose, 0.2411, 0.3162, 0.0263, 0.0514);
    // rootFirst false again: the five edge samples form ring 0 and the straight root ring 1.
    Part pectoral = Fin("pectoral fins", Polyline({{-0.250, -0.0483, -0.106}, {-0.200, -0.0521, -0.112}}, 5),
                        SampleCurve({{-0.2611, -0.080, -0.1044}, {-0.245, -0.130, -0.110},
                                     {-0.222, -0.1716, -0.117}, {-0.195, -0.150, -0.1207},
                                     {-0.1735, -0.090, -0.116}},
                                    5),
                        false, {0, 0, 1});
    FitXZ(pectoral, -0.2611, -0.1735, -0.1207, -0.1044);
    FitY(pectoral, 0.0483, 0.1716);
    SheetNormals(pectoral, {0, 0, 1});
    // Three root points and three literal edge points.
    Part pelvic = Fin("pelvic fins", Polyline({{0.000, -0.030, -0.135}, {0.060, -0.028, -0.1318}}, 3),
                      {{-0.0019, -0.060, -0.170}, {0.035, -0.0887, -0.1968}, {0.0707, -0.060, -0.175}},
                      true, {0, 0, -1});
    FitXZ(pelvic, -0.0019, 0.0707, -0.1968, -0.1318);
    FitY(pelvic, 0.028, 0.0887);
    SheetNormals(pelvic, {0, -0.5, -1});
    // Five root points along the belly, capped at z -0.0563, are paired with five edge samples.
    Part anal = Fin("anal fin", AlongMidline(ventral, 0.170, 0.2929, 5, 0.004, 0.002, -1, -0.0563),
                    SampleCurve({{0.1633, 0.002, -0.150}, {0.190, 0.002, -0.1802},
                                 {0.230, 0.002, -0.160}, {0.262, 0.002, -0.110},
                                 {0.2929, 0.002, -0.070}},
                                5),
                    true, {0, 1, 0});
    FitXZ(anal, 0.1633, 0.2929, -0.1802, -0.0563);
    // The stalk curve (eleven samples) is the root and the lobe outline (eleven samples) the edge;
    // with rootFirst false the outline becomes ring 0.
    Part tail = Fin("tail fin",
                    SampleCurve({{0.3411, -0.002, 0.030}, {0.390, -0.002, 0.018},
                                 {0.405, -0.002, 0.000}, {0.390, -0.002, -0.035},
                                 {0.345, -0.002, -0.055}},
                                11),
                    SampleCurve({{0.360, -0.002, 0.050}, {0.430, -0.002, 0.090},
                                 {0.490, -0.002, 0.106}, {0.465, -0.002, 0.050},
                                 {0.445, -0.002, 0.000}, {0.455, -0.002, -0.050},
                                 {0.500, -0.002, -0.1502}, {0.430, -0.002, -0.120},
                                 {0.360, -0.002, -0.070}},
                                11),
                    false, {0, -1, 0});
    FitXZ(tail, 0.3411, 0.500, -0.1502, 0.106);
    const double ex0 = -0.4087, ex1 = -0.3744, ez0 = -0.0487, ez1 = -0.0126;
    // The standard side-eye cone: rim, half-size ring and centre, five points each.
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0465, 4, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0488, 4, true, 0.5)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0497, (ez0 + ez1) / 2}, 5))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.01, (ez0 + ez1) / 2});

    Species s;
    s.number = 24;
    s.parts = {body, upperHead, jaw, dorsalFin, adipose, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0059, 0.9941, 1.40, 1.75);
    AssignUv(p[1], 0.006, 0.20, 1.76, 1.99);
    AssignUv(p[2], 0.21, 0.40, 1.76, 1.99);
    AssignUv(p[3], 0.41, 0.58, 1.76, 1.9941);
    AssignUv(p[4], 0.59, 0.70, 1.76, 1.88);
    AssignUv(p[5], 0.006, 0.30, 1.0068, 1.20, 1);
    AssignUv(p[6], 0.31, 0.45, 1.0068, 1.20, 1);
    AssignUv(p[7], 0.46, 0.62, 1.0068, 1.20);
    AssignUv(p[8], 0.63, 0.99, 1.0068, 1.39);
    AssignUv(p[9], 0.71, 0.80, 1.76, 1.85);
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.ground = Rgb8(190, 36, 30);

    const Part eyePart = p[9];
    // The closure copies the exact midlines and the eye part by value.
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb red = Rgb8(206, 34, 30), darkRed = Rgb8(140, 22, 24), green = Rgb8(62, 112, 58),
                  darkGreen = Rgb8(36, 74, 38);
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.388, 0.411), z);
            Rgb c = MixRgb(Rgb8(220, 60, 50), red, Smooth(0.0, 0.3, h));
            c = MixRgb(c, darkRed, Smooth(0.75, 1.0, h));
            // The green head ends in a slanted gill line.
            const double gill = -0.29 + 0.03 * (h - 0.5);
            const Rgb head = MixRgb(MixRgb(Rgb8(150, 170, 130), green, Smooth(0.0, 0.3, h)), darkGreen, Smooth(0.7, 1.0, h));
            return MixRgb(head, c, Smooth(gill - 0.012, gill + 0.012, x));
        }
        // The upper head shades from green at its lowest z (-0.08) to dark green at its top
        // (0.028).
        case 1: return MixRgb(green, darkGreen, Frac(z, -0.08, 0.028));
        case 2: return MixRgb(Rgb8(196, 210, 176), green, Frac(z, -0.0831, -0.0079) * 0.5);
        case 3: return FinColor(Rgb8(150, 48, 36), darkGreen, Frac(z, 0.082, 0.1968), Frac(x, -0.026, 0.111), 5, 0.7);
        // The adipose fin is one flat colour.
        case 4: return Rgb8(150, 40, 34);
        case 5: return FinColor(Rgb8(170, 70, 50), Rgb8(90, 60, 40), Frac(-z, 0.1044, 0.1207), Frac(x, -0.26, -0.17), 4, 0.9);
        case 6: return FinColor(Rgb8(190, 60, 44), Rgb8(110, 50, 36), Frac(-z, 0.1318, 0.1968), Frac(x, 0, 0.07), 3, 0.6);
        case 7: return FinColor(Rgb8(196, 52, 40), Rgb8(120, 40, 30), Frac(-z, 0.0563, 0.1802), Frac(x, 0.163, 0.293), 4, 0.7);
        case 8: {
            const double f = Frac(x, 0.3411, 0.5);
            // The tail's base colour turns from red to green over the first 45% of its length
            // before rays and the dark edge are added.
            return FinColor(MixRgb(Rgb8(150, 40, 32), Rgb8(58, 84, 50), Smooth(0.0, 0.45, f)), darkGreen, f,
                            Frac(z, -0.15, 0.106), 8, 0.8);
        }
        case 9: return EyeColor(eyePart, x, z, Rgb8(226, 200, 60), Rgb8(40, 60, 36));
        default: return red;
        }
    };
    return s;
}

// ===================================================================================
// Species 5: deep and flat, with long dorsal and anal fins, a small snout
// mouth and a broad tail; royal blue with a black palette mark and a yellow
// tail.
// ===================================================================================

Species BuildSpecies5()
{
    const std::vector<Vec2> dorsal = Row({{-0.442, 0.065}, {-0.393, 0.114}, {-0.339, 0.148},
        {-0.272, 0.169}, {-0.205, 0.172}, {-0.138, 0.169}, {-0.072, 0.162}, {-0.005, 0.152},
        {0.062, 0.136}, {0.129, 0.113}, {0.196, 0.081}, {0.263, 0.042}, {0.317, 0.03}, {0.339, 0.025}});
    const std::vector<Vec2> ventral = Row({{-0.409, -0.142}, {-0.393, -0.154}, {-0.34, -0.182},
        {-0.272, -0.199}, {-0.205, -0.198}, {-0.138, -0.201}, {-0.073, -0.204}, {-0.005, -0.183},
        {0.062, -0.17}, {0.129, -0.142}, {0.196, -0.106}, {0.263, -0.055}, {0.317, -0.05}, {0.339, -0.044}});
    const std::vector<double> width = {0.742, 0.88, 0.96, 1.0, 1.0, 0.98, 0.94,
                                       0.88, 0.78, 0.66, 0.52, 0.38, 0.28, 0.22};
    // Both end columns bulge along x: the head by 0.005 and the tail by 0.008.
    std::vector<double> bulge(14, 0.0);
    bulge[0] = 0.005;
    bulge[13] = 0.008;
    // Nine uneven angles, closer together on the flank's upper and lower curves than an even
    // spread would be.
    const std::vector<double> rings = Degrees({0, 24, 46, 68, 90, 116, 137, 158, 180});
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.058, rings, bulge);
    Part body = Loft("body", sections, rings);

    // Upper head (body rings 0 to 5) and lower jaw (rings 5 to 8), each from
    // the body's first section to its own tip.
    const Section upperTip{-0.470, -0.005, -0.490, -0.082, 0.012, -0.0175};
    const Section lowerTip{-0.517, 0.053, -0.485, -0.100, 0.012};
    // Rings 0 to 5 (0 to 116 degrees) form the upper head and rings 5 to 8 (116 to 180 degrees)
    // the lower jaw, so both share the 116-degree ring along the mouth.
    Part upperHead = Loft("upper head", CapSections(sections[0], upperTip, 4, false),
                          std::vector<double>(rings.begin(), rings.begin() + 6));
    Part lowerJaw = Loft("lower jaw", CapSections(sections[0], lowerTip, 4, false),
                         std::vector<double>(rings.begin() + 5, rings.end()));

    // Dorsal fin: the edge, then the base 0.01 inside the back (Draw lifts it).
    const std::vector<Vec2> height = {{-0.31, 0.020}, {-0.26, 0.075}, {-0.205, 0.085}, {0.0, 0.080},
                                      {0.15, 0.075}, {0.25, 0.045}, {0.303, 0.020}};
    Part dorsalFin{"dorsal fin", {}, {}, {}};
    {
        // Eleven columns. The edge is the back plus the fin height at x; the base sits 0.01 below
        // the back. Their x ranges differ slightly: -0.310..0.300 for the edge and -0.306..0.303
        // for the base.
        std::vector<Vec3> edge, base;
        for (int k = 0; k < 11; ++k) {
            const double xe = Mix(-0.310, 0.300, k / 10.0), xb = Mix(-0.306, 0.303, k / 10.0);
            edge.push_back({xe, -0.003, Profile(dorsal, xe) + Profile(height, xe)});
            base.push_back({xb, -0.003, Profile(dorsal, xb) - 0.01});
        }
        dorsalFin.rings = {RingOf(edge), RingOf(base)};
        FlatNormals(dorsalFin, {0, -1, 0});
    }
    // Pectoral fin: its upper and lower edges from the tip (column 0) to the root.
    Part pectoral{"pectoral fin",
                  {RingOf(SampleCurve({{-0.190, -0.170, 0.030}, {-0.245, -0.120, 0.062},
                                       {-0.300, -0.043, 0.070}},
                                      8)),
                   RingOf(SampleCurve({{-0.184, -0.178, -0.030}, {-0.240, -0.120, -0.075},
                                       {-0.306, -0.043, -0.093}},
                                      8))},
                  {},
                  {}};
    FitXZ(pectoral, -0.306, -0.184, -0.093, 0.070);
    FitY(pectoral, 0.043, 0.178);
    SheetNormals(pectoral, {0, -1, 0});
    // Pelvic fin: an outline of fifteen points fanned to five base points.
    Part pelvic = Fin("pelvic fin",
                      Polyline({{-0.250, -0.008, -0.190}, {-0.200, -0.010, -0.188}}, 5),
                      SampleCurve({{-0.259, -0.012, -0.195}, {-0.245, -0.018, -0.235},
                                   {-0.215, -0.021, -0.257}, {-0.185, -0.018, -0.235},
                                   {-0.160, -0.010, -0.192}},
                                  15),
                      false, {0, 1, 0});
    FitXZ(pelvic, -0.259, -0.160, -0.257, -0.187);
    // No SheetNormals follows, so the pelvic fin keeps the flat (0, 1, 0) normal from Fin.
    FitY(pelvic, 0.007, 0.021);
    // Six root points along the belly, raised 0.004 and capped at z -0.056.
    Part anal = Fin("anal fin", AlongMidline(ventral, -0.056, 0.300, 6, 0.004, 0.002, -1, -0.056),
                    SampleCurve({{-0.056, 0.002, -0.215}, {0.020, 0.002, -0.235},
                                 {0.090, 0.002, -0.239}, {0.160, 0.002, -0.220},
                                 {0.230, 0.002, -0.170}, {0.307, 0.002, -0.080}},
                                6),
                    true, {0, 1, 0});
    FitXZ(anal, -0.056, 0.307, -0.239, -0.056);
    // Two literal root points at the stalk end against six literal edge points.
    Part tail = Fin("tail fin", {{0.304, -0.001, 0.020}, {0.304, -0.001, -0.040}},
                    {{0.345, -0.001, 0.050}, {0.450, -0.001, 0.078}, {0.470, -0.001, 0.020},
                     {0.470, -0.001, -0.070}, {0.498, -0.001, -0.130}, {0.350, -0.001, -0.105}},
                    true, {0, -1, 0});
    FitXZ(tail, 0.304, 0.498, -0.130, 0.078);
    // Eye: five pupil points (three distinct), then two closed rings of eight,
    // the second the wider one toward the body.
    const double ex0 = -0.394, ex1 = -0.348, ez0 = 0.043, ez1 = 0.091;
    // The pupil points sit at angles 90, 90, 210, 210 and 330 degrees on a circle of radius 0.008,
    // at y -0.055.
    const double cx = (ex0 + ex1) / 2, cz = (ez0 + ez1) / 2;
    std::vector<Vec3> pupil;
    for (int k : {0, 0, 1, 1, 2}) {
        const double a = kPi / 2 + k * 2 * kPi / 3;
        pupil.push_back({cx + 0.008 * std::cos(a), -0.055, cz + 0.008 * std::sin(a)});
    }
    Part eye{"eye",
             {RingOf(pupil), RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.050, 8, true, 0.55)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.036, 8, true))},
             {},
             {}};
    EyeNormals(eye, {cx, 0.0, cz});

    Species s;
    s.number = 5;
    // Here the lower jaw is table 1 and the upper head table 2, the reverse of the build order
    // above.
    s.parts = {body, lowerJaw, upperHead, dorsalFin, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.072, 0.980, 1.028, 1.310);
    AssignUv(p[1], 0.013, 0.170, 1.078, 1.147);
    AssignUv(p[2], 0.006, 0.173, 1.129, 1.230);
    AssignUv(p[3], 0.006, 0.994, 1.316, 1.497);
    AssignUv(p[4], 0.006, 0.415, 1.696, 1.983);
    AssignUv(p[5], 0.775, 0.985, 1.503, 1.579);
    AssignUv(p[6], 0.066, 0.766, 1.513, 1.690);
    AssignUv(p[7], 0.531, 0.989, 1.696, 1.942);
    AssignUv(p[8], 0.775, 0.979, 1.585, 1.691);
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.ground = Rgb8(30, 70, 200);

    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb blue = Rgb8(28, 78, 214), lightBlue = Rgb8(70, 130, 236), black = Rgb8(12, 14, 28);
        const Rgb yellow = Rgb8(252, 212, 24);
        // The closure finds the shortest distance from (px, ph) to a polyline. Each segment's
        // projection parameter t is clamped to 0..1, so ends are measured to the nearest end
        // point. Example: against the segment from (0, 0) to (1, 0), the point (2, 1) gives t = 1
        // and a distance of √2.
        auto distance = [](double px, double ph, const std::vector<Vec2>& line) {
            double best = 1e9;
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                const Vec2 a = line[i], b = line[i + 1];
                const double dx = b.x - a.x, dh = b.z - a.z;
                double t = ((px - a.x) * dx + (ph - a.z) * dh) / (dx * dx + dh * dh);
                t = std::clamp(t, 0.0, 1.0);
                const double ex = px - (a.x + t * dx), eh = ph - (a.z + t * dh);
                best = std::min(best, std::sqrt(ex * ex + eh * eh));
            }
            return best;
        };
        // The palette mark in (x, height/3): a band from behind the eye along
        // the back to the tail, and a loop dropping below it.
        const std::vector<Vec2> band = {{-0.35, 0.22}, {-0.25, 0.27}, {-0.05, 0.265}, {0.15, 0.24}, {0.34, 0.17}};
        const std::vector<Vec2> loop = {{-0.12, 0.262}, {-0.02, 0.18}, {0.08, 0.15}, {0.20, 0.16}, {0.30, 0.17}};
        auto bodyAt = [&](double bx, double bz) {
            const double h = HeightIn(dorsal, ventral, std::clamp(bx, -0.442, 0.339), bz);
            Rgb c = MixRgb(lightBlue, blue, Smooth(0.0, 0.5, h));
            // The nearer of the two lines decides: solid black within 0.018 and flank colour
            // beyond 0.026.
            const double d = std::min(distance(bx, h / 3, band), distance(bx, h / 3, loop));
            c = MixRgb(c, black, 1.0 - Smooth(0.018, 0.026, d));
            // The tail root turns yellow.
            return MixRgb(c, yellow, Smooth(0.29, 0.33, bx) * Smooth(0.3, 0.4, 1.0 - std::fabs(h - 0.5) * 2));
        };
        switch (table) {
        case 0: return bodyAt(x, z);
        // The jaw parts lie in front of the body, so their x is lifted to -0.442 for the pattern
        // lines and the yellow test as well as for the height.
        case 1: case 2: return bodyAt(std::max(x, -0.442), z); // the face continues the flank
        // The dorsal fin turns black near its outer edge, measured as height above the back: from
        // 0.01 below the back to 0.085 above, blackening between 70% and 85% of that span.
        case 3: return MixRgb(MixRgb(Rgb8(36, 80, 206), Rgb8(20, 40, 140), Frac(z, 0.023, 0.257)), black,
                              Smooth(0.7, 0.85, Frac(z, Profile(dorsal, x) - 0.01, Profile(dorsal, x) + 0.085)));
        case 4: return MixRgb(Rgb8(40, 90, 210), yellow, Smooth(0.2, 0.7, Frac(x, -0.306, -0.184)));
        case 5: return Rgb8(40, 80, 200);
        case 6: return MixRgb(Rgb8(36, 80, 206), black, Smooth(0.75, 0.95, Frac(-z, 0.056, 0.239)));
        case 7: {
            const double f = Frac(z, -0.130, 0.078);
            // The tail blackens along both lobes' outer edges: f above 0.85 at the top, and f
            // below 0.12 at the bottom, where Smooth(0.12, 0.03, f) runs backward and is 1 for f ≤
            // 0.03. Both fade in over the rear of the fin, from 40% to 80% of its length.
            return MixRgb(yellow, black, std::max(Smooth(0.85, 0.96, f), Smooth(0.12, 0.03, f)) *
                                             Smooth(0.4, 0.8, Frac(x, 0.304, 0.498)));
        }
        case 8: return EyeColor(eyePart, x, z, Rgb8(70, 60, 40), Rgb8(20, 40, 120));
        default: return blue;
        }
    };
    return s;
}

// ===================================================================================
// Species 17: slender and streamlined with a forked tail, fan fins and a
// two-piece mouth; grey, darker on the back, white below.
// ===================================================================================

Species BuildSpecies17()
{
    const std::vector<Vec2> dorsal = Row({{-0.455, 0.025}, {-0.425, 0.037}, {-0.392, 0.046},
        {-0.352, 0.054}, {-0.298, 0.064}, {-0.244, 0.072}, {-0.19, 0.077}, {-0.123, 0.082},
        {-0.056, 0.084}, {0.011, 0.079}, {0.065, 0.076}, {0.128, 0.072}, {0.187, 0.057},
        {0.241, 0.04}, {0.295, 0.031}, {0.36, 0.026}});
    const std::vector<Vec2> ventral = Row({{-0.452, -0.062}, {-0.442, -0.065}, {-0.408, -0.076},
        {-0.353, -0.089}, {-0.312, -0.091}, {-0.244, -0.098}, {-0.19, -0.1}, {-0.123, -0.098},
        {-0.056, -0.095}, {0.026, -0.089}, {0.066, -0.084}, {0.12, -0.078}, {0.187, -0.058},
        {0.241, -0.047}, {0.295, -0.043}, {0.351, -0.038}});
    const std::vector<double> width = {0.60, 0.72, 0.82, 0.90, 0.96, 1.0, 1.0, 0.97,
                                       0.92, 0.84, 0.74, 0.62, 0.50, 0.40, 0.32, 0.26};
    std::vector<double> bulge(16, 0.0);
    // The first column bulges 0.0035 toward -x and the last 0.0061 toward +x.
    bulge[0] = -0.0035;
    bulge[15] = 0.0061;
    // Six angles, 36 degrees apart.
    const std::vector<double> rings = Angles(0, 180, 6); // back to belly
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.0749, rings, bulge), rings);

    // Snout: a quarter dome in front of the head. Rows from the mouth line up
    // to the crown, columns from the front midline round to the side.
    const double xc = -0.4486, a = 0.0495, b = 0.0479, zTop = 0.0253;
    std::vector<std::vector<Vec3>> dome;
    for (int i = 0; i < 5; ++i) {
        const double psi = kPi / 2 * i / 4;
        std::vector<Vec3> row;
        for (int j = 0; j < 7; ++j) {
            const double phi = kPi / 2 * j / 6;
            const double zMouth = Mix(-0.057, -0.0172, std::sin(phi));
            // The crown row takes r = 0 outright because cos(pi/2) in doubles is about 6e-17, not
            // zero. Forcing it makes all seven crown points collapse onto the same point, as y is
            // forced to 0 there too.
            const double r = i == 4 ? 0.0 : std::cos(psi);
            row.push_back({xc - a * r * std::cos(phi), j == 0 || i == 4 ? 0.0 : -b * r * std::sin(phi),
                           zMouth + (zTop - zMouth) * std::sin(psi)});
        }
        dome.push_back(row);
    }
    Part snout{"snout", {}, {}, {}};
    for (const auto& row : dome)
        snout.rings.push_back(RingOf(row));
    GridNormals(snout.rings);
    // Lower jaw: its side edge runs along the mouth line, narrower; then the
    // bottom midline.
    Part jaw{"lower jaw", {}, {}, {}};
    {
        // The edge is the dome's mouth row with y scaled by 0.0369 / 0.0479, so the jaw's side
        // lies inside the snout's. The bottom runs along the midline from x -0.500 to -0.4486 at
        // nearly constant depth.
        std::vector<Vec3> edge, bottom;
        for (int j = 0; j < 7; ++j) {
            const Vec3 m = dome[0][j];
            edge.push_back({m.x, m.y * 0.0369 / 0.0479, m.z});
            bottom.push_back({Mix(-0.500, -0.4486, j / 6.0), 0.0, Mix(-0.0616, -0.060, j / 6.0)});
        }
        jaw.rings = {RingOf(edge), RingOf(bottom)};
        GridNormals(jaw.rings);
    }

    // Six root points with zMin 0.0766, against six literal edge points.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.0837, 0.015, 6, -0.003, -0.001, 0.0766),
                         {{-0.080, -0.001, 0.110}, {-0.060, -0.001, 0.181}, {-0.040, -0.001, 0.165},
                          {-0.015, -0.001, 0.130}, {0.008, -0.001, 0.100}, {0.0249, -0.001, 0.080}},
                         true, {0, -1, 0});
    FitXZ(dorsalFin, -0.0837, 0.0249, 0.0766, 0.1810);
    // The root is twelve points, six copies of r0 then six of r1, fanned to twelve outline
    // samples. rootFirst is false, so the outline is ring 0. The box's y values are not read; FitY
    // takes inner and outer instead.
    auto fan = [](const std::string& name, Vec3 r0, Vec3 r1, const std::vector<Vec3>& outline,
                  Box box, double inner, double outer, Vec3 toward) {
        std::vector<Vec3> root = Repeat(r0, 6);
        for (int k = 0; k < 6; ++k)
            root.push_back(r1);
        Part p = Fin(name, root, SampleCurve(outline, 12), false, toward);
        FitXZ(p, box.x0, box.x1, box.z0, box.z1);
        FitY(p, inner, outer);
        SheetNormals(p, toward);
        return p;
    };
    // Box fields run x0, x1, y0, y1, z0, z1, so the two zeros are the unread y range.
    Part pectoral = fan("pectoral fins", {-0.262, -0.0633, 0.015}, {-0.232, -0.0710, -0.008},
                        {{-0.2756, -0.075, 0.035}, {-0.255, -0.092, 0.0809}, {-0.205, -0.1117, 0.065},
                         {-0.160, -0.105, 0.025}, {-0.1342, -0.090, -0.008}, {-0.175, -0.080, -0.0261},
                         {-0.215, -0.074, -0.020}},
                        {-0.2756, -0.1342, 0, 0, -0.0261, 0.0809}, 0.0633, 0.1117, {0, -1, 0});
    Part pelvic = fan("pelvic fins", {-0.165, -0.032, -0.093}, {-0.115, -0.030, -0.0891},
                      {{-0.1829, -0.040, -0.110}, {-0.170, -0.060, -0.150}, {-0.140, -0.0835, -0.181},
                       {-0.110, -0.072, -0.172}, {-0.0765, -0.050, -0.120}, {-0.090, -0.036, -0.095}},
                      {-0.1829, -0.0765, 0, 0, -0.1810, -0.0891}, 0.030, 0.0835, {0, -1, -0.5});
    // Eight root points along the belly, capped at z -0.0502, with eight edge samples.
    Part anal = Fin("anal fin", AlongMidline(ventral, 0.0898, 0.2267, 8, 0.004, 0.001, -1, -0.0502),
                    SampleCurve({{0.0898, 0.001, -0.120}, {0.110, 0.001, -0.1689},
                                 {0.140, 0.001, -0.150}, {0.170, 0.001, -0.110},
                                 {0.200, 0.001, -0.075}, {0.2267, 0.001, -0.055}},
                                8),
                    true, {0, 1, 0});
    FitXZ(anal, 0.0898, 0.2267, -0.1689, -0.0502);
    // Twenty root samples round the stalk end and twenty round both lobes; with rootFirst false
    // the outline is ring 0.
    Part tail = Fin("tail fin",
                    SampleCurve({{0.3042, -0.001, 0.030}, {0.330, -0.001, 0.012},
                                 {0.335, -0.001, -0.010}, {0.330, -0.001, -0.030},
                                 {0.3042, -0.001, -0.042}},
                                20),
                    SampleCurve({{0.330, -0.001, 0.050}, {0.420, -0.001, 0.090},
                                 {0.4995, -0.001, 0.1073}, {0.450, -0.001, 0.050},
                                 {0.410, -0.001, 0.000}, {0.450, -0.001, -0.060},
                                 {0.4995, -0.001, -0.1179}, {0.420, -0.001, -0.100},
                                 {0.330, -0.001, -0.060}},
                                20),
                    false, {0, -1, 0});
    FitXZ(tail, 0.3042, 0.4995, -0.1179, 0.1073);
    const double ex0 = -0.4554, ex1 = -0.4128, ez0 = -0.0366, ez1 = 0.0126;
    // A closed ring of five has six points, which matches the six-point centre ring.
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.050, 5, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.060, 5, true, 0.5)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0659, (ez0 + ez1) / 2}, 6))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.02, (ez0 + ez1) / 2});

    Species s;
    s.number = 17;
    s.parts = {body, snout, jaw, dorsalFin, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0059, 0.9941, 1.40, 1.75);
    AssignUv(p[1], 0.006, 0.20, 1.76, 1.99);
    AssignUv(p[2], 0.21, 0.40, 1.76, 1.99);
    AssignUv(p[3], 0.41, 0.58, 1.76, 1.9941);
    AssignUv(p[4], 0.006, 0.30, 1.0059, 1.20);
    AssignUv(p[5], 0.31, 0.60, 1.0059, 1.20);
    AssignUv(p[6], 0.61, 0.80, 1.0059, 1.20);
    AssignUv(p[7], 0.006, 0.60, 1.21, 1.39);
    AssignUv(p[8], 0.71, 0.80, 1.76, 1.85);
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.ground = Rgb8(150, 156, 166);

    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(72, 80, 92), flank = Rgb8(168, 174, 186), belly = Rgb8(238, 238, 242);
        const Rgb fin = Rgb8(120, 126, 138), finEdge = Rgb8(60, 64, 74);
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.455, 0.36), z);
            Rgb c = MixRgb(belly, flank, Smooth(0.15, 0.42, h));
            c = MixRgb(c, back, Smooth(0.62, 0.9, h));
            // A faint lateral line.
            return MixRgb(c, Rgb8(110, 116, 128), (1.0 - Smooth(0.01, 0.03, std::fabs(h - 0.58))) * 0.5);
        }
        case 1: return MixRgb(Rgb8(150, 156, 168), back, Frac(z, -0.057, 0.0253));
        case 2: return Rgb8(226, 226, 230);
        case 3: return FinColor(fin, finEdge, Frac(z, 0.0766, 0.181), Frac(x, -0.084, 0.025), 5, 0.6);
        // Both paired fins use f = 0.5, so no edge band shows and the rays are at full strength;
        // the rays run across x from -0.28 to -0.07.
        case 4: case 5: return FinColor(Rgb8(150, 156, 166), finEdge, 0.5, Frac(x, -0.28, -0.07), 6, 0.9);
        case 6: return FinColor(fin, finEdge, Frac(-z, 0.05, 0.169), Frac(x, 0.09, 0.227), 5, 0.7);
        case 7: {
            const double f = Frac(x, 0.3042, 0.4995);
            return FinColor(fin, finEdge, f, Frac(z, -0.118, 0.107), 9, 0.65);
        }
        case 8: return EyeColor(eyePart, x, z, Rgb8(200, 204, 210), Rgb8(60, 64, 72));
        default: return flank;
        }
    };
    return s;
}

// ===================================================================================
// Species 22: a heavy bottom fish with a broad flat head, a wide mouth, eyes
// set high, two dorsal fins, large fan-like pectoral fins and a thick tail
// stalk; brown and mottled, paler below.
// ===================================================================================

namespace {

// A ring round an eye whose face is tilted up and out: in the plane of x and
// `across` about `centre`, pushed out along `out`; `count` points from the
// front, at angles offset by `phase` steps of 360 / count.
std::vector<Vec3> TiltedEyeRing(Vec3 centre, Vec3 across, Vec3 out, double radius, double rise, int count,
                                double phase)
{
    // Angle a steps by 360 / count, starting phase steps in. cos a goes along x, sin a along
    // `across`, and every point is pushed `rise` along `out`. Example: count 4 with phase 0.25
    // gives 22.5, 112.5, 202.5 and 292.5 degrees.
    std::vector<Vec3> ring;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * (i + phase) / count;
        ring.push_back(centre + Vec3{radius * std::cos(a), 0, 0} + across * (radius * std::sin(a)) + out * rise);
    }
    return ring;
}

// Stretches y of a part (any sign) so it spans exactly [y0, y1].
void FitYRange(Part& part, double y0, double y1)
{
    // Unlike FitY, y is mapped directly: the part's lowest y goes to y0 and its highest to y1. A
    // part flat in y lands at their midpoint.
    const Box b = Bounds(part);
    for (Ring& ring : part.rings)
        for (Point& p : ring)
            p.p.y = Mix(y0, y1, Frac(p.p.y, b.y0, b.y1));
}

// A part's texture coordinates copied from its twin (the other side's fin).
void SameUv(Part& part, const Part& twin)
{
    // Copies u, v by ring and column index, so the part must have the same ring shapes as its
    // twin, as a MirroredCopy does. The UvMap is copied too.
    for (size_t r = 0; r < part.rings.size(); ++r)
        for (size_t c = 0; c < part.rings[r].size(); ++c) {
            part.rings[r][c].u = twin.rings[r][c].u;
            part.rings[r][c].v = twin.rings[r][c].v;
        }
    part.uv = twin.uv;
}

} // namespace

Species BuildSpecies22()
{
    // Cross-sections: dorsal (x, z) and ventral (x, z) per column, exactly.
    const std::vector<Vec2> dorsal = Row({{-0.4419, 0.0874}, {-0.4160, 0.0985}, {-0.3905, 0.1070},
        {-0.3650, 0.1130}, {-0.2996, 0.1185}, {-0.2342, 0.1196}, {-0.1688, 0.1175}, {-0.1034, 0.1140},
        {-0.0380, 0.1090}, {0.0274, 0.1040}, {0.0928, 0.0995}, {0.1582, 0.0965}, {0.2236, 0.0950},
        {0.2895, 0.0945}});
    const std::vector<Vec2> ventral = Row({{-0.4523, -0.0210}, {-0.4160, -0.0290}, {-0.3905, -0.0355},
        {-0.3650, -0.0416}, {-0.2996, -0.0500}, {-0.2342, -0.0540}, {-0.1688, -0.0548}, {-0.1034, -0.0530},
        {-0.0380, -0.0490}, {0.0274, -0.0430}, {0.0928, -0.0360}, {0.1582, -0.0280}, {0.2236, -0.0200},
        {0.2891, -0.0129}});
    const std::vector<double> width = {0.5574, 0.60, 0.78, 1.0, 0.96, 0.90, 0.82, 0.72,
                                       0.62, 0.51, 0.40, 0.30, 0.22, 0.15};
    const std::vector<double> rings = Angles(0, 180, 9);
    // Power 0.7 is used for every column while the half-width scale is found. The head columns'
    // power is changed only afterwards, so that change does not rescale w.
    std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.1001, rings, {}, 0.7);
    // The head narrows toward its top, where the eyes sit.
    for (int c = 0; c < 3; ++c)
        sections[c].power = c < 2 ? 3.0 : 2.0;
    Part body = Loft("body", sections, rings);

    // The wide mouth: the upper jaw covers the head's rows 0..4 and the lower
    // jaw rows 5..8, both closing toward a flat, broad snout.
    const Section upperTip{-0.4998, 0.0300, -0.4998, -0.0574, 0.0540, 0.0, 0.7};
    const Section lowerTip{-0.4996, 0.0570, -0.4996, -0.0220, 0.0590, 0.0, 0.7};
    // Roundness 0.6 makes tx = 0.4 f + 0.6 sin(f · 90°). The upper jaw uses angles 0 to 90 degrees
    // (rings 0 to 4) and the lower jaw 112.5 to 180 degrees (rings 5 to 8).
    Part upperJaw = Loft("upper jaw", CapSections(sections[0], upperTip, 4, false, 0.6),
                         std::vector<double>(rings.begin(), rings.begin() + 5));
    Part lowerJaw = Loft("lower jaw", CapSections(sections[0], lowerTip, 4, false, 0.6),
                         std::vector<double>(rings.begin() + 5, rings.end()));

    // First dorsal: short spines; the second: long and soft, to the stalk.
    Part dorsal1 = Fin("dorsal fin", AlongMidline(dorsal, -0.2548, -0.0600, 5, -0.004, -0.002),
                       SampleCurve({{-0.250, -0.002, 0.150}, {-0.215, -0.002, 0.170}, {-0.160, -0.002, 0.166},
                                    {-0.100, -0.002, 0.150}, {-0.0536, -0.002, 0.125}},
                                   5),
                       true, {0, -1, 0});
    FitXZ(dorsal1, -0.2548, -0.0536, 0.1140, 0.1704);
    // Seven root points, 0.006 inside the back, paired with seven edge samples.
    Part dorsal2 = Fin("second dorsal", AlongMidline(dorsal, -0.0522, 0.2700, 7, -0.006, -0.002),
                       SampleCurve({{-0.045, -0.003, 0.140}, {0.020, -0.003, 0.165}, {0.100, -0.003, 0.172},
                                    {0.180, -0.003, 0.160}, {0.240, -0.003, 0.130}, {0.2854, -0.003, 0.085}},
                                   7),
                       true, {0, -1, 0});
    FitXZ(dorsal2, -0.0522, 0.2854, 0.0739, 0.1724);

    // Pectoral fans: the root a short arc on the flank behind the head, the
    // edge a broad half-disc spread out and back.
    std::vector<Vec3> pectoralRoot, pectoralEdge;
    // Fourteen columns. The root is a straight run on the flank. The edge sweeps a from 9 to 180
    // degrees: x and -y grow with sin a and z follows cos a, from the fin's top round to its
    // bottom. Example at t = 0.5 (a ≈ 94.5°): x ≈ -0.0956, y ≈ -0.1897, z ≈ -0.0086.
    for (int j = 0; j < 14; ++j) {
        const double t = j / 13.0;
        pectoralRoot.push_back({-0.318 + 0.030 * t, -0.085 + 0.044 * t, 0.040 - 0.095 * t});
        const double a = kPi * (0.05 + 0.95 * t);
        pectoralEdge.push_back({-0.300 + 0.205 * std::sin(a), -0.080 - 0.110 * std::sin(a),
                                0.097 * std::cos(a) + 0.004 - 0.010 * t});
    }
    Part pectoral = Fin("pectoral left", pectoralRoot, pectoralEdge, true, {0, -1, 0});
    FitXZ(pectoral, -0.3180, -0.0929, -0.0884, 0.0974);
    FitY(pectoral, 0.0408, 0.1902);
    SheetNormals(pectoral, {-0.2, -1, 0.3});

    // Pelvic fins: long props under the head.
    Part pelvic = Fin("pelvic left",
                      Polyline({{-0.3004, -0.0070, -0.0400}, {-0.2200, -0.0090, -0.0480}}, 7),
                      SampleCurve({{-0.296, -0.014, -0.090}, {-0.280, -0.020, -0.150}, {-0.240, -0.026, -0.171},
                                   {-0.195, -0.028, -0.150}, {-0.1644, -0.024, -0.100}},
                                  7),
                      true, {0, -1, 0});
    FitXZ(pelvic, -0.3004, -0.1644, -0.1712, -0.0334);
    FitY(pelvic, 0.0066, 0.0280);
    SheetNormals(pelvic, {0, -1, -0.1});

    // Anal fin: five rows from the belly line down to the edge.
    std::vector<Vec3> analTop = AlongMidline(ventral, -0.0472, 0.2600, 11, 0.006, 0.001, -1, -0.0154);
    std::vector<Vec3> analEdge = SampleCurve({{-0.040, 0.003, -0.080}, {0.010, 0.003, -0.118},
                                              {0.090, 0.003, -0.132}, {0.180, 0.003, -0.118},
                                              {0.2746, 0.003, -0.050}},
                                             11);
    Part anal{"anal fin", {}, {}, {}};
    // Five rows are blended from the root line (r = 0) to the edge (r = 4) in quarter steps,
    // eleven columns each.
    for (int r = 0; r < 5; ++r) {
        std::vector<Vec3> row;
        for (int c = 0; c < 11; ++c)
            row.push_back(Lerp(analTop[c], analEdge[c], r / 4.0));
        anal.rings.push_back(RingOf(row));
    }
    FitXZ(anal, -0.0472, 0.2746, -0.1322, -0.0154);
    // FitYRange puts the fin just across the midplane, y from -0.0002 to 0.0059.
    FitYRange(anal, -0.0002, 0.0059);
    FlatNormals(anal, {0, 1, 0});

    // Tail stalk: three half cross-sections flaring toward the fin.
    const Section stalk0{0.2879, 0.0940, 0.2879, -0.0140, 0.0152, 0.0, 0.7};
    const Section stalk1{0.3150, 0.0950, 0.3150, -0.0220, 0.0100, 0.0, 0.7};
    const Section stalk2{0.3422, 0.0953, 0.3422, -0.0287, 0.0050, 0.0, 0.7};
    Part stalk{"tail stalk", {}, {}, {}};
    // Unlike Loft, each ring here is one section, swept over nine angles. The rings therefore run
    // along the body and the columns run round it.
    for (const Section& sec : {stalk0, stalk1, stalk2}) {
        Ring ring;
        for (double theta : Angles(0, 180, 9))
            ring.push_back(At(SectionPoint(sec, theta)));
        stalk.rings.push_back(ring);
    }
    GridNormals(stalk.rings);
    // Tail fin: a fan from the stalk's end.
    Part tailFin = Fin("tail fin", Polyline({{0.3130, -0.0015, 0.0800}, {0.3088, -0.0015, -0.0150}}, 9),
                       SampleCurve({{0.400, -0.0015, 0.1313}, {0.470, -0.0015, 0.1050}, {0.500, -0.0015, 0.0450},
                                    {0.490, -0.0015, -0.0200}, {0.440, -0.0015, -0.0675}},
                                   9),
                       true, {0, -1, 0});
    FitXZ(tailFin, 0.3088, 0.5000, -0.0675, 0.1313);
    FitYRange(tailFin, -0.0037, 0.0002);
    FlatNormals(tailFin, {0, -1, 0});

    // Eyes on the top of the head, facing up and out.
    const Vec3 eyeCentre{-0.4205, -0.0300, 0.0660};
    // `out` and `across` are unit length and perpendicular (0.48 - 0.48 = 0), so the eye rings
    // stay circular before fitting.
    const Vec3 out{0, -0.8, 0.6};
    const Vec3 across{0, 0.6, 0.8};
    // The inner ring is smallest and pushed farthest out along `out`, and the outer ring lies flat
    // on the head, so the eye bulges. The inner and middle rings close to five points. The outer
    // ring gets its first point appended twice, making ten.
    std::vector<Vec3> inner = TiltedEyeRing(eyeCentre, across, out, 0.010, 0.016, 4, 0.25);
    std::vector<Vec3> middle = TiltedEyeRing(eyeCentre, across, out, 0.018, 0.010, 4, 0.25);
    std::vector<Vec3> outer = TiltedEyeRing(eyeCentre, across, out, 0.026, 0.0, 8, 0.0);
    inner.push_back(inner.front());
    middle.push_back(middle.front());
    outer.push_back(outer.front());
    outer.push_back(outer.front());
    Part eye{"eye left", {RingOf(inner), RingOf(middle), RingOf(outer)}, {}, {}};
    // The fit places the eye in its stated box after the tilt.
    FitXZ(eye, -0.4446, -0.3964, 0.0418, 0.0922);
    FitY(eye, 0.0132, 0.0502);
    // Normals point away from a centre 0.02 behind the eye along -out.
    EyeNormals(eye, eyeCentre - out * 0.02);

    Species s;
    s.number = 22;
    // The mirrored copies sit at 6, 8 and 13, each directly after its twin.
    s.parts = {body, upperJaw, lowerJaw, dorsal1, dorsal2, pectoral, MirroredCopy(pectoral, "pectoral right"),
               pelvic, MirroredCopy(pelvic, "pelvic right"), anal, stalk, tailFin, eye,
               MirroredCopy(eye, "eye right")};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0636, 0.9319, 1.4258, 1.7447);
    AssignUv(p[1], 0.0738, 0.0965, 1.5214, 1.6859);
    AssignUv(p[2], 0.0636, 0.0965, 1.4857, 1.5214);
    AssignUv(p[3], 0.0059, 0.3625, 1.3105, 1.4104);
    AssignUv(p[4], 0.0059, 0.6335, 1.7559, 1.9390);
    AssignUv(p[5], 0.6486, 0.9941, 1.7552, 1.9929, 1);
    AssignUv(p[7], 0.0059, 0.2836, 1.2324, 1.2979);
    AssignUv(p[9], 0.0059, 0.6004, 1.0059, 1.2217);
    AssignUv(p[10], 0.9230, 0.9941, 1.4735, 1.7004);
    AssignUv(p[11], 0.6117, 0.9941, 1.0117, 1.4092);
    AssignUv(p[12], 0.4381, 0.6003, 1.2324, 1.4113);
    // The twins already have their regions, so the copies receive the same u, v and UvMap.
    SameUv(p[6], p[5]);
    SameUv(p[8], p[7]);
    SameUv(p[13], p[12]);
    // The telling points of the body, exactly.
    p[0].rings[0][0] = Point{{-0.4419, 0, 0.0874}, {-0.5644, 0, 0.8255}, 0.0738, 1.6859};
    p[0].rings[4][3] = Point{{-0.3650, -0.1001, 0.0357}, {-0.1629, -0.9426, 0.2915}, 0.2119, 1.5883};
    p[0].rings[8][13] = Point{{0.2891, 0, -0.0129}, {-0.3538, 0, -0.9353}, 0.9319, 1.5024};
    // The tail stalk is painted right after the body and before the jaws. The mirrored copies are
    // left out since they share their twins' regions.
    s.paintOrder = {0, 10, 1, 2, 3, 4, 5, 7, 9, 11, 12};
    s.ground = Rgb8(110, 80, 50);

    const Part eyePart = p[12];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(96, 66, 38), flank = Rgb8(130, 96, 60), belly = Rgb8(205, 178, 130);
        const Rgb mottle = Rgb8(55, 38, 22), fleck = Rgb8(170, 140, 95);
        // Blotches from two layers of value noise, on a coarse and a fine grid.
        auto blotch = [](double bx, double bz, double cell) {
            const double gx = bx / cell, gz = bz / cell;
            const double ix = std::floor(gx), iz = std::floor(gz);
            const double fx = Smooth(0, 1, gx - ix), fz = Smooth(0, 1, gz - iz);
            const double a = Hash(ix, iz), b = Hash(ix + 1, iz), c = Hash(ix, iz + 1), d = Hash(ix + 1, iz + 1);
            return Mix(Mix(a, b, fx), Mix(c, d, fx), fz);
        };
        auto mottled = [&](Rgb base, double bx, double bz, double strength) {
            // Two layers, weighted 0.65 for the coarse cells of 0.045 and 0.35 for the fine cells
            // of 0.018. The second is offset so its cells do not line up with the first.
            const double n = 0.65 * blotch(bx, bz, 0.045) + 0.35 * blotch(bx + 3.1, bz - 1.7, 0.018);
            Rgb c = MixRgb(base, mottle, Smooth(0.52, 0.70, n) * strength);
            // Pale flecks: cells of 1/160 whose hash passes 0.90 start to lighten, up to 60% above
            // 0.97.
            return MixRgb(c, fleck, Smooth(0.90, 0.97, Hash(std::floor(bx * 160), std::floor(bz * 160))) * 0.6);
        };
        switch (table) {
        // The jaws and the stalk reuse the body shading so the head and tail continue the flank.
        case 0: case 1: case 2: case 10: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.4523, 0.2895), z);
            Rgb c = MixRgb(belly, flank, Smooth(0.10, 0.40, h));
            c = MixRgb(c, back, Smooth(0.60, 0.95, h));
            return mottled(c, x, z, Smooth(0.15, 0.45, h));
        }
        case 3: case 4: return mottled(FinColor(Rgb8(125, 92, 58), Rgb8(80, 56, 34), Frac(z, 0.074, 0.172), Frac(x, -0.26, 0.29), 9, 0.75), x, z, 0.8);
        case 5: { // mapped from above: z here is the fin's y; rays fan out from the root
            // Rays fan out from the root near x -0.31. f is the distance from there, scaled so
            // 0.22 reaches the edge band, and g is the direction angle as a fraction of pi.
            const double dx = x + 0.31, dy = -z - 0.05;
            const double f = Frac(std::sqrt(dx * dx + dy * dy), 0.0, 0.22);
            const double g = std::atan2(dx, dy) / kPi;
            return mottled(FinColor(Rgb8(140, 104, 64), Rgb8(185, 150, 100), f, g, 7, 0.8), x, z, 0.9);
        }
        // The pelvic fins are the only paired fins left without mottling.
        case 7: return FinColor(Rgb8(170, 135, 90), Rgb8(205, 178, 130), Frac(-z, 0.033, 0.171), Frac(x, -0.30, -0.16), 4, 0.6);
        case 9: return mottled(FinColor(Rgb8(135, 100, 62), Rgb8(190, 160, 110), Frac(-z, 0.015, 0.132), Frac(x, -0.05, 0.27), 10, 0.75), x, z, 0.7);
        case 11: return mottled(FinColor(Rgb8(128, 94, 58), Rgb8(175, 145, 100), Frac(x, 0.309, 0.5), Frac(z, -0.068, 0.131), 10, 0.8), x, z, 0.8);
        case 12: return EyeColor(eyePart, x, z, Rgb8(200, 160, 60), Rgb8(90, 66, 40));
        default: return flank;
        }
    };
    return s;
}

namespace {

// A body column: midline x, dorsal and ventral z, half-width.
struct BodyColumn {
    // A column for ColumnBody: one x for both midline ends, so each section is vertical.
    double x, zTop, zBot, w;
};

// A body grid, rows top to bottom at the given angles through one section per
// column; `exact` columns (telling rows) replace the computed points.
Part ColumnBody(const std::string& name, const std::vector<BodyColumn>& columns,
                const std::vector<double>& thetas,
                const std::vector<std::pair<int, std::vector<Vec3>>>& exact, double power = 0.8)
{
    // Every section is vertical with no bulge, and unlike BodySections the half-width is used as
    // given. Rings follow the angles and columns follow the list. Listed exact points then replace
    // positions by row, up to the shorter of the list and the ring count. The column index is not
    // range-checked, so it must name an existing column.
    std::vector<Section> sections;
    for (const BodyColumn& c : columns)
        sections.push_back(Section{c.x, c.zTop, c.x, c.zBot, c.w, 0.0, power});
    Part part{name, {}, {}, {}};
    for (double theta : thetas) {
        Ring ring;
        for (const Section& sec : sections)
            ring.push_back(At(SectionPoint(sec, theta)));
        part.rings.push_back(ring);
    }
    for (const auto& column : exact)
        for (size_t r = 0; r < column.second.size() && r < part.rings.size(); ++r)
            part.rings[r][column.first].p = column.second[r];
    // Normals are computed after the exact points are in place, so they follow the final shape.
    GridNormals(part.rings);
    return part;
}

// A side eye: a rim ring of four quads, a smaller ring and the centre.
Part SideEye(const std::string& name, double x0, double x1, double z0, double z1, double yOut,
             double yIn)
{
    // Three five-point rings: the rim at -yIn, a half-size ring halfway to -yOut, and the centre
    // at -yOut. The normal centre lies 0.03 toward +y from the rim.
    Part eye{name,
             {RingOf(EyeRing(x0, x1, z0, z1, -yIn, 4, true)),
              RingOf(EyeRing(x0, x1, z0, z1, -(yIn + yOut) / 2, 4, true, 0.5)),
              RingOf(Repeat({(x0 + x1) / 2, -yOut, (z0 + z1) / 2}, 5))},
             {},
             {}};
    EyeNormals(eye, {(x0 + x1) / 2, -yIn + 0.03, (z0 + z1) / 2});
    return eye;
}

// A mid-plane fin from root and edge curves, fitted to its box and y span.
Part MidFin(const std::string& name, const std::vector<Vec3>& root, const std::vector<Vec3>& edge,
            bool rootFirst, Box box, Vec3 normal)
{
    // The y values are clamped into [box.y0, box.y1], not stretched, so points already inside keep
    // their y.
    Part fin = Fin(name, root, edge, rootFirst, normal);
    FitXZ(fin, box.x0, box.x1, box.z0, box.z1);
    for (Ring& ring : fin.rings)
        for (Point& p : ring)
            p.p.y = std::clamp(p.p.y, box.y0, box.y1);
    return fin;
}

// A paired fin on the -y side, fitted to its box (y from -outer to -inner).
Part SideFin(const std::string& name, const std::vector<Vec3>& first, const std::vector<Vec3>& second,
             Box box, Vec3 toward)
{
    // The two rings are taken as given, with no flat normal first. The box stores y as -outer (y0)
    // and -inner (y1). Example: a box y of -0.1543..-0.062 becomes FitY(0.062, 0.1543).
    Part fin{name, {RingOf(first), RingOf(second)}, {}, {}};
    FitXZ(fin, box.x0, box.x1, box.z0, box.z1);
    FitY(fin, -box.y1, -box.y0);
    SheetNormals(fin, toward);
    return fin;
}

// n points on the straight segment from a to b.
std::vector<Vec3> Line(Vec3 a, Vec3 b, int n) { return Polyline({a, b}, n); }

} // namespace

// ===================================================================================
// Species 9: deep bodied and red, with a high dorsal fin and a small second one,
// a rounded tail and jaws that open and close.
// ===================================================================================

Species BuildSpecies9()
{
    // Twelve columns of x, top z, bottom z and half-width, head to tail.
    const std::vector<BodyColumn> columns = {
        {-0.445, 0.0224, -0.1025, 0.054}, {-0.37, 0.090, -0.152, 0.064},  {-0.29, 0.134, -0.190, 0.074},
        {-0.215, 0.162, -0.212, 0.07928}, {-0.14, 0.174, -0.222, 0.077},  {-0.063269, 0.17583, -0.22392, 0.0688},
        {0.01, 0.166, -0.212, 0.062},     {0.085, 0.146, -0.188, 0.054},  {0.16, 0.112, -0.150, 0.043},
        {0.23, 0.072, -0.104, 0.031},     {0.29, 0.042, -0.066, 0.020},   {0.3473, 0.030, -0.046, 0.011},
    };
    // Columns 0 and 5 are replaced by five exact points each, one per angle from the back to the
    // belly.
    Part body = ColumnBody("body", columns, Angles(0, 180, 5),
                           {{0, {{-0.44507, 0, 0.022378}, {-0.4414, -0.034523, 0.0076658},
                                 {-0.44076, -0.054001, -0.035367}, {-0.42801, -0.040946, -0.084443},
                                 {-0.43392, 0, -0.10245}}},
                            {5, {{-0.063124, 0, 0.17583}, {-0.063269, -0.043304, 0.10247},
                                 {-0.063269, -0.068761, -0.032685}, {-0.063269, -0.045966, -0.16165},
                                 {-0.063269, 0, -0.22392}}}});

    // Upper head: snout tip (column 0) back to the body; rows from the crown
    // down to the lip.
    Part head{"upper head", {}, {}, {}};
    // Four rows by six columns, from the snout tip (f = 0) back to x -0.428. The top eases up from
    // -0.012 to the body's front top; the half-width grows from 45% to 100% of 0.054. y stops
    // growing at 90 degrees, so the last row keeps full width while z keeps falling to the lip.
    // The z blend is 0 at row 0 and 1 at row 3; row 1 gives about 0.149.
    for (int r = 0; r < 4; ++r) {
        std::vector<Vec3> row;
        for (int c = 0; c < 6; ++c) {
            const double f = c / 5.0;
            const double x = Mix(-0.4905, -0.428, f);
            const double top = Mix(-0.012, 0.02238, std::sin(f * kPi / 2));
            const double lip = -0.084 + 0.01 * (1 - f);
            const double w = 0.054 * (0.45 + 0.55 * std::sin(f * kPi / 2));
            const double a = r * kPi / 2 / 3 * 1.25; // 0 .. 112 degrees
            row.push_back({x, -w * std::sin(std::min(a, kPi / 2)), Mix(top, lip, (1 - std::cos(a)) / (1 - std::cos(kPi / 2 * 1.25)))});
        }
        head.rings.push_back(RingOf(row));
    }
    GridNormals(head.rings);
    // The lower jaw is two rings, the bottom midline and the lip, six columns each.
    Part jaw{"lower jaw", {}, {}, {}};
    {
        std::vector<Vec3> bottom, lip;
        for (int c = 0; c < 6; ++c) {
            const double f = c / 5.0;
            const double x = Mix(-0.5, -0.428, f);
            bottom.push_back({x, 0.0, Mix(-0.060, -0.1024, std::sin(f * kPi / 2))});
            // The lip leans 0.004 forward at the tip; its half-width grows from 50% to 100% of
            // 0.04408 and its z runs linearly.
            lip.push_back({x + 0.004 * (1 - f), -0.04408 * (0.5 + 0.5 * std::sin(f * kPi / 2)), Mix(-0.03, -0.02216, f)});
        }
        jaw.rings = {RingOf(bottom), RingOf(lip)};
        // Fitting pins the jaw to its stated box; normals follow the fitted shape.
        FitXZ(jaw, -0.5, -0.428, -0.1024, -0.02216);
        GridNormals(jaw.rings);
    }

    // Here the sampled curve is passed first and becomes ring 0, the straight line ring 1. The
    // box's y range, -0.002959 to -0.0002503, clamps every point.
    Part dorsal = MidFin("dorsal fin",
                         SampleCurve({{-0.040, -0.0018, 0.2698}, {-0.015, -0.0024, 0.262}, {0.030, -0.0026, 0.235},
                                      {0.080, -0.0028, 0.195}, {0.125, -0.0029, 0.150}, {0.142, -0.002959, 0.125}}, 8),
                         Line({-0.065, -0.0003, 0.168}, {0.142, -0.0003, 0.0879}, 8), true,
                         {-0.065, 0.142, -0.002959, -0.0002503, 0.08791, 0.2698}, {0, -1, 0});
    // Second dorsal fin: the straight line is ring 0 and the five-sample curve ring 1, clamped to
    // its narrow y range.
    Part dorsal2 = MidFin("second dorsal fin", Line({0.187, -0.0003, 0.060}, {0.2725, -0.0003, 0.03311}, 5),
                          SampleCurve({{0.195, -0.0006646, 0.074}, {0.225, -0.0006646, 0.08127},
                                       {0.255, -0.0006646, 0.068}, {0.2725, -0.0006646, 0.045}}, 5),
                          true, {0.187, 0.2725, -0.0006646, -0.0002503, 0.03311, 0.08127}, {0, -1, 0});
    // SideFin takes the edge curve as ring 0 and the root line as ring 1, six points each.
    Part pectoral = SideFin("pectoral fins",
                            SampleCurve({{-0.2909, -0.10, -0.118}, {-0.262, -0.145, -0.140}, {-0.225, -0.1543, -0.1653},
                                         {-0.185, -0.125, -0.160}, {-0.1389, -0.085, -0.150}}, 6),
                            Line({-0.262, -0.066, -0.0967}, {-0.200, -0.066, -0.105}, 6),
                            {-0.2909, -0.1389, -0.1543, -0.062, -0.1653, -0.0967}, {0, 0.3, 1});
    // Same layout with nine points per ring: edge curve first, then the root line.
    Part pelvic = SideFin("pelvic fins",
                          SampleCurve({{-0.07242, -0.040, -0.235}, {-0.050, -0.060, -0.2687}, {-0.01, -0.06765, -0.262},
                                       {0.025, -0.055, -0.240}, {0.04086, -0.040, -0.215}}, 9),
                          Line({-0.060, -0.030, -0.2058}, {0.020, -0.030, -0.2058}, 9),
                          {-0.07242, 0.04086, -0.06765, -0.025, -0.2687, -0.2058}, {0, -1, -0.3});
    // Anal fin: nine-sample edge curve as ring 0, straight root as ring 1, y clamped between
    // 0.00025 and 0.00293.
    Part anal = MidFin("anal fin",
                       SampleCurve({{0.1095, 0.0029, -0.205}, {0.140, 0.00293, -0.2533}, {0.190, 0.00293, -0.235},
                                    {0.235, 0.00293, -0.165}, {0.2634, 0.00293, -0.10}}, 9),
                       Line({0.1095, 0.0003, -0.150}, {0.2634, 0.0003, -0.07176}, 9), true,
                       {0.1095, 0.2634, 0.0002503, 0.00293, -0.2533, -0.07176}, {0, 1, 0});
    // Tail fin: the fourteen-sample outline round both lobes is ring 0 and the fourteen-sample
    // stalk curve ring 1.
    Part tail = MidFin("tail fin",
                       SampleCurve({{0.315, -0.00295, 0.070}, {0.390, -0.00295, 0.1593}, {0.470, -0.00295, 0.130},
                                    {0.4999, -0.00295, 0.040}, {0.485, -0.00295, -0.030}, {0.4999, -0.00295, -0.110},
                                    {0.460, -0.00295, -0.2221}, {0.380, -0.00295, -0.180}, {0.315, -0.00295, -0.100}}, 14),
                       SampleCurve({{0.3027, -0.0003, 0.036}, {0.335, -0.0003, 0.028}, {0.345, -0.0003, -0.008},
                                    {0.335, -0.0003, -0.044}, {0.3027, -0.0003, -0.056}}, 14),
                       true, {0.3027, 0.4999, -0.002952, -0.0002503, -0.2221, 0.1593}, {0, -1, 0});
    // Rim at y -0.050 and centre at -0.0609, inside the box x -0.4504..-0.4198.
    Part eye = SideEye("eyes", -0.4504, -0.4198, -0.05643, -0.0249, 0.0609, 0.050);

    Species s;
    s.number = 9;
    s.parts = {body, head, jaw, dorsal, dorsal2, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0699, 0.9938, 1.009, 1.601);
    AssignUv(p[1], 0.01689, 0.1451, 1.234, 1.374);
    AssignUv(p[2], 0.005859, 0.1411, 1.189, 1.308);
    AssignUv(p[3], 0.2168, 0.4847, 1.772, 1.994);
    AssignUv(p[4], 0.005859, 0.1579, 1.744, 1.83);
    AssignUv(p[5], 0.1699, 0.4881, 1.611, 1.76);
    AssignUv(p[6], 0.005859, 0.2033, 1.843, 1.994);
    AssignUv(p[7], 0.502, 0.7871, 1.612, 1.948);
    AssignUv(p[8], 0.7974, 0.9941, 1.614, 1.994);
    AssignUv(p[9], 0.005859, 0.128, 1.611, 1.733);
    // The lower jaw (2) is painted before the upper head (1), so the head wins where their regions
    // overlap.
    s.paintOrder = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9};
    s.ground = Rgb8(200, 45, 55);

    // These midlines come from the column table, not from the exact replacement points.
    std::vector<Vec2> top, bottom;
    for (const BodyColumn& c : columns) {
        top.push_back({c.x, c.zTop});
        bottom.push_back({c.x, c.zBot});
    }
    const Part eyePart = p[9];
    s.color = [top, bottom, eyePart](int table, double x, double z) -> Rgb {
        const Rgb red = Rgb8(200, 45, 55), darkRed = Rgb8(130, 24, 34), belly = Rgb8(245, 190, 185),
                  fin = Rgb8(215, 75, 70);
        switch (table) {
        case 0: {
            const double h = HeightIn(top, bottom, std::clamp(x, -0.445, 0.3473), z);
            Rgb c = MixRgb(belly, red, Smooth(0.15, 0.5, h));
            c = MixRgb(c, darkRed, Smooth(0.75, 1.0, h));
            // Scale rows: faint darker diagonal lines.
            const double scale = 0.5 + 0.5 * std::sin((x * 0.8 + z) * 140.0);
            c = MixRgb(c, darkRed, 0.12 * Smooth(0.7, 1.0, scale) * Smooth(0.2, 0.5, h));
            // Gill cover line.
            c = MixRgb(c, darkRed, 0.35 * (1 - Smooth(0.0, 0.012, std::fabs(x + 0.33 + 0.05 * z))));
            return c;
        }
        case 1: return MixRgb(red, darkRed, Frac(z, -0.084, 0.0224));
        case 2: return MixRgb(belly, red, Frac(z, -0.1024, -0.022) * 0.6);
        case 3: return FinColor(fin, darkRed, Frac(z, 0.0879, 0.2698), Frac(x, -0.065, 0.142), 7, 0.75);
        case 4: return FinColor(fin, darkRed, Frac(z, 0.033, 0.081), Frac(x, 0.187, 0.2725), 3, 0.75);
        case 5: return FinColor(MixRgb(fin, belly, 0.3), red, Frac(-z, 0.0967, 0.1653), Frac(x, -0.29, -0.14), 5, 0.8);
        case 6: return FinColor(MixRgb(fin, belly, 0.2), darkRed, Frac(-z, 0.2058, 0.2687), Frac(x, -0.072, 0.041), 4, 0.7);
        case 7: return FinColor(fin, darkRed, Frac(-z, 0.0718, 0.2533), Frac(x, 0.1095, 0.2634), 6, 0.75);
        case 8: {
            const double f = Frac(x, 0.3027, 0.4999);
            return FinColor(MixRgb(red, fin, Smooth(0.0, 0.4, f)), darkRed, f, Frac(z, -0.222, 0.159), 9, 0.8);
        }
        case 9: return EyeColor(eyePart, x, z, Rgb8(230, 190, 70), Rgb8(120, 30, 36));
        default: return red;
        }
    };
    return s;
}


// ===================================================================================
// Species 7: long, slender and round in section, with barbels at the mouth,
// eyes on top of the head, broad pectoral fins and a forked tail; brown with
// dark spots.
// ===================================================================================

Species BuildSpecies7()
{
    // Twelve columns of x, top z, bottom z and half-width, from the head to the stalk.
    const std::vector<BodyColumn> columns = {
        {-0.41361, 0.033721, -0.036501, 0.0237}, {-0.33, 0.043, -0.046, 0.037}, {-0.25, 0.049, -0.051, 0.045},
        {-0.165, 0.052, -0.0535, 0.04971},       {-0.08, 0.053, -0.05436, 0.048}, {0.0060057, 0.05305, -0.050692, 0.045371},
        {0.08, 0.049, -0.046, 0.040},            {0.15, 0.043, -0.040, 0.033},   {0.22, 0.035, -0.032, 0.025},
        {0.28, 0.028, -0.024, 0.018},            {0.33, 0.022, -0.018, 0.013},   {0.3794, 0.018, -0.014, 0.009},
    };
    // Columns 0 and 5 are exact. Power 0.9 fills the flanks more fully than the default.
    Part body = ColumnBody("body", columns, Angles(0, 180, 5),
                           {{0, {{-0.41361, 0, 0.033721}, {-0.4207, -0.019329, 0.021487},
                                 {-0.42804, -0.023733, -0.0037145}, {-0.4207, -0.019818, -0.027692},
                                 {-0.41361, 0, -0.036501}}},
                            {5, {{0.0060057, 0, 0.05305}, {0.0060057, -0.029361, 0.035678},
                                 {0.0060057, -0.045371, -0.010122}, {0.0060057, -0.031808, -0.035522},
                                 {0.0060057, 0, -0.050692}}}},
                           0.9);

    // Upper head: a flat, rounded snout from the tip (column 0) back to the body.
    Part head{"upper head", {}, {}, {}};
    // Four rows by five columns. a steps 34.5 degrees, so rows reach 103.5 degrees. The width
    // stops growing at 90 degrees and the z blend reaches the lip on row 3.
    for (int r = 0; r < 4; ++r) {
        std::vector<Vec3> row;
        const double a = r * kPi / 2 / 3 * 1.15;
        for (int c = 0; c < 5; ++c) {
            const double f = c / 4.0;
            const double e = std::sin(f * kPi / 2);
            const double x = Mix(-0.4733, -0.4136, f);
            const double top = Mix(0.004, 0.03372, e);
            const double lip = Mix(-0.022, -0.02769, e);
            const double w = 0.02373 * (0.35 + 0.65 * e);
            row.push_back({x, -w * std::sin(std::min(a, kPi / 2)), Mix(top, lip, (1 - std::cos(a)) / (1 - std::cos(kPi / 2 * 1.15)))});
        }
        head.rings.push_back(RingOf(row));
    }
    GridNormals(head.rings);
    Part jaw{"lower jaw", {}, {}, {}};
    {
        // Bottom midline and lip ring, five columns each; the lip's half-width grows from 40% to
        // 100% of 0.01982.
        std::vector<Vec3> bottom, lip;
        for (int c = 0; c < 5; ++c) {
            const double f = c / 4.0;
            const double x = Mix(-0.4653, -0.4136, f);
            bottom.push_back({x, 0.0, Mix(-0.030, -0.0365, std::sin(f * kPi / 2))});
            lip.push_back({x, -0.01982 * (0.4 + 0.6 * std::sin(f * kPi / 2)), Mix(-0.02494, -0.0265, f)});
        }
        jaw.rings = {RingOf(bottom), RingOf(lip)};
        FitXZ(jaw, -0.4653, -0.4136, -0.0365, -0.02494);
        GridNormals(jaw.rings);
    }

    Part dorsal = MidFin("dorsal fin",
                         SampleCurve({{0.030, -0.0012, 0.105}, {0.050, -0.00125, 0.119}, {0.085, -0.00125, 0.100},
                                      {0.120, -0.00125, 0.070}, {0.1469, -0.00125, 0.045}}, 8),
                         Line({0.02191, -0.0003, 0.0495}, {0.1469, -0.0003, 0.0391}, 8), true,
                         {0.02191, 0.1469, -0.001255, -0.0002505, 0.0391, 0.119}, {0, -1, 0});
    // Nine-sample edge as ring 0 and a straight nine-point root as ring 1, fitted to y
    // -0.1294..-0.030.
    Part pectoral = SideFin("pectoral fins",
                            SampleCurve({{-0.3373, -0.060, 0.02732}, {-0.320, -0.105, 0.010}, {-0.290, -0.1294, -0.010},
                                         {-0.262, -0.118, -0.028}, {-0.2349, -0.070, -0.04207}}, 9),
                            Line({-0.325, -0.030, -0.010}, {-0.270, -0.032, -0.030}, 9),
                            {-0.3373, -0.2349, -0.1294, -0.030, -0.04207, 0.02732}, {0, 0.2, 1});
    Part pelvic = SideFin("pelvic fins",
                          SampleCurve({{0.02714, -0.035, -0.070}, {0.050, -0.05867, -0.086}, {0.080, -0.052, -0.084},
                                       {0.1074, -0.032, -0.070}}, 8),
                          Line({0.030, -0.020, -0.04486}, {0.095, -0.018, -0.04486}, 8),
                          {0.02714, 0.1074, -0.05867, -0.018, -0.08619, -0.04486}, {0, -0.3, -1});
    // The anal fin runs from the back (column 0) forward.
    Part anal = MidFin("anal fin",
                       SampleCurve({{0.2879, 0.0015, -0.060}, {0.265, 0.0015, -0.100}, {0.235, 0.0015, -0.1194},
                                    {0.200, 0.0015, -0.105}, {0.1704, 0.0015, -0.070}}, 7),
                       Line({0.2879, 0.0003, -0.02989}, {0.1704, 0.0003, -0.044}, 7), true,
                       {0.1704, 0.2879, 0.0002505, 0.001513, -0.1194, -0.02989}, {0, 1, 0});
    Part tail = MidFin("tail fin",
                       SampleCurve({{0.345, -0.0024, 0.030}, {0.420, -0.0024, 0.060}, {0.4998, -0.0024, 0.07847},
                                    {0.455, -0.0024, 0.030}, {0.432, -0.0024, 0.008}, {0.455, -0.0024, -0.014},
                                    {0.4998, -0.0024, -0.04139}, {0.410, -0.0024, -0.030}, {0.345, -0.0024, -0.018}}, 13),
                       Polyline({{0.3255, -0.0003, 0.020}, {0.370, -0.0003, 0.018}, {0.378, -0.0003, 0.004},
                                 {0.370, -0.0003, -0.012}, {0.3255, -0.0003, -0.014}}, 13),
                       true, {0.3255, 0.4998, -0.002409, -0.0002505, -0.04139, 0.07847}, {0, -1, 0});
    // Rim at y -0.019 and centre at -0.02526, a small eye on top of the head.
    Part eye = SideEye("eyes", -0.4209, -0.4052, 0.01303, 0.02822, 0.02526, 0.019);

    // Barbels: two rows from the root, closing to one point at the tip.
    auto barbel = [](const std::string& name, Vec3 root, Vec3 tip, double thick, Box box) {
        std::vector<Vec3> a, b;
        for (int c = 0; c < 4; ++c) {
            const double f = c / 3.0;
            const Vec3 p = Lerp(root, tip, f) + Vec3{0, 0, -0.006 * std::sin(f * kPi)};
            const double t = thick * (1 - f);
            a.push_back(p + Vec3{0, 0, t});
            b.push_back(p - Vec3{0, 0, t});
        }
        Part part{name, {RingOf(a), RingOf(b)}, {}, {}};
        FitXZ(part, box.x0, box.x1, box.z0, box.z1);
        FitY(part, -box.y1, -box.y0);
        SheetNormals(part, {0, -1, 0.2});
        return part;
    };
    // Each barbel's box is given in x0, x1, y0, y1, z0, z1 order; the tip lies at the low-x or
    // low-y end.
    Part front = barbel("front barbels", {-0.4606, -0.006, -0.009}, {-0.5, -0.01617, -0.013}, 0.0027,
                        {-0.5, -0.4606, -0.01617, -0.006, -0.01424, -0.008853});
    Part middle = barbel("middle barbels", {-0.4607, -0.012, -0.016}, {-0.4855, -0.03022, -0.040}, 0.002,
                         {-0.4855, -0.4607, -0.03022, -0.012, -0.04188, -0.01497});
    Part rear = barbel("rear barbels", {-0.4398, -0.018, -0.021}, {-0.4563, -0.05796, -0.068}, 0.002,
                       {-0.4563, -0.4398, -0.05796, -0.018, -0.06901, -0.01981});

    Species s;
    s.number = 7;
    s.parts = {body, head, jaw, dorsal, pectoral, pelvic, anal, tail, eye, front, middle, rear};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.07499, 0.9933, 1.492, 1.703);
    AssignUv(p[1], 0.005859, 0.08387, 1.553, 1.665);
    AssignUv(p[2], 0.01513, 0.08387, 1.527, 1.555);
    AssignUv(p[3], 0.005859, 0.3732, 1.006, 1.241);
    AssignUv(p[4], 0.005859, 0.3708, 1.256, 1.477, 1);
    AssignUv(p[5], 0.005859, 0.3311, 1.755, 1.994, 1);
    AssignUv(p[6], 0.3457, 0.7098, 1.717, 1.994);
    AssignUv(p[7], 0.3887, 0.8747, 1.024, 1.358);
    AssignUv(p[8], 0.7251, 0.9447, 1.717, 1.93);
    AssignUv(p[9], 0.6504, 0.9006, 1.444, 1.476, 1);
    AssignUv(p[10], 0.3887, 0.5201, 1.369, 1.479, 1);
    AssignUv(p[11], 0.5348, 0.5643, 1.369, 1.477, 1);
    // The jaw is painted before the upper head, so the head wins where they overlap.
    s.paintOrder = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    s.ground = Rgb8(85, 78, 68);

    std::vector<Vec2> top, bottom;
    for (const BodyColumn& c : columns) {
        top.push_back({c.x, c.zTop});
        bottom.push_back({c.x, c.zBot});
    }
    const Part eyePart = p[8];
    s.color = [top, bottom, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(85, 78, 68), belly = Rgb8(190, 180, 160), spot = Rgb8(40, 35, 30),
                  fin = Rgb8(110, 98, 84), barbel = Rgb8(200, 185, 160);
        // Dark spots on a hashed grid.
        auto spots = [&](double px, double pz, double cell, double r) {
            const double gx = std::floor(px / cell), gz = std::floor(pz / cell);
            const double cx = (gx + 0.25 + 0.5 * Hash(gx, gz)) * cell, cz = (gz + 0.25 + 0.5 * Hash(gz, gx + 7)) * cell;
            const double d = std::hypot(px - cx, pz - cz) / (cell * r);
            return 1.0 - Smooth(0.7, 1.0, d);
        };
        switch (table) {
        case 0: {
            const double h = HeightIn(top, bottom, std::clamp(x, -0.4136, 0.3794), z);
            Rgb c = MixRgb(belly, back, Smooth(0.2, 0.55, h));
            // Body spots appear only from about h 0.3 upward, so the belly stays plain.
            c = MixRgb(c, spot, 0.85 * spots(x, z, 0.028, 0.35) * Smooth(0.3, 0.55, h));
            return c;
        }
        case 1: return MixRgb(back, spot, 0.5 * spots(x, z, 0.012, 0.35));
        case 2: return MixRgb(belly, back, 0.3);
        case 3: return MixRgb(FinColor(fin, spot, Frac(z, 0.039, 0.119), Frac(x, 0.022, 0.147), 5, 0.8), spot,
                              0.7 * spots(x, z, 0.02, 0.3));
        // The pectoral fin's f reads -z from -0.027 to 0.042, so its edge band lies toward the
        // fin's lower z.
        case 4: return FinColor(MixRgb(fin, belly, 0.25), spot, Frac(-z, -0.027, 0.042), Frac(x, -0.337, -0.235), 6, 0.85);
        case 5: return FinColor(MixRgb(fin, belly, 0.3), spot, Frac(-z, 0.045, 0.086), Frac(x, 0.027, 0.107), 4, 0.8);
        case 6: return FinColor(fin, spot, Frac(-z, 0.03, 0.119), Frac(x, 0.17, 0.288), 5, 0.8);
        case 7: {
            const double f = Frac(x, 0.3255, 0.4998);
            return MixRgb(FinColor(fin, spot, f, Frac(z, -0.041, 0.078), 7, 0.85), spot, 0.7 * spots(x, z, 0.02, 0.3));
        }
        case 8: return EyeColor(eyePart, x, z, Rgb8(200, 170, 90), Rgb8(60, 52, 44));
        default: return barbel;
        }
    };
    return s;
}


// ===================================================================================
// Species 2: a short orange body with a large, tall magenta tail fin, a tall
// dorsal fin and a mouth that opens and closes.
// ===================================================================================

Species BuildSpecies2()
{
    // Nine control pairs per line; ColumnBody samples them through Profile, not as exact rows.
    const std::vector<Vec2> topLine = {{-0.4853, 0.035}, {-0.44, 0.062}, {-0.38, 0.085}, {-0.30, 0.0995},
                                       {-0.22, 0.1006}, {-0.12, 0.092}, {-0.02, 0.070}, {0.06, 0.045}, {0.1118, 0.030}};
    const std::vector<Vec2> bottomLine = {{-0.4853, -0.005}, {-0.44, -0.045}, {-0.38, -0.072}, {-0.30, -0.087},
                                          {-0.22, -0.089}, {-0.12, -0.080}, {-0.02, -0.060}, {0.06, -0.038}, {0.1118, -0.026}};
    const std::vector<Vec2> widthLine = {{-0.4853, 0.020}, {-0.44, 0.038}, {-0.38, 0.048}, {-0.30, 0.0535},
                                         {-0.22, 0.052}, {-0.12, 0.045}, {-0.02, 0.032}, {0.06, 0.020}, {0.1118, 0.012}};
    std::vector<BodyColumn> columns;
    // Twenty-three columns at even steps of 0.5971 / 22 ≈ 0.0271, each reading top, bottom and
    // width from the linear profiles.
    for (int c = 0; c < 23; ++c) {
        const double x = Mix(-0.4853, 0.1118, c / 22.0);
        columns.push_back({x, Profile(topLine, x), Profile(bottomLine, x), Profile(widthLine, x)});
    }
    // No exact columns are given, so every point comes from the sections.
    Part body = ColumnBody("body", columns, Angles(0, 180, 5), {});

    // Dorsal fin: root along the back, edge rising to a tall point swept back.
    Part dorsal = MidFin("dorsal fin", Line({-0.1411, -0.0012, 0.085}, {0.110, -0.0012, 0.0683}, 9),
                         SampleCurve({{-0.130, -0.0093, 0.120}, {-0.050, -0.0093, 0.200}, {0.060, -0.0093, 0.260},
                                      {0.180, -0.0093, 0.2810}, {0.2401, -0.0093, 0.250}}, 9),
                         true, {-0.1411, 0.2401, -0.0093, 0.0012, 0.0683, 0.2810}, {0, -1, 0});
    // Clamping leaves the root at -0.0012, so this loop moves every root point across to +0.0012.
    for (Point& p : dorsal.rings[0])
        p.p.y = 0.0012;

    // Snout: five bands round the mouth, from the tip (column 0) back.
    Part snout{"snout", {}, {}, {}};
    // Six rows at 36-degree steps from the top (0) to the bottom (180), six columns from the tip
    // back. Near the tip the sides are pushed 0.006 forward, full at 90 degrees and nothing at the
    // top and bottom. z blends from top to bottom by (1 - cos a) / 2.
    for (int r = 0; r < 6; ++r) {
        const double a = kPi * r / 5; // 0 top .. 180 bottom
        std::vector<Vec3> row;
        for (int c = 0; c < 6; ++c) {
            const double f = c / 5.0;
            const double e = std::sin(f * kPi / 2);
            const double x = Mix(-0.5, -0.4383, f) + 0.006 * std::sin(a) * (1 - f);
            const double top = Mix(0.030, 0.0564, e), bottom = Mix(0.000, -0.0175, e);
            const double w = 0.0356 * (0.35 + 0.65 * e);
            row.push_back({x, -w * std::sin(a), Mix(top, bottom, (1 - std::cos(a)) / 2)});
        }
        snout.rings.push_back(RingOf(row));
    }
    // The fit pins the snout to its box before normals are computed.
    FitXZ(snout, -0.5, -0.4383, -0.0175, 0.0564);
    GridNormals(snout.rings);
    Part crown{"crown", {}, {}, {}};
    // Six rows at 18-degree steps from the top midline to the side, four columns. z falls from
    // 0.0737 on the midline to 0.0608 at the side, and the half-width grows from 60% to 100% of
    // 0.0339 toward the rear.
    for (int r = 0; r < 6; ++r) {
        const double a = kPi / 2 * r / 5; // top midline to the side
        std::vector<Vec3> row;
        for (int c = 0; c < 4; ++c) {
            const double f = c / 3.0;
            row.push_back({Mix(-0.4805, -0.4376, f), -0.0339 * std::sin(a) * (0.6 + 0.4 * f),
                           Mix(0.0608, 0.0737, std::cos(a)) + 0.002 * f});
        }
        crown.rings.push_back(RingOf(row));
    }
    FitXZ(crown, -0.4805, -0.4376, 0.0608, 0.0737);
    GridNormals(crown.rings);

    // Paired fins: inner points on the body, outer edge with twice as many.
    Part pectoral{"pectoral fin",
                  {RingOf(Line({-0.340, -0.0472, 0.020}, {-0.300, -0.0472, -0.030}, 5)),
                   RingOf(SampleCurve({{-0.3497, -0.075, 0.0563}, {-0.330, -0.105, 0.040}, {-0.300, -0.1181, 0.000},
                                       {-0.275, -0.105, -0.040}, {-0.2582, -0.080, -0.0595}}, 9))},
                  {},
                  {}};
    FitXZ(pectoral, -0.3497, -0.2582, -0.0595, 0.0563);
    FitY(pectoral, 0.0472, 0.1181);
    SheetNormals(pectoral, {0.3, -1, 0});
    // Four root points and seven edge samples, then fitted and given sheet normals.
    Part pelvic{"pelvic fin",
                {RingOf(Line({-0.232, -0.0095, -0.0745}, {-0.200, -0.0095, -0.078}, 4)),
                 RingOf(SampleCurve({{-0.234, -0.020, -0.105}, {-0.215, -0.030, -0.135}, {-0.190, -0.0388, -0.1522},
                                     {-0.165, -0.032, -0.130}, {-0.1377, -0.020, -0.100}}, 7))},
                {},
                {}};
    FitXZ(pelvic, -0.2340, -0.1377, -0.1522, -0.0745);
    FitY(pelvic, 0.0095, 0.0388);
    SheetNormals(pelvic, {0, -1, -0.5});

    // Tail: six inner points where it meets the body (the seventh ray reuses
    // the sixth), seven outer points spread wide and tall.
    Part tail{"tail fin",
              {RingOf({{0.0374, -0.0011, 0.0492}, {0.0390, -0.0030, 0.032}, {0.0405, -0.0050, 0.014},
                       {0.0418, -0.0068, -0.002}, {0.0405, -0.0050, -0.015}, {0.0390, -0.0030, -0.0273}}),
               RingOf({{0.150, -0.0003, 0.2583}, {0.380, -0.0003, 0.220}, {0.4902, -0.0003, 0.080},
                       {0.470, -0.0003, -0.010}, {0.4902, -0.0003, -0.100}, {0.380, -0.0003, -0.220},
                       {0.150, -0.0003, -0.2515}})},
              {},
              {}};
    // The tail keeps one flat normal; no sheet normals are computed for it.
    FlatNormals(tail, {0, -1, 0});

    // Eye: rim on the body, a bulge, the iris ring and the pupil, closed by a quad.
    const double ex0 = -0.4504, ex1 = -0.4006, ez0 = -0.0002, ez1 = 0.0499;
    // Four closed rings of nine points each, from the rim at y -0.0255 through ever smaller,
    // deeper rings (scales 0.85, 0.55 and 0.25), so the rings stack into a bulging eye.
    Part eye{"eye",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0255, 8, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0400, 8, true, 0.85)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0455, 8, true, 0.55)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0465, 8, true, 0.25))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.005, (ez0 + ez1) / 2});

    Species s;
    s.number = 2;
    s.parts = {body, dorsal, snout, crown, pectoral, pelvic, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0230, 0.7211, 1.6777, 1.9937);
    AssignUv(p[1], 0.0059, 0.4821, 1.0120, 1.2776);
    AssignUv(p[2], 0.0059, 0.0780, 1.7969, 1.9200);
    AssignUv(p[3], 0.0287, 0.0788, 1.9054, 1.9489);
    AssignUv(p[4], 0.1964, 0.4794, 1.2924, 1.5594);
    AssignUv(p[5], 0.7324, 0.9870, 1.6898, 1.8885);
    AssignUv(p[6], 0.4941, 0.9836, 1.0641, 1.6152);
    AssignUv(p[7], 0.0059, 0.1816, 1.2910, 1.4668);
    // The snout and crown are painted right after the body and before the dorsal fin.
    s.paintOrder = {0, 2, 3, 1, 4, 5, 6, 7};
    s.ground = Rgb8(225, 130, 50);

    const Part eyePart = p[7];
    s.color = [topLine, bottomLine, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(225, 120, 40), belly = Rgb8(250, 215, 160), fin = Rgb8(200, 45, 95),
                  dark = Rgb8(120, 20, 60), shade = Rgb8(170, 80, 30);
        switch (table) {
        case 0: case 2: case 3: {
            const double h = HeightIn(topLine, bottomLine, std::clamp(x, -0.4853, 0.1118), z);
            Rgb c = MixRgb(belly, back, Smooth(0.15, 0.55, h));
            c = MixRgb(c, shade, Smooth(0.8, 1.0, h));
            // A magenta flush toward the tail root.
            return MixRgb(c, MixRgb(fin, back, 0.4), 0.6 * Smooth(-0.05, 0.11, x) * Smooth(0.2, 0.6, h));
        }
        case 1: return FinColor(fin, dark, Frac(z, 0.0683, 0.281), Frac(x, -0.141, 0.24), 8, 0.8);
        // f is read from -x: 0 at x -0.26 and 1 at x -0.35, so the edge band lies toward the fin's
        // front. g runs along z.
        case 4: return FinColor(MixRgb(fin, belly, 0.5), fin, Frac(-x, 0.26, 0.35), Frac(z, -0.06, 0.056), 5, 0.7);
        case 5: return FinColor(MixRgb(fin, back, 0.3), dark, Frac(-z, 0.0745, 0.1522), Frac(x, -0.234, -0.138), 3, 0.7);
        case 6: {
            const double f = Frac(x, 0.0374, 0.4902);
            const double g = Frac(z, -0.2515, 0.2583);
            Rgb c = FinColor(MixRgb(back, fin, Smooth(0.0, 0.3, f)), dark, f, g, 10, 0.85);
            // Dark rim along the top and bottom edges.
            return MixRgb(c, dark, 0.6 * Smooth(0.85, 1.0, std::fabs(g - 0.5) * 2));
        }
        case 7: return EyeColor(eyePart, x, z, Rgb8(240, 190, 60), Rgb8(200, 110, 40));
        default: return back;
        }
    };
    return s;
}


// ===================================================================================
// Species 0: a dark, deep and short telescope-eyed goldfish: eye tubes standing
// out from the head, a tall dorsal fin, long pelvic fins and a double tail
// spread to both sides.
// ===================================================================================

Species BuildSpecies0()
{
    // Dorsal and ventral midlines and half-width along the body; the last
    // cross-section is the tail root, slanting from x 0.2133 on the back to
    // 0.13 on the belly.
    const std::vector<Vec2> topLine = {{-0.47, -0.030}, {-0.42, 0.050}, {-0.34, 0.125}, {-0.24, 0.178},
                                       {-0.12, 0.198}, {-0.02, 0.185}, {0.08, 0.140}, {0.15, 0.095}, {0.2133, 0.050}};
    const std::vector<Vec2> bottomLine = {{-0.47, -0.12227}, {-0.42, -0.175}, {-0.34, -0.225}, {-0.24, -0.252},
                                          {-0.12, -0.2566}, {-0.02, -0.240}, {0.06, -0.200}, {0.12, -0.140}, {0.2133, -0.060}};
    const std::vector<Vec2> widthLine = {{-0.47, 0.050}, {-0.42, 0.095}, {-0.34, 0.132}, {-0.24, 0.1483},
                                         {-0.12, 0.146}, {-0.02, 0.128}, {0.06, 0.100}, {0.13, 0.062}, {0.2133, 0.030}};
    // Seventeen columns from x -0.459288 to 0.17, a step of about 0.0393. The first column's
    // dorsal point moves forward to -0.4865. The last column becomes a slanted tail root with
    // fixed heights.
    const int kColumns = 17;
    std::vector<Section> sections;
    for (int c = 0; c < kColumns; ++c) {
        const double f = c / 16.0;
        const double x = Mix(-0.459288, 0.17, f);
        Section sec{x, Profile(topLine, x), x, Profile(bottomLine, x), Profile(widthLine, x), 0.0, 0.75};
        if (c == 0)
            sec.xTop = -0.4865;
        if (c == kColumns - 1) {
            sec.xTop = 0.2133;
            sec.xBot = 0.13;
            sec.zTop = 0.050;
            sec.zBot = -0.060;
        }
        sections.push_back(sec);
    }
    // Nine angles from 180 to 0 degrees, belly first.
    Part body = Loft("body", sections, Angles(180, 0, 9)); // belly line first
    // Distance from the midplane is rescaled so the body spans y 0 to -0.1483 exactly.
    FitY(body, 0.0, 0.1483);

    // Jaws: three points from the hinge (column 0) to the lips (column 2).
    auto jaw = [](const std::string& name, Box box, bool lower) {
        Part part{name, {}, {}, {}};
        for (int r = 0; r < 4; ++r) {
            const double a = kPi * r / 3; // round the lip from the midline
            std::vector<Vec3> row;
            for (int c = 0; c < 3; ++c) {
                const double f = c / 2.0;
                const double w = (box.y1 - box.y0) / 2 * (1.0 - 0.45 * f);
                const double z = lower ? Mix(box.z0, box.z1, (1 - std::cos(a)) / 2) : Mix(box.z1, box.z0, (1 - std::cos(a)) / 2);
                row.push_back({Mix(box.x1, box.x0, f) - 0.008 * std::sin(a), -w * std::sin(a), z});
            }
            part.rings.push_back(RingOf(row));
        }
        FitXZ(part, box.x0, box.x1, box.z0, box.z1);
        FitY(part, 0.0, (box.y1 - box.y0) / 2);
        GridNormals(part.rings);
        return part;
    };
    // The upper jaw's box spans y -0.0442..0.0442, so its half-width is 0.0442.
    Part upperJaw = jaw("upper jaw", {-0.4954, -0.4593, -0.0442, 0.0442, -0.1223, -0.0684}, false);
    Part lowerJaw = jaw("lower jaw", {-0.5, -0.4528, -0.0680, 0.0680, -0.1022, -0.0009}, true);

    // Eye tube: ring 0 the eye's face far out, ring 3 on the head.
    const double ecx = (-0.4654 + -0.3141) / 2, ecz = (-0.1089 + 0.0378) / 2;
    const double erx = (0.3141 - 0.4654) / -2, erz = (0.0378 + 0.1089) / 2;
    Part eyeTube{"eye tube", {}, {}, {}};
    // Ring 0 is the face at y -0.2121 and ring 3 sits on the head at -0.0674. The radius factors
    // make ring 1 the widest and narrow the tube toward the head.
    const double ringY[4] = {-0.2121, -0.185, -0.120, -0.0674};
    const double ringR[4] = {0.92, 1.0, 0.72, 0.58};
    for (int r = 0; r < 4; ++r) {
        std::vector<Vec3> ring;
        // k % 7 wraps the eighth point back to the first, so each ring has seven distinct points
        // and is closed.
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * kPi * (k % 7) / 7;
            ring.push_back({ecx + erx * ringR[r] * std::sin(a), ringY[r], ecz + erz * ringR[r] * std::cos(a)});
        }
        eyeTube.rings.push_back(RingOf(ring));
    }
    // The fit keeps the box centre at (ecx, ecz), so the radial normals computed next point away
    // from the tube's axis at each point's own y.
    FitXZ(eyeTube, -0.4654, -0.3141, -0.1089, 0.0378);
    for (Ring& ring : eyeTube.rings)
        for (Point& p : ring) {
            const Vec3 axis{ecx, p.p.y, ecz};
            p.n = p.p - axis;
            const double len = Length(p.n);
            p.n = p.n * (1.0 / len);
        }
    // The face normals are tilted: three times the radial offset plus -1 in y, normalised, so the
    // face points mostly outward and away from the head.
    for (Point& p : eyeTube.rings[0]) // the face looks outward
        p.n = Vec3{(p.p.x - ecx) * 3, -1.0, (p.p.z - ecz) * 3} * (1.0 / Length(Vec3{(p.p.x - ecx) * 3, -1.0, (p.p.z - ecz) * 3}));

    // Ten points per ring; the edge curve peaks near x 0.0018.
    Part dorsal{"dorsal fin",
                {RingOf(Polyline({{-0.1678, -0.0002, 0.160}, {-0.06, -0.0002, 0.180}, {0.05, -0.0002, 0.150},
                                  {0.1628, -0.0002, 0.0609}}, 10)),
                 RingOf(SampleCurve({{-0.1600, -0.004, 0.230}, {-0.060, -0.005, 0.320}, {0.0018376, -0.0002495, 0.357472},
                                     {0.060, -0.005, 0.330}, {0.110, -0.0059, 0.250}, {0.1628, -0.005, 0.110}}, 10))},
                {},
                {}};
    FitXZ(dorsal, -0.1678, 0.1628, 0.0609, 0.3575);
    FlatNormals(dorsal, {0, -1, 0});
    // Eight points per ring; the box's y range -0.2614..-0.0867 sets the fin's span away from the
    // body.
    Part pectoral = SideFin("pectoral fin", Line({-0.250, -0.0867, -0.150}, {-0.200, -0.0867, -0.1418}, 8),
                            SampleCurve({{-0.2595, -0.150, -0.190}, {-0.245, -0.230, -0.235}, {-0.200, -0.2614, -0.2481},
                                         {-0.165, -0.220, -0.220}, {-0.1413, -0.140, -0.170}}, 8),
                            {-0.2595, -0.1413, -0.2614, -0.0867, -0.2481, -0.1418}, {0, -0.3, -1});
    // Fourteen points per ring; the pelvic fins reach down to z -0.3623.
    Part pelvic = SideFin("pelvic fin", Line({-0.080, -0.0107, -0.1754}, {0.000, -0.0107, -0.180}, 14),
                          SampleCurve({{-0.0923, -0.040, -0.230}, {-0.070, -0.090, -0.300}, {-0.030, -0.1440, -0.3623},
                                       {0.020, -0.110, -0.340}, {0.0663, -0.060, -0.260}}, 14),
                          {-0.0923, 0.0663, -0.1440, -0.0107, -0.3623, -0.1754}, {0, -1, -0.4});
    // Seven points per ring, for the -y half of the anal fin.
    Part anal = SideFin("anal fin half", Line({0.0702, -0.0007, -0.100}, {0.200, -0.0007, -0.0334}, 7),
                        SampleCurve({{0.080, -0.020, -0.130}, {0.130, -0.040, -0.1499}, {0.180, -0.0464, -0.120},
                                     {0.2283, -0.030, -0.060}}, 7),
                        {0.0702, 0.2283, -0.0464, -0.0007, -0.1499, -0.0334}, {0, -1, -0.2});

    // Tail half: a root line of seven points along the tail root, an edge of
    // 21 points spread to the side; the sixth edge point is the upper tip.
    Part tail{"tail half", {}, {}, {}};
    {
        // The root runs as a straight line of seven points from the back of the tail root to below
        // it. The edge is 21 samples round the whole spread tail.
        const std::vector<Vec3> root = Polyline({{0.2133, 0.0, 0.045}, {0.0971, -0.005, -0.050}}, 7);
        std::vector<Vec3> edge = SampleCurve({{0.230, -0.020, 0.100}, {0.330, -0.040, 0.170}, {0.420, -0.060, 0.2179},
                                              {0.499826, -0.0772188, 0.200389}, {0.470, -0.200, 0.060},
                                              {0.480, -0.3479, -0.080}, {0.380, -0.260, -0.1850}, {0.200, -0.120, -0.130},
                                              {0.120, -0.050, -0.090}}, 21);
        // The curve swings a little above the tail's top; it stops there.
        for (Vec3& p : edge)
            p.z = std::min(p.z, 0.2179);
        // After the clamp the sixth edge point is set to its exact position, which lies below the
        // 0.2179 limit.
        edge[5] = {0.499826, -0.0772188, 0.200389};
        tail.rings = {RingOf(root), RingOf(edge)};
        SheetNormals(tail, {-0.3, -0.6, 0.7});
    }

    Species s;
    s.number = 0;
    s.parts = {body, upperJaw, lowerJaw, eyeTube, dorsal, pectoral, pelvic, anal, tail};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0331, 0.7526, 1.0059, 1.5576);
    AssignUv(p[1], 0.0107, 0.0645, 1.1689, 1.2346);
    AssignUv(p[2], 0.0059, 0.0967, 1.2085, 1.3163);
    AssignUv(p[3], 0.7673, 0.9941, 1.0059, 1.2327);
    AssignUv(p[4], 0.2324, 0.6409, 1.5684, 1.9349);
    AssignUv(p[5], 0.7637, 0.9846, 1.2480, 1.3848, 1);
    AssignUv(p[6], 0.0059, 0.2169, 1.5709, 1.8062);
    AssignUv(p[7], 0.0059, 0.2181, 1.8184, 1.9689);
    AssignUv(p[8], 0.6543, 0.9928, 1.5666, 1.9941);
    // The telling points keep their stated normals and texture coordinates.
    p[0].rings[0][0].p = {-0.459288, 0, -0.12227};
    p[0].rings[0][0].n = {-0.732605, 0, -0.680654};
    p[0].rings[0][0].u = 0.0484811;
    p[0].rings[0][0].v = 1.16891;
    p[8].rings[1][5].n = {-0.335388, -0.596865, 0.728881};
    p[8].rings[1][5].u = 0.992763;
    p[8].rings[1][5].v = 1.96788;
    // The eye tube (3) is painted last, so it wins where its region overlaps any other part's.
    s.paintOrder = {0, 1, 2, 4, 5, 6, 7, 8, 3};
    s.ground = Rgb8(40, 34, 36);

    const Part eyePart = p[3];
    s.color = [topLine, bottomLine, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(36, 30, 34), side = Rgb8(62, 50, 50), belly = Rgb8(110, 85, 55),
                  fin = Rgb8(48, 42, 48), edge = Rgb8(20, 18, 22), bronze = Rgb8(140, 100, 60);
        switch (table) {
        case 0: {
            const double h = HeightIn(topLine, bottomLine, std::clamp(x, -0.47, 0.2133), z);
            Rgb c = MixRgb(belly, side, Smooth(0.05, 0.4, h));
            c = MixRgb(c, back, Smooth(0.55, 0.9, h));
            // A bronze sheen of scales on the flank.
            const double scale = 0.5 + 0.5 * std::sin(x * 120.0) * std::sin(z * 120.0);
            return MixRgb(c, bronze, 0.18 * Smooth(0.6, 1.0, scale) * Smooth(0.1, 0.5, h) * (1 - Smooth(0.6, 0.9, h)));
        }
        case 1: case 2: return MixRgb(belly, side, 0.5);
        // Distance is normalised by the eye tube's box: near-black pupil below 0.45, a bronze iris
        // to 0.62, then the tube shades from side colour to back colour toward its edge.
        case 3: {
            const Box b = Bounds(eyePart);
            const double d = std::hypot((x - (b.x0 + b.x1) / 2) / ((b.x1 - b.x0) / 2), (z - (b.z0 + b.z1) / 2) / ((b.z1 - b.z0) / 2));
            if (d < 0.45)
                return Rgb8(6, 6, 8);
            if (d < 0.62)
                return MixRgb(Rgb8(150, 120, 60), Rgb8(70, 55, 30), Smooth(0.45, 0.62, d));
            return MixRgb(side, back, Smooth(0.62, 1.0, d));
        }
        case 4: return FinColor(fin, edge, Frac(z, 0.0609, 0.3575), Frac(x, -0.168, 0.163), 9, 0.7);
        case 5: return FinColor(fin, edge, Frac(-z, 0.1418, 0.2481), Frac(x, -0.26, -0.14), 5, 0.7);
        case 6: return FinColor(fin, edge, Frac(-z, 0.1754, 0.3623), Frac(x, -0.092, 0.066), 6, 0.7);
        case 7: return FinColor(fin, edge, Frac(-z, 0.0334, 0.1499), Frac(x, 0.07, 0.228), 4, 0.7);
        case 8: {
            const double f = Frac(x, 0.0971, 0.4998);
            return FinColor(MixRgb(side, fin, Smooth(0.0, 0.3, f)), edge, f, Frac(z, -0.185, 0.218), 12, 0.8);
        }
        default: return back;
        }
    };
    return s;
}


// ===================================================================================
// Species 8: deep-bodied and humped, green-gold with five dark bars, a spiny
// and a soft dorsal fin, orange paired and anal fins and a forked tail.
// ===================================================================================

Species BuildSpecies8()
{
    std::vector<Vec2> dorsal, ventral;
    const double top[14] = {0.0721, 0.1150, 0.1500, 0.1760, 0.1920, 0.1959, 0.1900,
                            0.1730, 0.1480, 0.1180, 0.0880, 0.0620, 0.0470, 0.0430};
    const double bottom[14] = {-0.0830, -0.1100, -0.1300, -0.1410, -0.1441, -0.1420, -0.1350,
                               -0.1250, -0.1150, -0.1060, -0.0980, -0.0900, -0.0700, -0.0450};
    for (int c = 0; c < 14; ++c) {
        // Columns 1 to 12 step 0.053 from x -0.3895, so column 12 is at 0.2465. The last column is
        // pinned at 0.3002.
        const double x = c == 0 ? -0.3895 : c == 13 ? 0.3002 : -0.3895 + 0.0530 * c;
        dorsal.push_back({x, top[c]});
        ventral.push_back({x, bottom[c]});
    }
    const std::vector<double> width = {0.55, 0.75, 0.90, 0.98, 1.0, 0.98, 0.92,
                                       0.82, 0.70, 0.56, 0.42, 0.30, 0.20, 0.15};
    const std::vector<double> rings = Angles(0, 180, 5);
    // Five angles, 45 degrees apart, set the width scale so the widest ring point is at 0.06613.
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.06613, rings);
    Part body = Loft("body", sections, rings);

    // Jaws, tip column first, closing onto the body's first section.
    const std::vector<double> upperRings = Degrees({0, 45, 90, 115});
    const std::vector<double> lowerRings = Degrees({115, 180});
    const Section upperTip{-0.4985, 0.0000, -0.4985, -0.0851, 0.012};
    const Section lowerTip{-0.5000, 0.0722, -0.5000, -0.0600, 0.010};
    // Seven columns with the tip first, then the upper jaw is fitted to its box and given a
    // half-width of 0.05601.
    Part upperJaw = Loft("upper jaw", CapSections(sections[0], upperTip, 7, true), upperRings);
    FitXZ(upperJaw, -0.4985, -0.3875, -0.06052, 0.07212);
    FitY(upperJaw, 0.0, 0.05601);
    Part lowerJaw = Loft("lower jaw", CapSections(sections[0], lowerTip, 7, true), lowerRings);
    FitXZ(lowerJaw, -0.5000, -0.3883, -0.08272, -0.02181);
    FitY(lowerJaw, 0.0, 0.05214);

    // Spiny dorsal with a tall front, soft rear dorsal; edges first.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.2272, 0.0437, 15, -0.010, -0.0012),
                         SampleCurve({{-0.2272, -0.0012, 0.205}, {-0.195, -0.0012, 0.2563},
                                      {-0.130, -0.0012, 0.240}, {-0.050, -0.0012, 0.205},
                                      {0.0437, -0.0012, 0.150}},
                                     15),
                         false, {0, -1, 0});
    FitXZ(dorsalFin, -0.2272, 0.04371, 0.1253, 0.2563);
    FitYRange(dorsalFin, -0.001853, -0.00025);
    // Nine points per ring, the root lowered 0.012; it is then fitted and pushed just off the
    // midplane.
    Part rearDorsal = Fin("rear dorsal", AlongMidline(dorsal, 0.012, 0.2455, 9, -0.012, -0.0015),
                          SampleCurve({{0.020, -0.0015, 0.150}, {0.070, -0.0015, 0.1721},
                                       {0.150, -0.0015, 0.150}, {0.210, -0.0015, 0.100},
                                       {0.2455, -0.0015, 0.050}},
                                      9),
                          false, {0, -1, 0});
    FitXZ(rearDorsal, 0.01198, 0.2455, 0.02458, 0.1721);
    FitYRange(rearDorsal, -0.002697, -0.00025);

    // Pectoral fins spread back from behind the gill cover.
    Part pectoral = Fin("pectoral fins", Polyline({{-0.2493, -0.060, 0.035}, {-0.2350, -0.060, -0.040}}, 9),
                        SampleCurve({{-0.230, -0.080, 0.0407}, {-0.150, -0.120, 0.020},
                                     {-0.060, -0.140, -0.010}, {0.0033, -0.1437, -0.040},
                                     {-0.080, -0.110, -0.070}, {-0.180, -0.075, -0.0791}},
                                    9),
                        true, {0, 0, 1});
    FitXZ(pectoral, -0.2493, 0.003268, -0.07909, 0.04068);
    FitY(pectoral, 0.05825, 0.1437);
    SheetNormals(pectoral, {0, -0.4, 1});
    // Pelvic fins hang under the chest; their roots are five points, each
    // taken twice.
    std::vector<Vec3> pelvicBase;
    for (const Vec3& p : Polyline({{-0.2328, -0.0205, -0.134}, {-0.1700, -0.0205, -0.140}}, 5)) {
        pelvicBase.push_back(p);
        pelvicBase.push_back(p);
    }
    // Here the curve is passed as the first ring and the doubled base as the second, ten points
    // each.
    Part pelvic = Fin("pelvic fins", SampleCurve({{-0.230, -0.030, -0.160}, {-0.200, -0.045, -0.230},
                                                  {-0.150, -0.0559, -0.2557}, {-0.120, -0.050, -0.220},
                                                  {-0.1065, -0.035, -0.150}},
                                                 10),
                      pelvicBase, true, {0, -1, 0});
    FitXZ(pelvic, -0.2328, -0.1065, -0.2557, -0.134);
    FitY(pelvic, 0.02047, 0.05588);
    SheetNormals(pelvic, {0, -1, -0.2});
    // Ring 0 is the ten-sample edge curve and ring 1 the root along the belly, raised 0.004.
    Part anal = Fin("anal fin", SampleCurve({{0.000, 0.0008, -0.120}, {0.040, 0.0008, -0.1878},
                                             {0.120, 0.0008, -0.150}, {0.2285, 0.0008, -0.090}},
                                            10),
                    AlongMidline(ventral, -0.0004, 0.2285, 10, 0.004, 0.0008), true, {0, 1, 0});
    FitXZ(anal, -0.000439, 0.2285, -0.1878, -0.08507);
    FitYRange(anal, -0.00025, 0.001614);
    // Forked tail: the edge from the upper lobe's root round both lobes.
    Part tail = Fin("tail fin",
                    SampleCurve({{0.29878, -0.0025, 0.052473}, {0.380, -0.0025, 0.100},
                                 {0.470, -0.0025, 0.1249}, {0.420, -0.0025, 0.040},
                                 {0.400, -0.0025, -0.030}, {0.440, -0.0025, -0.100},
                                 {0.4994, -0.0025, -0.1734}, {0.380, -0.0025, -0.120},
                                 {0.300, -0.0025, -0.060}},
                                19),
                    Polyline({{0.255, -0.0025, 0.045}, {0.247, -0.0025, -0.040}}, 19), true, {0, -1, 0});
    FitXZ(tail, 0.247, 0.4994, -0.1734, 0.1249);
    FitYRange(tail, -0.005362, 0.00025);
    // Eyes: the centre (seven times), a middle and an outer ring of six, closed.
    const double ex0 = -0.3955, ex1 = -0.3384, ez0 = 0.005385, ez1 = 0.06307;
    // The centre ring has seven points, matching the closed six-point rings (six plus the closing
    // copy).
    Part eye{"eyes",
             {RingOf(Repeat({(ex0 + ex1) / 2, -0.05801, (ez0 + ez1) / 2}, 7)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0530, 6, true, 0.55)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0359, 6, true))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.02, (ez0 + ez1) / 2});

    Species s;
    s.number = 8;
    s.parts = {body, upperJaw, lowerJaw, dorsalFin, rearDorsal, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.1414, 0.9875, 1.053, 1.326);
    AssignUv(p[1], 0.007646, 0.1439, 1.141, 1.227);
    AssignUv(p[2], 0.005859, 0.1429, 1.102, 1.154);
    AssignUv(p[3], 0.2988, 0.9466, 1.346, 1.497);
    AssignUv(p[4], 0.04604, 0.7078, 1.788, 1.997);
    AssignUv(p[5], 0.00586, 0.5079, 1.622, 1.742, 1);
    AssignUv(p[6], 0.00586, 0.2845, 1.358, 1.497);
    AssignUv(p[7], 0.005859, 0.5091, 1.503, 1.616);
    AssignUv(p[8], 0.5224, 0.9931, 1.504, 1.782);
    AssignUv(p[9], 0.7207, 0.9915, 1.86, 1.997);
    // Two points are fixed whole after texture assignment: the body's first top point and the
    // tail's first point.
    p[0].rings[0][0] = Point{{-0.3895, 0, 0.072116}, {-0.66628, 0, 0.7457}, 0.14141, 1.2269};
    p[8].rings[0][0] = Point{{0.29878, -0.00025049, 0.052473}, {-0.02848, -0.99871, 0.042072}, 0.61902, 1.7147};
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.ground = Rgb8(110, 120, 55);

    const Part eyePart = p[9];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(80, 100, 38), flank = Rgb8(150, 160, 70), belly = Rgb8(232, 222, 150);
        const Rgb barColor = Rgb8(50, 60, 30), fin = Rgb8(230, 120, 40);
        // Five bars, full within 0.015 of a centre and gone by 0.028.
        auto bars = [](double bx) {
            const double centres[5] = {-0.22, -0.10, 0.02, 0.13, 0.23};
            double d = 0.0;
            for (double c : centres)
                d = std::max(d, 1.0 - Smooth(0.015, 0.028, std::fabs(bx - c)));
            return d;
        };
        switch (table) {
        // The jaws share the body's height shading; the bars are drawn only on the body, above the
        // lowest part of the belly.
        case 0: case 1: case 2: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.3895, 0.3002), z);
            Rgb c = MixRgb(belly, flank, Smooth(0.15, 0.45, h));
            c = MixRgb(c, back, Smooth(0.65, 0.95, h));
            if (table == 0)
                c = MixRgb(c, barColor, bars(x) * Smooth(0.12, 0.35, h) * 0.85);
            return c;
        }
        case 3: return FinColor(MixRgb(fin, Rgb8(120, 110, 40), 0.4), Rgb8(60, 50, 25), Frac(z, 0.125, 0.256), Frac(x, -0.23, 0.044), 8, 0.75);
        case 4: return FinColor(MixRgb(fin, Rgb8(120, 110, 40), 0.3), Rgb8(200, 90, 30), Frac(z, 0.025, 0.172), Frac(x, 0.012, 0.246), 6, 0.7);
        case 5: return FinColor(fin, Rgb8(245, 160, 70), Frac(-z, 0.058, 0.144), Frac(x, -0.25, 0.003), 6, 0.8);
        case 6: return FinColor(fin, Rgb8(250, 170, 80), Frac(-z, 0.134, 0.256), Frac(x, -0.233, -0.106), 4, 0.7);
        case 7: return FinColor(fin, Rgb8(250, 170, 80), Frac(-z, 0.085, 0.188), Frac(x, 0.0, 0.229), 6, 0.7);
        case 8: return FinColor(MixRgb(fin, Rgb8(130, 120, 45), 0.3), Rgb8(70, 60, 30), Frac(x, 0.247, 0.4994), Frac(z, -0.173, 0.125), 10, 0.8);
        case 9: return EyeColor(eyePart, x, z, Rgb8(220, 170, 40), Rgb8(70, 80, 35));
        default: return flank;
        }
    };
    return s;
}

// ===================================================================================
// Species 21: fast and streamlined, silver-blue with a dark back, a sickle
// first dorsal, yellow finlets along the tail stock, long wing-like pectoral
// fins and a tall forked tail.
// ===================================================================================

Species BuildSpecies21()
{
    // Fifteen x stations shared by both midlines, except the ventral front point.
    const double xs[15] = {-0.430612, -0.400, -0.360, -0.300, -0.230, -0.160, -0.090, -0.020,
                           0.050, 0.120, 0.190, 0.260, 0.320, 0.370, 0.4187};
    // Behind the second dorsal and anal fins the body narrows quickly to a
    // slim tail stock, so the finlet rows stand clear of it.
    const double top[15] = {0.03382, 0.0500, 0.0680, 0.0880, 0.1010, 0.1080, 0.1060, 0.0980,
                            0.0830, 0.0580, 0.0380, 0.0240, 0.0140, 0.0080, 0.0060};
    const double bottom[15] = {-0.0836, -0.1000, -0.1160, -0.1320, -0.1410, -0.1435, -0.1400, -0.1300,
                               -0.1100, -0.0880, -0.0680, -0.0520, -0.0420, -0.0360, -0.0320};
    std::vector<Vec2> dorsal, ventral;
    for (int c = 0; c < 15; ++c) {
        dorsal.push_back({xs[c], top[c]});
        // The ventral midline starts a little further forward, at -0.4371, than the dorsal one.
        ventral.push_back({c == 0 ? -0.4371 : xs[c], bottom[c]});
    }
    const std::vector<double> width = {0.47, 0.60, 0.75, 0.88, 0.97, 1.0, 0.98, 0.92,
                                       0.82, 0.68, 0.52, 0.37, 0.25, 0.18, 0.15};
    std::vector<double> bulge(15, 0.0);
    // Only the last column bulges, by 0.004.
    bulge[14] = 0.004;
    const std::vector<double> rings = Angles(0, 180, 9);
    // Nine angles at 22.5-degree steps set the scale so the widest ring point lies at 0.093.
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.0930, rings, bulge);
    Part body = Loft("body", sections, rings);

    // Upper head (rows 0..5) and lower jaw (rows 5..8), closing to a pointed
    // snout whose tip lies on the lower jaw.
    const Section upperTip{-0.4978, 0.0000, -0.4978, -0.0560, 0.012};
    // A zero-width tip with equal z at both ends: the lower jaw closes to a single point.
    const Section lowerTip{-0.5000, -0.02654, -0.5000, -0.02654, 0.0};
    // The upper head uses rings 0 to 5 (0 to 112.5 degrees) and the lower jaw rings 5 to 8, so
    // they share the 112.5-degree ring.
    Part upperHead = Loft("upper head", CapSections(sections[0], upperTip, 4, false),
                          std::vector<double>(rings.begin(), rings.begin() + 6));
    FitXZ(upperHead, -0.4978, -0.4254, -0.0499, 0.0338);
    FitY(upperHead, 0.0, 0.0440);
    Part lowerJaw = Loft("lower jaw", CapSections(sections[0], lowerTip, 4, false),
                         std::vector<double>(rings.begin() + 5, rings.end()));
    FitXZ(lowerJaw, -0.5000, -0.4288, -0.0836, -0.0265);
    FitY(lowerJaw, 0.0, 0.0386);

    // Sickle first dorsal (edge first), low second dorsal.
    Part dorsal1 = Fin("first dorsal", SampleCurve({{-0.2298, -0.002, 0.130}, {-0.190, -0.002, 0.2052},
                                                    {-0.140, -0.002, 0.180}, {-0.080, -0.002, 0.130},
                                                    {-0.0318, -0.002, 0.100}},
                                                   10),
                       AlongMidline(dorsal, -0.2298, -0.0318, 10, -0.006, -0.002), true, {0, -1, 0});
    FitXZ(dorsal1, -0.2298, -0.0318, 0.0972, 0.2052);
    FitYRange(dorsal1, -0.0039, -0.00025);
    // Second dorsal and anal fins: short bases just behind the body's
    // deepest part, sickles swept back over the first finlets. Each pair
    // runs from the leading edge (front vertex) to the trailing edge.
    auto sickle = [](const std::string& name, const std::vector<Vec3>& leading, const std::vector<Vec3>& trailing,
                     int n) { return Fin(name, SampleCurve(leading, n), SampleCurve(trailing, n), true, {0, -1, 0}); };
    Part dorsal2 = sickle("second dorsal",
                          {{-0.0127, -0.00025, 0.0940}, {0.010, -0.00025, 0.1200}, {0.040, -0.00025, 0.1370},
                           {0.070, -0.00025, 0.1404}},
                          {{0.0350, -0.00025, 0.0833}, {0.080, -0.00025, 0.0890}, {0.130, -0.00025, 0.0990},
                           {0.1789, -0.00025, 0.1150}},
                          6);
    // Finlets: ten small flaps in a row along the back (or the belly) of the
    // tail stock, each a front pair (base, tip) and a rear pair (base, base).
    // The bases sink into the stock, deeper toward the tail, so no gap opens
    // where the stock bends; the tips stand `height` clear of the body line,
    // the first one reaching `firstTip`.
    auto finletRow = [&](const std::string& name, const std::vector<Vec2>& line, double x0, double x1,
                         double firstTip, double lastBase, double height, double sign, double yBase, double yTip) {
        // pitch is one tenth of the row. The buried depth grows from 0.006 at x0 to bury1 at x1,
        // chosen so the last base lands on lastBase. Example for the upper row: pitch = 0.03025,
        // and bury1 is about 0.00813 + 0.0281 ≈ 0.036.
        const double pitch = (x1 - x0) / 10.0;
        const double bury0 = 0.006, bury1 = sign * (Profile(line, x1) - lastBase);
        auto base = [&](double x) { return Profile(line, x) - sign * Mix(bury0, bury1, Frac(x, x0, x1)); };
        std::vector<Vec3> a, b;
        for (int j = 0; j < 10; ++j) {
            const double xa = x0 + j * pitch, xt = xa + 0.75 * pitch, xb = xa + pitch;
            // The first finlet's tip is placed at the absolute height firstTip. The others stand
            // `height` clear of the body line, shrinking linearly to 70% of it by the tenth
            // finlet.
            const double h = j == 0 ? sign * (firstTip - Profile(line, xt)) : height * (1.0 - 0.3 * (j - 1) / 8.0);
            // Each finlet adds two columns: (base at xa, tip at xt) and (base at xb, base at xb).
            // The second column is collapsed, so the flap closes to its base at its rear, giving
            // rings of 20 points.
            a.push_back({xa, yBase, base(xa)});
            b.push_back({xt, yTip, Profile(line, xt) + sign * h});
            a.push_back({xb, yBase, base(xb)});
            b.push_back({xb, yBase, base(xb)});
        }
        return Fin(name, a, b, true, {0, 1, 0});
    };
    // The upper row sits at y 0.0059 with tips at 0.00025.
    Part upperFinlets = finletRow("upper finlets", dorsal, 0.0664, 0.3689, 0.0781, -0.0281, 0.0195, 1.0, 0.0059,
                                  0.00025);
    Part lowerFinlets = finletRow("lower finlets", ventral, 0.1037, 0.3716, -0.1022, -0.0013, 0.018, -1.0, 0.0053,
                                  0.00025);

    // Long pectoral wings straight out to the side, root to tip.
    std::vector<Vec3> pecFront, pecBack;
    // Seven stations from root to tip. y spans out to -0.334516, the chord shrinks as 1 - t², and
    // the trailing edge rises with t².
    for (int k = 0; k < 7; ++k) {
        const double t = k / 6.0;
        const double y = -0.0628 - t * (0.334516 - 0.0628);
        const double chord = 0.069 * (1.0 - t * t);
        pecFront.push_back({-0.2908 + 0.045 * t, y, 0.010 + 0.0325 * t});
        pecBack.push_back({-0.2908 + 0.045 * t + chord, y, -0.0426 + 0.085 * t * t});
    }
    // Both edges end on the same exact tip point.
    pecFront.back() = pecBack.back() = {-0.245505, -0.334516, 0.042524};
    Part pectoral = Fin("pectoral right", pecFront, pecBack, true, {0, 0, -1});
    FitXZ(pectoral, -0.2908, -0.2217, -0.0426, 0.0425);
    SheetNormals(pectoral, {0, -0.25, -1});
    // FitXZ moved the shared tip, so it is set back to its exact position on both rings.
    pectoral.rings[0][6].p = pectoral.rings[1][6].p = {-0.245505, -0.334516, 0.042524};
    // Pelvic fins, edge first.
    Part pelvic = Fin("pelvic right", SampleCurve({{-0.2563, -0.030, -0.150}, {-0.235, -0.045, -0.190},
                                                   {-0.205, -0.055, -0.2052}, {-0.1902, -0.040, -0.170}},
                                                  5),
                      Polyline({{-0.250, -0.0172, -0.1306}, {-0.200, -0.0172, -0.134}}, 5), true, {0, -1, 0});
    FitXZ(pelvic, -0.2563, -0.1902, -0.2052, -0.1306);
    FitY(pelvic, 0.0172, 0.0550);
    SheetNormals(pelvic, {0, -1, -0.3});
    // Anal fin: five samples per edge.
    Part anal = sickle("anal fin",
                       {{0.0507, -0.00025, -0.1029}, {0.075, -0.00025, -0.1300}, {0.100, -0.00025, -0.1650},
                        {0.120, -0.00025, -0.1821}},
                       {{0.0800, -0.00025, -0.1029}, {0.125, -0.00025, -0.1080}, {0.170, -0.00025, -0.1150},
                        {0.2172, -0.00025, -0.1300}},
                       5);
    // Tall forked tail: root along the stock's end, edge round both lobes.
    Part tail = Fin("tail fin", Polyline({{0.3749, -0.003, 0.010}, {0.3800, -0.003, -0.030}}, 26),
                    SampleCurve({{0.385, -0.003, 0.020}, {0.440, -0.003, 0.090}, {0.4999, -0.003, 0.1205},
                                 {0.470, -0.003, 0.060}, {0.440, -0.003, -0.010}, {0.430, -0.003, -0.030},
                                 {0.460, -0.003, -0.090}, {0.4999, -0.003, -0.1817}, {0.440, -0.003, -0.120},
                                 {0.390, -0.003, -0.040}},
                                26),
                    true, {0, -1, 0});
    FitXZ(tail, 0.3749, 0.4999, -0.1817, 0.1205);
    FitYRange(tail, -0.0055, -0.00025);
    // Eyes: inner points round the pupil, a middle and an outer ring of eight,
    // each closed.
    const double ex0 = -0.4511, ex1 = -0.4173, ez0 = -0.0178, ez1 = 0.0190;
    // Three closed rings of nine points: a tiny ring round the pupil (scale 0.15), a middle ring
    // and the full rim at y -0.0278.
    Part eye{"eye right",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0478, 8, true, 0.15)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0440, 8, true, 0.55)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0278, 8, true))},
             {},
             {}};
    // The normal centre lies on the midplane behind the eye.
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.0, (ez0 + ez1) / 2});

    Species s;
    s.number = 21;
    // The mirrored copies sit at 7, 9 and 14, each right after its twin.
    s.parts = {body, upperHead, lowerJaw, dorsal1, dorsal2, upperFinlets, pectoral,
               MirroredCopy(pectoral, "pectoral left"), pelvic, MirroredCopy(pelvic, "pelvic left"), anal,
               lowerFinlets, tail, eye, MirroredCopy(eye, "eye left")};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0086, 0.9941, 1.0061, 1.2755);
    AssignUv(p[1], 0.0082, 0.0999, 1.0606, 1.1960);
    AssignUv(p[2], 0.0059, 0.0821, 1.0703, 1.1314);
    AssignUv(p[3], 0.0059, 0.4069, 1.7754, 1.9941);
    AssignUv(p[4], 0.2363, 0.6858, 1.2871, 1.4210);
    AssignUv(p[5], 0.4199, 0.6229, 1.4316, 1.5029);
    AssignUv(p[6], 0.4199, 0.7072, 1.5128, 1.9941, 1);
    AssignUv(p[8], 0.0059, 0.2236, 1.2871, 1.5622);
    AssignUv(p[10], 0.0059, 0.4084, 1.5723, 1.7639);
    AssignUv(p[11], 0.7598, 0.9941, 1.2871, 1.3754);
    AssignUv(p[12], 0.7450, 0.9940, 1.3887, 1.9906);
    AssignUv(p[13], 0.2428, 0.3539, 1.4375, 1.5530);
    SameUv(p[7], p[6]);
    SameUv(p[9], p[8]);
    SameUv(p[14], p[13]);
    // Written after texture assignment, so this point keeps its exact position, normal, u and v.
    p[0].rings[0][0] = Point{{-0.430612, 0, 0.03382}, {-0.49718, 0, 0.867647}, 0.080184, 1.19602};
    // Sets the pectoral tip on ring 1 and copies the full point to ring 0. The mirrored fin gets
    // only the tip's u, v; its positions and normals stay as mirrored.
    Point& tip = p[6].rings[1][6];
    tip = Point{{-0.245505, -0.334516, 0.042524}, {-0.115826, -0.25275, -0.960574}, 0.707206, 1.99414};
    p[6].rings[0][6] = tip;
    p[7].rings[0][6].u = p[7].rings[1][6].u = tip.u;
    p[7].rings[0][6].v = p[7].rings[1][6].v = tip.v;
    // The mirrored copies (7, 9, 14) are not painted because they sample their twins' regions.
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13};
    s.ground = Rgb8(150, 170, 195);

    const Part eyePart = p[13];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(30, 52, 105), mid = Rgb8(120, 150, 190), belly = Rgb8(222, 230, 238);
        const Rgb fin = Rgb8(70, 90, 130), yellow = Rgb8(250, 220, 40);
        switch (table) {
        case 0: case 1: case 2: {
            // x is held within -0.4371..0.4226 before the midlines are read.
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.4371, 0.4226), z);
            Rgb c = MixRgb(belly, mid, Smooth(0.25, 0.55, h));
            c = MixRgb(c, back, Smooth(0.62, 0.80, h));
            // A faint golden line along the flank.
            return MixRgb(c, Rgb8(200, 190, 120), (1.0 - Smooth(0.0, 0.03, std::fabs(h - 0.6))) * 0.5);
        }
        case 3: case 4: return FinColor(fin, Rgb8(40, 55, 95), Frac(z, 0.083, 0.205), Frac(x, -0.23, 0.18), 7, 0.7);
        // Both finlet rows share one yellow, varied per 1/40 cell in x by up to 30% toward a
        // deeper yellow.
        case 5: case 11: return MixRgb(yellow, Rgb8(200, 160, 20), Hash(std::floor(x * 40), 1.0) * 0.3);
        case 6: { // mapped from above: z here is the fin's y
            // f measures the wing's span from y 0.063 to 0.335, so the edge band lies at the wing
            // tip.
            const double f = Frac(-z, 0.063, 0.335);
            return FinColor(MixRgb(fin, mid, 0.3), Rgb8(40, 60, 100), f, Frac(x, -0.291, -0.222), 3, 0.7);
        }
        case 8: return FinColor(MixRgb(fin, belly, 0.5), belly, Frac(-z, 0.13, 0.205), Frac(x, -0.256, -0.19), 3, 0.7);
        case 10: return FinColor(MixRgb(fin, belly, 0.4), Rgb8(230, 200, 60), Frac(-z, 0.103, 0.182), Frac(x, 0.05, 0.217), 4, 0.6);
        case 12: return FinColor(fin, Rgb8(35, 50, 90), Frac(x, 0.375, 0.5), Frac(z, -0.182, 0.12), 12, 0.8);
        case 13: return EyeColor(eyePart, x, z, Rgb8(225, 215, 160), Rgb8(60, 70, 90));
        default: return mid;
        }
    };
    return s;
}
} // namespace fishgen
