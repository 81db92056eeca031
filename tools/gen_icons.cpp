// Paints the frame icon, the popup menu icons and the tool cursors.
// usage: tidelume_gen_icons OUTDIR [--sheet SHEET.ppm]
// Writes one raw picture per resource into OUTDIR (see platform/ResourceImages.h);
// --sheet also writes an enlarged contact sheet for looking at the pictures.
#include "tools/Painter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace paint;

namespace
{

// Every canvas in this tool is kSize by kSize pixels, and WriteSheet enlarges each one to 32 × 8 =
// 256 sheet pixels.
constexpr int kSize = 32;
constexpr double kPi = 3.14159265358979323846;

// ---- shared motifs -------------------------------------------------------------

struct FishColors {
    // Light is the centre of the body's radial gradient and dark is its rim. Dark mixed with
    // outline shades the tail, fin and gill line, and outline is also the edge colour that
    // AddOutline traces.
    Color light;
    Color dark;
    Color outline;
};

// A fish facing right (or left when `flip`), centred at `c`, `length` pixels
// from snout to tail tip, painted on its own layer so it can be outlined and
// clipped as one piece.
Canvas PaintFish(Point c, double length, const FishColors& colors, bool flip)
{
    // Fish shapes are given in units of `length`: the body ellipse reaches x = 0.46 and the tail
    // tip x = -0.5. With length 14 the snout therefore lies about 6.4 pixels from `c`. A negative
    // x scale mirrors every shape and point for `flip`.
    const Affine place =
        Affine::Translate(c.x, c.y).After(Affine::Scale(flip ? -length : length, length));
    auto at = [&](double x, double y) { return place.Apply({x, y}); };

    const Shape body = Shape::Ellipse({0.1, 0.0}, 0.36, 0.22).Transformed(place);
    const Shape tail = Shape::Polygon({{-0.18, 0.0}, {-0.5, -0.24}, {-0.42, 0.0}, {-0.5, 0.24}})
                           .Transformed(place);
    const Shape fin =
        Shape::Polygon({{-0.05, -0.16}, {0.05, -0.31}, {0.22, -0.17}}).Transformed(place);

    // Painting on a private layer lets the later Atop fills touch only pixels the silhouette
    // already covers. It also means AddOutline traces the whole fish and nothing beneath it.
    Canvas layer(kSize, kSize);
    // The gradient centre sits up and forward of the body centre, with radius 0.42 × length, which
    // puts the lit side near the back.
    const Paint bodyPaint = Paint::Radial(at(0.15, -0.1), length * 0.42, colors.light, colors.dark);
    layer.Fill(body.Union(tail).Union(fin), bodyPaint);
    // Darker tail and fin, gill line.
    layer.Fill(tail.Union(fin), Paint(Mix(colors.dark, colors.outline, 0.15)), Blend::Atop);
    layer.Fill(Shape::Polyline({at(0.2, -0.13), at(0.16, 0.0), at(0.2, 0.13)}, length * 0.05),
               Paint(Mix(colors.dark, colors.outline, 0.5)), Blend::Atop);
    // The eye is a white disc of 0.075 × length. The pupil is shifted 0.02 forward, so it touches
    // the front of the white.
    layer.FillCircle(at(0.3, -0.05), length * 0.075, Paint(Rgb(255, 255, 255)));
    layer.FillCircle(at(0.32, -0.05), length * 0.04, Paint(Rgb(10, 10, 20)));
    layer.AddOutline(colors.outline, 0.6);
    return layer;
}

// Round bowl with a narrower opening: the glass, the water and what lives in it.
struct BowlStyle {
    Color glassTint;
    Color glassEdge;
    Color waterTop;
    Color waterBottom;
    bool plants;
    FishColors fish;
};

// Glass is painted straight onto `canvas`. Water, gravel, plants or bubbles and the fish are built
// on the separate `inside` layer so that Atop can clip them to the water shape.
void PaintBowl(Canvas& canvas, const BowlStyle& style)
{
    const Point center{16.0, 17.6};
    const double radius = 13.6;
    const double rimY = 4.8;
    // Cutting the circle at rimY flattens its top into the opening; everything above y = 4.8 is
    // dropped.
    const Shape glass = Shape::Circle(center, radius).Intersect(Shape::Rect(0, rimY, kSize, kSize));
    // This is the half-width of the circle's chord at rimY: sqrt(13.6² − 12.8²) = sqrt(21.12) ≈
    // 4.6, so the opening is about 9.2 pixels wide.
    const double rimHalf = std::sqrt(radius * radius - (center.y - rimY) * (center.y - rimY));

    // Glass body, then the water inside it.
    canvas.Fill(glass,
                Paint::Radial({12.0, 12.0}, 18.0, Mix(style.glassTint, Rgb(255, 255, 255), 0.5),
                              style.glassTint));
    // Water is inset 1.3 pixels from the glass and starts at y = 9.5, leaving bare glass between
    // the rim and the surface.
    const Shape water =
        Shape::Circle(center, radius - 1.3).Intersect(Shape::Rect(0, 9.5, kSize, kSize));
    // The first fill on `inside` uses the normal blend and so sets the coverage. Each later fill
    // on this layer uses Atop and cannot spill outside the water.
    Canvas inside(kSize, kSize);
    inside.Fill(water, Paint::Linear({16, 9.5}, style.waterTop, {16, 30}, style.waterBottom));

    // Gravel bed.
    inside.Fill(Shape::Rect(0, 26.0, kSize, kSize),
                Paint::Linear({16, 26}, Rgb(214, 186, 130), {16, 31}, Rgb(150, 118, 70)),
                Blend::Atop);
    // The water circle ends at y = 17.6 + 12.3 = 29.9, so the lowest pebbles, such as (20, 30.2),
    // are partly cut off by Atop.
    const Point pebbles[] = {{9, 27.5},  {13, 28.5}, {18, 27.4}, {22, 28.6},
                             {15.5, 30}, {11, 29.8}, {20, 30.2}};
    for (const Point& p : pebbles)
        inside.FillCircle(p, 0.9, Paint(Rgb(120, 92, 58)), Blend::Atop);

    // `plants` chooses between leaf blades and bubbles; the two are never drawn together.
    if (style.plants) {
        const Color dark = Rgb(10, 85, 20);
        const Color bright = Rgb(120, 225, 50);
        // Two clumps of blade-shaped leaves fanning out from the gravel.
        struct Blade {
            Point center;
            double length;
            double degrees;
            bool light;
        };
        // Each blade is an ellipse with half-width 1.5 and half-length `length`, tilted by
        // `degrees`. The clumps sit near x = 4–10 and x = 22–27, either side of the fish.
        const Blade blades[] = {
            {{6.4, 21.0}, 6.5, -10, false}, {{9.6, 21.8}, 5.5, 18, true},
            {{4.6, 24.0}, 4.0, -35, true},  {{25.4, 20.5}, 6.8, 10, false},
            {{22.4, 22.0}, 5.0, -20, true}, {{27.2, 23.8}, 3.8, 35, true},
        };
        for (const Blade& blade : blades)
            inside.Fill(Shape::Ellipse(blade.center, 1.5, blade.length, blade.degrees),
                        Paint(blade.light ? bright : dark), Blend::Atop);
    } else {
        // Bubbles rising from the gravel.
        inside.Fill(Shape::Ring({24.5, 21}, 1.5, 0.8), Paint(Rgb(235, 250, 255, 230)), Blend::Atop);
        // Ring arguments are outer then inner radius, as in the glass edge below. The outer radii
        // shrink from 1.5 to 1.1 to 0.9 as the bubbles rise.
        inside.Fill(Shape::Ring({23, 16}, 1.1, 0.5), Paint(Rgb(235, 250, 255, 230)), Blend::Atop);
        inside.Fill(Shape::Ring({24.5, 12.3}, 0.9, 0.4), Paint(Rgb(235, 250, 255, 230)),
                    Blend::Atop);
    }

    // The fish goes on Atop, so any part of it past the water edge is cut away.
    inside.Composite(PaintFish({15.5, 16.8}, 14.0, style.fish, false), 0, 0, Blend::Atop);
    // Surface line.
    inside.Fill(Shape::Rect(0, 9.5, kSize, 0.9), Paint(Rgb(255, 255, 255, 150)), Blend::Atop);
    // The finished water layer goes over the glass body. The edge and rim are painted afterwards
    // so they stay on top.
    canvas.Composite(inside, 0, 0);

    // Glass edge, rim and a highlight.
    canvas.Fill(
        Shape::Ring(center, radius, radius - 1.1).Intersect(Shape::Rect(0, rimY, kSize, kSize)),
        Paint(style.glassEdge));
    // The rim is a ring of two ellipses. The inner one sits 0.2 lower and is flatter, which makes
    // the lip about 1.1 thick above rimY and 0.7 below.
    canvas.Fill(Shape::Ellipse({center.x, rimY}, rimHalf + 0.6, 1.6)
                    .Subtract(Shape::Ellipse({center.x, rimY + 0.2}, rimHalf - 0.8, 0.7)),
                Paint(style.glassEdge));
    // The highlight uses thirteen points from 205° to 250° in 3.75° steps, on a radius 3 inside
    // the glass. With y pointing down these angles fall to the upper left of the centre.
    std::vector<Point> arc;
    for (int i = 0; i <= 12; ++i) {
        const double t = (205.0 + i * 45.0 / 12.0) * kPi / 180.0;
        arc.push_back(
            {center.x + (radius - 3.0) * std::cos(t), center.y + (radius - 3.0) * std::sin(t)});
    }
    canvas.Fill(Shape::Polyline(arc, 1.5), Paint(Rgb(255, 255, 255, 210)));
}

// Food packet, upright, in its own frame: 18 wide, 24 high, with the torn-open
// corner at the top left where the flakes come out.
Shape PacketOutline()
{
    // The packet spans roughly x 0–18 and y 0–24. The top edge zigzags from x = 6 to 18, the sides
    // bulge out 0.6 at y = 12, and the cut runs from (0, 6) up to (6, 0).
    return Shape::Polygon({{6, 0},
                           {7.5, 1},
                           {9, 0},
                           {10.5, 1},
                           {12, 0},
                           {13.5, 1},
                           {15, 0},
                           {16.5, 1},
                           {18, 0},
                           {18.6, 12},
                           {18, 24},
                           {0, 24},
                           {-0.6, 12},
                           {0, 6},
                           {1.6, 5.2},
                           {2.2, 3.6},
                           {3.8, 3.0},
                           {4.4, 1.4}});
}

// A food flake, in canvas coordinates.
struct Flake {
    // Unlike the packet, flake positions are in canvas pixels and are not moved by `place`.
    Point p;
    double r;
    Color color;
};

const Color kFlakeRed = Rgb(230, 40, 30);
const Color kFlakeYellow = Rgb(250, 200, 40);
const Color kFlakeGreen = Rgb(60, 170, 50);

// The packet placed by `place`, with flakes outlined together with it.
Canvas PaintPacket(const Affine& place, const std::vector<Flake>& flakes)
{
    auto at = [&](double x, double y) { return place.Apply({x, y}); };
    const Shape outline = PacketOutline().Transformed(place);

    Canvas layer(kSize, kSize);
    // The horizontal gradient runs across the packet's own width, from at(0, 12) to at(18, 12).
    layer.Fill(outline, Paint::Linear(at(0, 12), Rgb(255, 214, 70), at(18, 12), Rgb(236, 120, 20)));
    // Sealed top band and the dark inside showing through the tear.
    layer.Fill(Shape::Rect(-1, -1, 20, 5).Transformed(place), Paint(Rgb(200, 40, 30)), Blend::Atop);
    // This dark strip runs parallel to the cut, from (0.4, 6.2) to (6.2, 0.4), to suggest the open
    // inside.
    layer.Fill(Shape::Polyline({at(0.4, 6.2), at(6.2, 0.4)}, 2.2), Paint(Rgb(70, 35, 10)),
               Blend::Atop);
    // Label with a fish on it.
    layer.Fill(Shape::Ellipse({9.2, 15}, 6.6, 5.0).Transformed(place), Paint(Rgb(255, 255, 255)),
               Blend::Atop);
    const Shape labelFish =
        Shape::Ellipse({10, 15}, 3.6, 2.4)
            .Union(Shape::Polygon({{7.4, 15}, {4.6, 12.6}, {5.6, 15}, {4.6, 17.4}}))
            .Transformed(place);
    layer.Fill(labelFish, Paint(Rgb(30, 110, 210)), Blend::Atop);
    layer.Fill(Shape::Circle(at(11.8, 14.3), 0.6), Paint(Rgb(255, 255, 255)), Blend::Atop);
    // Shine down the left side.
    layer.Fill(Shape::Rect(2.0, 6.5, 1.6, 15.5).Transformed(place), Paint(Rgb(255, 255, 255, 110)),
               Blend::Atop);

    // Flakes use the normal blend, so they may lie outside the packet. AddOutline then runs after
    // them and rings packet and flakes as one shape.
    for (const Flake& f : flakes)
        layer.FillCircle(f.p, f.r, Paint(f.color));
    layer.AddOutline(Rgb(60, 30, 10), 0.7);
    return layer;
}

// Spiral of water, thin at its centre and widening outwards; `turns` whole
// turns out to `outerRadius`, ending at angle `endDegrees`.
Shape SwirlShape(Point center, double outerRadius, double turns, double endDegrees)
{
    // Each node is a point on the spiral plus the half-width of the stroke at that point.
    struct Node {
        Point p;
        double half;
    };
    std::vector<Node> nodes;
    const int steps = 96;
    const double endAngle = endDegrees * kPi / 180.0;
    // This makes 97 nodes. The angle counts back from endAngle by `turns` × 2π, so the last node
    // (t = 1) lies at endDegrees. The radius grows from 0.12 to 1.0 of outerRadius and the
    // half-width from 0.6 to 2.0; with outerRadius 13 the first node is at r = 1.56.
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double angle = endAngle - (1.0 - t) * turns * 2.0 * kPi;
        const double r = outerRadius * (0.12 + 0.88 * t);
        nodes.push_back(
            {{center.x + r * std::cos(angle), center.y + r * std::sin(angle)}, 0.6 + 1.4 * t});
    }
    // The bounding box must hold the outermost node plus its 2.0 half-width; the extra 0.5 is
    // margin.
    const double reach = outerRadius + 2.5;
    // A point is inside when it lies within the interpolated half-width of its closest point on
    // any segment. The result is a chain of tapered capsules.
    return Shape(
        [nodes](double x, double y) {
            for (size_t i = 0; i + 1 < nodes.size(); ++i) {
                const Node& a = nodes[i];
                const Node& b = nodes[i + 1];
                const double dx = b.p.x - a.p.x;
                const double dy = b.p.y - a.p.y;
                const double len2 = dx * dx + dy * dy;
                // t is the projection of the point onto segment a→b, clamped to the segment. A
                // zero-length segment projects to t = 0.
                double t = len2 > 0 ? ((x - a.p.x) * dx + (y - a.p.y) * dy) / len2 : 0.0;
                t = t < 0 ? 0 : (t > 1 ? 1 : t);
                const double ex = x - (a.p.x + t * dx);
                const double ey = y - (a.p.y + t * dy);
                // Interpolating the half-width at the projection keeps the taper smooth between
                // nodes.
                const double half = a.half + (b.half - a.half) * t;
                if (ex * ex + ey * ey <= half * half)
                    return true;
            }
            return false;
        },
        center.x - reach, center.y - reach, center.x + reach, center.y + reach);
}

void PaintSwirl(Canvas& canvas, Point center, double outerRadius, double endDegrees)
{
    Canvas layer(kSize, kSize);
    // The radial gradient runs from pale at the swirl centre to deeper teal at outerRadius.
    layer.Fill(SwirlShape(center, outerRadius, 1.75, endDegrees),
               Paint::Radial(center, outerRadius, Rgb(150, 250, 240), Rgb(0, 170, 180)));
    // A thin bright crest along the swirl.
    Canvas crest(kSize, kSize);
    // The crest is a slightly smaller 1.6-turn spiral, offset 0.45 up and left and ending 8°
    // sooner. Erasing the main spiral shifted 0.5 down and right leaves only a thin sliver along
    // its upper-left side.
    crest.Fill(
        SwirlShape({center.x - 0.45, center.y - 0.45}, outerRadius * 0.97, 1.6, endDegrees - 8),
        Paint(Rgb(230, 255, 255, 160)));
    crest.Fill(SwirlShape({center.x + 0.5, center.y + 0.5}, outerRadius, 1.75, endDegrees),
               Paint(Rgb(0, 0, 0)), Blend::Erase);
    // Atop keeps the crest sliver inside the swirl. The outline comes after it so it rings the
    // finished shape.
    layer.Composite(crest, 0, 0, Blend::Atop);
    layer.AddOutline(Rgb(0, 80, 95), 0.7);
    canvas.Composite(layer, 0, 0);
}

// ---- the pictures ----------------------------------------------------------------

void PaintFrameIcon(Canvas& c)
{
    // The frame icon is a green-tinted bowl with plants and a red fish; PaintAquariumIcon uses a
    // blue bowl, bubbles and an orange fish.
    BowlStyle style;
    style.glassTint = Rgb(150, 220, 150, 140);
    style.glassEdge = Rgb(40, 110, 60);
    style.waterTop = Rgb(170, 235, 200);
    style.waterBottom = Rgb(60, 170, 130);
    style.plants = true;
    style.fish = {Rgb(255, 110, 90), Rgb(200, 20, 20), Rgb(90, 0, 0)};
    PaintBowl(c, style);
}

void PaintAquariumIcon(Canvas& c)
{
    BowlStyle style;
    style.glassTint = Rgb(190, 220, 245, 140);
    style.glassEdge = Rgb(40, 80, 140);
    style.waterTop = Rgb(150, 210, 250);
    style.waterBottom = Rgb(30, 100, 200);
    style.plants = false;
    style.fish = {Rgb(255, 200, 80), Rgb(240, 120, 0), Rgb(110, 50, 0)};
    PaintBowl(c, style);
}

// Translate(7, 4) places the packet at about x 7–25, y 4–28. The flakes at (4, 4), (5.5, 8.2) and
// (2.5, 7.8) sit to its left, near the torn corner.
void PaintFoodIcon(Canvas& c)
{
    // A few flakes beside the tear.
    c.Composite(PaintPacket(Affine::Translate(7.0, 4.0), {{{4.0, 4.0}, 1.1, kFlakeRed},
                                                          {{5.5, 8.2}, 1.0, kFlakeGreen},
                                                          {{2.5, 7.8}, 0.9, kFlakeYellow}}),
                0, 0);
}

void PaintRippleIcon(Canvas& c)
{
    PaintSwirl(c, {16.0, 16.0}, 13.0, 200.0);
}

void PaintFishCountIcon(Canvas& c)
{
    // With length 27 at x = 15 the snout reaches 15 + 0.46 × 27 ≈ 27.4 and the tail tip 15 − 0.5 ×
    // 27 = 1.5, nearly the full width.
    c.Composite(PaintFish({15.0, 21.0}, 27.0,
                          {Rgb(255, 200, 80), Rgb(240, 110, 0), Rgb(110, 45, 0)}, false),
                0, 0);
    // Plus and minus badges above the fish.
    const Color edge = Rgb(20, 20, 20);
    // The plus is two dark 10 × 4 bars crossing at (6, 6), and the green bars inset 0.8 inside
    // them leave a dark border. The minus at the right reuses the same sizes with red.
    c.FillRoundedRect(1.0, 4.0, 10.0, 4.0, 1.2, Paint(edge));
    c.FillRoundedRect(4.0, 1.0, 4.0, 10.0, 1.2, Paint(edge));
    c.FillRoundedRect(1.8, 4.8, 8.4, 2.4, 0.8, Paint(Rgb(40, 200, 60)));
    c.FillRoundedRect(4.8, 1.8, 2.4, 8.4, 0.8, Paint(Rgb(40, 200, 60)));
    c.FillRoundedRect(21.0, 4.0, 10.0, 4.0, 1.2, Paint(edge));
    c.FillRoundedRect(21.8, 4.8, 8.4, 2.4, 0.8, Paint(Rgb(230, 40, 40)));
}

void PaintPlantsIcon(Canvas& c)
{
    // Leaf from two circles' lens along the diagonal, stem at the bottom left.
    const Point base{6.5, 25.5};
    const Point tip{28.5, 3.5};
    const Point mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
    // half = hypot(22, 22) / 2 ≈ 15.56. Then r = (half² + width²) / (2 × width) = (242 + 49) / 14
    // ≈ 20.8.
    const double half = std::hypot(tip.x - base.x, tip.y - base.y) / 2;
    const double width = 7.0;
    const double r = (half * half + width * width) / (2 * width);
    const Affine toLeaf = Affine::Rotate(-45.0, mid);
    // Two circles of radius r, centred r − width above and below `mid`, meet in a lens 2 × half
    // long and 2 × width thick. That lens is then turned about `mid` onto the base–tip diagonal.
    const Shape leaf = Shape::Circle({mid.x, mid.y - (r - width)}, r)
                           .Intersect(Shape::Circle({mid.x, mid.y + (r - width)}, r))
                           .Transformed(toLeaf);

    Canvas layer(kSize, kSize);
    // The stem is drawn before the leaf, so the leaf covers its top end.
    layer.DrawLine({2.0, 30.0}, {8.5, 23.5}, 2.0, Paint(Rgb(90, 30, 110)));
    layer.Fill(leaf, Paint::Linear({10, 10}, Rgb(205, 140, 255), {22, 22}, Rgb(110, 30, 160)));
    // Midrib and veins.
    const Color vein = Rgb(235, 200, 255, 220);
    // Points on the midrib satisfy x + y = 32. Each vein starts at such a point, with s = 10.5,
    // 14.7, 18.9 and 23.1, and branches two short strokes off it.
    layer.Fill(Shape::Line({7.5, 24.5}, {26.5, 5.5}, 1.1), Paint(vein), Blend::Atop);
    for (int i = 0; i < 4; ++i) {
        const double s = 10.5 + i * 4.2;
        const Point on{s, 32.0 - s};
        layer.Fill(Shape::Line(on, {on.x - 1.2, on.y - 5.0}, 0.8), Paint(vein), Blend::Atop);
        layer.Fill(Shape::Line(on, {on.x + 5.0, on.y + 1.2}, 0.8), Paint(vein), Blend::Atop);
    }
    layer.AddOutline(Rgb(60, 10, 80), 0.7);
    c.Composite(layer, 0, 0);
}

void PaintExitIcon(Canvas& c)
{
    // The button is a dark rounded rectangle with a 1-pixel-inset gradient fill and a translucent
    // band of light across its upper part.
    c.FillRoundedRect(0.0, 6.5, 32.0, 19.0, 5.0, Paint(Rgb(10, 80, 20)));
    c.FillRoundedRect(1.0, 7.5, 30.0, 17.0, 4.0,
                      Paint::Linear({16, 8}, Rgb(120, 230, 100), {16, 24}, Rgb(20, 140, 30)));
    c.FillRoundedRect(2.5, 8.5, 27.0, 6.5, 3.0, Paint(Rgb(255, 255, 255, 70)));
    // The menu shrinks icons to 24 x 24 by averaging pairs of neighbouring
    // pixels (source columns 4k..4k+3 feed target columns 3k..3k+2). Lay the
    // letters out on the 24-pixel grid and light every source pixel that feeds
    // a lit target pixel, so the label comes out solid at menu size.
    const Shape small =
        Shape::Text("EX", 3.0, 9.0, 1.0, true).Union(Shape::Text("IT", 16.0, 9.0, 1.0, true));
    // `users` maps a source pixel s to the range of target pixels it feeds. With k = s / 4 and j =
    // s % 4: j = 0 gives 3k only, 1 gives 3k–3k+1, 2 gives 3k+1–3k+2 and 3 gives 3k+2 only. For
    // example s = 5 feeds targets 3 and 4.
    auto users = [](int s, int* first, int* last) {
        const int k = s / 4;
        const int j = s % 4;
        *first = 3 * k + (j == 0 ? 0 : j - 1);
        *last = 3 * k + (j == 3 ? 2 : j);
    };
    // A source pixel is lit when the centre of any target pixel it feeds lies inside the 24-grid
    // letters. The label is therefore as thick as needed to stay solid after shrinking.
    const Shape label(
        [small, users](double x, double y) {
            int x0, x1, y0, y1;
            users(static_cast<int>(x), &x0, &x1);
            users(static_cast<int>(y), &y0, &y1);
            for (int ty = y0; ty <= y1; ++ty)
                for (int tx = x0; tx <= x1; ++tx)
                    if (small.Contains(tx + 0.5, ty + 0.5))
                        return true;
            return false;
        },
        0, 0, kSize, kSize);
    c.Fill(label, Paint(Rgb(255, 255, 255)));
}

// The packet's top-left corner sits at (1, 1), and the flakes cluster right at the canvas corner.
void PaintFeedCursor(Canvas& c)
{
    // Flakes heaped in the tear mark the hot spot.
    c.Composite(PaintPacket(Affine::Translate(1.0, 1.0), {{{2.0, 2.0}, 1.15, kFlakeRed},
                                                          {{4.2, 1.4}, 1.0, kFlakeYellow},
                                                          {{1.4, 4.2}, 1.0, kFlakeGreen}}),
                0, 0);
}

void PaintFeedHeldCursor(Canvas& c)
{
    // Tipped over to the left, flakes streaming from the tear to the hot spot.
    const Affine place = Affine::Translate(5.0, 7.0)
                             .After(Affine::Rotate(-30.0, {3.0, 3.0}))
                             .After(Affine::Scale(0.9, 0.9));
    // The seven flakes trail from (4.7, 9.8) back up to (1, 1), the point nearest the canvas
    // corner.
    c.Composite(PaintPacket(place, {{{1.0, 1.0}, 1.15, kFlakeRed},
                                    {{3.6, 2.0}, 1.0, kFlakeYellow},
                                    {{1.9, 4.1}, 1.0, kFlakeGreen},
                                    {{5.1, 4.7}, 0.95, kFlakeRed},
                                    {{3.3, 6.8}, 0.95, kFlakeYellow},
                                    {{6.1, 7.6}, 0.9, kFlakeGreen},
                                    {{4.7, 9.8}, 0.9, kFlakeRed}}),
                0, 0);
}

// Its outer end, at 225°, lies near (10.5 − 6.8, 10.5 − 6.8) ≈ (3.7, 3.7), with a half-width of 2.
void PaintRippleCursor(Canvas& c)
{
    // Compact swirl whose outer end reaches the hot spot.
    PaintSwirl(c, {10.5, 10.5}, 9.6, 225.0);
}

// `type` decides the file name prefix and `id` becomes its number; `paint` draws onto a fresh
// kSize canvas.
struct Picture {
    const char* type;
    int id;
    void (*paint)(Canvas&);
};

// The order here is the order in which files are written and the order of the sheet's columns.
const Picture kPictures[] = {
    {"ICON", 128, PaintFrameIcon},        {"ICON", 133, PaintFoodIcon},
    {"ICON", 232, PaintRippleIcon},       {"ICON", 180, PaintFishCountIcon},
    {"ICON", 375, PaintPlantsIcon},       {"ICON", 137, PaintAquariumIcon},
    {"ICON", 175, PaintExitIcon},         {"CURSOR", 163, PaintFeedCursor},
    {"CURSOR", 164, PaintFeedHeldCursor}, {"CURSOR", 234, PaintRippleCursor},
};

std::string FileName(const Picture& p)
{
    // Only the first letter of `type` is checked: "ICON" with id 128 gives icon_128.raw, and any
    // other type gives a cursor_ name.
    return std::string(p.type[0] == 'I' ? "icon_" : "cursor_") + std::to_string(p.id) + ".raw";
}

// The file is truncated first. The result is false if opening or writing failed.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Each picture enlarged 8 times over a checker board, the menu's icon column
// colour and the aquarium's blue, one row per background.
bool WriteSheet(const std::string& path, const std::vector<Canvas>& pictures)
{
    // With ten pictures the sheet is 10 × (256 + 8) + 8 = 2648 pixels wide and 3 × 264 + 8 = 800
    // high. The buffer starts white, so the gaps stay white.
    const int zoom = 8;
    const int tile = kSize * zoom;
    const int gap = 8;
    const int rows = 3;
    const int width = static_cast<int>(pictures.size()) * (tile + gap) + gap;
    const int height = rows * (tile + gap) + gap;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 255);
    for (int row = 0; row < rows; ++row) {
        for (size_t n = 0; n < pictures.size(); ++n) {
            const int ox = gap + static_cast<int>(n) * (tile + gap);
            const int oy = gap + row * (tile + gap);
            for (int y = 0; y < tile; ++y) {
                for (int x = 0; x < tile; ++x) {
                    // Row 0 is a checker board of 16-pixel squares, 2 icon pixels each. Row 1
                    // keeps this grey and row 2 uses dark blue.
                    Color bg = Rgb(219, 216, 209);
                    if (row == 0)
                        bg = ((x / 16 + y / 16) % 2) ? Rgb(160, 160, 160) : Rgb(240, 240, 240);
                    else if (row == 2)
                        bg = Rgb(20, 60, 110);
                    // Integer division repeats each icon pixel in an 8 × 8 block.
                    const Color fg = pictures[n].PixelAt(x / zoom, y / zoom);
                    uint8_t* o = &rgb[(static_cast<size_t>(oy + y) * width + ox + x) * 3];
                    // Channels are treated as 0–1 values. The blend weights colour by alpha over
                    // an opaque background, without premultiplication, before scaling to 0–255.
                    o[0] =
                        static_cast<uint8_t>(std::lround((fg.r * fg.a + bg.r * (1 - fg.a)) * 255));
                    o[1] =
                        static_cast<uint8_t>(std::lround((fg.g * fg.a + bg.g * (1 - fg.a)) * 255));
                    o[2] =
                        static_cast<uint8_t>(std::lround((fg.b * fg.a + bg.b * (1 - fg.a)) * 255));
                }
            }
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The binary PPM header is followed directly by the rows of RGB bytes, top row first.
    out << "P6\n" << width << " " << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    // Only `OUTDIR` or `OUTDIR --sheet PATH` is accepted; any other form prints usage and exits
    // with 2.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheet")) {
        std::fprintf(stderr, "usage: %s OUTDIR [--sheet SHEET.ppm]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<Canvas> painted;
    // The loop stops at the first failed write and exits with 1; files written before that stay on
    // disk. Each canvas is kept for the sheet.
    for (const Picture& p : kPictures) {
        Canvas canvas(kSize, kSize);
        p.paint(canvas);
        const std::string path = dir + "/" + FileName(p);
        if (!WriteFile(path, canvas.EncodeRaw())) {
            std::fprintf(stderr, "tidelume_gen_icons: cannot write %s\n", path.c_str());
            return 1;
        }
        painted.push_back(canvas);
    }
    // The sheet is written only after every raw file has been written.
    if (argc == 4 && !WriteSheet(argv[3], painted)) {
        std::fprintf(stderr, "tidelume_gen_icons: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
