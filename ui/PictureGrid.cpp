/*
 * Geometry and drawing for the picture grid: cell rectangles in rows of kGridColumns, hit tests,
 * arrow-key steps and the composed client image. The dialog builds its cells once with
 * GridCellRect and passes that array to the hit test and to ComposeGridPicture.
 */
#include "ui/PictureGrid.h"

#include <algorithm>
#include <string>
#include <wx/dcmemory.h>
#include <wx/defs.h>

wxRect GridCellRect(int cell, int cellWidth, int cellHeight)
{
    // Cell 7 with 100 x 90 cells is column 2, row 1, so its rectangle starts at (202, 122).
    return wxRect(kGridLeft + cellWidth * (cell % kGridColumns), kGridTop + cellHeight * (cell / kGridColumns),
                  cellWidth, cellHeight);
}

wxRect GridCountSquare(const wxRect& cell)
{
    return wxRect(cell.x, cell.y, kCountSquare, kCountSquare);
}

int GridHitTest(const wxRect* cells, int count, const wxPoint& point)
{
    // Cells are tried in index order, so where rectangles overlap the lowest index wins.
    for (int n = 0; n < count; ++n)
        if (cells[n].Contains(point))
            return n;
    return -1;
}

int GridArrowStep(int selected, int keyCode, int count)
{
    // An out-of-range selection, -1 included, comes back unchanged, so no arrow key creates a
    // selection.
    if (selected < 0 || selected >= count)
        return selected;
    int next = selected;
    switch (keyCode) {
    case WXK_LEFT: next = selected - 1; break;
    case WXK_RIGHT: next = selected + 1; break;
    case WXK_UP: next = selected - kGridColumns; break;
    case WXK_DOWN: next = selected + kGridColumns; break;
    default: break;
    }
    // Only the index range is checked, not the row: LEFT from cell 5 gives 4, the last cell of the
    // row above.
    return next >= 0 && next < count ? next : selected;
}

void InvertEllipse(wxImage& image, const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const double cx = rect.x + rect.width / 2.0;
    const double cy = rect.y + rect.height / 2.0;
    const double rx = rect.width / 2.0;
    const double ry = rect.height / 2.0;
    unsigned char* data = image.GetData();
    for (int y = std::max(0, rect.y); y < std::min(image.GetHeight(), rect.y + rect.height); ++y) {
        for (int x = std::max(0, rect.x); x < std::min(image.GetWidth(), rect.x + rect.width); ++x) {
            // Each pixel's centre (x + 0.5) is scaled by the radii; a centre inside the unit
            // circle is inverted.
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0)
                continue;
            // wxImage keeps its colour data at 3 bytes a pixel, with alpha held apart.
            unsigned char* p = data + (static_cast<std::size_t>(y) * image.GetWidth() + x) * 3;
            p[0] = static_cast<unsigned char>(255 - p[0]);
            p[1] = static_cast<unsigned char>(255 - p[1]);
            p[2] = static_cast<unsigned char>(255 - p[2]);
        }
    }
}

wxImage ComposeGridPicture(const wxSize& client, const wxBitmap& sheet, const wxRect* cells,
                           const int* counts, int count, int selected, const wxFont& font)
{
    wxBitmap picture(client, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(kGridGround, kGridGround, kGridGround)));
        dc.Clear();
        if (sheet.IsOk())
            dc.DrawBitmap(sheet, 0, 0, false);
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        for (int n = 0; n < count; ++n)
            dc.DrawText(std::to_string(counts[n]), cells[n].x + kCountInset, cells[n].y + kCountInset);
    }
    // The memory DC has left scope by now, so the drawing is finished on the bitmap before it
    // becomes an image and the ellipse is inverted.
    wxImage image = picture.ConvertToImage();
    if (selected >= 0 && selected < count)
        InvertEllipse(image, cells[selected]);
    return image;
}
