#pragma once
// JPEG pictures decoded with libjpeg within limits the program sets: errors
// come back as a reason (never an exit), a file of more scans than a real
// photograph has is refused while it is read, and the decoder's memory is
// bounded. Nothing here needs OpenGL or the toolkit.
#include "platform/DecodedPicture.h"

#include <cstddef>
#include <functional>
#include <string>

// The most scans a JPEG may have. Encoders write 1 (baseline), 3 to 5
// (common progressive settings), 10 (libjpeg's progression for colour) or 18
// (the same for CMYK). Each scan may make the decoder walk every block of the
// picture again, even with no data behind it, so the count bounds the time:
// at 2048 x 2048 the costliest scans take about 10 ms each.
constexpr int kMaxJpegScans = 32;

// The most the decoder may take for its whole-picture buffers: a progressive
// picture keeps every coefficient (128 bytes a block and component) until its
// last scan, 25 MB for 2048 x 2048 in full colour resolution.
constexpr long kMaxJpegDecoderBytes = 28L << 20;

// Decodes the JPEG in data[0, size) whose frame header (read before) gave
// width x height: rows top first, 3 channels, whatever its colour space (grey,
// YCbCr, RGB, CMYK or YCCK). False with the reason in *why. `allRead` (when
// given) is called once the decoder needs no more of the data, before the
// pixels are made: a file of several scans is read whole first, so its bytes
// and its pixels need not be held at once.
bool DecodeJpeg(const unsigned char* data, std::size_t size, int width, int height, DecodedPicture* picture,
                std::string* why, const std::function<void()>& allRead = {});
