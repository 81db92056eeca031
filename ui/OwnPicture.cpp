#include "ui/OwnPicture.h"

#include "app/BmpReader.h"
#include "platform/JpegPicture.h"
#include "platform/PngPicture.h"
#include "ui/PictureHeader.h"

bool DecodeOwnPicture(const unsigned char* data, std::size_t size, int maxSide, DecodedPicture* picture,
                      std::string* why)
{
    *picture = DecodedPicture();
    PictureHeader header;
    if (!CheckPictureHeader(data, size, maxSide, &header, why))
        return false;
    bool decoded = false;
    switch (header.format) {
    case PictureFormat::Jpeg: decoded = DecodeJpeg(data, size, header.width, header.height, picture, why); break;
    case PictureFormat::Png: decoded = DecodePng(data, size, header.width, header.height, picture, why); break;
    case PictureFormat::Bmp: decoded = DecodeBmp(data, size, maxSide, picture, why); break;
    case PictureFormat::Unknown: break;
    }
    if (!decoded) {
        *picture = DecodedPicture();
        if (why->empty())
            *why = "the picture cannot be decoded";
        return false;
    }
    const std::size_t expected = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) *
                                 static_cast<std::size_t>(picture->channels);
    if (picture->width != header.width || picture->height != header.height ||
        (picture->channels != 3 && picture->channels != 4) || picture->pixels.size() != expected) {
        *picture = DecodedPicture();
        *why = "the picture's size differs from its header";
        return false;
    }
    return true;
}
