#pragma once
// Icons and cursors among the embedded resources (types "ICON" and "CURSOR").
// Their files are raw pictures: width and height as 32-bit little-endian
// integers, then width x height RGBA pixels, top row first.
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>

struct EmbeddedResource;

bool LoadResourceImage(const char* type, int id, wxImage* image);
// The same for a resource in hand; false when its stored bytes are damaged.
bool LoadResourceImage(const EmbeddedResource& resource, wxImage* image);
// Icon at the given size; an invalid bitmap when the resource is missing.
wxBitmap LoadIconBitmap(int id, int size);
// Cursor with its hot spot at (0, 0); an invalid cursor when missing.
wxCursor LoadCursorResource(int id);
