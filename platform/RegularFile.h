#pragma once
// Opening files that the settings file names. Such a name may be anything: a
// FIFO (whose open() blocks until a writer comes), a device that never ends
// (/dev/zero), a directory. Only regular files are opened, and the open itself
// never waits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The longest name the system takes (a path's buffer less its NUL). A longer
// name names no file, and no part of it may stand in for it: its first bytes
// may well name another file.
constexpr std::size_t kMaxPathBytes = 4095;

// Whether `path` is short enough to name a file; false with the reason in
// *why.
bool NameFitsAPath(const std::string& path, std::string* why);

// The name as a message gives it: whole when it fits a path, otherwise its
// first bytes up to a whole UTF-8 character and "...".
std::string ShownName(const std::string& path);

// A read-only descriptor of the regular file at `path`, or -1 with the reason
// in *why. The descriptor is checked after opening, so a name that changes
// between a check and the open cannot slip a FIFO or a device through.
int OpenRegularFile(const std::string& path, std::string* why);

// Reads the whole regular file at `path` when it holds at most `maxBytes`;
// false with the reason in *why otherwise.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>* bytes,
                     std::string* why);

// What tells one state of a file from another without reading it: the file
// (device, inode), its size and its times of last change of content and of
// status (a chmod that makes it readable changes the latter). A name that
// cannot be looked up is told by the error alone.
struct FileIdentity {
    int error = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileIdentity& other) const
    {
        return error == other.error && device == other.device && inode == other.inode && size == other.size &&
               modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// The identity of what `path` names now (following links); never opens it.
FileIdentity IdentifyFile(const std::string& path);
