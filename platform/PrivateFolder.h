#pragma once
// The program's private per-user folder: $XDG_CACHE_HOME/tidelume/ (default
// ~/.cache/tidelume/). It stands in for the per-user temporary folder: it holds
// the INI file and the short-lived extracted assets, so it must not be a place
// that another user can plant files or links in.
#include <string>

#include <sys/types.h>

// Creates the folder (mode 0700), and the folders above it that are missing
// (mode 0700, as for the base folders of the desktop's standard), and returns
// its path with a trailing '/'. Returns the empty string and fills *why when
// the folder cannot be made or is not a directory owned by this user with no
// group or other access.
std::string PrivateFolderPath(std::string* why = nullptr);

// Makes each missing folder on an absolute path, the last one too, with
// `mode`; folders that exist are left as they are. False, with the reason in
// *why when given, when one cannot be made.
bool MakeFolderWithParents(const std::string& path, mode_t mode, std::string* why = nullptr);
