#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/projections.h"
#include "fixtures/temp_dir.h"
#include "fixtures/units.h"
#include "platform/io_priority.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/duplicate_finder.h"
#include "tools/file_facts.h"
#include "tools/link_names.h"

using namespace corvalen;
using namespace corvalen::testing;
using DuplicateFinder::ListedFile;
using DuplicateFinder::ListedStatus;

namespace {

using corvalen::testing::MiB;

std::vector<std::string> relativePaths(const DuplicateFinder::Listing& listing, const std::string& root) {
    std::vector<std::string> paths;
    for (const auto& file : listing.files) paths.push_back(file.path.substr(root.size() + 1));
    std::sort(paths.begin(), paths.end());
    return paths;
}

ListedFile listed(const std::string& path, int64_t modified = 1000) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return {path, st.st_size, modified, std::nullopt};
}

std::string flipped(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    return bytes;
}

// Lets this process's data (its heap and other private writable memory) grow by at most `bytes` from here
// on: an allocation beyond fails (std::bad_alloc). For a forked child.
bool limitDataGrowth(int64_t bytes) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("VmData:")) continue;
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max =
            static_cast<rlim_t>(std::stoll(line.substr(7))) * 1024 + static_cast<rlim_t>(bytes);
        return ::setrlimit(RLIMIT_DATA, &limit) == 0;
    }
    return false;
}

std::vector<std::vector<std::string>> pathSets(const std::vector<DuplicateGroup>& groups) {
    std::vector<std::vector<std::string>> sets;
    for (const auto& group : groups) sets.push_back(projected(group.files, &DuplicateGroup::File::path));
    return sets;
}

struct Search {
    DuplicateStats stats;
    std::vector<DuplicateProgress> progress;
    std::vector<DuplicateGroup> run(const std::vector<ListedFile>& files, bool fullHash = false,
                                    DuplicateCache* cache = nullptr, int64_t minimum = 1,
                                    const std::optional<std::string>& home = std::nullopt) {
        CancelToken never;
        return DuplicateFinder::find(files, home, minimum, fullHash, cache, never, stats,
                                     [this](const DuplicateProgress& p) { progress.push_back(p); });
    }
};

}  // namespace

// ---- Listing ----

TEST(DuplicateListing, PassesOverHiddenPackagedAndForeignPlaces) {
    TempDir dir;
    const std::string home = dir / "home";
    for (const char* path : {"Downloads/a.bin", "Downloads/Setup.APP/inside.bin", "Documents/Library/b.bin",
                             "direct.bin", "Downloads/.hidden.bin", ".config/c.bin",
                             "code/node_modules/p/d.bin", "Library/e.bin", "Pictures/P.photoslibrary/f.bin",
                             "Apps/Tool.app/g.bin", "x/Thing.bundle/h.bin", "x/Kit.framework/i.bin"})
        writeFile(home + "/" + path, std::string(100, 'x'));
    writeFile(home + "/Downloads/small.bin", std::string(99, 'x'));
    ASSERT_EQ(::symlink((home + "/Downloads/a.bin").c_str(), (home + "/link.bin").c_str()), 0);
    ASSERT_EQ(::symlink((home + "/Downloads").c_str(), (home + "/linked-folder").c_str()), 0);
    ASSERT_EQ(::mkfifo((home + "/pipe").c_str(), 0644), 0);

    CancelToken never;
    auto listing = DuplicateFinder::collect(home, home, 100, 400'000, never);
    EXPECT_FALSE(listing.truncated);
    EXPECT_EQ(relativePaths(listing, home),
              (std::vector<std::string>{"Documents/Library/b.bin", "Downloads/Setup.APP/inside.bin",
                                        "Downloads/a.bin", "direct.bin"}));
    for (const auto& file : listing.files) EXPECT_EQ(file.size, 100);

    // The root itself is never tested against the rules.
    auto library = DuplicateFinder::collect(home + "/Library", home, 1, 400'000, never);
    EXPECT_EQ(relativePaths(library, home + "/Library"), std::vector<std::string>{"e.bin"});
}

TEST(DuplicateListing, CountsEveryRegularFileTowardTheBoundAndTheProgress) {
    TempDir dir;
    for (int i = 0; i < 4'001; ++i) writeFile(dir / ("f/" + std::to_string(i)), i == 4'000 ? "large" : "");
    writeFile(dir / "g/only", "");
    CancelToken never;
    struct Case {
        std::string root;
        int64_t limit;
        bool truncated;
        std::vector<int64_t> calls;
    };
    std::vector<Case> cases = {
        {dir / "f", 400'000, false, {2'000, 4'000, 4'001}},
        // Exactly the limit is a complete listing; one file more is cut.
        {dir / "f", 4'001, false, {2'000, 4'000, 4'001}},
        {dir / "f", 4'000, true, {2'000, 4'000}},
        {dir / "g", 400'000, false, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root + " " + std::to_string(c.limit));
        std::vector<int64_t> calls;
        auto listing = DuplicateFinder::collect(c.root, dir.path(), 1, c.limit, never,
                                                [&](int64_t n) { calls.push_back(n); });
        EXPECT_EQ(listing.truncated, c.truncated);
        EXPECT_EQ(calls, c.calls);
        if (!c.truncated) {
            EXPECT_EQ(listing.files.size(), c.root == dir / "g" ? 0u : 1u);
        }
    }

    // The root's own files count as well where its subfolders hold none.
    for (int i = 0; i < 5; ++i) writeFile(dir / ("h/" + std::to_string(i)), "x");
    writeFile(dir / "h/node_modules/p/x", "x");
    std::filesystem::create_directories(dir / "h/empty/inner");
    for (int64_t limit : {3, 5}) {
        SCOPED_TRACE(limit);
        std::vector<int64_t> calls;
        auto listing = DuplicateFinder::collect(dir / "h", dir.path(), 1, limit, never,
                                                [&](int64_t n) { calls.push_back(n); });
        EXPECT_EQ(listing.truncated, limit < 5);
        EXPECT_EQ(static_cast<int64_t>(listing.files.size()), limit);
        EXPECT_EQ(calls, limit < 5 ? std::vector<int64_t>{} : std::vector<int64_t>{5});
    }

    CancelToken cancel;
    auto cancelled = DuplicateFinder::collect(dir / "f", dir.path(), 0, 400'000, cancel,
                                              [&](int64_t) { cancel.cancel(); });
    EXPECT_TRUE(cancelled.files.empty());
    EXPECT_FALSE(cancelled.truncated);

    // Walked on several threads (which run ahead of the one reporting), no count follows the one that
    // cancelled, as in a walk alone. Run a few times: the threads must be ahead for a count to slip out.
    for (int s = 0; s < 12; ++s)
        for (int i = 0; i < 400; ++i)
            writeFile(dir / ("c/one/" + std::to_string(s) + "/" + std::to_string(i)), "");
    for (int run = 0; run < 50; ++run) {
        CancelToken stop;
        std::vector<int64_t> calls;
        auto stopped = DuplicateFinder::collect(dir / "c", dir.path(), 0, 400'000, stop, [&](int64_t n) {
            calls.push_back(n);
            stop.cancel();
        });
        EXPECT_TRUE(stopped.files.empty());
        EXPECT_EQ(calls, std::vector<int64_t>{2'000});
    }
}

// Subfolders are walked side by side; the listing, its bound and its progress are those of one walk alone
// (a walk watched folder by folder goes alone), in walk order, whatever the bound cuts.
// Walked on several threads (a thread that finds others idle hands them folders it has yet to reach), the
// listing is the one walk's, in its order, with its counts and its stop at the limit.
TEST(DuplicateListing, SubfoldersWalkedTogetherListAsOneWalk) {
    TempDir dir;
    int written = 0;
    const auto file = [&](const std::string& path) {
        writeFile(dir / path, std::string(static_cast<size_t>(written++ % 7), 'x'));
    };
    // Several subfolders of unlike sizes.
    for (int i = 0; i < 5; ++i) file("root/top" + std::to_string(i));
    std::string deep = "root/deep";
    for (int level = 0; level < 24; ++level) {
        deep += "/d";
        file(deep + "/f");
    }
    for (const char* folder : {"a", "b", "c/one", "c/two", ".hidden", "node_modules/p", "e"})
        for (int i = 0; i < 900; ++i) file("root/" + std::string(folder) + "/" + std::to_string(i));
    for (int i = 0; i < 5; ++i) file("root/late" + std::to_string(i));
    const int64_t rootTotal = written - 1'800;  // the hidden folder and node_modules are never visited
    // One subfolder holding everything, in folders within folders: the helpers only get work handed over.
    written = 0;
    for (int i = 0; i < 30; ++i) {
        const std::string folder = "single/only/" + std::to_string(i);
        for (int k = 0; k < 40; ++k) file(folder + "/" + std::to_string(k));
        for (int k = 0; k < 40; ++k) file(folder + "/inner/" + std::to_string(k));
        file(folder + "/inner/.hidden/x");
    }
    const int64_t singleTotal = written - 30;

    CancelToken never;
    for (const auto& [root, total] :
         {std::pair{dir / "root", rootTotal}, std::pair{dir / "single", singleTotal}}) {
        for (int64_t limit : {int64_t{400'000}, total, total - 1, int64_t{2'500}, int64_t{1}}) {
            SCOPED_TRACE(root + " " + std::to_string(limit));
            std::vector<int64_t> together, alone;
            const auto both = DuplicateFinder::collect(root, dir.path(), 3, limit, never,
                                                       [&](int64_t n) { together.push_back(n); });
            const auto one = DuplicateFinder::collect(
                root, dir.path(), 3, limit, never, [&](int64_t n) { alone.push_back(n); },
                [](const std::string&) {});
            EXPECT_EQ(both.files, one.files);
            EXPECT_EQ(both.truncated, one.truncated);
            EXPECT_EQ(both.truncated, limit < total);
            EXPECT_EQ(together, alone);
        }
        const auto all = DuplicateFinder::collect(root, dir.path(), 0, 400'000, never);
        EXPECT_EQ(static_cast<int64_t>(all.files.size()), total);
    }
}

// A failure on the walk's way (here the progress callback) reaches the caller, as from a walk alone, however
// many threads were walking: none is left waiting for the one that failed.
TEST(DuplicateListing, AFailureDuringTheWalkReachesTheCaller) {
    TempDir dir;
    for (int i = 0; i < 30; ++i)
        for (int k = 0; k < 100; ++k)
            writeFile(dir / ("root/one/" + std::to_string(i) + "/" + std::to_string(k)), "");
    CancelToken never;
    const auto fails = [](int64_t) { throw std::runtime_error("no room"); };
    EXPECT_THROW(DuplicateFinder::collect(dir / "root", dir.path(), 1, 400'000, never, fails),
                 std::runtime_error);
    EXPECT_THROW(DuplicateFinder::collect(dir / "root", dir.path(), 1, 400'000, never, fails,
                                          [](const std::string&) {}),
                 std::runtime_error);
}

// A folder swapped for a link after it was listed: the walk goes on in the folder it listed, reports the
// paths it walked, and never lists what the link leads to.
TEST(DuplicateListing, AFolderSwappedForALinkIsNotFollowed) {
    TempDir dir;
    const std::string root = dir / "home/Documents";
    writeFile(root + "/a/b/inside.bin", std::string(100, 'i'));
    writeFile(dir / "outside/b/secret.bin", std::string(200, 's'));
    CancelToken never;
    bool swapped = false;
    auto listing = DuplicateFinder::collect(
        root, dir / "home", 1, 400'000, never, nullptr, [&](const std::string& folder) {
            if (folder != root + "/a" || swapped) return;
            swapped = true;
            ASSERT_EQ(::rename((root + "/a").c_str(), (dir / "moved").c_str()), 0);
            ASSERT_EQ(::symlink((dir / "outside").c_str(), (root + "/a").c_str()), 0);
        });
    ASSERT_TRUE(swapped);
    ASSERT_EQ(listing.files.size(), 1u);
    // Its status is the walked file's, which the search then need not take again.
    struct stat walked {};
    ASSERT_EQ(::lstat((dir / "moved/b/inside.bin").c_str(), &walked), 0);
    EXPECT_EQ(listing.files[0],
              (ListedFile{root + "/a/b/inside.bin", 100, listing.files[0].modified,
                          ListedStatus{walked.st_dev, walked.st_ino,
                                       static_cast<int64_t>(walked.st_blocks) * 512, walked.st_mtim.tv_nsec,
                                       walked.st_ctim.tv_sec, walked.st_ctim.tv_nsec, walked.st_nlink}}));

    // Deeper than the folders a walk keeps open, each folder is still opened from its parent as listed.
    std::string deep = dir / "deep";
    for (int i = 0; i < 70; ++i) deep += "/d";
    writeFile(deep + "/inside.bin", std::string(100, 'i'));
    std::string parent = dir / "deep";
    for (int i = 0; i < 68; ++i) parent += "/d";
    writeFile(dir / "outside2/d/secret.bin", std::string(200, 's'));
    swapped = false;
    listing = DuplicateFinder::collect(
        dir / "deep", dir / "home", 1, 400'000, never, nullptr, [&](const std::string& folder) {
            if (folder != parent || swapped) return;
            swapped = true;
            ASSERT_EQ(::rename(parent.c_str(), (dir / "moved2").c_str()), 0);
            ASSERT_EQ(::symlink((dir / "outside2").c_str(), parent.c_str()), 0);
        });
    ASSERT_TRUE(swapped);
    EXPECT_EQ(projected(listing.files, &ListedFile::path), std::vector<std::string>{deep + "/inside.bin"});
}

// A walk deeper than the folders it keeps open goes back up to a folder it has let go of through the folder
// it leaves, so a change above it on the way (a rename, a swap for a link) costs it nothing, and neither does
// the folder it leaves being moved elsewhere (the way up is then checked and found by name). Only the folders
// as listed are ever walked, under the paths walked.
TEST(DuplicateListing, DeepFoldersAreWalkedFromTheirParents) {
    enum class Change { renamed, swapped, walkedMoved };
    for (Change change : {Change::renamed, Change::swapped, Change::walkedMoved}) {
        SCOPED_TRACE(static_cast<int>(change));
        TempDir dir;
        std::string parent = dir / "root";
        for (int i = 0; i < 70; ++i) parent += "/d";
        for (const char* child : {"a", "b"})
            writeFile(parent + "/" + child + "/" + child + ".bin", std::string(100, 'x'));
        writeFile(dir / "outside/a/secret.bin", std::string(100, 's'));
        writeFile(dir / "outside/b/secret.bin", std::string(100, 's'));
        const CancelToken never;
        bool changed = false;
        const auto listing = DuplicateFinder::collect(
            dir / "root", dir / "home", 1, 400'000, never, nullptr, [&](const std::string& folder) {
                if (changed || parentPath(folder) != parent) return;
                changed = true;
                switch (change) {
                    case Change::renamed:
                        ASSERT_EQ(::rename(parent.c_str(), (parent + "-renamed").c_str()), 0);
                        break;
                    case Change::swapped:
                        ASSERT_EQ(::rename(parent.c_str(), (dir / "moved").c_str()), 0);
                        ASSERT_EQ(::symlink((dir / "outside").c_str(), parent.c_str()), 0);
                        break;
                    case Change::walkedMoved:
                        ASSERT_EQ(::rename(folder.c_str(), (dir / "moved").c_str()), 0);
                        break;
                }
            });
        ASSERT_TRUE(changed);
        std::vector<std::string> paths = projected(listing.files, &ListedFile::path);
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, (std::vector<std::string>{parent + "/a/a.bin", parent + "/b/b.bin"}));
    }
}

// A chain of folders thousands deep with long names: a walk keeps one path, not one a folder, so it lists the
// file at the bottom in little memory, alone or on several threads (which hand each other the chain).
TEST(DuplicateListing, ADeepChainOfLongNamesIsListedInLittleMemory) {
    TempDir dir;
    const auto run = [&] {
        makeDirs(dir / "root");
        FixtureTree tree(dir / "root");
        const std::string deepest = tree.chain("chain", 2'000, 250, 0);
        tree.file(deepest + "/bottom.bin", 5'000);
        for (int i = 0; i < 600; ++i)
            tree.file("side/" + std::to_string(i % 6) + "/" + std::to_string(i), 10);
        for (bool alone : {true, false}) {
            const int status = runInChild([&] {
                // A path kept a folder would take 2,000 x 250 KB on average.
                if (!limitDataGrowth(128 * MiB)) return 1;
                const CancelToken never;
                const auto listing = DuplicateFinder::collect(
                    dir / "root", dir / "home", 1'000, 400'000, never, nullptr,
                    alone ? [](const std::string&) {} : std::function<void(const std::string&)>());
                if (listing.truncated || listing.files.size() != 1) return 2;
                if (listing.files[0].path != tree / (deepest + "/bottom.bin")) return 3;
                return 0;
            });
            if (status != 0) {
                std::fprintf(stderr, "%s: %d\n", alone ? "alone" : "on several threads", status);
                return 1;
            }
        }
        return 0;
    };
    // On a file system of its own in memory, quick to make and to remove; else where the temporary folder is.
    int status = runInChildOnTmpfs(dir.path(), run);
    if (status == kNoMountHere) status = run();
    EXPECT_EQ(status, 0);
}

TEST(DuplicateListing, SuggestedFolders) {
    TempDir dir;
    EXPECT_TRUE(DuplicateFinder::suggestedFolders(dir.path()).empty());
    makeDirs(dir / "Music");
    makeDirs(dir / "elsewhere");
    ASSERT_EQ(::symlink((dir / "elsewhere").c_str(), (dir / "Downloads").c_str()), 0);
    writeFile(dir / "Movies", "a file, not a folder");
    EXPECT_EQ(DuplicateFinder::suggestedFolders(dir.path()),
              (std::vector<std::string>{dir / "Downloads", dir / "Music"}));
}

// ---- The staged search ----

TEST(DuplicateSearch, ReadsOnlyWhatCanMatch) {
    TempDir dir;
    const std::string a = pseudoRandomBytes(300'000, 1);
    writeFile(dir / "a", a);
    writeFile(dir / "copy", a);
    writeFile(dir / "unique", pseudoRandomBytes(300'001, 2));
    writeFile(dir / "other", pseudoRandomBytes(400'000, 3));
    ASSERT_EQ(::link((dir / "a").c_str(), (dir / "hard").c_str()), 0);
    writeSparseFile(dir / "sparse1", 64 * MiB);
    writeSparseFile(dir / "sparse2", 64 * MiB);

    Search unique;
    EXPECT_TRUE(unique.run({listed(dir / "unique"), listed(dir / "other"), listed(dir / "a")}).empty());
    EXPECT_EQ(unique.stats.candidates(), 3);
    EXPECT_EQ(unique.stats.sameSize(), 0);
    EXPECT_EQ(unique.stats.fingerprinted(), 0);
    EXPECT_EQ(unique.stats.bytesRead(), 0);
    EXPECT_TRUE(unique.progress.empty());

    // Hard links take part once (the first listed path), sparse files never.
    Search links;
    EXPECT_TRUE(
        links.run({listed(dir / "a"), listed(dir / "hard"), listed(dir / "sparse1"), listed(dir / "sparse2")})
            .empty());
    EXPECT_EQ(links.stats.candidates(), 1);
    EXPECT_EQ(links.stats.bytesRead(), 0);

    Search copies;
    auto groups = copies.run({listed(dir / "hard"), listed(dir / "a"), listed(dir / "copy", 500)});
    EXPECT_EQ(pathSets(groups), (std::vector<std::vector<std::string>>{{dir / "hard", dir / "copy"}}));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(groups[0].verified);
    EXPECT_EQ(groups[0].size, 300'000);
    EXPECT_EQ(groups[0].files[1].modified, 500);
    EXPECT_EQ(copies.stats.candidates(), 2);
    // Read once: the fingerprint would have covered them whole, so their first read is their content hash.
    EXPECT_EQ(copies.stats.bytesRead(), 2 * 300'000);

    // Below the minimum a file takes no part; at it, it does.
    Search minimum;
    EXPECT_TRUE(minimum.run({listed(dir / "a"), listed(dir / "copy")}, false, nullptr, 300'001).empty());
    EXPECT_EQ(minimum.stats.candidates(), 0);
    EXPECT_EQ(minimum.run({listed(dir / "a"), listed(dir / "copy")}, false, nullptr, 300'000).size(), 1u);
}

// Two paths of one file (one device and inode) are one file whatever its link count: a file of one link met
// again through a linked folder or a bind mount takes part once, by the first path listed, with its status
// from a listing or without one.
TEST(DuplicateSearch, TwoPathsOfOneFileAreNeverASet) {
    TempDir dir;
    const std::string bytes = pseudoRandomBytes(300'000, 7);
    writeFile(dir / "Music/song", bytes);
    writeFile(dir / "copy", bytes);
    ASSERT_EQ(::symlink((dir / "Music").c_str(), (dir / "MusicBind").c_str()), 0);
    const std::string song = dir / "Music/song";
    const std::string again = dir / "MusicBind/song";
    struct stat st {};
    ASSERT_EQ(::lstat(song.c_str(), &st), 0);
    ASSERT_EQ(st.st_nlink, 1u);
    // As a listing gives it: the same status at both paths, one link.
    const auto withStatus = [&](const std::string& path) {
        ListedFile file = listed(path);
        file.status = ListedStatus{static_cast<uint64_t>(st.st_dev),
                                   static_cast<uint64_t>(st.st_ino),
                                   static_cast<int64_t>(st.st_blocks) * 512,
                                   0,
                                   0,
                                   0,
                                   1};
        return file;
    };
    struct Case {
        const char* name;
        std::vector<ListedFile> files;
        std::vector<std::vector<std::string>> sets;
    };
    const std::vector<Case> cases = {
        {"alone, listed without status", {listed(song), listed(again)}, {}},
        {"alone, listed with status", {withStatus(song), withStatus(again)}, {}},
        {"with a copy", {withStatus(again), listed(dir / "copy"), withStatus(song)}, {{again, dir / "copy"}}},
        {"with a copy, mixed",
         {listed(song), withStatus(again), listed(dir / "copy")},
         {{song, dir / "copy"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Search search;
        EXPECT_EQ(pathSets(search.run(c.files)), c.sets);
    }
}

TEST(DuplicateSearch, StagesSeparateFilesThatDifferInside) {
    TempDir dir;
    const int64_t size = 20 * MiB;
    const std::string a = pseudoRandomBytes(size, 4);
    writeFile(dir / "a", a);
    writeFile(dir / "same", a);
    // Inside the second sample, outside the fingerprint's pieces.
    writeFile(dir / "sample", flipped(a, 1'048'576 + 400'187 + 100));
    // Outside every sample and piece: only the full hash tells it apart.
    writeFile(dir / "hidden", flipped(a, 5 * MiB + 7));
    writeFile(dir / "8m-a", pseudoRandomBytes(8 * MiB, 5));
    writeFile(dir / "8m-b", pseudoRandomBytes(8 * MiB, 5));
    writeFile(dir / "8m1-a", pseudoRandomBytes(8 * MiB + 1, 6));
    writeFile(dir / "8m1-b", pseudoRandomBytes(8 * MiB + 1, 6));
    const std::vector<ListedFile> files = {
        listed(dir / "a"),    listed(dir / "same"), listed(dir / "sample"), listed(dir / "hidden"),
        listed(dir / "8m-a"), listed(dir / "8m-b"), listed(dir / "8m1-a"),  listed(dir / "8m1-b")};

    Search sampled;
    auto groups = sampled.run(files);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].files.size(), 3u);  // a, same, hidden: the samples cannot see the difference
    EXPECT_FALSE(groups[0].verified);
    std::map<int64_t, bool> verifiedBySize;
    for (const auto& group : groups) verifiedBySize[group.size] = group.verified;
    EXPECT_EQ(verifiedBySize,
              (std::map<int64_t, bool>{{8 * MiB, true}, {8 * MiB + 1, false}, {size, false}}));
    EXPECT_EQ(sampled.stats.fingerprinted(), 8);
    EXPECT_EQ(sampled.stats.fullyRead(), 8);

    Search full;
    groups = full.run(files, true);
    EXPECT_EQ(pathSets(groups),
              (std::vector<std::vector<std::string>>{
                  {dir / "a", dir / "same"}, {dir / "8m1-a", dir / "8m1-b"}, {dir / "8m-a", dir / "8m-b"}}));
    for (const auto& group : groups) EXPECT_TRUE(group.verified);
    ASSERT_FALSE(full.progress.empty());
    EXPECT_EQ(full.progress.back().hashedBytes, full.progress.back().totalBytes);
    EXPECT_EQ(full.progress.back().totalBytes, 4 * size + 2 * 8 * MiB + 2 * (8 * MiB + 1));
}

TEST(DuplicateSearch, ProgressPriorityAndTheCalledThread) {
    TempDir dir;
    std::vector<ListedFile> files;
    for (int i = 0; i < 12; ++i) {
        writeFile(dir / std::to_string(i), pseudoRandomBytes(2 * MiB, static_cast<uint64_t>(i % 3)));
        files.push_back(listed(dir / std::to_string(i)));
    }
    const int saved = platform::threadIoPriority();
    const auto caller = std::this_thread::get_id();
    DuplicateStats stats;
    CancelToken never;
    std::vector<int64_t> values;
    bool onCaller = true, lowered = true;
    auto groups = DuplicateFinder::find(
        files, std::nullopt, 1, true, nullptr, never, stats, [&](const DuplicateProgress& p) {
            values.push_back(p.hashedBytes);
            onCaller = onCaller && std::this_thread::get_id() == caller;
            lowered = lowered && platform::threadIoPriority() == platform::lowestBestEffortIoPriority();
            EXPECT_FALSE(p.listedFiles);
        });
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_TRUE(onCaller);
    EXPECT_TRUE(lowered);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 12 * 2 * MiB);
    EXPECT_EQ(platform::threadIoPriority(), saved);
}

TEST(DuplicateSearch, CancellationGivesNothingAndRestoresThePriority) {
    TempDir dir;
    const std::string a = pseudoRandomBytes(3 * MiB, 8);
    writeFile(dir / "a", a);
    writeFile(dir / "b", a);
    writeFile(dir / "c", a);
    const std::vector<ListedFile> files = {listed(dir / "a"), listed(dir / "b"), listed(dir / "c")};
    // A distinct priority of the test thread, to see that it comes back.
    const int mine = (2 << 13) | 3;
    ASSERT_TRUE(platform::setThreadIoPriority(mine));

    DuplicateStats stats;
    CancelToken before;
    before.cancel();
    int calls = 0;
    EXPECT_TRUE(DuplicateFinder::find(files, std::nullopt, 1, false, nullptr, before, stats,
                                      [&](const DuplicateProgress&) { ++calls; })
                    .empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(platform::threadIoPriority(), mine);

    for (bool fullHash : {false, true}) {
        CancelToken during;
        EXPECT_TRUE(DuplicateFinder::find(files, std::nullopt, 1, fullHash, nullptr, during, stats,
                                          [&](const DuplicateProgress&) { during.cancel(); })
                        .empty());
        EXPECT_EQ(platform::threadIoPriority(), mine);
    }
}

TEST(DuplicateSearch, ASecondSearchWithTheCacheReadsNothing) {
    TempDir dir;
    std::vector<ListedFile> files;
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(i);
        writeFile(dir / name, pseudoRandomBytes(12 * MiB, static_cast<uint64_t>(i / 2)));
        files.push_back(listed(dir / name));
    }
    const std::string cacheFile = dir / "cache.plist";
    Search first;
    std::vector<DuplicateGroup> groups;
    {
        DuplicateCache cache(cacheFile);
        groups = first.run(files, true, &cache);
        cache.save();
    }
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_GT(first.stats.bytesRead(), 0);

    Search second;
    DuplicateCache cache(cacheFile);
    EXPECT_EQ(second.run(files, true, &cache), groups);
    EXPECT_EQ(second.stats.bytesRead(), 0);
    EXPECT_EQ(second.stats.fingerprinted(), first.stats.fingerprinted());
    EXPECT_EQ(second.stats.fullyRead(), first.stats.fullyRead());
    ASSERT_FALSE(second.progress.empty());
    EXPECT_EQ(second.progress.back().hashedBytes, 6 * 12 * MiB);
    EXPECT_EQ(second.progress.back().totalBytes, 6 * 12 * MiB);
}

// Bytes this process has read so far (/proc/self/io): every thread's reads, the search's workers included.
int64_t bytesReadByThisProcess() {
    std::ifstream in("/proc/self/io");
    std::string key;
    int64_t value = 0;
    while (in >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// Files up to the fingerprint's 3 MiB are read once, however the fingerprint's pieces overlap; their hash is
// the content hash, which serves a later search of either kind from the cache without a read.
TEST(DuplicateSearch, FilesTheFingerprintWouldCoverAreReadOnce) {
    TempDir dir;
    std::vector<ListedFile> files;
    int64_t total = 0;
    for (const int64_t size : {int64_t{300'000}, int64_t{3 * MiB / 2}, int64_t{3 * MiB}}) {
        const std::string content = pseudoRandomBytes(size, static_cast<uint64_t>(size));
        for (const char* name : {"a", "b", "c"}) {
            const std::string path = dir / (std::to_string(size) + name);
            writeFile(path, std::string(name) == "c" ? flipped(content, size / 3) : content);
            files.push_back(listed(path));
            total += size;
        }
    }
    const std::string cacheFile = dir / "cache.plist";
    Search first;
    int64_t before = bytesReadByThisProcess();
    ASSERT_GE(before, 0);
    {
        DuplicateCache cache(cacheFile);
        EXPECT_EQ(first.run(files, true, &cache).size(), 3u);
        cache.save();
    }
    // Reading /proc/self/io itself counts a few hundred bytes.
    EXPECT_LE(bytesReadByThisProcess() - before, total + 65'536);
    EXPECT_EQ(first.stats.fingerprinted(), 0);
    EXPECT_EQ(first.stats.fullyRead(), 9);

    const int64_t cacheBytes = static_cast<int64_t>(std::filesystem::file_size(cacheFile));
    Search second;
    before = bytesReadByThisProcess();
    {
        DuplicateCache cache(cacheFile);
        EXPECT_EQ(second.run(files, false, &cache).size(), 3u);
    }
    EXPECT_LE(bytesReadByThisProcess() - before, cacheBytes + 65'536);
    EXPECT_EQ(second.stats.bytesRead(), 0);
}

// A listing's status stands for the file's own: the keys a search of listed files stores are the files'
// identity keys, and a search of the same files listed without their status finds every hash under them.
TEST(DuplicateSearch, AListingsStatusGivesTheFilesIdentityKeys) {
    TempDir dir;
    for (const int64_t size : {int64_t{5'000}, int64_t{5 * MiB}})
        for (const char* name : {"a", "b"})
            writeFile(dir / ("f/" + std::to_string(size) + name),
                      pseudoRandomBytes(size, static_cast<uint64_t>(size)));
    CancelToken never;
    const auto listing = DuplicateFinder::collect(dir / "f", dir / "f", 1, 400'000, never);
    ASSERT_EQ(listing.files.size(), 4u);
    std::vector<ListedFile> bare;
    for (const auto& file : listing.files) {
        ASSERT_TRUE(file.status);
        bare.push_back(listed(file.path));
    }
    DuplicateCache cache(std::nullopt);
    Search first;
    ASSERT_EQ(first.run(listing.files, false, &cache).size(), 2u);
    EXPECT_GT(first.stats.bytesRead(), 0);
    for (const auto& file : listing.files)
        EXPECT_TRUE(cache.stored(DuplicateCache::Kind::sampled, *FileFacts::identity(file.path)));
    Search second;
    EXPECT_EQ(second.run(bare, false, &cache).size(), 2u);
    EXPECT_EQ(second.stats.bytesRead(), 0);
}

TEST(DuplicateSearch, OnlyTheUsersOwnFilesWithAHomeAndLargestSavingsFirst) {
    TempDir dir;
    const std::string home = dir / "home";
    const std::string small = pseudoRandomBytes(1000, 1);
    const std::string large = pseudoRandomBytes(5000, 2);
    for (const char* path : {"Downloads/s1", "Documents/s2", "Library/s3", ".cache/s4"})
        writeFile(home + "/" + path, small);
    writeFile(dir / "outside", small);
    for (const char* path : {"Movies/l1", "Movies/l2"}) writeFile(home + "/" + path, large);
    std::vector<ListedFile> files;
    for (const char* path : {"Downloads/s1", "Documents/s2", "Library/s3", ".cache/s4"})
        files.push_back(listed(home + "/" + path));
    files.push_back(listed(dir / "outside"));
    files.push_back(listed(home + "/Movies/l1"));
    files.push_back(listed(home + "/Movies/l2"));

    Search search;
    auto groups = search.run(files, false, nullptr, 1, home);
    EXPECT_EQ(pathSets(groups),
              (std::vector<std::vector<std::string>>{{home + "/Movies/l1", home + "/Movies/l2"},
                                                     {home + "/Downloads/s1", home + "/Documents/s2"}}));
    // Without a home every small copy takes part (which set frees more depends on the blocks allocated).
    Search everyone;
    const auto all = everyone.run(files);
    const auto smallSet =
        std::find_if(all.begin(), all.end(), [](const auto& group) { return group.size == 1000; });
    ASSERT_NE(smallSet, all.end());
    EXPECT_EQ(smallSet->files.size(), 5u);
}

// A hash is looked up by the file's identity key as it is when looked up: a file rewritten after it was
// listed and fingerprinted is hashed again, never served the hash its old contents left in the cache.
TEST(DuplicateSearch, AFileChangedDuringTheSearchIsNotServedItsOldHash) {
    TempDir dir;
    // Large enough to be fingerprinted first.
    const std::string content = pseudoRandomBytes(4 * MiB, 4);
    writeFile(dir / "a", content);
    writeFile(dir / "b", content);
    const std::vector<ListedFile> files = {listed(dir / "a"), listed(dir / "b")};
    DuplicateCache cache(std::nullopt);
    Search first;
    ASSERT_EQ(first.run(files, false, &cache).size(), 1u);

    DuplicateStats stats;
    CancelToken never;
    const auto groups =
        DuplicateFinder::find(files, std::nullopt, 1, false, &cache, never, stats, nullptr, [&] {
            // Same size, new bytes in the middle, where the fingerprint does not look; a modification time of
            // its own, as a coarse clock could give the rewrite the time of the first write.
            writeFile(dir / "b", flipped(content, MiB + 7));
            const struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "b").c_str(), times, 0), 0);
        });
    EXPECT_TRUE(groups.empty());
}

// A folder swapped for a link to one outside after the listing: the search hashes only the files the listing
// saw, never what the link leads to, whichever stage first opens them, and the hash cache serves none of
// the other file's hashes either.
TEST(DuplicateSearch, HashesOnlyTheFilesTheListingSaw) {
    struct Case {
        const char* what;
        int64_t size;
        bool fullHash;
        bool betweenStages;  // swapped after the fingerprints, else before the search
        bool bare;           // listed without their status, as the large files of a scan
    };
    const std::vector<Case> cases = {
        {"read once for its content hash", 200'000, false, false, false},
        {"fingerprinted", 4 * MiB, false, false, false},
        {"fully hashed", 4 * MiB, true, false, false},
        {"swapped between the stages", 4 * MiB, false, true, false},
        {"swapped between the stages, fully hashed", 4 * MiB, true, true, false},
        {"listed without their status, swapped between the stages", 4 * MiB, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string home = dir / "home";
        const std::string root = home + "/Documents";
        // Alike where the fingerprint looks, unlike in the first sample.
        const std::string theirs = pseudoRandomBytes(c.size, 9);
        writeFile(root + "/a/f.bin",
                  flipped(theirs, static_cast<size_t>(std::min<int64_t>(MiB, c.size / 2) + 100)));
        writeFile(root + "/b/f.bin", theirs);
        writeFile(dir / "outside/f.bin", theirs);
        const CancelToken never;
        auto files = DuplicateFinder::collect(root, home, 1, 400'000, never).files;
        ASSERT_EQ(files.size(), 2u);
        if (c.bare)
            for (auto& file : files) file.status.reset();
        // The cache knows the file outside from a search of its own.
        DuplicateCache cache(std::nullopt);
        Search earlier;
        ASSERT_EQ(earlier.run({listed(dir / "outside/f.bin"), listed(root + "/b/f.bin")}, c.fullHash, &cache)
                      .size(),
                  1u);
        const auto swap = [&] {
            ASSERT_EQ(::rename((root + "/a").c_str(), (dir / "moved").c_str()), 0);
            ASSERT_EQ(::symlink((dir / "outside").c_str(), (root + "/a").c_str()), 0);
        };
        if (!c.betweenStages) swap();
        for (DuplicateCache* through : {static_cast<DuplicateCache*>(nullptr), &cache}) {
            DuplicateStats stats;
            const auto groups =
                DuplicateFinder::find(files, home, 1, c.fullHash, through, never, stats, nullptr,
                                      c.betweenStages ? std::function<void()>(swap) : nullptr);
            EXPECT_EQ(pathSets(groups), std::vector<std::vector<std::string>>{}) << (through ? "cached" : "");
            if (c.betweenStages) {
                ASSERT_EQ(::unlink((root + "/a").c_str()), 0);
                ASSERT_EQ(::rename((dir / "moved").c_str(), (root + "/a").c_str()), 0);
            }
        }
    }
}

// Copies deeper than PATH_MAX: the listing reaches them through their folders, and the search reads them by
// their whole path as it does any other file, at every stage, through the cache and in the confirmation.
// The check that only the file the listing saw is read holds there too: the deep folders swapped for a link
// to the same copies elsewhere during the search give no set.
TEST(DuplicateSearch, CopiesDeeperThanPathMaxAreFound) {
    struct Case {
        const char* what;
        int64_t size;
        bool fullHash;
        bool bare;  // listed without their status, as the large files of a scan
    };
    const std::vector<Case> cases = {
        {"read once for its content hash", 200'000, false, false},
        {"fingerprinted", 4 * MiB, false, false},
        {"fully hashed", 4 * MiB, true, false},
        {"listed without their status", 4 * MiB, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string home = dir / "home";
        const std::string root = home + "/Documents";
        makeDirs(root);
        makeDirs(dir / "outside");
        FixtureTree tree(root), outside(dir / "outside");
        // Empty files on the way down: below the minimum.
        const std::string deepest = tree.chain("deep", 20, 250, 0);
        ASSERT_EQ(outside.chain("deep", 20, 250, 0), deepest);
        for (FixtureTree* where : {&tree, &outside})
            where->file(deepest + "/a.bin", c.size).file(deepest + "/more/b.bin", c.size);
        tree.file("top.bin", c.size);
        const std::vector<std::string> copies = {tree / "top.bin", tree / (deepest + "/a.bin"),
                                                 tree / (deepest + "/more/b.bin")};
        ASSERT_GT(copies[2].size(), size_t{PATH_MAX});

        const CancelToken never;
        auto files = DuplicateFinder::collect(root, home, 1, 400'000, never).files;
        ASSERT_EQ(files.size(), 3u);
        if (c.bare)
            for (auto& file : files) file.status.reset();
        DuplicateCache cache(std::nullopt);
        for (bool cached : {false, true}) {
            SCOPED_TRACE(cached ? "served by the cache" : "read");
            Search search;
            const auto groups = search.run(files, c.fullHash, &cache, 1, home);
            ASSERT_EQ(groups.size(), 1u);
            std::vector<std::string> paths = projected(groups[0].files, &DuplicateGroup::File::path);
            std::sort(paths.begin(), paths.end());
            std::vector<std::string> expected = copies;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(paths, expected);
            if (cached) {
                EXPECT_EQ(search.stats.bytesRead(), 0);
            }
        }
        EXPECT_EQ(DuplicateFinder::confirmed(copies[0], {copies[1], copies[2]}, never),
                  (std::vector<std::string>{copies[1], copies[2]}));

        // Swapped once the search has looked at the files (and fingerprinted those it fingerprints).
        const auto swap = [&] {
            ASSERT_EQ(::rename((root + "/deep").c_str(), (dir / "moved").c_str()), 0);
            ASSERT_EQ(::symlink((dir / "outside/deep").c_str(), (root + "/deep").c_str()), 0);
        };
        DuplicateCache fresh(std::nullopt);
        for (DuplicateCache* through : {static_cast<DuplicateCache*>(nullptr), &fresh}) {
            DuplicateStats stats;
            EXPECT_EQ(pathSets(DuplicateFinder::find(files, home, 1, c.fullHash, through, never, stats,
                                                     nullptr, swap)),
                      std::vector<std::vector<std::string>>{})
                << (through ? "through a cache" : "");
            ASSERT_EQ(::unlink((root + "/deep").c_str()), 0);
            ASSERT_EQ(::rename((dir / "moved").c_str(), (root + "/deep").c_str()), 0);
        }
    }
}

// Moving a copy that another hard link keeps (outside the set: links inside it are one file) frees nothing,
// so such a copy is the one that stays: keeping it and moving the others frees their bytes.
TEST(DuplicateSearch, ACopyHardLinkedOutsideTheSetStays) {
    TempDir dir;
    const std::string content = pseudoRandomBytes(MiB, 5);
    writeFile(dir / "home/Documents/old", content);
    writeFile(dir / "home/Downloads/new", content);
    writeFile(dir / "home/Music/alone", content);
    std::vector<ListedFile> files = {listed(dir / "home/Documents/old", 100),
                                     listed(dir / "home/Downloads/new", 200),
                                     listed(dir / "home/Music/alone", 300)};
    Search plain;
    auto groups = plain.run(files);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_GE(groups[0].files[1].privateSize, MiB);
    EXPECT_EQ(projected(groups[0].files, &DuplicateGroup::File::linked),
              (std::vector<bool>{false, false, false}));
    EXPECT_EQ(groups[0].keeper(), 0u);
    EXPECT_EQ(groups[0].reclaimable(), groups[0].files[1].privateSize + groups[0].files[2].privateSize);

    ASSERT_EQ(::link((dir / "home/Downloads/new").c_str(), (dir / "home/.backup").c_str()), 0);
    Search linked;
    groups = linked.run(files);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(projected(groups[0].files, &DuplicateGroup::File::privateSize)[1], 0);
    EXPECT_EQ(projected(groups[0].files, &DuplicateGroup::File::linked),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(groups[0].keeper(), 1u);
    EXPECT_EQ(groups[0].reclaimable(), groups[0].files[0].privateSize + groups[0].files[2].privateSize);
}

// a.bin alone and b.bin hard-linked elsewhere: b.bin stays and a.bin's bytes could be freed.
TEST(DuplicateSearch, TheLinkedCopyStaysAndTheOtherFreesItsSize) {
    TempDir dir;
    const std::string content = pseudoRandomBytes(MiB, 8);
    writeFile(dir / "a.bin", content);
    writeFile(dir / "b.bin", content);
    ASSERT_EQ(::link((dir / "b.bin").c_str(), (dir / "elsewhere.bin").c_str()), 0);
    Search search;
    const auto groups = search.run({listed(dir / "a.bin", 100), listed(dir / "b.bin", 200)});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].files[groups[0].keeper()].path, dir / "b.bin");
    EXPECT_GE(groups[0].reclaimable(), MiB);
}

// What moving a copy frees, from the listing's status: a copy other hard links keep frees nothing, the
// others their allocated blocks, as their extent maps would tell where no blocks can be shared (the
// answer of the extent map stands beside it).
TEST(DuplicateSearch, AListingsStatusTellsWhatMovingEachCopyFrees) {
    TempDir dir;
    const std::string content = pseudoRandomBytes(MiB + 5, 6);
    for (const char* name : {"a.bin", "b.bin", "c.bin"})
        writeFile(dir / ("root/" + std::string(name)), content);
    ASSERT_EQ(::link((dir / "root/b.bin").c_str(), (dir / "elsewhere.bin").c_str()), 0);
    const CancelToken never;
    const auto listing = DuplicateFinder::collect(dir / "root", dir / "home", 1, 1'000, never);
    ASSERT_EQ(listing.files.size(), 3u);
    for (const auto& file : listing.files) {
        ASSERT_TRUE(file.status);
        EXPECT_EQ(file.status->links, file.path.ends_with("b.bin") ? 2u : 1u) << file.path;
    }
    Search search;
    const auto groups = search.run(listing.files);
    ASSERT_EQ(groups.size(), 1u);
    for (const auto& copy : groups[0].files) {
        SCOPED_TRACE(copy.path);
        struct stat st {};
        ASSERT_EQ(::lstat(copy.path.c_str(), &st), 0);
        const bool linked = copy.path.ends_with("b.bin");
        EXPECT_EQ(copy.linked, linked);
        EXPECT_EQ(copy.privateSize, linked ? 0 : static_cast<int64_t>(st.st_blocks) * 512);
        if (!linked && !FileFacts::mayShareExtents(copy.path)) {
            EXPECT_EQ(FileFacts::privateSize(copy.path), copy.privateSize);
        }
    }
    EXPECT_EQ(groups[0].files[groups[0].keeper()].path, dir / "root/b.bin");
}

// On a file system without extent maps a copy frees its allocated blocks, not its length: here copies with
// a hole, listed by a walk and without their status.
TEST(DuplicateSearch, WithoutExtentMapsACopyFreesItsAllocatedBlocks) {
    TempDir dir;
    const int status = runInChildOnTmpfs(dir.path(), [&] {
        std::string content = pseudoRandomBytes(8 * MiB, 12);
        std::fill(content.begin() + 3 * MiB, content.begin() + 5 * MiB, '\0');
        for (const char* name : {"a.bin", "b.bin"}) {
            const std::string path = dir / ("root/" + std::string(name));
            writeFile(path, content);
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            const bool punched =
                fd >= 0 && ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 3 * MiB, 2 * MiB) == 0;
            if (fd >= 0) ::close(fd);
            if (!punched) return 1;
        }
        const CancelToken never;
        const auto listing = DuplicateFinder::collect(dir / "root", dir / "home", 1, 1'000, never);
        std::vector<ListedFile> bare;
        for (const auto& file : listing.files) bare.push_back(listed(file.path));
        int failure = 10;
        for (const std::vector<ListedFile>* files :
             {&listing.files, static_cast<const std::vector<ListedFile>*>(&bare)}) {
            Search search;
            const auto groups = search.run(*files);
            if (groups.size() != 1 || groups[0].files.size() != 2) return failure + 1;
            for (const auto& copy : groups[0].files) {
                struct stat st {};
                if (::lstat(copy.path.c_str(), &st) != 0) return failure + 2;
                if (static_cast<int64_t>(st.st_blocks) * 512 != 6 * MiB) return failure + 3;
                if (copy.privateSize != 6 * MiB) return failure + 4;
            }
            failure += 10;
        }
        return 0;
    });
    if (status == kNoMountHere) GTEST_SKIP() << "no private tmpfs mount here";
    EXPECT_EQ(status, 0);
}

// Where the other names of a copy that other hard links keep are: found below the root, hidden folders
// included, never through a linked folder; a file of one link has none; a walk cut short says so.
TEST(LinkNames, FindsTheOtherNamesBelowTheRoot) {
    TempDir dir;
    const std::string home = dir / "home";
    writeFile(home + "/Downloads/model.bin", "weights");
    makeDirs(home + "/.cache/store/blobs");
    makeDirs(home + "/deep/er/still");
    ASSERT_EQ(::link((home + "/Downloads/model.bin").c_str(), (home + "/.cache/store/blobs/sha").c_str()), 0);
    ASSERT_EQ(::link((home + "/Downloads/model.bin").c_str(), (home + "/deep/er/still/copy").c_str()), 0);
    // A name outside the root is not looked for, nor one reached through a linked folder.
    ASSERT_EQ(::link((home + "/Downloads/model.bin").c_str(), (dir / "outside").c_str()), 0);
    ASSERT_EQ(::symlink((home + "/deep").c_str(), (home + "/shortcut").c_str()), 0);
    writeFile(home + "/alone.bin", "weights");
    writeFile(home + "/pair-a", "x");
    ASSERT_EQ(::link((home + "/pair-a").c_str(), (home + "/Downloads/pair-b").c_str()), 0);
    for (int i = 0; i < 50; ++i) writeFile(home + "/many/f" + std::to_string(i), "");

    const CancelToken never;
    const std::string model = home + "/Downloads/model.bin";
    auto found =
        LinkNames::otherNames({model, home + "/alone.bin", home + "/pair-a", home + "/missing"}, home, never);
    EXPECT_TRUE(found.complete);
    std::vector<std::string> names = found.names[model];
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{home + "/.cache/store/blobs/sha", home + "/deep/er/still/copy"}));
    EXPECT_EQ(found.names[home + "/alone.bin"], std::vector<std::string>{});
    EXPECT_EQ(found.names[home + "/pair-a"], std::vector<std::string>{home + "/Downloads/pair-b"});
    EXPECT_EQ(found.names[home + "/missing"], std::vector<std::string>{});
    EXPECT_EQ(found.names.size(), 4u);

    // A root that is a link to the folder is walked as named.
    ASSERT_EQ(::symlink(home.c_str(), (dir / "linked-home").c_str()), 0);
    found = LinkNames::otherNames({home + "/pair-a"}, dir / "linked-home", never);
    EXPECT_EQ(found.names[home + "/pair-a"], std::vector<std::string>{dir / "linked-home/Downloads/pair-b"});

    // Cut short by the entry limit or the token: what was found so far, and not complete.
    found = LinkNames::otherNames({model}, home, never, 3);
    EXPECT_FALSE(found.complete);
    CancelToken cancelled;
    cancelled.cancel();
    found = LinkNames::otherNames({model}, home, cancelled);
    EXPECT_FALSE(found.complete);
    EXPECT_EQ(found.names[model], std::vector<std::string>{});
}

// ---- Records, the user-file rule and the confirmation ----

TEST(DuplicateGroup, KeeperAndReclaimable) {
    using File = DuplicateGroup::File;
    DuplicateGroup group{"h", 10, {File{"a", 100, 5'000}, File{"b", 50, 7'000}}, true};
    EXPECT_EQ(group.keeper(), 1u);
    EXPECT_EQ(group.reclaimable(), 5'000);
    group.files[1].modified = 100;
    EXPECT_EQ(group.keeper(), 0u);
    EXPECT_EQ(group.reclaimable(), 7'000);
    // A copy other hard links keep stays before any older one.
    group.files[1].linked = true;
    group.files[1].privateSize = 0;
    group.files[0].modified = 1;
    EXPECT_EQ(group.keeper(), 1u);
    EXPECT_EQ(group.reclaimable(), 5'000);
    group.files.pop_back();
    EXPECT_EQ(group.reclaimable(), 0);
    group.files.clear();
    EXPECT_EQ(group.keeper(), 0u);
    EXPECT_EQ(group.reclaimable(), 0);
    group.files = {File{"a", 1, kInt64Max}, File{"b", 2, kInt64Max}, File{"c", 3, kInt64Max}};
    EXPECT_EQ(group.reclaimable(), kInt64Max);
}

TEST(DuplicateFinder, IsUserFile) {
    const std::string home = "/Users/someone";
    for (const char* path : {"/Users/someone/Downloads/a.mov", "/Users/someone/Documents/Library/a.mov",
                             "/Users/someone/Downloads/Setup.APP/a.dat", "/Users/someone/Tool.app"})
        EXPECT_TRUE(DuplicateFinder::isUserFile(path, home)) << path;
    for (const char* path :
         {"/Users/someone2/a.mov", "/Users/someone/Library/a.mov", "/Users/someone/.hidden.mov",
          "/Users/someone/Movies/.cache/a.mov", "/Users/someone/Apps/Tool.app/Contents/a.dat",
          "/Users/someone/Pictures/Photos Library.photoslibrary/masters/a.jpg",
          "/Users/someone/x/Thing.bundle/a.dat", "/Users/someone/code/node_modules/p/a.bin", "/Users/someone",
          "/Users"})
        EXPECT_FALSE(DuplicateFinder::isUserFile(path, home)) << path;
}

TEST(DuplicateFinder, ConfirmsOnlySeparateByteForByteCopies) {
    TempDir dir;
    const std::string content = pseudoRandomBytes(3 * MiB + 11, 3);
    writeFile(dir / "real/keeper", content);
    writeFile(dir / "same", content);
    writeFile(dir / "last", flipped(content, content.size() - 1));
    writeFile(dir / "resized", content + "x");
    ASSERT_EQ(::link((dir / "real/keeper").c_str(), (dir / "hard").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "real/keeper").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "linked").c_str()), 0);
    CancelToken never;
    const std::string keeper = dir / "real/keeper";
    EXPECT_EQ(DuplicateFinder::confirmed(keeper,
                                         {keeper, dir / "same", dir / "last", dir / "resized", dir / "hard",
                                          dir / "link", dir / "linked/keeper", dir / "same", dir / "missing"},
                                         never),
              (std::vector<std::string>{dir / "same", dir / "same"}));

    writeFile(dir / "empty", "");
    writeFile(dir / "empty2", "");
    CancelToken cancelled;
    cancelled.cancel();
    EXPECT_EQ(DuplicateFinder::confirmed(dir / "empty", {dir / "empty2", dir / "same"}, cancelled),
              std::vector<std::string>{dir / "empty2"});
    EXPECT_TRUE(DuplicateFinder::confirmed(keeper, {dir / "same"}, cancelled).empty());

    ASSERT_EQ(::unlink(keeper.c_str()), 0);
    EXPECT_TRUE(DuplicateFinder::confirmed(keeper, {dir / "same"}, never).empty());
}
