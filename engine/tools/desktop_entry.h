// A desktop entry (the ".desktop" files that list applications on a Linux desktop): the few keys of its
// [Desktop Entry] group that the apps inventory reads. Plain value; parsing is pure, reading is bounded
// (see platform/small_files.h). Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/small_files.h"

namespace corvalen {

struct DesktopEntry {
    std::string type;             // "Application", "Link", ...
    std::string name;             // Name= (the untranslated one)
    std::string exec;             // Exec= with the value's escapes undone, still holding its quoting
    std::string tryExec;          // TryExec=
    std::string icon;             // Icon=: an icon name or an absolute path
    std::string appImageVersion;  // X-AppImage-Version=, written by AppImage integration tools
    bool noDisplay = false;
    bool hidden = false;

    // Larger files are no desktop entry any program writes.
    static constexpr size_t kMaxBytes = 1024 * 1024;

    // The keys of the first [Desktop Entry] group; the first of a repeated key counts. Nothing when the
    // text has no such group.
    static std::optional<DesktopEntry> parse(std::string_view text);
    // parse() of the file at `path`, read with readSmallFile.
    static std::optional<DesktopEntry> read(const std::string& path, platform::Links links);

    // The words of Exec= as the desktop runs them: split at spaces, double quotes grouping and their
    // backslash escapes undone; field codes ("%U") dropped.
    std::vector<std::string> execWords() const;
    // The program Exec= starts: its first word, after an "env" and its VAR=value words. Empty when none.
    std::string program() const;
};

}  // namespace corvalen
