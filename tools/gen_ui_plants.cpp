// The plant pictures of the Plants Settings dialog's picture sheet: one view
// per plant kind 0..16, standing on the cell's floor, each painted from its
// leaves, stems and stones.
#include "platform/Rand.h"
#include "tools/Painter.h"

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

// A pointed leaf from `base` in direction `degrees`, widest at `widest`
// (0..1 of its length), with an optional sideways ripple and bend.
Shape Leaf(Point base, double degrees, double length, double width, double widest = 0.4, double bend = 0.0,
           double ripple = 0.0)
{
    std::vector<Point> left;
    std::vector<Point> right;
    const int steps = 20;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double w = width * 0.5 * std::pow(std::sin(kPi * std::pow(t, std::log(0.5) / std::log(widest))), 0.8);
        const double angle = degrees + bend * t * t;
        const Point c = Along(base, angle, length * t);
        const double sway = ripple * std::sin(t * 9.0);
        const double a = angle * kPi / 180.0;
        const double nx = std::cos(a);
        const double ny = std::sin(a);
        left.push_back({c.x - nx * (w - sway), c.y - ny * (w - sway)});
        right.push_back({c.x + nx * (w + sway), c.y + ny * (w + sway)});
    }
    std::vector<Point> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return Shape::Polygon(outline);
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

Paint LeafPaint(const Color& c, Point base, Point tip)
{
    return Paint::Linear(base, Mix(c, Rgb(0, 0, 0), 0.3), tip, Mix(c, Rgb(255, 255, 255), 0.25));
}

void GrassClump(Canvas& c, Point base, double height, const Color& color, int leaves)
{
    for (int i = 0; i < leaves; ++i) {
        const double spread = -70.0 + 140.0 * (i + 0.5) / leaves;
        const double length = height * (0.55 + 0.45 * std::cos(spread * kPi / 360.0)) * (0.8 + 0.3 * Rand01());
        const Point tip = Along(base, spread, length);
        c.Fill(Leaf(base, spread * 0.8, length, height * 0.07, 0.3, spread * 0.35), LeafPaint(color, base, tip));
    }
}

// A whorl: `count` small leaves radiating from a point, seen a little from above.
void Whorl(Canvas& c, Point center, double radius, int count, const Color& color)
{
    for (int i = 0; i < count; ++i) {
        const double angle = 360.0 * i / count + 15.0;
        const double a = angle * kPi / 180.0;
        const Point tip{center.x + std::cos(a) * radius, center.y + std::sin(a) * radius * 0.45};
        const double degrees = std::atan2(tip.x - center.x, -(tip.y - center.y)) * 180.0 / kPi;
        const double length = std::hypot(tip.x - center.x, tip.y - center.y);
        c.Fill(Leaf(center, degrees, length, radius * 0.3, 0.45), LeafPaint(color, center, tip));
    }
}

void Disc(Canvas& c, Point center, double rx, double ry, const Color& color, double tilt = 0.0)
{
    c.Fill(Shape::Ellipse(center, rx, ry, tilt), Paint::Radial({center.x - rx * 0.3, center.y - ry * 0.3}, rx * 1.3,
                                                               Mix(color, Rgb(255, 255, 255), 0.3), Mix(color, Rgb(0, 0, 0), 0.2)));
    c.Fill(Shape::Line({center.x - rx * 0.7, center.y}, {center.x + rx * 0.7, center.y}, 0.6),
           Paint(Mix(color, Rgb(0, 0, 0), 0.35)));
}

void FlowerCup(Canvas& c, Point center, double size, const Color& color, int filaments)
{
    for (int i = 0; i < filaments; ++i) {
        const double angle = -80.0 + 160.0 * i / std::max(1, filaments - 1);
        const Point tip = Along(center, angle, size * 1.6);
        c.Fill(Shape::Line(center, tip, 0.6), Paint(Mix(color, Rgb(255, 255, 255), 0.4)));
        c.FillCircle(tip, 0.9, Paint(Rgb(250, 235, 120)));
    }
    c.Fill(Shape::Polygon({{center.x - size, center.y - size * 0.6}, {center.x + size, center.y - size * 0.6},
                           {center.x + size * 0.4, center.y + size * 0.5}, {center.x - size * 0.4, center.y + size * 0.5}}),
           Paint::Linear({center.x, center.y - size}, Mix(color, Rgb(255, 255, 255), 0.3), {center.x, center.y + size}, color));
}

void Stone(Canvas& c, Point center, double rx, double ry, const Color& color)
{
    c.Fill(Shape::Ellipse(center, rx, ry), Paint::Radial({center.x - rx * 0.35, center.y - ry * 0.4}, rx * 1.4,
                                                         Mix(color, Rgb(255, 255, 255), 0.35), Mix(color, Rgb(0, 0, 0), 0.3)));
}

void PaintKind(Canvas& c, int kind, Point base)
{
    const Color green = Rgb(60, 150, 60);
    switch (kind) {
    case 0: // grass clump: three rings of narrow leaves
        GrassClump(c, base, 56, Rgb(70, 160, 60), 22);
        break;
    case 1: // eight long narrow leaves fanned out, rippling
        for (int i = 0; i < 8; ++i) {
            const double spread = -28.0 + 8.0 * i;
            const double length = 76.0 - std::fabs(spread) * 0.6 - (i % 2) * 8.0;
            c.Fill(Leaf({base.x + spread * 0.3, base.y}, spread * 0.4, length, 5.0, 0.55, spread * 0.6, 3.5),
                   LeafPaint(Rgb(115, 185, 70), base, Along(base, spread, length)));
        }
        break;
    case 2: { // four disc leaves on stalks of three lengths
        const struct {
            double angle;
            double length;
        } stalks[] = {{-30, 34}, {-8, 54}, {14, 44}, {34, 30}};
        for (const auto& s : stalks) {
            const std::vector<Point> stem = Stem(base, s.angle, s.length, s.angle * -0.5);
            c.Fill(Shape::Polyline(stem, 1.4), Paint(Rgb(90, 130, 60)));
            Disc(c, stem.back(), 12.0, 6.0, Rgb(75, 165, 85), s.angle * 0.3);
        }
        break;
    }
    case 3: // rosette: seven curved stalks with long blades
        for (int i = 0; i < 7; ++i) {
            const double spread = -54.0 + 18.0 * i;
            const std::vector<Point> stem = Stem(base, spread * 0.6, 16.0, spread * 0.4, 6);
            c.Fill(Shape::Polyline(stem, 1.3), Paint(Rgb(80, 120, 50)));
            const double length = 40.0 - std::fabs(spread) * 0.2;
            c.Fill(Leaf(stem.back(), spread, length, 11.0, 0.4, spread * 0.5),
                   LeafPaint(Rgb(55, 145, 60), stem.back(), Along(stem.back(), spread, length)));
        }
        break;
    case 4: // four slender stems, each with a tuft of four broad leaves
        for (int i = 0; i < 4; ++i) {
            const double lean = -18.0 + 12.0 * i;
            const double height = 40.0 + 8.0 * ((i * 3) % 4);
            const std::vector<Point> stem = Stem(base, lean, height, -lean * 0.5);
            c.Fill(Shape::Polyline(stem, 1.3), Paint(Rgb(95, 140, 60)));
            for (int k = 0; k < 4; ++k) {
                const double angle = lean - 60.0 + 40.0 * k;
                c.Fill(Leaf(stem.back(), angle, 14.0, 7.0, 0.45, 10.0),
                       LeafPaint(Rgb(95, 175, 80), stem.back(), Along(stem.back(), angle, 14.0)));
            }
        }
        break;
    case 5: { // red stem with opposite leaf pairs and a tip leaf, and a half-size side shoot
        const Color leaf = Rgb(125, 160, 60);
        const auto shoot = [&](Point from, double scale, double lean) {
            const std::vector<Point> stem = Stem(from, lean, 56.0 * scale, 6.0);
            c.Fill(Shape::Polyline(stem, 2.0 * scale), Paint(Rgb(185, 40, 40)));
            for (int k = 3; k <= 12; k += 3) {
                const Point at = stem[static_cast<std::size_t>(k)];
                const double size = 16.0 * scale;
                c.Fill(Leaf(at, lean - 65.0, size, 6.0 * scale, 0.4, -10.0), LeafPaint(leaf, at, Along(at, -65.0, size)));
                c.Fill(Leaf(at, lean + 65.0, size, 6.0 * scale, 0.4, 10.0), LeafPaint(leaf, at, Along(at, 65.0, size)));
            }
            c.Fill(Leaf(stem.back(), lean, 12.0 * scale, 6.0 * scale), LeafPaint(leaf, stem.back(), Along(stem.back(), lean, 12.0)));
        };
        shoot({base.x + 12.0, base.y}, 0.55, 15.0);
        shoot({base.x - 4.0, base.y}, 1.0, -4.0);
        break;
    }
    case 6: // rosette, low and wide, with broad reddish blades
        for (int i = 0; i < 7; ++i) {
            const double spread = -72.0 + 24.0 * i;
            const double length = 30.0 + (i % 2) * 6.0;
            c.Fill(Leaf(base, spread, length, 14.0, 0.45, spread * 0.4),
                   LeafPaint(Rgb(160, 95, 60), base, Along(base, spread, length)));
        }
        break;
    case 7: { // two heads of leaf whorls, a flower cup with filaments and a disc leaf
        const Color whorl = Rgb(80, 165, 70);
        for (int head = 0; head < 2; ++head) {
            const double lean = head == 0 ? -14.0 : 10.0;
            const std::vector<Point> stem = Stem({base.x - 14.0 + head * 22.0, base.y}, lean, 58.0 - head * 10.0, -lean * 1.2);
            c.Fill(Shape::Polyline(stem, 1.2), Paint(Rgb(90, 125, 55)));
            for (int k = 4; k <= 12; k += 2)
                Whorl(c, stem[static_cast<std::size_t>(k)], 7.0 - k * 0.25, 6, whorl);
        }
        const std::vector<Point> flower = Stem({base.x + 2.0, base.y}, 4.0, 30.0, 8.0);
        c.Fill(Shape::Polyline(flower, 1.1), Paint(Rgb(90, 125, 55)));
        FlowerCup(c, flower.back(), 4.0, Rgb(220, 90, 150), 12);
        const std::vector<Point> disc = Stem({base.x + 10.0, base.y}, 30.0, 36.0, -20.0);
        c.Fill(Shape::Polyline(disc, 1.0), Paint(Rgb(90, 125, 55)));
        Disc(c, disc.back(), 8.0, 4.5, Rgb(90, 170, 95));
        break;
    }
    case 8: { // two heads of dense twelve-leaf whorls, two upright disc leaves and a flower cup
        const Color whorl = Rgb(100, 175, 60);
        for (int head = 0; head < 2; ++head) {
            const double lean = head == 0 ? -10.0 : 12.0;
            const std::vector<Point> stem = Stem({base.x - 10.0 + head * 18.0, base.y}, lean, 54.0, -lean);
            c.Fill(Shape::Polyline(stem, 1.2), Paint(Rgb(90, 125, 55)));
            for (int k = 6; k <= 12; k += 2)
                Whorl(c, stem[static_cast<std::size_t>(k)], 8.0, 12, whorl);
        }
        for (int side = -1; side <= 1; side += 2) {
            const Point at{base.x + side * 26.0, base.y - 20.0};
            c.Fill(Shape::Line({base.x + side * 22.0, base.y}, at, 1.0), Paint(Rgb(90, 125, 55)));
            Disc(c, at, 5.0, 11.0, Rgb(80, 160, 90));
        }
        FlowerCup(c, {base.x + 2.0, base.y - 26.0}, 4.0, Rgb(235, 150, 60), 8);
        break;
    }
    case 9: { // a cluster of rounded stones
        CrtSrand(9);
        const Color tones[] = {Rgb(125, 115, 100), Rgb(150, 140, 120), Rgb(105, 100, 95), Rgb(165, 150, 130)};
        for (int i = 0; i < 9; ++i) {
            const double x = base.x - 28.0 + (i % 5) * 14.0 + Rand01() * 4.0;
            const double row = i < 5 ? 0.0 : 1.0;
            const double rx = 9.0 + Rand01() * 5.0;
            const double ry = 6.0 + Rand01() * 4.0;
            Stone(c, {x + row * 7.0, base.y - ry * 0.6 - row * 11.0}, rx, ry, tones[i % 4]);
        }
        break;
    }
    case 10: { // one head of four whorls of 3, 4, 5 and 6 leaves, a flower cup, two disc leaves on long stalks
        const std::vector<Point> stem = Stem({base.x - 6.0, base.y}, -6.0, 56.0, 14.0);
        c.Fill(Shape::Polyline(stem, 1.3), Paint(Rgb(90, 125, 55)));
        int count = 3;
        for (int k = 5; k <= 11; k += 2)
            Whorl(c, stem[static_cast<std::size_t>(k)], 9.0, count++, Rgb(70, 155, 75));
        FlowerCup(c, stem.back(), 4.5, Rgb(200, 80, 190), 10);
        for (int side = -1; side <= 1; side += 2) {
            const std::vector<Point> stalk = Stem({base.x + 4.0, base.y}, side * 28.0, 44.0, -side * 22.0);
            c.Fill(Shape::Polyline(stalk, 1.0), Paint(Rgb(90, 125, 55)));
            Disc(c, stalk.back(), 8.0, 4.0, Rgb(85, 165, 90), side * 10.0);
        }
        break;
    }
    case 11: // a bed of upright leaves, each a thin stem with a swollen tip
        CrtSrand(11);
        for (int i = 0; i < 19; ++i) {
            const int row = i % 3;
            const double x = base.x - 34.0 + (i / 3) * 11.5 + row * 3.5;
            const double height = 26.0 + Rand01() * 22.0 - row * 4.0;
            const Point foot{x, base.y - row * 3.0};
            const Point tip = Along(foot, -8.0 + Rand01() * 16.0, height);
            c.Fill(Shape::Line(foot, tip, 1.4), Paint(Rgb(110, 150, 60)));
            c.Fill(Shape::Ellipse(tip, 2.6, 5.0, -8.0 + Rand01() * 16.0),
                   Paint(Mix(Rgb(150, 190, 70), Rgb(255, 255, 255), 0.1 * row)));
        }
        break;
    case 12: { // branching twigs
        const Color wood = Rgb(115, 80, 45);
        const std::vector<Point> trunk = Stem({base.x - 10.0, base.y}, 35.0, 60.0, -30.0);
        c.Fill(Shape::Polyline(trunk, 3.2), Paint(wood));
        for (int k = 3; k <= 11; k += 2) {
            const double side = (k % 4 == 1) ? -1.0 : 1.0;
            const std::vector<Point> branch = Stem(trunk[static_cast<std::size_t>(k)], side * 50.0, 22.0 - k, side * 20.0, 6);
            c.Fill(Shape::Polyline(branch, 1.6), Paint(Mix(wood, Rgb(255, 255, 255), 0.1)));
            const std::vector<Point> twig = Stem(branch[3], side * 10.0, 9.0, 0.0, 3);
            c.Fill(Shape::Polyline(twig, 1.0), Paint(wood));
        }
        const std::vector<Point> second = Stem({base.x + 12.0, base.y}, -30.0, 36.0, 25.0);
        c.Fill(Shape::Polyline(second, 2.4), Paint(Mix(wood, Rgb(0, 0, 0), 0.15)));
        break;
    }
    case 13: // anemone: a tuft of many thin blades in three rings
        for (int ring = 0; ring < 3; ++ring) {
            const double tilt = (ring - 1) * 25.0;
            const Color color = Mix(Rgb(215, 95, 165), Rgb(250, 190, 220), ring * 0.3);
            for (int i = 0; i < 30; ++i) {
                const double spread = tilt - 55.0 + 110.0 * i / 29.0;
                const std::vector<Point> blade = Stem({base.x + (ring - 1) * 4.0, base.y}, spread, 34.0 + 8.0 * std::cos(i * 0.7),
                                                      8.0 * std::sin(i * 1.3), 8);
                c.Fill(Shape::Polyline(blade, 0.9), Paint(color));
            }
        }
        c.Fill(Shape::Ellipse({base.x, base.y - 2.0}, 9.0, 4.0), Paint(Rgb(170, 70, 120)));
        break;
    case 14: // a row of small grass clumps
        for (int i = 0; i < 5; ++i)
            GrassClump(c, {base.x - 36.0 + i * 18.0, base.y - (i % 2) * 3.0}, 26.0 + (i % 3) * 5.0, Rgb(80, 165, 65), 9);
        break;
    case 15: // small four-leaf sprigs spread over the floor
        for (int i = 0; i < 9; ++i) {
            const Point foot{base.x - 38.0 + i * 9.5, base.y - (i % 3) * 3.0};
            const double height = 12.0 + (i % 4) * 3.0;
            const Point top = Along(foot, (i % 2) ? 6.0 : -6.0, height);
            c.Fill(Shape::Line(foot, top, 1.0), Paint(Rgb(95, 130, 55)));
            for (int k = 0; k < 4; ++k)
                c.Fill(Leaf(top, -75.0 + k * 50.0, 6.5, 3.6), LeafPaint(Rgb(110, 185, 75), top, Along(top, 0.0, 6.0)));
        }
        break;
    case 16: { // a row of small, separately coloured stones
        CrtSrand(16);
        const Color tones[] = {Rgb(200, 190, 170), Rgb(130, 120, 110), Rgb(185, 120, 85), Rgb(110, 125, 140),
                               Rgb(225, 215, 195), Rgb(90, 85, 80)};
        for (int i = 0; i < 11; ++i) {
            const double x = base.x - 40.0 + i * 8.0 + Rand01() * 2.0;
            Stone(c, {x, base.y - 4.0 - (i % 2) * 2.0}, 5.0 + Rand01() * 1.5, 3.6 + Rand01(), tones[i % 6]);
        }
        break;
    }
    default:
        GrassClump(c, base, 40, green, 8);
        break;
    }
}

} // namespace

// One plant picture in a canvas the size of a sheet cell, standing on the
// floor line `floorY`.
void PaintPlantKind(Canvas& cell, int kind, double floorY)
{
    Canvas plant(cell.Width(), cell.Height());
    PaintKind(plant, kind, {cell.Width() * 0.5 + 3.0, floorY});
    plant.AddOutline(Rgb(25, 45, 30, 150), 0.5);
    cell.Composite(plant, 0, 0);
}
