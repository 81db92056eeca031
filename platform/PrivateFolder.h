#pragma once
// The program's private per-user folder: $XDG_CACHE_HOME/tidelume/ (default
// ~/.cache/tidelume/). It stands in for the per-user temporary folder: it holds
// the INI file and the short-lived extracted assets, so it must not be a place
// that another user can plant files or links in.
#include <string>

// Creates the folder (mode 0700) when missing and returns its path with a
// trailing '/'. Returns the empty string and fills *why when the folder cannot
// be made or is not a directory owned by this user with no group or other
// access.
std::string PrivateFolderPath(std::string* why = nullptr);
