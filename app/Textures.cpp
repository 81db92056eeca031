/*
 * Turns a BMP file into the image of the currently bound 2-D texture. UploadBmpTexture reads the
 * picture and lets ScaleToPowerOfTwo either pass its pixels through or build a scaled copy. It
 * then hands one or the other to glTexImage2D. LoadTexture and LoadKeyedTexture first create and
 * bind the texture name that these uploads fill. Every pixel transfer runs inside a
 * PixelStoreScope, so its assumed row layout holds and the caller's pixel-store state returns
 * afterwards.
 */
#include "app/Assets.h"
#include "app/Textures.h"

#include <GL/glu.h>
#include <new>

namespace {

// Pixel-store state for the picture transfers: rows aligned to 4 bytes on both
// sides (as BMP rows are, and as the scaled buffers are sized), no row length
// or skips. Whatever another pass has set is restored afterwards.
class PixelStoreScope {
public:
    PixelStoreScope()
    {
        // The push pairs with the pop in the destructor; copying is deleted because a copy would
        // pop a second time.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        for (GLenum alignment : {GL_UNPACK_ALIGNMENT, GL_PACK_ALIGNMENT})
            glPixelStorei(alignment, 4);
        for (GLenum zero : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS,
                            GL_UNPACK_SWAP_BYTES, GL_UNPACK_LSB_FIRST, GL_PACK_ROW_LENGTH,
                            GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS, GL_PACK_SWAP_BYTES,
                            GL_PACK_LSB_FIRST})
            glPixelStorei(zero, 0);
    }
    ~PixelStoreScope() { glPopClientAttrib(); }
    PixelStoreScope(const PixelStoreScope&) = delete;
    PixelStoreScope& operator=(const PixelStoreScope&) = delete;
};

} // namespace

// Starts from an empty upload, so a failure returns with no pixels, sizes or format left over.
ScaleOutcome ScaleToPowerOfTwo(const BmpImage& image, TextureUpload* upload)
{
    *upload = TextureUpload();
    const BmpInfoHeader& h = image.info;
    const int bits = h.bitCount;
    // Only 8, 24 and 32 bits per pixel are handled; anything else fails before any GL query.
    if (bits != 8 && bits != 24 && bits != 32)
        return ScaleOutcome::Failed;

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int targetWidth = PowerOfTwoTarget(h.width, maxSize);
    const int targetHeight = PowerOfTwoTarget(h.height, maxSize);

    // An 8-bit picture is set up as BGR with 3 components, since it is expanded to 24 bits below.
    upload->format = bits == 32 ? GL_BGRA : GL_BGR;
    upload->components = bits == 32 ? 4 : 3;
    // 8-bit pictures never pass through unchanged: even with power-of-two sides their palette must
    // be expanded, so they take the scaling path at equal size.
    if (targetWidth == h.width && targetHeight == h.height && bits != 8) {
        upload->width = h.width;
        upload->height = h.height;
        return ScaleOutcome::Unchanged;
    }

    std::vector<unsigned char> expanded;
    const unsigned char* source = image.Pixels();
    if (bits == 8) {
        expanded = ExpandPalette8To24(image);
        if (expanded.empty())
            return ScaleOutcome::Failed;
        source = expanded.data();
    }
    // gluScaleImage writes rows padded to GL_PACK_ALIGNMENT (4), so a target
    // row of 2 pixels takes 8 bytes, not 6.
    const size_t stride = static_cast<size_t>(BmpRowStride(upload->components * 8, targetWidth));
    // A very large target can make the allocation throw; that is reported as failure instead of
    // escaping.
    try {
        upload->pixels.assign(stride * static_cast<size_t>(targetHeight), 0);
    } catch (const std::bad_alloc&) {
        return ScaleOutcome::Failed;
    }
    GLint result = 0;
    {
        PixelStoreScope store;
        // The bytes keep their stored order: each channel is scaled on its own whatever its label,
        // and the upload's BGR or BGRA format tells GL the real order.
        result = gluScaleImage(bits == 32 ? GL_BGRA : GL_RGB, h.width, h.height, GL_UNSIGNED_BYTE,
                               source, targetWidth, targetHeight, GL_UNSIGNED_BYTE,
                               upload->pixels.data());
    }
    // A non-zero result is a GLU error code; the partly written buffer is dropped.
    if (result != 0) {
        upload->pixels.clear();
        return ScaleOutcome::Failed;
    }
    upload->width = targetWidth;
    upload->height = targetHeight;
    return ScaleOutcome::Scaled;
}

bool UploadBmpTexture(const std::string& path)
{
    BmpImage image;
    if (!ReadBmpFile(path, &image))
        return false;
    // Linear filters are needed because only level 0 is uploaded; the default minification filter
    // uses mipmaps and would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    TextureUpload upload;
    const ScaleOutcome outcome = ScaleToPowerOfTwo(image, &upload);
    if (outcome == ScaleOutcome::Failed)
        return false;
    // Unchanged leaves upload.pixels empty, so the file's own pixels go up directly.
    const unsigned char* pixels =
        outcome == ScaleOutcome::Scaled ? upload.pixels.data() : image.Pixels();
    // BMP rows and the scaled rows are both padded to 4 bytes.
    PixelStoreScope store;
    // The store scope lives until the return, so it covers this transfer.
    glTexImage2D(GL_TEXTURE_2D, 0, upload.components, upload.width, upload.height, 0,
                 upload.format, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void LoadTexture(const std::string& path, GLuint* texture)
{
    // The name is created and bound even when the upload fails, and the result is ignored, so the
    // caller always gets a name, possibly with no image.
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    UploadBmpTexture(path);
}

void LoadKeyedTexture(const std::string& path, GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    BmpInfoHeader info;
    const std::vector<unsigned char> pixels = ColorKeyToRgba(path, &info);
    // On an empty result the texture stays bound with no image and default parameters.
    if (pixels.empty())
        return;
    {
        PixelStoreScope store;
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, info.width, info.height, GL_RGBA, GL_UNSIGNED_BYTE,
                          pixels.data());
    }
    // Set after the build, which is fine since they apply to the bound texture either way; the
    // mipmap filter is valid because every level was built.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}
