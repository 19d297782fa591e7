// The one atomic write of the system: a temporary file created exclusively next to the target, flushed to
// the device, given its mode, then renamed over the target. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

}  // namespace corvalen::AtomicFile
