#pragma once
// Start-up touches about a hundred megabytes of fresh heap: the toolkit, the
// pictures, the driver's first passes. Each first touch of a 4 KB page is a
// page fault, and under a hypervisor a fault costs several microseconds: a
// third of the time to the first frame went to them. From the start until
// start-up has settled, the heap is grown ahead in one piece and advised for
// transparent huge pages, so one fault maps 2 MB.
//
// Ending the advice keeps the kernel from gathering the heap into huge pages
// later: once the free memory has gone back (CMemoryRelease), a huge page
// would make it resident again. Huge pages already made stay until their
// memory goes back.
//
// Both work on glibc's heap and do nothing elsewhere (an allocator of its
// own, as a sanitizer brings) or where the kernel has no huge pages.

// Fixes glibc's mmap threshold, grows the heap ahead and advises it. Returns
// the bytes advised (0 where nothing was).
unsigned long BeginStartupHeap();
// Withdraws the advice and lets the heap grow by small steps again.
void EndStartupHeap();
