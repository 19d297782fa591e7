// Property lists of other programs (app bundles' Info.plist, launch agents), XML or binary, read through
// libplist after checks that keep a crafted file from crashing or exhausting the parser: only small regular
// files, bounded nesting, no reference cycles and a bounded number of values once shared references are
// copied out. Never throws; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corvalen {

class PropertyList final {
  public:
    // Files larger than this are not property lists any program of interest writes.
    static constexpr long kMaxBytes = 8 * 1024 * 1024;
    // Arrays and dictionaries nested deeper than this are refused (real ones nest a few levels); libplist
    // parses nesting recursively, about a hundred bytes of stack a level.
    static constexpr size_t kMaxDepth = 64;

    // The dictionary stored at `path` (symbolic links followed), or nothing when the file is missing, is not
    // a regular file, is empty or too large, fails the checks, does not parse or is not a dictionary.
    static std::optional<PropertyList> readDictionary(const std::string& path);

    PropertyList(PropertyList&& other) noexcept;
    PropertyList& operator=(PropertyList&& other) noexcept;
    PropertyList(const PropertyList&) = delete;
    PropertyList& operator=(const PropertyList&) = delete;
    ~PropertyList();

    // The value of `key` when it is a string.
    std::optional<std::string> string(const char* key) const;
    // The value of `key` when it is an array of strings only (possibly empty).
    std::optional<std::vector<std::string>> strings(const char* key) const;

  private:
    explicit PropertyList(void* root) : root_(root) {}
    void* root_ = nullptr;  // plist_t of a PLIST_DICT
};

}  // namespace corvalen
