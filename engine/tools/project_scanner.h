// The code projects behind a report's project-junk suggestions, and their git state read straight from
// the repository files (HEAD, the reflog's tail, the index); no git program is ever started. Reads
// never block on what they find: files are opened without following links and without waiting, and
// anything but a regular file is passed over. Nothing here throws or reports; whatever cannot be read
// leaves only its own finding absent. Any thread.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "rules/cleanup_item.h"
#include "tools/dev_project.h"
#include "tools/git_index.h"

namespace corvalen::ProjectScanner {

inline constexpr size_t kReadersAtOnce = 4;                       // git readings that run at once
inline constexpr int64_t kSmallFileLimit = 4'096;                 // largest HEAD and .git file read
inline constexpr int64_t kReflogTail = 4'096;                     // bytes read from the end of logs/HEAD
inline constexpr int64_t kDirtyFileLimit = 20'000;                // items the dirty test examines per project
inline constexpr int64_t kDirtyContentLimit = 256 * 1024 * 1024;  // bytes of content it reads per project
inline constexpr int kGitLimit = 40;  // projects both callers read the git state of

using PathSet = std::unordered_set<std::string>;

// One DevProject per project folder named by a trashable suggestion (exact text of `project`), with its
// clutter largest first, the de-nested clutter size and the newest positive `modified` as last activity;
// `git` absent. Largest clutter size first (equal sizes keep the order of their first suggestion).
std::vector<DevProject> projects(const std::vector<CleanupItem>& items);

// The projects in the same order, the first `limit` of them (negative counts as 0) with their git state
// read, at most four at a time on a small pool of threads; a reflog time raises `lastActivity`. Blocks
// until every reading has ended.
std::vector<DevProject> withGit(std::vector<DevProject> projects, int limit);

// The reading withGit performs for one project; replaceable so tests can watch the pool.
using GitReader = std::function<std::optional<DevProject::Git>(const std::string& path,
                                                               const PathSet& skipping, int64_t fileLimit)>;
std::vector<DevProject> withGit(std::vector<DevProject> projects, int limit, const GitReader& reader);

// The git state of the project folder `path`, or nothing without a usable .git entry. The dirty walk
// skips `skipping` (exact paths) and the folder's .git, and examines at most `fileLimit` items.
std::optional<DevProject::Git> git(const std::string& path, const PathSet& skipping, int64_t fileLimit);

// The repository folder of a project: its .git folder, or the target of a .git file's "gitdir: " line
// (relative targets joined to the project, "." and ".." resolved). Nothing for a missing .git, a link
// or any other kind of item, or a .git file without that line. The folder may not exist.
std::optional<std::string> gitDirectory(const std::string& path);

// The text of a regular file of at most `limit` bytes (invalid UTF-8 replaced), or nothing.
std::optional<std::string> smallFile(const std::string& path, int64_t limit);

// Seconds since 1970 of the last line of a reflog (the field before the time-zone offset), read from the
// file's last 4,096 bytes; nothing when the file is not a regular file or the line does not parse.
std::optional<int64_t> lastReflogTime(const std::string& path);

// Whether the work tree differs from the index at `indexPath`, as git status would say: a tracked file
// whose kind, executable bit or size differs from its own index entry, or whose modification time does and
// whose content no longer has the entry's object id (a copy or a save without a change keeps it clean), a
// tracked file that is gone, a conflict, or a file that is not tracked and was modified after the index
// file was written. Links are not followed, hidden files count, bundles and submodules count as one item
// and the paths in `skipping` are left out. Nothing (unknown) when the index cannot be read, once more
// than `limit` items (files, folders and the status queries of tracked files the walk did not meet) have
// been examined, or once more than kDirtyContentLimit bytes of content would be read, before an answer.
std::optional<bool> workTreeChanged(const std::string& workTree, const std::string& indexPath,
                                    const PathSet& skipping, int64_t limit);

// The walk of workTreeChanged below `folder`: with `tracked`, files of the index are compared with their
// entries, others by time against `than`; without, every file by time. Nothing once the limit is passed;
// `examined`, when given, receives the items examined.
std::optional<bool> walkChanged(const std::string& folder, const PathSet& skipping, int64_t limit,
                                const std::vector<GitIndex::Entry>* tracked, const struct timespec& than,
                                int64_t* examined = nullptr);

// The ref text without control and format characters, cut to 80 Unicode scalars.
std::string sanitizedRef(std::string_view ref);

}  // namespace corvalen::ProjectScanner
