// Reading small files that other programs wrote (desktop entries, package lists, app metadata) without
// letting the file decide how long we wait or how much we hold: only regular files, opened without waiting
// (a FIFO put in a file's place is refused at once, never read), never more than a byte limit. Any thread.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvalen::platform {

enum class Links { follow, refuse };

// The bytes of the regular file at `path`; nothing when it is missing, unreadable, not a regular file, or
// holds more than `limit` bytes (also when it grew past the limit while being read). With Links::refuse a
// symbolic link as the last component is refused. `status`, when given, receives the file's status as
// read.
std::optional<std::string> readSmallFile(const std::string& path, size_t limit, Links links,
                                         struct stat* status = nullptr);

// The same for `relative` ("a/b/file") below the folder `root`, following no symbolic link below `root` on
// the way (a link anywhere in `relative` refuses the read) and no "." or ".." component.
std::optional<std::string> readFileBeneath(const std::string& root, std::string_view relative, size_t limit);

// Where `folder/name` leads, relative to `folder`: `name` itself when it is a real folder, the target of a
// symbolic link when that is relative and stays below `folder` ("x86_64/stable": no ".." and not
// absolute), nothing otherwise. Reads the link only; read what it leads to with readFileBeneath.
std::optional<std::string> linkInside(const std::string& folder, std::string_view name);

}  // namespace corvalen::platform
