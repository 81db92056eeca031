// The driver's shader cache seeded from the build: where the driver keeps it,
// and which of the seed's files go there.
#include "platform/ShaderCacheSeed.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The six variables the driver reads when placing its cache. DriverEnvironment saves these and
// sets or clears exactly these, so a value left in the test runner's own environment cannot reach
// a case.
const char* const kVariables[] = {"MESA_SHADER_CACHE_DISABLE", "MESA_DISK_CACHE_SINGLE_FILE",
                                  "MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR",
                                  "XDG_CACHE_HOME", "HOME"};

// Exactly the given variables of the driver's set, the rest unset, for the
// object's life.
class DriverEnvironment {
public:
    // For each listed variable, the old value is recorded first, or nullopt if the variable was
    // unset. The variable is then set from `values` or unset. Names in `values` that are not in
    // the list are ignored.
    explicit DriverEnvironment(const std::map<std::string, std::string>& values)
    {
        for (const char* name : kVariables) {
            const char* old = std::getenv(name);
            m_old[name] = old ? std::optional<std::string>(old) : std::nullopt;
            const auto it = values.find(name);
            if (it != values.end())
                setenv(name, it->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }
    // Puts every recorded variable back and unsets those that were absent, so the environment
    // after the object dies matches the one before it was built.
    ~DriverEnvironment()
    {
        for (const auto& [name, value] : m_old) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // Copies are deleted so that the saved values are restored by one destructor only.
    DriverEnvironment(const DriverEnvironment&) = delete;
    DriverEnvironment& operator=(const DriverEnvironment&) = delete;

private:
    // Old value per variable name; nullopt marks a variable that was unset before the object was
    // built.
    std::map<std::string, std::optional<std::string>> m_old;
};

TEST(ShaderCacheSeed, TheCacheFolderIsFoundAsTheDriverFindsIt)
{
    struct Case {
        std::map<std::string, std::string> env;
        std::string folder;
    };
    // The cases fix the precedence the test expects: MESA_SHADER_CACHE_DIR, then
    // MESA_GLSL_CACHE_DIR, then XDG_CACHE_HOME, then HOME plus "/.cache", each with
    // "mesa_shader_cache" appended. An empty XDG_CACHE_HOME gives no folder even with HOME set.
    // "true", "YES" or "1" in MESA_SHADER_CACHE_DISABLE give none, while "false" does not. The
    // single-file cache gives none, and so does an empty environment.
    const Case cases[] = {
        {{{"HOME", "/h"}}, "/h/.cache/mesa_shader_cache"},
        {{{"HOME", "/h"}, {"XDG_CACHE_HOME", "/x"}}, "/x/mesa_shader_cache"},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_GLSL_CACHE_DIR", "/g"}}, "/g/mesa_shader_cache"},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_GLSL_CACHE_DIR", "/g"}, {"MESA_SHADER_CACHE_DIR", "/m"}},
         "/m/mesa_shader_cache"},
        {{{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, ""},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_SHADER_CACHE_DISABLE", "true"}}, ""},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_SHADER_CACHE_DISABLE", "YES"}}, ""},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_SHADER_CACHE_DISABLE", "1"}}, ""},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_SHADER_CACHE_DISABLE", "false"}}, "/x/mesa_shader_cache"},
        {{{"XDG_CACHE_HOME", "/x"}, {"MESA_DISK_CACHE_SINGLE_FILE", "1"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Each case builds its own environment, and the environment is restored at the end of the
        // iteration before the next case sets its own.
        const DriverEnvironment env(c.env);
        // The case's variables, joined as "NAME=value " pairs in map order, are printed with a
        // failing expectation so the failing case can be identified.
        std::string described;
        for (const auto& [name, value] : c.env)
            described += name + "=" + value + " ";
        EXPECT_EQ(DriverShaderCacheFolder(), c.folder) << described;
    }
}

TEST(ShaderCacheSeed, OnlyTheDriversEntriesThatTheCacheLacksAreCopied)
{
    const fixture::ScratchFolder scratch;
    // An empty path means the scratch folder could not be made, and the test stops here.
    ASSERT_FALSE(scratch.Path().empty());
    const std::string seed = scratch.Path() + "seed";
    const std::string cache = scratch.Path() + "home/mesa_shader_cache";
    // Entry names of 38 characters. The same name with one more character, written below, must not
    // be copied.
    const std::string a = "0123456789abcdef0123456789abcdef012345";
    const std::string b = "fedcba9876543210fedcba9876543210fedcba";
    // The call for the seed root may report that nothing was made; each group folder must be newly
    // created.
    for (const char* folder : {"", "/ab", "/cd", "/zz", "/ef"})
        ASSERT_TRUE(std::filesystem::create_directories(seed + folder) || *folder == '\0');
    // Only the two entries under ab and the one under cd are entries the seed should give. The
    // index, the notes file, the zz group, the 39-character name and the link are each placed to
    // be skipped.
    fixture::WriteText(seed + "/ab/" + a, "entry ab/a");
    fixture::WriteText(seed + "/ab/" + b, "entry ab/b");
    fixture::WriteText(seed + "/cd/" + a, "entry cd/a");
    fixture::WriteText(seed + "/index", "the driver's own index");
    fixture::WriteText(seed + "/ab/notes", "not an entry");
    fixture::WriteText(seed + "/zz/" + a, "not a group of the driver's");
    fixture::WriteText(seed + "/ab/" + a + "0", "a name one too long");
    fixture::WriteText(scratch.Path() + "outside", "outside the seed");
    // The link has a valid group and a valid name but points outside the seed, and the test
    // expects it not to be copied.
    ASSERT_EQ(symlink((scratch.Path() + "outside").c_str(), (seed + "/ef/" + a).c_str()), 0);
    // An entry the cache has already stays as it is.
    ASSERT_TRUE(std::filesystem::create_directories(cache + "/cd"));
    // The cache already holds cd/a with different text, so of the three valid entries only ab/a
    // and ab/b are copied.
    fixture::WriteText(cache + "/cd/" + a, "the cache's own");

    EXPECT_EQ(SeedDriverShaderCache(seed, cache), 2);
    EXPECT_EQ(fixture::ReadText(cache + "/ab/" + a), "entry ab/a");
    EXPECT_EQ(fixture::ReadText(cache + "/ab/" + b), "entry ab/b");
    EXPECT_EQ(fixture::ReadText(cache + "/cd/" + a), "the cache's own");
    // Besides the skipped seed files, no "<name>.seed<pid>" file may be left next to a copied
    // entry.
    for (const std::string& absent :
         std::vector<std::string>{"/index", "/ab/notes", "/zz", "/ab/" + a + "0", "/ef/" + a,
                                  "/ab/" + a + ".seed" + std::to_string(getpid())})
        EXPECT_FALSE(std::filesystem::exists(cache + absent)) << absent;
    struct stat info {};
    ASSERT_EQ(stat((cache + "/ab").c_str(), &info), 0);
    // The cache group folder gets mode 0755 minus the process umask. umask(umask(0)) reads the
    // mask by setting it to 0 and putting the old value straight back.
    EXPECT_EQ(info.st_mode & 0777, 0755u & ~static_cast<unsigned>(umask(umask(0))));

    EXPECT_EQ(SeedDriverShaderCache(seed, cache), 0) << "a second start copies nothing";
    // What a start that ended halfway left aside does not keep an entry out.
    std::filesystem::remove(cache + "/ab/" + b);
    // Only b is missing, so one copy is made. The stale ".seed1" file next to it does not count as
    // b being present.
    fixture::WriteText(cache + "/ab/" + b + ".seed1", "half");
    EXPECT_EQ(SeedDriverShaderCache(seed, cache), 1);
    EXPECT_EQ(fixture::ReadText(cache + "/ab/" + b), "entry ab/b");
    // A cache path none of whose folders exist yet: all three valid entries are copied and the
    // missing parents are made.
    EXPECT_EQ(SeedDriverShaderCache(seed, scratch.Path() + "new/home/mesa_shader_cache"), 3)
        << "a cache home whose folders are still missing";
    // A missing seed folder and an empty cache path each copy nothing and return 0.
    EXPECT_EQ(SeedDriverShaderCache(scratch.Path() + "no-seed", cache), 0);
    EXPECT_EQ(SeedDriverShaderCache(seed, ""), 0);
}

} // namespace
