#include "tools/project_scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <unordered_map>
#include <utility>

#include "analysis/de_nested_total.h"
#include "model/file_kind.h"
#include "platform/utf8.h"
#include "support/clean_text.h"
#include "support/locked.h"
#include "support/paths.h"
#include "support/sha1.h"
#include "support/sha256.h"
#include "tools/git_index.h"

namespace corvalen::ProjectScanner {

namespace {

constexpr std::string_view kBranchPrefix = "ref: refs/heads/";
constexpr std::string_view kGitdirPrefix = "gitdir: ";
constexpr size_t kDetachedLength = 8;
constexpr size_t kBranchLength = 80;

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text, bool (*isBlank)(char)) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> nonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The first `count` Unicode scalars of valid UTF-8.
std::string_view firstScalars(std::string_view text, size_t count) {
    size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --count;
    }
    return text.substr(0, i);
}

// "." and ".." resolved by the text alone, as a standardized file URL does; ".." above the root stays
// at the root.
std::string standardized(std::string_view absolute) {
    std::vector<std::string_view> kept;
    for (std::string_view part : pathComponents(absolute)) {
        if (part == ".") continue;
        if (part == "..") {
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    if (kept.empty()) return "/";
    std::string path;
    for (std::string_view part : kept) {
        path += '/';
        path += part;
    }
    return path;
}

// Optional sign, then decimal digits only; nothing on overflow.
std::optional<int64_t> decimalInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        int digit = c - '0';
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, negative ? -digit : digit, &value))
            return std::nullopt;
    }
    return value;
}

// Opens a file for reading without following a link and without waiting (a named pipe or a device
// must not hang the reading); -1 unless it is a regular file, with `st` filled.
int openRegular(const std::string& path, struct stat& st) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to `count` bytes at `offset`, retrying interruptions and short reads; the bytes read.
size_t readAt(int fd, char* buffer, size_t count, off_t offset) {
    size_t have = 0;
    while (have < count) {
        ssize_t n = ::pread(fd, buffer + have, count - have, offset + static_cast<off_t>(have));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += static_cast<size_t>(n);
    }
    return have;
}

bool isNewer(const struct timespec& t, const struct timespec& than) {
    return t.tv_sec > than.tv_sec || (t.tv_sec == than.tv_sec && t.tv_nsec > than.tv_nsec);
}

// The names in a folder in listing order, or nothing when it cannot be opened.
std::optional<std::vector<std::string>> listing(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace

std::vector<DevProject> projects(const std::vector<CleanupItem>& items) {
    std::vector<std::vector<const CleanupItem*>> groups;
    std::vector<const std::string*> folders;
    std::unordered_map<std::string_view, size_t> index;
    for (const auto& item : items) {
        if (!item.project || !item.trashable) continue;
        auto [it, added] = index.try_emplace(*item.project, groups.size());
        if (added) {
            groups.emplace_back();
            folders.push_back(&*item.project);
        }
        groups[it->second].push_back(&item);
    }

    std::vector<DevProject> result;
    result.reserve(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        auto& group = groups[g];
        DevProject project;
        project.path = *folders[g];
        project.name = std::string(lastComponent(project.path));
        project.clutterSize = deNestedTotal(std::span<const CleanupItem* const>(group));
        for (const CleanupItem* item : group)
            if (item->modified && *item->modified > 0)
                project.lastActivity = std::max(project.lastActivity.value_or(0), *item->modified);
        std::stable_sort(group.begin(), group.end(),
                         [](const CleanupItem* a, const CleanupItem* b) { return a->size > b->size; });
        project.clutter.reserve(group.size());
        for (const CleanupItem* item : group) project.clutter.push_back(*item);
        result.push_back(std::move(project));
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const DevProject& a, const DevProject& b) { return a.clutterSize > b.clutterSize; });
    return result;
}

std::vector<DevProject> withGit(std::vector<DevProject> projects, int limit) {
    return withGit(std::move(projects), limit, git);
}

std::vector<DevProject> withGit(std::vector<DevProject> projects, int limit, const GitReader& reader) {
    const size_t count = std::min(projects.size(), static_cast<size_t>(std::max(limit, 0)));
    Locked<std::vector<std::optional<DevProject::Git>>> box(
        std::vector<std::optional<DevProject::Git>>(projects.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            std::optional<DevProject::Git> found;
            try {
                PathSet skipping;
                for (const auto& item : projects[i].clutter) skipping.insert(item.path);
                found = reader(projects[i].path, skipping, kDirtyFileLimit);
            } catch (...) {
                // A reading that cannot finish (out of memory) leaves this project without git state.
            }
            box.withLock([&](auto& results) { results[i] = std::move(found); });
        }
    };
    {
        // The calling thread is one of the readers, so a pool that cannot grow still gets through.
        std::vector<std::jthread> pool;
        for (size_t t = 1; t < std::min(count, kReadersAtOnce); ++t) {
            try {
                pool.emplace_back(work);
            } catch (...) {
                break;
            }
        }
        work();
    }
    auto results = box.withLock([](auto& values) { return std::move(values); });
    for (size_t i = 0; i < count; ++i) {
        if (!results[i]) continue;
        DevProject& project = projects[i];
        project.git = std::move(results[i]);
        if (project.git->lastCommit)
            project.lastActivity = std::max(*project.git->lastCommit, project.lastActivity.value_or(0));
    }
    return projects;
}

std::optional<DevProject::Git> git(const std::string& path, const PathSet& skipping, int64_t fileLimit) {
    auto directory = gitDirectory(path);
    if (!directory) return std::nullopt;
    DevProject::Git state;

    if (auto head = smallFile(joinPath(*directory, "HEAD"), kSmallFileLimit)) {
        std::string_view text = trimmed(*head, isAsciiSpace);
        if (text.starts_with(kBranchPrefix))
            state.branch = sanitizedRef(text.substr(kBranchPrefix.size()));
        else if (!text.empty())
            state.branch = sanitizedRef(firstScalars(text, kDetachedLength));
    }

    state.lastCommit = lastReflogTime(joinPath(*directory, "logs/HEAD"));

    PathSet skipped = skipping;
    skipped.insert(joinPath(path, ".git"));
    state.dirty = workTreeChanged(path, joinPath(*directory, "index"), skipped, fileLimit);
    return state;
}

std::optional<std::string> gitDirectory(const std::string& path) {
    std::string dotGit = joinPath(path, ".git");
    struct stat st {};
    if (::lstat(dotGit.c_str(), &st) != 0) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return dotGit;
    if (!S_ISREG(st.st_mode)) return std::nullopt;

    auto text = smallFile(dotGit, kSmallFileLimit);
    if (!text) return std::nullopt;
    auto lines = nonEmptyLines(*text);
    if (lines.empty() || !lines.front().starts_with(kGitdirPrefix)) return std::nullopt;
    std::string_view target =
        trimmed(lines.front().substr(kGitdirPrefix.size()), [](char c) { return c == ' ' || c == '\t'; });
    if (target.starts_with('/')) return standardized(target);
    return standardized(path + "/" + std::string(target));
}

std::optional<std::string> smallFile(const std::string& path, int64_t limit) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) return std::nullopt;
    int fd = openRegular(path, st);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text;
    if (st.st_size <= limit) {
        // One byte more than the size tells a file that grew since fstat (it is passed over).
        std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
        size_t have = readAt(fd, bytes.data(), bytes.size(), 0);
        if (have <= static_cast<size_t>(st.st_size))
            text = platform::repairedUtf8(std::string_view(bytes.data(), have));
    }
    ::close(fd);
    return text;
}

std::optional<int64_t> lastReflogTime(const std::string& path) {
    struct stat st {};
    int fd = openRegular(path, st);
    if (fd < 0) return std::nullopt;
    std::string tail;
    if (st.st_size >= 1) {
        const int64_t n = std::min<int64_t>(st.st_size, kReflogTail);
        tail.resize(static_cast<size_t>(n));
        if (readAt(fd, tail.data(), tail.size(), static_cast<off_t>(st.st_size - n)) != tail.size())
            tail.clear();
    }
    ::close(fd);
    if (tail.empty()) return std::nullopt;

    std::string text = platform::repairedUtf8(tail);
    auto lines = nonEmptyLines(text);
    if (lines.empty()) return std::nullopt;
    std::string_view line = lines.back();
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> fields;
    for (size_t start = 0, end = 0; start < tab; start = end + 1) {
        end = line.find(' ', start);
        if (end == std::string_view::npos || end > tab) end = tab;
        if (end > start) fields.push_back(line.substr(start, end - start));
    }
    if (fields.size() < 2) return std::nullopt;
    return decimalInteger(fields[fields.size() - 2]);
}

namespace {

// The index's entries and the index file's own time, or nothing when it is not a regular file within
// the limit or does not parse.
struct IndexReading {
    std::vector<GitIndex::Entry> entries;
    struct timespec written {};
};

std::optional<IndexReading> readIndex(const std::string& path) {
    struct stat st {};
    int fd = openRegular(path, st);
    if (fd < 0) return std::nullopt;
    std::optional<IndexReading> reading;
    if (st.st_size <= GitIndex::kMaxIndexBytes) {
        std::string bytes(static_cast<size_t>(st.st_size), '\0');
        if (readAt(fd, bytes.data(), bytes.size(), 0) == bytes.size()) {
            // The checksum tells the ids' length: a SHA-256 index may also parse, wrongly, with 20-byte
            // ids. Without one, SHA-1 first.
            std::optional<std::vector<GitIndex::Entry>> entries;
            if (const std::optional<size_t> size = GitIndex::hashSize(bytes)) {
                entries = GitIndex::entries(bytes, *size);
            } else {
                entries = GitIndex::entries(bytes, 20);
                if (!entries) entries = GitIndex::entries(bytes, 32);
            }
            if (entries) reading = IndexReading{std::move(*entries), st.st_mtim};
        }
    }
    ::close(fd);
    return reading;
}

constexpr uint32_t kTypeMask = 0170000;
constexpr uint32_t kLinkType = 0120000;
constexpr uint32_t kSubmoduleType = 0160000;

enum class Difference { none, timeOnly, changed };

// How the item differs from what git recorded for it: its kind, its executable bit or its size change it;
// a modification time of its own (nanoseconds only where git stored them) leaves the content to compare.
Difference difference(const struct stat& st, const GitIndex::Entry& entry) {
    const uint32_t type = entry.mode & kTypeMask;
    if (S_ISLNK(st.st_mode) != (type == kLinkType)) return Difference::changed;
    if (S_ISREG(st.st_mode) && ((st.st_mode & 0100) != 0) != ((entry.mode & 0100) != 0))
        return Difference::changed;
    if (static_cast<uint32_t>(st.st_size) != entry.size) return Difference::changed;
    if (static_cast<uint32_t>(st.st_mtim.tv_sec) != entry.seconds) return Difference::timeOnly;
    if (entry.nanoseconds != 0 && static_cast<uint32_t>(st.st_mtim.tv_nsec) != entry.nanoseconds)
        return Difference::timeOnly;
    return Difference::none;
}

// Git's object id of a content: "blob", its length in decimal and a NUL, then its bytes, hashed with
// SHA-1 or SHA-256 by the id's length.
class BlobId {
  public:
    BlobId(size_t idSize, int64_t length) {
        if (idSize == 32) sha256_.emplace();
        const std::string header = "blob " + std::to_string(length) + '\0';
        update(header.data(), header.size());
    }
    void update(const char* bytes, size_t count) {
        if (sha256_)
            sha256_->update(bytes, count);
        else
            sha1_.update(bytes, count);
    }
    std::optional<std::string> finish() {
        if (!sha256_) {
            const Sha1::Digest digest = sha1_.finish();
            return std::string(digest.begin(), digest.end());
        }
        const std::optional<Sha256::Digest> digest = sha256_->finish();
        if (!digest) return std::nullopt;
        return std::string(digest->begin(), digest->end());
    }

  private:
    Sha1 sha1_;
    std::optional<Sha256> sha256_;
};

// Whether the item's content still has the entry's object id: a link's target, a regular file's bytes
// (read whole, and only while it keeps its size). False when it cannot be read; nothing, and the budget
// spent, when its bytes would exceed `budget`.
std::optional<bool> sameContent(const std::string& path, const struct stat& st, const GitIndex::Entry& entry,
                                int64_t& budget) {
    if (entry.id.size() != 20 && entry.id.size() != 32) return false;
    if (st.st_size > budget) {
        budget = 0;
        return std::nullopt;
    }
    budget -= st.st_size;
    if (S_ISLNK(st.st_mode)) {
        std::string target(static_cast<size_t>(st.st_size) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n != st.st_size) return false;
        BlobId id(entry.id.size(), n);
        id.update(target.data(), static_cast<size_t>(n));
        return id.finish() == entry.id;
    }
    struct stat opened {};
    const int fd = openRegular(path, opened);
    if (fd < 0) return false;
    bool same = false;
    if (opened.st_size == st.st_size) {
        BlobId id(entry.id.size(), opened.st_size);
        std::string buffer(std::min<int64_t>(opened.st_size + 1, 1 << 20), '\0');
        int64_t total = 0;
        for (;;) {
            const size_t n = readAt(fd, buffer.data(), buffer.size(), static_cast<off_t>(total));
            total += static_cast<int64_t>(n);
            if (total > opened.st_size) break;
            id.update(buffer.data(), n);
            if (n < buffer.size()) break;
        }
        same = total == opened.st_size && id.finish() == entry.id;
    }
    ::close(fd);
    return same;
}

}  // namespace

std::optional<bool> walkChanged(const std::string& folder, const PathSet& skipping, int64_t limit,
                                const std::vector<GitIndex::Entry>* tracked, const struct timespec& than,
                                int64_t* examined) {
    struct Level {
        std::string path;
        std::vector<std::string> names;
        size_t next = 0;
    };
    auto root = listing(folder);
    if (!root) return false;
    std::unordered_map<std::string_view, size_t> index;
    if (tracked) {
        index.reserve(tracked->size());
        for (size_t i = 0; i < tracked->size(); ++i) index.emplace((*tracked)[i].path, i);
    }
    const size_t prefix = folder.size() + 1;
    // Folders are walked depth first in listing order with their listings held, not their descriptors,
    // so a deep tree cannot run out of them.
    std::vector<Level> stack;
    stack.push_back({folder, std::move(*root)});
    int64_t compared = 0;
    int64_t contentBudget = kDirtyContentLimit;
    const auto count = [&] {
        if (examined) *examined = compared;
    };
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.names.size()) {
            stack.pop_back();
            continue;
        }
        const std::string& name = level.names[level.next++];
        std::string path = joinPath(level.path, name);
        if (skipping.contains(path)) continue;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        // Folders count too: a work tree of countless empty folders costs as much to walk as one of files.
        if (++compared > limit) {
            count();
            return std::nullopt;
        }
        const auto found = tracked ? index.find(std::string_view(path).substr(prefix)) : index.end();
        if (S_ISDIR(st.st_mode)) {
            // A bundle counts as one item, as the file manager shows it; its contents are not the project's.
            // A submodule's work tree is its own repository's.
            if (hasBundleSuffix(name) || found != index.end()) continue;
            if (auto names = listing(path); names && !names->empty())
                stack.push_back({std::move(path), std::move(*names)});
            continue;
        }
        if (found == index.end()) {
            // Not tracked: new since the index was written.
            if (isNewer(st.st_mtim, than)) {
                count();
                return true;
            }
            continue;
        }
        const GitIndex::Entry& entry = (*tracked)[found->second];
        if (entry.assumeUnchanged || entry.skipWorktree) continue;
        const Difference how = difference(st, entry);
        if (how == Difference::none) continue;
        if (how == Difference::timeOnly) {
            const std::optional<bool> same = sameContent(path, st, entry, contentBudget);
            if (!same) {
                count();
                return std::nullopt;
            }
            if (*same) continue;
        }
        count();
        return true;
    }
    count();
    return false;
}

std::optional<bool> workTreeChanged(const std::string& workTree, const std::string& indexPath,
                                    const PathSet& skipping, int64_t limit) {
    auto index = readIndex(indexPath);
    if (!index) return std::nullopt;
    std::vector<GitIndex::Entry> tracked;
    tracked.reserve(index->entries.size());
    for (auto& entry : index->entries) {
        // A conflict or a file added with -N is a change git status shows.
        if (entry.stage != 0 || entry.intentToAdd) return true;
        tracked.push_back(std::move(entry));
    }
    int64_t examined = 0;
    auto changed = walkChanged(workTree, skipping, limit, &tracked, index->written, &examined);
    if (changed != false) return changed;
    // A tracked file the walk did not meet may have been deleted: each one costs a status query too.
    for (const GitIndex::Entry& entry : tracked) {
        if (entry.skipWorktree || entry.assumeUnchanged) continue;
        struct stat st {};
        const std::string path = workTree + "/" + entry.path;
        if (++examined > limit) return std::nullopt;
        if (::lstat(path.c_str(), &st) == 0) continue;  // met by the walk, or inside what it skips
        if (errno == ENOENT || errno == ENOTDIR) return true;
    }
    return false;
}

std::string sanitizedRef(std::string_view ref) {
    return cleanText(ref, kBranchLength);
}

}  // namespace corvalen::ProjectScanner
