// Writes a picture for bench/run_own_pictures_bench.sh: a given size and
// format, plain or of random pixels (which compress as little as photographs
// at their worst), with or without an alpha channel.
// usage: tidelume_make_picture PATH WIDTH HEIGHT [plain|noise] [alpha]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PATH WIDTH HEIGHT [plain|noise] [alpha]\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const bool noise = argc > 4 && std::strcmp(argv[4], "noise") == 0;
    const bool alpha = argc > 5 && std::strcmp(argv[5], "alpha") == 0;
    wxImage image(width, height, !noise);
    if (noise) {
        std::mt19937 random(1);
        unsigned char* p = image.GetData();
        for (size_t i = 0, n = static_cast<size_t>(width) * height * 3; i < n; ++i)
            p[i] = static_cast<unsigned char>(random());
    }
    if (alpha) {
        image.SetAlpha();
        std::memset(image.GetAlpha(), 200, static_cast<size_t>(width) * height);
    }
    const wxString path = wxString::FromUTF8(argv[1]);
    const wxBitmapType type = path.EndsWith(".png") ? wxBITMAP_TYPE_PNG
                              : path.EndsWith(".bmp") ? wxBITMAP_TYPE_BMP
                                                      : wxBITMAP_TYPE_JPEG;
    return image.SaveFile(path, type) ? 0 : 1;
}
