#include "platform/Resources.h"

#include <cstring>

const EmbeddedResource* FindEmbeddedResource(const char* type, int id)
{
    for (const EmbeddedResource* r = g_embeddedResources; r->type; ++r)
        if (r->id == id && std::strcmp(r->type, type) == 0)
            return r;
    return nullptr;
}
