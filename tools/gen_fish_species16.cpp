// Species 16: a round, deep-bodied orange fish with a high back and no
// dorsal fin, bulging eyes, three pairs of fins and a double tail.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

Species BuildSpecies16()
{
    // Midlines: the back rises to its crest at point 12, the belly sinks to
    // its lowest at point 13; both close at the tail root.
    std::vector<Vec2> dorsal, ventral;
    for (int c = 0; c < 23; ++c) {
        const double t = c / 22.0;
        const double xd = Mix(-0.460, 0.286, t);
        const double xv = Mix(-0.468, 0.286, t);
        const double ad = c <= 12 ? std::sin(kPi / 2 * c / 12.0) : std::cos(kPi / 2 * (c - 12) / 10.0);
        const double av = c <= 13 ? std::sin(kPi / 2 * c / 13.0) : std::cos(kPi / 2 * (c - 13) / 9.0);
        dorsal.push_back({xd, c <= 12 ? Mix(0.143, 0.298, ad) : Mix(0.108, 0.298, ad)});
        ventral.push_back({xv, c <= 13 ? Mix(-0.0173, -0.175, av) : Mix(0.108, -0.175, av)});
    }
    dorsal[12] = {-0.122, 0.298};
    ventral[13] = {-0.0395, -0.175};
    std::vector<double> width;
    for (int c = 0; c < 23; ++c) {
        const double t = c / 22.0;
        width.push_back(std::max(0.05, std::sin(kPi * std::min(1.0, 0.18 + t * 0.9))));
    }
    width[22] = 0.0;
    const std::vector<double> thetas = Degrees({0, 40, 75, 105, 140, 180});
    Part body = Loft("body", BodySections(dorsal, ventral, width, 0.149, thetas), thetas);

    // Upper face: four rings from low to high, each from the front midline
    // round to the side of the head.
    Part face{"upper face", {}, {}, {}};
    for (int j = 0; j < 4; ++j) {
        const double t = j / 3.0;
        const double z = Mix(-0.0139, 0.143, t);
        const double w = 0.113 * std::sqrt(std::max(0.0, 1.0 - std::pow(2 * t - 1, 2))) * 0.901 + 0.017;
        const double front = -0.5 + 0.03 * std::pow(2 * t - 1, 2);
        std::vector<Vec3> ring;
        for (int i = 0; i < 7; ++i) {
            const double phi = kPi / 2 * i / 6.0;
            ring.push_back({Mix(front, -0.428, 1 - std::cos(phi)), -w * std::sin(phi), z});
        }
        face.rings.push_back(RingOf(ring));
    }
    GridNormals(face.rings);
    // Chin: the midline profile below the mouth, and a line along the face's
    // lowest ring.
    Part chin{"chin",
              {RingOf(Polyline({{-0.499, 0.0, 0.0569}, {-0.490, 0.0, 0.020}, {-0.468, 0.0, -0.0173}}, 6)),
               RingOf({{-0.480, -0.030, 0.0400}, {-0.472, -0.060, 0.028}, {-0.465, -0.0801, 0.010}, {-0.458, -0.078, 0.003}, {-0.450, -0.074, -0.004}, {-0.443, -0.070, -0.0100}})},
              {},
              {}};
    GridNormals(chin.rings);

    auto makeFin = [](const std::string& name, const std::vector<Vec3>& edge, const std::vector<Vec3>& root, int n,
                  Box box, double inner, double outer, Vec3 toward) {
        Part p{name, {RingOf(SampleCurve(edge, n)), RingOf(Polyline(root, n))}, {}, {}};
        FitXZ(p, box.x0, box.x1, box.z0, box.z1);
        FitY(p, inner, outer);
        SheetNormals(p, toward);
        return p;
    };
    Part pectoral = makeFin("pectoral", {{-0.19, -0.12, -0.04}, {-0.16, -0.22, -0.07}, {-0.12, -0.27, -0.11},
                                     {-0.09, -0.24, -0.14}, {-0.08, -0.12, -0.12}},
                        {{-0.198, -0.10, -0.0332}, {-0.14, -0.095, -0.06}, {-0.09, -0.0932, -0.09}}, 23,
                        {-0.198, -0.0781, 0, 0, -0.141, -0.0332}, 0.0932, 0.27, {0, -1, -0.3});
    Part pelvic = makeFin("pelvic", {{-0.071, -0.03, -0.16}, {-0.03, -0.07, -0.24}, {0.03, -0.0962, -0.297},
                                 {0.07, -0.07, -0.26}, {0.0876, -0.03, -0.17}},
                      {{-0.06, -0.03, -0.153}, {0.0, -0.0245, -0.16}, {0.08, -0.03, -0.155}}, 19,
                      {-0.071, 0.0876, 0, 0, -0.297, -0.153}, 0.0245, 0.0962, {0, -1, -0.2});
    Part anal = makeFin("anal", {{0.15, -0.01, -0.03}, {0.22, -0.04, -0.02}, {0.30, -0.0512, 0.0}, {0.26, -0.03, 0.0268}},
                    {{0.145, -0.006, -0.02}, {0.20, -0.006, 0.0}, {0.25, -0.006, 0.02}}, 10,
                    {0.145, 0.30, 0, 0, -0.0321, 0.0268}, 0.00582, 0.0512, {0, -1, 0});
    // Tail: one lobe spreading from the tail root up, out to the side and
    // back, then down; the other lobe is its mirror.
    Part tail{"tail",
              {RingOf(SampleCurve({{0.20, -0.02, 0.151}, {0.38, -0.12, 0.14}, {0.50, -0.231, 0.05},
                                   {0.46, -0.18, -0.06}, {0.38, -0.10, -0.193}, {0.154, 0.0, -0.12}},
                                  35)),
               RingOf(Polyline({{0.27, 0.0, 0.13}, {0.286, 0.0, 0.108}, {0.27, 0.0, 0.0}, {0.24, 0.0, -0.10}}, 35))},
              {},
              {}};
    FitXZ(tail, 0.154, 0.5, -0.193, 0.151);
    for (Ring& r : tail.rings)
        for (Point& p : r)
            p.p.y = std::min(p.p.y, 0.0000056);
    SheetNormals(tail, {0, -1, 0});

    // Eyes: a base ring on the head, a raised ring and the dome's pole.
    Part eye{"eye", {}, {}, {}};
    {
        const double cx = -0.3705, cz = 0.08735;
        std::vector<Vec3> base, mid;
        for (int i = 0; i < 7; ++i) {
            const double a = 2 * kPi * (i % 6) / 6.0;
            base.push_back({cx + 0.03984 * std::sin(a), -0.0868, cz + 0.03365 * std::cos(a)});
            mid.push_back({cx + 0.024 * std::sin(a), -0.108, cz + 0.024 * std::cos(a)});
        }
        eye.rings = {RingOf(base), RingOf(mid), RingOf(Repeat({cx, -0.121, cz}, 7))};
        EyeNormals(eye, {cx, -0.07, cz});
    }

    Species s;
    s.number = 16;
    s.parts = {body, face, chin, pectoral, pelvic, anal, tail, eye};
    Part* p = s.parts.data();
    AssignUv(p[0], 0.0059, 0.888, 1.0, 1.63);
    AssignUv(p[1], 0.00586, 0.154, 1.24, 1.43);
    AssignUv(p[2], 0.00658, 0.125, 1.21, 1.31);
    AssignUv(p[3], 0.271, 0.653, 1.76, 1.99, 1);
    AssignUv(p[4], 0.00586, 0.259, 1.77, 1.99);
    AssignUv(p[5], 0.00586, 0.306, 1.64, 1.75);
    AssignUv(p[6], 0.729, 0.994, 1.64, 1.99);
    AssignUv(p[7], 0.318, 0.422, 1.64, 1.75);
    // The first point of the back line keeps its stated normal and texture
    // coordinate.
    p[0].rings[0][0].n = Vec3{-0.911, 0, 0.413} * (1.0 / Length({-0.911, 0, 0.413}));
    p[0].rings[0][0].u = 0.0511;
    p[0].rings[0][0].v = 1.43;
    s.paintOrder = {0, 1, 2, 3, 4, 5, 6, 7};
    const Rgb back = Rgb8(236, 108, 26), belly = Rgb8(255, 226, 190), fin = Rgb8(246, 150, 70);
    s.ground = back;
    const Part eyePart = p[7];
    s.color = [=](int table, double x, double z) -> Rgb {
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.468, 0.286), z);
            Rgb c = MixRgb(belly, back, Smooth(0.2, 0.7, h));
            return MixRgb(c, Rgb8(200, 70, 20), Smooth(0.85, 1.0, h) * 0.6);
        }
        case 1: case 2: return MixRgb(belly, back, Smooth(0.0, 0.08, z));
        case 3: case 4: case 5: return FinColor(fin, Rgb8(255, 214, 170), 0.6, Frac(x, -0.2, 0.3), 6, 0.85);
        case 6: return FinColor(fin, Rgb8(255, 224, 190), Frac(x, 0.2, 0.5), Frac(z, -0.19, 0.15), 10, 0.7);
        case 7: return EyeColor(eyePart, x, z, Rgb8(40, 30, 20), Rgb8(230, 140, 60));
        default: return back;
        }
    };
    return s;
}

} // namespace fishgen
