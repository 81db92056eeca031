// The plant pictures of the Plants Settings dialog's picture sheet: one view
// per plant kind 0..16 as the tank shows it from the front (the model's shape,
// and the colours of the texture the plant pass binds for it, under the
// tank's light), standing on the cell's floor.
#include "platform/Rand.h"
#include "tools/Painter.h"
#include "tools/SheetCells.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rand01()
{
    return (CrtRand() % 1000) / 1000.0;
}

Point Along(Point from, double degrees, double length)
{
    // 0 degrees points straight up; positive leans right.
    const double a = degrees * kPi / 180.0;
    return {from.x + std::sin(a) * length, from.y - std::cos(a) * length};
}

Color Lighter(const Color& c, double t) { return Mix(c, Rgb(255, 255, 255), t); }
Color Darker(const Color& c, double t) { return Mix(c, Rgb(0, 0, 0), t); }

// A pointed leaf from `base` in direction `degrees`, widest at `widest`
// (0..1 of its length), bending by `bend` degrees toward its tip.
Shape Leaf(Point base, double degrees, double length, double width, double widest = 0.4, double bend = 0.0)
{
    std::vector<Point> left;
    std::vector<Point> right;
    const int steps = 20;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double w = width * 0.5 * std::pow(std::sin(kPi * std::pow(t, std::log(0.5) / std::log(widest))), 0.8);
        const double angle = degrees + bend * t * t;
        const Point c = Along(base, angle, length * t);
        const double a = angle * kPi / 180.0;
        left.push_back({c.x - std::cos(a) * w, c.y - std::sin(a) * w});
        right.push_back({c.x + std::cos(a) * w, c.y + std::sin(a) * w});
    }
    std::vector<Point> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return Shape::Polygon(outline);
}

// The middle line of a leaf made by Leaf(), for its midrib.
std::vector<Point> LeafMidline(Point base, double degrees, double length, double bend, double upTo = 0.9)
{
    std::vector<Point> points;
    for (int i = 0; i <= 10; ++i) {
        const double t = upTo * i / 10.0;
        points.push_back(Along(base, degrees + bend * t * t, length * t));
    }
    return points;
}

// A curved stem from `base`: `segments` points bending by `bend` degrees in all.
std::vector<Point> Stem(Point base, double degrees, double length, double bend, int segments = 12)
{
    std::vector<Point> points{base};
    Point p = base;
    for (int i = 1; i <= segments; ++i) {
        const double angle = degrees + bend * i / segments;
        p = Along(p, angle, length / segments);
        points.push_back(p);
    }
    return points;
}

// Shaded from the base to the tip, with a pale midrib.
void FillLeaf(Canvas& c, Point base, double degrees, double length, double width, double widest, double bend,
              const Color& color, const Color& rib)
{
    const Point tip = Along(base, degrees + bend, length);
    c.Fill(Leaf(base, degrees, length, width, widest, bend), Paint::Linear(base, Darker(color, 0.2), tip, Lighter(color, 0.2)));
    c.Fill(Shape::Polyline(LeafMidline(base, degrees, length, bend), std::max(0.5, width * 0.08)), Paint(rib));
}

// An arrowhead leaf hanging from the end of its stalk at `at`: its tip points
// along `degrees`, its two back lobes reach behind the stalk's end.
void ArrowLeaf(Canvas& c, Point at, double degrees, double length, double width, const Color& color, const Color& vein)
{
    const Point tip = Along(at, degrees, length);
    const Point lobeL = Along(at, degrees - 150.0, length * 0.32);
    const Point lobeR = Along(at, degrees + 150.0, length * 0.32);
    const Point sideL = Along(Along(at, degrees, length * 0.25), degrees - 90.0, width * 0.5);
    const Point sideR = Along(Along(at, degrees, length * 0.25), degrees + 90.0, width * 0.5);
    const Point notch = Along(at, degrees, length * 0.05);
    c.Fill(Shape::Polygon({notch, lobeL, sideL, tip, sideR, lobeR}),
           Paint::Linear(lobeL, Darker(color, 0.15), tip, Lighter(color, 0.15)));
    c.Fill(Shape::Line(notch, tip, 0.7), Paint(vein));
    for (int k = 1; k <= 2; ++k) {
        const Point from = Along(notch, degrees, length * 0.2 * k);
        c.Fill(Shape::Line(from, Along(from, degrees - 55.0, width * 0.4), 0.5), Paint(vein));
        c.Fill(Shape::Line(from, Along(from, degrees + 55.0, width * 0.4), 0.5), Paint(vein));
    }
}

// A round leaf on the end of a stalk, seen at a slant: an ellipse with a
// notch where the stalk meets it and veins spreading from there.
void RoundLeaf(Canvas& c, Point center, double rx, double ry, double tilt, const Color& color, const Color& vein)
{
    const Shape leaf = Shape::Ellipse(center, rx, ry, tilt);
    c.Fill(leaf, Paint::Radial({center.x, center.y + ry * 0.3}, std::max(rx, ry) * 1.2, Lighter(color, 0.2), Darker(color, 0.15)));
    const double a = tilt * kPi / 180.0;
    const Point hub{center.x - std::sin(a) * ry * 0.1, center.y + std::cos(a) * ry * 0.1};
    for (int k = 0; k < 9; ++k) {
        const double v = 2.0 * kPi * k / 9.0;
        const Point rim{center.x + std::cos(v) * rx * 0.85 * std::cos(a) - std::sin(v) * ry * 0.85 * std::sin(a),
                        center.y + std::cos(v) * rx * 0.85 * std::sin(a) + std::sin(v) * ry * 0.85 * std::cos(a)};
        c.Fill(Shape::Line(hub, rim, 0.5), Paint(vein), Blend::Atop);
    }
}

// A long bud or closed flower on a stem's end, pointing along `degrees`.
void Bud(Canvas& c, Point at, double degrees, double length, double width, const Color& color, bool spiky)
{
    c.Fill(Leaf(at, degrees, length, width, 0.45), Paint::Linear(at, Darker(color, 0.2), Along(at, degrees, length), Lighter(color, 0.25)));
    if (spiky) {
        const Point top = Along(at, degrees, length);
        for (int k = -2; k <= 2; ++k)
            c.Fill(Shape::Line(Along(at, degrees, length * 0.75), Along(top, degrees + k * 14.0, length * 0.18), 0.6),
                   Paint(Lighter(color, 0.3)));
    }
}

// A flower cup open at the top: a green foot and a rim of petals.
void FlowerCup(Canvas& c, Point at, double degrees, double size, const Color& petals)
{
    const Point top = Along(at, degrees, size * 1.6);
    c.Fill(Leaf(at, degrees, size * 1.6, size * 1.3, 0.8), Paint(Rgb(95, 140, 70)));
    const Point left = Along(top, degrees - 90.0, size * 0.75);
    const Point right = Along(top, degrees + 90.0, size * 0.75);
    std::vector<Point> rim{Along(left, degrees + 180.0, size * 0.5), left};
    for (int k = 0; k < 4; ++k) {
        const double t = (k + 0.5) / 4.0;
        const Point on{left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t};
        rim.push_back(Along(on, degrees, size * (k % 2 ? 0.45 : 0.3)));
    }
    rim.push_back(right);
    rim.push_back(Along(right, degrees + 180.0, size * 0.5));
    c.Fill(Shape::Polygon(rim), Paint::Linear(Along(top, degrees + 180.0, size * 0.5), Darker(petals, 0.1), Along(top, degrees, size * 0.4),
                                              Lighter(petals, 0.35)));
}

void Pebble(Canvas& c, Point center, double rx, double ry, const Color& color)
{
    c.Fill(Shape::Ellipse(center, rx, ry), Paint::Radial({center.x - rx * 0.3, center.y - ry * 0.45}, rx * 1.3,
                                                         Lighter(color, 0.3), Darker(color, 0.3)));
}

// The ring plant's tuft: spear-tipped blades in three rings, the outer ones
// splayed low, the inner ones upright and tallest.
void RingTuft(Canvas& c, Point base, double height, const Color& color)
{
    const struct {
        double spread, reach;
    } rings[] = {{58.0, 0.62}, {26.0, 0.7}, {9.0, 1.0}};
    const int perRing = 6;
    for (const auto& ring : rings) {
        for (int i = 0; i < perRing; ++i) {
            const double t = i / (perRing - 1.0);
            const double angle = -ring.spread + 2.0 * ring.spread * t + (Rand01() - 0.5) * 6.0;
            const double length = height * ring.reach * (0.9 + 0.15 * Rand01());
            const Color shade = Mix(color, Lighter(color, 0.3), Rand01() * 0.6);
            const double bend = -angle * 0.12;
            const std::vector<Point> blade = LeafMidline(base, angle, length, bend, 1.0);
            // A thin stalk for six tenths of the length, then the spear tip.
            const Point spear = blade[6];
            c.Fill(Shape::Polyline({blade.begin(), blade.begin() + 7}, std::max(0.8, height * 0.016)), Paint(Darker(shade, 0.15)));
            c.Fill(Leaf(spear, angle + bend * 0.5, length * 0.42, std::max(2.2, height * 0.06), 0.4),
                   Paint::Linear(spear, Darker(shade, 0.1), blade.back(), Lighter(shade, 0.25)));
        }
    }
}

// A stalk of coral: a near-upright trunk with short branches rising along
// it, each branch forking once more, thinning and paling toward the tips.
void CoralStalk(Canvas& c, Point from, double degrees, double length, double width, const Color& base, const Color& tip)
{
    const std::vector<Point> trunk = Stem(from, degrees, length, (Rand01() - 0.5) * 10.0, 8);
    c.Fill(Shape::Polyline(trunk, width), Paint::Linear(from, base, trunk.back(), tip));
    for (size_t k = 2; k < trunk.size(); ++k) {
        const double side = (k % 2 ? 1.0 : -1.0);
        const double t = static_cast<double>(k) / (trunk.size() - 1);
        const double angle = degrees + side * (24.0 + 14.0 * Rand01());
        const double reach = length * (0.22 + 0.12 * Rand01()) * (1.1 - 0.4 * t);
        const std::vector<Point> branch = Stem(trunk[k], angle, reach, -side * 8.0, 3);
        const Color shade = Mix(base, tip, 0.4 + 0.6 * t);
        c.Fill(Shape::Polyline(branch, width * 0.6), Paint(shade));
        const double twig = angle + side * (Rand01() - 0.3) * 40.0;
        c.Fill(Shape::Polyline(Stem(branch[2], twig, reach * 0.5, 0.0, 2), width * 0.45), Paint(Lighter(shade, 0.1)));
    }
}

void PaintKind(Canvas& c, int kind, Point base)
{
    // Each picture draws its own random sequence, so it is the same whichever
    // pictures are painted before it.
    CrtSrand(static_cast<unsigned>(kind) + 1u);
    switch (kind) {
    case 0: // the ring plant: one tuft of spear-tipped blades
        RingTuft(c, base, 74.0, Rgb(92, 165, 72));
        break;
    case 1: // long lance leaves with pale midribs, fanned wide and arching out
        for (int i = 0; i < 7; ++i) {
            const double angle = -70.0 + 140.0 * i / 6.0;
            const double length = 38.0 + 8.0 * std::cos(angle * kPi / 180.0) + (i % 2) * 5.0;
            const double bend = angle * 0.45 + (std::fabs(angle) > 45.0 ? angle * 0.35 : 0.0);
            FillLeaf(c, {base.x, base.y - 4.0}, angle * 0.75, length, 5.5, 0.5, bend, Rgb(98, 166, 62), Rgb(175, 215, 125));
        }
        break;
    case 2: { // four long straight stalks, each with a large round leaf
        const Color leaf = Rgb(108, 172, 82);
        const Color vein = Rgb(170, 212, 130);
        const struct {
            double angle, length, rx, ry, tilt;
        } stalks[] = {{-18, 50, 14, 4, -35}, {-2, 66, 16, 7, -8}, {3, 40, 16, 8, 6}, {16, 52, 14, 4, 35}};
        for (const auto& s : stalks) {
            const std::vector<Point> stalk = Stem({base.x, base.y}, s.angle, s.length, 0.0, 4);
            c.Fill(Shape::Polyline(stalk, 1.3), Paint(Rgb(110, 150, 70)));
        }
        for (const auto& s : stalks) {
            const Point end = Along(base, s.angle, s.length);
            RoundLeaf(c, {end.x + std::sin(s.tilt * kPi / 180.0) * s.rx * 0.7, end.y - s.ry * 0.4}, s.rx, s.ry, s.tilt, leaf, vein);
        }
        break;
    }
    case 3: { // a low rosette: three clusters of arrowhead leaves on thin stalks
        const Color leaf = Rgb(98, 158, 76);
        const Color vein = Rgb(168, 208, 130);
        const struct {
            double dx, scale;
        } clusters[] = {{-27.0, 0.65}, {27.0, 0.6}, {0.0, 1.0}};
        for (const auto& cl : clusters) {
            const Point foot{base.x + cl.dx, base.y - 1.0};
            for (int i = 0; i < 6; ++i) {
                const double lean = -50.0 + 100.0 * i / 5.0 + (Rand01() - 0.5) * 12.0;
                const double height = (20.0 + 14.0 * Rand01()) * cl.scale;
                const std::vector<Point> stalk = Stem(foot, lean * 0.6, height, lean * 0.3, 5);
                c.Fill(Shape::Polyline(stalk, 0.8), Paint(Rgb(120, 160, 85)));
                ArrowLeaf(c, stalk.back(), lean * 0.8 + (Rand01() - 0.5) * 20.0, 17.0 * cl.scale + 4.0, 12.0 * cl.scale + 2.0,
                          Mix(leaf, Lighter(leaf, 0.3), Rand01() * 0.5), vein);
            }
        }
        break;
    }
    case 4: { // a short trunk forking into leafy branches
        const Color bark = Rgb(84, 112, 50);
        const Color leaf = Rgb(70, 128, 56);
        const Color rib = Rgb(140, 190, 110);
        const std::vector<Point> trunk = Stem(base, 2.0, 24.0, -4.0, 6);
        c.Fill(Shape::Polygon({{base.x - 3.5, base.y}, {base.x + 3.5, base.y}, {trunk.back().x + 2.0, trunk.back().y},
                               {trunk.back().x - 2.0, trunk.back().y}}),
               Paint::Linear({base.x - 3.5, 0.0}, Darker(bark, 0.2), {base.x + 3.5, 0.0}, Lighter(bark, 0.15)));
        const double branches[] = {-30.0, -8.0, 12.0, 32.0};
        for (double lean : branches) {
            const std::vector<Point> branch = Stem(trunk.back(), lean, 24.0 + 8.0 * Rand01(), -lean * 0.5, 5);
            c.Fill(Shape::Polyline(branch, 1.8), Paint(bark));
            for (int k = 0; k < 2; ++k) {
                const double angle = lean + (k ? 55.0 : -55.0) * (lean < 0 ? 1.2 : 0.8) + (Rand01() - 0.5) * 15.0;
                const Point at = branch[static_cast<size_t>(2 + 2 * k)];
                FillLeaf(c, at, angle, 18.0 + 5.0 * Rand01(), 6.5, 0.4, (Rand01() - 0.5) * 40.0, leaf, rib);
            }
            FillLeaf(c, branch.back(), lean * 0.5, 15.0, 6.0, 0.4, 0.0, leaf, rib);
        }
        break;
    }
    case 5: { // red stem, a pair of copper leaves spread wide, and a half-size side shoot
        const Color stem = Rgb(170, 38, 32);
        const Color leaf = Rgb(158, 76, 42);
        const Color rib = Rgb(205, 120, 80);
        const auto shoot = [&](Point from, double scale) {
            const std::vector<Point> s = Stem(from, 9.0, 50.0 * scale, -4.0, 6);
            c.Fill(Shape::Polyline(s, 2.6 * scale), Paint::Linear(from, Darker(stem, 0.15), s.back(), Lighter(stem, 0.15)));
            const Point top = s.back();
            FillLeaf(c, top, -58.0, 34.0 * scale, 11.0 * scale, 0.3, -22.0, leaf, rib);
            FillLeaf(c, top, 58.0, 34.0 * scale, 11.0 * scale, 0.3, 22.0, leaf, rib);
            c.Fill(Shape::Line(top, Along(top, 18.0, 9.0 * scale), 1.0), Paint(Darker(leaf, 0.5)));
        };
        shoot({base.x - 14.0, base.y - 3.0}, 0.5);
        shoot({base.x + 2.0, base.y}, 1.0);
        break;
    }
    case 6: { // the rosette's large form: tall arrowhead leaves on long stalks, small ones low
        const Color leaf = Rgb(100, 160, 78);
        const Color vein = Rgb(170, 210, 132);
        for (int i = 0; i < 4; ++i) {
            const double lean = -28.0 + i * 18.0 + (Rand01() - 0.5) * 6.0;
            const double height = 34.0 + 14.0 * ((i * 5) % 3) / 2.0;
            const std::vector<Point> stalk = Stem({base.x + (i - 1.5) * 2.0, base.y}, lean * 0.5, height, lean * 0.4, 6);
            c.Fill(Shape::Polyline(stalk, 1.0), Paint(Rgb(120, 160, 85)));
            ArrowLeaf(c, stalk.back(), lean * 1.1 - 8.0, 26.0, 16.0, Mix(leaf, Lighter(leaf, 0.25), i * 0.15), vein);
        }
        const double low[] = {-78.0, -64.0, 70.0, 82.0};
        for (double angle : low) {
            const Point foot{base.x + angle * 0.1, base.y - 1.0};
            ArrowLeaf(c, Along(foot, angle, 6.0), angle, 18.0, 9.0, Mix(leaf, Lighter(leaf, 0.2), 0.5), vein);
        }
        break;
    }
    case 7: { // the first background group: tall thin stems with long buds, a pink cup and a flat leaf
        const Color stem = Rgb(72, 112, 44);
        const std::vector<Point> a = Stem({base.x - 4.0, base.y}, -6.0, 64.0, -14.0);
        const std::vector<Point> b = Stem({base.x, base.y}, -2.0, 74.0, 2.0);
        const std::vector<Point> d = Stem({base.x + 2.0, base.y}, 6.0, 66.0, 30.0);
        const std::vector<Point> e = Stem({base.x + 4.0, base.y}, 14.0, 40.0, -40.0);
        const std::vector<Point> f = Stem({base.x + 22.0, base.y}, 2.0, 64.0, -3.0);
        for (const auto* s : {&a, &b, &d, &e, &f})
            c.Fill(Shape::Polyline(*s, 1.2), Paint(stem));
        Bud(c, a.back(), -14.0, 14.0, 5.5, Rgb(95, 150, 70), false);
        Bud(c, b.back(), 0.0, 15.0, 5.0, Rgb(100, 155, 75), true);
        Bud(c, e.back(), -30.0, 7.0, 5.5, Rgb(100, 155, 75), true);
        FlowerCup(c, d.back(), 30.0, 5.0, Rgb(215, 100, 130));
        c.Fill(Shape::Ellipse({f.back().x + 2.0, f.back().y}, 14.0, 1.6), Paint(Rgb(100, 160, 80)));
        break;
    }
    case 8: { // the second background group: low, two broad pleated leaves, buds and a yellow cup
        const Color stem = Rgb(92, 130, 48);
        const Color leaf = Rgb(150, 192, 62);
        const std::vector<Point> left = Stem({base.x - 6.0, base.y}, -24.0, 40.0, 22.0);
        const std::vector<Point> right = Stem({base.x + 8.0, base.y}, 26.0, 34.0, -18.0);
        const std::vector<Point> mid = Stem({base.x, base.y}, 2.0, 56.0, 3.0);
        const std::vector<Point> cup = Stem({base.x + 1.0, base.y}, 6.0, 48.0, 14.0);
        const std::vector<Point> small = Stem({base.x - 2.0, base.y}, -14.0, 24.0, 8.0);
        for (const auto* s : {&left, &right, &mid, &cup, &small})
            c.Fill(Shape::Polyline(*s, 1.1), Paint(stem));
        // Each leaf a fan of pleats spreading from its stalk's end.
        const auto fan = [&](Point at, double from, double to) {
            std::vector<Point> outline{at};
            for (int k = 0; k <= 8; ++k)
                outline.push_back(Along(at, from + (to - from) * k / 8.0, 21.0 + 2.0 * (k % 2)));
            c.Fill(Shape::Polygon(outline), Paint::Radial(at, 24.0, Darker(leaf, 0.1), Lighter(leaf, 0.3)));
            for (int k = 1; k < 8; k += 2)
                c.Fill(Shape::Line(at, Along(at, from + (to - from) * k / 8.0, 21.0), 0.5), Paint(Lighter(leaf, 0.45)));
        };
        fan(left.back(), -75.0, 5.0);
        fan(right.back(), 45.0, 135.0);
        Bud(c, mid.back(), 4.0, 8.0, 4.0, Rgb(120, 170, 70), false);
        Bud(c, small.back(), -20.0, 6.0, 3.5, Rgb(120, 170, 70), false);
        FlowerCup(c, cup.back(), 20.0, 4.2, Rgb(240, 180, 40));
        break;
    }
    case 9: { // the decoration cluster: two bushes of orange branching coral and a low tangle
        const Color root = Rgb(196, 98, 72);
        const Color tip = Rgb(246, 168, 128);
        for (int bush = 0; bush < 2; ++bush)
            for (int k = 0; k < 4; ++k)
                CoralStalk(c, {base.x - 30.0 + bush * 38.0 + k * 5.0, base.y}, -16.0 + k * 10.0,
                           44.0 + 12.0 * (1.0 - std::fabs(k - 1.5) / 1.5) + 4.0 * Rand01(), 2.2, root, tip);
        for (int k = 0; k < 3; ++k)
            CoralStalk(c, {base.x - 4.0 + k * 4.0, base.y}, -40.0 + k * 40.0, 14.0, 1.6, root, tip);
        break;
    }
    case 10: { // the third background group: teal leaves on long stalks, a spiky bud and a violet cup
        const Color stem = Rgb(72, 132, 102);
        const Color leaf = Rgb(92, 168, 138);
        const std::vector<Point> left = Stem({base.x - 4.0, base.y}, -12.0, 56.0, -18.0);
        const std::vector<Point> right = Stem({base.x + 4.0, base.y}, 12.0, 52.0, 16.0);
        const std::vector<Point> mid = Stem({base.x, base.y}, 0.0, 64.0, -2.0);
        const std::vector<Point> side = Stem({base.x + 1.0, base.y}, -4.0, 46.0, 14.0);
        for (const auto* s : {&left, &right, &mid, &side})
            c.Fill(Shape::Polyline(*s, 1.1), Paint(stem));
        ArrowLeaf(c, left.back(), -52.0, 22.0, 11.0, leaf, Lighter(leaf, 0.35));
        ArrowLeaf(c, right.back(), 60.0, 22.0, 11.0, leaf, Lighter(leaf, 0.35));
        Bud(c, mid.back(), 0.0, 15.0, 8.0, Rgb(70, 140, 140), true);
        FlowerCup(c, side.back(), 14.0, 4.5, Rgb(175, 125, 225));
        break;
    }
    case 11: // a bed of upright stems, each with a swollen tip
        for (int i = 0; i < 19; ++i) {
            const int row = i % 3;
            const double x = base.x - 34.0 + (i / 3) * 11.5 + row * 3.5;
            const double height = 26.0 + Rand01() * 22.0 - row * 4.0;
            const Point foot{x, base.y - row * 3.0};
            const double lean = -8.0 + Rand01() * 16.0;
            const Point tip = Along(foot, lean, height);
            c.Fill(Shape::Line(foot, tip, 1.6), Paint(Rgb(110, 150, 60)));
            c.Fill(Leaf(Along(tip, lean, -3.0), lean, 9.0, 5.5, 0.4), Paint(Mix(Rgb(150, 190, 70), Rgb(255, 255, 255), 0.1 * row)));
        }
        break;
    case 12: { // the twig cluster in fish species 9's red: thick rods with pale ends, thin spikes
        const Color red = Rgb(192, 40, 50);
        const Point hub{base.x - 2.0, base.y - 6.0};
        for (int k = 0; k < 20; ++k) {
            const double angle = -110.0 + 220.0 * Rand01();
            const double length = 14.0 + 20.0 * Rand01();
            const Point from = Along(Point{hub.x + (Rand01() - 0.3) * 20.0, hub.y - Rand01() * 16.0}, angle + 180.0, 3.0);
            c.Fill(Leaf(from, angle, length, 2.8, 0.2), Paint(Mix(Lighter(red, 0.1), Darker(red, 0.3), Rand01())));
        }
        const struct {
            double dx, angle, length;
        } rods[] = {{-14.0, 36.0, 44.0}, {4.0, -22.0, 22.0}, {-4.0, 26.0, 52.0}, {6.0, 50.0, 36.0}, {-10.0, 10.0, 30.0}};
        for (const auto& r : rods) {
            const Point from{hub.x + r.dx, base.y};
            const Point to = Along(from, r.angle, r.length);
            const double a = r.angle * kPi / 180.0;
            const Point side{std::cos(a) * 3.4, std::sin(a) * 3.4};
            c.Fill(Shape::Line(from, to, 7.4), Paint::Linear({from.x - side.x, from.y - side.y}, Darker(red, 0.3),
                                                             {from.x + side.x, from.y + side.y}, Lighter(red, 0.2)));
            c.Fill(Shape::Ellipse(to, 3.4, 2.2, r.angle), Paint(Rgb(238, 190, 205)));
        }
        break;
    }
    case 13: // the anemone: a fountain of thin violet blades, pale at their tips
        for (int i = 0; i < 70; ++i) {
            const double spread = -86.0 + 172.0 * Rand01();
            const double length = (36.0 + 38.0 * std::pow(std::cos(spread * kPi / 180.0), 2.0)) * (0.75 + 0.3 * Rand01());
            const Point foot{base.x + (Rand01() - 0.5) * 10.0, base.y + 1.0};
            const Point tip = Along(foot, spread, length);
            c.Fill(Leaf(foot, spread, length, 2.0, 0.15, (Rand01() - 0.5) * 10.0),
                   Paint::Linear(foot, Rgb(158, 74, 165), tip, Mix(Rgb(212, 150, 222), Rgb(238, 205, 240), Rand01())));
        }
        break;
    case 14: // the small ring plants spread over the floor
        for (int i = 0; i < 5; ++i) {
            const Point at{base.x - 36.0 + i * 18.0 + (Rand01() - 0.5) * 4.0, base.y - (i % 2) * 5.0};
            RingTuft(c, at, 22.0 + 8.0 * Rand01(), Rgb(92, 165, 72));
        }
        break;
    case 15: // sprigs: small folded leaf clusters lying on the floor
        for (int i = 0; i < 9; ++i) {
            const Point at{base.x - 38.0 + i * 9.5 + (Rand01() - 0.5) * 4.0, base.y - (i % 3) * 3.5};
            const double lean = (i % 2 ? 1.0 : -1.0) * (40.0 + 20.0 * Rand01());
            const Color leaf = Rgb(118, 196, 80);
            c.Fill(Leaf(at, lean, 11.0, 5.0, 0.55, -lean * 0.3), Paint::Linear(at, Darker(leaf, 0.1), Along(at, lean, 11.0), Lighter(leaf, 0.3)));
            c.Fill(Leaf(at, lean * 0.3, 8.0, 4.0, 0.5), Paint(Lighter(leaf, 0.15)));
            c.Fill(Leaf(at, -lean * 0.8, 7.0, 3.5, 0.5), Paint(Darker(leaf, 0.1)));
        }
        break;
    case 16: { // the pebble row: pale and slate-grey pebbles in two rows
        const Color tones[] = {Rgb(246, 226, 228), Rgb(118, 112, 136), Rgb(236, 208, 214), Rgb(158, 146, 162)};
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 6; ++i) {
                const double x = base.x - 40.0 + i * 15.0 + row * 6.0 + (Rand01() - 0.5) * 3.0;
                const double y = base.y - 14.0 + row * 6.0;
                Pebble(c, {x, y}, 7.5 + 2.0 * Rand01(), 4.5 + 1.2 * Rand01(), tones[(i + row * 3) % 4]);
            }
        break;
    }
    default: // no such kind: the cell stays bare
        break;
    }
}

} // namespace

// One plant picture in a canvas the size of a sheet cell, standing on the
// floor line `floorY`.
void PaintPlantKind(Canvas& cell, int kind, double floorY)
{
    Canvas plant(cell.Width(), cell.Height());
    PaintKind(plant, kind, {cell.Width() * 0.5 + 1.0, floorY});
    plant.AddOutline(Rgb(25, 45, 30, 150), 0.5);
    cell.Composite(plant, 0, 0);
}
