/*
 * Finds and reads the program's settings file. ConfigFolder picks the base folder, AppProfilePath
 * appends the program's own subpath, and GetAppProfileIntFrom reads one entry through
 * GetPrivateProfileString and accepts it only as a whole decimal int. ProfileCanHoldValue rejects
 * text that an INI value could not return unchanged.
 */
#include "platform/AppProfile.h"

#include "platform/Profile.h"

#include <charconv>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string ConfigFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is to be ignored.
    if (config && config[0] == '/')
        return config;
    // Falls back to HOME and then to the password database's home folder, each used only when
    // non-empty.
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.config";
    if (const passwd* pw = getpwuid(getuid()))
        if (pw->pw_dir && *pw->pw_dir)
            return std::string(pw->pw_dir) + "/.config";
    return "";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string AppProfilePath()
{
    std::string folder = ConfigFolder();
    if (folder.empty())
        return "";
    // Trailing slashes are dropped but a lone "/" is kept, so an XDG_CONFIG_HOME of "/cfg/" gives
    // "/cfg/tidelume/profile.ini".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/tidelume/profile.ini";
}

int GetAppProfileIntFrom(const std::string& path, const std::string& section,
                         const std::string& key, int defaultValue)
{
    if (path.empty())
        return defaultValue;
    // With an empty default, a missing key gives empty text, which the begin == end test turns
    // into defaultValue.
    const std::string text = GetPrivateProfileString(section, key, "", path, 0);
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    // from_chars takes a leading minus but not a plus, so one plus sign is skipped here: "+12"
    // reads as 12.
    if (begin < end && *begin == '+')
        ++begin;
    int value = 0;
    const auto result = std::from_chars(begin, end, value);
    // " 12 " reads as 12, while "12x", an empty value and numbers beyond the int range all return
    // defaultValue.
    if (begin == end || result.ec != std::errc() || result.ptr != end)
        return defaultValue;
    return value;
}

int GetAppProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    return GetAppProfileIntFrom(AppProfilePath(), section, key, defaultValue);
}

bool ProfileCanHoldValue(const std::string& value)
{
    // The explicit length of 3 puts the NUL into the search set; a plain literal would end before
    // it.
    if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return false;
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back())))
        return false;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return false;
    return true;
}

std::string ApplicationName()
{
    return "Tidelume";
}
