#include "tools/file_facts.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <openssl/evp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "support/saturating.h"

namespace corvalen::FileFacts {

namespace {

// ---- Opening ----

class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

// Opens a regular file read-only without following a link at the last component. A named pipe or a device
// put where the file was is refused: lstat turns most away before any open, and O_NONBLOCK keeps the open
// itself from waiting for a writer when the item is swapped in between; fstat then decides. O_NOATIME (when
// the file is ours) keeps hashing from making every candidate look recently used.
int openForReading(const std::string& path, struct stat* status = nullptr) {
    struct stat before {};
    if (::lstat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return -1;
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.c_str(), flags | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = ::open(path.c_str(), flags);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int current = ::fcntl(fd, F_GETFL);
    if (current >= 0) ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    if (status) *status = st;
    return fd;
}

// ---- The page cache ----

int64_t pageSize() {
    static const int64_t size = [] {
        long value = ::sysconf(_SC_PAGESIZE);
        return value > 0 ? static_cast<int64_t>(value) : int64_t{4096};
    }();
    return size;
}

// Remembers which pages of the ranges about to be read were not in the page cache (mincore on a mapping
// that is never touched), and gives exactly those back to the kernel (POSIX_FADV_DONTNEED) once read, so a
// search never evicts the warm files of other programs nor leaves its own reads behind. Where residency
// cannot be learned (no mapping possible; or a file the kernel only reports as all resident, such as one
// owned by someone else) nothing is given back: keeping a page is always safe.
class CacheFootprint {
  public:
    explicit CacheFootprint(int fd) : fd_(fd) {}
    ~CacheFootprint() { releaseAll(); }
    CacheFootprint(const CacheFootprint&) = delete;
    CacheFootprint& operator=(const CacheFootprint&) = delete;

    // Records the pages of [offset, offset + length) that are not resident now.
    void note(int64_t offset, int64_t length) {
        if (length <= 0 || offset < 0) return;
        const int64_t page = pageSize();
        const int64_t start = offset / page * page;
        const int64_t end = addingSaturated(offset, length);
        const int64_t span = end - start;
        const size_t pages = static_cast<size_t>((span + page - 1) / page);
        void* map = ::mmap(nullptr, static_cast<size_t>(span), PROT_READ, MAP_SHARED, fd_, start);
        if (map == MAP_FAILED) return;
        vector_.assign(pages, 0);
        const bool known = ::mincore(map, static_cast<size_t>(span), vector_.data()) == 0;
        ::munmap(map, static_cast<size_t>(span));
        if (!known) return;
        for (size_t i = 0; i < pages;) {
            if (vector_[i] & 1) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < pages && !(vector_[j] & 1)) ++j;
            add(start + static_cast<int64_t>(i) * page, start + static_cast<int64_t>(j) * page);
            i = j;
        }
    }

    // Gives back the recorded pages below `end` (for reads that go forward).
    void releaseBelow(int64_t end) {
        while (first_ < runs_.size()) {
            auto& [from, to] = runs_[first_];
            if (from >= end) return;
            if (to <= end) {
                drop(from, to);
                ++first_;
            } else {
                drop(from, end);
                from = end;
                return;
            }
        }
    }

    void releaseAll() {
        for (; first_ < runs_.size(); ++first_) drop(runs_[first_].first, runs_[first_].second);
    }

  private:
    void add(int64_t from, int64_t to) {
        if (first_ < runs_.size() && runs_.back().second == from) {
            runs_.back().second = to;
        } else {
            runs_.emplace_back(from, to);
        }
    }
    void drop(int64_t from, int64_t to) const {
        if (to > from) ::posix_fadvise(fd_, from, to - from, POSIX_FADV_DONTNEED);
    }

    int fd_;
    std::vector<std::pair<int64_t, int64_t>> runs_;  // [from, to) in the order noted
    size_t first_ = 0;                               // runs before it were given back
    std::vector<unsigned char> vector_;
};

// Reads a file front to back in 1 MiB blocks. The kernel's own read-ahead is switched off, because it can
// run far ahead (read_ahead_kb may be many MiB, doubled for sequential reads) and fill pages before their
// state was learned; instead the reader asks for the next few MiB itself (POSIX_FADV_WILLNEED), always
// after learning their cache state, and gives back each block's newly cached pages once it was used.
class SequentialReader {
  public:
    static constexpr int64_t kWindow = 16 * 1'048'576;
    static constexpr int64_t kPrefetch = 4 * 1'048'576;

    explicit SequentialReader(int fd) : fd_(fd), footprint_(fd) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    }

    // Like read(2) at the current position: bytes read, 0 at the end, -1 with errno.
    ssize_t read(unsigned char* buffer, size_t size) {
        prepare(static_cast<int64_t>(size));
        ssize_t n = ::read(fd_, buffer, size);
        if (n > 0) advance(n);
        return n;
    }

    // Like pread(2) at the current position, which must equal `offset`.
    ssize_t pread(unsigned char* buffer, size_t size, int64_t offset) {
        prepare(static_cast<int64_t>(size));
        ssize_t n = ::pread(fd_, buffer, size, offset);
        if (n > 0) advance(n);
        return n;
    }

  private:
    void prepare(int64_t size) {
        const int64_t target = addingSaturated(addingSaturated(position_, size), kPrefetch);
        while (noted_ < target) {
            footprint_.note(noted_, kWindow);
            noted_ = addingSaturated(noted_, kWindow);
        }
        if (prefetched_ < target) {
            ::posix_fadvise(fd_, prefetched_, target - prefetched_, POSIX_FADV_WILLNEED);
            prefetched_ = target;
        }
    }
    void advance(ssize_t n) {
        position_ = addingSaturated(position_, n);
        footprint_.releaseBelow(position_);
    }

    int fd_;
    CacheFootprint footprint_;
    int64_t position_ = 0;
    int64_t noted_ = 0;
    int64_t prefetched_ = 0;
};

// ---- Hashing ----

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class Sha256 {
  public:
    Sha256() : context_(EVP_MD_CTX_new()) {
        ok_ = context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) == 1;
    }
    void update(const void* data, size_t size) {
        if (ok_ && size > 0) ok_ = EVP_DigestUpdate(context_.get(), data, size) == 1;
    }
    // The size as the 8 bytes of a little-endian two's-complement integer.
    void updateSize(int64_t size) {
        auto value = static_cast<uint64_t>(size);
        unsigned char bytes[8];
        for (auto& byte : bytes) {
            byte = static_cast<unsigned char>(value & 0xFF);
            value >>= 8;
        }
        update(bytes, sizeof bytes);
    }
    std::optional<std::string> finish() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!ok_ || EVP_DigestFinal_ex(context_.get(), digest, &length) != 1) return std::nullopt;
        return hex(std::span<const unsigned char>(digest, length));
    }

  private:
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context_;
    bool ok_ = false;
};

std::unique_ptr<unsigned char[]> block() {
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[kReadBlock]);
}

// Hashes the ranges (offset, length) in order with pread, each as it reads (short reads are not errors).
// All ranges are looked up in the page cache before the first read, and read-ahead is switched off, so
// only the pages asked for are read and exactly the newly cached ones are given back.
std::optional<std::string> hashRanges(int fd, int64_t size,
                                      const std::vector<std::pair<int64_t, int64_t>>& ranges) {
    auto buffer = block();
    if (!buffer) return std::nullopt;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    CacheFootprint footprint(fd);
    for (const auto& [offset, length] : ranges) footprint.note(offset, length);
    Sha256 hash;
    hash.updateSize(size);
    for (const auto& [offset, length] : ranges) {
        ssize_t n = ::pread(fd, buffer.get(), static_cast<size_t>(length), offset);
        if (n < 0) return std::nullopt;
        hash.update(buffer.get(), static_cast<size_t>(n));
    }
    return hash.finish();
}

std::optional<std::string> wholeFileHash(const std::string& path, const CancelToken& cancel,
                                         const std::function<void(int64_t)>& read) {
    Descriptor fd(openForReading(path));
    if (!fd.valid()) return std::nullopt;
    auto buffer = block();
    if (!buffer) return std::nullopt;
    SequentialReader reader(fd.get());
    Sha256 hash;
    for (;;) {
        if (cancel.isCancelled()) return std::nullopt;
        ssize_t n = reader.read(buffer.get(), static_cast<size_t>(kReadBlock));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return hash.finish();
        hash.update(buffer.get(), static_cast<size_t>(n));
        if (read) read(n);
    }
}

bool compareOpen(int first, int second, int64_t size, const CancelToken& cancel) {
    auto a = block();
    auto b = block();
    if (!a || !b) return false;
    SequentialReader readA(first);
    SequentialReader readB(second);
    for (int64_t offset = 0; offset < size;) {
        if (cancel.isCancelled()) return false;
        ssize_t n = readA.pread(a.get(), static_cast<size_t>(kReadBlock), offset);
        ssize_t m = readB.pread(b.get(), static_cast<size_t>(kReadBlock), offset);
        if (n < 1 || n != m || std::memcmp(a.get(), b.get(), static_cast<size_t>(n)) != 0) return false;
        offset += n;
    }
    return true;
}

bool compareFiles(const std::string& first, const std::string& second, const CancelToken& cancel,
                  bool separateFilesOnly) {
    struct stat a {
    }, b{};
    Descriptor one(openForReading(first, &a));
    if (!one.valid()) return false;
    Descriptor two(openForReading(second, &b));
    if (!two.valid()) return false;
    if (separateFilesOnly && a.st_dev == b.st_dev && a.st_ino == b.st_ino) return false;
    if (a.st_size != b.st_size) return false;
    return compareOpen(one.get(), two.get(), a.st_size, cancel);
}

void appendNumber(std::string& text, auto value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

}  // namespace

std::optional<int64_t> privateSize(const std::string& path) {
    struct stat st {};
    Descriptor fd(openForReading(path, &st));
    if (!fd.valid()) return std::nullopt;

    constexpr uint32_t kExtents = 128;
    constexpr size_t kBytes = sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent);
    std::vector<uint64_t> storage((kBytes + sizeof(uint64_t) - 1) / sizeof(uint64_t));
    auto* map = reinterpret_cast<struct fiemap*>(storage.data());
    int64_t total = 0;
    uint64_t start = 0;
    for (;;) {
        std::fill(storage.begin(), storage.end(), 0);
        map->fm_start = start;
        map->fm_length = FIEMAP_MAX_OFFSET - start;
        map->fm_extent_count = kExtents;
        // The file system cannot say which blocks are shared: count the file as all its own.
        if (::ioctl(fd.get(), FS_IOC_FIEMAP, map) != 0) return static_cast<int64_t>(st.st_size);
        const uint32_t mapped = std::min(map->fm_mapped_extents, kExtents);
        if (mapped == 0) return total;
        for (uint32_t i = 0; i < mapped; ++i) {
            const auto& extent = map->fm_extents[i];
            if (!(extent.fe_flags & FIEMAP_EXTENT_SHARED)) {
                const uint64_t length =
                    std::min<uint64_t>(extent.fe_length, static_cast<uint64_t>(kInt64Max));
                total = addingSaturated(total, static_cast<int64_t>(length));
            }
            if (extent.fe_flags & FIEMAP_EXTENT_LAST) return total;
        }
        const auto& last = map->fm_extents[mapped - 1];
        const uint64_t next = last.fe_logical + last.fe_length;
        if (next <= start || next >= FIEMAP_MAX_OFFSET) return total;
        start = next;
    }
}

bool isDataless(const std::string&) {
    return false;
}

std::optional<std::string> sha256(const std::string& path, const CancelToken& cancel,
                                  const std::function<void(int64_t)>& read) {
    return wholeFileHash(path, cancel, read);
}

bool identical(const std::string& first, const std::string& second, const CancelToken& cancel) {
    return compareFiles(first, second, cancel, false);
}

bool identicalCopies(const std::string& first, const std::string& second, const CancelToken& cancel) {
    return compareFiles(first, second, cancel, true);
}

std::optional<std::string> identity(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string key;
    key.reserve(96);
    appendNumber(key, static_cast<int64_t>(st.st_dev));
    key += ':';
    appendNumber(key, static_cast<uint64_t>(st.st_ino));
    key += ':';
    appendNumber(key, static_cast<int64_t>(st.st_size));
    key += ':';
    appendNumber(key, static_cast<int64_t>(st.st_mtim.tv_sec));
    key += '.';
    appendNumber(key, static_cast<int64_t>(st.st_mtim.tv_nsec));
    key += ':';
    appendNumber(key, static_cast<int64_t>(st.st_ctim.tv_sec));
    key += '.';
    appendNumber(key, static_cast<int64_t>(st.st_ctim.tv_nsec));
    return key;
}

std::optional<std::string> sampledHash(const std::string& path, int64_t size) {
    if (size <= kWholeFileLimit) {
        const CancelToken never;
        return wholeFileHash(path, never, nullptr);
    }
    Descriptor fd(openForReading(path));
    if (!fd.valid()) return std::nullopt;
    std::vector<std::pair<int64_t, int64_t>> ranges;
    ranges.reserve(2 + kSampleCount);
    ranges.emplace_back(0, kReadBlock);
    ranges.emplace_back(size - kReadBlock, kReadBlock);
    // In 128 bits: the product of a listed size near the int64 bound and 47 must not overflow.
    const __int128 spread = static_cast<__int128>(size - kSampleSpan);
    for (int64_t i = 0; i < kSampleCount; ++i)
        ranges.emplace_back(kReadBlock + static_cast<int64_t>(spread * i / (kSampleCount - 1)), kSample);
    return hashRanges(fd.get(), size, ranges);
}

std::optional<std::string> fingerprint(const std::string& path, int64_t size) {
    Descriptor fd(openForReading(path));
    if (!fd.valid()) return std::nullopt;
    const int64_t middle = std::max<int64_t>(size / 2, kHalfBlock) - kHalfBlock;
    const int64_t tail = std::max<int64_t>(subtractingSaturated(size, kReadBlock), 0);
    return hashRanges(fd.get(), size, {{0, kReadBlock}, {middle, kReadBlock}, {tail, kReadBlock}});
}

std::string hex(std::span<const unsigned char> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string hex(std::string_view bytes) {
    return hex(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

}  // namespace corvalen::FileFacts
