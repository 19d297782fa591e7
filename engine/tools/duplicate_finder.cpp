#include "tools/duplicate_finder.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/io_priority.h"
#include "platform/long_paths.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/file_facts.h"

namespace corvalen::DuplicateFinder {

namespace {

// Hashing is CPU-bound on warm files (SHA-256 runs at about 1.5 GB/s a core with SHA extensions, several
// times slower than the plain reads of other finders) and benefits from several requests in flight on cold
// SSDs.
constexpr unsigned kMaxWorkers = 8;

// Runs body(i) for every task index on a few worker threads (each at the lowest I/O priority) while the
// calling thread relays the progress the bodies report, every kRelayEvery and once all are done. Progress
// values are delivered in increasing order, only on the calling thread and never under the lock. Without
// any worker thread the caller runs the tasks itself.
class Workers {
  public:
    // Often enough for a moving bar; a wake-up for every step read would cost a switch of threads each.
    static constexpr std::chrono::milliseconds kRelayEvery{50};

    explicit Workers(const std::function<void(int64_t)>& progress) : progress_(progress) {}

    // Adds hashed bytes and returns at once; any thread.
    void add(int64_t bytes) {
        std::lock_guard<std::mutex> guard(mutex_);
        hashed_ = addingSaturated(hashed_, bytes);
        changed_ = true;
    }

    void run(size_t count, const std::function<void(size_t)>& body) {
        std::atomic<size_t> next{0};
        const unsigned wanted = static_cast<unsigned>(
            std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers)));
        std::vector<std::jthread> threads;
        running_ = 0;
        for (unsigned i = 0; i < wanted; ++i) {
            try {
                {
                    std::lock_guard<std::mutex> guard(mutex_);
                    ++running_;
                }
                threads.emplace_back([&] {
                    platform::LowIoPriority priority;
                    for (size_t task; (task = next.fetch_add(1)) < count;) body(task);
                    {
                        std::lock_guard<std::mutex> guard(mutex_);
                        --running_;
                    }
                    wake_.notify_one();
                });
            } catch (...) {
                std::lock_guard<std::mutex> guard(mutex_);
                --running_;
                break;
            }
        }
        if (threads.empty()) {
            deliver();
            for (size_t task; (task = next.fetch_add(1)) < count;) {
                body(task);
                deliver();
            }
            return;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait_for(lock, kRelayEvery, [&] { return running_ == 0; });
            if (changed_) {
                changed_ = false;
                const int64_t value = hashed_;
                lock.unlock();
                if (progress_) progress_(value);
                lock.lock();
                continue;
            }
            if (running_ == 0) break;
        }
        lock.unlock();
        threads.clear();  // joins
    }

  private:
    void deliver() {
        int64_t value = 0;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (!changed_) return;
            changed_ = false;
            value = hashed_;
        }
        if (progress_) progress_(value);
    }

    const std::function<void(int64_t)>& progress_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int64_t hashed_ = 0;
    bool changed_ = false;
    unsigned running_ = 0;
};

struct LinkKey {
    uint64_t device;
    uint64_t inode;
    bool operator==(const LinkKey&) const = default;
};
struct LinkKeyHash {
    size_t operator()(const LinkKey& key) const noexcept {
        return std::hash<uint64_t>{}(static_cast<uint64_t>(key.device) * 0x9E3779B97F4A7C15ULL ^ key.inode);
    }
};

using Key = FileFacts::IdentityKey;
using Digest = DuplicateCache::Digest;

// A hash of one stage: the digest (when `found`) and whether the file was read for it.
struct StageHash {
    Digest digest;
    bool found = false;
    bool read = false;
};

// The identity key of a file as its listing saw it (FileFacts::identity of that status).
Key listedIdentity(const ListedFile& file) {
    return Key{static_cast<int64_t>(file.status->device),
               file.status->inode,
               file.size,
               file.modified,
               file.status->modifiedNanoseconds,
               file.status->changed,
               file.status->changedNanoseconds};
}

// The files of the same-size groups, numbered densely ("members"), so that what each stage learns of them
// is held in arrays of their number rather than of every listed file: a repeated search touches little
// fresh memory, which is much of its cost.
struct Members {
    std::vector<size_t> file;  // index into the listed files, per member
    // The device and inode the search's own look found, of files listed without their status.
    std::unordered_map<size_t, FileFacts::FileId> looked;
    // The identity keys the search took itself, of members listed without their status (taken again at
    // each stage); the others' keys are their listing's.
    std::unordered_map<uint32_t, std::optional<Key>> taken;

    std::optional<Key> key(uint32_t member, const std::vector<ListedFile>& files) const {
        const ListedFile& listed = files[file[member]];
        if (listed.status) return listedIdentity(listed);
        auto found = taken.find(member);
        return found == taken.end() ? std::nullopt : found->second;
    }

    // The file a member's path named when it was listed: the only one read for it, however the path leads
    // by now.
    std::optional<FileFacts::FileId> id(uint32_t member, const std::vector<ListedFile>& files) const {
        const ListedFile& listed = files[file[member]];
        if (listed.status) return FileFacts::FileId{listed.status->device, listed.status->inode};
        auto found = looked.find(file[member]);
        return found == looked.end() ? std::nullopt : std::optional(found->second);
    }
};

// The hashes of `kind` that the cache holds for the members of `groups` go into `results` (marked used in
// the cache); the groups of the members left to hash are returned. Each file is looked up by its identity
// key as its listing took it, or, listed without its status, as taken now (a key from an earlier stage
// could serve the hash of a file that has changed since); the key is kept for storing what is computed
// next. Looked up on the calling thread: a repeated search then starts no workers at all.
std::vector<std::vector<uint32_t>> servedByCache(DuplicateCache* cache, DuplicateCache::Kind kind,
                                                 const std::vector<ListedFile>& files,
                                                 const std::vector<std::vector<uint32_t>>& groups,
                                                 Members& members, std::vector<StageHash>& results) {
    if (!cache) return groups;
    for (const auto& group : groups) {
        for (uint32_t member : group) {
            const ListedFile& file = files[members.file[member]];
            if (file.status) continue;
            struct stat st {};
            std::optional<Key> key = platform::lstatAnyLength(file.path.c_str(), &st) == 0
                                         ? FileFacts::identityKey(st)
                                         : std::nullopt;
            // Another file at the path by now is not the one listed: the cache must not serve its hash.
            if (const auto id = members.id(member, files);
                key && (!id || static_cast<uint64_t>(key->device) != id->device || key->inode != id->inode))
                key.reset();
            members.taken[member] = key;
        }
    }
    // Up to the whole-file limit the sampled hash is the full SHA-256: a file's hash of the other kind
    // serves.
    const bool interchangeable = kind != DuplicateCache::Kind::fingerprint;
    const DuplicateCache::Kind other =
        kind == DuplicateCache::Kind::sampled ? DuplicateCache::Kind::full : DuplicateCache::Kind::sampled;
    std::vector<std::vector<uint32_t>> left;
    std::vector<uint32_t> rest;
    for (const auto& group : groups) {
        rest.clear();
        for (uint32_t member : group) {
            std::optional<Digest> digest;
            if (auto key = members.key(member, files)) {
                digest = cache->stored(kind, *key);
                if (!digest && interchangeable &&
                    files[members.file[member]].size <= FileFacts::kWholeFileLimit)
                    digest = cache->stored(other, *key);
            }
            if (digest) {
                results[member].digest = *digest;
                results[member].found = true;
                continue;
            }
            rest.push_back(member);
        }
        if (!rest.empty()) left.push_back(rest);
    }
    return left;
}

// Hashes the members of one batch with compute(paths, identities), which gives one digest per file and
// each file's identity key once read, into `results`; a computed hash is stored in the cache only when the
// file read is the one the lookup saw, unchanged: its key then was the key now.
template <typename Compute>
void computeBatch(DuplicateCache* cache, DuplicateCache::Kind kind, const std::vector<ListedFile>& files,
                  const Members& members, const std::vector<uint32_t>& batch, std::vector<StageHash>& results,
                  const Compute& compute) {
    std::vector<FileFacts::SizedPath> paths;
    paths.reserve(batch.size());
    for (uint32_t member : batch) {
        const ListedFile& file = files[members.file[member]];
        paths.push_back({file.path, file.size, file.status.has_value(), members.id(member, files)});
    }
    std::vector<std::optional<Key>> read;
    std::vector<std::optional<Digest>> computed = compute(paths, cache ? &read : nullptr);
    for (size_t j = 0; j < batch.size(); ++j) {
        const uint32_t member = batch[j];
        StageHash& result = results[member];
        result.read = true;
        result.found = computed[j].has_value();
        if (!computed[j]) continue;
        result.digest = *computed[j];
        if (!cache || !read[j]) continue;
        if (auto key = members.key(member, files); key && read[j] == key)
            cache->store(kind, *key, *computed[j]);
    }
}

// The work of a stage: its groups packed into batches of files hashed together. A group stays in one batch
// where it fits (its files may share work); small groups of similar sizes share a batch, so that its steps
// have several families to hash at once, up to a cost that keeps the batches many enough to spread over
// the workers. Costliest batches first, so that the long ones do not start last.
std::vector<std::vector<uint32_t>> batchesOf(std::vector<std::vector<uint32_t>> groups,
                                             const std::function<int64_t(uint32_t)>& sizeOf,
                                             const std::function<int64_t(uint32_t)>& cost) {
    constexpr int64_t kBatchCost = 192 * 1'048'576;
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const auto& a, const auto& b) { return sizeOf(a.front()) > sizeOf(b.front()); });
    std::vector<std::pair<int64_t, std::vector<uint32_t>>> batches;
    std::pair<int64_t, std::vector<uint32_t>> open;
    const auto close = [&] {
        if (!open.second.empty()) batches.push_back(std::move(open));
        open = {};
    };
    for (const auto& group : groups) {
        for (size_t first = 0; first < group.size(); first += FileFacts::kHashedTogether) {
            const size_t end = std::min(group.size(), first + FileFacts::kHashedTogether);
            int64_t total = 0;
            for (size_t i = first; i < end; ++i) total = addingSaturated(total, cost(group[i]));
            if (open.second.size() + (end - first) > FileFacts::kHashedTogether ||
                (!open.second.empty() && addingSaturated(open.first, total) > kBatchCost))
                close();
            open.first = addingSaturated(open.first, total);
            open.second.insert(open.second.end(), group.begin() + static_cast<ptrdiff_t>(first),
                               group.begin() + static_cast<ptrdiff_t>(end));
        }
    }
    close();
    std::stable_sort(batches.begin(), batches.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<uint32_t>> result;
    result.reserve(batches.size());
    for (auto& batch : batches) result.push_back(std::move(batch.second));
    return result;
}

// A listed file that takes part, with its listed size.
struct Candidate {
    int64_t size;
    size_t file;
};

// Sorts by size, keeping the given order within a size: a radix sort over the bytes the sizes differ in (the
// comparison sort took 3-5 ms of the calling thread for 40,000 files, this under 1 ms).
void sortBySize(std::vector<Candidate>& candidates) {
    if (candidates.size() < 2) return;
    const auto [least, most] =
        std::minmax_element(candidates.begin(), candidates.end(),
                            [](const Candidate& a, const Candidate& b) { return a.size < b.size; });
    const uint64_t base = static_cast<uint64_t>(least->size);
    const uint64_t range = static_cast<uint64_t>(most->size) - base;
    std::vector<Candidate> other(candidates.size());
    for (unsigned shift = 0; shift < 64 && (range >> shift) != 0; shift += 8) {
        const auto digit = [&](const Candidate& c) {
            return static_cast<size_t>(((static_cast<uint64_t>(c.size) - base) >> shift) & 0xFF);
        };
        std::array<size_t, 257> starts{};
        for (const Candidate& c : candidates) ++starts[digit(c) + 1];
        for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
        for (const Candidate& c : candidates) other[starts[digit(c)]++] = c;
        candidates.swap(other);
    }
}

struct DigestHash {
    size_t operator()(const Digest& digest) const noexcept {
        size_t value;
        std::memcpy(&value, digest.data(), sizeof value);  // already uniform
        return value;
    }
};

// Groups `group`'s members by the digests found for them, in first-seen order, keeping the buckets of two
// or more.
std::vector<std::pair<Digest, std::vector<uint32_t>>> bucketsOfTwoOrMore(
    const std::vector<uint32_t>& group, const std::vector<StageHash>& hashes) {
    std::vector<std::pair<Digest, std::vector<uint32_t>>> buckets;
    // Most groups are a pair of files: compared directly.
    if (group.size() == 2) {
        const StageHash& a = hashes[group[0]];
        const StageHash& b = hashes[group[1]];
        if (a.found && b.found && a.digest == b.digest) buckets.push_back({a.digest, group});
        return buckets;
    }
    // A few files: the buckets found so far are searched rather than a map of them built.
    const bool few = group.size() <= 16;
    std::unordered_map<Digest, size_t, DigestHash> index;
    for (uint32_t member : group) {
        const StageHash& hash = hashes[member];
        if (!hash.found) continue;
        const auto known = [&](const auto& bucket) { return bucket.first == hash.digest; };
        const size_t at =
            few ? static_cast<size_t>(std::find_if(buckets.begin(), buckets.end(), known) - buckets.begin())
                : index.emplace(hash.digest, buckets.size()).first->second;
        if (at == buckets.size()) buckets.push_back({hash.digest, {}});
        buckets[at].second.push_back(member);
    }
    std::erase_if(buckets, [](const auto& bucket) { return bucket.second.size() < 2; });
    return buckets;
}

// Whether files on the file system holding `path` may share their blocks (reflink clones), so that what
// moving one frees must be asked of its extents; else what it frees is its allocated blocks. Asked once a
// file system.
class ExtentSharing {
  public:
    bool mayShare(uint64_t device, const std::string& path) {
        for (const auto& [known, answer] : known_)
            if (known == device) return answer;
        const bool answer = FileFacts::mayShareExtents(path);
        known_.emplace_back(device, answer);
        return answer;
    }

  private:
    std::vector<std::pair<uint64_t, bool>> known_;
};

}  // namespace

std::vector<DuplicateGroup> find(const std::vector<ListedFile>& files, const std::optional<std::string>& home,
                                 int64_t minimum, bool fullHash, DuplicateCache* cache,
                                 const CancelToken& cancel, DuplicateStats& stats,
                                 const std::function<void(const DuplicateProgress&)>& progress,
                                 const std::function<void()>& betweenStages) {
    platform::LowIoPriority priority;

    // Listing pass: the candidates with their listed sizes, in listed order.
    std::vector<Candidate> candidates;
    candidates.reserve(files.size());  // growing it would touch twice the fresh memory
    std::unordered_set<LinkKey, LinkKeyHash> seen;
    Members members;
    for (size_t i = 0; i < files.size(); ++i) {
        const ListedFile& file = files[i];
        if (file.size < minimum) continue;
        if (home && !isUserFile(file.path, *home)) continue;
        // The listing's status where it took one, so that a listed folder is not asked again.
        ListedStatus status;
        if (file.status) {
            status = *file.status;
        } else {
            struct stat st {};
            if (platform::lstatAnyLength(file.path.c_str(), &st) != 0) continue;
            status = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                      multipliedSaturated(static_cast<int64_t>(st.st_blocks), 512)};
            status.links = static_cast<uint64_t>(st.st_nlink);
        }
        // A file of one link is reached by one path only: only the others can be met twice.
        if (status.links != 1 && !seen.insert({status.device, status.inode}).second) continue;
        // Sparse (allocated less than half its size): never read. The status just taken serves, as a second
        // lstat a moment later would only tell the same.
        if (status.allocated < file.size / 2) continue;
        if (!file.status) members.looked.emplace(i, FileFacts::FileId{status.device, status.inode});
        candidates.push_back({file.size, i});
    }
    // The same-size groups, each in listed order, the groups in the order their first file was listed.
    sortBySize(candidates);
    struct Run {
        size_t first, start, end;  // first file; the run in candidates
        bool operator<(const Run& other) const { return first < other.first; }
    };
    std::vector<Run> runs;
    size_t sameSizeCount = 0;
    std::unordered_set<LinkKey, LinkKeyHash> runSeen;
    for (size_t at = 0; at < candidates.size();) {
        size_t end = at + 1;
        while (end < candidates.size() && candidates[end].size == candidates[at].size) ++end;
        if (end - at >= 2) {
            // Two paths of one file share its size: whatever its link count (a file of one link is met twice
            // through a bind mount or a linked folder), the first listed stands for it.
            size_t kept = at;
            runSeen.clear();
            for (size_t k = at; k < end; ++k) {
                const size_t i = candidates[k].file;
                const ListedFile& file = files[i];
                const auto looked = members.looked.find(i);
                const LinkKey key = file.status ? LinkKey{file.status->device, file.status->inode}
                                                : LinkKey{looked->second.device, looked->second.inode};
                if (runSeen.insert(key).second) candidates[kept++] = candidates[k];
            }
            if (kept - at >= 2) {
                runs.push_back({candidates[at].file, at, kept});
                sameSizeCount += kept - at;
            }
        }
        at = end;
    }
    std::sort(runs.begin(), runs.end());
    members.file.reserve(sameSizeCount);
    std::vector<std::vector<uint32_t>> bySize;
    bySize.reserve(runs.size());
    for (const Run& run : runs) {
        std::vector<uint32_t>& group = bySize.emplace_back();
        group.reserve(run.end - run.start);
        for (size_t k = run.start; k < run.end; ++k) {
            group.push_back(static_cast<uint32_t>(members.file.size()));
            members.file.push_back(candidates[k].file);
        }
    }
    const int64_t candidateCount = static_cast<int64_t>(candidates.size());
    std::vector<Candidate>().swap(candidates);
    const int64_t sameSize = static_cast<int64_t>(members.file.size());
    stats.setListing(candidateCount, sameSize);
    if (bySize.empty()) return {};
    const auto sizeOf = [&](uint32_t member) { return files[members.file[member]].size; };

    std::atomic<bool> cancelled{false};
    const std::function<void(int64_t)> noProgress;
    using Paths = std::vector<FileFacts::SizedPath>;
    using Identities = std::vector<std::optional<Key>>;

    // Fingerprint stage, over every file of the same-size groups whose fingerprint would not cover the whole
    // file: the others go straight to the content stage, which then reads them once.
    if (cancel.isCancelled()) return {};
    std::vector<std::vector<uint32_t>> fingerprinted;
    for (const auto& group : bySize)
        if (sizeOf(group.front()) > kFingerprintCap) fingerprinted.push_back(group);
    std::vector<StageHash> fingerprints(fingerprinted.empty() ? 0 : members.file.size());
    auto left =
        servedByCache(cache, DuplicateCache::Kind::fingerprint, files, fingerprinted, members, fingerprints);
    auto tasks =
        batchesOf(left, sizeOf, [&](uint32_t member) { return std::min(sizeOf(member), kFingerprintCap); });
    Workers(noProgress).run(tasks.size(), [&](size_t task) {
        if (cancel.isCancelled()) {
            cancelled = true;
            return;
        }
        computeBatch(cache, DuplicateCache::Kind::fingerprint, files, members, tasks[task], fingerprints,
                     [&](const Paths& paths, Identities* read) {
                         return FileFacts::fingerprintDigests(paths, cancel, read);
                     });
    });
    // A token set while the stage ran ends the search even when no task saw it.
    if (cancelled || cancel.isCancelled()) return {};
    std::vector<std::vector<uint32_t>> survivors;
    survivors.reserve(bySize.size());
    for (auto& group : bySize) {
        if (sizeOf(group.front()) <= kFingerprintCap) {
            survivors.push_back(std::move(group));
            continue;
        }
        for (uint32_t member : group) {
            const StageHash& result = fingerprints[member];
            if (result.found)
                stats.addFingerprinted(result.read ? std::min(sizeOf(member), kFingerprintCap) : 0);
        }
        for (auto& bucket : bucketsOfTwoOrMore(group, fingerprints))
            survivors.push_back(std::move(bucket.second));
    }
    std::vector<std::vector<uint32_t>>().swap(bySize);
    std::vector<StageHash>().swap(fingerprints);

    // Content stage. Files the cache serves advance the progress by their whole share at once.
    const auto share = [&](int64_t size) { return fullHash ? size : std::min(size, kSampledCap); };
    int64_t total = 0;
    for (const auto& survivor : survivors)
        for (uint32_t member : survivor) total = addingSaturated(total, share(sizeOf(member)));
    const DuplicateCache::Kind kind = fullHash ? DuplicateCache::Kind::full : DuplicateCache::Kind::sampled;
    std::vector<StageHash> hashes(members.file.size());
    if (betweenStages) betweenStages();
    left = servedByCache(cache, kind, files, survivors, members, hashes);
    tasks = batchesOf(left, sizeOf, [&](uint32_t member) { return share(sizeOf(member)); });
    const std::function<void(int64_t)> relay = [&](int64_t hashed) {
        if (progress) progress(DuplicateProgress{hashed, total, std::nullopt});
    };
    Workers workers(relay);
    int64_t served = 0;
    for (const auto& survivor : survivors) {
        for (uint32_t member : survivor) {
            if (!hashes[member].found) continue;
            served = addingSaturated(served, share(sizeOf(member)));
            stats.addFullyRead(0);
        }
    }
    if (served > 0) workers.add(served);
    workers.run(tasks.size(), [&](size_t task) {
        if (cancel.isCancelled()) {
            cancelled = true;
            return;
        }
        const auto& batch = tasks[task];
        if (fullHash) {
            std::vector<int64_t> readForFile(batch.size(), 0);
            computeBatch(cache, kind, files, members, batch, hashes,
                         [&](const Paths& paths, Identities* read) {
                             return FileFacts::sha256Digests(
                                 paths, cancel,
                                 [&](size_t j, int64_t n) {
                                     readForFile[j] = addingSaturated(readForFile[j], n);
                                     workers.add(n);
                                 },
                                 read);
                         });
            for (size_t j = 0; j < batch.size(); ++j) {
                const int64_t rest = subtractingSaturated(sizeOf(batch[j]), readForFile[j]);
                if (rest >= 1) workers.add(rest);
                // A cancellation seen between the blocks of the hash ends the search too.
                if (!hashes[batch[j]].found && cancel.isCancelled()) cancelled = true;
            }
        } else {
            computeBatch(cache, kind, files, members, batch, hashes,
                         [&](const Paths& paths, Identities* read) {
                             return FileFacts::sampledDigests(paths, cancel, read);
                         });
            for (uint32_t member : batch) workers.add(share(sizeOf(member)));
        }
        for (uint32_t member : batch)
            if (hashes[member].found) stats.addFullyRead(share(sizeOf(member)));
    });
    if (cancelled || cancel.isCancelled()) return {};

    std::vector<DuplicateGroup> groups;
    struct Place {
        size_t group, position;
        uint32_t member;
    };
    std::vector<Place> asked;  // copies whose freed bytes must be asked of the file
    ExtentSharing sharing;
    for (const auto& survivor : survivors) {
        for (auto& [digest, bucket] : bucketsOfTwoOrMore(survivor, hashes)) {
            DuplicateGroup group;
            group.hash = DuplicateCache::text(digest);
            group.size = sizeOf(bucket.front());
            group.verified = fullHash || group.size <= FileFacts::kWholeFileLimit;
            group.files.reserve(bucket.size());
            for (uint32_t member : bucket) {
                const ListedFile& file = files[members.file[member]];
                DuplicateGroup::File copy{file.path, file.modified, file.size};
                // A copy with another hard link (outside the set: links inside it were left out above) frees
                // nothing when it goes; one of a single link frees its blocks, unless clones may share them.
                if (file.status && file.status->links > 1) {
                    copy.privateSize = 0;
                    copy.linked = true;
                } else if (file.status && file.status->links == 1 &&
                           !sharing.mayShare(file.status->device, file.path)) {
                    copy.privateSize = file.status->allocated;
                } else {
                    asked.push_back({groups.size(), group.files.size(), member});
                }
                group.files.push_back(std::move(copy));
            }
            groups.push_back(std::move(group));
        }
    }
    // One open and extent map per copy that needs it: spread over the workers too.
    Workers(noProgress).run(asked.size(), [&](size_t i) {
        auto& copy = groups[asked[i].group].files[asked[i].position];
        const ListedFile& file = files[members.file[asked[i].member]];
        if (auto freeable =
                FileFacts::freeable(copy.path, file.status.has_value(), members.id(asked[i].member, files))) {
            copy.privateSize = freeable->bytes;
            copy.linked = freeable->linked;
        }
    });
    std::vector<std::pair<int64_t, size_t>> order;
    order.reserve(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) order.emplace_back(groups[i].reclaimable(), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<DuplicateGroup> sorted;
    sorted.reserve(groups.size());
    for (const auto& [reclaimable, i] : order) sorted.push_back(std::move(groups[i]));
    return sorted;
}

bool isUserFile(std::string_view path, std::string_view home) {
    if (path.size() <= home.size() || !path.starts_with(home) || path[home.size()] != '/') return false;
    const std::string_view rest = path.substr(home.size() + 1);
    if (rest.starts_with("Library/") || rest.starts_with(".")) return false;
    auto components = pathComponents(rest);
    if (!components.empty()) components.pop_back();
    for (std::string_view folder : components) {
        if (folder.starts_with(".") || folder.ends_with(".app") || folder.ends_with(".photoslibrary") ||
            folder.ends_with(".bundle") || folder == "node_modules")
            return false;
    }
    return true;
}

std::vector<std::string> confirmed(const std::string& keeper, const std::vector<std::string>& extras,
                                   const CancelToken& cancel) {
    platform::LowIoPriority priority;
    std::vector<std::string> same;
    for (const auto& extra : extras) {
        if (extra == keeper) continue;
        if (FileFacts::identicalCopies(keeper, extra, cancel)) same.push_back(extra);
    }
    return same;
}

}  // namespace corvalen::DuplicateFinder
