#pragma once
// Built-in assets: the private folder, extraction of embedded resources to
// temporary files, picture loading and the deletion of temporary files.
#include <GL/glew.h>
#include <string>

struct EmbeddedResource;

// Resource ids of the built-in assets (type "TLMX").
constexpr int IDR_BACKGROUND0 = 154;
constexpr int IDR_BACKGROUND1 = 155;
constexpr int IDR_BACKGROUND2 = 261;
constexpr int IDR_BACKGROUND3 = 263;
constexpr int IDR_FISH_TEXTURE_BASE = 10000;
constexpr int IDR_PLANT_TEXTURE_BASE = 2000;
constexpr int IDR_PARTICLE1 = 166;
constexpr int IDR_PARTICLE2 = 308;
constexpr int IDR_MUSIC = 227;

// The program's private per-user folder with its trailing '/'. When it cannot
// be had, shows "Error Find TempPath." (caption "ERROR") and returns "".
std::string GetTempFolder();

// Writes resource `id` of type "TLMX" to folder + name + ".ad" and unscrambles
// it next to it; false when there is no such resource or it cannot be written.
bool ExtractResourceFile(int id, const std::string& folder, const std::string& name);
// The same for a resource in hand; damaged stored bytes are reported on
// stderr and leave no ".ad" or unscrambled file of this run.
bool ExtractResourceFile(const EmbeddedResource& resource, const std::string& folder,
                         const std::string& name);
// Unscrambles folder + name + ".ad" into folder + name + ".wav" when name is
// exactly "Music", else into folder + name + ".bmp"; false when a file cannot
// be opened or written (reported on stderr; no output file is left).
bool DescrambleFile(const std::string& folder, const std::string& name);
void DeleteTempFile(const std::string& path);
// Colour-keyed, mip-mapped texture (pure black becomes transparent).
void LoadKeyedTexture(const std::string& path, GLuint* texture);
// Plain texture scaled to powers of two.
void LoadTexture(const std::string& path, GLuint* texture);
