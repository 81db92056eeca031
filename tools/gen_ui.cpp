// Paints the settings dialogs' pictures: the species and plant picture sheets
// of the Fish and Plants Settings dialogs, the Aquarium Settings dialog's
// background, its check and radio pictures, and the pointing-hand cursor.
// usage: tidelume_gen_ui OUTDIR [--ppm PREVIEWDIR]
// Writes one raw picture per resource into OUTDIR (see
// platform/ResourceImages.h); --ppm also writes each as a PPM for looking at.
#include "platform/Rand.h"
#include "tools/Painter.h"
#include "tools/SheetCells.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace paint;

namespace {

// The dialogs' picture grid and its panels are tools/SheetCells.h's.
constexpr int kSheetWidth = picture_sheet::kWidth;
constexpr int kSheetHeight = picture_sheet::kHeight;
// Grey level of the sheet's ground; the water band's gradient ends in this same grey at y = 28, so
// the band fades into the ground with no seam.
constexpr int kGround = 115;

// The Aquarium Settings background and the sliders' own colours, which the
// picture shows behind each slider (client pixels, 2 per dialog unit).
constexpr int kBackgroundWidth = 500;
constexpr int kBackgroundHeight = 512;
// One slider's rectangle in client pixels and the colour its bay is painted in; AquariumBackground
// draws a rim and a fill around each of these rectangles.
struct SliderBay {
    int x, y, width, height;
    Color color;
};
// Four bays: the outer pair are 292 pixels tall from y 80, the inner pair 202 pixels tall from y
// 124.
const SliderBay kSliderBays[] = {
    {24, 80, 22, 292, Rgb(152, 157, 171)},
    {74, 124, 24, 202, Rgb(172, 176, 187)},
    {382, 124, 24, 202, Rgb(186, 187, 199)},
    {434, 80, 22, 292, Rgb(161, 164, 178)},
};

// Paints what both sheets share, so it runs before any cell is painted: the grey ground, a
// 28-pixel water band at the top, fixed bubbles in it and a two-pixel divider at y 486 and 487,
// dark over light.
void PaintSheetFrame(Canvas& sheet)
{
    sheet.Fill(Shape::Rect(0, 0, kSheetWidth, kSheetHeight), Paint(Rgb(kGround, kGround, kGround)));
    // A band of water above the grid with a few bubbles.
    sheet.Fill(Shape::Rect(0, 0, kSheetWidth, 28), Paint::Linear({0, 0}, Rgb(45, 85, 125), {0, 28}, Rgb(kGround, kGround, kGround)));
    // A fixed seed makes the generator repeat the same draws, so the bubbles land in the same
    // places each time the tool runs.
    CrtSrand(3);
    for (int i = 0; i < 24; ++i) {
        // Bubble centres fall in x 5..504 and y 4..23, inside the water band; radii run 1.0..3.4
        // and each ring is 0.7 pixels thick.
        const Point c{5.0 + (CrtRand() % 500), 4.0 + (CrtRand() % 20)};
        const double r = 1.0 + (CrtRand() % 25) / 10.0;
        sheet.Fill(Shape::Ring(c, r, r - 0.7), Paint(Rgb(200, 225, 245, 170)));
    }
    sheet.Fill(Shape::Rect(0, 486, kSheetWidth, 1), Paint(Rgb(95, 95, 95)));
    sheet.Fill(Shape::Rect(0, 487, kSheetWidth, 1), Paint(Rgb(140, 140, 140)));
}

Canvas FishSheet()
{
    Canvas sheet(kSheetWidth, kSheetHeight);
    PaintSheetFrame(sheet);
    // Each of the 25 species gets its grid cell: the panel is painted on the sheet, then the
    // species is painted on its own cell-sized canvas and composited at the cell's corner, so
    // species drawing works in cell coordinates.
    for (int n = 0; n < 25; ++n) {
        const int x = picture_sheet::CellLeft(n);
        const int y = picture_sheet::CellTop(n);
        picture_sheet::PaintCellPanel(sheet, x, y, false);
        Canvas cell(picture_sheet::kCellWidth, picture_sheet::kCellHeight);
        PaintSpecies(cell, n);
        sheet.Composite(cell, x, y);
    }
    return sheet;
}

Canvas PlantSheet()
{
    Canvas sheet(kSheetWidth, kSheetHeight);
    PaintSheetFrame(sheet);
    // Same steps as FishSheet for 17 plant kinds, with the panel flag set and each plant standing
    // on picture_sheet::kPlantFloorY.
    for (int n = 0; n < 17; ++n) {
        const int x = picture_sheet::CellLeft(n);
        const int y = picture_sheet::CellTop(n);
        picture_sheet::PaintCellPanel(sheet, x, y, true);
        Canvas cell(picture_sheet::kCellWidth, picture_sheet::kCellHeight);
        PaintPlantKind(cell, n, picture_sheet::kPlantFloorY);
        sheet.Composite(cell, x, y);
    }
    return sheet;
}

Canvas AquariumBackground()
{
    Canvas bg(kBackgroundWidth, kBackgroundHeight);
    bg.Fill(Shape::Rect(0, 0, kBackgroundWidth, kBackgroundHeight),
            Paint::Linear({0, 0}, Rgb(196, 202, 214), {0, kBackgroundHeight}, Rgb(150, 158, 176)));
    // Water ripples across the top and a sandy floor with pebbles at the bottom.
    for (int i = 0; i < 4; ++i) {
        // Four ripple lines, each sampled every 5 pixels across the full width: line i sits at y =
        // 10 + 7i, swings 2.5 pixels and grows fainter going down, alpha 150, 120, 90, 60.
        std::vector<Point> wave;
        for (int x = 0; x <= kBackgroundWidth; x += 5)
            wave.push_back({static_cast<double>(x), 10.0 + i * 7.0 + 2.5 * std::sin(x * 0.045 + i * 1.7)});
        bg.Fill(Shape::Polyline(wave, 1.2), Paint(Rgb(225, 232, 242, 150 - i * 30)));
    }
    // Sand over the bottom 72 rows (440..511); its top colour equals the background gradient's
    // bottom colour, so the two meet without a step.
    bg.Fill(Shape::Rect(0, 440, kBackgroundWidth, 72), Paint::Linear({0, 440}, Rgb(150, 158, 176), {0, 512}, Rgb(120, 124, 136)));
    // Seeded once here; the pebbles and then the rising bubbles both draw from this one sequence,
    // so both come out the same on every run.
    CrtSrand(7);
    for (int i = 0; i < 40; ++i) {
        // Pebbles lie at y 470..509, as ellipses 1.4 times wider than tall with radius 2.0..5.9
        // and a random grey-blue tint.
        const Point c{static_cast<double>(CrtRand() % kBackgroundWidth), 470.0 + (CrtRand() % 40)};
        const double r = 2.0 + (CrtRand() % 40) / 10.0;
        bg.Fill(Shape::Ellipse(c, r * 1.4, r), Paint(Rgb(110 + CrtRand() % 40, 112 + CrtRand() % 40, 125 + CrtRand() % 40)));
    }
    // Rising bubbles at the sides.
    for (int i = 0; i < 18; ++i) {
        // Odd i puts a bubble at x 60..89, even i at x 420..449; y spans 60..439, staying above
        // the sand.
        const double x = (i % 2 ? 60.0 : 420.0) + (CrtRand() % 30);
        const double y = 60.0 + (CrtRand() % 380);
        const double r = 1.5 + (CrtRand() % 30) / 10.0;
        bg.Fill(Shape::Ring({x, y}, r, r - 0.8), Paint(Rgb(235, 240, 250, 180)));
    }
    // The light panel behind the colour groups.
    bg.FillRoundedRect(98, 70, 278, 314, 10.0, Paint(Rgb(214, 219, 228, 235)));
    // The outer rounded rect minus one inset by 2 pixels leaves a 2-pixel light frame around the
    // translucent panel.
    bg.Fill(Shape::RoundedRect(98, 70, 278, 314, 10.0).Subtract(Shape::RoundedRect(100, 72, 274, 310, 9.0)),
            Paint(Rgb(240, 243, 248)));
    // The slider labels' plates above the bays.
    const struct {
        int x, y, w, h;
    } plates[] = {{14, 42, 64, 36}, {50, 92, 66, 34}, {374, 92, 56, 34}, {422, 42, 60, 36}};
    for (const auto& p : plates)
        bg.FillRoundedRect(p.x, p.y, p.w, p.h, 6.0, Paint(Rgb(226, 230, 238, 220)));
    // Each slider's bay in exactly the slider's own colour.
    for (const SliderBay& bay : kSliderBays) {
        // Two layers per bay: a rim 6 pixels out, mixed 45% toward white, then a fill 4 pixels out
        // in the slider's own colour; for the first bay that is a rim at 18, 74, 34 x 304 and a
        // fill at 20, 76, 30 x 300.
        bg.FillRoundedRect(bay.x - 6, bay.y - 6, bay.width + 12, bay.height + 12, 7.0, Paint(Mix(bay.color, Rgb(255, 255, 255), 0.45)));
        bg.FillRoundedRect(bay.x - 4, bay.y - 4, bay.width + 8, bay.height + 8, 5.0, Paint(bay.color));
    }
    return bg;
}

// The check and radio pictures, 16 x 16.
Canvas CheckBox(bool on)
{
    Canvas c(16, 16);
    // A dark 14-pixel box with a white-to-grey face inset by 1 pixel; the tick is drawn only when
    // on.
    c.FillRoundedRect(1, 1, 14, 14, 2.5, Paint(Rgb(70, 80, 95)));
    c.FillRoundedRect(2, 2, 12, 12, 1.8, Paint::Linear({0, 2}, Rgb(255, 255, 255), {0, 14}, Rgb(222, 228, 236)));
    if (on)
        c.Fill(Shape::Polyline({{4.2, 8.2}, {6.8, 11.0}, {11.8, 4.6}}, 2.2), Paint(Rgb(20, 120, 40)));
    return c;
}

Canvas RadioButton(bool on)
{
    Canvas c(16, 16);
    // Same layering as CheckBox in a circle: a dark disc of radius 7, a lighter face of radius 6,
    // and when on a green dot of radius 3.2 lit from above-left.
    c.FillCircle({8, 8}, 7.0, Paint(Rgb(70, 80, 95)));
    c.FillCircle({8, 8}, 6.0, Paint::Linear({0, 2}, Rgb(255, 255, 255), {0, 14}, Rgb(222, 228, 236)));
    if (on)
        c.FillCircle({8, 8}, 3.2, Paint::Radial({7, 7}, 4.0, Rgb(60, 180, 80), Rgb(15, 100, 35)));
    return c;
}

// The pointing hand, its index finger tip at (9, 1).
Canvas HandCursor()
{
    Canvas c(32, 32);
    // The hand is a union of shapes, the raised index finger, three curled fingers stepping down
    // to the right, the thumb polygon and the palm, filled white as one silhouette before the
    // outline.
    const Shape finger = Shape::RoundedRect(7.5, 1.0, 4.0, 14.0, 2.0);
    const Shape fingers = Shape::RoundedRect(11.0, 8.0, 3.6, 9.0, 1.8)
                              .Union(Shape::RoundedRect(14.2, 9.0, 3.6, 9.0, 1.8))
                              .Union(Shape::RoundedRect(17.4, 10.5, 3.4, 8.5, 1.7));
    const Shape thumb = Shape::Polygon({{8.0, 14.0}, {3.5, 11.0}, {2.0, 12.5}, {6.0, 19.0}, {9.0, 19.0}});
    const Shape palm = Shape::RoundedRect(7.0, 13.0, 14.2, 10.0, 3.5);
    const Shape hand = finger.Union(fingers).Union(thumb).Union(palm);
    c.Fill(hand, Paint(Rgb(255, 255, 255)));
    c.AddOutline(Rgb(0, 0, 0), 1.0);
    // Black creases at x 11.2, 14.4 and 17.6, near the joins between the fingers, drawn after the
    // outline.
    c.Fill(Shape::Line({11.2, 14.5}, {11.2, 17.0}, 0.7), Paint(Rgb(0, 0, 0)));
    c.Fill(Shape::Line({14.4, 15.5}, {14.4, 17.5}, 0.7), Paint(Rgb(0, 0, 0)));
    c.Fill(Shape::Line({17.6, 16.5}, {17.6, 18.0}, 0.7), Paint(Rgb(0, 0, 0)));
    return c;
}

// One output picture: its resource type and id, the stem used for the raw and preview file names,
// and the function that paints it.
struct Picture {
    const char* type;
    int id;
    const char* name;
    Canvas (*paint)();
};

// Argument-free wrappers so each check and radio state fits Picture's paint pointer.
Canvas CheckOff() { return CheckBox(false); }
Canvas CheckOn() { return CheckBox(true); }
Canvas RadioOn() { return RadioButton(true); }
Canvas RadioOff() { return RadioButton(false); }

// Pictures are painted and written in this order; main stops at the first one it cannot write,
// leaving the earlier files in place.
const Picture kPictures[] = {
    {"BITMAP", 129, "fish_sheet", FishSheet},
    {"BITMAP", 269, "plant_sheet", PlantSheet},
    {"BITMAP", 272, "aquarium_background", AquariumBackground},
    {"BITMAP", 274, "check_off", CheckOff},
    {"BITMAP", 275, "check_on", CheckOn},
    {"BITMAP", 276, "radio_on", RadioOn},
    {"BITMAP", 277, "radio_off", RadioOff},
    {"CURSOR", 281, "hand_cursor", HandCursor},
};

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // trunc replaces any earlier file; the stream's state after the write is returned, so a
    // failure to open or to write both give false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The picture over a mid grey, for looking at.
bool WritePpm(const std::string& path, const Canvas& canvas)
{
    std::vector<uint8_t> bytes;
    // Binary PPM: P6, width and height, maximum value 255, then three bytes per pixel.
    const std::string header = "P6\n" + std::to_string(canvas.Width()) + " " + std::to_string(canvas.Height()) + "\n255\n";
    bytes.assign(header.begin(), header.end());
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.PixelAt(x, y);
            const double ground = 0.5;
            // Each channel is blended over grey 0.5 by its alpha and scaled to 0..255; a fully
            // transparent pixel gives lround(127.5) = 128 in every channel.
            for (double v : {c.r, c.g, c.b})
                bytes.push_back(static_cast<uint8_t>(std::lround((v * c.a + ground * (1.0 - c.a)) * 255.0)));
        }
    }
    return WriteBytes(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    // Accepts exactly OUTDIR, or OUTDIR --ppm PREVIEWDIR; anything else prints usage and exits
    // with 2.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--ppm")) {
        std::fprintf(stderr, "usage: %s OUTDIR [--ppm PREVIEWDIR]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (const Picture& picture : kPictures) {
        const Canvas canvas = picture.paint();
        // Raw files are named ui_<name>.raw in OUTDIR; previews are <name>.ppm in PREVIEWDIR,
        // written right after each raw file.
        const std::string path = dir + "/ui_" + picture.name + ".raw";
        if (!WriteBytes(path, canvas.EncodeRaw())) {
            std::fprintf(stderr, "tidelume_gen_ui: cannot write %s\n", path.c_str());
            return 1;
        }
        if (argc == 4 && !WritePpm(std::string(argv[3]) + "/" + picture.name + ".ppm", canvas)) {
            std::fprintf(stderr, "tidelume_gen_ui: cannot write the preview of %s\n", picture.name);
            return 1;
        }
    }
    return 0;
}
