#pragma once
// A user's own picture, from the bytes of its file to pixels: its format told
// by its content (JPEG, PNG or BMP, nothing else), its size checked from its
// header before any decoder sees it, then decoded by a decoder whose limits the
// program sets. Nothing here needs OpenGL or the toolkit, so the whole way from
// outside bytes to pixels can be tested and fuzzed on its own.
#include "platform/DecodedPicture.h"

#include <string>
#include <vector>

// Decodes the file's bytes: true with the pixels (as large as the header said,
// 3 or 4 channels), or false with the reason in *why. maxSide is the largest
// texture side. *bytes is handed back (emptied) by the time it returns, and as
// soon as the decoder has read all it needs, so a large file and a large
// picture are not held at once where the format allows.
bool DecodeOwnPicture(std::vector<unsigned char>* bytes, int maxSide, DecodedPicture* picture, std::string* why);
