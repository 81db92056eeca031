#pragma once
// The plain picture loader's steps below LoadTexture (app/Assets.h), exposed
// for the tests of the upload sizes and formats.
#include "app/BmpReader.h"

#include <GL/glew.h>
#include <string>
#include <vector>

enum class ScaleOutcome { Scaled, Unchanged, Failed };

// What to hand to glTexImage2D. The pixels are filled only when scaled; rows
// are padded to 4 bytes, as GL_UNPACK_ALIGNMENT 4 reads them.
struct TextureUpload {
    GLenum format = 0;
    int components = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Brings a picture to power-of-two sides of at most 512 (and at most
// GL_MAX_TEXTURE_SIZE). Needs a current GL context.
ScaleOutcome ScaleToPowerOfTwo(const BmpImage& image, TextureUpload* upload);

// Reads the picture at path and gives the bound 2-D texture its image; false
// when the picture cannot be read or scaled (the texture keeps no image).
bool UploadBmpTexture(const std::string& path);
