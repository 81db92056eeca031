#pragma once
// PNG pictures decoded with libpng within limits the program sets: the chunks
// are walked first, each one's length checked against the file and its CRC
// checked, so libpng never reads past the end and never meets a damaged
// chunk; only the chunks that make the pixels reach libpng (text, profiles and
// unknown chunks are skipped unread); libpng's own limits hold what it may
// allocate; the image data, gathered from its IDAT chunks whatever their
// sizes, is handed to libpng's progressive reader in small pieces and no more
// once the last row is out, so whatever the zlib stream holds after the
// picture is never inflated; errors come back as a reason.
// Nothing here needs OpenGL or the toolkit.
#include "platform/DecodedPicture.h"

#include <cstddef>
#include <string>

// Decodes the PNG in data[0, size) whose image header (read before) gave
// width x height: rows top first, 8 bits a channel, 3 channels or 4 when any
// pixel is not fully opaque (alpha or a transparent colour). False with the
// reason in *why. picture->pngDataPastLastRow says how much image data libpng
// was handed after the last row, refused or not; pngChunksHanded and
// pngDataPieces how many chunks and pieces of image data it was handed.
bool DecodePng(const unsigned char* data, std::size_t size, int width, int height, DecodedPicture* picture,
               std::string* why);
