// File names on Linux are bytes; Corvalen's rules read them as UTF-8 text. These helpers decide whether a
// name is text at all and fold letter case without looking at the process locale. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.h"  // isValidUtf8

namespace corvalen::platform {

// A-Z mapped to a-z; every other byte unchanged.
std::string asciiLowercased(std::string_view text);

// Equal after asciiLowercased.
bool asciiEqualIgnoringCase(std::string_view a, std::string_view b);

// The entry names of a folder (symbolic links followed) in the order the file system gives them, without
// "." and ".."; none when the folder cannot be read.
std::vector<std::string> entryNames(const std::string& folder);

// realpath(3): the absolute path with every link resolved; nothing when it fails.
std::optional<std::string> realPath(const std::string& path);

// realPath as UTF-8 text: nothing when it fails or is not text.
std::optional<std::string> realTextPath(const std::string& path);

// An absolute path as the file system names it: the real path of its folder (links resolved), "/", and the
// last component as stored (never resolved: a link is named as the link). Nothing when the folder has no
// real path, either is not UTF-8, or the item does not exist. Reads the disk.
std::optional<std::string> canonicalPath(std::string_view path);
// canonicalPath of names as bytes: the same path, also where the folder's or the item's name is not UTF-8.
std::optional<std::string> canonicalBytesPath(std::string_view path);

}  // namespace corvalen::platform
