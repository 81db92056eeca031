#pragma once
// glibc keeps the heap's free pages below its top, and those of the driver
// threads' arenas, resident until it is asked to give them back; start-up's
// first frames leave some twenty megabytes of them. Asking walks every free
// chunk and takes tens of milliseconds, so it runs once, on a thread of its
// own, and no frame waits for it. Does nothing on another C library.
void TrimHeapInBackground();
