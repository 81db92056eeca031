/*
 * Makes one floor texture the first time it is needed. The style's built-in resource is extracted
 * into the private folder as files named BackGround<style>, and the .bmp is loaded through
 * LoadKeyedTexture. Both temporary files are then removed.
 */
#include "app/FloorTextures.h"

#include "app/Assets.h"
#include "platform/PrivateFolder.h"

#include <string>

namespace {

constexpr int kFloorResources[kFloorStyleCount] = {IDR_BACKGROUND0, IDR_BACKGROUND1,
                                                   IDR_BACKGROUND2, IDR_BACKGROUND3};

} // namespace

void MakeFloorTexture(GLuint textures[kFloorStyleCount], int style)
{
    if (style < 0 || style >= kFloorStyleCount || textures[style] != 0)
        return;
    GLint unit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    // Unit 0 is made active before the binding is read, so the binding saved here and restored at
    // the end is unit 0's.
    glActiveTexture(GL_TEXTURE0);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);

    // Quietly: start-up has already said so if the folder cannot be had.
    const std::string folder = PrivateFolderPath();
    const std::string name = "BackGround" + std::to_string(style);
    if (folder.empty()) {
        glGenTextures(1, &textures[style]);
    } else {
        ExtractResourceFile(kFloorResources[style], folder, name);
        LoadKeyedTexture(folder + name + ".bmp", &textures[style]);
        DeleteTempFile(folder + name + ".ad");
        DeleteTempFile(folder + name + ".bmp");
    }

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glActiveTexture(static_cast<GLenum>(unit));
}
