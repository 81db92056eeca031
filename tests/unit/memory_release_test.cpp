// Giving memory back after start-up: the heap's free memory and libraries'
// code pages go, and nothing the program still uses changes.
#include "platform/CodePages.h"
#include "platform/MemoryRelease.h"
#include "platform/StartupHeap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

// The VmFlags line of the mapping that holds `address`.
std::string MappingFlags(const void* address)
{
    const auto a = reinterpret_cast<unsigned long>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2)
            inside = begin <= a && a < end;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    return "";
}

TEST(CodePages, OnlyTheNamedLibrariesCodeGoesBackAndItStillRuns)
{
    // Data the program wrote stays as it was: only unwritable code is given back.
    std::vector<double> values(1000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i) * 0.5;

    EXPECT_EQ(DropLibraryCodePages("no-such-library-name"), 0u);
    EXPECT_EQ(DropLibraryCodePages(nullptr), 0u);
    const unsigned long libm = DropLibraryCodePages("libm.so");
    EXPECT_GT(libm, 0u) << "libm's code segment";
    EXPECT_EQ(DropLibraryCodePages("libm.so", 100), libm) << "a megabyte at a time, all the same";
    const unsigned long all = DropLibraryCodePages("");
    EXPECT_GT(all, libm) << "every library's code and the program's";

    // The code runs again from the file: libm, libc and the C++ library.
    volatile double x = 2.0;
    EXPECT_DOUBLE_EQ(std::sqrt(x * 8.0), 4.0);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%s", 17, "ok");
    EXPECT_EQ(std::string(text), "17-ok");
    EXPECT_NE(dlsym(RTLD_DEFAULT, "malloc"), nullptr);
    for (size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(values[i], static_cast<double>(i) * 0.5) << i;
}

TEST(MemoryRelease, TheHeapsFreeMemoryGoesBackAndLiveBlocksKeepTheirData)
{
    // Free memory below the heap's top: every other block of a run freed.
    constexpr size_t kBlock = 48 * 1024;
    std::vector<unsigned char*> blocks(400, nullptr);
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i] = static_cast<unsigned char*>(std::malloc(kBlock));
        ASSERT_NE(blocks[i], nullptr);
        std::memset(blocks[i], static_cast<int>(i & 0xFF), kBlock);
    }
    for (size_t i = 1; i < blocks.size(); i += 2) {
        std::free(blocks[i]);
        blocks[i] = nullptr;
    }
    // The release works on glibc's heap; an allocator of its own (as a
    // sanitizer brings) reports no free memory there.
    if (mallinfo2().fordblks < 100 * kBlock / 2) {
        for (unsigned char* block : blocks)
            std::free(block);
        GTEST_SKIP() << "the heap is not glibc's";
    }

    CMemoryRelease release;
    EXPECT_FALSE(release.Poll()) << "nothing started";
    release.Start(0);
    EXPECT_TRUE(release.Started());
    EXPECT_GE(release.Taken(), 100 * kBlock / 2) << "the freed blocks are taken";
    // A guard against a thread that never ends, not a measure of speed.
    bool over = false;
    for (int i = 0; i < 6000 && !over; ++i) {
        over = release.Poll();
        if (!over)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(over);
    EXPECT_TRUE(release.Poll()) << "stays over";
    release.Start(0);
    EXPECT_TRUE(release.Poll()) << "once only";

    for (size_t i = 0; i < blocks.size(); i += 2) {
        for (size_t b = 0; b < kBlock; b += 997)
            ASSERT_EQ(blocks[i][b], static_cast<unsigned char>(i & 0xFF)) << i << " " << b;
        ASSERT_EQ(blocks[i][kBlock - 1], static_cast<unsigned char>(i & 0xFF)) << i;
    }
    // The memory given back serves new blocks.
    for (size_t i = 1; i < blocks.size(); i += 2) {
        blocks[i] = static_cast<unsigned char*>(std::malloc(kBlock));
        ASSERT_NE(blocks[i], nullptr);
        std::memset(blocks[i], 0x5A, kBlock);
    }
    for (unsigned char* block : blocks)
        std::free(block);
}

TEST(StartupHeap, TheHeapGrownAheadIsAdvisedForHugePagesUntilStartUpEnds)
{
    const char* oldBreak = static_cast<const char*>(sbrk(0));
    const unsigned long advised = BeginStartupHeap();
    if (advised == 0)
        GTEST_SKIP() << "no glibc heap, or no huge pages in this kernel";
    EXPECT_GE(advised, 100ul << 20) << "start-up's heap in one piece";
    EXPECT_EQ(BeginStartupHeap(), 0u) << "once";

    // What is allocated once the heap's old free memory is used up lies in
    // the grown heap.
    std::vector<void*> blocks;
    const char* grown = nullptr;
    while (!grown && blocks.size() < 2000) {
        blocks.push_back(std::malloc(64 * 1024));
        if (blocks.back() >= oldBreak)
            grown = static_cast<const char*>(blocks.back());
    }
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(MappingFlags(grown).find(" hg"), std::string::npos) << MappingFlags(grown);

    EndStartupHeap();
    const std::string after = MappingFlags(grown);
    EXPECT_EQ(after.find(" hg"), std::string::npos) << after;
    EXPECT_NE(after.find(" nh"), std::string::npos) << after;
    for (void* block : blocks)
        std::free(block);
}

} // namespace
