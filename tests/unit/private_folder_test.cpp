// The private folder under the cache home: made with the folders above it
// that are missing, refused when it is not a folder of this user's alone.
#include "platform/PrivateFolder.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

TEST(PrivateFolder, IsMadeWithMissingParentsAndRefusedWhenNotOurs)
{
    const fixture::ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const auto nothing = [](const std::string&) { return true; };
    const struct {
        const char* name;
        std::string cacheHome;
        std::function<bool(const std::string& home)> prepare; // false: cannot be set up here
        bool taken;
        bool homeMade; // the cache home and the folders above it made by the program
    } cases[] = {
        {"an existing cache home", scratch.Path() + "home",
         [](const std::string& home) { return mkdir(home.c_str(), 0755) == 0; }, true, false},
        {"a cache home below two missing folders", scratch.Path() + "new/deeper/cache", nothing, true, true},
        {"a cache home with a trailing slash", scratch.Path() + "slash/", nothing, true, true},
        {"a file in the folder's place", scratch.Path() + "filed",
         [](const std::string& home) {
             return mkdir(home.c_str(), 0700) == 0 && (fixture::WriteText(home + "/tidelume", "x"), true);
         }, false, false},
        {"a file in the place of a folder above", scratch.Path() + "blocked/cache",
         [&scratch](const std::string&) {
             fixture::WriteText(scratch.Path() + "blocked", "x");
             return true;
         }, false, false},
        // Only the superuser can give a folder away.
        {"another user's folder", scratch.Path() + "given",
         [](const std::string& home) {
             const std::string folder = home + "/tidelume";
             return geteuid() == 0 && mkdir(home.c_str(), 0700) == 0 && mkdir(folder.c_str(), 0700) == 0 &&
                    chown(folder.c_str(), 65534, 65534) == 0;
         }, false, false},
    };
    const mode_t mask = umask(umask(0));
    for (const auto& c : cases) {
        if (!c.prepare(c.cacheHome)) {
            std::printf("skipped: %s (needs the superuser)\n", c.name);
            continue;
        }
        const fixture::ScopedEnv cache("XDG_CACHE_HOME", c.cacheHome);
        std::string why;
        const std::string folder = PrivateFolderPath(&why);
        EXPECT_EQ(!folder.empty(), c.taken) << c.name << ": " << why;
        EXPECT_EQ(why.empty(), c.taken) << c.name << ": " << why;
        if (folder.empty())
            continue;
        std::string home = c.cacheHome;
        while (home.back() == '/')
            home.pop_back();
        EXPECT_EQ(folder, home + "/tidelume/") << c.name;
        EXPECT_EQ(ModeOf(folder), 0700u) << c.name;
        // The folders the program made are its user's alone, as the
        // desktop's standard asks of the base folders a program makes.
        if (!c.homeMade)
            continue;
        for (std::string above = home; above + "/" != scratch.Path(); above.erase(above.rfind('/'))) {
            EXPECT_EQ(ModeOf(above), 0700u & ~mask) << c.name << ": " << above;
        }
    }
}

} // namespace
