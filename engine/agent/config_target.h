// The safe edit of another program's configuration file: a snapshot before the edit, and a write that
// happens only when the file is still the one in the snapshot, keeps the file's mode and extended
// attributes, replaces the target of a symbolic link rather than the link, and first keeps a copy of the
// old contents once per UTC day. A file with other hard links is refused: the atomic replacement would
// separate it from them, and writing through the shared inode could leave a torn file behind a crash or
// for the assistant reading it meanwhile. There is no lock: the new file is exchanged with the old one, and
// exchanged back when what came out is not what was read, so that another program's save is never
// replaced. Every failure is a SetupError that names the file and the fault. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvalen::AgentClients {

// Larger configuration files are refused.
inline constexpr int64_t kMaxConfigBytes = 64 * 1024 * 1024;

struct ConfigTarget {
    struct Identity {
        uint64_t inode = 0;
        int64_t seconds = 0;  // modification time
        int64_t nanoseconds = 0;
        bool operator==(const Identity&) const = default;
    };

    std::string path;                  // with a symbolic link at the path resolved; every later step uses it
    uint16_t mode = 0600;              // the existing file's permission bits, or 0600 for a new file
    std::optional<Identity> identity;  // absent when there was no file
    std::optional<std::string> data;   // the whole contents; absent when there was no file
};

// Takes the snapshot of the file at `configPath`. A missing file gets its folder (and the folders above)
// created when `createFolder`; otherwise a missing file or folder is simply a snapshot without data.
// Throws SetupError::unreadable(configPath, fault) for a link that is broken or loops, an item that is not
// a regular file, one over 64 MiB or one that cannot be read; SetupError::unwritable when the folder
// cannot be made (a file in its place, no permission).
ConfigTarget target(const std::string& configPath, bool createFolder = true);

// Writes `data` over the snapshot's file when it is unchanged (same inode, modification time and bytes,
// checked again on the very file the replacement takes out, or still missing), is not read-only (no write
// permission bit) and has no other hard link, after backing up its old contents for the UTC day of `now`
// (seconds since 1970). Throws SetupError::changedMeanwhile(path) or SetupError::wouldChange (read-only, hard
// links) without writing anything, or SetupError::unwritable when the write fails.
void commit(std::string_view data, const ConfigTarget& target, double now);

// path + ".corvalen-backup-" + the UTC date of `now` as YYYYMMDD.
std::string backupPath(const std::string& path, double now);

// The day's backup of `data` beside `path`, mode 0600, unless something is already there. Never throws.
void backup(std::string_view data, const std::string& path, double now);

// The whole file at `path` (links followed) when it is a regular file of at most 64 MiB that can be read;
// nothing otherwise. Never blocks on a FIFO or device; never throws.
std::optional<std::string> readConfigFile(const std::string& path);

}  // namespace corvalen::AgentClients
