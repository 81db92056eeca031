#pragma once
// Private-profile (INI) files: the stand-in for the platform's profile
// functions, reading every file a user may already have the way the platform
// does (names compared without case, values trimmed of blanks and of one pair
// of surrounding quotes, the first of duplicate sections or keys wins, LF, CRLF
// or CR line ends). A write keeps every other line of the file as it was and
// replaces the whole file at once, so a failed or interrupted write leaves the
// old file intact.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A settings file is a few kilobytes; a larger one than this is not one, and
// is read as a missing file (reading it whole would only cost memory); a save
// never makes a file larger.
constexpr std::size_t kMaxProfileFileBytes = 16 * 1024 * 1024;

// The callers' 128-character buffer: at most 127 characters of a value arrive.
constexpr std::size_t kProfileBufferSize = 128;

// The value of `key` in `section`, or defaultValue when the file, the section
// or the key is missing (a key present with an empty value gives ""). The
// result is cut to bufferSize - 1 characters; bufferSize 0 means uncut.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path,
                                    std::size_t bufferSize = kProfileBufferSize);

// Sets one key (creating the file and the section when missing). False when the
// file cannot be read or replaced, would grow past the size a read takes, or
// the name or value cannot be held by an INI line; the old file is then
// unchanged.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

// A key a reader looks up, named before the file is read, so that one pass
// over the file finds every key a caller needs, however large the file.
struct ProfileKey {
    std::string section;
    std::string key;
};
// Adds `prefix`0 .. `prefix`(count - 1) of one section: a numbered list.
void AddNumberedProfileKeys(std::vector<ProfileKey>* keys, const std::string& section,
                            const std::string& prefix, int count);

// One key to set, with its value.
struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// The bytes of one INI file, kept as they were read, so that setting a key
// changes only that key's line and every other line, comment and line end
// stays as the user left it. Each look-up or change is one pass over the
// bytes, with no copy of a line kept.
class CProfileText {
public:
    void Parse(std::string content) { m_content = std::move(content); }
    const std::string& Serialize() const { return m_content; }
    // The value of the first `key` in the first `section`, trimmed and unquoted;
    // false when either is missing.
    bool Find(const std::string& section, const std::string& key, std::string* value) const;
    // Replaces the first such key's line, or adds the key at the end of its
    // section, or adds the section at the end of the file.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // As Set for each entry in turn, in one pass.
    void SetAll(const std::vector<ProfileEntry>& entries);

private:
    std::string m_content;
};

class CProfileScan;

// Reads a file once and answers the look-ups of the keys named at
// construction, all found in one pass; a file that cannot be read answers like
// a missing one.
class CProfileReader {
public:
    explicit CProfileReader(const std::string& path, const std::vector<ProfileKey>& keys = {});
    ~CProfileReader();

    // As GetPrivateProfileString, on the content read at construction. A key
    // not named at construction is found by a pass of its own.
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue,
                          std::size_t bufferSize = kProfileBufferSize) const;

private:
    std::string m_content;
    std::unique_ptr<CProfileScan> m_scan;
};

// Collects many keys and stores them with one replacement of the file, so a
// dialog's save of a whole section costs one write.
class CProfileWriter {
public:
    explicit CProfileWriter(std::string path);

    // Queues a key; false (and the key is dropped) when the section, key or
    // value holds a line break or NUL, or the names could not be read back.
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    bool Empty() const { return m_entries.empty(); }
    // Reads the current file, applies the queued keys in order and replaces the
    // file; a file whose content would not change is left alone. False when
    // the file cannot be read or replaced, or would grow past the size a read
    // takes (stderr says so once); the old file is then unchanged. The queue
    // is emptied either way.
    bool Commit();

private:
    std::string m_path;
    std::vector<ProfileEntry> m_entries;
};

// The name the n-th attempt of a write gives its new file before renaming it
// over `path` (beside the file, so the rename stays within one folder).
std::string ProfileTempName(const std::string& path, int attempt);

// Number conversions of profile values, independent of the process locale.
// Integers as atoi reads them (leading blanks, optional sign, digits up to the
// first other character; no digits give 0), except that an overflow is held
// at the int limits instead of wrapping.
int ProfileToInt(const std::string& text);
// Reals as atof reads them (the longest prefix that forms a number, "inf" and
// "nan" included; none gives 0), always with '.' as the decimal point.
double ProfileToReal(const std::string& text);
// "%d" and "%f" texts with '.' as the decimal point.
std::string ProfileIntText(long long value);
std::string ProfileRealText(double value);
