#pragma once
// Fixtures the tests share: a scratch folder removed afterwards, environment
// variables set for one scope, whole text files, and the toolkit's
// application object for tests that open real windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The sanitizer build of the BMP reader's tests links no toolkit.
#ifndef TIDELUME_TESTS_WITHOUT_TOOLKIT
#include <wx/app.h>
#include <wx/init.h>
#endif

namespace fixture {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes. Path() ends with '/'; it is empty when the
// folder could not be made.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidelume-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // The same without the final '/'.
    std::string Dir() const { return m_path.empty() ? m_path : m_path.substr(0, m_path.size() - 1); }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::string m_path;
};

// Sets an environment variable for the object's life; the old value (or its
// absence) comes back even when an assertion leaves the test early.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        m_old = old ? old : "";
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// `line` `times` over, as a flood of lines in a file.
inline std::string RepeatText(const std::string& line, std::size_t times)
{
    std::string out;
    out.reserve(line.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += line;
    return out;
}

inline void WriteText(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A file name of exactly `bytes` bytes under `folder` (which ends in '/'),
// its folders made, each name within the system's 255 bytes; the caller
// writes the file.
inline std::string PathOfLength(const std::string& folder, std::size_t bytes)
{
    std::string path = folder;
    while (bytes - path.size() > 255)
        path += std::string(200, 'd') + "/";
    std::filesystem::create_directories(path);
    return path + std::string(bytes - path.size(), 'f');
}

// The program's private folder under a cache home (`home`/tidelume/, mode
// 0700, as the program makes it), so a settings file can be put there first.
inline std::string MakePrivateFolder(const std::string& home)
{
    const std::filesystem::path folder = std::filesystem::path(home) / "tidelume";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder.string() + "/";
}

// A test with a settings file in its own scratch folder: m_dir (no trailing
// '/') and m_ini, its "Tidelume.ini". A fixture overriding SetUp calls this
// one first.
class ScratchIniTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Path().empty()) << "no scratch folder"; }

    ScratchFolder m_folder;
    const std::string m_dir = m_folder.Dir();
    const std::string m_ini = m_dir + "/Tidelume.ini";
};

#ifndef TIDELUME_TESTS_WITHOUT_TOOLKIT
// The one application object of a test program that opens real windows.
inline bool EnsureWxApp()
{
    if (wxTheApp)
        return true;
    static int argc = 1;
    static char name[] = "tidelume_gl_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// Keeps the toolkit running until `done` holds, for at least 30 s (counted
// in rounds, not read from a clock); what `done` says at the end.
template <class Done>
bool YieldUntil(Done&& done)
{
    for (int i = 0; i < 3000 && !done(); ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    return done();
}
#endif

} // namespace fixture
