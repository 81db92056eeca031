#pragma once
// Opening files that the settings file names. Such a name may be anything: a
// FIFO (whose open() blocks until a writer comes), a device that never ends
// (/dev/zero), a directory. Only regular files are opened, and the open itself
// never waits.
#include <cstddef>
#include <string>
#include <vector>

// A read-only descriptor of the regular file at `path`, or -1 with the reason
// in *why. The descriptor is checked after opening, so a name that changes
// between a check and the open cannot slip a FIFO or a device through.
int OpenRegularFile(const std::string& path, std::string* why);

// Reads the whole regular file at `path` when it holds at most `maxBytes`;
// false with the reason in *why otherwise.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>* bytes,
                     std::string* why);
