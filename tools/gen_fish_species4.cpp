// Species 4: a deep red fish with a high, rounded forehead and dark red
// spots, jaws reaching forward of the face, a long low dorsal fin hanging
// over the tail root, wide pectoral fans, long trailing pelvic fins, a small
// anal fin and a fan tail.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

Species BuildSpecies4()
{
    // Eighteen stations from the snout to the tail root, close together on
    // the head where the eyes and fins sit.
    const std::vector<double> xs = {-0.450, -0.422, -0.392, -0.354, -0.322, -0.294, -0.268, -0.247, -0.227,
                                    -0.168, -0.109, -0.050, 0.009,  0.068,  0.127,  0.186,  0.245,  0.300};
    const std::vector<Vec2> backLine = SmoothLine({{-0.450, 0.035}, {-0.420, 0.090}, {-0.380, 0.140},
                                                   {-0.320, 0.185}, {-0.250, 0.216}, {-0.160, 0.231},
                                                   {-0.060, 0.226}, {0.040, 0.198}, {0.130, 0.152},
                                                   {0.210, 0.102}, {0.260, 0.076}, {0.300, 0.065}});
    const std::vector<Vec2> bellyLine = SmoothLine({{-0.450, -0.050}, {-0.420, -0.085}, {-0.380, -0.104},
                                                    {-0.300, -0.119}, {-0.200, -0.127}, {-0.100, -0.129},
                                                    {0.000, -0.122}, {0.100, -0.096}, {0.180, -0.058},
                                                    {0.240, -0.026}, {0.300, -0.005}});
    std::vector<Vec2> dorsal, ventral;
    for (double x : xs) {
        dorsal.push_back({x, Profile(backLine, x)});
        ventral.push_back({x, Profile(bellyLine, x)});
    }
    dorsal.back().z = 0.065;
    ventral.back().z = -0.005;
    const std::vector<double> width = {0.40, 0.62, 0.70, 0.76, 0.81, 0.86, 0.90, 0.93, 0.96,
                                       1.00, 0.98, 0.92, 0.82, 0.70, 0.56, 0.43, 0.30, 0.20};
    const std::vector<double> rows = Angles(0, 180, 9);
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.0848, rows), rows);

    // Jaws: shells in front of the face, each column a section from its
    // midline to the mouth line on the flank, back to front. The upper lip
    // hangs over the lower jaw's mouth line.
    auto jaw = [](const std::string& name, const std::vector<double>& x, const std::vector<double>& far,
                  const std::vector<double>& mouth, const std::vector<double>& w, bool upper, int rowCount) {
        std::vector<Section> columns;
        for (size_t c = 0; c < x.size(); ++c) {
            // The mouth line lies where the section is widest (theta 90).
            const double other = 2 * mouth[c] - far[c];
            columns.push_back(upper ? Section{x[c], far[c], x[c], other, w[c]}
                                    : Section{x[c], other, x[c], far[c], w[c]});
        }
        return Loft(name, columns, upper ? Angles(0, 90, rowCount) : Angles(90, 180, rowCount));
    };
    Part lowerJaw = jaw("lower jaw", {-0.409, -0.440, -0.472, -0.500}, {-0.096, -0.086, -0.066, -0.036},
                        {-0.015, -0.015, -0.015, -0.015}, {0.060, 0.052, 0.040, 0.022}, false, 4);
    FitXZ(lowerJaw, -0.500, -0.409, -0.096, -0.015);
    FitY(lowerJaw, 0.0, 0.060);
    GridNormals(lowerJaw.rings);
    Part upperJaw = jaw("upper jaw", {-0.420, -0.462, -0.497}, {0.0709, 0.052, 0.024}, {-0.020, -0.026, -0.031},
                        {0.060, 0.054, 0.036}, true, 6);
    FitXZ(upperJaw, -0.497, -0.420, -0.031, 0.0709);
    FitY(upperJaw, 0.0, 0.060);
    GridNormals(upperJaw.rings);

    // Dorsal fin: the root follows the back over stations 8 to 15 (a little
    // into it, and 0.02 higher, which Draw takes off), then leaves it over
    // the tail root; the edge rises to a low crest and trails behind.
    std::vector<Vec3> dorsalRoot, dorsalEdge;
    for (int k = 0; k < 13; ++k) {
        if (k <= 7) {
            const double x = k == 0 ? -0.227 : xs[8 + k];
            dorsalRoot.push_back({x, -0.0008, Profile(backLine, x) + 0.014});
        } else {
            const double t = (k - 8) / 4.0;
            dorsalRoot.push_back({Mix(0.245, 0.365, t), -0.0008, Mix(0.112, 0.108, t)});
        }
    }
    dorsalRoot[12].z = 0.108;
    const std::vector<Vec3> edge = SampleCurve({{-0.222, -0.003, 0.262}, {-0.150, -0.003, 0.292},
                                                {-0.050, -0.003, 0.297}, {0.080, -0.003, 0.262},
                                                {0.200, -0.003, 0.205}, {0.300, -0.003, 0.160},
                                                {0.391, -0.003, 0.118}},
                                               13);
    dorsalEdge = edge;
    Part dorsalFin{"dorsal", {RingOf(dorsalRoot), RingOf(dorsalEdge)}, {}, {}};
    FitXZ(dorsalFin, -0.227, 0.391, 0.108, 0.297);
    for (Point& p : dorsalFin.rings[0])
        p.p.y = -0.000251;
    for (Point& p : dorsalFin.rings[1])
        p.p.y = -0.0031;
    SheetNormals(dorsalFin, {0, -1, 0});

    // Pectoral fan: a short root on the flank behind the gill, seven points
    // for twenty-one along the edge, spreading up, out and back.
    Part pectoral{"pectoral",
                  {RingOf(Polyline({{-0.205, -0.0645, 0.018}, {-0.200, -0.0645, -0.012}, {-0.192, -0.0645, -0.046}}, 7)),
                   RingOf(SampleCurve({{-0.196, -0.080, 0.0887}, {-0.150, -0.150, 0.075}, {-0.100, -0.205, 0.030},
                                       {-0.0775, -0.221, -0.020}, {-0.095, -0.190, -0.070}, {-0.150, -0.110, -0.0965},
                                       {-0.211, -0.070, -0.062}},
                                      21))},
                  {},
                  {}};
    FitXZ(pectoral, -0.211, -0.0775, -0.0965, 0.0887);
    FitY(pectoral, 0.0645, 0.221);
    SheetNormals(pectoral, {0, -1, 0.2});

    // Pelvic fin: a ribbon from the belly down and back to a narrow tip;
    // leading edge first.
    Part pelvic{"pelvic",
                {RingOf(SampleCurve({{-0.218, -0.0096, -0.107}, {-0.170, -0.020, -0.170}, {-0.090, -0.040, -0.235},
                                     {0.000, -0.060, -0.280}, {0.045, -0.069, -0.297}},
                                    8)),
                 RingOf(SampleCurve({{-0.160, -0.0096, -0.110}, {-0.110, -0.020, -0.160}, {-0.040, -0.040, -0.222},
                                     {0.030, -0.058, -0.270}, {0.0507, -0.066, -0.290}},
                                    8))},
                {},
                {}};
    FitXZ(pelvic, -0.218, 0.0507, -0.297, -0.107);
    FitY(pelvic, 0.00964, 0.0691);
    SheetNormals(pelvic, {0, -1, 0});

    // Anal fin: root along the belly from station 11 (0.02 low, which Draw
    // adds back), edge below it; both start at one point and trail behind
    // the tail root.
    std::vector<Vec3> analRoot, analEdge;
    for (int k = 0; k < 9; ++k) {
        const double x = Mix(-0.000671, 0.319, k / 8.0);
        analRoot.push_back({x, 0.000251, std::min(Profile(bellyLine, x) - 0.014, -0.0304)});
    }
    analRoot.back().z = -0.0304;
    analEdge = SampleCurve({{-0.000671, 0.00238, Profile(bellyLine, -0.000671) - 0.014}, {0.060, 0.00238, -0.170},
                            {0.130, 0.00238, -0.178}, {0.220, 0.00238, -0.140}, {0.300, 0.00238, -0.085},
                            {0.319, 0.00238, -0.050}},
                           9);
    Part anal{"anal", {RingOf(analRoot), RingOf(analEdge)}, {}, {}};
    anal.rings[1][0].p = anal.rings[0][0].p;
    FitXZ(anal, -0.000671, 0.319, -0.178, -0.0304);
    SheetNormals(anal, {0, -1, 0});

    // Tail fan: nine root points (each meets three edge points) up the tail
    // root; the edge runs from the top of the root out to the upper corner
    // (point 4), round the trailing edge (its middle, point 13, furthest
    // back) to the lower corner (point 22) and in to the bottom of the root.
    std::vector<Vec3> tailEdge = SampleCurve({{0.300, -0.0036, 0.085}, {0.360, -0.0036, 0.152}, {0.430, -0.0036, 0.214}}, 5);
    const std::vector<Vec3> trailing =
        SampleCurve({{0.430, -0.0036, 0.214}, {0.470, -0.0036, 0.170}, {0.492, -0.0036, 0.100},
                     {0.500, -0.0036, 0.048}, {0.492, -0.0036, -0.004}, {0.470, -0.0036, -0.074},
                     {0.430, -0.0036, -0.118}},
                    19);
    const std::vector<Vec3> lowerRim = SampleCurve({{0.430, -0.0036, -0.118}, {0.360, -0.0036, -0.056}, {0.300, -0.0036, 0.005}}, 5);
    tailEdge.insert(tailEdge.end(), trailing.begin() + 1, trailing.end());
    tailEdge.insert(tailEdge.end(), lowerRim.begin() + 1, lowerRim.end());
    Part tail{"tail", {RingOf(Polyline({{0.262, -0.00025, 0.062}, {0.250, -0.00025, 0.000}}, 9)), RingOf(tailEdge)}, {}, {}};
    FitXZ(tail, 0.250, 0.500, -0.118, 0.214);
    for (Point& p : tail.rings[0])
        p.p.y = -0.000251;
    for (Point& p : tail.rings[1])
        p.p.y = -0.00358;
    SheetNormals(tail, {0, -1, 0});

    // Eye: a dome from its pole through a middle ring to a rim set into the
    // side of the head.
    const double ex0 = -0.378, ex1 = -0.330, ez0 = 0.0319, ez1 = 0.0820;
    Part eye{"eye",
             {RingOf(Repeat({(ex0 + ex1) / 2, -0.0835, (ez0 + ez1) / 2}, 5)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0785, 8, true, 0.62)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0609, 8, true))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, -0.045, (ez0 + ez1) / 2});

    Species s;
    s.number = 4;
    s.parts = {body, lowerJaw, upperJaw, dorsalFin, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0682, 0.994, 1.01, 1.58);
    AssignUv(p[1], 0.00586, 0.170, 1.06, 1.20);
    AssignUv(p[2], 0.00656, 0.170, 1.17, 1.32);
    AssignUv(p[3], 0.0112, 0.683, 1.79, 1.99);
    AssignUv(p[4], 0.424, 0.616, 1.59, 1.77);
    AssignUv(p[5], 0.816, 0.994, 1.59, 1.72);
    AssignUv(p[6], 0.00586, 0.403, 1.59, 1.77);
    AssignUv(p[7], 0.794, 0.994, 1.73, 1.99);
    AssignUv(p[8], 0.627, 0.775, 1.59, 1.75);
    // The jaws' regions overlap the front of the body's; the jaws are
    // painted last.
    s.paintOrder = {0, 3, 4, 5, 6, 7, 8, 1, 2};
    const Rgb back = Rgb8(195, 60, 50), belly = Rgb8(245, 160, 115), spot = Rgb8(90, 25, 30),
              fin = Rgb8(180, 55, 55), finEdge = Rgb8(120, 30, 35);
    s.ground = back;
    const Part eyePart = p[8];
    s.color = [=](int table, double x, double z) -> Rgb {
        // Dark spots on a hashed grid.
        auto spots = [](double px, double pz, double cell, double r) {
            const double gx = std::floor(px / cell), gz = std::floor(pz / cell);
            const double cx = (gx + 0.25 + 0.5 * Hash(gx, gz)) * cell;
            const double cz = (gz + 0.25 + 0.5 * Hash(gz, gx + 7)) * cell;
            const double d = std::hypot(px - cx, pz - cz) / (cell * r);
            return Hash(gx + 3, gz - 5) > 0.3 ? 1.0 - Smooth(0.7, 1.0, d) : 0.0;
        };
        auto head = [&](double hx, double hz) {
            const double h = HeightIn(backLine, bellyLine, std::clamp(hx, -0.45, 0.30), hz);
            return MixRgb(belly, back, Smooth(0.15, 0.6, h));
        };
        switch (table) {
        case 0: {
            const double h = HeightIn(backLine, bellyLine, std::clamp(x, -0.45, 0.30), z);
            Rgb c = head(x, z);
            const double spotted = Smooth(0.3, 0.5, h) * Smooth(-0.33, -0.27, x);
            return MixRgb(c, spot, 0.9 * spots(x, z, 0.034, 0.32) * spotted);
        }
        case 1: return head(-0.42, z);
        case 2: {
            // A darker lip along the mouth line.
            const Rgb c = MixRgb(head(-0.40, z), back, Smooth(0.02, 0.06, z));
            return MixRgb(c, Rgb8(120, 35, 35), 0.8 * Smooth(-0.016, -0.026, z));
        }
        case 3: return FinColor(fin, finEdge, Frac(z, 0.14, 0.29), Frac(x, -0.227, 0.391), 16, 0.6);
        case 4: return FinColor(fin, belly, Frac(x, -0.205, -0.08), Frac(z, -0.0965, 0.0887), 7, 0.75);
        case 5: return FinColor(fin, finEdge, Frac(z, -0.11, -0.297), Frac(x, -0.218, 0.05), 3, 0.7);
        case 6: return FinColor(fin, finEdge, Frac(z, -0.12, -0.178), Frac(x, 0.0, 0.32), 9, 0.6);
        case 7: return FinColor(fin, finEdge, Frac(x, 0.26, 0.5), Frac(z, -0.118, 0.214), 11, 0.7);
        case 8: return EyeColor(eyePart, x, z, Rgb8(225, 150, 40), Rgb8(200, 70, 50));
        default: return back;
        }
    };
    return s;
}

} // namespace fishgen
