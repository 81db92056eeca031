/*
 * A small software rasteriser that draws antialiased vector shapes into an RGBA image. A Shape is
 * an inside test plus a bounding box, and Union, Intersect, Subtract and Transformed wrap copies
 * of their operands in new inside tests. A Paint supplies a colour per point: solid, linear or
 * radial. Canvas::Fill scans the shape's box clipped to the canvas, counts 8x8 sub-samples per
 * pixel to get coverage, and blends the paint's colour at the pixel centre into premultiplied
 * double RGBA storage. PixelAt, ToRgba8 and EncodeRaw read the pixels back out with the alpha
 * divided out.
 */
#include "tools/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paint
{

namespace
{

constexpr double kPi = 3.14159265358979323846;
// Samples per pixel edge; shapes are antialiased by counting inside samples.
constexpr int kSamples = 8;

// A NaN input fails both comparisons and is returned unchanged.
double Clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// Projects p onto line ab, clamping t to [0, 1] so that points past an end are measured to that
// end. For example, with a = (0,0), b = (10,0) and p = (12,3), t clamps from 1.2 to 1 and the
// result is 4 + 9 = 13. A zero-length segment gives the distance to a.
double SegmentDistanceSq(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = 0.0;
    if (len2 > 0.0)
        t = Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2);
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

// 5x7 glyphs, one row per byte, bit 4 = leftmost column.
struct Glyph {
    char ch;
    uint8_t rows[kFontHeight];
};

// Lookup is a linear search on ch. Letters exist only in upper case; FindGlyph folds lower case to
// match.
const Glyph kGlyphs[] = {
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
};

// Characters missing from the table fall back to '?'. The recursion stops because '?' is present
// in kGlyphs.
const Glyph& FindGlyph(char ch)
{
    if (ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch)
            return g;
    return FindGlyph('?');
}

// One placed glyph: its first drawn font column and where that column lands.
struct PlacedGlyph {
    const Glyph* glyph;
    // Index of the leftmost font column drawn, from 0 to 4.
    int firstColumn;
    // Number of font columns drawn, counting from firstColumn.
    int columns;
    int x; // in font pixels from the text origin
};

// In monospace mode every glyph takes 5 columns plus a 1-column gap, so "AB" places glyphs at x =
// 0 and x = 6 and reports width 11. In proportional mode the empty columns on each side of a glyph
// are trimmed; for instance, a glyph using only bit 0x04 gets first = 2 and columns = 1.
std::vector<PlacedGlyph> LayOut(const std::string& text, bool proportional, int* width)
{
    std::vector<PlacedGlyph> placed;
    int x = 0;
    for (char ch : text) {
        const Glyph& g = FindGlyph(ch);
        int first = 0;
        int columns = 5;
        if (proportional) {
            uint8_t used = 0;
            for (uint8_t row : g.rows)
                used |= row;
            // A glyph with no set bits gets a fixed width of 3 columns.
            if (used == 0) {
                first = 0;
                columns = 3; // a space
            } else {
                int left = 0;
                // Both scans terminate because used is non-zero here.
                while (!(used & (0x10 >> left)))
                    ++left;
                int right = 4;
                while (!(used & (0x10 >> right)))
                    --right;
                first = left;
                columns = right - left + 1;
            }
        }
        placed.push_back({&g, first, columns, x});
        x += columns + 1;
    }
    *width = x > 0 ? x - 1 : 0;
    return placed;
}

} // namespace

// ---- colours -------------------------------------------------------------------

Color Rgb(int r, int g, int b, int a)
{
    // Maps 0..255 onto 0..1, so 255 becomes 1.0 and 128 about 0.502. Values outside that range are
    // not clamped.
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

// Interpolates alpha, and each channel weighted by its alpha, then divides by the mixed alpha, so
// a transparent end adds no colour. For example, opaque red mixed with any colour of alpha 0 at t
// = 0.5 gives (1, 0, 0, 0.5): still fully red, only half transparent.
Color Mix(const Color& a, const Color& b, double t)
{
    t = Clamp01(t);
    const double alpha = a.a + (b.a - a.a) * t;
    // A mixed alpha of zero leaves nothing to divide by, so the colour is mixed straight.
    if (alpha <= 0.0)
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0.0};
    auto channel = [&](double ca, double cb) {
        return Clamp01((ca * a.a + (cb * b.a - ca * a.a) * t) / alpha);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}

// ---- affine maps ---------------------------------------------------------------

Affine Affine::Translate(double dx, double dy)
{
    Affine m;
    m.e = dx;
    m.f = dy;
    return m;
}

Affine Affine::Scale(double sx, double sy)
{
    Affine m;
    m.a = sx;
    m.d = sy;
    return m;
}

// Moves the pivot to the origin, rotates, then moves it back. After applies its argument first, so
// the chain runs right to left. A positive angle takes (1,0) to (0,1).
Affine Affine::Rotate(double degrees, Point pivot)
{
    const double rad = degrees * kPi / 180.0;
    Affine r;
    r.a = std::cos(rad);
    r.b = std::sin(rad);
    r.c = -r.b;
    r.d = r.a;
    return Translate(pivot.x, pivot.y).After(r).After(Translate(-pivot.x, -pivot.y));
}

// Computes x' = a x + c y + e and y' = b x + d y + f.
Point Affine::Apply(Point p) const
{
    return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
}

// Inverts the 2x2 part as adjugate over determinant, then maps the offset back through that
// inverse. For example, a = 2, d = 4, b = c = 0, e = 6, f = 8 gives a = 0.5, d = 0.25, e = -3, f =
// -2.
Affine Affine::Inverse() const
{
    const double det = a * d - b * c;
    Affine m;
    if (det == 0.0)
        return m; // degenerate: nothing sensible to undo
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    m.e = -(m.a * e + m.c * f);
    m.f = -(m.b * e + m.d * f);
    return m;
}

// Returns the map that applies first and then this one: the linear parts are multiplied, and
// first's offset is pushed through this linear part before this offset is added.
Affine Affine::After(const Affine& first) const
{
    Affine m;
    m.a = a * first.a + c * first.b;
    m.b = b * first.a + d * first.b;
    m.c = a * first.c + c * first.d;
    m.d = b * first.c + d * first.d;
    m.e = a * first.e + c * first.f + e;
    m.f = b * first.e + d * first.f + f;
    return m;
}

// ---- shapes --------------------------------------------------------------------

Shape::Shape(InsideFn inside, double x0, double y0, double x1, double y1)
    : inside_(std::move(inside)), x0_(x0), y0_(y0), x1_(x1), y1_(y1)
{
}

// Compares squared distances, so no square root is needed. Points on the circle itself count as
// inside.
Shape Shape::Circle(Point center, double radius)
{
    const double r2 = radius * radius;
    return Shape(
        [center, r2](double x, double y) {
            const double dx = x - center.x;
            const double dy = y - center.y;
            return dx * dx + dy * dy <= r2;
        },
        center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

// hw and hh are the half-extents of the rotated ellipse's axis-aligned box. For example, rx = 4,
// ry = 2 at 90 degrees gives hw = 2 and hh = 4.
Shape Shape::Ellipse(Point center, double rx, double ry, double degrees)
{
    const double rad = degrees * kPi / 180.0;
    const double cs = std::cos(rad);
    const double sn = std::sin(rad);
    const double hw = std::sqrt(rx * rx * cs * cs + ry * ry * sn * sn);
    const double hh = std::sqrt(rx * rx * sn * sn + ry * ry * cs * cs);
    return Shape(
        [center, rx, ry, cs, sn](double x, double y) {
            // A non-positive radius contains no point, though the box is still computed.
            if (rx <= 0.0 || ry <= 0.0)
                return false;
            const double dx = x - center.x;
            const double dy = y - center.y;
            // Rotates the offset back by the ellipse's angle, then scales by the radii, so the
            // ellipse becomes the unit circle.
            const double u = (cs * dx + sn * dy) / rx;
            const double v = (-sn * dx + cs * dy) / ry;
            return u * u + v * v <= 1.0;
        },
        center.x - hw, center.y - hh, center.x + hw, center.y + hh);
}

// Subtract keeps the outer circle's box. An inner radius at or above the outer radius leaves
// nothing inside.
Shape Shape::Ring(Point center, double outerRadius, double innerRadius)
{
    return Circle(center, outerRadius).Subtract(Circle(center, innerRadius));
}

// Fewer than three points give an empty Shape. The inside test uses the non-zero winding rule, so
// overlapping and self-crossing parts are filled.
Shape Shape::Polygon(std::vector<Point> points)
{
    if (points.size() < 3)
        return Shape();
    double x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Shape(
        [pts = std::move(points)](double x, double y) {
            int winding = 0;
            const size_t n = pts.size();
            for (size_t i = 0; i < n; ++i) {
                const Point& a = pts[i];
                const Point& b = pts[(i + 1) % n];
                const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
                // The half-open test a.y <= y < b.y makes a vertex shared by two edges count once.
                // side > 0 means the point lies left of edge a to b: upward edges count +1 and
                // downward edges -1.
                if (a.y <= y) {
                    if (b.y > y && side > 0.0)
                        ++winding;
                } else if (b.y <= y && side < 0.0) {
                    --winding;
                }
            }
            return winding != 0;
        },
        x0, y0, x1, y1);
}

Shape Shape::Line(Point a, Point b, double width)
{
    // Measuring distance to a segment gives the line round ends.
    return Polyline({a, b}, width);
}

// A point is inside when it lies within width / 2 of any segment, so joins and ends come out
// round. A single point gives a disc, while no points or a non-positive width give an empty Shape.
Shape Shape::Polyline(std::vector<Point> points, double width)
{
    if (points.empty() || width <= 0.0)
        return Shape();
    const double half = width / 2.0;
    double x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const double h2 = half * half;
    return Shape(
        [pts = std::move(points), h2](double x, double y) {
            if (pts.size() == 1)
                return SegmentDistanceSq({x, y}, pts[0], pts[0]) <= h2;
            for (size_t i = 0; i + 1 < pts.size(); ++i)
                if (SegmentDistanceSq({x, y}, pts[i], pts[i + 1]) <= h2)
                    return true;
            return false;
        },
        x0 - half, y0 - half, x1 + half, y1 + half);
}

Shape Shape::Rect(double x, double y, double w, double h)
{
    // The test is half-open (x <= px < x + w), so two rectangles that share an edge never both
    // claim a sample on it. A non-positive w or h contains nothing.
    return Shape([x, y, w, h](double px,
                              double py) { return px >= x && px < x + w && py >= y && py < y + h; },
                 x, y, x + w, y + h);
}

Shape Shape::RoundedRect(double x, double y, double w, double h, double radius)
{
    // Clamps the radius to between 0 and half the shorter side, so opposite corners cannot
    // overlap.
    radius = std::max(0.0, std::min(radius, std::min(w, h) / 2.0));
    return Shape(
        [x, y, w, h, radius](double px, double py) {
            if (px < x || px > x + w || py < y || py > y + h)
                return false;
            // Distance into the corner zone, if the point is in one.
            const double cx = std::clamp(px, x + radius, x + w - radius);
            const double cy = std::clamp(py, y + radius, y + h - radius);
            const double dx = px - cx;
            const double dy = py - cy;
            return dx * dx + dy * dy <= radius * radius;
        },
        x, y, x + w, y + h);
}

// Maps each point to font cells by subtracting the origin and dividing by scale, then finds the
// placed glyph whose column range holds that cell. Cells in the gap between glyphs match no glyph.
// Empty text or a non-positive scale gives an empty Shape.
Shape Shape::Text(const std::string& text, double x, double y, double scale, bool proportional)
{
    int width = 0;
    std::vector<PlacedGlyph> placed = LayOut(text, proportional, &width);
    if (placed.empty() || scale <= 0.0)
        return Shape();
    return Shape(
        [placed = std::move(placed), x, y, scale](double px, double py) {
            const double u = (px - x) / scale;
            const double v = (py - y) / scale;
            if (u < 0.0 || v < 0.0 || v >= kFontHeight)
                return false;
            const int col = static_cast<int>(std::floor(u));
            const int row = static_cast<int>(std::floor(v));
            for (const PlacedGlyph& g : placed) {
                if (col >= g.x && col < g.x + g.columns) {
                    const int fontColumn = g.firstColumn + col - g.x;
                    return (g.glyph->rows[row] & (0x10 >> fontColumn)) != 0;
                }
            }
            return false;
        },
        x, y, x + width * scale, y + kFontHeight * scale);
}

double TextWidth(const std::string& text, double scale, bool proportional)
{
    int width = 0;
    LayOut(text, proportional, &width);
    // Uses the same layout as Text, so the measured width equals the drawn box width.
    return width * scale;
}

// Each lambda captures copies of both operands, so the result does not depend on the originals. An
// empty operand simply yields the other one, and the box is the union of both boxes.
Shape Shape::Union(const Shape& other) const
{
    if (!inside_)
        return other;
    if (!other.inside_)
        return *this;
    Shape self = *this;
    return Shape(
        [self, other](double x, double y) { return self.Contains(x, y) || other.Contains(x, y); },
        std::min(x0_, other.x0_), std::min(y0_, other.y0_), std::max(x1_, other.x1_),
        std::max(y1_, other.y1_));
}

Shape Shape::Intersect(const Shape& other) const
{
    if (!inside_ || !other.inside_)
        return Shape();
    Shape self = *this;
    return Shape(
        [self, other](double x, double y) { return self.Contains(x, y) && other.Contains(x, y); },
        std::max(x0_, other.x0_), std::max(y0_, other.y0_), std::min(x1_, other.x1_),
        std::min(y1_, other.y1_));
}

// Removing area cannot grow the shape, so it keeps its own box. An empty shape on either side
// returns this shape unchanged.
Shape Shape::Subtract(const Shape& other) const
{
    if (!inside_ || !other.inside_)
        return *this;
    Shape self = *this;
    return Shape(
        [self, other](double x, double y) { return self.Contains(x, y) && !other.Contains(x, y); },
        x0_, y0_, x1_, y1_);
}

// The new box encloses all four mapped corners of the old one. Each point is mapped back through
// the inverse and tested against the original shape.
Shape Shape::Transformed(const Affine& map) const
{
    if (!inside_)
        return Shape();
    const Affine inverse = map.Inverse();
    const Point corners[4] = {map.Apply({x0_, y0_}), map.Apply({x1_, y0_}), map.Apply({x0_, y1_}),
                              map.Apply({x1_, y1_})};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Shape self = *this;
    return Shape(
        [self, inverse](double x, double y) {
            const Point p = inverse.Apply({x, y});
            return self.Contains(p.x, p.y);
        },
        x0, y0, x1, y1);
}

// ---- paints --------------------------------------------------------------------

Paint::Paint(const Color& solid) : c0_(solid), c1_(solid) {}

Paint Paint::Linear(Point p0, const Color& c0, Point p1, const Color& c1)
{
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = p0;
    p.p1_ = p1;
    p.c0_ = c0;
    p.c1_ = c1;
    return p;
}

Paint Paint::Radial(Point center, double radius, const Color& inner, const Color& outer)
{
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = center;
    // A non-positive radius is replaced by 1, so At never divides by zero.
    p.radius_ = radius > 0.0 ? radius : 1.0;
    p.c0_ = inner;
    p.c1_ = outer;
    return p;
}

// Linear projects the point onto p0 to p1. For example, p0 = (0,0), p1 = (10,0) and point (2.5, 7)
// give t = 0.25, and Mix clamps t to [0, 1]. When p0 equals p1, t is 0. Radial uses the distance
// divided by the radius.
Color Paint::At(double x, double y) const
{
    switch (kind_) {
    case Kind::Solid:
        return c0_;
    case Kind::Linear: {
        const double dx = p1_.x - p0_.x;
        const double dy = p1_.y - p0_.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0.0 ? ((x - p0_.x) * dx + (y - p0_.y) * dy) / len2 : 0.0;
        return Mix(c0_, c1_, t);
    }
    case Kind::Radial:
        return Mix(c0_, c1_, std::hypot(x - p0_.x, y - p0_.y) / radius_);
    }
    return c0_;
}

// ---- canvas --------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0.0)
{
}

// x and y must lie inside the canvas, because there is no bounds check; Fill and Composite clip
// first. The source is premultiplied by its alpha times coverage. Over on an empty pixel with
// opaque red at coverage 0.5 stores (0.5, 0, 0, 0.5).
void Canvas::BlendPixel(int x, int y, const Color& c, double coverage, Blend blend)
{
    double* d = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const double sa = Clamp01(c.a) * Clamp01(coverage);
    const double s[3] = {Clamp01(c.r) * sa, Clamp01(c.g) * sa, Clamp01(c.b) * sa};
    switch (blend) {
    case Blend::Over:
        for (int i = 0; i < 3; ++i)
            d[i] = s[i] + d[i] * (1.0 - sa);
        d[3] = sa + d[3] * (1.0 - sa);
        break;
    case Blend::Atop:
        for (int i = 0; i < 3; ++i)
            d[i] = s[i] * d[3] + d[i] * (1.0 - sa);
        break;
    case Blend::Erase:
        for (int i = 0; i < 4; ++i)
            d[i] *= 1.0 - sa;
        break;
    }
}

// Takes 64 samples at the centres of an 8x8 grid in each pixel; for example, 16 samples inside
// give coverage 0.25. The paint is read once per pixel, at its centre.
void Canvas::Fill(const Shape& shape, const Paint& paint, Blend blend)
{
    const int px0 = std::max(0, static_cast<int>(std::floor(shape.X0())));
    const int py0 = std::max(0, static_cast<int>(std::floor(shape.Y0())));
    const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.X1())));
    const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.Y1())));
    for (int y = py0; y <= py1; ++y) {
        for (int x = px0; x <= px1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (shape.Contains(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples))
                        ++inside;
            // Pixels with no covered sample are left untouched.
            if (inside > 0)
                BlendPixel(x, y, paint.At(x + 0.5, y + 0.5),
                           static_cast<double>(inside) / (kSamples * kSamples), blend);
        }
    }
}

void Canvas::FillCircle(Point center, double radius, const Paint& paint, Blend blend)
{
    Fill(Shape::Circle(center, radius), paint, blend);
}

void Canvas::FillEllipse(Point center, double rx, double ry, double degrees, const Paint& paint,
                         Blend blend)
{
    Fill(Shape::Ellipse(center, rx, ry, degrees), paint, blend);
}

void Canvas::FillPolygon(const std::vector<Point>& points, const Paint& paint, Blend blend)
{
    Fill(Shape::Polygon(points), paint, blend);
}

void Canvas::DrawLine(Point a, Point b, double width, const Paint& paint, Blend blend)
{
    Fill(Shape::Line(a, b, width), paint, blend);
}

void Canvas::FillRoundedRect(double x, double y, double w, double h, double radius,
                             const Paint& paint, Blend blend)
{
    Fill(Shape::RoundedRect(x, y, w, h, radius), paint, blend);
}

void Canvas::DrawText(const std::string& text, double x, double y, const Paint& paint, double scale,
                      bool proportional, Blend blend)
{
    Fill(Shape::Text(text, x, y, scale, proportional), paint, blend);
}

// Places src's pixel (0, 0) at (dx, dy). Source pixels that fall off this canvas are skipped.
void Canvas::Composite(const Canvas& src, int dx, int dy, Blend blend)
{
    for (int y = 0; y < src.height_; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_)
            continue;
        for (int x = 0; x < src.width_; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_)
                continue;
            // Coverage 1 with the source's own straight colour reproduces the
            // premultiplied source exactly.
            BlendPixel(tx, ty, src.PixelAt(x, y), 1.0, blend);
        }
    }
}

// Spreads alpha outward: each pixel takes the largest neighbour alpha times a falloff that is 1
// out to distance width - 0.5 and drops to 0 at width + 0.5. The original is then drawn Over this
// halo and replaces the pixels, so the outline shows only around it.
void Canvas::AddOutline(const Color& color, double width)
{
    if (width <= 0.0)
        return;
    Canvas outline(width_, height_);
    // reach is the farthest distance with a non-zero falloff; width 2 gives 3.
    const int reach = static_cast<int>(std::ceil(width + 0.5));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            double best = 0.0;
            for (int qy = std::max(0, y - reach); qy <= std::min(height_ - 1, y + reach); ++qy) {
                for (int qx = std::max(0, x - reach); qx <= std::min(width_ - 1, x + reach); ++qx) {
                    const double a = pixels_[(static_cast<size_t>(qy) * width_ + qx) * 4 + 3];
                    // a * fall can never exceed a, so a neighbour with a <= best cannot raise
                    // best.
                    if (a <= best)
                        continue;
                    // Soft edge one pixel wide, so the outline is antialiased.
                    const double fall = Clamp01(width + 0.5 - std::hypot(qx - x, qy - y));
                    best = std::max(best, a * fall);
                }
            }
            if (best > 0.0)
                outline.BlendPixel(x, y, color, best, Blend::Over);
        }
    }
    outline.Composite(*this, 0, 0, Blend::Over);
    pixels_ = std::move(outline.pixels_);
}

// Divides the premultiplied colour by alpha; stored (0.25, 0, 0, 0.5) reads back as (0.5, 0, 0,
// 0.5). Points outside the canvas, and zero alpha, return a default Color.
Color Canvas::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    const double* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const double a = Clamp01(p[3]);
    if (a <= 0.0)
        return {};
    return {Clamp01(p[0] / a), Clamp01(p[1] / a), Clamp01(p[2] / a), a};
}

// Rows are written top first. A pixel whose alpha rounds to 0 stays all zero.
std::vector<uint8_t> Canvas::ToRgba8() const
{
    std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4, 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color c = PixelAt(x, y);
            uint8_t* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
            const long a8 = std::lround(c.a * 255.0);
            if (a8 == 0)
                continue; // fully transparent pixels carry no colour
            o[0] = static_cast<uint8_t>(std::lround(c.r * 255.0));
            o[1] = static_cast<uint8_t>(std::lround(c.g * 255.0));
            o[2] = static_cast<uint8_t>(std::lround(c.b * 255.0));
            o[3] = static_cast<uint8_t>(a8);
        }
    }
    return out;
}

// Writes an 8-byte header, width then height as little-endian 32-bit values (width 300 becomes 2C
// 01 00 00), followed by the RGBA8 pixels.
std::vector<uint8_t> Canvas::EncodeRaw() const
{
    std::vector<uint8_t> out;
    out.reserve(8 + static_cast<size_t>(width_) * height_ * 4);
    for (uint32_t v : {static_cast<uint32_t>(width_), static_cast<uint32_t>(height_)})
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
    const std::vector<uint8_t> rgba = ToRgba8();
    out.insert(out.end(), rgba.begin(), rgba.end());
    return out;
}

} // namespace paint
