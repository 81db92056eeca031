#include "platform/ResourceImages.h"

#include "platform/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

uint32_t ReadLe32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

bool LoadResourceImage(const char* type, int id, wxImage* image)
{
    const EmbeddedResource* res = FindEmbeddedResource(type, id);
    if (!res || res->size < 8)
        return false;
    const uint32_t width = ReadLe32(res->data);
    const uint32_t height = ReadLe32(res->data + 4);
    if (width == 0 || height == 0 || width > 1024 || height > 1024 ||
        res->size - 8 < static_cast<size_t>(width) * height * 4)
        return false;
    const size_t pixels = static_cast<size_t>(width) * height;
    // wxImage takes ownership of malloc'ed buffers.
    auto* rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
    auto* alpha = static_cast<unsigned char*>(std::malloc(pixels));
    if (!rgb || !alpha) {
        std::free(rgb);
        std::free(alpha);
        return false;
    }
    const unsigned char* src = res->data + 8;
    for (size_t i = 0; i < pixels; ++i) {
        std::memcpy(rgb + i * 3, src + i * 4, 3);
        alpha[i] = src[i * 4 + 3];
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
