// The bulk directory listing of Linux: getdents64 records read into a caller's buffer, plus opening a
// folder for it even when its path is longer than PATH_MAX. Any thread; no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace corvalen::platform {

// One getdents64 record: the inode, the type hint (DT_*, DT_UNKNOWN on some file systems) and the name.
struct RawDirent {
    uint64_t inode = 0;
    unsigned char type = 0;
    std::string_view name;  // the bytes without the terminating NUL
};

// Offset of the name inside a record: 8 (inode) + 8 (offset) + 2 (length) + 1 (type).
inline constexpr size_t kDirentNameOffset = 19;

// Walks the `size` bytes a getdents64 call left in `buffer`, calling visit(const RawDirent&) for every
// record in order. Returns false at the first malformed record (a length too short to hold a name, a
// length that runs past `size`, or a name without its NUL inside the record); records before it have
// been visited.
template <class Visit>
bool forEachDirent(const char* buffer, size_t size, Visit&& visit) {
    size_t offset = 0;
    while (offset < size) {
        size_t left = size - offset;
        if (left < kDirentNameOffset + 1) return false;
        const char* record = buffer + offset;
        uint16_t length = 0;
        std::memcpy(&length, record + 16, sizeof length);
        if (length < kDirentNameOffset + 1 || length > left) return false;
        const char* name = record + kDirentNameOffset;
        const void* nul = std::memchr(name, 0, length - kDirentNameOffset);
        if (!nul) return false;
        RawDirent entry;
        std::memcpy(&entry.inode, record, sizeof entry.inode);
        entry.type = static_cast<unsigned char>(record[18]);
        entry.name = std::string_view(name, static_cast<size_t>(static_cast<const char*>(nul) - name));
        visit(entry);
        offset += length;
    }
    return true;
}

// One getdents64 call: bytes read, 0 at the end, -1 with errno.
long getdents64(int fd, void* buffer, size_t size) noexcept;

// Opens a folder for listing (O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC): `name` relative to
// `parentFd` when that is 0 or more, else `path`. A path longer than the kernel takes is opened one
// component at a time. Returns the descriptor, or -1 with errno (ELOOP or ENOTDIR for a symbolic link).
int openDirectory(int parentFd, const char* name, const char* path) noexcept;

}  // namespace corvalen::platform
