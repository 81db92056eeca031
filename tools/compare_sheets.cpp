// Lays each cell of a settings dialog's picture sheet beside a screenshot of
// its model in the tank, for looking at them together.
// usage: tidelume_compare_sheets plants|fish SHOT_DIR OUT.png
// SHOT_DIR holds plant-N.png or fishN.png as tools/screenshot_plants.sh and
// tools/screenshot_fish.sh write them. The sheet is the one built into the
// program. Each screenshot is cut down to what differs from its background
// (the empty water and the floor) and scaled to the cell's size.
#include "platform/ResourceImages.h"
#include "tools/SheetCells.h"
#include "ui/UiResources.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include <wx/image.h>
#include <wx/init.h>

namespace {

using picture_sheet::kCellHeight;
using picture_sheet::kCellWidth;
constexpr int kScale = 2;
constexpr int kPairsPerRow = 4;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;

int Diff(const unsigned char* a, const unsigned char* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The screenshot's model, cut out with some margin at the cell's shape.
wxImage ModelCrop(const wxImage& shot)
{
    const int w = shot.GetWidth(), h = shot.GetHeight();
    const unsigned char* data = shot.GetData();
    // The background: every colour (at 16 levels a channel) that covers more
    // than a seventh of the picture, the empty water and the floor.
    std::map<int, int> counts;
    for (int i = 0; i < w * h; ++i)
        ++counts[(data[i * 3] >> 4) << 8 | (data[i * 3 + 1] >> 4) << 4 | (data[i * 3 + 2] >> 4)];
    std::vector<std::array<unsigned char, 3>> background;
    for (const auto& [key, count] : counts)
        if (count * 7 > w * h)
            background.push_back({static_cast<unsigned char>(((key >> 8) & 15) * 16 + 8),
                                  static_cast<unsigned char>(((key >> 4) & 15) * 16 + 8),
                                  static_cast<unsigned char>((key & 15) * 16 + 8)});
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + (y * w + x) * 3;
            const bool model = std::all_of(background.begin(), background.end(),
                                           [&](const auto& b) { return Diff(p, b.data()) > 60; });
            if (model)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0)
        return shot.Scale(kCellWidth * kScale, kCellHeight * kScale, wxIMAGE_QUALITY_HIGH);
    // Widen the box to the cell's proportions, with a margin, inside the shot.
    double bw = (right - left + 1) * 1.15, bh = (bottom - top + 1) * 1.15;
    if (bw * kCellHeight < bh * kCellWidth)
        bw = bh * kCellWidth / kCellHeight;
    else
        bh = bw * kCellHeight / kCellWidth;
    bw = std::min<double>(bw, w), bh = std::min<double>(bh, h);
    const double cx = (left + right) * 0.5, cy = (top + bottom) * 0.5;
    const int x0 = std::clamp(static_cast<int>(cx - bw / 2), 0, w - static_cast<int>(bw));
    const int y0 = std::clamp(static_cast<int>(cy - bh / 2), 0, h - static_cast<int>(bh));
    const wxImage crop = shot.GetSubImage(wxRect(x0, y0, static_cast<int>(bw), static_cast<int>(bh)));
    return crop.Scale(kCellWidth * kScale, kCellHeight * kScale, wxIMAGE_QUALITY_HIGH);
}

// Digits 0..9 in a 3 x 5 font, one row of three bits per entry.
const int kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
                            {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

void DrawNumber(wxImage& image, int x, int y, int number)
{
    const std::string text = std::to_string(number);
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kDigits[text[i] - '0'][row] & (4 >> col))
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            image.SetRGB(x + static_cast<int>(i) * 8 + col * 2 + dx, y + row * 2 + dy, 255, 255, 255);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::string(argv[1]) != "plants" && std::string(argv[1]) != "fish")) {
        std::fprintf(stderr, "usage: %s plants|fish SHOT_DIR OUT.png\n", argv[0]);
        return 2;
    }
    const bool plants = std::string(argv[1]) == "plants";
    const int cells = plants ? 17 : 25;
    wxInitializer init;
    wxImage::AddHandler(new wxPNGHandler);
    wxImage sheet;
    if (!LoadResourceImage("BITMAP", plants ? IDB_PLANT_SHEET : IDB_FISH_SHEET, &sheet)) {
        std::fprintf(stderr, "compare_sheets: the sheet is not built in\n");
        return 1;
    }
    const int pairWidth = 2 * kCellWidth * kScale + kGap;
    const int pairHeight = kCellHeight * kScale + kLabelHeight;
    const int rows = (cells + kPairsPerRow - 1) / kPairsPerRow;
    wxImage out(kPairsPerRow * (pairWidth + kGap) + kGap, rows * (pairHeight + kGap) + kGap);
    out.SetRGB(wxRect(0, 0, out.GetWidth(), out.GetHeight()), 40, 40, 40);
    for (int n = 0; n < cells; ++n) {
        const int x = kGap + (n % kPairsPerRow) * (pairWidth + kGap);
        const int y = kGap + (n / kPairsPerRow) * (pairHeight + kGap);
        DrawNumber(out, x, y + 2, n);
        const wxImage cell = sheet.GetSubImage(
            wxRect(picture_sheet::CellLeft(n), picture_sheet::CellTop(n), kCellWidth, kCellHeight));
        out.Paste(cell.Scale(kCellWidth * kScale, kCellHeight * kScale, wxIMAGE_QUALITY_NEAREST), x, y + kLabelHeight);
        const std::string shotPath =
            std::string(argv[2]) + "/" + (plants ? "plant-" : "fish") + std::to_string(n) + ".png";
        wxImage shot;
        if (!shot.LoadFile(shotPath, wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "compare_sheets: cannot read %s\n", shotPath.c_str());
            return 1;
        }
        out.Paste(ModelCrop(shot), x + kCellWidth * kScale + kGap, y + kLabelHeight);
    }
    if (!out.SaveFile(argv[3], wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "compare_sheets: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
