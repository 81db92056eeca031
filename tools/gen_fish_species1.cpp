// Species 1: a tall disc-shaped fish with a small pointed mouth, long dorsal
// and anal fins, trailing ventral fins and a fan tail; turquoise with orange
// vertical stripes.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

namespace {

// A ring of `count` points round an eye's axis (parallel to y), centred at
// (cx, cz) with radii (rx, rz), starting at the bottom.
std::vector<Vec3> EyeLoop(double cx, double cz, double rx, double rz, double y, int count)
{
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count;
        out.push_back({cx + rx * std::sin(a), y, cz - rz * std::cos(a)});
    }
    return out;
}

} // namespace

Species BuildSpecies1()
{
    const std::vector<Vec2> dorsal = Row({{-0.340, 0.157}, {-0.340, 0.157}, {-0.314, 0.201}, {-0.271, 0.252},
                                          {-0.227, 0.290}, {-0.173, 0.308}, {-0.119, 0.319}, {-0.066, 0.321},
                                          {-0.012, 0.318}, {0.042, 0.312}, {0.095, 0.280}, {0.149, 0.217},
                                          {0.204, 0.114}, {0.256, 0.088}});
    const std::vector<Vec2> ventral = Row({{-0.340, -0.138}, {-0.317, -0.164}, {-0.297, -0.185},
                                           {-0.259, -0.232}, {-0.223, -0.256}, {-0.173, -0.278},
                                           {-0.121, -0.297}, {-0.066, -0.331}, {-0.012, -0.344},
                                           {0.048, -0.341}, {0.122, -0.304}, {0.185, -0.236},
                                           {0.228, -0.139}, {0.252, -0.042}});
    const std::vector<double> width = {0.42, 0.62, 0.76, 0.87, 0.95, 1.0, 1.0,
                                       0.97, 0.92, 0.85, 0.72, 0.56, 0.40, 0.26};
    // The face: the flanks reach forward of the forehead to the pointed
    // mouth; the tail root rounds off behind both outlines.
    std::vector<double> bulge(14, 0.0);
    bulge[0] = -0.0705;
    bulge[1] = -0.030;
    bulge[13] = 0.0143;
    const std::vector<double> rings = Angles(0, 180, 9);
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.0685, rings, bulge), rings);

    // Lips: the mouth edge and the chin (lower) or the snout above (upper),
    // four points back from the front.
    Part lower{"lower lip",
               {RingOf({{-0.4205, -0.0080, -0.0454}, {-0.4080, -0.0190, -0.0462}, {-0.3940, -0.0270, -0.0474},
                        {-0.3811, -0.0319, -0.0485}}),
                RingOf({{-0.4218, 0.0, -0.0484}, {-0.4120, -0.0120, -0.0620}, {-0.3980, -0.0210, -0.0740},
                        {-0.3850, -0.0260, -0.0815}})},
               {},
               {}};
    GridNormals(lower.rings);
    Part upper{"upper lip",
               {RingOf({{-0.4203, 0.0, -0.0322}, {-0.4110, -0.0150, -0.0200}, {-0.4000, -0.0240, -0.0080},
                        {-0.3891, -0.0300, 0.0031}}),
                RingOf({{-0.4202, 0.0, -0.0421}, {-0.4100, -0.0170, -0.0440}, {-0.3990, -0.0270, -0.0465},
                        {-0.3900, -0.0319, -0.0485}})},
               {},
               {}};
    GridNormals(upper.rings);

    // Dorsal and anal fins: outer edge and base, one point per body ring.
    Part frontDorsal{"front dorsal",
                     {RingOf({{-0.2009, -0.0002, 0.3713}, {-0.1250, -0.0008, 0.4550}, {-0.0400, -0.0014, 0.4969},
                              {0.0537, -0.0018, 0.4700}}),
                      RingOf({{-0.2302, -0.0008, 0.2816}, {-0.1500, -0.0010, 0.3000}, {-0.0700, -0.0012, 0.3124},
                              {0.0000, -0.0014, 0.3110}})},
                     {},
                     {}};
    FlatNormals(frontDorsal, {0, -1, 0});
    Part rearDorsal{"rear dorsal",
                    {RingOf({{-0.0703, -0.0005, 0.4928}, {0.0200, -0.0015, 0.4700}, {0.1050, -0.0025, 0.4150},
                             {0.1800, -0.0035, 0.3400}, {0.2450, -0.0030, 0.2650}, {0.2950, -0.0020, 0.2000},
                             {0.3215, 0.0002, 0.1620}}),
                     RingOf({{-0.0600, -0.0005, 0.3124}, {0.0380, -0.0010, 0.3050}, {0.0900, -0.0012, 0.2750},
                             {0.1420, -0.0014, 0.2150}, {0.1900, -0.0012, 0.1450}, {0.2200, -0.0008, 0.1100},
                             {0.2450, -0.0005, 0.0966}})},
                    {},
                    {}};
    FlatNormals(rearDorsal, {0, -1, 0});
    Part frontAnal{"front anal",
                   {RingOf({{-0.1257, -0.0002, -0.2885}, {-0.0700, 0.0002, -0.3180}, {-0.0100, 0.0006, -0.3332},
                            {0.0500, 0.0008, -0.3300}}),
                    RingOf({{-0.0799, 0.0002, -0.3454}, {-0.0150, 0.0005, -0.3850}, {0.0600, 0.0008, -0.4086},
                            {0.1466, 0.0010, -0.3800}})},
                   {},
                   {}};
    FlatNormals(frontAnal, {0, 1, 0});
    Part rearAnal{"rear anal",
                  {RingOf({{0.0352, -0.0002, -0.3300}, {0.1100, 0.0005, -0.2950}, {0.1700, 0.0012, -0.2300},
                           {0.2100, 0.0020, -0.1400}, {0.2324, 0.0025, -0.0470}}),
                   RingOf({{0.1312, -0.0002, -0.3956}, {0.2100, 0.0005, -0.3600}, {0.2700, 0.0012, -0.2800},
                           {0.3100, 0.0020, -0.1800}, {0.3343, 0.0025, -0.0800}})},
                  {},
                  {}};
    FlatNormals(rearAnal, {0, 1, 0});

    // Pectoral fin: sixteen points round the fan, eight on its root, each
    // root point stored twice (the part reads it as i / 2).
    Part pectoral{"pectoral", {}, {}, {}};
    {
        const std::vector<Vec3> outline = SampleCurve({{-0.1180, -0.1701, 0.0195}, {-0.0950, -0.2000, 0.0256},
                                                       {-0.0650, -0.2260, -0.0200}, {-0.0466, -0.2150, -0.0700},
                                                       {-0.0600, -0.1700, -0.1150}, {-0.0900, -0.1100, -0.1250},
                                                       {-0.1200, -0.0598, -0.1100}},
                                                      16);
        const std::vector<Vec3> root = Polyline({{-0.1848, -0.0386, -0.0536}, {-0.1600, -0.0428, -0.0750},
                                                 {-0.1300, -0.0302, -0.0950}},
                                                8);
        std::vector<Vec3> inner;
        for (int i = 0; i < 16; ++i)
            inner.push_back(root[i / 2]);
        pectoral.rings = {RingOf(outline), RingOf(inner)};
        SheetNormals(pectoral, {0, -1, 0.3});
    }

    // Ventral fins: long narrow ribbons trailing down and back.
    Part ventralFin{"ventral",
                    {RingOf({{-0.2523, -0.0191, -0.2179}, {-0.2150, -0.0600, -0.3150}, {-0.1700, -0.1000, -0.4100},
                             {-0.1200, -0.1402, -0.5000}, {-0.0719, -0.1250, -0.4700}}),
                     RingOf({{-0.2279, -0.0211, -0.2079}, {-0.1900, -0.0550, -0.2950}, {-0.1480, -0.0900, -0.3850},
                             {-0.1050, -0.1250, -0.4650}, {-0.0800, -0.1200, -0.4500}})},
                    {},
                    {}};
    SheetNormals(ventralFin, {0, -1, 0});

    // Tail: a rounded fan, twenty points round its edge, ten at its root.
    Part tail{"tail", {}, {}, {}};
    {
        std::vector<Vec3> outline = SampleCurve({{0.3197, -0.0002, 0.1270}, {0.3700, -0.0006, 0.1499},
                                                 {0.4050, -0.0009, 0.1050}, {0.4210, -0.0012, 0.0180},
                                                 {0.4050, -0.0012, -0.0700}, {0.3650, -0.0010, -0.1133},
                                                 {0.3300, -0.0008, -0.0980}},
                                                20);
        const std::vector<Vec3> root = Polyline({{0.2449, -0.0002, 0.0858}, {0.2599, -0.0004, 0.0200},
                                                 {0.2436, -0.0006, -0.0350}},
                                                10);
        std::vector<Vec3> inner;
        for (int i = 0; i < 20; ++i)
            inner.push_back(root[i / 2]);
        tail.rings = {RingOf(outline), RingOf(inner)};
        FlatNormals(tail, {0, -1, 0});
    }

    // Eyes: the pupil's four points (each taken by two rings), the iris ring
    // and the rim, closed by repeating the first ring.
    Part eye{"eye", {}, {}, {}};
    {
        const double cx = -0.31015, cz = 0.04505;
        std::vector<Vec3> pupil = EyeLoop(cx, cz, 0.0125, 0.0128, -0.0732, 4);
        pupil.front() = {-0.3096, -0.0732, 0.0321};
        std::vector<Vec3> inner, iris = EyeLoop(cx, cz, 0.0240, 0.0248, -0.0705, 8),
                                 rim = EyeLoop(cx, cz, 0.03465, 0.03605, -0.0494, 8);
        iris.front() = {-0.3095, -0.0705, 0.0203};
        for (int i = 0; i < 9; ++i)
            inner.push_back(pupil[(i / 2) % 4]);
        iris.push_back(iris.front());
        rim.push_back(rim.front());
        eye.rings = {RingOf(inner), RingOf(iris), RingOf(rim)};
        EyeNormals(eye, {cx, -0.03, cz});
    }

    Species s;
    s.number = 1;
    // The +y fins and eye are drawn from the same tables, mirrored.
    s.parts = {body, lower, upper, frontDorsal, rearDorsal, pectoral, ventralFin, frontAnal, rearAnal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0220, 0.9941, 1.0141, 1.4899);
    AssignUv(p[1], 0.0059, 0.0643, 1.2020, 1.2279);
    AssignUv(p[2], 0.0080, 0.0528, 1.2256, 1.2626);
    AssignUv(p[3], 0.0202, 0.2822, 1.5070, 1.6064);
    AssignUv(p[4], 0.5424, 0.9941, 1.7664, 1.9949);
    AssignUv(p[5], 0.0059, 0.3776, 1.7731, 1.9084, 1);
    AssignUv(p[6], 0.0059, 0.2038, 1.6143, 1.7644);
    AssignUv(p[7], 0.0059, 0.3713, 1.9165, 1.9971);
    AssignUv(p[8], 0.5472, 0.9847, 1.5040, 1.7589);
    AssignUv(p[9], 0.2949, 0.5378, 1.5033, 1.6834);
    AssignUv(p[10], 0.2168, 0.3578, 1.6904, 1.7637);
    // Body first: the lips' small regions lie on its face and win there.
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Rgb back = Rgb8(28, 146, 160), belly = Rgb8(110, 210, 204), stripe = Rgb8(236, 124, 38);
    const Rgb fin = Rgb8(52, 136, 150), finEdge = Rgb8(236, 140, 60);
    s.ground = back;
    const Part eyePart = p[10];
    s.color = [=](int table, double x, double z) -> Rgb {
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.34, 0.256), z);
            Rgb c = MixRgb(belly, back, Smooth(0.25, 0.85, h));
            // Six wavy orange stripes from forehead to tail root.
            const double wave = x + 0.012 * std::sin(z * 40.0);
            const double phase = (wave + 0.33) / 0.105;
            const double band = std::fabs(phase - std::floor(phase) - 0.5);
            if (wave > -0.33 && wave < 0.30)
                c = MixRgb(c, stripe, 1.0 - Smooth(0.14, 0.22, band));
            // A dark edge along the outlines.
            return MixRgb(c, Rgb8(18, 90, 110), Smooth(0.92, 1.0, h) + (1.0 - Smooth(0.0, 0.06, h)) * 0.6);
        }
        case 1: case 2: return Rgb8(210, 150, 110);
        case 3: case 4: return FinColor(fin, finEdge, Frac(z, table == 3 ? 0.28 : 0.10, 0.50), Frac(x, -0.23, 0.32), 7, 0.75);
        case 5: return FinColor(Rgb8(120, 200, 200), Rgb8(200, 235, 230), 0.5, Frac(x, -0.19, -0.04), 5, 0.9);
        case 6: return FinColor(fin, finEdge, Frac(-z, 0.2, 0.5), 0.5, 0, 0.7);
        case 7: case 8: return FinColor(fin, finEdge, Frac(-z, 0.29, 0.41), Frac(x, -0.13, 0.33), 7, 0.75);
        case 9: {
            const double f = Frac(x, 0.24, 0.42);
            return FinColor(fin, finEdge, f, Frac(z, -0.11, 0.15), 9, 0.7);
        }
        case 10: return EyeColor(eyePart, x, z, Rgb8(230, 120, 40), Rgb8(20, 100, 110));
        default: return back;
        }
    };
    return s;
}

} // namespace fishgen
