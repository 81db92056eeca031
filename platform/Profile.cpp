#include "platform/Profile.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file is a few kilobytes; anything this large is not one, and
// reading it whole would only cost memory.
constexpr off_t kMaxProfileFileSize = 16 * 1024 * 1024;
constexpr int kMaxTempAttempts = 100;
const char kUtf8Bom[] = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// isspace in the "C" locale, as atoi and atof skip it.
bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string Trim(const std::string& s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

bool HoldsLineBreakOrNul(const std::string& s)
{
    return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// "[name]" (blanks allowed around the brackets and the name).
bool ParseSectionHeader(const std::string& text, std::string* name)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i >= text.size() || text[i] != '[')
        return false;
    const std::size_t close = text.find(']', i + 1);
    const std::size_t end = close == std::string::npos ? text.size() : close;
    *name = Trim(text.substr(i + 1, end - i - 1));
    return true;
}

// "key=value"; a line without '=' is a key with an empty value. Blank lines
// and ';' comments are no keys.
bool ParseKeyLine(const std::string& text, std::string* key, std::string* value)
{
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '[')
        return false;
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string::npos) {
        *key = trimmed;
        value->clear();
        return true;
    }
    *key = Trim(trimmed.substr(0, eq));
    std::string v = Trim(trimmed.substr(eq + 1));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        v = v.substr(1, v.size() - 2);
    *value = v;
    return true;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWholeFile(const std::string& path, std::string* content, mode_t* mode)
{
    content->clear();
    // O_NONBLOCK: a FIFO put in the file's place must not hang the program.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxProfileFileSize) {
        close(fd);
        return ReadResult::Failed;
    }
    if (mode)
        *mode = st.st_mode & 0777;
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            close(fd);
            return ReadResult::Failed;
        }
        if (n == 0)
            break;
        content->append(buffer, static_cast<std::size_t>(n));
        if (content->size() > static_cast<std::size_t>(kMaxProfileFileSize)) {
            close(fd);
            return ReadResult::Failed;
        }
    }
    close(fd);
    return ReadResult::Ok;
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ParentFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Writes a new file beside `path` and renames it over it: readers see the old
// file or the new one, never a part of either. The new file is created
// exclusively and without following links, so nothing planted at its name can
// redirect the write.
bool ReplaceFile(const std::string& path, const std::string& content, mode_t mode)
{
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kMaxTempAttempts && fd < 0; ++attempt) {
        temp = ProfileTempName(path, attempt);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                  0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, content);
    ok = ok && fchmod(fd, mode) == 0;
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (ok)
        ok = rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the data is already safe either way.
    const int dir = open(ParentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

// Follows symbolic links from `path` to the name that is no link (which may
// not exist yet); relative links are taken from their own folder.
bool ResolveLinks(const std::string& path, std::string* target)
{
    std::string name = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = name;
            return true;
        }
        char buffer[4096];
        const ssize_t n = readlink(name.c_str(), buffer, sizeof buffer);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer)
            return false;
        const std::string link(buffer, static_cast<std::size_t>(n));
        name = link[0] == '/' ? link : ParentFolder(name) + "/" + link;
    }
    return false; // a loop of links
}

// No write permission on an existing file: the user keeps it as it is.
bool IsReadOnly(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return false;
    if (geteuid() == 0 || geteuid() == st.st_uid)
        return (st.st_mode & S_IWUSR) == 0; // the owner's own switch, also for root
    return access(path.c_str(), W_OK) != 0;
}

std::size_t CutLength(std::size_t bufferSize)
{
    return bufferSize == 0 ? std::string::npos : bufferSize - 1;
}

} // namespace

// ---- CProfileText -----------------------------------------------------------

void CProfileText::Parse(const std::string& content)
{
    m_lines.clear();
    m_bom.clear();
    std::size_t i = 0;
    if (content.compare(0, 3, kUtf8Bom) == 0) {
        m_bom = kUtf8Bom;
        i = 3;
    }
    std::size_t start = i;
    while (i < content.size()) {
        const char c = content[i];
        if (c == '\n' || c == '\r') {
            const std::size_t eolLength = (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ? 2 : 1;
            m_lines.push_back({content.substr(start, i - start), content.substr(i, eolLength)});
            i += eolLength;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < content.size())
        m_lines.push_back({content.substr(start), std::string()});
}

std::string CProfileText::Serialize() const
{
    std::string out = m_bom;
    for (const Line& line : m_lines)
        out += line.text + line.eol;
    return out;
}

int CProfileText::FindSection(const std::string& section) const
{
    const std::string wanted = Trim(section);
    std::string name;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (ParseSectionHeader(m_lines[i].text, &name) && SameName(name, wanted))
            return static_cast<int>(i);
    return -1;
}

int CProfileText::SectionEnd(int header) const
{
    std::string name;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < m_lines.size(); ++i)
        if (ParseSectionHeader(m_lines[i].text, &name))
            return static_cast<int>(i);
    return static_cast<int>(m_lines.size());
}

std::string CProfileText::NewLineEnd() const
{
    for (const Line& line : m_lines)
        if (!line.eol.empty())
            return line.eol;
    return "\n";
}

bool CProfileText::Find(const std::string& section, const std::string& key, std::string* value) const
{
    const int header = FindSection(section);
    if (header < 0)
        return false;
    const std::string wanted = Trim(key);
    const int end = SectionEnd(header);
    std::string name;
    std::string text;
    for (int i = header + 1; i < end; ++i) {
        if (ParseKeyLine(m_lines[i].text, &name, &text) && SameName(name, wanted)) {
            if (value)
                *value = text;
            return true;
        }
    }
    return false;
}

void CProfileText::Set(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string eol = NewLineEnd();
    const int header = FindSection(section);
    if (header < 0) {
        if (!m_lines.empty() && m_lines.back().eol.empty())
            m_lines.back().eol = eol;
        m_lines.push_back({"[" + section + "]", eol});
        m_lines.push_back({key + "=" + value, eol});
        return;
    }
    const std::string wanted = Trim(key);
    const int end = SectionEnd(header);
    int last = header;
    std::string name;
    std::string text;
    for (int i = header + 1; i < end; ++i) {
        if (ParseKeyLine(m_lines[i].text, &name, &text) && SameName(name, wanted)) {
            // Keep the user's spelling of the key.
            m_lines[i].text = name + "=" + value;
            return;
        }
        if (!Trim(m_lines[i].text).empty())
            last = i;
    }
    // After the section's last line that is not blank, so blank separators
    // stay in front of the next section.
    if (m_lines[last].eol.empty())
        m_lines[last].eol = eol;
    m_lines.insert(m_lines.begin() + last + 1, Line{key + "=" + value, eol});
}

// ---- reading and writing ----------------------------------------------------

CProfileReader::CProfileReader(const std::string& path)
{
    std::string content;
    if (ReadWholeFile(path, &content, nullptr) == ReadResult::Ok)
        m_text.Parse(content);
}

std::string CProfileReader::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue, std::size_t bufferSize) const
{
    std::string value;
    if (!m_text.Find(section, key, &value))
        value = defaultValue;
    return value.substr(0, CutLength(bufferSize));
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path,
                                    std::size_t bufferSize)
{
    return CProfileReader(path).GetString(section, key, defaultValue, bufferSize);
}

CProfileWriter::CProfileWriter(std::string path) : m_path(std::move(path)) {}

bool CProfileWriter::Set(const std::string& section, const std::string& key, const std::string& value)
{
    // A name the file could not give back the same would write a line that
    // reads as something else: refuse it rather than corrupt the file.
    const std::string trimmedKey = Trim(key);
    if (HoldsLineBreakOrNul(section) || HoldsLineBreakOrNul(key) || HoldsLineBreakOrNul(value) ||
        section.find(']') != std::string::npos || trimmedKey.empty() ||
        key.find('=') != std::string::npos || trimmedKey[0] == ';' || trimmedKey[0] == '[')
        return false;
    m_entries.push_back({section, key, value});
    return true;
}

bool CProfileWriter::Commit()
{
    std::vector<Entry> entries;
    entries.swap(m_entries);
    if (m_path.empty())
        return false;
    // A link the user made stays a link: the file it leads to is the one
    // replaced, beside itself. A file the user made read-only is not written.
    std::string target;
    if (!ResolveLinks(m_path, &target) || IsReadOnly(target))
        return false;
    std::string old;
    mode_t mode = 0600;
    const ReadResult read = ReadWholeFile(target, &old, &mode);
    if (read == ReadResult::Failed)
        return false; // replacing what could not be read would lose it
    CProfileText text;
    text.Parse(old);
    for (const Entry& e : entries)
        text.Set(e.section, e.key, e.value);
    const std::string content = text.Serialize();
    if (read == ReadResult::Ok ? content == old : entries.empty())
        return true;
    return ReplaceFile(target, content, mode);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path)
{
    CProfileWriter writer(path);
    return writer.Set(section, key, value) && writer.Commit();
}

std::string ProfileTempName(const std::string& path, int attempt)
{
    std::string name = path + "." + std::to_string(static_cast<long>(getpid()));
    if (attempt > 0)
        name += "." + std::to_string(attempt);
    return name + ".tmp";
}

// ---- numbers ----------------------------------------------------------------

int ProfileToInt(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            value = kLimit;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

double ProfileToReal(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (cLocale)
        return strtod_l(text.c_str(), nullptr, cLocale);
    // Without a locale object: the plain decimal forms, still with '.'.
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0.0;
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

std::string ProfileIntText(long long value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ProfileRealText(double value)
{
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}
