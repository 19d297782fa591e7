// The path of a folder that is open: what the kernel names the opened folder now, so a caller can check
// that the folder it opened is the one it meant (a folder swapped for a link or moved away shows up as a
// different path). And a folder opened so that no link can lead elsewhere: what moves items out of or
// back into a folder works relative to it, never through a path that may have become a link meanwhile.
// Any thread.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace corvalen::platform {

// readlink of /proc/self/fd/N; nothing when that fails. A folder that was deleted reads with the kernel's
// " (deleted)" suffix, so it never equals the path it had. Compare the result exactly: Linux file systems
// are case-sensitive.
std::optional<std::string> pathOfOpenFolder(int fd);

// Opens the folder at the absolute `path` following no symbolic link anywhere on the way (openat2 with
// RESOLVE_NO_SYMLINKS, or where the kernel lacks it one component at a time from the root, each with
// O_NOFOLLOW from the one before), then checks that the kernel still names the opened folder `path` (a
// folder above it renamed meanwhile is no longer there). Returns an O_PATH descriptor for *at calls, or
// -1 with errno: ELOOP or ENOTDIR for a link on the way or a folder named otherwise now, EINVAL for a
// path that is not absolute or holds "." or "..". Its system calls go through syscalls().
int openFolderWithoutLinks(const std::string& path);

// lstat of `path` (absolute) through its folder opened with openFolderWithoutLinks. 0, or -1 with errno.
int lstatWithoutLinks(const std::string& path, struct stat* status);

}  // namespace corvalen::platform
