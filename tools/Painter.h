#pragma once
// A small software painter for the build-time picture generators: an RGBA
// canvas, antialiased shapes, gradient paints, a few compositing modes and a
// 5x7 pixel font. Coordinates are in pixels with (0, 0) at the top-left corner
// of the top-left pixel, so pixel (i, j) covers [i, i+1) x [j, j+1).
//
// Everything is plain arithmetic with no randomness or platform calls, so a
// generator produces the same bytes on every run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace paint
{

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

// 8-bit components, alpha defaulting to opaque.
Color Rgb(int r, int g, int b, int a = 255);
// Linear blend between two colours (t = 0 gives a), in premultiplied space so
// that a transparent end does not darken the other.
Color Mix(const Color& a, const Color& b, double t);

// 2-D affine map: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

    static Affine Translate(double dx, double dy);
    static Affine Scale(double sx, double sy);
    // Rotation by `degrees` (clockwise on screen, since y grows downwards)
    // about `pivot`.
    static Affine Rotate(double degrees, Point pivot = {});

    Point Apply(Point p) const;
    Affine Inverse() const;
    // The map that applies `first`, then this.
    Affine After(const Affine& first) const;
};

// A region of the plane: an inside test plus a bounding box. Shapes combine
// by union, intersection and difference and can be moved by an affine map.
class Shape
{
public:
    using InsideFn = std::function<bool(double x, double y)>;

    Shape() = default;
    Shape(InsideFn inside, double x0, double y0, double x1, double y1);

    static Shape Circle(Point center, double radius);
    // Ellipse with radii (rx, ry), rotated by `degrees` about its centre.
    static Shape Ellipse(Point center, double rx, double ry, double degrees = 0.0);
    // Ring between two radii.
    static Shape Ring(Point center, double outerRadius, double innerRadius);
    // Filled polygon, non-zero winding rule.
    static Shape Polygon(std::vector<Point> points);
    // Segment of the given width with round caps.
    static Shape Line(Point a, Point b, double width);
    // Open path of round-capped, round-joined segments.
    static Shape Polyline(std::vector<Point> points, double width);
    static Shape Rect(double x, double y, double w, double h);
    static Shape RoundedRect(double x, double y, double w, double h, double radius);
    // Text in the built-in 5x7 font; each font pixel becomes a square of side
    // `scale`. (x, y) is the top-left corner of the first glyph cell.
    static Shape Text(const std::string& text, double x, double y, double scale = 1.0,
                      bool proportional = false);

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Transformed(const Affine& map) const;

    bool Contains(double x, double y) const { return inside_ && inside_(x, y); }
    double X0() const { return x0_; }
    double Y0() const { return y0_; }
    double X1() const { return x1_; }
    double Y1() const { return y1_; }

private:
    InsideFn inside_;
    double x0_ = 0.0, y0_ = 0.0, x1_ = 0.0, y1_ = 0.0;
};

// Width of a text in the 5x7 font, in pixels, at the given scale.
double TextWidth(const std::string& text, double scale = 1.0, bool proportional = false);
constexpr int kFontHeight = 7;

// What a shape is filled with: a solid colour or a two-stop gradient.
class Paint
{
public:
    Paint() = default;
    Paint(const Color& solid); // NOLINT: a colour is a paint

    static Paint Linear(Point p0, const Color& c0, Point p1, const Color& c1);
    static Paint Radial(Point center, double radius, const Color& inner, const Color& outer);

    Color At(double x, double y) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Point p0_;
    Point p1_;
    double radius_ = 1.0;
    Color c0_;
    Color c1_;
};

enum class Blend {
    Over,  // paint over what is there
    Atop,  // paint only where the canvas is already covered; alpha kept
    Erase, // remove coverage where painted
};

class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over);

    void FillCircle(Point center, double radius, const Paint& paint, Blend blend = Blend::Over);
    void FillEllipse(Point center, double rx, double ry, double degrees, const Paint& paint,
                     Blend blend = Blend::Over);
    void FillPolygon(const std::vector<Point>& points, const Paint& paint,
                     Blend blend = Blend::Over);
    void DrawLine(Point a, Point b, double width, const Paint& paint, Blend blend = Blend::Over);
    void FillRoundedRect(double x, double y, double w, double h, double radius, const Paint& paint,
                         Blend blend = Blend::Over);
    void DrawText(const std::string& text, double x, double y, const Paint& paint,
                  double scale = 1.0, bool proportional = false, Blend blend = Blend::Over);

    // Composites another canvas with its top-left corner at (dx, dy).
    void Composite(const Canvas& src, int dx, int dy, Blend blend = Blend::Over);
    // Puts an outline of the given colour and width behind everything painted,
    // so the picture stands out on any background.
    void AddOutline(const Color& color, double width);

    // Straight colour of one pixel; transparent outside the canvas.
    Color PixelAt(int x, int y) const;
    // Straight 8-bit RGBA, top row first.
    std::vector<uint8_t> ToRgba8() const;
    // The embedded picture format: width and height as 32-bit little-endian
    // integers, then the RGBA pixels.
    std::vector<uint8_t> EncodeRaw() const;

private:
    // Premultiplied coverage of one pixel with colour c, blended in.
    void BlendPixel(int x, int y, const Color& c, double coverage, Blend blend);

    int width_;
    int height_;
    std::vector<double> pixels_; // premultiplied RGBA
};

} // namespace paint
