#include "platform/Profile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <locale.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr off_t kMaxProfileFileSize = static_cast<off_t>(kMaxProfileFileBytes);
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

std::string_view Trim(std::string_view s)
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

// Names are compared without case: they are looked up by their lower-case
// form, written into `out` (whose memory is reused from line to line).
void FoldName(std::string_view name, std::string* out)
{
    out->resize(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        (*out)[i] = AsciiLower(name[i]);
}

bool SameFoldedName(std::string_view name, const std::string& folded)
{
    if (name.size() != folded.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (AsciiLower(name[i]) != folded[i])
            return false;
    return true;
}

// A set of name lengths as bits, the last bit standing for every length from
// 63 on: a line whose name has a length not in the set is not looked up.
std::uint64_t LengthBit(std::size_t length)
{
    return std::uint64_t{1} << std::min<std::size_t>(length, 63);
}

bool HasLength(std::uint64_t lengths, std::size_t length)
{
    return (lengths & LengthBit(length)) != 0;
}

bool HoldsLineBreakOrNul(const std::string& s)
{
    return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// "key=value"; a line without '=' is a key with an empty value. Blank lines
// and ';' comments are no keys.
bool ParseKeyLine(std::string_view text, std::string_view* key, std::string_view* value)
{
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '[')
        return false;
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) {
        *key = trimmed;
        *value = std::string_view();
        return true;
    }
    *key = Trim(trimmed.substr(0, eq));
    std::string_view v = Trim(trimmed.substr(eq + 1));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        v = v.substr(1, v.size() - 2);
    *value = v;
    return true;
}

std::size_t BomLength(const std::string& content)
{
    return content.compare(0, 3, kUtf8Bom) == 0 ? 3 : 0;
}

// The end of the text of the line starting at `pos` (before its line end).
std::size_t LineTextEnd(const std::string& content, std::size_t pos)
{
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    for (const char* p = begin + pos; p < end; ++p)
        if (*p == '\n' || *p == '\r')
            return static_cast<std::size_t>(p - begin);
    return content.size();
}

// The end of the line whose text ends at `textEnd`, past its LF, CRLF or CR.
std::size_t LineEnd(const std::string& content, std::size_t textEnd)
{
    if (textEnd >= content.size())
        return textEnd;
    if (content[textEnd] == '\r' && textEnd + 1 < content.size() && content[textEnd + 1] == '\n')
        return textEnd + 2;
    return textEnd + 1;
}

// The file's own line end (its first one) for the lines a write adds.
std::string NewLineEnd(const std::string& content)
{
    const std::size_t textEnd = LineTextEnd(content, BomLength(content));
    if (textEnd >= content.size())
        return "\n";
    return content.substr(textEnd, LineEnd(content, textEnd) - textEnd);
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
    content->reserve(static_cast<std::size_t>(st.st_size));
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

// ---- the pass over a file ---------------------------------------------------

// Finds, in one pass over a file's bytes, every key asked for: where the first
// section of each name starts and ends, and the first line of each key in it.
// Only the names asked for are kept, so a file of millions of sections or
// keys costs no more memory than a small one, and a line's work is the same
// whatever was asked.
class CProfileScan {
public:
    struct Section {
        bool found = false;
        // Just past the section's last line that is not blank, where a key
        // is added, and whether that line has a line end of its own.
        std::size_t insertAt = 0;
        bool insertNeedsLineEnd = false;
    };
    struct Key {
        int section = -1;
        bool found = false;
        std::size_t lineBegin = 0;
        std::size_t textEnd = 0;
        std::string name;  // as the file spells it
        std::string value; // trimmed and unquoted
    };

    // The index of a section or key, added when not yet asked for.
    int AddSection(const std::string& section)
    {
        FoldName(Trim(section), &m_folded);
        for (std::size_t i = 0; i < m_sectionNames.size(); ++i)
            if (m_sectionNames[i] == m_folded)
                return static_cast<int>(i);
        m_sectionNames.push_back(m_folded);
        m_keyIndex.emplace_back();
        m_keyLengths.push_back(0);
        m_sectionLengths |= LengthBit(m_folded.size());
        m_sections.emplace_back();
        return static_cast<int>(m_sections.size() - 1);
    }
    int AddKey(int section, const std::string& key)
    {
        FoldName(Trim(key), &m_folded);
        const auto inserted = m_keyIndex[static_cast<std::size_t>(section)].emplace(
            m_folded, static_cast<int>(m_keys.size()));
        if (inserted.second) {
            m_keys.emplace_back();
            m_keys.back().section = section;
            m_keyLengths[static_cast<std::size_t>(section)] |= LengthBit(m_folded.size());
        }
        return inserted.first->second;
    }
    // The key's index, or -1 when it was not asked for.
    int IndexOf(const std::string& section, const std::string& key) const
    {
        std::string folded;
        FoldName(Trim(section), &folded);
        for (std::size_t i = 0; i < m_sectionNames.size(); ++i) {
            if (m_sectionNames[i] != folded)
                continue;
            FoldName(Trim(key), &folded);
            const auto it = m_keyIndex[i].find(folded);
            return it == m_keyIndex[i].end() ? -1 : it->second;
        }
        return -1;
    }

    void Run(const std::string& content)
    {
        const char* const data = content.data();
        const std::size_t size = content.size();
        std::vector<char> seen(m_sections.size(), 0);
        std::size_t unseen = m_sections.size();
        Section* open = nullptr; // the first section of a name asked for, being read
        const std::unordered_map<std::string, int>* index = nullptr;
        std::uint64_t lengths = 0; // the lengths of its keys asked for
        std::string_view name;
        std::string_view value;
        std::size_t pos = BomLength(content);
        while (pos < size) {
            std::size_t textEnd = pos;
            while (textEnd < size && data[textEnd] != '\n' && data[textEnd] != '\r')
                ++textEnd;
            const std::size_t end = LineEnd(content, textEnd);
            std::size_t first = pos;
            while (first < textEnd && IsBlank(data[first]))
                ++first;
            const std::string_view text(data + pos, textEnd - pos);
            if (first < textEnd && data[first] == '[') {
                open = nullptr;
                // Once every section asked for has been read whole, the rest
                // of the file can change nothing.
                if (unseen == 0)
                    break;
                // "[name]": blanks allowed around the brackets and the name,
                // the name ending at the first ']' or with the line.
                std::size_t b = first + 1;
                std::size_t e = b;
                while (e < textEnd && data[e] != ']')
                    ++e;
                while (b < e && IsBlank(data[b]))
                    ++b;
                while (e > b && IsBlank(data[e - 1]))
                    --e;
                name = std::string_view(data + b, e - b);
                const std::size_t count = HasLength(m_sectionLengths, name.size()) ? m_sectionNames.size() : 0;
                for (std::size_t i = 0; i < count && !open; ++i) {
                    if (!seen[i] && SameFoldedName(name, m_sectionNames[i])) {
                        seen[i] = 1;
                        --unseen;
                        open = &m_sections[i];
                        open->found = true;
                        index = &m_keyIndex[i];
                        lengths = m_keyLengths[i];
                    }
                }
            }
            if (open && first < textEnd) {
                open->insertAt = end;
                open->insertNeedsLineEnd = end == textEnd;
                // The key's length first (as ParseKeyLine would find it), so
                // that a key of a length not asked for costs no more.
                std::size_t keyEnd = first;
                while (keyEnd < textEnd && data[keyEnd] != '=')
                    ++keyEnd;
                while (keyEnd > first && IsBlank(data[keyEnd - 1]))
                    --keyEnd;
                if (data[first] != ';' && HasLength(lengths, keyEnd - first) &&
                    ParseKeyLine(text, &name, &value)) {
                    FoldName(name, &m_folded);
                    const auto it = index->find(m_folded);
                    if (it != index->end() && !m_keys[static_cast<std::size_t>(it->second)].found) {
                        Key& k = m_keys[static_cast<std::size_t>(it->second)];
                        k.found = true;
                        k.lineBegin = pos;
                        k.textEnd = textEnd;
                        k.name.assign(name);
                        k.value.assign(value);
                    }
                }
            }
            pos = end;
        }
    }

    const Section& SectionAt(int i) const { return m_sections[static_cast<std::size_t>(i)]; }
    const Key& KeyAt(int i) const { return m_keys[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::string> m_sectionNames; // folded
    std::vector<std::unordered_map<std::string, int>> m_keyIndex;
    std::vector<std::uint64_t> m_keyLengths; // of each section's keys, as LengthBit
    std::uint64_t m_sectionLengths = 0;
    std::vector<Section> m_sections;
    std::vector<Key> m_keys;
    std::string m_folded;
};

namespace {

using Scan = CProfileScan;

// The file's bytes with each entry set in turn, as if set one after another:
// a key found in the first section of its name has its line's text replaced
// (its spelling kept), a missing key is added after the last line of its
// section that is not blank, a missing section is added at the end. Every
// other byte is copied as it was.
std::string ApplyEntries(const std::string& content, const std::vector<ProfileEntry>& entries)
{
    Scan scan;
    std::vector<int> keyOf(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keyOf[i] = scan.AddKey(scan.AddSection(entries[i].section), entries[i].key);
    scan.Run(content);

    struct KeyState {
        bool set = false;
        bool added = false;
        std::string name; // the spelling a replaced line keeps
        std::string text; // the line's new text
    };
    struct SectionState {
        bool created = false;
        std::string header;
        std::vector<int> addedKeys; // in the order they were added
    };
    std::vector<KeyState> keys;
    std::vector<SectionState> sections;
    std::vector<int> createdSections;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ProfileEntry& e = entries[i];
        const int k = keyOf[i];
        const Scan::Key& found = scan.KeyAt(k);
        const int s = found.section;
        if (keys.size() <= static_cast<std::size_t>(k))
            keys.resize(static_cast<std::size_t>(k) + 1);
        if (sections.size() <= static_cast<std::size_t>(s))
            sections.resize(static_cast<std::size_t>(s) + 1);
        KeyState& key = keys[static_cast<std::size_t>(k)];
        if (!key.set) {
            key.set = true;
            if (found.found) {
                key.name = found.name;
            } else {
                key.added = true;
                key.name.assign(Trim(e.key));
                key.text = e.key + "=" + e.value;
                SectionState& section = sections[static_cast<std::size_t>(s)];
                if (!scan.SectionAt(s).found && !section.created) {
                    section.created = true;
                    section.header = "[" + e.section + "]";
                    createdSections.push_back(s);
                }
                section.addedKeys.push_back(k);
                continue;
            }
        }
        key.text = key.name + "=" + e.value;
    }

    struct Splice {
        std::size_t begin;
        std::size_t end;
        int key;     // a replaced line, or -1
        int section; // the keys added to a section, or -1
    };
    std::vector<Splice> splices;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k].set && !keys[k].added)
            splices.push_back({scan.KeyAt(static_cast<int>(k)).lineBegin,
                               scan.KeyAt(static_cast<int>(k)).textEnd, static_cast<int>(k), -1});
    for (std::size_t s = 0; s < sections.size(); ++s)
        if (!sections[s].created && !sections[s].addedKeys.empty())
            splices.push_back({scan.SectionAt(static_cast<int>(s)).insertAt,
                               scan.SectionAt(static_cast<int>(s)).insertAt, -1, static_cast<int>(s)});
    std::sort(splices.begin(), splices.end(),
              [](const Splice& a, const Splice& b) { return a.begin < b.begin; });

    const std::string eol = NewLineEnd(content);
    std::string out;
    out.reserve(content.size() + 64 * entries.size());
    std::size_t copied = 0;
    for (const Splice& splice : splices) {
        out.append(content, copied, splice.begin - copied);
        copied = splice.end;
        if (splice.key >= 0) {
            out += keys[static_cast<std::size_t>(splice.key)].text;
            continue;
        }
        if (scan.SectionAt(splice.section).insertNeedsLineEnd)
            out += eol;
        for (int k : sections[static_cast<std::size_t>(splice.section)].addedKeys)
            out += keys[static_cast<std::size_t>(k)].text + eol;
    }
    out.append(content, copied, std::string::npos);
    if (!createdSections.empty()) {
        if (out.size() > BomLength(content) && out.back() != '\n' && out.back() != '\r')
            out += eol;
        for (int s : createdSections) {
            out += sections[static_cast<std::size_t>(s)].header + eol;
            for (int k : sections[static_cast<std::size_t>(s)].addedKeys)
                out += keys[static_cast<std::size_t>(k)].text + eol;
        }
    }
    return out;
}

// One key, in a pass of its own.
bool FindInContent(const std::string& content, const std::string& section, const std::string& key,
                   std::string* value)
{
    Scan scan;
    const int k = scan.AddKey(scan.AddSection(section), key);
    scan.Run(content);
    if (!scan.KeyAt(k).found)
        return false;
    if (value)
        *value = scan.KeyAt(k).value;
    return true;
}

} // namespace

// ---- CProfileText -----------------------------------------------------------

bool CProfileText::Find(const std::string& section, const std::string& key, std::string* value) const
{
    return FindInContent(m_content, section, key, value);
}

void CProfileText::Set(const std::string& section, const std::string& key, const std::string& value)
{
    SetAll({ProfileEntry{section, key, value}});
}

void CProfileText::SetAll(const std::vector<ProfileEntry>& entries)
{
    if (!entries.empty())
        m_content = ApplyEntries(m_content, entries);
}

// ---- reading and writing ----------------------------------------------------

void AddNumberedProfileKeys(std::vector<ProfileKey>* keys, const std::string& section,
                            const std::string& prefix, int count)
{
    for (int i = 0; i < count; ++i)
        keys->push_back({section, prefix + std::to_string(i)});
}

CProfileReader::CProfileReader(const std::string& path, const std::vector<ProfileKey>& keys)
    : m_scan(std::make_unique<CProfileScan>())
{
    if (ReadWholeFile(path, &m_content, nullptr) != ReadResult::Ok)
        m_content.clear();
    for (const ProfileKey& k : keys)
        m_scan->AddKey(m_scan->AddSection(k.section), k.key);
    m_scan->Run(m_content);
}

CProfileReader::~CProfileReader() = default;

std::string CProfileReader::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue, std::size_t bufferSize) const
{
    std::string value;
    const int k = m_scan->IndexOf(section, key);
    if (k >= 0 ? !m_scan->KeyAt(k).found : !FindInContent(m_content, section, key, &value))
        return defaultValue.substr(0, CutLength(bufferSize));
    if (k >= 0)
        value = m_scan->KeyAt(k).value;
    return value.substr(0, CutLength(bufferSize));
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path,
                                    std::size_t bufferSize)
{
    return CProfileReader(path, {{section, key}}).GetString(section, key, defaultValue, bufferSize);
}

CProfileWriter::CProfileWriter(std::string path) : m_path(std::move(path)) {}

bool CProfileWriter::Set(const std::string& section, const std::string& key, const std::string& value)
{
    // A name the file could not give back the same would write a line that
    // reads as something else: refuse it rather than corrupt the file.
    const std::string_view trimmedKey = Trim(key);
    if (HoldsLineBreakOrNul(section) || HoldsLineBreakOrNul(key) || HoldsLineBreakOrNul(value) ||
        section.find(']') != std::string::npos || trimmedKey.empty() ||
        key.find('=') != std::string::npos || trimmedKey[0] == ';' || trimmedKey[0] == '[')
        return false;
    m_entries.push_back({section, key, value});
    return true;
}

bool CProfileWriter::Commit()
{
    std::vector<ProfileEntry> entries;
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
    const std::string content = entries.empty() ? old : ApplyEntries(old, entries);
    if (read == ReadResult::Ok ? content == old : entries.empty())
        return true;
    if (content.size() > static_cast<std::size_t>(kMaxProfileFileSize)) {
        // Written, the file could not be read back: every setting in it
        // would be lost to the next start. It keeps every byte instead.
        static std::unordered_set<std::string> s_told;
        if (s_told.insert(target).second)
            std::fprintf(stderr, "tidelume: settings not saved to \"%s\": the file would grow past %lld MB, "
                                 "more than is read back\n",
                         target.c_str(), static_cast<long long>(kMaxProfileFileSize >> 20));
        return false;
    }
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
