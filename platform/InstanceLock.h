#pragma once
// Named mutexes for the single-instance guard: a per-user lock file named
// after the mutex, held (never released) until the process ends.
#include <string>

enum class NamedMutexResult { Acquired, AlreadyExists, Unavailable };

NamedMutexResult CreateNamedMutex(const std::string& name);
