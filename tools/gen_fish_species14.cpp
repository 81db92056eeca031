// Species 14: a long smooth swimmer with a rounded head, a pair of side
// flippers and horizontal tail flukes; slate blue above, pale below.
#include "tools/gen_fish.h"

#include <algorithm>

namespace fishgen {

Species BuildSpecies14()
{
    // The midlines, one point per body column. The back rises to a low hump
    // over the rear third; the belly dips under the front half and climbs
    // to the raised tail stock.
    std::vector<Vec2> dorsal, ventral;
    const double dz[20] = {0.1111, 0.1225, 0.1315, 0.1385, 0.1430, 0.1460, 0.1478, 0.1486, 0.1486, 0.1478,
                           0.1468, 0.1470, 0.1500, 0.1575, 0.1646, 0.1500, 0.1325, 0.1180, 0.1060, 0.0975};
    const double vz[20] = {0.0108, -0.0130, -0.0345, -0.0515, -0.0645, -0.0735, -0.0788, -0.0807,
                           -0.0790, -0.0742, -0.0668, -0.0570, -0.0450, -0.0310, -0.0165, -0.0020,
                           0.0150, 0.0320, 0.0470, 0.0602};
    for (int c = 0; c < 20; ++c) {
        const double xd = c <= 14 ? Mix(-0.3847, 0.1938, c / 14.0) : Mix(0.1938, 0.3774, (c - 14) / 5.0);
        const double xv = c <= 7 ? Mix(-0.3847, -0.0966, c / 7.0) : Mix(-0.0966, 0.4057, (c - 7) / 12.0);
        dorsal.push_back({xd, dz[c]});
        ventral.push_back({xv, vz[c]});
    }
    const std::vector<double> width = {0.638, 0.72, 0.82, 0.90, 0.96, 1.0, 1.0, 0.98, 0.95, 0.90,
                                       0.84, 0.76, 0.66, 0.56, 0.46, 0.36, 0.27, 0.20, 0.14, 0.10};
    // Line 3, just below the middle, is the widest.
    const std::vector<double> thetas = Degrees({0, 35, 70, 100, 140, 180});
    std::vector<double> bulge(20, 0.0);
    bulge[19] = 0.02984; // the flanks reach back past both seams at the tail stock
    const std::vector<Section> sections = BodySections(dorsal, ventral, width, 0.1033, thetas, bulge);
    Part body = Loft("body", sections, thetas);

    // Head: six lines of five points from the snout back to the joint; line k
    // ends on body line 5 - k. The snout's points lie on the midline, the
    // tip on line 3.
    Section tip{-0.488, 0.080, -0.488, 0.046, 0.0};
    Part head{"head", {}, {}, {}};
    {
        const std::vector<Section> cap = CapSections(sections[0], tip, 5, true, 0.8);
        for (int k = 0; k < 6; ++k) {
            Ring ring;
            for (const Section& s : cap)
                ring.push_back(At(SectionPoint(s, thetas[5 - k])));
            ring.front().p.y = 0.0;
            head.rings.push_back(ring);
        }
        head.rings[3].front().p = {-0.5, 0.0, 0.063};
        // The joint: exactly the body's first column.
        for (int k = 0; k < 6; ++k)
            head.rings[k].back().p = body.rings[5 - k].front().p;
        GridNormals(head.rings);
    }

    // Flippers: the outer contour out to the tip and back, and the root along
    // the flank.
    Part flipper{"flippers",
                 {RingOf({{-0.1158, -0.1108, 0.0233}, {-0.0930, -0.1420, -0.0040}, {-0.0640, -0.1790, -0.0390},
                          {-0.0360, -0.2150, -0.0740}, {-0.0120, -0.2500, -0.1060}, {0.0043, -0.2780, -0.1330},
                          {-0.0099, -0.2950, -0.1466}, {-0.0330, -0.2860, -0.1420}, {-0.0640, -0.2560, -0.1160},
                          {-0.0950, -0.2180, -0.0800}, {-0.1240, -0.1800, -0.0420}, {-0.1500, -0.1390, -0.0070},
                          {-0.1707, -0.1007, 0.0225}}),
                  RingOf(Polyline({{-0.1072, -0.0732, 0.0658}, {-0.1420, -0.0800, 0.0560},
                                   {-0.1788, -0.0848, 0.0377}},
                                  13))},
                 {},
                 {}};
    SheetNormals(flipper, {0, -0.3, 1});

    // Flukes: the outer contour in the plane z 0.073 round both lobes with the
    // notch between them; the root on the tail stock, its points taken three
    // times in a row so the strip fans out.
    std::vector<Vec3> contour;
    {
        const Vec3 lobe[11] = {{0.349, 0.0439, 0.073},  {0.372, 0.0760, 0.073}, {0.398, 0.1080, 0.073},
                               {0.428, 0.1390, 0.073},  {0.462, 0.1660, 0.073}, {0.488, 0.1819, 0.073},
                               {0.500, 0.1758, 0.073},  {0.494, 0.1250, 0.073}, {0.484, 0.0780, 0.073},
                               {0.472, 0.0400, 0.073},  {0.4614, 0.0110, 0.073}};
        for (const Vec3& p : lobe)
            contour.push_back(p);
        contour.push_back({0.4560, 0.0, 0.073});
        for (int i = 10; i >= 0; --i) {
            Vec3 p = MirrorY(lobe[i]);
            if (i == 5)
                p.y = -0.1792;
            contour.push_back(p);
        }
    }
    std::vector<Vec3> root;
    {
        const Vec3 stock[8] = {{0.3196, 0.0125, 0.0700}, {0.3170, 0.0090, 0.0640}, {0.3145, 0.0050, 0.0580},
                               {0.3115, 0.0, 0.0565},    {0.3145, -0.0050, 0.0580}, {0.3170, -0.0090, 0.0640},
                               {0.3196, -0.0125, 0.0700}, {0.3196, -0.0125, 0.0730}};
        for (int i = 0; i < 8; ++i)
            for (int k = 0; k < (i < 7 ? 3 : 2); ++k)
                root.push_back(stock[i]);
    }
    Part flukes{"flukes", {RingOf(contour), RingOf(root)}, {}, {}};
    FlatNormals(flukes, {0, 0, 1});

    Species s;
    s.number = 14;
    s.parts = {body, head, flipper, flukes};
    Part* p = s.parts.data();
    // Body and head share one side projection: x along u, z along v.
    AssignUv(p[0], 0.1291, 0.9931, 1.0067, 1.3946);
    AssignUv(p[1], 0.0059, 0.1291, 1.1514, 1.31);
    AssignUv(p[2], 0.4755, 0.9586, 1.569, 1.7239);
    AssignUv(p[3], 0.0059, 0.2813, 1.4668, 1.9945, 1);
    s.paintOrder = {0, 1, 2, 3};
    const Rgb back = Rgb8(88, 110, 138), belly = Rgb8(218, 226, 236);
    s.ground = back;
    s.color = [dorsal, ventral, back, belly](int table, double x, double z) -> Rgb {
        switch (table) {
        case 0: {
            const double h = HeightIn(dorsal, ventral, std::clamp(x, -0.3847, 0.4057), z);
            // Counter-shaded, the border between back and belly sweeping up
            // toward the tail, with a pale blaze along the flank.
            const double edge = 0.40 + 0.12 * Frac(x, -0.38, 0.40);
            Rgb c = MixRgb(belly, back, Smooth(edge - 0.08, edge + 0.10, h));
            const double blaze = (1.0 - Smooth(0.0, 0.06, std::fabs(h - edge - 0.16))) *
                                 Smooth(-0.30, -0.15, x) * (1.0 - Smooth(0.05, 0.20, x));
            return MixRgb(c, Rgb8(150, 168, 190), blaze * 0.6);
        }
        case 1: {
            // The rounded head: an eye behind the snout, the mouth line below it.
            const double ex = -0.452, ez = 0.071;
            const double d = std::sqrt((x - ex) * (x - ex) + (z - ez) * (z - ez) * 1.6);
            if (d < 0.0075)
                return Rgb8(12, 14, 20);
            if (d < 0.0105)
                return Rgb8(60, 70, 84);
            if (std::fabs(z - (0.047 + 0.12 * (x + 0.5))) < 0.0035 && x < -0.43)
                return Rgb8(40, 46, 58);
            return MixRgb(belly, back, Smooth(0.055, 0.085, z));
        }
        case 2: return MixRgb(MixRgb(back, Rgb8(0, 0, 0), 0.12), Rgb8(60, 76, 98), Smooth(-0.05, -0.14, z));
        case 3: return MixRgb(MixRgb(back, belly, 0.12), Rgb8(58, 72, 92), Smooth(0.40, 0.50, x));
        default: return back;
        }
    };
    return s;
}

} // namespace fishgen
