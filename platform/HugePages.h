#pragma once
// Large buffers in huge pages where the kernel offers them: filling 64 MB
// then takes 32 page faults instead of 16384, which on a virtual machine is
// much of the time a picture's load takes.
#include <cstddef>
#include <vector>

// Resizes an empty buffer to `size` zero bytes, asking for huge pages first
// when it is large.
void ResizeInHugePages(std::vector<unsigned char>* buffer, std::size_t size);
