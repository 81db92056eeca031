#pragma once
// The picture grid of the Fish and Plants Settings sheets: cells of 100 x 90
// pixels in rows of five from (2, 32), on a sheet of 510 x 550 pixels, and the
// panel each cell's picture stands on. Shared by the sheet generator and the
// tests that look at the cells.
#include "tools/Painter.h"

namespace picture_sheet {

constexpr int kWidth = 510;
constexpr int kHeight = 550;
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 90;
constexpr int kGridLeft = 2;
constexpr int kGridTop = 32;
constexpr int kColumns = 5;

// The floor line of a plant picture in its cell.
constexpr double kPlantFloorY = kCellHeight - 9.0;

inline int CellLeft(int n) { return kGridLeft + kCellWidth * (n % kColumns); }
inline int CellTop(int n) { return kGridTop + kCellHeight * (n / kColumns); }

// A cell's panel at (x, y): water above, and for plants a strip of sand at
// the floor.
inline void PaintCellPanel(paint::Canvas& sheet, int x, int y, bool sand)
{
    using namespace paint;
    sheet.FillRoundedRect(x + 2, y + 2, kCellWidth - 4, kCellHeight - 4, 6.0,
                          Paint::Linear({0.0, y + 2.0}, Rgb(185, 212, 230), {0.0, y + kCellHeight - 2.0}, Rgb(110, 150, 185)));
    if (sand) {
        const Shape panel = Shape::RoundedRect(x + 2, y + 2, kCellWidth - 4, kCellHeight - 4, 6.0);
        sheet.Fill(panel.Intersect(Shape::Rect(x, y + kCellHeight - 14, kCellWidth, 14)),
                   Paint::Linear({0.0, y + kCellHeight - 14.0}, Rgb(215, 195, 150), {0.0, y + kCellHeight - 2.0}, Rgb(175, 150, 105)));
    }
    sheet.Fill(Shape::RoundedRect(x + 2, y + 2, kCellWidth - 4, kCellHeight - 4, 6.0)
                   .Subtract(Shape::RoundedRect(x + 3, y + 3, kCellWidth - 6, kCellHeight - 6, 5.0)),
               Paint(Rgb(70, 85, 100)));
}

} // namespace picture_sheet

// The pictures, each on a transparent canvas the size of a cell (painted in
// tools/gen_ui_fish.cpp and tools/gen_ui_plants.cpp).
void PaintSpecies(paint::Canvas& cell, int species);
void PaintPlantKind(paint::Canvas& cell, int kind, double floorY);
