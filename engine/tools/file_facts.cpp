#include "tools/file_facts.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/long_paths.h"
#include "support/hex_digits.h"
#include "support/saturating.h"
#include "support/sha256.h"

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
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

// Opens a regular file read-only without following a link at the last component. A named pipe or a device
// put where the file was is refused: lstat turns most away before any open, and O_NONBLOCK keeps the open
// itself from waiting for a writer when the item is swapped in between; fstat then decides. A path `listed`
// as a regular file a moment ago has had its lstat. The descriptor stays non-blocking, which reads of
// regular files ignore on local file systems; readFile() waits where one does not (a call per file saved).
// O_NOATIME (when the file is ours) keeps hashing from making every candidate look recently used.
int openForReading(const std::string& path, struct stat* status = nullptr, bool listed = false,
                   const std::optional<FileId>& expected = std::nullopt) {
    struct stat before {};
    if (!listed && platform::lstatAnyLength(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        return -1;
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    // A file deeper than PATH_MAX (which a listing reaches through its folders) is opened all the same.
    int fd = platform::openAnyLength(path.c_str(), flags | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = platform::openAnyLength(path.c_str(), flags);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (expected && (static_cast<uint64_t>(st.st_dev) != expected->device ||
                      static_cast<uint64_t>(st.st_ino) != expected->inode))) {
        ::close(fd);
        return -1;
    }
    if (status) *status = st;
    return fd;
}

// pread(2) on a descriptor of openForReading: a file system that would rather not wait (EAGAIN, which only
// a non-blocking descriptor gets) is asked again with the descriptor made blocking.
ssize_t readFile(int fd, void* buffer, size_t size, int64_t offset) {
    const ssize_t n = ::pread(fd, buffer, size, offset);
    if (n >= 0 || errno != EAGAIN) return n;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || !(flags & O_NONBLOCK) || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        errno = EAGAIN;
        return -1;
    }
    return ::pread(fd, buffer, size, offset);
}

// ---- The page cache ----

int64_t pageSize() {
    static const int64_t size = [] {
        long value = ::sysconf(_SC_PAGESIZE);
        return value > 0 ? static_cast<int64_t>(value) : int64_t{4096};
    }();
    return size;
}

// How many pages of [offset, offset + length) of the file are in the page cache (cachestat, Linux 6.5), or
// nothing where the kernel cannot say. Unlike mincore it needs no mapping, which costs more than the
// question on warm files.
std::optional<int64_t> cachedPages(int fd, int64_t offset, int64_t length) {
#ifndef __NR_cachestat
    constexpr long __NR_cachestat = 451;
#endif
    struct Range {
        uint64_t offset, length;
    } range{static_cast<uint64_t>(offset), static_cast<uint64_t>(length)};
    struct Counts {
        uint64_t cache, dirty, writeback, evicted, recentlyEvicted;
    } counts{};
    static std::atomic<bool> missing{false};
    if (missing.load(std::memory_order_relaxed)) return std::nullopt;
    if (::syscall(__NR_cachestat, fd, &range, &counts, 0) != 0) {
        if (errno == ENOSYS) missing.store(true, std::memory_order_relaxed);
        return std::nullopt;
    }
    return static_cast<int64_t>(std::min<uint64_t>(counts.cache, static_cast<uint64_t>(kInt64Max)));
}

// Remembers which pages of the ranges about to be read were not in the page cache, and gives exactly those
// back to the kernel (POSIX_FADV_DONTNEED) once read, so a search never evicts the warm files of other
// programs nor leaves its own reads behind. A range the kernel counts as wholly cached or wholly uncached
// is settled at once; otherwise mincore on a mapping that is never touched tells page by page. Where
// residency cannot be learned (no mapping possible; or a file the kernel only reports as all resident, such
// as one owned by someone else) nothing is given back: keeping a page is always safe.
class CacheFootprint {
  public:
    explicit CacheFootprint(int fd) : fd_(fd) {
        struct stat st {};
        size_ = ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : kInt64Max;
    }
    // With the file's size as it was just taken.
    CacheFootprint(int fd, int64_t size) : fd_(fd), size_(size) {}
    ~CacheFootprint() { releaseAll(); }
    CacheFootprint(const CacheFootprint&) = delete;
    CacheFootprint& operator=(const CacheFootprint&) = delete;

    // Records the pages of [offset, offset + length) that are not resident now; true when all of them
    // (up to the end of the file) are.
    bool note(int64_t offset, int64_t length) {
        if (length <= 0 || offset < 0) return true;
        const int64_t page = pageSize();
        const int64_t start = offset / page * page;
        const int64_t end = addingSaturated(offset, length);
        const int64_t span = end - start;
        const int64_t inFile = std::max<int64_t>(std::min(end, size_) - start, 0);
        if (auto cached = cachedPages(fd_, start, span)) {
            if (*cached >= (inFile + page - 1) / page) return true;
            if (*cached == 0) {
                // Whole pages: the kernel gives back only pages that lie wholly inside a range.
                add(start, addingSaturated(start, (span + page - 1) / page * page));
                return false;
            }
        }
        const size_t pages = static_cast<size_t>((span + page - 1) / page);
        void* map = ::mmap(nullptr, static_cast<size_t>(span), PROT_READ, MAP_SHARED, fd_, start);
        if (map == MAP_FAILED) return false;
        vector_.assign(pages, 0);
        const bool known = ::mincore(map, static_cast<size_t>(span), vector_.data()) == 0;
        ::munmap(map, static_cast<size_t>(span));
        if (!known) return false;
        bool all = true;
        for (size_t i = 0; i < pages;) {
            if (vector_[i] & 1) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < pages && !(vector_[j] & 1)) ++j;
            add(start + static_cast<int64_t>(i) * page, start + static_cast<int64_t>(j) * page);
            all = all && start + static_cast<int64_t>(i) * page >= size_;
            i = j;
        }
        return all;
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
    int64_t size_;                                   // of the file when it was opened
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
    // A file that the first window covers is noted whole before its first read: read-ahead then only
    // fetches pages already noted, and needs no switching off.
    SequentialReader(int fd, int64_t size) : fd_(fd), footprint_(fd, size) {
        if (size > kWindow - kPrefetch) ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    }

    // Like pread(2) at `offset`, which is never below the position reached; does not move on, so the same
    // block can be read again.
    ssize_t readAt(unsigned char* buffer, size_t size, int64_t offset) {
        prepare(addingSaturated(offset, static_cast<int64_t>(size)));
        return readFile(fd_, buffer, size, offset);
    }

    // Everything below `position` was used: its newly cached pages go back.
    void moveTo(int64_t position) { footprint_.releaseBelow(position); }

  private:
    // Learns the cache state up to `end` and the prefetch distance beyond, and asks for what is not cached.
    void prepare(int64_t end) {
        const int64_t target = addingSaturated(end, kPrefetch);
        while (noted_ < target) {
            if (!footprint_.note(noted_, kWindow)) coldFrom_ = std::min(coldFrom_, noted_);
            noted_ = addingSaturated(noted_, kWindow);
            if (coldFrom_ == kInt64Max) prefetched_ = noted_;  // wholly cached so far: nothing to ask for
        }
        if (prefetched_ < target) {
            const int64_t from = std::max(prefetched_, coldFrom_);
            if (from < target) ::posix_fadvise(fd_, from, target - from, POSIX_FADV_WILLNEED);
            prefetched_ = target;
        }
    }

    int fd_;
    CacheFootprint footprint_;
    int64_t noted_ = 0;
    int64_t prefetched_ = 0;
    int64_t coldFrom_ = kInt64Max;  // the first window found not wholly cached
};

// ---- Hashing ----

// The size as the 8 bytes of a little-endian two's-complement integer.
void updateSize(Sha256& hash, int64_t size) {
    auto value = static_cast<uint64_t>(size);
    unsigned char bytes[8];
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    hash.update(bytes, sizeof bytes);
}

std::unique_ptr<unsigned char[]> block() {
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[kReadBlock]);
}

// Files are read in steps of this size: small enough that the steps held at once (a lane for each of four
// families and one more) stay in the core's own cache from the read through the comparison and the hash,
// large enough that calls cost little. (256 KiB steps took a sixth more processor time on large files.)
constexpr int64_t kStep = 131'072;

// One read of a plan with ranges; the first step of each range is marked.
struct Step {
    int64_t offset;
    int64_t length;
    bool opensRange;
};

// What a file's hash is made of: the listed size (when given), then either the ranges in order, each as one
// pread would return it (short reads are not errors), or, without ranges, the whole file front to back until
// a read returns nothing.
struct HashPlan {
    std::optional<int64_t> sizePrefix;
    std::vector<std::pair<int64_t, int64_t>> ranges;
    std::vector<Step> steps;  // the ranges cut into steps

    HashPlan(std::optional<int64_t> prefix = std::nullopt,
             std::vector<std::pair<int64_t, int64_t>> pieces = {})
        : sizePrefix(prefix), ranges(std::move(pieces)) {
        for (const auto& [offset, length] : ranges)
            for (int64_t done = 0; done < length; done += kStep)
                steps.push_back({addingSaturated(offset, done), std::min(kStep, length - done), done == 0});
    }
    bool whole() const { return ranges.empty(); }
};

HashPlan wholePlan(int64_t) {
    return {};
}

HashPlan sampledPlan(int64_t size) {
    if (size <= kWholeFileLimit) return {};
    std::vector<std::pair<int64_t, int64_t>> ranges;
    ranges.reserve(2 + kSampleCount);
    ranges.emplace_back(0, kReadBlock);
    ranges.emplace_back(size - kReadBlock, kReadBlock);
    // In 128 bits: the product of a listed size near the int64 bound and 47 must not overflow.
    const __int128 spread = static_cast<__int128>(size - kSampleSpan);
    for (int64_t i = 0; i < kSampleCount; ++i)
        ranges.emplace_back(kReadBlock + static_cast<int64_t>(spread * i / (kSampleCount - 1)), kSample);
    return {size, std::move(ranges)};
}

HashPlan fingerprintPlan(int64_t size) {
    const int64_t middle = std::max<int64_t>(size / 2, kHalfBlock) - kHalfBlock;
    const int64_t tail = std::max<int64_t>(subtractingSaturated(size, kReadBlock), 0);
    return {size, {{0, kReadBlock}, {middle, kReadBlock}, {tail, kReadBlock}}};
}

// One open file being hashed along a plan. Whole files are read through a SequentialReader; for ranges,
// every range is looked up in the page cache before the first read and read-ahead is off, so only the pages
// asked for are read and exactly the newly cached ones are given back when the file is done. `size` is the
// file's size as the open took it.
class HashSource {
  public:
    HashSource(Descriptor fd, int64_t size, const HashPlan& plan)
        : fd_(std::move(fd)), size_(size), plan_(plan) {
        if (plan.whole()) {
            sequential_.emplace(fd_.get(), size);
        } else {
            ::posix_fadvise(fd_.get(), 0, 0, POSIX_FADV_RANDOM);
            footprint_.emplace(fd_.get(), size);
            for (const auto& [offset, length] : plan.ranges) footprint_->note(offset, length);
        }
    }

    // The bytes of step `step` into `buffer` (kStep long), without moving on: their count, 0 at the end of
    // a whole file or of a range that came up short, -1 when the read failed. Whole files retry an
    // interrupted read unless cancelled.
    ssize_t read(size_t step, unsigned char* buffer, const CancelToken& cancel) {
        if (!plan_.whole()) {
            const Step& s = plan_.steps[step];
            if (!s.opensRange && rangeEnded_) return 0;
            return readFile(fd_.get(), buffer, static_cast<size_t>(s.length), s.offset);
        }
        if (ended_) return 0;
        for (;;) {
            const ssize_t n = sequential_->readAt(buffer, static_cast<size_t>(kStep), position_);
            if (n >= 0 || errno != EINTR || cancel.isCancelled()) return n;
        }
    }

    // The identity key of the open file now.
    std::optional<IdentityKey> identity() const {
        struct stat st {};
        if (::fstat(fd_.get(), &st) != 0) return std::nullopt;
        return identityKey(st);
    }

    // Step `step` gave `n` bytes and they were used.
    void advance(size_t step, ssize_t n) {
        if (!plan_.whole()) {
            const Step& s = plan_.steps[step];
            rangeEnded_ = (!s.opensRange && rangeEnded_) || n < s.length;
            return;
        }
        position_ = addingSaturated(position_, static_cast<int64_t>(n));
        sequential_->moveTo(position_);
        // A short read that reached the size the file had when opened is its end: no read to learn it.
        ended_ = n < kStep && position_ >= size_;
    }

  private:
    Descriptor fd_;
    int64_t size_;
    const HashPlan& plan_;
    int64_t position_ = 0;
    bool ended_ = false;       // a whole file read to its end
    bool rangeEnded_ = false;  // the range gave fewer bytes than asked: what follows of it is past the end
    std::optional<SequentialReader> sequential_;
    std::optional<CacheFootprint> footprint_;
};

// Hashes files, sharing the work between files whose bytes agree: SHA-256 carries its state forward, so
// files that agree up to a step share the state after it. Files listed with one size start as one family
// and are read step by step together; those whose step differs from the leader's part into new families
// that go on from the state before the step. Copies thus cost one hash and files that differ late only
// what follows, while every file is still read whole (to compare) and each result is exactly its own file's
// hash. The steps of several families are hashed at once (Sha256::updateEach), which keeps the processor's
// SHA units busy.
class SharedHasher {
  public:
    SharedHasher(HashPlan (*planFor)(int64_t), const CancelToken& cancel,
                 const std::function<void(size_t, int64_t)>& read,
                 std::vector<std::optional<IdentityKey>>* identities)
        : planFor_(planFor),
          cancel_(cancel),
          read_(read),
          identities_(identities),
          lanes_(threadBuffers().lanes),
          other_(threadBuffers().other) {
        if (!other_) other_ = stepBuffer();
        for (auto& lane : lanes_)
            if (!lane) lane = stepBuffer();
    }

    // Hashes files[first, first + count) into the same places of `results`.
    void run(const std::vector<SizedPath>& files, size_t first, size_t count,
             std::vector<std::optional<Digest>>& results) {
        if (!other_ || std::any_of(lanes_.begin(), lanes_.end(), [](const auto& lane) { return !lane; }))
            return;
        std::map<int64_t, HashPlan> plans;
        std::map<int64_t, size_t> familyOfSize;
        std::deque<Family> families;
        for (size_t i = first; i < first + count; ++i) {
            struct stat st {};
            Descriptor fd(openForReading(files[i].path, &st, files[i].listed, files[i].expected));
            if (!fd.valid()) continue;
            const int64_t size = files[i].size;
            auto plan = plans.find(size);
            if (plan == plans.end()) plan = plans.emplace(size, planFor_(size)).first;
            auto [family, added] = familyOfSize.emplace(size, families.size());
            if (added) {
                Family& start = families.emplace_back(Family{Sha256(), {}, 0, &plan->second});
                if (plan->second.sizePrefix) updateSize(start.hash, *plan->second.sizePrefix);
            }
            families[family->second].members.push_back(sources_.size());
            sources_.push_back(
                std::make_unique<HashSource>(std::move(fd), static_cast<int64_t>(st.st_size), plan->second));
            indexes_.push_back(i);
        }
        for (size_t step = 0; !families.empty() && !cancel_.isCancelled(); ++step) {
            std::deque<Family> next;
            for (auto& family : families) {
                if (!family.plan->whole() && step == family.plan->steps.size()) {
                    finish(family, results);
                } else {
                    split(std::move(family), step, next);
                }
            }
            flush();
            families.clear();
            for (auto& family : next) {
                for (size_t member : family.members) {
                    if (family.length > 0 && read_) read_(indexes_[member], family.length);
                    sources_[member]->advance(step, family.length);
                }
                if (family.plan->whole() && family.length == 0) {
                    finish(family, results);
                } else {
                    families.push_back(std::move(family));
                }
            }
        }
        pending_.clear();
        used_ = 0;
        sources_.clear();  // gives back what was cached for the reads
        indexes_.clear();
    }

  private:
    // Files (indexes into sources_) whose bytes so far are equal, and the hash of those bytes.
    struct Family {
        Sha256 hash;
        std::vector<size_t> members;
        ssize_t length = 0;  // bytes of the last step
        const HashPlan* plan;
    };

    // A step's bytes waiting in a lane to be hashed.
    struct Pending {
        Sha256* hash;
        const unsigned char* bytes;
        size_t length;
    };

    static std::unique_ptr<unsigned char[]> stepBuffer() {
        return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[kStep]);
    }

    static constexpr size_t kLanes = 4;

    // The step buffers, kept by each thread for its next files (allocating them for every few small files
    // cost more than hashing those) and handed on to the next thread when it ends: each stage of a search
    // runs on threads of its own, and the first touch of every page of fresh buffers is a page fault.
    struct Buffers {
        std::array<std::unique_ptr<unsigned char[]>, kLanes> lanes;
        std::unique_ptr<unsigned char[]> other;
    };
    class SpareBuffers {
      public:
        std::unique_ptr<Buffers> take() {
            std::lock_guard<std::mutex> guard(mutex_);
            if (spare_.empty()) return std::make_unique<Buffers>();
            auto buffers = std::move(spare_.back());
            spare_.pop_back();
            return buffers;
        }
        void give(std::unique_ptr<Buffers> buffers) {
            std::lock_guard<std::mutex> guard(mutex_);
            if (spare_.size() < kKept) spare_.push_back(std::move(buffers));
        }

      private:
        static constexpr size_t kKept = 8;  // as many as a search's hashing threads
        std::mutex mutex_;
        std::vector<std::unique_ptr<Buffers>> spare_;
    };
    static SpareBuffers& spareBuffers() {
        static SpareBuffers* spare = new SpareBuffers;  // never destroyed: threads may end after exit
        return *spare;
    }
    static Buffers& threadBuffers() {
        struct Held {
            std::unique_ptr<Buffers> buffers = spareBuffers().take();
            ~Held() { spareBuffers().give(std::move(buffers)); }
        };
        thread_local Held held;
        return *held.buffers;
    }

    // A free lane, hashing what waits in the lanes first when none is free.
    size_t takeLane() {
        if (used_ == lanes_.size()) flush();
        return used_++;
    }

    void flush() {
        std::array<Sha256*, kLanes> hashes{};
        std::array<const unsigned char*, kLanes> bytes{};
        std::array<size_t, kLanes> lengths{};
        for (size_t i = 0; i < pending_.size(); ++i) {
            hashes[i] = pending_[i].hash;
            bytes[i] = pending_[i].bytes;
            lengths[i] = pending_[i].length;
        }
        Sha256::updateEach(std::span(hashes).first(pending_.size()), std::span(bytes).first(pending_.size()),
                           std::span(lengths).first(pending_.size()));
        pending_.clear();
        used_ = 0;
    }

    // The step of `family` into `out`: members whose bytes of the step agree form one new family each, going
    // on from the state before the step. Each member is read once: its step is compared with the first
    // bytes of every family formed so far whose lane still holds them, and opens a family of its own when
    // none agrees. Members that cannot be read drop out.
    void split(Family family, size_t step, std::deque<Family>& out) {
        const Sha256 before = std::move(family.hash);
        struct Part {
            Family* family;
            size_t lane;
            bool held;  // its lane still holds its bytes
        };
        std::vector<Part> parts;
        for (size_t member : family.members) {
            const ssize_t n = sources_[member]->read(step, other_.get(), cancel_);
            if (n < 0) continue;
            bool joined = false;
            for (const Part& part : parts) {
                if (part.held && part.family->length == n &&
                    std::memcmp(lanes_[part.lane].get(), other_.get(), static_cast<size_t>(n)) == 0) {
                    part.family->members.push_back(member);
                    joined = true;
                    break;
                }
            }
            if (joined) continue;
            const size_t lane = takeLane();
            for (Part& part : parts)
                if (part.lane == lane) part.held = false;
            std::swap(lanes_[lane], other_);
            Family& part = out.emplace_back(Family{Sha256(before), {member}, n, family.plan});
            pending_.push_back({&part.hash, lanes_[lane].get(), static_cast<size_t>(n)});
            parts.push_back({&part, lane, true});
        }
    }

    void finish(Family& family, std::vector<std::optional<Digest>>& results) {
        const auto digest = family.hash.finish();
        if (!digest) return;
        for (size_t member : family.members) {
            results[indexes_[member]] = *digest;
            if (identities_) (*identities_)[indexes_[member]] = sources_[member]->identity();
        }
    }

    HashPlan (*planFor_)(int64_t);
    const CancelToken& cancel_;
    const std::function<void(size_t, int64_t)>& read_;
    std::vector<std::optional<IdentityKey>>* identities_;
    std::array<std::unique_ptr<unsigned char[]>, kLanes>& lanes_;
    std::unique_ptr<unsigned char[]>& other_;
    size_t used_ = 0;  // lanes_[0, used_) are taken
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<HashSource>> sources_;
    std::vector<size_t> indexes_;  // of each source in the caller's files
};

std::vector<std::optional<Digest>> digestEach(const std::vector<SizedPath>& files,
                                              HashPlan (*planFor)(int64_t), const CancelToken& cancel,
                                              const std::function<void(size_t, int64_t)>& read = nullptr,
                                              std::vector<std::optional<IdentityKey>>* identities = nullptr) {
    std::vector<std::optional<Digest>> results(files.size());
    if (identities) identities->assign(files.size(), std::nullopt);
    SharedHasher hasher(planFor, cancel, read, identities);
    for (size_t first = 0; first < files.size(); first += kHashedTogether)
        hasher.run(files, first, std::min(kHashedTogether, files.size() - first), results);
    return results;
}

// digestEach() as hash texts and identity keys' texts.
std::vector<std::optional<std::string>> hashEach(
    const std::vector<SizedPath>& files, HashPlan (*planFor)(int64_t), const CancelToken& cancel,
    const std::function<void(size_t, int64_t)>& read = nullptr,
    std::vector<std::optional<std::string>>* identities = nullptr) {
    std::vector<std::optional<IdentityKey>> keys;
    const auto digests = digestEach(files, planFor, cancel, read, identities ? &keys : nullptr);
    std::vector<std::optional<std::string>> results(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        if (digests[i])
            results[i].emplace(hex(std::span<const unsigned char>(digests[i]->data(), digests[i]->size())));
    if (identities) {
        identities->assign(files.size(), std::nullopt);
        for (size_t i = 0; i < files.size(); ++i)
            if (keys[i]) (*identities)[i].emplace(keys[i]->text());
    }
    return results;
}

bool compareOpen(int first, int second, int64_t size, const CancelToken& cancel) {
    auto a = block();
    auto b = block();
    if (!a || !b) return false;
    SequentialReader readA(first);
    SequentialReader readB(second);
    for (int64_t offset = 0; offset < size;) {
        if (cancel.isCancelled()) return false;
        ssize_t n = readA.readAt(a.get(), static_cast<size_t>(kReadBlock), offset);
        ssize_t m = readB.readAt(b.get(), static_cast<size_t>(kReadBlock), offset);
        if (n < 1 || n != m || std::memcmp(a.get(), b.get(), static_cast<size_t>(n)) != 0) return false;
        offset += n;
        readA.moveTo(offset);
        readB.moveTo(offset);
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

ExtentTally tallyExtents(std::span<const struct fiemap_extent> extents) {
    ExtentTally tally;
    for (const auto& extent : extents) {
        if (!(extent.fe_flags & FIEMAP_EXTENT_SHARED)) {
            const uint64_t length = std::min<uint64_t>(extent.fe_length, static_cast<uint64_t>(kInt64Max));
            tally.unshared = addingSaturated(tally.unshared, static_cast<int64_t>(length));
        }
        tally.next = extent.fe_logical + extent.fe_length;
        if (extent.fe_flags & FIEMAP_EXTENT_LAST) {
            tally.last = true;
            break;
        }
    }
    return tally;
}

namespace {

// privateSize of an open regular file whose status is `st`.
int64_t privateSizeOf(int fd, const struct stat& st) {
    constexpr uint32_t kExtents = 128;
    constexpr size_t kBytes = sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent);
    // The kernel fills the records it reports; only the request's header needs clearing.
    std::array<uint64_t, (kBytes + sizeof(uint64_t) - 1) / sizeof(uint64_t)> storage;
    auto* map = reinterpret_cast<struct fiemap*>(storage.data());
    int64_t total = 0;
    uint64_t start = 0;
    for (;;) {
        std::memset(map, 0, sizeof(struct fiemap));
        map->fm_start = start;
        map->fm_length = FIEMAP_MAX_OFFSET - start;
        map->fm_extent_count = kExtents;
        // The file system keeps no extent map (tmpfs, NFS): it cannot say which blocks are shared, so the
        // file's blocks count as all its own. Its length would count the holes of a sparse file.
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0)
            return multipliedSaturated(static_cast<int64_t>(st.st_blocks), 512);
        const uint32_t mapped = std::min(map->fm_mapped_extents, kExtents);
        if (mapped == 0) return total;
        const ExtentTally tally =
            tallyExtents(std::span<const struct fiemap_extent>(map->fm_extents, mapped));
        total = addingSaturated(total, tally.unshared);
        if (tally.last || tally.next <= start || tally.next >= FIEMAP_MAX_OFFSET) return total;
        start = tally.next;
    }
}

}  // namespace

std::optional<int64_t> privateSize(const std::string& path) {
    struct stat st {};
    Descriptor fd(openForReading(path, &st));
    if (!fd.valid()) return std::nullopt;
    return privateSizeOf(fd.get(), st);
}

std::optional<Freeable> freeable(const std::string& path, bool listed,
                                 const std::optional<FileId>& expected) {
    struct stat st {};
    Descriptor fd(openForReading(path, &st, listed, expected));
    if (!fd.valid()) return std::nullopt;
    if (st.st_nlink > 1) return Freeable{0, true};
    return Freeable{privateSizeOf(fd.get(), st), false};
}

bool mayShareExtents(const std::string& path) {
    constexpr decltype(statfs::f_type) kExtMagic = 0xEF53;  // ext2, ext3 and ext4: no reflinks
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0) {
        if (errno != ENAMETOOLONG) return true;
        const Descriptor at(platform::openAnyLength(path.c_str(), O_PATH | O_CLOEXEC));
        if (!at.valid() || ::fstatfs(at.get(), &fs) != 0) return true;
    }
    return fs.f_type != kExtMagic;
}

bool isDataless(const std::string&) {
    return false;
}

std::optional<std::string> sha256(const std::string& path, const CancelToken& cancel,
                                  const std::function<void(int64_t)>& read) {
    std::function<void(size_t, int64_t)> each;
    if (read) each = [&](size_t, int64_t n) { read(n); };
    return hashEach({{path, 0}}, wholePlan, cancel, each).front();
}

std::vector<std::optional<std::string>> sha256Each(const std::vector<SizedPath>& files,
                                                   const CancelToken& cancel,
                                                   const std::function<void(size_t, int64_t)>& read,
                                                   std::vector<std::optional<std::string>>* identities) {
    return hashEach(files, wholePlan, cancel, read, identities);
}

bool identical(const std::string& first, const std::string& second, const CancelToken& cancel) {
    return compareFiles(first, second, cancel, false);
}

bool identicalCopies(const std::string& first, const std::string& second, const CancelToken& cancel) {
    return compareFiles(first, second, cancel, true);
}

std::optional<std::string> identity(const std::string& path) {
    struct stat st {};
    if (platform::lstatAnyLength(path.c_str(), &st) != 0) return std::nullopt;
    return identity(st);
}

std::optional<std::string> identity(const struct stat& st) {
    auto key = identityKey(st);
    if (!key) return std::nullopt;
    return key->text();
}

std::optional<IdentityKey> identityKey(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return IdentityKey{static_cast<int64_t>(st.st_dev),          static_cast<uint64_t>(st.st_ino),
                       static_cast<int64_t>(st.st_size),         static_cast<int64_t>(st.st_mtim.tv_sec),
                       static_cast<int64_t>(st.st_mtim.tv_nsec), static_cast<int64_t>(st.st_ctim.tv_sec),
                       static_cast<int64_t>(st.st_ctim.tv_nsec)};
}

size_t IdentityKey::write(char* out) const {
    char* at = out;
    char* const end = out + kTextMax;
    const auto number = [&](auto value, char after) {
        at = std::to_chars(at, end, value).ptr;
        if (after) *at++ = after;
    };
    number(device, ':');
    number(inode, ':');
    number(size, ':');
    number(modified, '.');
    number(modifiedNanoseconds, ':');
    number(changed, '.');
    number(changedNanoseconds, '\0');
    return static_cast<size_t>(at - out);
}

std::string IdentityKey::text() const {
    char buffer[kTextMax];
    return std::string(buffer, write(buffer));
}

std::optional<IdentityKey> IdentityKey::parse(std::string_view text) {
    if (text.size() > kTextMax) return std::nullopt;
    IdentityKey key;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    bool ok = true;
    const auto number = [&](auto& value, char after) {
        if (!ok) return;
        auto [next, error] = std::from_chars(at, end, value);
        ok = error == std::errc() && (after ? next < end && *next == after : next == end);
        at = after ? next + 1 : next;
    };
    number(key.device, ':');
    number(key.inode, ':');
    number(key.size, ':');
    number(key.modified, '.');
    number(key.modifiedNanoseconds, ':');
    number(key.changed, '.');
    number(key.changedNanoseconds, '\0');
    if (!ok) return std::nullopt;
    // Leading zeros, a plus sign or "-0" would read as the same numbers: only the one spelling counts.
    char again[kTextMax];
    if (std::string_view(again, key.write(again)) != text) return std::nullopt;
    return key;
}

size_t IdentityKeyHash::operator()(const IdentityKey& key) const noexcept {
    uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (uint64_t part :
         {static_cast<uint64_t>(key.device), key.inode, static_cast<uint64_t>(key.size),
          static_cast<uint64_t>(key.modified), static_cast<uint64_t>(key.modifiedNanoseconds),
          static_cast<uint64_t>(key.changed), static_cast<uint64_t>(key.changedNanoseconds)}) {
        h ^= part;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    return static_cast<size_t>(h);
}

std::optional<std::string> sampledHash(const std::string& path, int64_t size) {
    const CancelToken never;
    return hashEach({{path, size}}, sampledPlan, never).front();
}

std::vector<std::optional<std::string>> sampledHashEach(const std::vector<SizedPath>& files,
                                                        const CancelToken& cancel,
                                                        std::vector<std::optional<std::string>>* identities) {
    return hashEach(files, sampledPlan, cancel, nullptr, identities);
}

std::optional<std::string> fingerprint(const std::string& path, int64_t size) {
    const CancelToken never;
    return hashEach({{path, size}}, fingerprintPlan, never).front();
}

std::vector<std::optional<std::string>> fingerprintEach(const std::vector<SizedPath>& files,
                                                        const CancelToken& cancel,
                                                        std::vector<std::optional<std::string>>* identities) {
    return hashEach(files, fingerprintPlan, cancel, nullptr, identities);
}

std::vector<std::optional<Digest>> sha256Digests(const std::vector<SizedPath>& files,
                                                 const CancelToken& cancel,
                                                 const std::function<void(size_t, int64_t)>& read,
                                                 std::vector<std::optional<IdentityKey>>* identities) {
    return digestEach(files, wholePlan, cancel, read, identities);
}

std::vector<std::optional<Digest>> sampledDigests(const std::vector<SizedPath>& files,
                                                  const CancelToken& cancel,
                                                  std::vector<std::optional<IdentityKey>>* identities) {
    return digestEach(files, sampledPlan, cancel, nullptr, identities);
}

std::vector<std::optional<Digest>> fingerprintDigests(const std::vector<SizedPath>& files,
                                                      const CancelToken& cancel,
                                                      std::vector<std::optional<IdentityKey>>* identities) {
    return digestEach(files, fingerprintPlan, cancel, nullptr, identities);
}

std::string hex(std::span<const unsigned char> bytes) {
    return lowerHex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string hex(std::string_view bytes) {
    return lowerHex(bytes);
}

}  // namespace corvalen::FileFacts
