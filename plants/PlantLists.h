#pragma once
// Display lists of the plants and decorations. A list name of 0 means the list
// could not be made (typically no GL context is current yet); the first such
// failure is reported on stderr so a missing plant does not go unnoticed.
#include <GL/glew.h>

// glGenLists(1), with the failure noted for `owner`.
GLuint NewPlantList(const char* owner);
// Reports a zero name once per run; returns the name unchanged.
GLuint NotePlantListName(GLuint name, const char* owner);
// For tests: the next zero name is reported again.
void ResetPlantListReport();

// Compiles `body` into a new list; when no name can be had the body still runs
// (its state changes are part of the initialisation) but nothing is compiled.
template <typename Body>
GLuint CompilePlantList(const char* owner, Body&& body)
{
    const GLuint name = NewPlantList(owner);
    if (name != 0)
        glNewList(name, GL_COMPILE);
    body();
    if (name != 0)
        glEndList();
    return name;
}
