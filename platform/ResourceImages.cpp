/*
 * Turns embedded compressed raw pictures into wx images, icons and cursors. A found resource is
 * inflated in order: an 8-byte size header, then exactly width x height RGBA pixels, read in
 * blocks and split into separate colour and alpha buffers that the image takes over; any damaged
 * or mis-sized stream frees them and gives false.
 */
#include "platform/ResourceImages.h"

#include "platform/Resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Least significant byte first, as the header stores both sides.
uint32_t ReadLe32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

bool LoadResourceImage(const char* type, int id, wxImage* image)
{
    const EmbeddedResource* resource = FindEmbeddedResource(type, id);
    return resource && LoadResourceImage(*resource, image);
}

bool LoadResourceImage(const EmbeddedResource& resource, wxImage* image)
{
    ResourceReader reader(resource);
    unsigned char header[8];
    if (!reader.Read(header, sizeof header))
        return false;
    const uint32_t width = ReadLe32(header);
    const uint32_t height = ReadLe32(header + 4);
    // Sides over 1024 are refused, and the bytes left must be exactly 4 per pixel, so a 2 x 3
    // picture must leave 24.
    if (width == 0 || height == 0 || width > 1024 || height > 1024 ||
        reader.Left() != static_cast<size_t>(width) * height * 4)
        return false;
    const size_t pixels = static_cast<size_t>(width) * height;
    // wxImage takes ownership of malloc'ed buffers.
    auto* rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
    auto* alpha = static_cast<unsigned char*>(std::malloc(pixels));
    // The stored pixels are RGBA; the image keeps colour and alpha apart, so
    // they are split as they are inflated.
    unsigned char rgba[4 * 4096];
    bool ok = rgb && alpha;
    for (size_t done = 0; ok && done < pixels;) {
        // At most 4096 pixels per block: 5000 pixels are read as 4096, then 904.
        const size_t n = std::min(pixels - done, sizeof rgba / 4);
        ok = reader.Read(rgba, n * 4);
        for (size_t i = 0; ok && i < n; ++i, ++done) {
            std::memcpy(rgb + done * 3, rgba + i * 4, 3);
            alpha[done] = rgba[i * 4 + 3];
        }
    }
    // End also checks that the stream ends with nothing after it, so trailing bytes reject the
    // picture.
    if (!ok || !reader.End()) {
        std::free(rgb);
        std::free(alpha);
        return false;
    }
    image->Create(static_cast<int>(width), static_cast<int>(height), rgb, alpha, false);
    return image->IsOk();
}

wxBitmap LoadIconBitmap(int id, int size)
{
    wxImage image;
    if (!LoadResourceImage("ICON", id, &image))
        return wxBitmap();
    if (image.GetWidth() != size || image.GetHeight() != size)
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

wxCursor LoadCursorResource(int id)
{
    wxImage image;
    if (!LoadResourceImage("CURSOR", id, &image))
        return wxCursor();
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
    return wxCursor(image);
}
