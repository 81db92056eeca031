// Shape descriptions of fish species 13 and 15: profiles, outlines, fins and
// eyes, and each skin's colouring in model coordinates.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

// ===================================================================================
// Species 13: deep-bodied and yellow, a tall dark dorsal fin, a small fin on
// the rear of the back, wide pectorals, a fan tail, and a dark patch round
// each eye low on the head.
// ===================================================================================

Species BuildSpecies13()
{
    // Stations 0 (behind the jaws) to 19 (the tail root): dorsal and ventral
    // midline heights and the half-width.
    const double zt[20] = {0.0359, 0.058, 0.075, 0.087, 0.095, 0.100, 0.103, 0.1029, 0.101, 0.097,
                           0.091,  0.083, 0.071, 0.056, 0.042, 0.032, 0.026, 0.024,  0.024, 0.025};
    const double zb[20] = {-0.122, -0.140, -0.153, -0.163, -0.170, -0.174, -0.175, -0.1745, -0.172, -0.166,
                           -0.157, -0.144, -0.127, -0.108, -0.095, -0.080, -0.066, -0.052,  -0.044, -0.040};
    const double w[20] = {0.0595, 0.066, 0.072, 0.0765, 0.0795, 0.0809, 0.0805, 0.079, 0.076, 0.072,
                          0.066,  0.059, 0.051, 0.042,  0.034,  0.027,  0.021,  0.017, 0.014, 0.012};
    // The cross-section, rows bottom to top: height share and width share.
    // Row 2, the widest, is the mouth corner at station 0.
    const double zr[6] = {0.0, 0.11, 0.3141, 0.60, 0.85, 1.0};
    const double yr[6] = {0.0, 0.74, 1.0, 0.94, 0.64, 0.0};
    // Station 0 leans: the mouth corner lies furthest forward.
    const double front[6] = {-0.406, -0.411, -0.414, -0.413, -0.410, -0.407};
    auto stationX = [](int j) { return Mix(-0.414, 0.359, j / 19.0); };
    Part body = Grid("body", 6, 20, [&](int r, int j) {
        return Vec3{j == 0 ? front[r] : stationX(j), -w[j] * yr[r], Mix(zb[j], zt[j], zr[r])};
    });
    GridNormals(body.rings);
    auto station0 = [&](int row) { return body.rings[row][0].p; };

    // Jaws, points from the tip back to station 0. The upper jaw's rows run
    // from the lip to the snout's midline and end on body rows 2 to 5; the
    // lower jaw's from the lip to the chin, ending on rows 2, 1 and 0. The
    // lower lip lies just inside the upper one.
    Part upperJaw = Grid("upper jaw", 4, 7, [&](int r, int c) {
        const Vec3 e = station0(2 + r);
        const double a = r / 3.0 * kPi / 2, t = c / 6.0;
        const Vec3 tip{-0.499 + 0.004 * r, -0.012 * std::cos(a), Mix(-0.030, -0.012, std::sin(a))};
        return Vec3{Mix(tip.x, e.x, Ease(t) * 0.6 + t * 0.4), Mix(tip.y, e.y, std::sin(t * kPi / 2)),
                    Mix(tip.z, e.z, std::sin(t * kPi / 2))};
    });
    GridNormals(upperJaw.rings);
    Part lowerJaw = Grid("lower jaw", 3, 7, [&](int r, int c) {
        const Vec3 e = station0(2 - r);
        const double a = r / 2.0 * kPi / 2, t = c / 6.0;
        const Vec3 tip{-0.5 + 0.003 * r, -0.010 * std::cos(a), Mix(-0.0269, -0.045, std::sin(a))};
        return Vec3{Mix(tip.x, e.x, Ease(t) * 0.6 + t * 0.4), Mix(tip.y, e.y, std::sin(t * kPi / 2)),
                    Mix(tip.z, e.z, std::sin(t * kPi / 2))};
    });
    GridNormals(lowerJaw.rings);

    std::vector<Vec2> dorsal, ventral;
    for (int j = 0; j < 20; ++j) {
        dorsal.push_back({stationX(j), zt[j]});
        ventral.push_back({stationX(j), zb[j]});
    }
    // The tall dorsal fin over stations 8 to 11: its tip leans back.
    Part dorsalFin = Fin("dorsal fin", AlongMidline(dorsal, -0.0929, 0.0432, 4, -0.005, -0.00025),
                         {{-0.0929, -0.00206, 0.150}, {-0.050, -0.00206, 0.235},
                          {0.000, -0.00206, 0.180}, {0.0432, -0.00206, 0.095}},
                         true, {0, -1, 0});
    FitXZ(dorsalFin, -0.0929, 0.0432, 0.0791, 0.235);
    Part rearFin = Fin("rear fin", AlongMidline(dorsal, 0.177, 0.241, 10, -0.004, -0.00025),
                       SampleCurve({{0.177, -0.000532, 0.038}, {0.192, -0.000532, 0.052},
                                    {0.212, -0.000532, 0.0548}, {0.230, -0.000532, 0.046},
                                    {0.241, -0.000532, 0.030}},
                                   10),
                       true, {0, -1, 0});
    FitXZ(rearFin, 0.177, 0.241, 0.0221, 0.0548);
    // Pectorals: a short root on the lower flank, the edge spread out to the
    // side and drooping a little toward the rear.
    Part pectoral = Fin("pectoral fins", Polyline({{-0.300, -0.0525, -0.100}, {-0.268, -0.0525, -0.118}}, 23),
                        SampleCurve({{-0.307, -0.075, -0.095}, {-0.296, -0.160, -0.108},
                                     {-0.262, -0.224, -0.126}, {-0.222, -0.200, -0.142},
                                     {-0.186, -0.095, -0.149}},
                                    23),
                        true, {0, 0, 1});
    FitXZ(pectoral, -0.307, -0.186, -0.149, -0.095);
    FitY(pectoral, 0.0525, 0.224);
    SheetNormals(pectoral, {0, 0, 1});
    Part pelvic = Fin("pelvic fins", Polyline({{-0.0942, -0.0133, -0.158}, {-0.068, -0.0133, -0.161}}, 9),
                      SampleCurve({{-0.0942, -0.020, -0.172}, {-0.075, -0.036, -0.208},
                                   {-0.040, -0.048, -0.232}, {-0.0141, -0.0504, -0.226},
                                   {-0.040, -0.030, -0.188}},
                                  9),
                      false, {0, -1, 0});
    FitXZ(pelvic, -0.0942, -0.0141, -0.232, -0.158);
    FitY(pelvic, 0.0133, 0.0504);
    SheetNormals(pelvic, {0, -1, -0.3});
    Part anal = Fin("anal fin", AlongMidline(ventral, 0.00215, 0.234, 12, 0.002, 0.00025),
                    SampleCurve({{0.00215, 0.00289, -0.170}, {0.050, 0.00289, -0.222},
                                 {0.110, 0.00289, -0.235}, {0.175, 0.00289, -0.200},
                                 {0.234, 0.00289, -0.075}},
                                12),
                    true, {0, 1, 0});
    FitXZ(anal, 0.00215, 0.234, -0.235, -0.064);
    // Fan tail: a short upright root in the tail stock, the edge a shallow
    // arc from the upper corner round to the lower one.
    Part tail = Fin("tail fin", Polyline({{0.274, -0.00025, 0.022}, {0.280, -0.00025, -0.050}}, 31),
                    SampleCurve({{0.475, -0.00322, 0.139}, {0.492, -0.00322, 0.060},
                                 {0.499, -0.00322, -0.020}, {0.492, -0.00322, -0.110},
                                 {0.470, -0.00322, -0.181}},
                                31),
                    false, {0, -1, 0});
    FitXZ(tail, 0.274, 0.499, -0.181, 0.139);
    // The head patches: a dark dome round each eye, its rim on the head.
    const double px0 = -0.456, px1 = -0.369, pz0 = -0.0723, pz1 = 0.0159;
    Ring rim = RingOf(EyeRing(px0, px1, pz0, pz1, 0.0, 6, true));
    for (Point& p : rim)
        p.p.y = -(0.0233 + 0.032 * Frac(p.p.x, px0, px1));
    Part patch{"head patches",
               {rim, RingOf(EyeRing(px0, px1, pz0, pz1, -0.0625, 6, true, 0.9)),
                RingOf(Repeat({(px0 + px1) / 2, -0.0655, (pz0 + pz1) / 2}, 7))},
               {},
               {}};
    EyeNormals(patch, {(px0 + px1) / 2, 0.0, (pz0 + pz1) / 2});

    Species s;
    s.number = 13;
    s.parts = {body, upperJaw, lowerJaw, dorsalFin, rearFin, pectoral, pelvic, anal, tail, patch};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.104, 0.986, 1.55, 1.99);
    AssignUv(p[1], 0.00703, 0.112, 1.73, 1.89);
    AssignUv(p[2], 0.00586, 0.113, 1.63, 1.78);
    AssignUv(p[3], 0.00586, 0.24, 1.01, 1.27);
    AssignUv(p[4], 0.213, 0.334, 1.29, 1.35);
    AssignUv(p[5], 0.346, 0.612, 1.28, 1.53, 1);
    AssignUv(p[6], 0.00586, 0.202, 1.29, 1.49);
    AssignUv(p[7], 0.252, 0.609, 1.01, 1.27);
    AssignUv(p[8], 0.622, 0.992, 1.01, 1.53);
    AssignUv(p[9], 0.213, 0.328, 1.36, 1.48);
    s.paintOrder = {2, 1, 0, 3, 4, 5, 6, 7, 8, 9};
    s.ground = Rgb8(235, 205, 35);

    s.color = [dorsal, ventral](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(226, 192, 30), belly = Rgb8(255, 240, 150), dark = Rgb8(58, 52, 28);
        const Rgb spot = Rgb8(40, 40, 35);
        switch (table) {
        case 0: case 1: case 2: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.414, 0.359), z);
            Rgb c = MixRgb(belly, back, Smooth(0.15, 0.6, h));
            // Brown lips along the mouth line, from the tip to the corner.
            const double lip = Mix(-0.030, -0.0724, Frac(x, -0.499, -0.407));
            if (table != 0)
                c = MixRgb(c, Rgb8(150, 95, 30), 1.0 - Smooth(0.004, 0.010, std::fabs(z - lip)));
            // A darker saddle along the back and a dusky tail stock.
            c = MixRgb(c, MixRgb(back, Rgb8(120, 95, 20), 0.6), Smooth(0.85, 1.0, h) * 0.6);
            return MixRgb(c, MixRgb(back, dark, 0.35), Smooth(0.22, 0.34, x) * 0.7);
        }
        case 3: return FinColor(dark, Rgb8(30, 28, 18), Frac(z, 0.0791, 0.235), Frac(x, -0.0929, 0.0432), 4, 0.7);
        case 4: return MixRgb(back, dark, 0.5);
        case 5: return FinColor(Rgb8(240, 215, 90), Rgb8(200, 170, 50), Frac(-z, 0.0525, 0.224), Frac(x, -0.307, -0.186), 7, 0.8);
        case 6: return FinColor(dark, Rgb8(235, 205, 60), Frac(-z, 0.158, 0.232), Frac(x, -0.0942, -0.0141), 3, 0.75);
        case 7: return FinColor(dark, Rgb8(30, 28, 18), Frac(-z, 0.064, 0.235), Frac(x, 0.00215, 0.234), 6, 0.8);
        case 8: {
            const Rgb c = FinColor(dark, Rgb8(30, 28, 18), Frac(x, 0.274, 0.499), Frac(z, -0.181, 0.139), 9, 0.8);
            return MixRgb(MixRgb(back, dark, 0.3), c, Smooth(0.29, 0.34, x));
        }
        case 9: {
            // The eye in the front half of its dark patch.
            const double d = std::hypot((x + 0.421) / 0.017, (z + 0.019) / 0.018);
            if (d < 0.45)
                return Rgb8(8, 8, 12);
            if (d < 1.0)
                return MixRgb(Rgb8(230, 180, 60), Rgb8(150, 100, 30), Smooth(0.45, 1.0, d));
            return spot;
        }
        default: return back;
        }
    };
    return s;
}

// ===================================================================================
// Species 15: a short, deep, magenta fish with very large fins: a sail of a
// dorsal fin, an anal fin hanging from the whole belly, a round tail as long
// as the body, long thin pelvic ribbons and an upturned mouth.
// ===================================================================================

Species BuildSpecies15()
{
    // Line 1 (the dorsal midline) is given point by point; the other lines
    // share its columns.
    const double x[15] = {-0.428, -0.390, -0.354, -0.318, -0.281, -0.245, -0.208, -0.172,
                          -0.136, -0.0993, -0.0627, -0.0259, 0.0114, 0.0480, 0.0756};
    const double zt[15] = {0.107, 0.122, 0.137, 0.147, 0.153, 0.157, 0.159, 0.159,
                           0.157, 0.151, 0.141, 0.132, 0.131, 0.129, 0.124};
    const double zb[15] = {0.00152, -0.008, -0.015, -0.019, -0.0215, -0.0219, -0.021, -0.019,
                           -0.015, -0.010, -0.003, 0.004, 0.009, 0.012, 0.013};
    const double w[15] = {0.0391, 0.043, 0.046, 0.0468, 0.0466, 0.0455, 0.043, 0.040,
                          0.036, 0.032, 0.027, 0.022, 0.017, 0.013, 0.010};
    // Lines 1 to 6: height share and width share. At column 0, line 3 is the
    // top of the lower head and line 4 the bottom of the upper head.
    const double zr[6] = {1.0, 0.88, 0.7251, 0.344, 0.12, 0.0};
    const double yr[6] = {0.0, 0.75, 1.0, 0.97, 0.62, 0.0};
    const double xr[6] = {0.0, 0.0005, 0.001, 0.001, 0.0005, 0.0};
    Part body = Grid("body", 6, 15, [&](int r, int k) {
        const double bulge = k == 14 ? 0.0025 * yr[r] : 0.0;
        return Vec3{x[k] + xr[r] + bulge, -w[k] * yr[r], Mix(zb[k], zt[k], zr[r])};
    });
    GridNormals(body.rings);
    auto column0 = [&](int line) { return body.rings[line - 1][0].p; };

    // The heads, points from the snout back to column 0: the upper head's
    // lines end on body lines 4, 3, 2 and 1, the lower head's on 6, 5, 4 and
    // 3. The lower jaw juts out under the snout.
    Part upperHead = Grid("upper head", 4, 7, [&](int r, int c) {
        const Vec3 e = column0(4 - r);
        const double a = r / 3.0 * kPi / 2, t = c / 6.0;
        const Vec3 tip{-0.486 + 0.006 * r, -0.008 * std::cos(a), Mix(0.060, 0.072, std::sin(a))};
        return Vec3{Mix(tip.x, e.x, Ease(t) * 0.5 + t * 0.5), Mix(tip.y, e.y, std::sin(t * kPi / 2)),
                    Mix(tip.z, e.z, std::sin(t * kPi / 2))};
    });
    GridNormals(upperHead.rings);
    Part lowerHead = Grid("lower head", 4, 8, [&](int r, int c) {
        const Vec3 e = column0(6 - r);
        const double a = (3 - r) / 3.0 * kPi / 2, t = c / 7.0;
        const Vec3 tip{-0.5 + 0.010 * (3 - r) / 3.0, -0.007 * std::cos(a), Mix(0.058, 0.030, std::sin(a))};
        return Vec3{Mix(tip.x, e.x, Ease(t) * 0.5 + t * 0.5), Mix(tip.y, e.y, std::sin(t * kPi / 2)),
                    Mix(tip.z, e.z, std::sin(t * kPi / 2))};
    });
    GridNormals(lowerHead.rings);

    // Dorsal sail: the edge fans out from two points on the back.
    std::vector<Vec3> dorsalBase;
    for (int i = 0; i < 23; ++i)
        dorsalBase.push_back(i < 12 ? Vec3{-0.163, -0.00025, 0.157} : Vec3{-0.0657, -0.00025, 0.135});
    Part dorsalFin = Fin("dorsal fin", dorsalBase,
                         SampleCurve({{-0.160, -0.00762, 0.200}, {-0.120, -0.00762, 0.290},
                                      {-0.030, -0.00762, 0.350}, {0.080, -0.00762, 0.362},
                                      {0.190, -0.00762, 0.330}, {0.258, -0.00762, 0.262},
                                      {0.272, -0.00762, 0.190}},
                                     23),
                         false, {0, -1, 0});
    FitXZ(dorsalFin, -0.163, 0.275, 0.135, 0.367);
    for (int i = 0; i < 23; ++i)
        dorsalFin.rings[1][i].p = dorsalBase[i];
    // Pectorals: a short upright root behind the head, a rounded fan.
    Part pectoral = Fin("pectoral fins", Polyline({{-0.33, -0.0357, 0.066}, {-0.33, -0.0357, 0.024}}, 20),
                        SampleCurve({{-0.329, -0.058, 0.078}, {-0.300, -0.096, 0.070},
                                     {-0.258, -0.109, 0.044}, {-0.232, -0.094, 0.016},
                                     {-0.262, -0.060, 0.00428}},
                                    20),
                        false, {0, -1, 0});
    FitXZ(pectoral, -0.329, -0.230, 0.00428, 0.078);
    FitY(pectoral, 0.0357, 0.109);
    SheetNormals(pectoral, {0, -1, 0.2});
    // Pelvic ribbons: two long lines hanging back and down from the belly.
    Part pelvic{"pelvic fins",
                {RingOf(SampleCurve({{-0.339, -0.00828, -0.00358}, {-0.305, -0.018, -0.110},
                                     {-0.250, -0.034, -0.240}, {-0.200, -0.0465, -0.329}},
                                    10)),
                 RingOf(SampleCurve({{-0.318, -0.009, -0.005}, {-0.282, -0.018, -0.112},
                                     {-0.224, -0.033, -0.238}, {-0.183, -0.045, -0.322}},
                                    10))},
                {},
                {}};
    FitXZ(pelvic, -0.339, -0.183, -0.329, -0.00358);
    FitY(pelvic, 0.00828, 0.0465);
    SheetNormals(pelvic, {0, -1, 0});
    // Anal fin: line 1 along the belly over columns 4 to 13, line 5 the
    // lower edge, swept back toward the tail.
    const std::vector<Vec3> analEdge = SampleCurve({{-0.262, 0.00663, -0.080}, {-0.170, 0.00663, -0.220},
                                                    {-0.050, 0.00663, -0.330}, {0.080, 0.00663, -0.367},
                                                    {0.190, 0.00663, -0.330}, {0.238, 0.00663, -0.262}},
                                                   10);
    const double analT[5] = {0.0, 0.12, 0.40, 0.70, 1.0};
    Part anal = Grid("anal fin", 5, 10, [&](int r, int k) {
        const Vec3 root{x[4 + k], 0.00025, zb[4 + k] + 0.0005};
        Vec3 p = Lerp(root, analEdge[k], analT[r]);
        p.z -= 0.02 * std::sin(analT[r] * kPi); // the membrane bellies out a little
        return p;
    });
    FitXZ(anal, -0.281, 0.238, -0.367, 0.0126);
    FlatNormals(anal, {0, 1, 0});
    // Tail: a round fan from a short slanted root in the tail stock.
    Part tail = Fin("tail fin", Polyline({{0.072, -0.00025, 0.121}, {0.042, -0.00025, 0.014}}, 25),
                    SampleCurve({{0.100, -0.00669, 0.150}, {0.260, -0.00669, 0.200},
                                 {0.420, -0.00669, 0.190}, {0.495, -0.00669, 0.080},
                                 {0.490, -0.00669, -0.040}, {0.400, -0.00669, -0.120},
                                 {0.250, -0.00669, -0.128}, {0.100, -0.00669, -0.040}},
                                25),
                    false, {0, -1, 0});
    FitXZ(tail, 0.042, 0.5, -0.13, 0.205);
    const double ex0 = -0.456, ex1 = -0.415, ez0 = 0.053, ez1 = 0.093;
    Part eye{"eyes",
             {RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.0193, 6, true)),
              RingOf(EyeRing(ex0, ex1, ez0, ez1, -0.039, 6, true, 0.85)),
              RingOf(Repeat({(ex0 + ex1) / 2, -0.0422, (ez0 + ez1) / 2}, 7))},
             {},
             {}};
    EyeNormals(eye, {(ex0 + ex1) / 2, 0.0, (ez0 + ez1) / 2});

    Species s;
    s.number = 15;
    s.parts = {body, upperHead, lowerHead, dorsalFin, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.127, 0.982, 1.00, 1.22);
    AssignUv(p[1], 0.0292, 0.187, 1.09, 1.16);
    AssignUv(p[2], 0.00586, 0.152, 1.05, 1.13);
    AssignUv(p[3], 0.00586, 0.994, 1.50, 1.77);
    AssignUv(p[4], 0.639, 0.992, 1.89, 2.00);
    AssignUv(p[5], 0.756, 0.994, 1.25, 1.50);
    AssignUv(p[6], 0.00586, 0.744, 1.23, 1.50);
    AssignUv(p[7], 0.00586, 0.626, 1.77, 2.00);
    AssignUv(p[8], 0.639, 0.855, 1.77, 1.88);
    s.paintOrder = {2, 1, 0, 3, 4, 5, 6, 7, 8};
    s.ground = Rgb8(150, 30, 85);

    std::vector<Vec2> dorsal, ventral;
    for (int k = 0; k < 15; ++k) {
        dorsal.push_back({x[k], zt[k]});
        ventral.push_back({x[k], zb[k]});
    }
    const Part eyePart = p[8];
    s.color = [dorsal, ventral, eyePart](int table, double x, double z) -> Rgb {
        const Rgb back = Rgb8(120, 22, 72), flank = Rgb8(165, 36, 96), belly = Rgb8(210, 84, 122);
        const Rgb fin = Rgb8(175, 35, 125), sheen = Rgb8(120, 70, 200);
        switch (table) {
        case 0: case 1: case 2: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.428, 0.0756), z);
            Rgb c = MixRgb(belly, flank, Smooth(0.05, 0.45, h));
            c = MixRgb(c, back, Smooth(0.65, 0.95, h));
            // A bluish sheen along the upper flank.
            return MixRgb(c, sheen, 0.25 * (1.0 - Smooth(0.05, 0.2, std::fabs(h - 0.62))) * Smooth(-0.36, -0.3, x));
        }
        case 3: {
            // Rays fan out from the two base points.
            const double dx = x + 0.11, dz = z - 0.146;
            return FinColor(fin, sheen, Frac(std::hypot(dx, dz), 0.0, 0.26), std::atan2(dz, dx) / kPi, 12, 0.7);
        }
        case 4: return FinColor(Rgb8(205, 90, 150), Rgb8(230, 150, 190), Frac(x, -0.329, -0.230), Frac(z, 0.004, 0.078), 5, 0.8);
        case 5: return FinColor(fin, Rgb8(240, 240, 245), Frac(-z, 0.0036, 0.329), 0.0, 0, 0.75);
        case 6: return FinColor(fin, sheen, Frac(-z, -0.0126, 0.367), Frac(x, -0.281, 0.238), 11, 0.65);
        case 7: {
            const double dx = x - 0.057, dz = z - 0.067;
            return FinColor(fin, sheen, Frac(std::hypot(dx, dz), 0.0, 0.44), std::atan2(dz, dx) / kPi, 16, 0.7);
        }
        case 8: return EyeColor(eyePart, x, z, Rgb8(190, 60, 40), Rgb8(95, 20, 55));
        default: return fin;
        }
    };
    return s;
}

} // namespace fishgen
