#include "tools/duplicate_finder.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/io_priority.h"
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

// A hash of one stage: the text (absent on failure) and whether the file was read for it.
struct StageHash {
    std::optional<std::string> text;
    bool read = false;
};

// The identity key of a file as its listing saw it (FileFacts::identity of that status).
std::optional<std::string> listedIdentity(const ListedFile& file) {
    struct stat st {};
    st.st_mode = S_IFREG;
    st.st_dev = static_cast<dev_t>(file.status->device);
    st.st_ino = static_cast<ino_t>(file.status->inode);
    st.st_size = static_cast<off_t>(file.size);
    st.st_mtim = {static_cast<time_t>(file.modified), static_cast<long>(file.status->modifiedNanoseconds)};
    st.st_ctim = {static_cast<time_t>(file.status->changed),
                  static_cast<long>(file.status->changedNanoseconds)};
    return FileFacts::identity(st);
}

// The hashes of `kind` that the cache holds for the members of `groups` (indexes into `files`) go into
// `results` (marked used in the cache); the groups of the files left to hash are returned. Each file is
// looked up by its identity key as its listing took it, or, listed without its status, as taken now (a key
// from an earlier stage could serve the hash of a file that has changed since); the key is kept in `keys`
// for storing what is computed next. Looked up on the calling thread: a repeated search then starts no
// workers at all.
std::vector<std::vector<size_t>> servedByCache(DuplicateCache* cache, DuplicateCache::Kind kind,
                                               const std::vector<ListedFile>& files,
                                               const std::vector<std::vector<size_t>>& groups,
                                               std::vector<std::optional<std::string>>& keys,
                                               std::vector<StageHash>& results) {
    if (!cache) return groups;
    // Up to the whole-file limit the sampled hash is the full SHA-256: a file's hash of the other kind
    // serves.
    const bool interchangeable = kind != DuplicateCache::Kind::fingerprint;
    const DuplicateCache::Kind other =
        kind == DuplicateCache::Kind::sampled ? DuplicateCache::Kind::full : DuplicateCache::Kind::sampled;
    std::vector<std::vector<size_t>> left;
    for (const auto& group : groups) {
        std::vector<size_t> rest;
        for (size_t member : group) {
            const ListedFile& file = files[member];
            if (!file.status) {
                keys[member] = FileFacts::identity(file.path);
            } else if (!keys[member]) {
                keys[member] = listedIdentity(file);
            }
            std::optional<std::string> text;
            if (keys[member]) {
                text = cache->stored(kind, *keys[member]);
                if (!text && interchangeable && file.size <= FileFacts::kWholeFileLimit)
                    text = cache->stored(other, *keys[member]);
            }
            if (text) {
                results[member].text = std::move(text);
                continue;
            }
            rest.push_back(member);
        }
        if (!rest.empty()) left.push_back(std::move(rest));
    }
    return left;
}

// Hashes the files of one batch (indexes into `files`) with compute(paths, identities), which gives one
// result per file and each file's identity key once read, into `results`; a computed hash is stored in the
// cache only when the file read is the one the lookup saw, unchanged: its key then was the key now.
template <typename Compute>
void computeBatch(DuplicateCache* cache, DuplicateCache::Kind kind, const std::vector<ListedFile>& files,
                  const std::vector<std::optional<std::string>>& keys, const std::vector<size_t>& batch,
                  std::vector<StageHash>& results, const Compute& compute) {
    std::vector<FileFacts::SizedPath> paths;
    paths.reserve(batch.size());
    for (size_t member : batch)
        paths.push_back({files[member].path, files[member].size, files[member].status.has_value()});
    std::vector<std::optional<std::string>> read;
    std::vector<std::optional<std::string>> computed = compute(paths, cache ? &read : nullptr);
    for (size_t j = 0; j < batch.size(); ++j) {
        const size_t member = batch[j];
        results[member] = {std::move(computed[j]), true};
        if (cache && results[member].text && keys[member] && read[j] == keys[member])
            cache->store(kind, *keys[member], *results[member].text);
    }
}

// The work of a stage: its groups packed into batches of files hashed together. A group stays in one batch
// where it fits (its files may share work); small groups of similar sizes share a batch, so that its steps
// have several families to hash at once, up to a cost that keeps the batches many enough to spread over
// the workers. Costliest batches first, so that the long ones do not start last.
std::vector<std::vector<size_t>> batchesOf(std::vector<std::vector<size_t>> groups,
                                           const std::vector<ListedFile>& files,
                                           const std::function<int64_t(size_t)>& cost) {
    constexpr int64_t kBatchCost = 192 * 1'048'576;
    std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
        return files[a.front()].size > files[b.front()].size;
    });
    std::vector<std::pair<int64_t, std::vector<size_t>>> batches;
    std::pair<int64_t, std::vector<size_t>> open;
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
    std::vector<std::vector<size_t>> result;
    result.reserve(batches.size());
    for (auto& batch : batches) result.push_back(std::move(batch.second));
    return result;
}

// Groups `members` (indexes into `files`) by the texts given for them, in first-seen order, keeping the
// buckets of two or more.
std::vector<std::pair<std::string, std::vector<size_t>>> bucketsOfTwoOrMore(
    const std::vector<size_t>& members, const std::vector<StageHash>& hashes) {
    std::vector<std::pair<std::string, std::vector<size_t>>> buckets;
    std::unordered_map<std::string_view, size_t> index;
    for (size_t member : members) {
        const auto& text = hashes[member].text;
        if (!text) continue;
        auto [it, added] = index.emplace(*text, buckets.size());
        if (added) buckets.push_back({*text, {}});
        buckets[it->second].second.push_back(member);
    }
    std::erase_if(buckets, [](const auto& bucket) { return bucket.second.size() < 2; });
    return buckets;
}

}  // namespace

std::vector<DuplicateGroup> find(const std::vector<ListedFile>& files, const std::optional<std::string>& home,
                                 int64_t minimum, bool fullHash, DuplicateCache* cache,
                                 const CancelToken& cancel, DuplicateStats& stats,
                                 const std::function<void(const DuplicateProgress&)>& progress,
                                 const std::function<void()>& betweenStages) {
    platform::LowIoPriority priority;

    // Listing pass: the candidates, bucketed by listed size in first-seen order.
    std::vector<size_t> candidates;
    std::unordered_set<LinkKey, LinkKeyHash> seen;
    std::unordered_map<int64_t, size_t> sizeIndex;
    std::vector<std::vector<size_t>> bySize;
    std::vector<std::optional<std::string>> keys(files.size());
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
            if (::lstat(file.path.c_str(), &st) != 0) continue;
            status = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                      multipliedSaturated(static_cast<int64_t>(st.st_blocks), 512)};
        }
        if (!seen.insert({status.device, status.inode}).second) continue;
        // Sparse (allocated less than half its size): never read. The status just taken serves, as a second
        // lstat a moment later would only tell the same.
        if (status.allocated < file.size / 2) continue;
        candidates.push_back(i);
        auto [it, added] = sizeIndex.emplace(file.size, bySize.size());
        if (added) bySize.emplace_back();
        bySize[it->second].push_back(i);
    }
    std::erase_if(bySize, [](const auto& group) { return group.size() < 2; });
    int64_t sameSize = 0;
    for (const auto& group : bySize) sameSize += static_cast<int64_t>(group.size());
    stats.setListing(static_cast<int64_t>(candidates.size()), sameSize);
    if (bySize.empty()) return {};

    std::atomic<bool> cancelled{false};
    const std::function<void(int64_t)> noProgress;
    using Paths = std::vector<FileFacts::SizedPath>;
    using Identities = std::vector<std::optional<std::string>>;

    // Fingerprint stage, over every file of the same-size groups whose fingerprint would not cover the whole
    // file: the others go straight to the content stage, which then reads them once.
    if (cancel.isCancelled()) return {};
    std::vector<std::vector<size_t>> fingerprinted;
    for (const auto& group : bySize)
        if (files[group.front()].size > kFingerprintCap) fingerprinted.push_back(group);
    std::vector<StageHash> fingerprints(files.size());
    auto left =
        servedByCache(cache, DuplicateCache::Kind::fingerprint, files, fingerprinted, keys, fingerprints);
    auto tasks = batchesOf(left, files, [&](size_t i) { return std::min(files[i].size, kFingerprintCap); });
    Workers(noProgress).run(tasks.size(), [&](size_t task) {
        if (cancel.isCancelled()) {
            cancelled = true;
            return;
        }
        computeBatch(cache, DuplicateCache::Kind::fingerprint, files, keys, tasks[task], fingerprints,
                     [&](const Paths& paths, Identities* read) {
                         return FileFacts::fingerprintEach(paths, cancel, read);
                     });
    });
    // A token set while the stage ran ends the search even when no task saw it.
    if (cancelled || cancel.isCancelled()) return {};
    std::vector<std::vector<size_t>> survivors;
    for (const auto& group : bySize) {
        if (files[group.front()].size <= kFingerprintCap) {
            survivors.push_back(group);
            continue;
        }
        for (size_t member : group) {
            const StageHash& result = fingerprints[member];
            if (result.text)
                stats.addFingerprinted(result.read ? std::min(files[member].size, kFingerprintCap) : 0);
        }
        for (auto& bucket : bucketsOfTwoOrMore(group, fingerprints))
            survivors.push_back(std::move(bucket.second));
    }

    // Content stage. Files the cache serves advance the progress by their whole share at once.
    const auto share = [&](int64_t size) { return fullHash ? size : std::min(size, kSampledCap); };
    int64_t total = 0;
    for (const auto& survivor : survivors)
        for (size_t member : survivor) total = addingSaturated(total, share(files[member].size));
    const DuplicateCache::Kind kind = fullHash ? DuplicateCache::Kind::full : DuplicateCache::Kind::sampled;
    std::vector<StageHash> hashes(files.size());
    if (betweenStages) betweenStages();
    left = servedByCache(cache, kind, files, survivors, keys, hashes);
    tasks = batchesOf(left, files, [&](size_t i) { return share(files[i].size); });
    const std::function<void(int64_t)> relay = [&](int64_t hashed) {
        if (progress) progress(DuplicateProgress{hashed, total, std::nullopt});
    };
    Workers workers(relay);
    int64_t served = 0;
    for (const auto& survivor : survivors) {
        for (size_t member : survivor) {
            if (!hashes[member].text) continue;
            served = addingSaturated(served, share(files[member].size));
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
            computeBatch(cache, kind, files, keys, batch, hashes, [&](const Paths& paths, Identities* read) {
                return FileFacts::sha256Each(
                    paths, cancel,
                    [&](size_t j, int64_t n) {
                        readForFile[j] = addingSaturated(readForFile[j], n);
                        workers.add(n);
                    },
                    read);
            });
            for (size_t j = 0; j < batch.size(); ++j) {
                const int64_t rest = subtractingSaturated(files[batch[j]].size, readForFile[j]);
                if (rest >= 1) workers.add(rest);
                // A cancellation seen between the blocks of the hash ends the search too.
                if (!hashes[batch[j]].text && cancel.isCancelled()) cancelled = true;
            }
        } else {
            computeBatch(cache, kind, files, keys, batch, hashes, [&](const Paths& paths, Identities* read) {
                return FileFacts::sampledHashEach(paths, cancel, read);
            });
            for (size_t member : batch) workers.add(share(files[member].size));
        }
        for (size_t member : batch)
            if (hashes[member].text) stats.addFullyRead(share(files[member].size));
    });
    if (cancelled || cancel.isCancelled()) return {};

    std::vector<DuplicateGroup> groups;
    struct Place {
        size_t group, position, member;
    };
    std::vector<Place> places;  // of each copy, for its private size
    for (const auto& survivor : survivors) {
        for (auto& [hash, members] : bucketsOfTwoOrMore(survivor, hashes)) {
            DuplicateGroup group;
            group.hash = hash;
            group.size = files[members.front()].size;
            group.verified = fullHash || group.size <= FileFacts::kWholeFileLimit;
            for (size_t member : members) {
                const ListedFile& file = files[member];
                places.push_back({groups.size(), group.files.size(), member});
                group.files.push_back({file.path, file.modified, file.size});
            }
            groups.push_back(std::move(group));
        }
    }
    // One open and extent map per copy: spread over the workers too, as a search served by the cache does
    // little else. A copy with another hard link (outside the set: links inside it were left out above)
    // frees nothing when it goes.
    Workers(noProgress).run(places.size(), [&](size_t i) {
        auto& copy = groups[places[i].group].files[places[i].position];
        if (auto freeable = FileFacts::freeable(copy.path, files[places[i].member].status.has_value())) {
            copy.privateSize = freeable->bytes;
            copy.linked = freeable->linked;
        }
    });
    std::vector<std::pair<int64_t, size_t>> order;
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
