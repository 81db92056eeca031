/*
 * Turns an embedded "BITMAP" resource image into a wxBitmap, by numeric id.
 */
#include "ui/UiResources.h"

#include "platform/ResourceImages.h"

#include <wx/image.h>

wxBitmap LoadBitmapResource(int id)
{
    wxImage image;
    // A failed load returns a default-constructed, invalid bitmap.
    if (!LoadResourceImage("BITMAP", id, &image))
        return wxBitmap();
    return wxBitmap(image);
}
