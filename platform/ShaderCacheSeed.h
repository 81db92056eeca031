#pragma once
// The driver's shader cache, seeded at build time. On a software renderer the
// driver compiles each shader variant the tank draws with the first time it
// is drawn, about half a second for the first frame, and keeps the result in
// its cache folder; every later start finds it there. The build runs the
// program once on a display of its own (tools/seed_shader_cache.sh) and keeps
// what the driver wrote, so that a user's first start finds it too. The
// driver checks each entry against its own build and the processor, so an
// entry made elsewhere is simply not used.
#include <string>

// The folder the driver keeps its shader cache in, found as the driver finds
// it from the environment; empty when its cache is switched off or kept in a
// single file (a layout the seed does not have).
std::string DriverShaderCacheFolder();

// Copies into `cacheFolder` the entries of `seedFolder` that it lacks:
// regular files two levels down, named by the driver's hexadecimal keys
// (the driver's own index and anything else stay out). An entry already there
// is left as it is. Returns the number of entries copied.
int SeedDriverShaderCache(const std::string& seedFolder, const std::string& cacheFolder);

// The seed the build made next to the program, when there is one.
std::string BuiltShaderCacheSeed();
