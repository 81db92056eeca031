// Paints the skin pieces of the skinned windows (caption strip, caption
// button bar, frame edge), the own-picture check icons and the tool palette's
// touch and camera icons.
// usage: tidelume_gen_ui9 OUTDIR
// Writes one raw picture per resource into OUTDIR (see platform/ResourceImages.h),
// named like "bitmap_143.raw" or "icon_160.raw".
#include "tools/Painter.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace paint;

namespace
{

constexpr int kCaptionHeight = 28;

// The caption's face: a silver-blue band, lighter at the top, with a thin
// highlight under its upper edge and a dark line at the bottom.
Paint CaptionFace()
{
    return Paint::Linear({0, 0}, Rgb(236, 241, 251), {0, kCaptionHeight}, Rgb(152, 172, 206));
}

void PaintCaptionBand(Canvas& c, double x0, double x1)
{
    c.Fill(Shape::Rect(x0, 0, x1 - x0, kCaptionHeight), CaptionFace());
    c.Fill(Shape::Rect(x0, 1, x1 - x0, 1), Paint(Rgb(255, 255, 255, 200)));
    c.Fill(Shape::Rect(x0, kCaptionHeight - 2, x1 - x0, 2), Paint(Rgb(92, 108, 140)));
}

// Left piece: the rounded top-left corner and a small fish emblem before the
// caption text (which starts at x = 50 or 60).
void PaintCaptionLeft(Canvas& c)
{
    Canvas band(c.Width(), c.Height());
    PaintCaptionBand(band, 0, c.Width());
    // Round the outer corner away.
    band.Fill(Shape::Rect(0, 0, 8, 8).Subtract(Shape::Circle({8, 8}, 8)), Paint(Rgb(0, 0, 0)),
              Blend::Erase);
    c.Composite(band, 0, 0);
    // Emblem: a blue disc with an orange fish.
    const Point centre{24, 14};
    c.FillCircle(centre, 10, Paint::Radial({21, 10}, 12, Rgb(120, 190, 255), Rgb(20, 70, 170)));
    c.Fill(Shape::Ring(centre, 10, 9), Paint(Rgb(250, 250, 255)));
    c.FillEllipse({25.5, 14}, 5.2, 3.2, 0, Paint(Rgb(255, 160, 40)));
    c.FillPolygon({{20.8, 14}, {16.5, 10.8}, {16.5, 17.2}}, Paint(Rgb(240, 120, 20)));
    c.FillCircle({28.2, 13.2}, 0.9, Paint(Rgb(20, 20, 30)));
}

void PaintCaptionMiddle(Canvas& c)
{
    PaintCaptionBand(c, 0, c.Width());
}

// Right piece: the band with the rounded top-right corner at its end; the
// caption button bar is copied over it.
void PaintCaptionRight(Canvas& c)
{
    Canvas band(c.Width(), c.Height());
    PaintCaptionBand(band, 0, c.Width());
    const double w = c.Width();
    band.Fill(Shape::Rect(w - 8, 0, 8, 8).Subtract(Shape::Circle({w - 8, 8}, 8)), Paint(Rgb(0, 0, 0)),
              Blend::Erase);
    c.Composite(band, 0, 0);
}

// The caption button bar: a silver bar, two dimmed boxes and a red close box
// with a white cross at its right (x 41..57, y 3..18).
void PaintCaptionButtons(Canvas& c)
{
    c.Fill(Shape::Rect(0, 0, c.Width(), c.Height()), CaptionFace());
    c.FillRoundedRect(0.5, 0.5, c.Width() - 1, c.Height() - 1, 4,
                      Paint::Linear({0, 0}, Rgb(250, 250, 252), {0, 21}, Rgb(176, 180, 190)));
    c.Fill(Shape::RoundedRect(0.5, 0.5, c.Width() - 1, c.Height() - 1, 4)
               .Subtract(Shape::RoundedRect(1.5, 1.5, c.Width() - 3, c.Height() - 3, 3)),
           Paint(Rgb(110, 116, 130)));
    for (double x : {3.0, 22.0}) {
        c.FillRoundedRect(x, 3, 16, 15, 2.5,
                          Paint::Linear({0, 3}, Rgb(236, 238, 244), {0, 18}, Rgb(196, 200, 210)));
        c.Fill(Shape::RoundedRect(x, 3, 16, 15, 2.5).Subtract(Shape::RoundedRect(x + 1, 4, 14, 13, 2)),
               Paint(Rgb(140, 146, 160)));
    }
    c.Fill(Shape::Rect(7, 13, 8, 2), Paint(Rgb(150, 156, 170)));
    c.Fill(Shape::Rect(26, 6, 8, 8).Subtract(Shape::Rect(27, 8, 6, 5)), Paint(Rgb(150, 156, 170)));
    c.FillRoundedRect(41, 3, 16, 15, 2.5,
                      Paint::Linear({0, 3}, Rgb(240, 120, 100), {0, 18}, Rgb(190, 40, 30)));
    c.Fill(Shape::RoundedRect(41, 3, 16, 15, 2.5).Subtract(Shape::RoundedRect(42, 4, 14, 13, 2)),
           Paint(Rgb(120, 20, 16)));
    c.DrawLine({45, 7}, {53, 14}, 2.0, Paint(Rgb(255, 255, 255)));
    c.DrawLine({53, 7}, {45, 14}, 2.0, Paint(Rgb(255, 255, 255)));
}

// The frame edge: the left and right edges show its top row (copies 1 pixel
// apart), the bottom edge its first two columns (copies 2 pixels apart), so
// both carry the frame's profile: dark, light, mid, dark.
void PaintFrameEdge(Canvas& c)
{
    const Color dark = Rgb(70, 84, 112);
    const Color light = Rgb(214, 224, 242);
    const Color mid = Rgb(152, 172, 206);
    const Color row[9] = {dark, light, mid, mid, mid, mid, mid, light, dark};
    for (int x = 0; x < 9; ++x)
        c.Fill(Shape::Rect(x, 0, 1, 1), Paint(row[x]));
    const Color column[3] = {light, mid, dark};
    for (int y = 1; y < 4; ++y)
        c.Fill(Shape::Rect(0, y, 9, 1), Paint(column[y - 1]));
}

// The own-picture switch: a rounded box, empty or with a green tick.
void PaintCheckIcon(Canvas& c, bool on)
{
    c.FillRoundedRect(1, 1, 14, 14, 3, Paint::Linear({0, 1}, Rgb(255, 255, 255), {0, 15}, Rgb(200, 206, 216)));
    c.Fill(Shape::RoundedRect(1, 1, 14, 14, 3).Subtract(Shape::RoundedRect(2.2, 2.2, 11.6, 11.6, 2)),
           Paint(on ? Rgb(20, 110, 30) : Rgb(90, 96, 110)));
    if (on)
        c.Fill(Shape::Polyline({{4.2, 8.2}, {7, 11}, {12.2, 4.6}}, 2.4), Paint(Rgb(0, 170, 20)));
}

// Tool icons (32 x 32, shown at 40 x 40).
void PaintTouchIcon(Canvas& c)
{
    // A small fish and a pointing finger tip touching it.
    c.FillEllipse({12, 20}, 8, 5, 0, Paint::Radial({10, 17}, 9, Rgb(255, 200, 80), Rgb(230, 110, 20)));
    c.FillPolygon({{5, 20}, {0.5, 15.5}, {0.5, 24.5}}, Paint(Rgb(220, 100, 20)));
    c.FillCircle({16, 18.5}, 1.2, Paint(Rgb(20, 20, 30)));
    const Shape finger = Shape::RoundedRect(21, 2, 7, 18, 3.5).Transformed(Affine::Rotate(28, {24, 11}));
    c.Fill(finger, Paint::Linear({19, 0}, Rgb(255, 222, 190), {30, 0}, Rgb(226, 170, 130)));
    c.Fill(Shape::Ellipse({22.2, 14.5}, 1.8, 2.4, 28), Paint(Rgb(255, 240, 230)));
    c.Fill(Shape::Ring({22, 18}, 5, 4.2).Subtract(Shape::Rect(14, 0, 20, 16)), Paint(Rgb(60, 150, 255, 200)));
    c.AddOutline(Rgb(40, 40, 60), 0.7);
}

void PaintCameraIcon(Canvas& c)
{
    c.FillRoundedRect(3, 10, 26, 17, 3, Paint::Linear({0, 10}, Rgb(120, 126, 140), {0, 27}, Rgb(50, 54, 64)));
    c.FillRoundedRect(10, 6, 10, 6, 1.5, Paint(Rgb(80, 84, 96)));
    c.FillCircle({16, 18.5}, 6.5, Paint(Rgb(30, 32, 40)));
    c.FillCircle({16, 18.5}, 4.8, Paint::Radial({14.5, 16.5}, 6, Rgb(130, 190, 255), Rgb(20, 60, 140)));
    c.FillCircle({14.6, 17}, 1.3, Paint(Rgb(255, 255, 255, 220)));
    c.FillRoundedRect(23, 12, 4, 2.5, 1, Paint(Rgb(255, 210, 80)));
    c.AddOutline(Rgb(30, 30, 40), 0.7);
}

struct Picture {
    const char* type;
    int id;
    int width;
    int height;
    std::function<void(Canvas&)> paint;
};

const Picture kPictures[] = {
    {"bitmap", 142, 60, 21, PaintCaptionButtons},
    {"bitmap", 143, 55, 28, PaintCaptionLeft},
    {"bitmap", 144, 2, 28, PaintCaptionMiddle},
    {"bitmap", 147, 129, 28, PaintCaptionRight},
    {"bitmap", 148, 9, 4, PaintFrameEdge},
    {"icon", 183, 16, 16, [](Canvas& c) { PaintCheckIcon(c, false); }},
    {"icon", 184, 16, 16, [](Canvas& c) { PaintCheckIcon(c, true); }},
    {"icon", 160, 32, 32, PaintTouchIcon},
    {"icon", 136, 32, 32, PaintCameraIcon},
};

// The skin pieces are copied without transparency: they are flattened onto
// the frame colour.
std::vector<uint8_t> Opaque(const Canvas& canvas)
{
    Canvas flat(canvas.Width(), canvas.Height());
    flat.Fill(Shape::Rect(0, 0, canvas.Width(), canvas.Height()), Paint(Rgb(212, 208, 200)));
    flat.Composite(canvas, 0, 0);
    return flat.EncodeRaw();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    for (const Picture& p : kPictures) {
        Canvas canvas(p.width, p.height);
        p.paint(canvas);
        const bool bitmap = std::string(p.type) == "bitmap";
        const std::string path = std::string(argv[1]) + "/" + p.type + "_" + std::to_string(p.id) + ".raw";
        if (!WriteFile(path, bitmap ? Opaque(canvas) : canvas.EncodeRaw())) {
            std::fprintf(stderr, "tidelume_gen_ui9: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
