#pragma once
// The picture grid that the Fish and Plants Settings dialogs share: cells of
// a picture sheet in rows of five, each with a number in its corner, one cell
// selected and shown inverted inside an ellipse.
#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

constexpr int kGridColumns = 5;
constexpr int kGridLeft = 2;
constexpr int kGridTop = 32;
// The cell's number square at its top-left corner, and where its number goes.
constexpr int kCountSquare = 20;
constexpr int kCountInset = 2;
// The ground under and around the sheet.
constexpr unsigned char kGridGround = 115;

// Cell N: column N % 5, row N / 5.
wxRect GridCellRect(int cell, int cellWidth, int cellHeight);
wxRect GridCountSquare(const wxRect& cell);
// The cell among `cells` that holds the point, -1 for none.
int GridHitTest(const wxRect* cells, int count, const wxPoint& point);
// The cell an arrow key moves the selection to, or `selected` when it does
// not move (no selection, or an edge).
int GridArrowStep(int selected, int keyCode, int count);

// The client picture: the ground, the sheet at the origin, the numbers and
// the selected cell inverted inside its inscribed ellipse.
wxImage ComposeGridPicture(const wxSize& client, const wxBitmap& sheet, const wxRect* cells,
                           const int* counts, int count, int selected, const wxFont& font);
// Inverts every pixel whose centre lies inside the ellipse inscribed in rect.
void InvertEllipse(wxImage& image, const wxRect& rect);
