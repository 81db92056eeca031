#pragma once
// Resident pages of shared libraries' code that the program no longer runs.

// Gives back the resident pages of the code segments of every loaded library
// whose file name contains `nameContains` (for "": every library and the
// program itself): they are
// clean pages of the library file, so the kernel maps them again from its
// file cache if the code runs later. With a pause, it is given back a
// megabyte of address range at a time, `pauseUs` microseconds apart, so the
// interruptions are spread over many frames. Returns the bytes of address
// range given back.
unsigned long DropLibraryCodePages(const char* nameContains, unsigned pauseUs = 0);
