// Shape descriptions of fish species 18, 19 and 20: profiles, outlines, fins
// and eyes, and each skin's colouring in model coordinates.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

namespace {

// Moves and stretches y so the part spans exactly [y0, y1].
void FitYRange(Part& part, double y0, double y1)
{
    // The bounds are read once, before any point moves, so every point is mapped from the part's
    // original y extent into [y0, y1]; the lowest point lands on y0 and the highest on y1.
    const Box b = Bounds(part);
    for (Ring& ring : part.rings)
        for (Point& p : ring)
            p.p.y = Mix(y0, y1, Frac(p.p.y, b.y0, b.y1));
}

// Puts every point of one ring at the same y. `ring` must be a valid index into part.rings, and
// the call only sticks if no later step moves y again.
void SetY(Part& part, int ring, double y)
{
    for (Point& p : part.rings[ring])
        p.p.y = y;
}

// Closed rings round a tube through `centres` (one ring per centre) with
// half-sizes (ry, rz) per ring, `points` distinct points, the first repeated.
Part Tube(const std::string& name, const std::vector<Vec3>& centres, const std::vector<double>& ry,
          const std::vector<double>& rz, int points)
{
    // Only the rings are filled here; the three other members stay empty.
    Part part{name, {}, {}, {}};
    // There is one ring per centre. ry and rz are read with the same index, so each needs at least
    // centres.size() entries.
    for (size_t i = 0; i < centres.size(); ++i) {
        Ring ring;
        // k runs to `points` inclusive, and k % points sends the last step back to angle 0, so
        // each ring holds points + 1 entries with the first repeated. For example, points = 6
        // gives angles 0, 60, …, 300 and then 0 again, 7 entries in all. `points` must not be
        // zero.
        for (int k = 0; k <= points; ++k) {
            const double a = 2 * kPi * (k % points) / points;
            // The sine goes to y and the cosine to z. So k = 0 sits at (centre.y, centre.z + rz),
            // and a ring with rz = 0 collapses to a flat stroke along y.
            ring.push_back(At({centres[i].x, centres[i].y + ry[i] * std::sin(a), centres[i].z + rz[i] * std::cos(a)}));
        }
        part.rings.push_back(ring);
    }
    return part;
}

// Outward normals of tube rings: away from each ring's centre.
void TubeNormals(Part& part)
{
    // Each ring gets its own centroid, so a tube that bends or tapers still has normals measured
    // from the local centre.
    for (Ring& ring : part.rings) {
        Vec3 c;
        // The last, repeated point is left out of the average so the first point is not counted
        // twice. A ring needs at least two entries, or n is zero and the division fails.
        const int n = static_cast<int>(ring.size()) - 1;
        for (int k = 0; k < n; ++k)
            c = c + ring[k].p;
        c = c * (1.0 / n);
        for (Point& p : ring) {
            const Vec3 d = p.p - c;
            // x is dropped, so normals lie in the y-z plane, square to a tube running along x. A
            // point 0.01 above the centroid in y gets (0, 1, 0).
            const Vec3 n3{0.0, d.y, d.z};
            const double len = Length(n3);
            // When a point sits on the centroid's y-z position, its direction is undefined, and it
            // gets (0, -1, 0) instead.
            p.n = len > 1e-9 ? n3 * (1.0 / len) : Vec3{0, -1, 0};
        }
    }
}

} // namespace

// ===================================================================================
// Species 18: a slender tetra: grey-green back, a bright blue-green line from
// the eye to the tail root, a red rear belly, clear fins.
// ===================================================================================

Species BuildSpecies18()
{
    // These are control points for the top outline, from the snout end at x = -0.457 to the tail
    // root at 0.334. Profile samples them below.
    const std::vector<Vec2> dorsalLine = SmoothLine({{-0.457, 0.030}, {-0.43, 0.052}, {-0.37, 0.074},
                                                     {-0.28, 0.089}, {-0.17, 0.095}, {-0.06, 0.089},
                                                     {0.05, 0.071}, {0.15, 0.051}, {0.25, 0.033},
                                                     {0.334, 0.024}});
    const std::vector<Vec2> ventralLine = SmoothLine({{-0.457, -0.020}, {-0.43, -0.050}, {-0.37, -0.082},
                                                      {-0.27, -0.106}, {-0.16, -0.116}, {-0.05, -0.108},
                                                      {0.05, -0.084}, {0.15, -0.055}, {0.25, -0.030},
                                                      {0.334, -0.018}});
    std::vector<Vec2> dorsal, ventral;
    // There are 15 stations, with k / 14.0 running from 0 to 1, so they sit about 0.0565 apart
    // along x (0.791 / 14).
    for (int k = 0; k < 15; ++k) {
        const double x = Mix(-0.457, 0.334, k / 14.0);
        dorsal.push_back({x, Profile(dorsalLine, x)});
        ventral.push_back({x, Profile(ventralLine, x)});
    }
    // There is one width factor per station, in the same order as dorsal and ventral. The count
    // must stay at 15 if the station count changes.
    const std::vector<double> width = {0.55, 0.75, 0.9, 0.98, 1.0, 0.98, 0.93, 0.86,
                                       0.77, 0.67, 0.56, 0.46, 0.37, 0.3, 0.26};
    const std::vector<double> rings = Angles(0, 180, 6); // top row to bottom row
    // The same angle list goes to both BodySections and Loft, so the sections and the loft agree
    // on how many rows each ring has.
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.0559, rings), rings);

    // Jaws: columns from the tip back toward the body, rows from the lip to
    // the midline (the upper jaw lowest row first).
    Part upperJaw = Grid("upper jaw", 4, 5, [](int r, int c) {
        // c runs over 5 columns, with t from 0 at the tip to 1 at the body. r runs over 4 rows,
        // with a from 0 to 90 degrees. At r = 0 the point is (x, -w, zl), the lip. At r = 3,
        // cos(a) is about 0, so y is about 0 and z = zt, the midline.
        const double t = c / 4.0, a = r / 3.0 * kPi / 2;
        const double w = Mix(0.012, 0.0326, t), zl = Mix(0.022, 0.0159, t), zt = Mix(0.034, 0.0617, t);
        // Only x is eased. y is negative, so this jaw half is built on the -y side.
        return Vec3{Mix(-0.487, -0.444, Ease(t)), -w * std::cos(a), Mix(zl, zt, std::sin(a))};
    });
    GridNormals(upperJaw.rings);
    Part lowerJaw = Grid("lower jaw", 3, 6, [](int r, int c) {
        const double t = c / 5.0, a = r / 2.0 * kPi / 2;
        // zl is driven by t*t, so the lip stays low near the tip and rises toward the back. The
        // bottom row (r = 2) follows zb from 0.004 down to -0.021.
        const double w = Mix(0.010, 0.0326, t), zl = Mix(0.012, 0.0468, t * t), zb = Mix(0.004, -0.021, t);
        return Vec3{Mix(-0.5, -0.449, Ease(t)), -w * std::cos(a), Mix(zl, zb, std::sin(a))};
    });
    GridNormals(lowerJaw.rings);

    // The base (from AlongMidline) and the edge (from SampleCurve) both use 8 points, so the fin
    // joins them point for point.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, 0.147, 0.262, 8, -0.004, -0.00025),
                         SampleCurve({{0.150, -0.00144, 0.095}, {0.168, -0.00144, 0.148},
                                      {0.205, -0.00144, 0.126}, {0.240, -0.00144, 0.098},
                                      {0.262, -0.00144, 0.072}},
                                     8),
                         true, {0, -1, 0});
    // This box is repeated in colour case 3's Frac calls, so the fin's colour fractions run from 0
    // to 1 across the fitted fin.
    FitXZ(dorsalFin, 0.147, 0.262, 0.0647, 0.148);
    Part pectoral = Fin("pectoral fins", Polyline({{-0.246, -0.0403, -0.005}, {-0.214, -0.0403, -0.030}}, 11),
                        SampleCurve({{-0.265, -0.060, 0.010}, {-0.250, -0.120, 0.050},
                                     {-0.215, -0.156, 0.0605}, {-0.175, -0.140, 0.020},
                                     {-0.148, -0.095, -0.040}, {-0.136, -0.055, -0.0771}},
                                    11),
                        false, {0, 0, 1});
    FitXZ(pectoral, -0.265, -0.136, -0.0771, 0.0605);
    // FitY is given positive magnitudes (0.0403 to 0.156) that match the -y values in the base and
    // edge points above.
    FitY(pectoral, 0.0403, 0.156);
    SheetNormals(pectoral, {0, -0.3, 1});
    Part pelvic = Fin("pelvic fins", Polyline({{-0.118, -0.0154, -0.0952}, {-0.085, -0.0154, -0.0975}}, 10),
                      SampleCurve({{-0.126, -0.022, -0.110}, {-0.110, -0.034, -0.138},
                                   {-0.080, -0.0445, -0.148}, {-0.058, -0.040, -0.128},
                                   {-0.0455, -0.030, -0.102}},
                                  10),
                      true, {0, -1, 0});
    FitXZ(pelvic, -0.126, -0.0455, -0.148, -0.0952);
    FitY(pelvic, 0.0154, 0.0445);
    SheetNormals(pelvic, {0, -1, -0.2});
    // There are 14 base points along the belly outline and 14 edge samples. The sign of the 0.004
    // offset is the reverse of the dorsal fin's -0.004.
    Part anal = Fin("anal fin", AlongMidline(ventral, -0.0158, 0.271, 14, 0.004, 0.00025),
                    SampleCurve({{-0.0158, 0.00194, -0.070}, {0.020, 0.00194, -0.122},
                                 {0.060, 0.00194, -0.134}, {0.150, 0.00194, -0.112},
                                 {0.230, 0.00194, -0.066}, {0.271, 0.00194, -0.032}},
                                14),
                    true, {0, 1, 0});
    FitXZ(anal, -0.0158, 0.271, -0.134, -0.0212);
    // The base is a short, nearly vertical segment at the tail root. The edge runs top to bottom
    // through the fork, dipping to x = 0.432 at the notch. Both use 15 points.
    Part tail = Fin("tail fin", Polyline({{0.298, -0.00025, 0.028}, {0.312, -0.00025, -0.022}}, 15),
                    SampleCurve({{0.312, -0.003, 0.045}, {0.400, -0.003, 0.098},
                                 {0.470, -0.003, 0.118}, {0.452, -0.003, 0.062},
                                 {0.432, -0.003, 0.018}, {0.462, -0.003, -0.040},
                                 {0.499, -0.003, -0.0767}, {0.405, -0.003, -0.060},
                                 {0.314, -0.003, -0.030}},
                                15),
                    false, {0, -1, 0});
    FitXZ(tail, 0.298, 0.499, -0.0767, 0.118);
    // The patches on the head: the large eyes, a dome on each side.
    const double ex0 = -0.449, ex1 = -0.379, ez0 = -0.0221, ez1 = 0.0471;
    // The rim at y -0.017 and an inner ring at -0.036 scaled by 0.6 are followed by a pole. The
    // pole repeats the centre nine times, one more than the 8 passed to EyeRing, which is the same
    // pattern as every eye in this file.
    Part eye{"head patches",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.017, 8, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.036, 8, true, 0.6)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0445, (ez0 + ez1) / 2}, 9))},
             {},
             {}};
    // The normal centre sits on the midline (y = 0), behind all three rings, which lie at negative
    // y.
    EyeNormals(eye, {(ex0 + ex1) / 2, 0.0, (ez0 + ez1) / 2});

    Species s;
    s.number = 18;
    // These positions match the cases of s.color below: the eye's numbers appear in case 8, the
    // tail's box in case 7, and so on. Reordering parts means renumbering those cases.
    s.parts = {body, upperJaw, lowerJaw, dorsalFin, pectoral, pelvic, anal, tail, eye};
    // p points into s.parts and stays valid only while s.parts is not resized.
    Part* p = s.parts.data();
    // In every call here, the first pair of AssignUv values lies in 0..1 and the second pair in
    // 1..2.
    AssignUv(p[0], 0.0563, 0.993, 1.35, 1.73);
    AssignUv(p[1], 0.0208, 0.0719, 1.58, 1.67);
    AssignUv(p[2], 0.00586, 0.0657, 1.52, 1.63);
    AssignUv(p[3], 0.287, 0.632, 1.01, 1.26);
    AssignUv(p[4], 0.655, 0.994, 1.74, 1.99);
    AssignUv(p[5], 0.00586, 0.271, 1.01, 1.21);
    AssignUv(p[6], 0.00586, 0.642, 1.74, 1.99);
    AssignUv(p[7], 0.644, 0.993, 1.01, 1.34);
    AssignUv(p[8], 0.00881, 0.129, 1.22, 1.34);
    // The lower jaw (2) comes before the upper jaw (1). Every other part keeps its index order.
    s.paintOrder = {0, 2, 1, 3, 4, 5, 6, 7, 8};
    s.ground = Rgb8(200, 205, 210);

    // eyePart, dorsal and ventral are captured by value. This lets the colour function outlive
    // this call and the local vectors it reads from.
    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(78, 92, 84), silver = Rgb8(214, 220, 226), neon = Rgb8(40, 205, 240);
        const Rgb red = Rgb8(222, 42, 46), clear = Rgb8(206, 212, 218);
        switch (table) {
        case 0: case 1: case 2: {
            // x is clamped to the body's station range before HeightIn is called, so jaw points in
            // front of x = -0.457 take the snout column's heights.
            const double bx = std::clamp(x, -0.457, 0.334);
            const double h = HeightIn(dorsal, ventral, bx, z);
            Rgb c = MixRgb(silver, back, Smooth(0.55, 0.85, h));
            // The red rear belly.
            c = MixRgb(c, red, Smooth(-0.12, -0.04, bx) * (1.0 - Smooth(0.40, 0.55, h)) * (table == 0 ? 1.0 : 0.0));
            // The bright line from behind the eye to the tail root.
            const double line = 1.0 - Smooth(0.05, 0.09, std::fabs(h - 0.62));
            // The line is also limited along x, switched on past the -0.40 to -0.36 ramp and off
            // through the 0.20 to 0.27 ramp.
            c = MixRgb(c, neon, line * Smooth(-0.40, -0.36, bx) * (1.0 - Smooth(0.20, 0.27, bx)));
            // For the jaws (tables 1 and 2), everything computed above is dropped. Their colour
            // depends only on z between -0.021 and 0.0617, the lowest lower-jaw z and the highest
            // upper-jaw z.
            if (table != 0)
                c = MixRgb(silver, back, Smooth(0.3, 0.9, Frac(z, -0.021, 0.0617)));
            return c;
        }
        // Each fin case passes the same x and z bounds as that fin's FitXZ call, so both fractions
        // cover the fitted fin.
        case 3: return FinColor(clear, Rgb8(150, 160, 165), Frac(z, 0.0647, 0.148), Frac(x, 0.147, 0.262), 5, 0.8);
        // The pectoral uses a fixed 0.3 in place of a height fraction, so its colour changes only
        // along x.
        case 4: return FinColor(clear, Rgb8(190, 196, 202), 0.3, Frac(x, -0.265, -0.136), 4, 0.9);
        case 5: return FinColor(clear, Rgb8(240, 240, 240), Frac(-z, 0.0952, 0.148), Frac(x, -0.126, -0.0455), 3, 0.7);
        case 6: return FinColor(clear, Rgb8(238, 238, 240), Frac(-z, 0.0212, 0.134), Frac(x, -0.0158, 0.271), 7, 0.75);
        case 7: {
            Rgb c = FinColor(clear, Rgb8(170, 176, 182), Frac(x, 0.298, 0.499), Frac(z, -0.0767, 0.118), 8, 0.8);
            // The tail root is tinted red at weight 0.6 for x below 0.32, fading to nothing by
            // 0.37.
            return MixRgb(c, red, (1.0 - Smooth(0.32, 0.37, x)) * 0.6);
        }
        case 8: return EyeColor(eyePart, x, z, Rgb8(190, 200, 205), Rgb8(150, 40, 40));
        // Any table without a case gets the clear fin colour.
        default: return clear;
        }
    };
    return s;
}

// ===================================================================================
// Species 19: a short, very deep, flat-sided fish, bright yellow, with a dark
// bar through the eye, a tall thin dorsal and anal fin and a waving fringe.
// ===================================================================================

Species BuildSpecies19()
{
    // A deep oval body whose front column is the face's base.
    const std::vector<Vec2> dorsalLine = SmoothLine({{-0.266, 0.124}, {-0.22, 0.175}, {-0.15, 0.222},
                                                     {-0.07, 0.242}, {0.01, 0.236}, {0.09, 0.208},
                                                     {0.16, 0.160}, {0.22, 0.100}, {0.263, 0.045}});
    const std::vector<Vec2> ventralLine = SmoothLine({{-0.266, -0.118}, {-0.22, -0.168}, {-0.15, -0.212},
                                                      {-0.07, -0.230}, {0.01, -0.224}, {0.09, -0.196},
                                                      {0.16, -0.150}, {0.22, -0.094}, {0.263, -0.040}});
    std::vector<Vec2> dorsal, ventral;
    // There are 16 stations, with k / 15.0 from 0 to 1, about 0.0353 apart (0.529 / 15). This
    // matches the 16 entries in `width`.
    for (int k = 0; k < 16; ++k) {
        const double x = Mix(-0.266, 0.263, k / 15.0);
        dorsal.push_back({x, Profile(dorsalLine, x)});
        ventral.push_back({x, Profile(ventralLine, x)});
    }
    const std::vector<double> width = {0.62, 0.82, 0.94, 1.0, 1.0, 0.97, 0.92, 0.86,
                                       0.78, 0.70, 0.62, 0.53, 0.44, 0.36, 0.28, 0.2};
    const std::vector<double> lines = Angles(0, 180, 9);
    // The sections are kept in a named variable because the face builder reads sections[0], the
    // body's front column.
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.0926, lines);
    Part body = Loft("body", sections, lines);

    // The face: lines from the snout on the centre plane back to the body's
    // front column, domed.
    auto face = [&](const std::string& name, int count, bool upper) {
        // The lambda captures by reference, which works only because `face` is called before this
        // function returns.
        Part part = Grid(name, count, 6, [&](int r, int c) {
            // Row 0 of both faces starts at theta = 90 degrees. The upper face then moves to 0 and
            // the lower face to 180. With count 8, r = 7 gives a = 1 and theta = 0 for the upper
            // face.
            const double a = static_cast<double>(r) / (count - 1);
            const double theta = upper ? (1.0 - a) * kPi / 2 : (1.0 + a) * kPi / 2;
            const Vec3 e = SectionPoint(sections[0], theta);
            // The snout end lies on y = 0. Its z grows from 0 at row 0 to plus or minus 0.02 on
            // the last row.
            const Vec3 snout{-0.324, 0.0, (upper ? 0.02 : -0.02) * a};
            const double t = c / 5.0;
            // At c = 5 (t = 1), each point equals its section point exactly. y and z follow
            // sin(t·π/2), which climbs fast early and gives the domed shape, while x is eased.
            return Vec3{Mix(snout.x, e.x, Ease(t)), Mix(snout.y, e.y, std::sin(t * kPi / 2)),
                        Mix(snout.z, e.z, std::sin(t * kPi / 2))};
        });
        GridNormals(part.rings);
        return part;
    };
    Part upperFace = face("upper face", 8, true);
    Part lowerFace = face("lower face", 7, false);
    FitXZ(upperFace, -0.324, -0.262, -0.000703, 0.124);
    // FitYRange sends the face's lowest y to -0.0574 and its highest to 0.0, so its y extent is
    // fixed regardless of what sections[0] gives.
    FitYRange(upperFace, -0.0574, 0.0);
    FitXZ(lowerFace, -0.324, -0.255, -0.118, 0.00231);
    FitYRange(lowerFace, -0.0557, 0.0);

    // Tall fins: closed rings round a thin, swept spike.
    auto spike = [](const std::string& name, double sign) {
        // There are three centres rising in z (flipped by sign), with y half-sizes shrinking from
        // 0.0171 to 0.003. rz is zero, so each ring starts flat in y before x is spread below.
        Part part = Tube(name, {{0.100, 0, sign * 0.209}, {0.135, 0, sign * 0.35}, {0.180, 0, sign * 0.49}},
                         {0.0171, 0.010, 0.003}, {0.0, 0.0, 0.0}, 6);
        // Flat in the body's plane: spread along x instead of z.
        const double halfLen[3] = {0.040, 0.026, 0.010};
        // This uses the same angle formula as Tube, so ring point k gets x += halfLen·cos(a) and y
        // = ry·sin(a), an ellipse in the x-y plane. For r = 0: k = 0 lands at x 0.140 and k = 3 at
        // x 0.060. The bound 7 is the 6 points plus the repeated one.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 7; ++k) {
                const double a = 2 * kPi * (k % 6) / 6;
                part.rings[r][k].p.x += halfLen[r] * std::cos(a);
            }
        // TubeNormals drops x, so points with sin(a) = 0 (k = 0, 3, 6) lie on the centroid's y.
        // They take the (0, -1, 0) fallback, while the others point toward +y or -y.
        TubeNormals(part);
        return part;
    };
    Part dorsalFin = spike("dorsal fin", 1.0);
    // Before fitting, the spike spans about x 0.060 to 0.190 and z 0.209 to 0.49. The fit moves it
    // only slightly, to 0.0594 to 0.192 and 0.209 to 0.499.
    FitXZ(dorsalFin, 0.0594, 0.192, 0.209, 0.499);
    // The raw y extent is only about ±0.0148, because the largest is 0.0171·sin 60°, since points
    // fall on multiples of 60 degrees. This stretches it to the full ±0.0171.
    FitYRange(dorsalFin, -0.0171, 0.0171);
    Part analFin = spike("anal fin", -1.0);
    FitXZ(analFin, 0.0647, 0.187, -0.500, -0.198);
    FitYRange(analFin, -0.0171, 0.0171);

    // The fringe along the rear edge, top to bottom.
    std::vector<Vec3> inner, outer;
    // Nine points run from z 0.206 at the top to -0.198 at the bottom. bulge = sin(tπ) is 0 at
    // both ends and 1 at t = 0.5, where the inner x reaches 0.263 and the outer 0.324.
    for (int k = 0; k < 9; ++k) {
        const double t = k / 8.0;
        const double z = Mix(0.206, -0.198, t);
        const double bulge = std::sin(t * kPi);
        // The inner y rises from -0.00551 at the ends to about 0.00929 at the middle, since 4·t·(1
        // − t) peaks at 1. FitYRange below then uses nearly the same limits.
        inner.push_back({Mix(0.170, 0.263, bulge), -0.00551 + 0.0148 * t * (1 - t) * 4, z});
        outer.push_back({Mix(0.200, 0.324, bulge), 0.0, z * 0.98});
    }
    Part fringe = Fin("tail fringe", inner, outer, true, {0, -1, 0});
    FitXZ(fringe, 0.170, 0.324, -0.198, 0.206);
    FitYRange(fringe, -0.00551, 0.00931);
    // This must come after FitYRange. That call remaps every ring's y, the zero-y outer points
    // included, so ring 1 is pinned back to exactly y = 0 here.
    SetY(fringe, 1, 0.0);

    // Cone eyes: base on the flank, rim, pole.
    const double ex0 = -0.232, ex1 = -0.194, ez0 = 0.0404, ez1 = 0.0781;
    // The base ring sits at y -0.0745 on the flank, the rim ring at -0.0870 scaled by 0.6, and the
    // pole at -0.0941, repeated 7 times to match EyeRing's 6.
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0745, 6, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0870, 6, true, 0.6)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0941, (ez0 + ez1) / 2}, 7))},
             {},
             {}};
    // The normal centre is at y -0.05, on the body side of all three rings.
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.05, (ez0 + ez1) / 2});

    // Pectoral flaps: four base points, each held for three edge points.
    std::vector<Vec3> base;
    // Integer division k / 3 gives 0,0,0,1,1,1,2,2,2,3,3,3, so t takes the four values 0, 1/3, 2/3
    // and 1, each three times. That gives 12 base points, matching the 12 edge samples. For
    // example, k = 5 gives t = 1/3.
    for (int k = 0; k < 12; ++k) {
        const double t = (k / 3) / 3.0;
        base.push_back({Mix(-0.080, -0.060, t), -0.0613, Mix(0.012, -0.012, t)});
    }
    Part pectoral = Fin("pectoral fins", base,
                        SampleCurve({{-0.0955, -0.080, 0.020}, {-0.075, -0.130, 0.0266},
                                     {-0.045, -0.164, 0.010}, {-0.025, -0.150, -0.012},
                                     {-0.0164, -0.110, -0.023}, {-0.030, -0.075, -0.020}},
                                    12),
                        false, {0, 0, 1});
    FitXZ(pectoral, -0.0955, -0.0164, -0.0230, 0.0266);
    FitY(pectoral, 0.0613, 0.164);
    SheetNormals(pectoral, {0, -0.3, 1});

    Species s;
    s.number = 19;
    // The colour cases below follow these positions: 6 is the eye and 7 the pectoral flaps.
    s.parts = {body, upperFace, lowerFace, dorsalFin, analFin, fringe, eye, pectoral};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0789, 0.744, 1.01, 1.60);
    AssignUv(p[1], 0.00628, 0.0845, 1.30, 1.45);
    AssignUv(p[2], 0.00586, 0.0921, 1.15, 1.30);
    AssignUv(p[3], 0.00586, 0.766, 1.61, 1.99);
    AssignUv(p[4], 0.0507, 0.348, 1.43, 1.99);
    AssignUv(p[5], 0.327, 0.994, 1.05, 1.67);
    AssignUv(p[6], 0.823, 0.988, 1.69, 1.86);
    AssignUv(p[7], 0.378, 0.743, 1.62, 1.93);
    // Where regions overlap the later part's colour wins: the body over the
    // fringe and the anal fin, the pectoral flaps over the dorsal fin.
    s.paintOrder = {5, 4, 3, 0, 1, 2, 7, 6};
    s.ground = Rgb8(244, 208, 46);

    const Part eyePart = p[6];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb yellow = Rgb8(248, 214, 40), pale = Rgb8(255, 240, 160), dark = Rgb8(24, 22, 26);
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.266, 0.263), z);
            Rgb c = MixRgb(pale, yellow, Smooth(0.1, 0.5, h));
            // The bar through the eye, and a thin dark rear edge.
            c = MixRgb(c, dark, 1.0 - Smooth(0.012, 0.020, std::fabs(x + 0.213)));
            // The orange wash rises across x 0.12 to 0.24 and never passes weight 0.6.
            c = MixRgb(c, Rgb8(250, 170, 30), Smooth(0.12, 0.24, x) * 0.6);
            return c;
        }
        // The face colour depends only on |z| / 0.12, so the upper and lower faces shade the same
        // way away from the midline.
        case 1: case 2: return MixRgb(Rgb8(250, 226, 90), Rgb8(236, 196, 40), Frac(std::fabs(z), 0.0, 0.12));
        case 3: case 4: {
            // Each spike's fraction uses its own FitXZ z range, with the anal fin measured on -z.
            // f goes from 0 at the base to 1 at the tip, and the dark tip starts past f = 0.55.
            const double f = table == 3 ? Frac(z, 0.209, 0.499) : Frac(-z, 0.198, 0.5);
            return MixRgb(yellow, dark, Smooth(0.55, 0.95, f));
        }
        case 5: return FinColor(Rgb8(250, 200, 50), Rgb8(235, 150, 30), Frac(x, 0.17, 0.324), Frac(z, -0.2, 0.2), 9, 0.6);
        case 6: return EyeColor(eyePart, x, z, Rgb8(40, 36, 30), dark);
        case 7: return FinColor(Rgb8(252, 230, 120), Rgb8(240, 200, 60), 0.4, Frac(x, -0.0955, -0.0164), 4, 0.8);
        default: return yellow;
        }
    };
    return s;
}

// ===================================================================================
// Species 20: a ray with pointed wings, a whip tail, a small back fin at the
// tail root, two curled head lobes and eye knobs; sandy brown with pale spots.
// ===================================================================================

Species BuildSpecies20()
{
    // The wing edge (the +y half's outline), snout to tail root: the front
    // corner, the wing tip at point 6 and the tail root lie where stated.
    const Vec3 corner{-0.410, 0.131, -0.020}, tip{-0.229, 0.500, 0.081}, root{-0.002, 0.067, -0.018};
    // There are 13 edge points. k = 0 to 6 runs from the corner to the tip (k = 6 uses t = 1), and
    // k = 7 to 12 from the tip to the root.
    std::vector<Vec3> edge;
    for (int k = 0; k < 13; ++k) {
        if (k <= 6) {
            const double t = k / 6.0;
            Vec3 e = Lerp(corner, tip, t);
            e.x += 0.030 * std::sin(t * kPi); // a rounded leading edge
            // With t·t, z barely leaves the corner's height at first and climbs toward the tip's z
            // near the end. The back half uses sqrt(t), which drops quickly just behind the tip.
            e.z = Mix(corner.z, tip.z, t * t);
            edge.push_back(e);
        } else {
            const double t = (k - 6) / 6.0;
            Vec3 e = Lerp(tip, root, t);
            e.x -= 0.045 * std::sin(t * kPi); // a hollow trailing edge
            e.z = Mix(tip.z, root.z, std::sqrt(t));
            edge.push_back(e);
        }
    }
    // sin(t·π) at t = 1 is not exactly zero in floating point, so the x bulges leave tiny errors
    // at k = 6 and k = 12. This re-pins the three named points exactly.
    edge[0] = corner, edge[6] = tip, edge[12] = root;
    // The centre line and its belly and back heights.
    auto centre = [](int k) { return Mix(-0.439, 0.0106, k / 12.0); };
    // (k + 1.5) / 14 runs from about 0.107 at k = 0 to 0.964 at k = 12, so neither end is zero
    // height. The deepest point falls between columns 5 and 6. Without the clamp the belly would
    // reach -0.0915.
    auto belly = [](int k) { return -0.0795 * std::sin(std::clamp((k + 1.5) / 14.0, 0.0, 1.0) * kPi) - 0.012; };
    auto back = [](int k) { return 0.0807 * std::sin(std::clamp((k + 1.5) / 14.0, 0.0, 1.0) * kPi) - 0.006; };
    // Eight rows per column. Rows 0 to 3 run from the belly centre (f = 0) toward the edge. Row 4
    // is the edge itself. Row 5 is the edge nudged by 0.004. Rows 6 and 7 return over the back (f
    // = 0.5, then 0).
    Part body = Grid("body", 8, 13, [&](int r, int k) {
        const Vec3 e = edge[k];
        if (r == 4)
            return e;
        if (r == 5)
            return Vec3{e.x - 0.004, e.y - 0.004, e.z + 0.004};
        const double f = r < 4 ? r / 4.0 : (7 - r) / 2.0;
        const double cz = r < 4 ? belly(k) : back(k);
        // The back side's edge height is raised by 0.004, the same nudge row 5 gets, so the back
        // surface starts just above the belly at the rim.
        const double ez = r < 4 ? e.z : e.z + 0.004;
        const Vec3 c{centre(k), 0.0, cz};
        // y scales with f, but z mixes with f·f, so the disc stays thick and drops near the rim.
        // For r = 2 (f = 0.5), y = 0.5·e.y and z moves only a quarter of the way from cz to the
        // edge height.
        return Vec3{Mix(c.x, e.x, f), e.y * f, Mix(cz, ez, f * f)};
    });
    // Keep the belly and back within their stated heights.
    for (Ring& ring : body.rings)
        for (Point& p : ring)
            p.p.z = std::clamp(p.p.z, -0.0795, 0.081);
    body.rings[4][6].p = tip;
    GridNormals(body.rings);
    // GridNormals orients away from each column's axis; the +y half's normals
    // then point outward on both faces.

    Part patch = Grid("patches", 2, 3, [](int r, int c) {
        // r is used directly rather than divided, so the two rows sit at x -0.451 and -0.439. (c +
        // r) / 3 runs z from the first value at (0, 0) to the second at (2, 1).
        return Vec3{Mix(-0.451, -0.439, r), Mix(0.0883, 0.122, c / 2.0), Mix(-0.0257, -0.0134, (c + r) / 3.0)};
    });
    FlatNormals(patch, {-0.57272, -0.819601, -0.0156847});

    // The whip tail: four lengthwise lines round it, the fifth repeating the
    // first, meeting at the tip.
    Part tail{"tail", {}, {}, {}};
    // j % 4 gives angle 0 again at j = 4, so the fifth line repeats the first.
    for (int j = 0; j < 5; ++j) {
        const double a = 2 * kPi * (j % 4) / 4;
        Ring ring;
        for (int k = 0; k < 10; ++k) {
            const double t = k / 9.0;
            // The taper reaches 0 at k = 9, so all five lines end at the same point (0.488, 0,
            // -0.0428).
            const double taper = 1.0 - t;
            const double cz = Mix(-0.024, -0.0428, t);
            // The y half-size is 0.00437 against 0.0215 in z, so the cross-section is about five
            // times taller than wide.
            ring.push_back(At({Mix(-0.000901, 0.488, t), 0.00437 * taper * std::sin(a),
                               cz + 0.0215 * taper * std::cos(a)}));
        }
        tail.rings.push_back(ring);
    }
    // Each lengthwise line is treated as a ring here. Its centroid is the average of its first
    // nine points, and each normal is the y-z offset from that centroid.
    TubeNormals(tail);

    Part backFin = Grid("back fin", 3, 4, [](int r, int c) {
        const double t = c / 3.0, h = r / 2.0;
        // h goes 0, 0.5 and 1 up the rows. Upper rows shift back by 0.03·h, y goes from -0.00958
        // at the base to 0 at the top, and the rear column is half as tall. For example, r = 2 and
        // c = 3 gives x 0.045 and z 0.0206 before FitXZ pulls x back into -0.0777 to 0.015.
        return Vec3{Mix(-0.0777, 0.015, t) + 0.03 * h, -0.00958 * (1.0 - h), Mix(-0.0181, 0.0412, h) * (1.0 - 0.5 * t)};
    });
    FitXZ(backFin, -0.0777, 0.015, -0.0181, 0.0412);
    SheetNormals(backFin, {0, -1, 0});

    // A curled lobe: a tube from the front corner forward, inward and down.
    const std::vector<Vec3> path = SampleCurve({{-0.385, -0.105, -0.028}, {-0.430, -0.108, -0.032},
                                                {-0.470, -0.095, -0.045}, {-0.475, -0.065, -0.062},
                                                {-0.455, -0.040, -0.070}},
                                               8);
    std::vector<double> ry, rz;
    // The radii shrink from 0.012/0.011 at the corner end to 0.006 at the free end. There are
    // eight entries each, one per path sample, as Tube requires.
    for (int i = 0; i < 8; ++i) {
        ry.push_back(Mix(0.012, 0.006, i / 7.0));
        rz.push_back(Mix(0.011, 0.006, i / 7.0));
    }
    Part lobe = Tube("head lobe", path, ry, rz, 8);
    FitXZ(lobe, -0.486, -0.379, -0.0807, -0.0176);
    FitYRange(lobe, -0.119, -0.0264);
    TubeNormals(lobe);

    const double kx0 = -0.427, kx1 = -0.412, kz0 = -0.033, kz1 = -0.016;
    // There is no pole ring. Three rings step outward from y -0.122 to -0.131 while shrinking
    // through scales 1, 0.7 and 0.3, so the knob ends in a small ring.
    Part knob{"eye knob",
              {RingOf(EyeRing(kx0, kx1, kz0, kz1, -0.122, 4, true)),
               RingOf(EyeRing(kx0, kx1, kz0, kz1, -0.128, 4, true, 0.7)),
               RingOf(EyeRing(kx0, kx1, kz0, kz1, -0.131, 4, true, 0.3))},
              {},
              {}};
    EyeNormals(knob, {(kx0 + kx1) / 2, -0.115, (kz0 + kz1) / 2});

    Species s;
    s.number = 20;
    s.parts = {body, patch, tail, backFin, lobe, knob};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0319, 0.852, 1.01, 1.5, 1);
    // Every patch point gets the same u and v, so the whole patch reads one spot of the map.
    for (Ring& ring : p[1].rings)
        for (Point& pt : ring)
            pt.u = 0.024698, pt.v = 1.62222;
    p[1].uv = UvMap{-0.451, -0.439, 0.0883, 0.122, 0.0, 0.0, 0.0, 0.0, 1};
    AssignUv(p[2], 0.871, 0.929, 1.01, 1.67);
    AssignUv(p[3], 0.701, 0.982, 1.81, 1.99);
    AssignUv(p[4], 0.486, 0.688, 1.82, 1.99);
    AssignUv(p[5], 0.874, 0.994, 1.68, 1.8);
    // Index 1, the patch, is left out of paintOrder, and the colour switch has no case for it.
    s.paintOrder = {0, 2, 3, 4, 5};
    // The patches sample the ground: dark, like the spiracles they stand for.
    s.ground = Rgb8(58, 44, 32);

    // The third argument is used as a distance across the wing, sy, rather than a height. The wing
    // tip's y of 0.5 is the top of its range below.
    s.color = [edge](int table, double x, double sy) -> Rgb {
        const Rgb sand = Rgb8(152, 122, 82), spot = Rgb8(230, 214, 168), dark = Rgb8(96, 74, 48);
        switch (table) {
        case 0: {
            // Darker toward the wing edge, pale spots scattered over the disc.
            const double reach = std::clamp(Frac(sy, 0.0, 0.5), 0.0, 1.0);
            // The colour moves from sand lightened 12% toward white to sand darkened 25% toward
            // black as reach goes from 0 to 1.
            Rgb c = MixRgb(MixRgb(sand, Rgb8(255, 255, 255), 0.12), MixRgb(sand, Rgb8(0, 0, 0), 0.25), reach);
            const double gx = x / 0.035, gy = sy / 0.035;
            // The disc is cut into 0.035-wide cells, and fx and fy are the offsets from the cell
            // centre, in [-0.5, 0.5). For x = 0.1: gx = 2.857, floor 2, fx = 0.357.
            const double fx = gx - std::floor(gx) - 0.5, fy = gy - std::floor(gy) - 0.5;
            // A spot is drawn only in cells whose Hash exceeds 0.55, and only inside radius
            // sqrt(0.08), about 0.28 of a cell or 0.0099 units.
            if (Hash(std::floor(gx), std::floor(gy)) > 0.55 && fx * fx + fy * fy < 0.08)
                c = MixRgb(c, spot, 0.85);
            return c;
        }
        // The tail darkens along its length, with 0.488 being the tail tip's x.
        case 2: return MixRgb(dark, Rgb8(60, 46, 30), Frac(x, 0.0, 0.488));
        case 3: return MixRgb(sand, dark, 0.5);
        case 4: return MixRgb(sand, Rgb8(120, 92, 60), 0.5);
        case 5: return Rgb8(24, 20, 18);
        // This also covers table 1, the patch, which has no case of its own.
        default: return sand;
        }
    };
    return s;
}

// ===================================================================================
// Species 12: deep and narrow, blue with red bars, a tall sail of a dorsal
// fin, fanning pectorals, long pelvic fins, a long anal fin and a forked tail.
// ===================================================================================

Species BuildSpecies12()
{
    // Stations: 0 at the head, 8 the deepest (its rings are the telling row),
    // 17 the tail root.
    const double zt[18] = {0.0639, 0.082, 0.097, 0.108, 0.116, 0.1205, 0.1225, 0.1229, 0.123,
                           0.118, 0.108, 0.094, 0.078, 0.062, 0.048, 0.036, 0.028, 0.024};
    // Each table has 18 entries, one per station. At station 8 they match row8's extremes: zt
    // 0.123, zb -0.0772 and w 0.0656, which is the largest |y| in row8.
    const double zb[18] = {-0.0211, -0.036, -0.050, -0.060, -0.067, -0.072, -0.075, -0.0765, -0.0772,
                           -0.075, -0.069, -0.060, -0.049, -0.037, -0.026, -0.017, -0.012, -0.010};
    const double w[18] = {0.0333, 0.046, 0.056, 0.063, 0.0675, 0.0705, 0.070, 0.068, 0.0656,
                          0.062, 0.056, 0.049, 0.041, 0.033, 0.025, 0.018, 0.013, 0.010};
    // The telling cross-section, rings 1 to 6.
    const Vec3 row8[6] = {{-0.119, 0, 0.123},       {-0.110, -0.0370, 0.101}, {-0.110, -0.0590, 0.0520},
                          {-0.110, -0.0656, -0.00643}, {-0.110, -0.0358, -0.0632}, {-0.110, 0, -0.0772}};
    // Column 0 uses these per-ring x values instead of stationX(0) = -0.459, giving the head a
    // slightly curved front.
    const double front[6] = {-0.448, -0.451, -0.455, -0.457, -0.459, -0.458};
    // The head half is spaced 0.349 / 8, about 0.0436, per station, and the tail half 0.443 / 9,
    // about 0.0492.
    auto stationX = [](int j) { return j <= 8 ? Mix(-0.459, -0.110, j / 8.0) : Mix(-0.110, 0.333, (j - 8) / 9.0); };
    Part body = Grid("body", 6, 18, [&](int r, int j) {
        if (j == 8)
            return row8[r];
        // For example, ring 2 has yr = 0.0590 / 0.0656 ≈ 0.899, so at station 0 its y is -0.0333 ·
        // 0.899 ≈ -0.0299.
        const double yr = -row8[r].y / 0.0656, zr = (row8[r].z + 0.0772) / (0.123 + 0.0772);
        // Ring 0 (the top) is pulled forward by up to 0.009, following sin(πj/17). That is zero at
        // both ends and about 0.996 at j = 8, where row8[0].x = -0.119 = stationX(8) − 0.009.
        const double x = j == 0 ? front[r] : stationX(j) + (r == 0 ? -0.009 * std::sin(kPi * j / 17.0) : 0.0);
        return Vec3{x, -w[j] * yr, Mix(zb[j], zt[j], zr)};
    });
    GridNormals(body.rings);
    // This captures body by reference and reads column 0, so it can only be called once body is
    // built.
    auto station0 = [&](int ring) { return body.rings[ring][0].p; };

    // Upper head: rings from the lip (1) to the top midline (4), each ending
    // on the body's station 0 (rings 4, 3, 2, 1).
    Part upperHead = Grid("upper head", 4, 6, [&](int r, int j) {
        // station0(3 − r) maps r = 0 to ring 3 (near mid-height) and r = 3 to ring 0 (the top), so
        // the head closes over the body's front column.
        const Vec3 e = station0(3 - r);
        const Vec3 snout{-0.5 + 0.004 * r, -0.004 * (3 - r) / 3.0, Mix(-0.006, 0.012, r / 3.0)};
        const double t = j / 5.0;
        // x blends 60% eased and 40% straight progress from snout to body.
        return Vec3{Mix(snout.x, e.x, Ease(t) * 0.6 + t * 0.4), Mix(snout.y, e.y, std::sin(t * kPi / 2)),
                    Mix(snout.z, e.z, std::sin(t * kPi / 2))};
    });
    GridNormals(upperHead.rings);
    // Lower jaw: lip (1) to chin midline (3), ending on station 0 rings 4 to
    // 6; the chin's last two points coincide.
    Part lowerJaw = Grid("lower jaw", 3, 6, [&](int r, int j) {
        // Rings 3, 4 and 5 are used, so ring 3 is shared with the upper head's first row and the
        // two parts meet along it.
        const Vec3 e = station0(3 + r);
        const Vec3 tip{-0.495 + 0.003 * r, -0.004 * (2 - r) / 2.0, Mix(-0.004, -0.012, r / 2.0)};
        // On the chin row, j / 4 reaches 1 at j = 4. At j = 5 it would be 1.25, so min holds it at
        // 1.
        const double t = r == 2 ? std::min(j / 4.0, 1.0) : j / 5.0;
        return Vec3{Mix(tip.x, e.x, t), Mix(tip.y, e.y, std::sin(t * kPi / 2)), Mix(tip.z, e.z, t)};
    });
    GridNormals(lowerJaw.rings);

    // Dorsal sail: four base points held 3, 2, 2 and 3 times.
    std::vector<Vec3> dorsalBase;
    const double baseX[4] = {-0.119, -0.055, 0.005, 0.0687};
    const int holds[4] = {3, 2, 2, 3};
    // The holds sum to 10, matching the 10 edge samples. Base z falls from 0.1205 to 0.0977 over i
    // / 3.
    for (int i = 0; i < 4; ++i)
        for (int h = 0; h < holds[i]; ++h)
            dorsalBase.push_back({baseX[i], -0.00025, Mix(0.1205, 0.0977, i / 3.0)});
    Part dorsalFin = Fin("dorsal fin", dorsalBase,
                         SampleCurve({{-0.112, -0.0018, 0.170}, {-0.085, -0.0018, 0.262},
                                      {-0.030, -0.0018, 0.240}, {0.025, -0.0018, 0.190},
                                      {0.0687, -0.0018, 0.118}},
                                     10),
                         true, {0, -1, 0});
    FitXZ(dorsalFin, -0.119, 0.0687, 0.0977, 0.262);
    // Pectoral fans: two base points, ten edge points each.
    std::vector<Vec3> pectoralBase;
    // The first 10 base points share one point and the last 10 share another, matching the 20 edge
    // samples.
    for (int j = 0; j < 20; ++j)
        pectoralBase.push_back(j < 10 ? Vec3{-0.300, -0.0421, -0.018} : Vec3{-0.288, -0.0421, -0.042});
    Part pectoral = Fin("pectoral fans", pectoralBase,
                        SampleCurve({{-0.316, -0.070, 0.0267}, {-0.290, -0.130, 0.020},
                                     {-0.235, -0.175, -0.010}, {-0.190, -0.150, -0.045},
                                     {-0.160, -0.090, -0.0666}},
                                    20),
                        false, {0, 0, 1});
    FitXZ(pectoral, -0.316, -0.16, -0.0666, 0.0267);
    FitY(pectoral, 0.0421, 0.175);
    SheetNormals(pectoral, {0, -0.3, 1});
    std::vector<Vec3> pelvicBase;
    // Here it is 8 at the first point and 9 at the second, for the 17 edge samples.
    for (int j = 0; j < 17; ++j)
        pelvicBase.push_back(j < 8 ? Vec3{-0.092, -0.0228, -0.062} : Vec3{-0.072, -0.0228, -0.0593});
    Part pelvic = Fin("pelvic fins", pelvicBase,
                      SampleCurve({{-0.0992, -0.030, -0.080}, {-0.060, -0.060, -0.120},
                                   {0.000, -0.090, -0.150}, {0.032, -0.107, -0.161},
                                   {0.000, -0.070, -0.120}, {-0.050, -0.035, -0.075}},
                                  17),
                      false, {0, -1, 0});
    FitXZ(pelvic, -0.0992, 0.032, -0.161, -0.0593);
    FitY(pelvic, 0.0228, 0.107);
    SheetNormals(pelvic, {0, -1, -0.3});
    // Anal fin, rear to front: base stations 14, 13, 12 and 11.
    std::vector<Vec3> analBase;
    // The holds sum to 45, the edge sample count. Each base point sits 0.016 above the ventral
    // table's height at its station.
    const int analHolds[4] = {11, 11, 11, 12};
    for (int i = 0; i < 4; ++i)
        for (int h = 0; h < analHolds[i]; ++h)
            analBase.push_back({stationX(14 - i), -0.00025, zb[14 - i] + 0.016});
    Part anal = Fin("anal fin", analBase,
                    SampleCurve({{0.319, -0.00256, -0.040}, {0.260, -0.00256, -0.150},
                                 {0.170, -0.00256, -0.261}, {0.090, -0.00256, -0.200},
                                 {0.0253, -0.00256, -0.080}},
                                45),
                    true, {0, -1, 0});
    FitXZ(anal, 0.0253, 0.319, -0.261, -0.00948);
    Part tail = Fin("tail fin", Polyline({{0.269, -0.00025, 0.030}, {0.284, -0.00025, -0.014}}, 31),
                    SampleCurve({{0.286, -0.00354, 0.036}, {0.400, -0.00354, 0.120},
                                 {0.500, -0.00354, 0.173}, {0.445, -0.00354, 0.085},
                                 {0.405, -0.00354, 0.028}, {0.450, -0.00354, -0.032},
                                 {0.490, -0.00354, -0.0805}, {0.385, -0.00354, -0.052},
                                 {0.286, -0.00354, -0.018}},
                                31),
                    false, {0, -1, 0});
    FitXZ(tail, 0.269, 0.5, -0.0805, 0.173);
    const double ex0 = -0.443, ex1 = -0.397, ez0 = 0.014, ez1 = 0.0588;
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0276, 8, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.042, 8, true, 0.6)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0498, (ez0 + ez1) / 2}, 9))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, 0.0, (ez0 + ez1) / 2});

    Species s;
    s.number = 12;
    s.parts = {body, upperHead, lowerJaw, dorsalFin, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0541, 0.993, 1.34, 1.70);
    AssignUv(p[1], 0.00586, 0.0672, 1.48, 1.59);
    AssignUv(p[2], 0.0116, 0.0561, 1.44, 1.50);
    AssignUv(p[3], 0.00586, 0.324, 1.71, 1.99);
    AssignUv(p[4], 0.342, 0.725, 1.71, 1.99);
    AssignUv(p[5], 0.736, 0.993, 1.71, 1.96);
    AssignUv(p[6], 0.62, 0.994, 1.01, 1.33);
    AssignUv(p[7], 0.314, 0.608, 1.01, 1.33);
    AssignUv(p[8], 0.00914, 0.3, 1.01, 1.29);
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.ground = Rgb8(60, 85, 195);

    // The same 18 station heights are rebuilt as outlines so the colour function can call HeightIn
    // on the exact body profile.
    std::vector<Vec2> dorsal, ventral;
    for (int j = 0; j < 18; ++j) {
        dorsal.push_back({stationX(j), zt[j]});
        ventral.push_back({stationX(j), zb[j]});
    }
    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb blue = Rgb8(52, 78, 196), pale = Rgb8(176, 196, 240), red = Rgb8(214, 58, 44);
        const Rgb fin = Rgb8(66, 98, 204), finEdge = Rgb8(200, 60, 60);
        switch (table) {
        case 0: case 1: case 2: {
            // x is clamped to the body's station range, so head parts reaching x -0.5 take station
            // 0's heights.
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.459, 0.333), z);
            Rgb c = MixRgb(pale, blue, Smooth(0.1, 0.55, h));
            // Six red bars across the flank.
            const double bars = (x + 0.36) / 0.11;
            const double f = bars - std::floor(bars);
            if (table == 0 && x > -0.37 && x < 0.30)
                c = MixRgb(c, red, (1.0 - Smooth(0.18, 0.30, std::fabs(f - 0.5))) * 0.9);
            return c;
        }
        case 3: return FinColor(fin, finEdge, Frac(z, 0.0977, 0.262), Frac(x, -0.119, 0.0687), 6, 0.75);
        case 4: return FinColor(Rgb8(120, 150, 225), Rgb8(90, 120, 220), 0.3, Frac(x, -0.316, -0.16), 6, 0.9);
        case 5: return FinColor(fin, finEdge, Frac(-z, 0.0593, 0.161), Frac(x, -0.0992, 0.032), 4, 0.7);
        case 6: return FinColor(fin, finEdge, Frac(-z, 0.00948, 0.261), Frac(x, 0.0253, 0.319), 9, 0.75);
        case 7: return FinColor(fin, finEdge, Frac(x, 0.269, 0.5), Frac(z, -0.0805, 0.173), 9, 0.7);
        case 8: return EyeColor(eyePart, x, z, Rgb8(220, 170, 60), Rgb8(40, 60, 150));
        default: return blue;
        }
    };
    return s;
}

// ===================================================================================
// Species 11: long and slender with a pointed snout and barbels, grey-green
// with pale spots along the back, a long anal fin and a small tail fin.
// ===================================================================================

Species BuildSpecies11()
{
    const std::vector<Vec2> dorsalLine = SmoothLine({{-0.453, 0.018}, {-0.40, 0.040}, {-0.30, 0.062},
                                                     {-0.20, 0.0713}, {-0.05, 0.066}, {0.10, 0.054},
                                                     {0.25, 0.040}, {0.36, 0.025}, {0.426, 0.018}});
    const std::vector<Vec2> ventralLine = SmoothLine({{-0.453, -0.022}, {-0.40, -0.042}, {-0.28, -0.060},
                                                      {-0.15, -0.0653}, {0.00, -0.060}, {0.15, -0.048},
                                                      {0.28, -0.032}, {0.36, -0.018}, {0.426, -0.012}});
    std::vector<Vec2> dorsal, ventral;
    // There are 17 stations, with k / 16.0 from 0 to 1, about 0.0549 apart (0.879 / 16), one per
    // width entry.
    for (int k = 0; k < 17; ++k) {
        const double x = Mix(-0.453, 0.426, k / 16.0);
        dorsal.push_back({x, Profile(dorsalLine, x)});
        ventral.push_back({x, Profile(ventralLine, x)});
    }
    const std::vector<double> width = {0.55, 0.72, 0.86, 0.95, 1.0, 1.0, 0.97, 0.92, 0.86,
                                       0.79, 0.71, 0.62, 0.53, 0.44, 0.36, 0.29, 0.24};
    const std::vector<double> rings = Angles(0, 180, 6);
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.0729, rings), rings);

    // Jaws: a long pointed snout in two halves; columns from the tip back.
    Part upperJaw = Grid("upper jaw", 3, 6, [](int r, int c) {
        const double t = c / 5.0, a = r / 2.0 * kPi / 2;
        const double w = Mix(0.010, 0.0471, t), zl = Mix(0.004, -0.00165, t), zt = Mix(0.012, 0.045, t);
        // Unlike the other species' jaws, x here is not eased, so the columns are spaced evenly
        // from tip to body.
        return Vec3{Mix(-0.485, -0.435, t), -w * std::cos(a), Mix(zl, zt, std::sin(a))};
    });
    GridNormals(upperJaw.rings);
    Part lowerJaw = Grid("lower jaw", 4, 6, [](int r, int c) {
        const double t = c / 5.0, a = r / 3.0 * kPi / 2;
        const double w = Mix(0.008, 0.048, t), zl = Mix(0.002, 0.0201, t), zb = Mix(-0.006, -0.0297, t);
        return Vec3{Mix(-0.5, -0.435, t), -w * std::cos(a), Mix(zl, zb, std::sin(a))};
    });
    GridNormals(lowerJaw.rings);

    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.204, -0.131, 9, -0.004, -0.00025),
                         SampleCurve({{-0.204, -0.000854, 0.080}, {-0.192, -0.000854, 0.112},
                                      {-0.165, -0.000854, 0.100}, {-0.131, -0.000854, 0.074}},
                                     9),
                         false, {0, -1, 0});
    FitXZ(dorsalFin, -0.204, -0.131, 0.0672, 0.112);
    Part pectoral = Fin("pectoral fins", Polyline({{-0.285, -0.0627, 0.010}, {-0.250, -0.0627, -0.020}}, 12),
                        SampleCurve({{-0.294, -0.080, 0.030}, {-0.270, -0.130, 0.0419},
                                     {-0.235, -0.157, 0.010}, {-0.210, -0.140, -0.025},
                                     {-0.201, -0.090, -0.0434}},
                                    12),
                        false, {0, 0, 1});
    FitXZ(pectoral, -0.294, -0.201, -0.0434, 0.0419);
    FitY(pectoral, 0.0627, 0.157);
    SheetNormals(pectoral, {0, -0.3, 1});
    Part pelvic = Fin("pelvic fins", Polyline({{-0.160, -0.0164, -0.0506}, {-0.125, -0.0164, -0.053}}, 13),
                      SampleCurve({{-0.169, -0.025, -0.070}, {-0.150, -0.050, -0.100},
                                   {-0.125, -0.0679, -0.112}, {-0.108, -0.050, -0.085}},
                                  13),
                      false, {0, -1, 0});
    FitXZ(pelvic, -0.169, -0.108, -0.112, -0.0506);
    FitY(pelvic, 0.0164, 0.0679);
    SheetNormals(pelvic, {0, -1, -0.3});
    // The last argument, 0.00421, is also the top z given to FitXZ for this fin.
    Part anal = Fin("anal fin", AlongMidline(ventral, -0.12, 0.433, 19, 0.006, 0.00025, -1, 0.00421),
                    SampleCurve({{-0.120, 0.00178, -0.075}, {-0.060, 0.00178, -0.0989},
                                 {0.080, 0.00178, -0.090}, {0.220, 0.00178, -0.070},
                                 {0.350, 0.00178, -0.045}, {0.433, 0.00178, -0.012}},
                                19),
                    true, {0, 1, 0});
    FitXZ(anal, -0.12, 0.433, -0.0989, 0.00421);
    Part tail = Fin("tail fin", Polyline({{0.387, -0.00025, 0.022}, {0.392, -0.00025, -0.006}}, 25),
                    SampleCurve({{0.396, -0.00158, 0.030}, {0.450, -0.00158, 0.0589},
                                 {0.500, -0.00158, 0.052}, {0.470, -0.00158, 0.020},
                                 {0.500, -0.00158, -0.012}, {0.450, -0.00158, -0.024},
                                 {0.396, -0.00158, -0.010}},
                                25),
                    false, {0, -1, 0});
    FitXZ(tail, 0.387, 0.5, -0.024, 0.0589);
    const double ex0 = -0.431, ex1 = -0.409, ez0 = 0.00271, ez1 = 0.0256;
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.039, 5, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.050, 5, true, 0.6)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0557, (ez0 + ez1) / 2}, 6))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.02, (ez0 + ez1) / 2});
    // Barbels: thin strips out from the snout's side, bending down.
    Part barbel = Fin("barbels", {{-0.440, -0.0406, 0.010}, {-0.425, -0.075, -0.005}, {-0.400, -0.112, -0.025}, {-0.370, -0.149, -0.0499}},
                      {{-0.455, -0.0406, 0.015}, {-0.440, -0.075, 0.000}, {-0.410, -0.112, -0.020}, {-0.363, -0.149, -0.046}},
                      true, {0, 0, 1});
    FitXZ(barbel, -0.455, -0.363, -0.0499, 0.015);
    FitY(barbel, 0.0406, 0.149);
    Part snoutStrip = Fin("snout strips", {{-0.462, -0.0241, -0.0185}, {-0.464, -0.027, -0.030}, {-0.468, -0.030, -0.044}, {-0.472, -0.0341, -0.058}},
                          {{-0.457, -0.0241, -0.019}, {-0.460, -0.027, -0.031}, {-0.466, -0.030, -0.045}, {-0.475, -0.0341, -0.058}},
                          true, {-1, 0, 0});
    FitXZ(snoutStrip, -0.475, -0.457, -0.058, -0.0185);
    FitY(snoutStrip, 0.0241, 0.0341);

    Species s;
    s.number = 11;
    // The colour cases follow these positions: 9 and 10 are the barbels and snout strips, which
    // share one flat colour.
    s.parts = {body, upperJaw, lowerJaw, dorsalFin, pectoral, pelvic, anal, tail, eye, barbel, snoutStrip};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0559, 0.994, 1.35, 1.59);
    AssignUv(p[1], 0.0215, 0.0752, 1.46, 1.54);
    AssignUv(p[2], 0.00586, 0.0754, 1.41, 1.5);
    AssignUv(p[3], 0.00586, 0.321, 1.6, 1.79);
    AssignUv(p[4], 0.00586, 0.422, 1.01, 1.33, 1);
    AssignUv(p[5], 0.846, 0.994, 1.6, 1.8);
    AssignUv(p[6], 0.00586, 0.994, 1.81, 1.99);
    AssignUv(p[7], 0.548, 0.994, 1.01, 1.33);
    AssignUv(p[8], 0.334, 0.529, 1.6, 1.79);
    AssignUv(p[9], 0.552, 0.682, 1.73, 1.79, 1);
    AssignUv(p[10], 0.463, 0.529, 1.16, 1.3);
    s.paintOrder = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    s.ground = Rgb8(120, 132, 122);

    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(92, 108, 98), flank = Rgb8(150, 160, 148), belly = Rgb8(214, 214, 202);
        const Rgb spot = Rgb8(228, 228, 212), fin = Rgb8(112, 122, 112);
        switch (table) {
        case 0: case 1: case 2: {
            const double bx = std::clamp(x, -0.453, 0.426);
            const double h = HeightIn(dorsal, ventral, bx, z);
            Rgb c = MixRgb(belly, flank, Smooth(0.15, 0.45, h));
            // Two ramps are applied in turn: belly to flank across h 0.15 to 0.45, then toward the
            // back colour across 0.6 to 0.9.
            c = MixRgb(c, back, Smooth(0.6, 0.9, h));
            // A row of pale plates along the back and a second along the flank.
            for (double row : {0.82, 0.55}) {
                // The plates repeat every 0.055 in x from bx = -0.40, in rows at h 0.82 and 0.55.
                const double g = (bx + 0.40) / 0.055;
                const double fx = g - std::floor(g) - 0.5, fz = (h - row) / 0.07;
                // Each plate is an ellipse about 0.3 of a cell (0.0165) half-wide in x and 0.07
                // tall in h. For bx = -0.3725, g = 0.5 and fx = 0, the plate centre. Only the body
                // (table 0) within -0.40 to 0.36 gets plates.
                if (table == 0 && bx > -0.40 && bx < 0.36 && fx * fx / 0.09 + fz * fz < 1.0)
                    c = MixRgb(c, spot, 0.75);
            }
            return c;
        }
        case 3: return FinColor(fin, Rgb8(70, 80, 72), Frac(z, 0.0672, 0.112), Frac(x, -0.204, -0.131), 4, 0.7);
        case 4: return FinColor(Rgb8(140, 150, 138), Rgb8(96, 106, 98), 0.3, Frac(x, -0.294, -0.201), 5, 0.9);
        case 5: return FinColor(Rgb8(160, 168, 156), fin, Frac(-z, 0.0506, 0.112), Frac(x, -0.169, -0.108), 3, 0.7);
        case 6: return FinColor(Rgb8(150, 160, 148), Rgb8(90, 100, 92), Frac(-z, -0.004, 0.0989), Frac(x, -0.12, 0.433), 12, 0.75);
        case 7: return FinColor(fin, Rgb8(70, 80, 72), Frac(x, 0.387, 0.5), Frac(z, -0.024, 0.0589), 8, 0.7);
        case 8: return EyeColor(eyePart, x, z, Rgb8(200, 180, 110), Rgb8(70, 80, 72));
        // The barbels and snout strips get one flat colour with no shading.
        case 9: case 10: return Rgb8(170, 170, 150);
        default: return flank;
        }
    };
    return s;
}

} // namespace fishgen
