/*
 * Turns a picture file's bytes into pixels: the header check settles the format and size first,
 * the matching decoder runs, and its result must agree with the header before true is returned.
 */
#include "ui/OwnPicture.h"

#include "app/BmpReader.h"
#include "platform/JpegPicture.h"
#include "platform/PngPicture.h"
#include "ui/PictureHeader.h"

#include <utility>

bool DecodeOwnPicture(std::vector<unsigned char>* bytes, int maxSide, DecodedPicture* picture, std::string* why)
{
    *picture = DecodedPicture();
    // Swapping with an empty vector frees the buffer's storage, not just its size; the JPEG
    // decoder is given this so it can hand the bytes back as soon as it has read them.
    auto handBack = [bytes] { std::vector<unsigned char>().swap(*bytes); };
    const unsigned char* data = bytes->data();
    const std::size_t size = bytes->size();
    PictureHeader header;
    bool decoded = CheckPictureHeader(data, size, maxSide, &header, why);
    // A failed header check lands on Unknown, so decoded stays false and no decoder sees the
    // bytes.
    switch (decoded ? header.format : PictureFormat::Unknown) {
    case PictureFormat::Jpeg:
        decoded = DecodeJpeg(data, size, header.width, header.height, picture, why, handBack);
        break;
    case PictureFormat::Png: decoded = DecodePng(data, size, header.width, header.height, picture, why); break;
    case PictureFormat::Bmp: decoded = DecodeBmp(data, size, maxSide, picture, why); break;
    case PictureFormat::Unknown: break;
    }
    handBack();
    if (!decoded) {
        // The pixels go; what the decode took stays, every counter of it, for
        // the fuzz target.
        std::vector<unsigned char>().swap(picture->pixels);
        picture->width = picture->height = picture->channels = 0;
        if (why->empty())
            *why = "the picture cannot be decoded";
        return false;
    }
    // For a 640 x 480 picture with 4 channels this is 1,228,800 bytes; the product is taken in
    // size_t, not int.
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
