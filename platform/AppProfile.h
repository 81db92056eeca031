#pragma once
// The application profile (the stand-in for the program's registry key): a
// settings file of ours that the user or an installer may provide, read-only
// to the program. It lives at $XDG_CONFIG_HOME/tidelume/profile.ini (default
// ~/.config/tidelume/profile.ini); nothing in the program writes it.
#include <string>

// The file's path; empty when neither XDG_CONFIG_HOME nor a home folder is
// known.
std::string AppProfilePath();

// The whole number stored under section/key, or defaultValue when the file,
// the section or the key is missing or the value is not a whole number in the
// int range (blanks around it allowed).
int GetAppProfileInt(const std::string& section, const std::string& key, int defaultValue);
int GetAppProfileIntFrom(const std::string& path, const std::string& section,
                         const std::string& key, int defaultValue);

// Whether a text survives a round trip through an INI value: no line break or
// NUL, no blank at either end and no surrounding quotes, all of which the
// reader would drop. The settings windows refuse file names that fail it.
bool ProfileCanHoldValue(const std::string& value);

// The application's name: the caption of the message boxes that carry no
// caption of their own.
std::string ApplicationName();
