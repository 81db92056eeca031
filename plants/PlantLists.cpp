/*
 * Wraps glGenLists so that the first zero list name in a run prints one stderr line naming its
 * owner. Later zero names pass through silently until ResetPlantListReport clears the flag.
 */
#include "plants/PlantLists.h"

#include <cstdio>

namespace {
bool s_zeroListReported = false;
}

GLuint NotePlantListName(GLuint name, const char* owner)
{
    // The flag is set before printing, so at most one report is printed per reset. Any name, zero
    // or not, is returned unchanged.
    if (name == 0 && !s_zeroListReported) {
        s_zeroListReported = true;
        std::fprintf(stderr,
                     "Tidelume: no display list could be made for the %s (glGenLists returned "
                     "0; is the GL context current?); it will not be shown.\n",
                     owner);
    }
    return name;
}

GLuint NewPlantList(const char* owner)
{
    return NotePlantListName(glGenLists(1), owner);
}

void ResetPlantListReport()
{
    s_zeroListReported = false;
}
