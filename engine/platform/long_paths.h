// Opening and examining files by a path of any length. The kernel takes paths shorter than PATH_MAX only,
// but a folder tree can go deeper (a walk reaches such files relative to open folders); a path it refuses
// as too long is taken in pieces below PATH_MAX, each opened relative to the folder the piece before it
// reached, so the file is reached as a path of that length would be. Any thread; no state.
#pragma once

#include <sys/stat.h>

namespace corvalen::platform {

// open(2) of `path` with `flags` (mode 0: never O_CREAT). Returns the descriptor, or -1 with errno.
int openAnyLength(const char* path, int flags) noexcept;

// lstat(2) of `path`. Returns 0, or -1 with errno.
int lstatAnyLength(const char* path, struct stat* status) noexcept;

}  // namespace corvalen::platform
