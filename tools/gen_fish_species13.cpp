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

} // namespace fishgen
