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

// As write(), for a file that other programs may replace at any moment, without ever losing what they
// wrote: the temporary, flushed, takes the place of the file at `path` in one exchange, and `isAsRead` is
// then asked about the file taken out, through a read-only descriptor of it; a file that is not the one
// the change was made to is exchanged back into place. `isAsRead` is asked about the file at `path` once
// before as well, so that most changes show before anything moves. An empty `isAsRead` means there was no
// file: then the temporary is put in place only while nothing is there. Where the file system cannot
// exchange files, the last look is right before a plain rename. Returns false, with the target left to
// the other program and no temporary left, when the file changed meanwhile. Throws PosixError, or what
// `prepare` throws, as write() does.
bool writeUnlessChanged(std::string_view bytes, const std::string& path, uint16_t mode, Durability durability,
                        const std::function<void(int fd)>& prepare,
                        const std::function<bool(int fd)>& isAsRead);

// An atomic write in two steps, for a change that may be made only when its file can be written: the
// temporary file is made now and filled with `room` real bytes (`first`, then spaces), flushed as
// `durability` asks, so that a full file system or a folder that cannot be written to shows before the
// change is made, and the space stays taken until commit() writes the content over it and renames the file
// into place as write() does. Dropped without commit(), the temporary is removed. Movable; one thread at a
// time.
class Reservation {
  public:
    // Throws PosixError, leaving nothing behind.
    Reservation(std::string path, std::string_view first, size_t room, uint16_t mode,
                Durability durability = Durability::file);
    ~Reservation();
    Reservation(Reservation&& other) noexcept;
    Reservation& operator=(Reservation&& other) noexcept;
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

    // Writes `bytes` (more than the room may need more space) and renames the file over the target. Throws
    // PosixError (EBADF once committed or failed); on failure the target is untouched and the temporary
    // removed.
    void commit(std::string_view bytes);

  private:
    void abandon() noexcept;

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    uint16_t mode_ = 0;
    Durability durability_ = Durability::file;
};

// A write's temporary nobody changed for this long is no write under way any more, whoever made it.
inline constexpr int64_t kStaleTemporarySeconds = 3600;

// Removes the temporaries that writes of the files `names` in `folder` left behind when their writer was
// killed mid-write: regular files NAME.tmp-PID-RANDOM whose process no longer runs and that nobody changed
// for kStaleTemporarySeconds (a writer in another PID namespace, as in a container sharing the home, is
// not seen by its PID). Never fails; any thread.
void removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

// Removes every temporary of the files `names` in `folder`, whoever made it and however new: for a caller
// holding the lock that every writer of those files holds while its temporary exists, so that each one
// left is a killed writer's. Never fails; any thread.
void removeTemporaries(const std::string& folder, const std::vector<std::string>& names);

}  // namespace corvalen::AtomicFile
