#pragma once
// Named mutexes for the single-instance guard: a per-user lock file named
// after the mutex, held (never released) until the process ends.
#include <string>

enum class NamedMutexResult { Acquired, AlreadyExists, Unavailable };

// When the lock file cannot be opened (a folder in its place, a private
// folder that cannot be written), the private folder itself is locked in its
// stead, so a second start is still told; *why then says so when the lock is
// taken. Unavailable, with the reason in *why, when neither can be locked (no
// private folder, a file system without locks): nothing tells whether
// another copy runs.
NamedMutexResult CreateNamedMutex(const std::string& name, std::string* why = nullptr);
