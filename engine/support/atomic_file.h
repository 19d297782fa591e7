// The one atomic write of the system: a temporary file created exclusively next to the target, flushed to
// the device, given its mode, then renamed over the target. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen::AtomicFile {

enum class Durability {
    // Nothing waits for the device: for files that can be made again, where a file lost to a power cut
    // (left empty after the rename) only costs the work of making it again.
    none,
    file,           // the file's content reaches the device before the rename
    fileAndFolder,  // and the rename itself, for files whose loss loses the user's data (keep list, journal)
};

// Writes `bytes` to `path` with exactly `mode`. `prepare`, when given, is called with the temporary file's
// descriptor after its mode is set and before it is flushed and renamed (to give it what the old file had);
// what it throws abandons the write. Throws PosixError; on failure the old file is untouched and no
// temporary file is left.
void write(std::string_view bytes, const std::string& path, uint16_t mode,
           Durability durability = Durability::file, const std::function<void(int fd)>& prepare = {});

// A write's temporary nobody changed for this long is no write under way any more, whoever made it.
inline constexpr int64_t kStaleTemporarySeconds = 3600;

// Removes the temporaries that writes of the files `names` in `folder` left behind when their writer was
// killed mid-write: regular files NAME.tmp-PID-RANDOM whose process no longer runs and that nobody changed
// for kStaleTemporarySeconds (a writer in another PID namespace, as in a container sharing the home, is
// not seen by its PID). Never fails; any thread.
void removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

}  // namespace corvalen::AtomicFile
