#pragma once
// Extruded outline glyphs compiled into display lists (the stand-in for the
// platform's outline-font builder): list base + c draws character c about one
// unit high (one em = 1.0), extruded `extrusion` units along -z, with normals,
// then moves the current position right by the glyph's advance.
#include <GL/glew.h>
#include <string>

// The bold sans-serif TrueType face found through fontconfig; empty if none.
std::string FindBoldSansFontFile();

// Fills lists base .. base + count - 1 for character codes 0 .. count - 1
// (Latin-1). Returns false when no face could be loaded; the lists then stay
// empty.
bool BuildOutlineFontLists(GLuint base, int count, float extrusion);
