#pragma once
// The floor's pictures, one per background style. Each is made the first time
// its style is drawn: a tank holds only the styles it has shown, not all four
// (each 0.7 MB with its mipmaps).
#include <GL/glew.h>

constexpr int kFloorStyleCount = 4;

// Makes textures[style] from the built-in picture of `style` (0..3) unless it
// has been made; any other style is ignored. The name is taken even when the
// picture cannot be had (the texture then has no image, as a start-up failure
// leaves it), so a failure is not retried. The active texture unit and the
// texture bound to it are left as they were.
void MakeFloorTexture(GLuint textures[kFloorStyleCount], int style);
