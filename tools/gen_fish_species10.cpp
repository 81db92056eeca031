// Species 10: a koi. A long, round-backed white carp with orange-red and black
// patches, a low mouth with barbels at its corners, a long dorsal fin, broad
// pectoral paddles and a wide, slightly forked tail.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

namespace {

// Jaw lines round one cross-section of the snout: angle 0 on the top (or lip)
// line, the half-ellipse's centre height zc, its top zt, half-width w.
Vec3 JawPoint(double x, double zc, double zt, double w, double a)
{
    return {x, -w * std::sin(a), zc + (zt - zc) * std::cos(a)};
}

} // namespace

Species BuildSpecies10()
{
    // Cross-sections 0 (behind the mouth) to 17 (the tail root). The back
    // rises steeply behind the mouth to its crest over the pectorals.
    const int n = 18;
    const double top[n] = {-0.0020994, 0.040, 0.072, 0.095, 0.110, 0.121, 0.128, 0.1303, 0.129,
                           0.124,      0.115, 0.102, 0.087, 0.073, 0.060, 0.050, 0.043, 0.038};
    const double bottom[n] = {-0.086, -0.100, -0.110, -0.118, -0.124, -0.1275, -0.1286, -0.128, -0.125,
                              -0.119, -0.110, -0.098, -0.086, -0.075, -0.065, -0.056, -0.048, -0.041};
    const std::vector<double> width = {0.52, 0.66, 0.80, 0.90, 0.96, 1.0,  1.0,  0.97, 0.92,
                                       0.85, 0.76, 0.66, 0.55, 0.44, 0.34, 0.26, 0.20, 0.15};
    std::vector<Vec2> dorsal, ventral;
    for (int c = 0; c < n; ++c) {
        const double x = Mix(-0.46468, 0.3452, c / 17.0);
        dorsal.push_back({x, top[c]});
        ventral.push_back({x, bottom[c]});
    }
    const std::vector<double> thetas = Degrees({0, 45, 80, 110, 145, 180});
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.08637, thetas), thetas);

    // Jaws: cross-sections from the hinge (0) to the lips (4). The upper jaw
    // runs from the top midline round to the lip line at the mouth's corner,
    // the lower jaw from the lip line round under the chin.
    Part upperJaw{"upper jaw", {}, {}, {}};
    for (int r = 0; r < 4; ++r) {
        std::vector<Vec3> line;
        const double a = kPi / 2 * r / 3.0;
        const double tipX = r == 0 ? -0.4955 : r == 3 ? -0.490 : -0.500;
        for (int k = 0; k < 5; ++k) {
            const double t = k / 4.0, e = std::sin(t * kPi / 2);
            line.push_back(JawPoint(Mix(-0.4507 - 0.014 * (1 - r / 3.0), tipX, e), Mix(-0.066, -0.0688, t),
                                    Mix(-0.0021, -0.040, t * t), Mix(0.0453, 0.013, e), a));
        }
        upperJaw.rings.push_back(RingOf(line));
    }
    GridNormals(upperJaw.rings);
    Part lowerJaw{"lower jaw", {}, {}, {}};
    for (int r = 0; r < 3; ++r) {
        std::vector<Vec3> line;
        const double a = kPi / 2 + kPi / 2 * r / 2.0;
        for (int k = 0; k < 5; ++k) {
            const double t = k / 4.0, e = std::sin(t * kPi / 2);
            // Round from the lip line (a = pi/2) to the chin's bottom (a = pi).
            const double lip = Mix(-0.0637, -0.0660, t), chin = Mix(-0.0896, -0.0760, t);
            line.push_back(JawPoint(Mix(-0.4433, r == 0 ? -0.490 : -0.494, e), lip, 2 * lip - chin,
                                    Mix(0.0423, 0.010, e), a));
        }
        lowerJaw.rings.push_back(RingOf(line));
    }
    GridNormals(lowerJaw.rings);
    FitXZ(upperJaw, -0.5, -0.4507, -0.06883, -0.002099);
    FitXZ(lowerJaw, -0.494, -0.4433, -0.08958, -0.06367);
    FitY(lowerJaw, 0.0, 0.04227);

    // Long dorsal fin: tall in front, a low edge running back to the stock.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.128, 0.2317, 14, -0.005, -0.00025),
                         SampleCurve({{-0.128, -0.003161, 0.126}, {-0.108, -0.003161, 0.2113},
                                      {-0.060, -0.003161, 0.193}, {0.010, -0.003161, 0.170},
                                      {0.090, -0.003161, 0.145}, {0.170, -0.003161, 0.105},
                                      {0.2317, -0.003161, 0.047}},
                                     14),
                         true, {0, -1, 0});
    FitXZ(dorsalFin, -0.128, 0.2317, 0.04275, 0.2113);
    // Pectoral paddles: the edge round a broad rounded blade, out and back
    // from its root low on the flank behind the gills.
    Part pectoral = Fin("pectoral fins",
                        Polyline({{-0.268, -0.0577, -0.05827}, {-0.236, -0.0577, -0.080}}, 16),
                        SampleCurve({{-0.2804, -0.070, -0.064}, {-0.272, -0.130, -0.082}, {-0.245, -0.190, -0.108},
                                     {-0.205, -0.2109, -0.130}, {-0.1689, -0.180, -0.1422}, {-0.180, -0.120, -0.125},
                                     {-0.215, -0.075, -0.096}},
                                    16),
                        false, {0, 0, 1});
    FitXZ(pectoral, -0.2804, -0.1689, -0.1422, -0.05827);
    FitY(pectoral, 0.0577, 0.2109);
    SheetNormals(pectoral, {0, -0.3, 1});
    // Pelvic fins: two root points, the edge round a smaller blade.
    std::vector<Vec3> pelvicRoot;
    for (int k = 0; k < 13; ++k)
        pelvicRoot.push_back(k < 7 ? Vec3{-0.090, -0.05079, -0.1073} : Vec3{-0.058, -0.05079, -0.1090});
    Part pelvic = Fin("pelvic fins", pelvicRoot,
                      SampleCurve({{-0.1014, -0.058, -0.120}, {-0.085, -0.090, -0.165}, {-0.045, -0.1265, -0.2107},
                                   {0.006566, -0.105, -0.195}, {-0.010, -0.075, -0.150}, {-0.045, -0.056, -0.118}},
                                  13),
                      false, {0, -1, 0});
    FitXZ(pelvic, -0.1014, 0.006566, -0.2107, -0.1073);
    FitY(pelvic, 0.05079, 0.1265);
    SheetNormals(pelvic, {0, -1, -0.3});
    // Anal fin: a short base on the belly, the edge swept back.
    Part anal = Fin("anal fin", AlongMidline(ventral, 0.1075, 0.200, 9, 0.004, -0.00025, -1.0, -0.06539),
                    SampleCurve({{0.1075, -0.002076, -0.085}, {0.125, -0.002076, -0.150}, {0.150, -0.002076, -0.1811},
                                 {0.200, -0.002076, -0.120}, {0.2395, -0.002076, -0.075}},
                                9),
                    true, {0, -1, 0});
    FitXZ(anal, 0.1075, 0.2395, -0.1811, -0.06539);
    // Tail fan: the base round the stock's end, the edge from the upper lobe's
    // leading edge round the shallow fork to the lower lobe's.
    Part tail = Fin("tail fin",
                    Polyline({{0.2757, -0.00025, 0.038}, {0.315, -0.00025, 0.032}, {0.330, -0.00025, 0.0},
                              {0.315, -0.00025, -0.030}, {0.2757, -0.00025, -0.036}},
                             23),
                    SampleCurve({{0.37282, -0.003489, 0.083982}, {0.440, -0.003489, 0.118}, {0.4995, -0.003489, 0.1289},
                                 {0.480, -0.003489, 0.060}, {0.455, -0.003489, -0.004}, {0.480, -0.003489, -0.070},
                                 {0.4995, -0.003489, -0.1373}, {0.430, -0.003489, -0.118}, {0.360, -0.003489, -0.080}},
                                23),
                    false, {0, -1, 0});
    FitXZ(tail, 0.2757, 0.4995, -0.1373, 0.1289);
    // Eyes: a ring on the head, a raised ring and the dome's centre.
    const double ex0 = -0.4334, ex1 = -0.386, ez0 = -0.03145, ez1 = 0.01562;
    const Vec3 eyeCentre{(ex0 + ex1) / 2, -0.07159, (ez0 + ez1) / 2};
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0456, 6, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0650, 6, true, 0.62)), RingOf(Repeat(eyeCentre, 7))},
             {},
             {}};
    EyeNormals(eye, {eyeCentre.x, -0.02, eyeCentre.z});
    // Barbels: short fleshy feelers hanging from the corners of the mouth.
    Part barbels = Fin("barbels", {{-0.4463, -0.03508, -0.06436}, {-0.4530, -0.048, -0.0780}, {-0.464, -0.06011, -0.08972}},
                       {{-0.4543, -0.03508, -0.06600}, {-0.4590, -0.048, -0.0790}, {-0.464, -0.06011, -0.08972}}, true,
                       {0, -1, 0});
    SheetNormals(barbels, {0, -1, -0.4});

    Species s;
    s.number = 10;
    s.parts = {body, upperJaw, lowerJaw, dorsalFin, pectoral, pelvic, anal, tail, eye, barbels};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.04714, 0.9937, 1.097, 1.313);
    AssignUv(p[1], 0.005859, 0.1008, 1.155, 1.203);
    AssignUv(p[2], 0.01283, 0.09947, 1.129, 1.159);
    AssignUv(p[3], 0.005859, 0.9906, 1.766, 1.997);
    AssignUv(p[4], 0.005859, 0.5157, 1.32, 1.497, 1);
    AssignUv(p[5], 0.6541, 0.9941, 1.319, 1.496);
    AssignUv(p[6], 0.4512, 0.993, 1.505, 1.73);
    AssignUv(p[7], 0.005859, 0.4375, 1.503, 1.76);
    AssignUv(p[8], 0.005859, 0.1891, 1.003, 1.088);
    AssignUv(p[9], 0.3407, 0.3839, 1.023, 1.044);
    // The telling points keep their stated normals and texture coordinates.
    p[0].rings[0][0] = Point{{-0.46468, 0, -0.0020994}, {-0.74939, 0, 0.66213}, 0.047137, 1.2025};
    p[7].rings[0][0] = Point{{0.37282, -0.00024997, 0.083982}, {-0.0070953, -0.99987, 0.014446}, 0.19323, 1.7163};
    // The jaws paint over the body's snout texels, so both stay white there.
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Rgb white = Rgb8(250, 248, 242), shade = Rgb8(222, 220, 214), red = Rgb8(232, 84, 32),
              black = Rgb8(28, 26, 28), fin = Rgb8(238, 234, 226), finEdge = Rgb8(210, 206, 200);
    s.ground = white;
    const Part eyePart = p[8];
    s.color = [=](int table, double x, double z) -> Rgb {
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.46468, 0.3452), z);
            Rgb c = MixRgb(white, shade, Smooth(0.35, 0.0, h) * 0.5);
            // Patches on the back and upper flank: (x, height, radius along x,
            // radius in height), red then black.
            const double reds[][4] = {{-0.375, 0.95, 0.085, 0.42}, {-0.205, 0.62, 0.085, 0.34},
                                      {-0.045, 0.95, 0.060, 0.30}, {0.090, 0.60, 0.070, 0.30},
                                      {0.205, 0.85, 0.055, 0.40}};
            const double blacks[][4] = {{-0.125, 1.00, 0.070, 0.36}, {0.030, 0.55, 0.040, 0.16},
                                        {0.155, 1.00, 0.050, 0.30}};
            auto blob = [&](const double* e) {
                const double wobble = 0.15 * (Hash(std::floor(x * 90), std::floor(h * 12)) - 0.5);
                const double d = std::sqrt(std::pow((x - e[0]) / e[2], 2) + std::pow((h - e[1]) / e[3], 2)) + wobble;
                return 1.0 - Smooth(0.85, 1.0, d);
            };
            for (const auto& e : reds)
                c = MixRgb(c, red, blob(e));
            for (const auto& e : blacks)
                c = MixRgb(c, black, blob(e) * 0.95);
            // The face below the eye and the snout stay white.
            return x < -0.41 && h < 0.55 ? MixRgb(white, c, Smooth(0.45, 0.55, h)) : c;
        }
        case 1: case 2: return MixRgb(white, Rgb8(246, 214, 196), 0.3);
        case 3: return FinColor(fin, finEdge, Frac(z, 0.043, 0.211), Frac(x, -0.128, 0.232), 12, 0.8);
        case 4: return FinColor(fin, MixRgb(fin, red, 0.25), 0.5, Frac(x, -0.28, -0.169), 7, 0.9);
        case 5: return FinColor(fin, finEdge, Frac(-z, 0.107, 0.211), Frac(x, -0.101, 0.007), 5, 0.75);
        case 6: return FinColor(fin, finEdge, Frac(-z, 0.065, 0.181), Frac(x, 0.107, 0.24), 6, 0.75);
        case 7: return FinColor(MixRgb(fin, red, Smooth(0.36, 0.28, x) * 0.5), finEdge, Frac(x, 0.28, 0.5),
                                Frac(z, -0.137, 0.129), 14, 0.85);
        case 8: return EyeColor(eyePart, x, z, Rgb8(40, 36, 30), Rgb8(235, 225, 205));
        case 9: return Rgb8(226, 150, 112);
        default: return white;
        }
    };
    return s;
}

} // namespace fishgen
