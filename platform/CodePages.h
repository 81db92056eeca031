#pragma once
// Resident pages of shared libraries' code that the program no longer runs.

// Gives back the resident pages of the code segments of every loaded library
// whose file name contains `nameContains` (all libraries for ""): they are
// clean pages of the library file, so the kernel maps them again from its
// file cache if the code runs later. Returns the bytes of address range given
// back.
unsigned long DropLibraryCodePages(const char* nameContains);
