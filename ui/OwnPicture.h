#pragma once
// A user's own picture, from the bytes of its file to pixels: its format told
// by its content (JPEG, PNG or BMP, nothing else), its size checked from its
// header before any decoder sees it, then decoded by a decoder whose limits the
// program sets. Nothing here needs OpenGL or the toolkit, so the whole way from
// outside bytes to pixels can be tested and fuzzed on its own.
#include "platform/DecodedPicture.h"

#include <cstddef>
#include <string>

// True with the pixels (as large as the header said, 3 or 4 channels), or
// false with the reason in *why. maxSide is the largest texture side.
bool DecodeOwnPicture(const unsigned char* data, std::size_t size, int maxSide, DecodedPicture* picture,
                      std::string* why);
