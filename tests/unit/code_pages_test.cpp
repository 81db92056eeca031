// Giving back the resident pages of libraries' code: only the libraries
// named, only their code, and the code still runs afterwards.
#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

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
    const unsigned long all = DropLibraryCodePages("");
    EXPECT_GT(all, libm) << "every library's code";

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

} // namespace
