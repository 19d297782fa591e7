// The release notes that ship with the application: a folder of small HTML files, one per version
// (1.4.0.html), read into records newest first. Only h2, p and li elements written without attributes are
// read, and inside them b, strong and code tags and a fixed table of entities; what they hold becomes one
// line of inline Markdown (bold, code spans, backslash escapes). Whatever cannot be read is left out;
// nothing here throws. Pure apart from reading the folder; any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen {

struct ReleaseNote {
    std::string version;               // as in the file name, without ".html"
    std::string headline;              // plain text
    std::optional<std::string> intro;  // inline Markdown
    std::vector<std::string> items;    // inline Markdown, in file order
    bool operator==(const ReleaseNote&) const = default;
};

namespace ReleaseNotes {

// A file this large is not a release note; it is left out rather than read.
inline constexpr size_t kMaxFileBytes = 1 << 20;

// The releases of `folder`, newest version first; releases of equal versions in the byte order of their
// file names. Empty when the folder cannot be listed.
std::vector<ReleaseNote> load(const std::string& folder);

// The releases of `folder` in `language` ("de", "zh_Hans"): each release as its file of the same name in
// the subfolder named `language` has it, where that file can be read, else as `folder` has it (the
// English original); a release only the subfolder has is shown too. A language that is not a plain name
// (letters, digits, "_" and "-") is none: the originals alone.
std::vector<ReleaseNote> load(const std::string& folder, std::string_view language);

// The release in the text of one file.
ReleaseNote parse(std::string_view html, std::string version);

// Whether version `a` orders after version `b`. A version that is not three non-negative numbers is never
// newer, and any proper version is newer than it.
bool isNewer(std::string_view a, std::string_view b);

// The three numbers of a version ("1.4.0"; empty pieces between dots are skipped, each piece a 64-bit
// decimal with an optional sign), or none.
std::optional<std::array<int64_t, 3>> components(std::string_view version);

// One HTML fragment as one line of inline Markdown: b and strong become "**", code becomes backticks,
// other tags are dropped, the entities are decoded, "*" and "_" outside code are escaped with a
// backslash, and runs of white space become one space.
std::string markdown(std::string_view fragment);

// The inner texts of the elements <tag>…</tag> in order (the tag matched without regard to ASCII case).
std::vector<std::string_view> elements(std::string_view html, std::string_view tag);

}  // namespace ReleaseNotes

}  // namespace corvalen
