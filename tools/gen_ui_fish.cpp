// The species pictures of the Fish Settings dialog's picture sheet: one side
// view per species 0..24, head to the left, each painted from a handful of
// numbers for its shape, fins and colours.
#include "platform/Rand.h"
#include "tools/Painter.h"
#include "tools/SheetCells.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Tail shapes are chosen in TailShape, dorsal layouts in DorsalShape (which AnalShape also reads)
// and body markings in PaintPattern.
enum class Tail { Forked, Fan, Round, Double, Tall, Lunate };
enum class Dorsal { None, Triangle, Tall, Long, Sail, Two, Spike, Rear };
enum class Pattern { None, VerticalBars, Stripe, Spots, Patches, Mottled, Stripes, Neon, GreenHead, HeadSpot };

// The numbers behind one species; Look starts from these defaults and overrides a few per species,
// so any field a case leaves alone keeps the value here.
struct FishLook {
    double length = 78.0;  // snout to tail tip, pixels
    double bodyFrac = 0.78; // the body's share of the length; the tail has the rest
    double depth = 0.30;   // body height over length
    // Must lie strictly between 0 and 1, since Frame::Profile divides by log(peak).
    double peak = 0.42;    // where along the body it is deepest
    double blunt = 0.8;    // head roundness: below 1 blunt, above 1 pointed
    double upper = 0.55;   // share of the height above the mid line
    // Also the profile's height at the tail end, because Profile(1) = stock.
    double stock = 0.28;   // tail stock height over body height
    Color back = Rgb(120, 120, 120);
    Color belly = Rgb(220, 220, 220);
    Color fin = Rgb(150, 150, 150, 210);
    Color tailColor = Rgb(0, 0, 0, 0); // transparent: the fin colour
    Pattern pattern = Pattern::None;
    Color mark = Rgb(40, 40, 40);
    Color mark2 = Rgb(0, 0, 0);
    // How many bars, stripes or spots PaintPattern draws; it also feeds the spot patterns' seed.
    int marks = 0;
    Tail tail = Tail::Forked;
    // Scales the tail's height, not its length.
    double tailSize = 1.0;
    Dorsal dorsal = Dorsal::Triangle;
    double dorsalHeight = 0.3; // over body height
    // Over body height, like dorsalHeight; zero or less leaves the anal fin out.
    double analHeight = 0.18;
    bool barbels = false;
    bool bigEyes = false;
    bool longPelvic = false;
    bool finlets = false;
    bool bigPectoral = false;
    bool wideMouth = false;
    // Multiplies the eye radius that PaintFish computes from the body height.
    double eyeSize = 1.0;
};

// The fish's frame: snout at x0, tail tip at x0 + length, mid line at cy.
struct Frame {
    // Snout x; X(t) maps t 0..1 along the body to x0..x0 + bodyLength, and the tail extends past
    // that to x0 + length.
    double x0;
    double cy;
    double bodyLength;
    // Full body height at the deepest point (length times depth); upper splits it above and below
    // cy.
    double height;
    // Borrowed pointer; PaintFish builds the frame from a FishLook that lives for the whole call.
    const FishLook* look;

    // Body height at t as a fraction of height, 0 at the snout and stock at the tail end. The
    // exponent a maps t = peak to 0.5 so the sine reaches 1 there; blunt below 1 pushes the sine's
    // values toward 1 for a fuller head, and the last two terms keep the tail stock open.
    double Profile(double t) const
    {
        t = std::clamp(t, 0.0, 1.0);
        // With the default peak 0.42, a = ln 0.5 / ln 0.42 ≈ 0.80 and 0.42^0.80 ≈ 0.5; with stock
        // 0.28, Profile(0.42) = 1 − 0.28·0.42 + 0.28·0.42² ≈ 0.93.
        const double a = std::log(0.5) / std::log(look->peak);
        const double s = look->stock;
        // At t = 1 the sine is 0, leaving s·1·1 = stock, so the body ends exactly as tall as
        // TailShape's root.
        return std::pow(std::sin(kPi * std::pow(t, a)), look->blunt) * (1.0 - s * t) + s * t * t;
    }
    double X(double t) const { return x0 + t * bodyLength; }
    // Top and Bottom split the profile height by upper: with upper 0.62, 62% of it lies above cy.
    double Top(double t) const { return cy - Profile(t) * height * look->upper; }
    double Bottom(double t) const { return cy + Profile(t) * height * (1.0 - look->upper); }
};

std::vector<Point> BodyOutline(const Frame& f)
{
    // 49 top points from snout to tail, then 49 bottom points back from tail to snout, so the list
    // walks the outline once as a closed polygon; both ends meet at the snout, where Top(0) =
    // Bottom(0) = cy.
    std::vector<Point> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        points.push_back({f.X(t), f.Top(t)});
    }
    for (int i = steps; i >= 0; --i) {
        const double t = static_cast<double>(i) / steps;
        points.push_back({f.X(t), f.Bottom(t)});
    }
    return points;
}

// A fin along the top (sign -1) or bottom (sign +1) edge from t0 to t1,
// rising to `height` at `peakAt` (0..1 across the fin) and swept back.
Shape EdgeFin(const Frame& f, double t0, double t1, double height, double peakAt, int sign)
{
    // The base follows the body edge inset by 1 pixel, so the fin tucks under the body drawn over
    // it; three more points close it: a rear corner past t1, the tip swept back by 0.35·height,
    // and a front point just behind t0.
    std::vector<Point> points;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        points.push_back({f.X(t), sign < 0 ? f.Top(t) + 1.0 : f.Bottom(t) - 1.0});
    }
    const double edge = sign < 0 ? f.Top(t1) : f.Bottom(t1);
    // peakAt places the tip across the fin; t0 0.38, t1 0.62 and peakAt 0.3 put it at t = 0.452.
    const double tip = t0 + (t1 - t0) * peakAt;
    const double base = sign < 0 ? f.Top(tip) : f.Bottom(tip);
    // Adding sign·height moves a point away from the body: up for a dorsal fin (sign −1), down for
    // an anal fin (+1).
    points.push_back({f.X(t1) + height * 0.25, edge + sign * height * 0.25});
    points.push_back({f.X(tip) + height * 0.35, base + sign * height});
    points.push_back({f.X(t0) + 1.0, (sign < 0 ? f.Top(t0) : f.Bottom(t0)) + sign * height * 0.15});
    return Shape::Polygon(points);
}

Shape TailShape(const Frame& f)
{
    const FishLook& l = *f.look;
    // The tail root starts 2 pixels inside the body so no gap shows; tailLength adds those 2 back,
    // so xt = x0 + length, the tail tip exactly.
    const double xb = f.X(1.0) - 2.0;
    const double tailLength = l.length * (1.0 - l.bodyFrac) + 2.0;
    const double xt = xb + tailLength;
    // hs is half the stock's height, so the root spans the body's end, which Profile(1) = stock
    // makes stock·height tall.
    const double hs = f.height * l.stock * 0.5;
    // th is the fin's half-height, 0.55 of body height times tailSize; species 2 (height 74·0.22 =
    // 16.28, tailSize 2.6) gets th ≈ 23.3.
    const double th = f.height * 0.55 * l.tailSize;
    // The middle of the stock: the body's end spans cy − stock·height·upper to cy +
    // stock·height·(1 − upper), whose midpoint is this value.
    const double cy = f.cy + f.height * (0.5 - l.upper) * l.stock;
    switch (l.tail) {
    case Tail::Forked:
        // The inner point at 0.55 of the tail length cuts the fork's notch.
        return Shape::Polygon({{xb, cy - hs}, {xt, cy - th}, {xb + tailLength * 0.55, cy}, {xt, cy + th}, {xb, cy + hs}});
    case Tail::Lunate:
        // A narrower root (0.6·hs) and tips reaching 1.1·th, with a deeper notch at 0.45 of the
        // tail length, give the crescent.
        return Shape::Polygon({{xb, cy - hs * 0.6}, {xt, cy - th * 1.1}, {xt - tailLength * 0.2, cy - th * 0.6},
                               {xb + tailLength * 0.45, cy}, {xt - tailLength * 0.2, cy + th * 0.6},
                               {xt, cy + th * 1.1}, {xb, cy + hs * 0.6}});
    case Tail::Fan:
        return Shape::Polygon({{xb, cy - hs}, {xt - tailLength * 0.1, cy - th}, {xt, cy - th * 0.5}, {xt + 1.0, cy},
                               {xt, cy + th * 0.5}, {xt - tailLength * 0.1, cy + th}, {xb, cy + hs}});
    case Tail::Round:
        // The rounded lobe is joined to the stock by a quad that starts 2 pixels further inside
        // the body.
        return Shape::Ellipse({xb + tailLength * 0.5, cy}, tailLength * 0.55, th * 0.8)
            .Union(Shape::Polygon({{xb - 2.0, cy - hs}, {xb + tailLength * 0.5, cy - th * 0.6},
                                   {xb + tailLength * 0.5, cy + th * 0.6}, {xb - 2.0, cy + hs}}));
    case Tail::Tall:
        return Shape::Polygon({{xb, cy - hs}, {xt - tailLength * 0.15, cy - th}, {xt, cy - th * 0.7}, {xt + 2.0, cy},
                               {xt, cy + th * 0.7}, {xt - tailLength * 0.15, cy + th}, {xb, cy + hs}});
    case Tail::Double:
        // Two lobes tilted −28 and +28 degrees above and below the mid line, joined to a root that
        // flares to 1.5·hs.
        return Shape::Ellipse({xb + tailLength * 0.5, cy - th * 0.45}, tailLength * 0.58, th * 0.42, -28.0)
            .Union(Shape::Ellipse({xb + tailLength * 0.5, cy + th * 0.45}, tailLength * 0.58, th * 0.42, 28.0))
            .Union(Shape::Polygon({{xb - 2.0, cy - hs}, {xb + tailLength * 0.3, cy - hs * 1.5},
                                   {xb + tailLength * 0.3, cy + hs * 1.5}, {xb - 2.0, cy + hs}}));
    }
    return Shape();
}

Shape DorsalShape(const Frame& f)
{
    const FishLook& l = *f.look;
    // Fin height in pixels from the look's fraction of body height; each case only fixes where
    // along the body the fin sits.
    const double h = f.height * l.dorsalHeight;
    switch (l.dorsal) {
    case Dorsal::None: return Shape();
    case Dorsal::Triangle: return EdgeFin(f, 0.38, 0.62, h, 0.3, -1);
    case Dorsal::Tall: return EdgeFin(f, 0.3, 0.62, h, 0.25, -1);
    case Dorsal::Long: return EdgeFin(f, 0.25, 0.97, h, 0.55, -1);
    case Dorsal::Sail: return EdgeFin(f, 0.3, 0.72, h, 0.45, -1);
    // A front fin and a second one 0.6 as tall behind it, leaving a gap from t 0.5 to 0.56.
    case Dorsal::Two: return EdgeFin(f, 0.3, 0.5, h, 0.3, -1).Union(EdgeFin(f, 0.56, 0.74, h * 0.6, 0.3, -1));
    // A tall narrow fin at the front followed by a low fin, 0.25 as tall, running on to t 0.92.
    case Dorsal::Spike: return EdgeFin(f, 0.28, 0.45, h, 0.2, -1).Union(EdgeFin(f, 0.45, 0.92, h * 0.25, 0.5, -1));
    case Dorsal::Rear: return EdgeFin(f, 0.7, 0.9, h, 0.35, -1);
    }
    return Shape();
}

Shape AnalShape(const Frame& f)
{
    const FishLook& l = *f.look;
    if (l.analHeight <= 0.0)
        return Shape();
    const double h = f.height * l.analHeight;
    // The anal fin's place follows the dorsal type: long and sail dorsals get a long anal fin
    // under the rear body, a rear dorsal a matching fin below it, a spike dorsal a mirrored spike,
    // and the rest a short fin at t 0.6..0.82.
    if (l.dorsal == Dorsal::Sail || l.dorsal == Dorsal::Long)
        return EdgeFin(f, 0.45, 0.95, h, 0.45, 1);
    if (l.dorsal == Dorsal::Rear)
        return EdgeFin(f, 0.7, 0.9, h, 0.35, 1);
    // This case takes its height from dorsalHeight, so analHeight matters here only through the
    // zero check above.
    if (l.dorsal == Dorsal::Spike) // as tall as the dorsal spike, below it
        return EdgeFin(f, 0.3, 0.47, f.height * l.dorsalHeight, 0.2, 1);
    return EdgeFin(f, 0.6, 0.82, h, 0.35, 1);
}

void PaintPattern(Canvas& body, const Frame& f)
{
    const FishLook& l = *f.look;
    // A band twice the body height around cy, taller than any body, so the marks span the full
    // depth and Atop trims them to the body's pixels.
    const double top = f.cy - f.height;
    const double bottom = f.cy + f.height;
    switch (l.pattern) {
    case Pattern::None:
        break;
    case Pattern::VerticalBars: {
        for (int i = 0; i < l.marks; ++i) {
            // A single mark goes at t 0.12, just behind the eye at t 0.1; more are spread evenly
            // from 0.14 to 0.86, so 3 marks land at 0.14, 0.5 and 0.86.
            const double t = l.marks == 1 ? 0.12 : 0.14 + 0.72 * i / (l.marks - 1);
            const double w = f.bodyLength * 0.045;
            // Each bar is 2w wide at top and bottom, but the bottom is shifted 0.4w toward the
            // head, so the bars lean.
            body.Fill(Shape::Polygon({{f.X(t) - w, top}, {f.X(t) + w, top}, {f.X(t) + w * 0.6, bottom},
                                      {f.X(t) - w * 1.4, bottom}}),
                      Paint(l.mark), Blend::Atop);
        }
        break;
    }
    case Pattern::Stripe:
        // A band 4.5 pixels tall at t 0.1 narrowing to 3 pixels at the body's end.
        body.Fill(Shape::Polygon({{f.X(0.1), f.cy - 2.0}, {f.X(1.0), f.cy - 1.5}, {f.X(1.0), f.cy + 1.5},
                                  {f.X(0.1), f.cy + 2.5}}),
                  Paint(l.mark), Blend::Atop);
        break;
    case Pattern::Neon:
        // A bright line along the upper flank and red on the rear belly.
        body.Fill(Shape::Polygon({{f.X(0.12), f.cy - 3.5}, {f.X(0.95), f.cy - 2.5}, {f.X(0.95), f.cy + 0.5},
                                  {f.X(0.12), f.cy - 0.5}}),
                  Paint(l.mark), Blend::Atop);
        body.Fill(Shape::Polygon({{f.X(0.45), f.cy + 1.0}, {f.X(1.0), f.cy + 0.5}, {f.X(1.0), bottom},
                                  {f.X(0.45), bottom}}),
                  Paint(l.mark2), Blend::Atop);
        break;
    case Pattern::Stripes:
        for (int i = 0; i < l.marks; ++i) {
            // Stripes spread over ±0.38 of height around cy; max(1, marks − 1) keeps a single
            // stripe from dividing by zero. With 6 marks they are 0.152·height apart.
            const double y = f.cy - f.height * 0.38 + f.height * 0.76 * i / std::max(1, l.marks - 1);
            std::vector<Point> wave;
            for (int k = 0; k <= 20; ++k) {
                const double t = 0.08 + 0.86 * k / 20.0;
                // Each stripe wobbles ±1.5 pixels, its phase shifted by its index so neighbouring
                // stripes do not run in step.
                wave.push_back({f.X(t), y + 1.5 * std::sin(k * 1.3 + i)});
            }
            body.Fill(Shape::Polyline(wave, 2.2), Paint(l.mark), Blend::Atop);
        }
        break;
    case Pattern::Spots:
    case Pattern::Mottled:
    case Pattern::Patches: {
        // Seeded from the mark count and the pattern, so each species' spots come out the same on
        // every run; two looks with the same count and pattern would share a layout.
        CrtSrand(static_cast<unsigned>(l.marks * 7 + static_cast<int>(l.pattern)));
        const int count = l.marks;
        for (int i = 0; i < count; ++i) {
            // t spans 0.08..0.959 along the body, and v places the spot anywhere between the top
            // and bottom edges at that t.
            const double t = 0.08 + 0.88 * (CrtRand() % 1000) / 1000.0;
            const double v = (CrtRand() % 1000) / 1000.0;
            const Point c{f.X(t), f.Top(t) + (f.Bottom(t) - f.Top(t)) * v};
            double r = 1.3;
            Color color = l.mark;
            // Spots keep radius 1.3 and the mark colour; mottles grow to 2.0..4.9 and blend the
            // mark 0..59% toward the back colour; patches are 4.5..8.4 and every fourth one (i =
            // 3, 7, …) uses mark2.
            if (l.pattern == Pattern::Mottled) {
                r = 2.0 + (CrtRand() % 30) / 10.0;
                color = Mix(l.mark, l.back, (CrtRand() % 60) / 100.0);
            } else if (l.pattern == Pattern::Patches) {
                r = 4.5 + (CrtRand() % 40) / 10.0;
                color = (i % 4 == 3) ? l.mark2 : l.mark;
            }
            // Each ellipse is 1.3 times wider than tall and turned a random 0..179 degrees; that
            // draw also advances the sequence for the next spot.
            body.Fill(Shape::Ellipse(c, r * 1.3, r, (CrtRand() % 180) * 1.0), Paint(color), Blend::Atop);
        }
        break;
    }
    case Pattern::GreenHead:
        // The head block starts 2 pixels before the snout and covers 24% of the body; the wedge
        // after it slants from t 0.24..0.3 at the top to 0.2..0.24 at the bottom.
        body.Fill(Shape::Rect(f.x0 - 2.0, top, f.bodyLength * 0.24, bottom - top), Paint(l.mark), Blend::Atop);
        body.Fill(Shape::Polygon({{f.X(0.24), top}, {f.X(0.3), top}, {f.X(0.24), bottom}, {f.X(0.2), bottom}}),
                  Paint(l.mark), Blend::Atop);
        break;
    case Pattern::HeadSpot:
        body.Fill(Shape::Ellipse({f.X(0.22), f.cy - f.height * 0.05}, 2.6, 3.2), Paint(l.mark), Blend::Atop);
        break;
    }
}

void PaintFish(Canvas& canvas, const FishLook& l, Point center)
{
    // x0 = centre − length/2 and the tail tip ends at x0 + length, so the whole fish, tail
    // included, is centred on center.x; length 78 at x 60 gives a snout at 21 and a tip at 99.
    const Frame f{center.x - l.length / 2.0, center.y, l.length * l.bodyFrac, l.length * l.depth, &l};
    // A transparent tailColor, the default, means the tail takes the fin colour.
    const Color tailColor = l.tailColor.a > 0.0 ? l.tailColor : l.fin;
    const Color finEdge = Mix(l.fin, Rgb(0, 0, 0), 0.25);

    // The fish is built on its own layer in order: fins first, then the body layer composited over
    // them so it hides their roots, then the pectoral, mouth and eye on top; the outline is added
    // before the layer goes onto the canvas.
    Canvas fish(canvas.Width(), canvas.Height());
    // Fins behind the body.
    fish.Fill(TailShape(f), Paint::Linear({f.X(1.0), 0}, Mix(tailColor, l.back, 0.2), {f.X(1.0) + 20.0, 0}, tailColor));
    fish.Fill(DorsalShape(f), Paint(l.fin));
    fish.Fill(AnalShape(f), Paint(l.fin));
    // A long pelvic fin is a trailing 2-pixel line hanging down to 0.6·height below the belly;
    // otherwise a small triangle spans t 0.3..0.42.
    if (l.longPelvic) {
        fish.Fill(Shape::Polyline({{f.X(0.32), f.Bottom(0.32) - 2.0}, {f.X(0.42), f.Bottom(0.32) + f.height * 0.35},
                                   {f.X(0.5), f.Bottom(0.32) + f.height * 0.6}}, 2.0),
                  Paint(finEdge));
    } else {
        fish.Fill(Shape::Polygon({{f.X(0.3), f.Bottom(0.3) - 2.0}, {f.X(0.42), f.Bottom(0.35) + f.height * 0.16},
                                  {f.X(0.4), f.Bottom(0.38) - 1.0}}),
                  Paint(l.fin));
    }
    if (l.finlets) {
        // Five finlets at t 0.76, 0.805 … 0.94, one above and one below the body at each, in
        // mark2.
        for (int i = 0; i < 5; ++i) {
            const double t = 0.76 + i * 0.045;
            fish.Fill(Shape::Polygon({{f.X(t), f.Top(t) + 0.5}, {f.X(t) + 2.5, f.Top(t) - 2.5}, {f.X(t) + 3.0, f.Top(t) + 0.5}}),
                      Paint(l.mark2));
            fish.Fill(Shape::Polygon({{f.X(t), f.Bottom(t) - 0.5}, {f.X(t) + 2.5, f.Bottom(t) + 2.5}, {f.X(t) + 3.0, f.Bottom(t) - 0.5}}),
                      Paint(l.mark2));
        }
    }
    if (l.barbels) {
        // Barbels hang from a mouth point 1.5 pixels behind the snout, one curving forward past
        // the snout and one curving back.
        const Point mouth{f.x0 + 1.5, f.cy + f.height * 0.08};
        fish.Fill(Shape::Polyline({mouth, {mouth.x - 4.0, mouth.y + 6.0}, {mouth.x - 2.0, mouth.y + 11.0}}, 1.0),
                  Paint(finEdge));
        fish.Fill(Shape::Polyline({mouth, {mouth.x + 2.0, mouth.y + 7.0}, {mouth.x + 6.0, mouth.y + 10.0}}, 1.0),
                  Paint(finEdge));
    }

    // The body on its own layer, so the markings stay on it.
    Canvas body(canvas.Width(), canvas.Height());
    // The back-to-belly gradient spans the deepest body's top to its bottom.
    body.Fill(Shape::Polygon(BodyOutline(f)),
              Paint::Linear({0, f.cy - f.height * l.upper}, l.back, {0, f.cy + f.height * (1.0 - l.upper)}, l.belly));
    // Patterns paint with Atop on this body-only layer, so the fins on the fish layer are never
    // marked.
    PaintPattern(body, f);
    // Gill line and a soft sheen along the back.
    body.Fill(Shape::Polyline({{f.X(0.2), f.Top(0.2) + 3.0}, {f.X(0.17), f.cy}, {f.X(0.2), f.Bottom(0.2) - 3.0}}, 1.1),
              Paint(Mix(l.back, Rgb(0, 0, 0), 0.35)), Blend::Atop);
    body.Fill(Shape::Ellipse({f.X(0.45), f.cy - f.height * 0.18}, f.bodyLength * 0.3, f.height * 0.08),
              Paint(Rgb(255, 255, 255, 50)), Blend::Atop);
    // Composited over the fins, so fin roots reaching into the body stay hidden.
    fish.Composite(body, 0, 0);

    // Pectoral fin over the flank, mouth and eye.
    const double pectoral = l.bigPectoral ? 1.8 : 1.0;
    // Pectoral fin, 1.8 times larger for bigPectoral, tilted 25 degrees and lightened toward
    // translucent white.
    fish.Fill(Shape::Ellipse({f.X(0.3), f.cy + f.height * 0.05}, f.bodyLength * 0.09 * pectoral,
                             f.height * 0.12 * pectoral, 25.0),
              Paint(Mix(l.fin, Rgb(255, 255, 255, 160), 0.2)));
    const double mouthLength = l.wideMouth ? 6.0 : 2.5;
    fish.Fill(Shape::Line({f.x0 + 0.5, f.cy + f.height * 0.06}, {f.x0 + mouthLength, f.cy + f.height * 0.1}, 0.9),
              Paint(Mix(l.back, Rgb(0, 0, 0), 0.5)));
    // Eye radius is 9% of body height but at least 1.8, times eyeSize; species 0 (height 70·0.42 =
    // 29.4, eyeSize 1.5) gets 2.65·1.5 ≈ 3.97.
    const double eyeRadius = std::max(1.8, f.height * 0.09) * l.eyeSize;
    Point eye{f.X(0.1), f.cy - f.height * 0.14};
    if (l.bigEyes) {
        // Big eyes move up onto the top edge at t 0.12, over a socket 1.5 times the eye's radius
        // in a back-belly mix.
        eye = {f.X(0.12), f.Top(0.12) + eyeRadius * 0.3};
        fish.FillCircle(eye, eyeRadius * 1.5, Paint(Mix(l.back, l.belly, 0.3)));
    }
    fish.FillCircle(eye, eyeRadius, Paint(Rgb(245, 245, 235)));
    // The pupil is shifted toward the snout and the highlight sits above it toward the front.
    fish.FillCircle({eye.x - eyeRadius * 0.15, eye.y}, eyeRadius * 0.6, Paint(Rgb(15, 15, 20)));
    fish.FillCircle({eye.x - eyeRadius * 0.35, eye.y - eyeRadius * 0.3}, eyeRadius * 0.2, Paint(Rgb(255, 255, 255)));

    fish.AddOutline(Rgb(30, 35, 45, 200), 0.7);
    canvas.Composite(fish, 0, 0);
}

// Species 14: a long smooth swimmer with a rounded head, side flippers and
// horizontal flukes.
void PaintFlukedSwimmer(Canvas& canvas, Point c)
{
    // Hand-placed points around c instead of a FishLook; the flukes are filled first so the body,
    // whose tail end reaches c.x + 34, covers their root at c.x + 30.
    Canvas fish(canvas.Width(), canvas.Height());
    const Color back = Rgb(95, 115, 140);
    const Color belly = Rgb(215, 225, 235);
    const Shape body = Shape::Polygon({{c.x - 38, c.y + 1}, {c.x - 36, c.y - 6}, {c.x - 28, c.y - 11}, {c.x - 10, c.y - 13},
                                       {c.x + 12, c.y - 10}, {c.x + 28, c.y - 4}, {c.x + 34, c.y - 1}, {c.x + 34, c.y + 2},
                                       {c.x + 26, c.y + 5}, {c.x + 8, c.y + 10}, {c.x - 14, c.y + 12}, {c.x - 30, c.y + 9}});
    const Shape flukes = Shape::Polygon({{c.x + 30, c.y - 1}, {c.x + 42, c.y - 6}, {c.x + 46, c.y - 5}, {c.x + 40, c.y + 1},
                                         {c.x + 46, c.y + 6}, {c.x + 42, c.y + 7}, {c.x + 30, c.y + 3}});
    fish.Fill(flukes, Paint(Mix(back, belly, 0.15)));
    fish.Fill(body, Paint::Linear({0, c.y - 13}, back, {0, c.y + 12}, belly));
    // The side flipper, darkened 15% toward black, hangs below the belly down to c.y + 17.
    fish.Fill(Shape::Polygon({{c.x - 14, c.y + 4}, {c.x - 6, c.y + 3}, {c.x - 12, c.y + 17}, {c.x - 17, c.y + 15}}),
              Paint(Mix(back, Rgb(0, 0, 0), 0.15)));
    fish.FillCircle({c.x - 29, c.y - 4}, 1.8, Paint(Rgb(15, 15, 20)));
    fish.Fill(Shape::Line({c.x - 37, c.y + 2}, {c.x - 28, c.y + 3}, 0.8), Paint(Rgb(40, 45, 55)));
    fish.AddOutline(Rgb(30, 35, 45, 200), 0.7);
    canvas.Composite(fish, 0, 0);
}

// Species 20: a ray seen from above, wings spread and a whip tail.
void PaintRay(Canvas& canvas, Point c)
{
    Canvas ray(canvas.Width(), canvas.Height());
    const Color top = Rgb(150, 120, 80);
    const Shape wings = Shape::Polygon({{c.x - 22, c.y - 4}, {c.x - 10, c.y - 24}, {c.x + 2, c.y - 26}, {c.x + 12, c.y - 14},
                                        {c.x + 16, c.y}, {c.x + 12, c.y + 14}, {c.x + 2, c.y + 26}, {c.x - 10, c.y + 24},
                                        {c.x - 22, c.y + 4}});
    // The whip tail is drawn before the wings so its root is hidden under them.
    ray.Fill(Shape::Polyline({{c.x + 12, c.y}, {c.x + 28, c.y + 2}, {c.x + 44, c.y - 2}}, 1.6), Paint(Rgb(90, 70, 45)));
    ray.Fill(wings, Paint::Radial({c.x - 4, c.y}, 28.0, Mix(top, Rgb(255, 255, 255), 0.15), Mix(top, Rgb(0, 0, 0), 0.2)));
    // Fixed seed 20 makes the 26 pale spots fall the same way each run; they cover x c.x − 16..c.x
    // + 13.9 and y c.y − 22..c.y + 21.9, and Atop drops any that miss the wings.
    CrtSrand(20);
    for (int i = 0; i < 26; ++i) {
        const Point p{c.x - 16 + (CrtRand() % 300) / 10.0, c.y - 22 + (CrtRand() % 440) / 10.0};
        ray.Fill(Shape::Circle(p, 1.2), Paint(Rgb(230, 215, 170)), Blend::Atop);
    }
    // Two eyes side by side near the front, since the ray is seen from above.
    ray.FillCircle({c.x - 14, c.y - 4}, 1.6, Paint(Rgb(15, 15, 20)));
    ray.FillCircle({c.x - 14, c.y + 4}, 1.6, Paint(Rgb(15, 15, 20)));
    ray.AddOutline(Rgb(30, 35, 45, 200), 0.7);
    canvas.Composite(ray, 0, 0);
}

// Species 14 and 20 have no case because PaintSpecies paints them by hand before calling this; any
// other number without a case, negatives and numbers above 24 included, gets the grey default
// look.
FishLook Look(int species)
{
    FishLook l;
    switch (species) {
    case 0: // dark telescope-eyed goldfish with long fins
        l.length = 70; l.bodyFrac = 0.55; l.depth = 0.42; l.peak = 0.42; l.blunt = 0.6; l.upper = 0.5;
        l.back = Rgb(40, 34, 36); l.belly = Rgb(110, 85, 55); l.fin = Rgb(45, 40, 45, 215);
        l.tail = Tail::Double; l.tailSize = 1.15; l.dorsal = Dorsal::Tall; l.dorsalHeight = 0.45;
        l.bigEyes = true; l.eyeSize = 1.5; l.longPelvic = true; l.analHeight = 0.3;
        break;
    case 1: // tall disc, turquoise with orange stripes
        l.length = 64; l.bodyFrac = 0.84; l.depth = 0.78; l.peak = 0.45; l.blunt = 0.55; l.upper = 0.5; l.stock = 0.2;
        l.back = Rgb(30, 150, 165); l.belly = Rgb(95, 205, 200); l.fin = Rgb(60, 140, 150, 220);
        // A long dorsal at 0.08 also puts a 0.08 anal fin under the rear body, giving thin fringes
        // along the top and bottom of the disc.
        l.pattern = Pattern::Stripes; l.mark = Rgb(235, 125, 40); l.marks = 6;
        l.dorsal = Dorsal::Long; l.dorsalHeight = 0.08; l.analHeight = 0.08; l.tail = Tail::Fan; l.tailSize = 0.55;
        break;
    case 2: // short body, large tall tail
        l.length = 74; l.bodyFrac = 0.52; l.depth = 0.22; l.peak = 0.4;
        l.back = Rgb(225, 130, 50); l.belly = Rgb(250, 215, 160); l.fin = Rgb(200, 45, 95, 225);
        l.tail = Tail::Tall; l.tailSize = 2.6; l.dorsal = Dorsal::Triangle; l.dorsalHeight = 0.5;
        break;
    case 3: // silver, tall and flat, with dark vertical bars and long fins
        l.length = 58; l.bodyFrac = 0.74; l.depth = 0.58; l.peak = 0.42; l.blunt = 0.9; l.upper = 0.5;
        l.back = Rgb(165, 172, 180); l.belly = Rgb(232, 234, 238); l.fin = Rgb(190, 195, 200, 200);
        l.pattern = Pattern::VerticalBars; l.mark = Rgb(40, 40, 48); l.marks = 3;
        l.dorsal = Dorsal::Sail; l.dorsalHeight = 0.75; l.analHeight = 0.8; l.longPelvic = true; l.tail = Tail::Fan;
        break;
    case 4: // deep body, high rounded forehead, long dorsal over the tail root
        l.length = 74; l.depth = 0.4; l.peak = 0.33; l.blunt = 0.5; l.upper = 0.62;
        l.back = Rgb(195, 60, 50); l.belly = Rgb(245, 160, 115); l.fin = Rgb(180, 55, 55, 215);
        l.pattern = Pattern::Spots; l.mark = Rgb(90, 25, 30); l.marks = 14;
        l.dorsal = Dorsal::Long; l.dorsalHeight = 0.22; l.analHeight = 0.22; l.tail = Tail::Fan;
        break;
    case 5: // blue with a yellow tail
        l.length = 74; l.bodyFrac = 0.8; l.depth = 0.46; l.peak = 0.45; l.blunt = 0.75; l.upper = 0.5;
        l.back = Rgb(25, 65, 195); l.belly = Rgb(60, 125, 230); l.fin = Rgb(20, 35, 110, 230);
        l.tailColor = Rgb(250, 215, 30); l.pattern = Pattern::Stripe; l.mark = Rgb(15, 25, 70);
        l.dorsal = Dorsal::Long; l.dorsalHeight = 0.12; l.analHeight = 0.12; l.tail = Tail::Fan; l.tailSize = 0.8;
        break;
    case 6: // long, flat, big mouth, green with pale spots, brown fins on the rear half
        l.length = 84; l.bodyFrac = 0.82; l.depth = 0.19; l.peak = 0.55; l.blunt = 1.2; l.upper = 0.5;
        l.back = Rgb(60, 112, 46); l.belly = Rgb(215, 218, 175); l.fin = Rgb(165, 105, 55, 220);
        l.pattern = Pattern::Spots; l.mark = Rgb(200, 215, 140); l.marks = 18;
        // A rear dorsal also moves the anal fin to the rear, t 0.7..0.9.
        l.dorsal = Dorsal::Rear; l.dorsalHeight = 0.6; l.analHeight = 0.5; l.wideMouth = true;
        l.tail = Tail::Fan;
        break;
    case 7: // long and very slender, barbels, spotted, the fins far back
        l.length = 86; l.bodyFrac = 0.84; l.depth = 0.12; l.peak = 0.3; l.blunt = 0.9; l.upper = 0.5;
        l.back = Rgb(85, 78, 68); l.belly = Rgb(175, 165, 145); l.fin = Rgb(95, 85, 75, 220);
        l.pattern = Pattern::Spots; l.mark = Rgb(40, 35, 30); l.marks = 22;
        l.dorsal = Dorsal::Rear; l.dorsalHeight = 0.9; l.analHeight = 0.8; l.barbels = true;
        l.tail = Tail::Forked; l.tailSize = 1.6;
        break;
    case 8: // two dorsal fins, green-gold with dark bars and orange fins
        l.length = 76; l.depth = 0.3;
        l.back = Rgb(105, 125, 50); l.belly = Rgb(232, 222, 150); l.fin = Rgb(230, 120, 40, 225);
        l.pattern = Pattern::VerticalBars; l.mark = Rgb(50, 60, 30); l.marks = 5;
        l.dorsal = Dorsal::Two; l.dorsalHeight = 0.4; l.tail = Tail::Forked;
        break;
    case 9: // deep body, high dorsal and a small second one
        l.length = 72; l.depth = 0.44; l.peak = 0.4; l.blunt = 0.75;
        l.back = Rgb(188, 30, 50); l.belly = Rgb(232, 100, 105); l.fin = Rgb(212, 60, 68, 225);
        l.dorsal = Dorsal::Two; l.dorsalHeight = 0.55; l.tail = Tail::Fan;
        break;
    case 10: // white with orange-red patches, barbels at the mouth
        l.length = 80; l.depth = 0.28; l.peak = 0.38; l.blunt = 0.7;
        l.back = Rgb(245, 242, 235); l.belly = Rgb(255, 255, 250); l.fin = Rgb(240, 235, 225, 220);
        // mark2 colours every fourth patch, so 8 patches give two dark ones.
        l.pattern = Pattern::Patches; l.mark = Rgb(230, 85, 30); l.mark2 = Rgb(30, 30, 30); l.marks = 8;
        l.dorsal = Dorsal::Long; l.dorsalHeight = 0.15; l.barbels = true; l.tail = Tail::Fan;
        break;
    case 11: // long slender fish with barbels, pointed snout, plated back
        l.length = 86; l.bodyFrac = 0.8; l.depth = 0.14; l.peak = 0.35; l.blunt = 1.4; l.upper = 0.55;
        l.back = Rgb(105, 118, 110); l.belly = Rgb(212, 212, 200); l.fin = Rgb(110, 120, 112, 220);
        l.pattern = Pattern::Spots; l.mark = Rgb(225, 225, 210); l.marks = 12;
        l.dorsal = Dorsal::Triangle; l.dorsalHeight = 0.6; l.barbels = true; l.tail = Tail::Lunate;
        break;
    case 12: // deep narrow body, tall dorsal, fanning pectorals: blue with red bars
        l.length = 72; l.depth = 0.3; l.peak = 0.4;
        l.back = Rgb(60, 85, 195); l.belly = Rgb(175, 195, 240); l.fin = Rgb(70, 100, 200, 215);
        l.pattern = Pattern::VerticalBars; l.mark = Rgb(215, 60, 45); l.marks = 6;
        l.dorsal = Dorsal::Tall; l.dorsalHeight = 0.6; l.bigPectoral = true; l.tail = Tail::Forked; l.tailSize = 1.2;
        break;
    case 13: // deep body, tall dorsal, patches at the head
        l.length = 72; l.depth = 0.38; l.peak = 0.38; l.blunt = 0.65;
        l.back = Rgb(235, 205, 35); l.belly = Rgb(255, 240, 150); l.fin = Rgb(60, 55, 30, 225);
        l.pattern = Pattern::HeadSpot; l.mark = Rgb(40, 40, 35);
        l.dorsal = Dorsal::Tall; l.dorsalHeight = 0.45; l.tail = Tail::Fan;
        break;
    case 15: // short, deep, very large fins
        l.length = 68; l.bodyFrac = 0.5; l.depth = 0.3; l.peak = 0.45;
        l.back = Rgb(150, 30, 85); l.belly = Rgb(205, 75, 115); l.fin = Rgb(175, 35, 125, 215);
        l.dorsal = Dorsal::Sail; l.dorsalHeight = 1.1; l.analHeight = 1.2; l.tail = Tail::Tall; l.tailSize = 2.2;
        break;
    case 16: // round high back, no dorsal, bulging eyes, double tail
        l.length = 66; l.bodyFrac = 0.62; l.depth = 0.5; l.peak = 0.45; l.blunt = 0.5; l.upper = 0.6;
        l.back = Rgb(240, 115, 30); l.belly = Rgb(255, 228, 195); l.fin = Rgb(245, 150, 70, 215);
        l.dorsal = Dorsal::None; l.analHeight = 0.15; l.bigEyes = true; l.eyeSize = 1.3;
        l.tail = Tail::Double; l.tailSize = 1.0;
        break;
    case 17: // grey, streamlined, forked tail
        l.length = 84; l.depth = 0.22; l.peak = 0.4; l.blunt = 0.95;
        l.back = Rgb(115, 122, 132); l.belly = Rgb(218, 222, 228); l.fin = Rgb(130, 135, 145, 220);
        l.dorsal = Dorsal::Triangle; l.dorsalHeight = 0.55; l.tail = Tail::Forked; l.tailSize = 1.2;
        break;
    case 18: // slender, flat, tall tail: a bright line and a red rear belly
        l.length = 74; l.depth = 0.26; l.peak = 0.4;
        l.back = Rgb(85, 95, 105); l.belly = Rgb(215, 220, 225); l.fin = Rgb(200, 205, 210, 150);
        l.pattern = Pattern::Neon; l.mark = Rgb(40, 205, 240); l.mark2 = Rgb(225, 40, 45);
        l.dorsal = Dorsal::Triangle; l.dorsalHeight = 0.4; l.tail = Tail::Tall; l.tailSize = 1.4;
        break;
    case 19: // short, very deep, tall thin dorsal, a dark bar through the eye
        l.length = 60; l.bodyFrac = 0.86; l.depth = 0.72; l.peak = 0.45; l.blunt = 0.8; l.upper = 0.5; l.stock = 0.22;
        l.back = Rgb(248, 215, 40); l.belly = Rgb(255, 242, 165); l.fin = Rgb(240, 200, 50, 225);
        // One mark puts the single bar at t 0.12, through the eye.
        l.pattern = Pattern::VerticalBars; l.mark = Rgb(20, 20, 25); l.marks = 1;
        l.dorsal = Dorsal::Spike; l.dorsalHeight = 0.5; l.analHeight = 0.12; l.tail = Tail::Fan; l.tailSize = 0.5;
        break;
    case 21: // fast and streamlined, silver-blue with yellow finlets
        l.length = 84; l.depth = 0.26; l.peak = 0.38; l.blunt = 1.0; l.stock = 0.12;
        l.back = Rgb(40, 70, 130); l.belly = Rgb(212, 222, 232); l.fin = Rgb(70, 90, 130, 225);
        // No body pattern; mark2 here colours only the finlets.
        l.mark2 = Rgb(250, 220, 40); l.finlets = true;
        l.dorsal = Dorsal::Two; l.dorsalHeight = 0.45; l.tail = Tail::Lunate; l.tailSize = 1.3;
        break;
    case 22: // brown, mottled, heavy bottom fish with large pectorals
        l.length = 80; l.depth = 0.28; l.peak = 0.25; l.blunt = 0.5; l.upper = 0.62;
        l.back = Rgb(115, 82, 50); l.belly = Rgb(195, 165, 115); l.fin = Rgb(120, 90, 55, 225);
        l.pattern = Pattern::Mottled; l.mark = Rgb(55, 38, 22); l.marks = 26;
        l.dorsal = Dorsal::Two; l.dorsalHeight = 0.35; l.bigPectoral = true; l.wideMouth = true; l.tail = Tail::Fan;
        break;
    case 23: // slender, cream with dark vertical bars and orange fins
        l.length = 80; l.depth = 0.23; l.peak = 0.4;
        l.back = Rgb(205, 182, 112); l.belly = Rgb(240, 230, 190); l.fin = Rgb(228, 150, 78, 215);
        l.pattern = Pattern::VerticalBars; l.mark = Rgb(62, 54, 42); l.marks = 6;
        l.dorsal = Dorsal::Triangle; l.dorsalHeight = 0.5; l.tail = Tail::Forked;
        break;
    case 24: // red body, green head
        l.length = 82; l.depth = 0.26; l.peak = 0.42; l.blunt = 0.95;
        l.back = Rgb(190, 35, 40); l.belly = Rgb(225, 80, 65); l.fin = Rgb(180, 38, 40, 225);
        l.pattern = Pattern::GreenHead; l.mark = Rgb(60, 115, 60);
        l.dorsal = Dorsal::Triangle; l.dorsalHeight = 0.45; l.tail = Tail::Forked;
        break;
    default:
        break;
    }
    return l;
}

} // namespace

// One species picture, centred in a canvas the size of a sheet cell.
void PaintSpecies(Canvas& cell, int species)
{
    // A point a little right of and below the cell's centre; PaintFish centres the whole fish,
    // tail included, on it.
    const Point center{cell.Width() * 0.5 + 2.0, cell.Height() * 0.55};
    // These two species are not built from a FishLook; their own painters draw around the same
    // point.
    if (species == 14) {
        PaintFlukedSwimmer(cell, center);
        return;
    }
    if (species == 20) {
        PaintRay(cell, center);
        return;
    }
    PaintFish(cell, Look(species), center);
}
