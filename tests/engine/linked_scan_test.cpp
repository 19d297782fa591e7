// What a scan reports about hard-linked files, checked against a plain count of every name on disk: a
// package store linked into projects walked by other tasks, links twice in one folder, folders whose names
// sort around a folder's contents, links outside the scan and in a folder that cannot be read. Also input
// the disk should never give (link counts of 0, implausible or changing, an inode on two devices) and a
// tree that changes while it is walked.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/fixture_tree.h"
#include "fixtures/temp_dir.h"
#include "scanning/linked_files.h"
#include "scanning/scanner.h"
#include "support/paths.h"

namespace corvalen {
namespace {

using testing::FixtureTree;
using testing::TempDir;

constexpr std::string_view kCensusHome = "/home/ann";

// Every name below a folder as the disk lists it, by display path, read without the scanner's code.
struct NameCensus {
    struct File {
        int64_t size = 0;
        uint64_t links = 0;              // as listed
        std::vector<std::string> names;  // display paths of the names met
    };
    std::map<std::pair<dev_t, ino_t>, File> files;
    std::vector<std::string> folders;  // display paths, the unreadable ones too

    explicit NameCensus(const std::string& real) { walk(real, std::string(kCensusHome)); }

    void walk(const std::string& real, const std::string& display) {
        folders.push_back(display);
        DIR* dir = ::opendir(real.c_str());
        if (!dir) return;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat st {};
            if (::lstat((real + "/" + name).c_str(), &st) != 0) continue;
            if (S_ISDIR(st.st_mode)) {
                walk(real + "/" + name, display + "/" + name);
                continue;
            }
            File& file = files[{st.st_dev, st.st_ino}];
            file.size = static_cast<int64_t>(st.st_blocks) * 512;
            file.links = st.st_nlink;
            file.names.push_back(display + "/" + name);
        }
        ::closedir(dir);
    }

    // What moving `path` frees: files with one link in it, and files whose every link is a name met in it.
    int64_t freed(std::string_view path) const {
        int64_t bytes = 0;
        for (const auto& [id, file] : files) {
            const bool inside =
                std::all_of(file.names.begin(), file.names.end(),
                            [&](const std::string& name) { return isSameOrInside(name, path); });
            if (inside && (file.links < 2 || file.names.size() >= file.links)) bytes += file.size;
        }
        return bytes;
    }
    // Bytes of files that have a name in `path`, and of those whose names all are.
    std::pair<int64_t, int64_t> bounds(std::string_view path) const {
        int64_t any = 0, all = 0;
        for (const auto& [id, file] : files) {
            const auto in = [&](const std::string& name) { return isSameOrInside(name, path); };
            if (std::any_of(file.names.begin(), file.names.end(), in)) any += file.size;
            if (std::all_of(file.names.begin(), file.names.end(), in)) all += file.size;
        }
        return {all, any};
    }
    // With every name a record of its own, the tree counts a file at its first name by path.
    int64_t firstNamesIn(std::string_view path) const {
        int64_t bytes = 0;
        for (const auto& [id, file] : files)
            if (isSameOrInside(*std::min_element(file.names.begin(), file.names.end()), path))
                bytes += file.size;
        return bytes;
    }
    int64_t total() const {
        int64_t bytes = 0;
        for (const auto& [id, file] : files) bytes += file.size;
        return bytes;
    }
};

// A developer's home: a package store whose files have names in the node_modules of five projects (one,
// two or no names in each, some in folders named like "a", "a-b", "a.b" and a name that is not UTF-8),
// files linked within one project only, a link at the home's top, links outside the scanned folder and in
// a project folder that cannot be read.
struct StoreHome {
    TempDir tmp;
    FixtureTree tree{tmp / "home"};
    std::string outside = tmp / "elsewhere";

    StoreHome() {
        ::chmod(tmp.path().c_str(), 0755);
        testing::makeDirs(tree.root());
        testing::makeDirs(outside);
        uint64_t state = 0x2545F4914F6CDD1DULL;
        const auto random = [&](uint64_t n) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            return state % n;
        };
        const std::vector<std::string> folders = {"lib", "a", "a-b", "a.b", "a/b", "caf\xE9", "dist/deep/er"};
        std::vector<std::string> store;
        for (int k = 0; k < 48; ++k) {
            store.push_back("store/v3/files/" + std::to_string(k % 5) + "/blob" + std::to_string(k));
            tree.file(store.back(), k % 16 == 3 ? 1536 * 1024 : 4096 * static_cast<int64_t>(1 + random(5)));
        }
        for (int p = 0; p < 5; ++p) {
            const std::string project = "code/p" + std::to_string(p) + "/";
            tree.file(project + "package.json", 100);
            for (size_t k = 0; k < store.size(); ++k) {
                const uint64_t names = random(4);  // 0: none, 2: two in two folders, 3: two in one
                const std::string first = folders[random(folders.size())];
                for (uint64_t n = 0; n < std::min<uint64_t>(names, 2); ++n)
                    tree.hardLink(store[k],
                                  project + "node_modules/" +
                                      (n == 1 && names == 2 ? folders[random(folders.size())] : first) +
                                      "/f" + std::to_string(k) + (n == 1 ? "b" : ""));
            }
            tree.file(project + "node_modules/own/x.js", 1200 * 1024)
                .hardLink(project + "node_modules/own/x.js", project + "node_modules/own/y.js");
        }
        tree.hardLink(store[1], "top-link");
        for (int k : {2, 5, 9})
            if (::link((tree / store[k]).c_str(), (outside + "/o" + std::to_string(k)).c_str()) != 0)
                throw std::runtime_error("cannot link outside the home");
        for (int k : {4, 6, 11}) tree.hardLink(store[k], "code/p3/locked/l" + std::to_string(k));
        tree.file("code/p3/locked/only", 4096);
        tree.chmod("code/p3/locked", 0);
    }
    ~StoreHome() { ::chmod((tree / "code/p3/locked").c_str(), 0755); }

    RawScan scan(int threads, double splitSeconds, bool splitProject) const {
        ScanConfiguration config(tree.root(), std::string(kCensusHome), std::string(kCensusHome));
        config.threads = threads;
        config.splitSeconds = splitSeconds;
        config.minNodeSize = 1;
        config.maxChildren = 100000;
        if (splitProject) config.splitPoints.insert(std::string(kCensusHome) + "/code/p1/node_modules");
        CancelToken cancel;
        return Scanner(config).run(cancel);
    }
};

int64_t treeSizeAt(const RawScan& scan, std::string_view path) {
    const DiskNode* node = scan.tree.node(path.substr(1));
    return node ? node->size : 0;
}

// Failed checks of a child process, told on its error output; the count is its exit status.
struct ChildChecks {
    int failed = 0;
    template <class A, class B>
    void equal(const A& got, const B& expected, const std::string& what) {
        if (got == expected) return;
        ++failed;
        std::fprintf(stderr, "%s: got %lld, expected %lld\n", what.c_str(), static_cast<long long>(got),
                     static_cast<long long>(expected));
    }
    void holds(bool condition, const std::string& what) {
        if (condition) return;
        ++failed;
        std::fprintf(stderr, "%s\n", what.c_str());
    }
    int status() const { return std::min(failed, 100); }
};

TEST(LinkedScan, EveryFolderFreesWhatACountOfEveryNameSays) {
    StoreHome f;
    // As a user the locked folder keeps out (root reads every folder).
    const int status = testing::runInChildAsNobody([&] {
        ChildChecks check;
        const NameCensus census(f.tree.root());
        check.holds(census.files.size() > 50, "the home has its files");
        struct Run {
            int threads;
            double split;
            bool splitProject;
        };
        // Walked by tasks and parts of tasks; or every folder listed by planning, where every name is a
        // record.
        for (const Run& run : std::vector<Run>{
                 {1, 2.0, false}, {4, 2.0, false}, {4, 2.0, true}, {1, 0.0, false}, {4, 0.0, false}}) {
            const std::string label = std::to_string(run.threads) + " threads, split " +
                                      std::to_string(run.split) + (run.splitProject ? ", p1 split" : "");
            const RawScan scan = f.scan(run.threads, run.split, run.splitProject);
            check.equal(scan.scannedBytes(), census.total(), label + ": total");
            check.equal(scan.deniedCount, 1, label + ": denied");
            for (const std::string& folder : census.folders) {
                const int64_t size = treeSizeAt(scan, folder);
                const std::string at = label + ": " + folder;
                check.equal(scan.links.freeable(folder, size), census.freed(folder), at + " frees");
                const auto [all, any] = census.bounds(folder);
                check.holds(size >= all && size <= any, at + " sized within its files");
                if (run.split == 0) check.equal(size, census.firstNamesIn(folder), at + " sized");
            }
            if (run.split == 0) {
                // A name of a file with others is freed alone only when it is its only link.
                for (const auto& [id, file] : census.files)
                    for (const std::string& name : file.names) {
                        const bool first = name == *std::min_element(file.names.begin(), file.names.end());
                        check.equal(scan.links.keptElsewhere(name), file.links >= 2 && first ? file.size : 0,
                                    label + ": " + name + " kept elsewhere");
                    }
            }
            // Build output is sized as the tree sizes it.
            check.holds(scan.projectJunk.size() == 5, label + ": build output found");
            for (const ProjectJunk& junk : scan.projectJunk)
                check.equal(junk.size, treeSizeAt(scan, junk.path),
                            label + ": " + junk.path + " as build output");
        }
        return check.status();
    });
    EXPECT_EQ(status, 0) << "the checks that failed are on the error output";
}

// Records the disk should never give: what a move frees stays within what its items hold and within what
// the links met prove; a file is never freed on a doubtful count.
TEST(LinkedScan, DoubtfulLinkCountsNeverPromiseMore) {
    const auto link = [](uint64_t inode, int64_t device, std::string path, uint32_t links, uint32_t met,
                         uint32_t reach) {
        Link record{inode, 100, std::move(path), device, FileKind::other, links, met};
        record.reach = reach;
        return record;
    };
    struct Case {
        std::string what;
        std::vector<Link> links;
        std::string path;
        int64_t size;   // of the item in the tree
        int64_t freed;  // what moving it frees
    };
    for (const Case& c : std::vector<Case>{
             {"count not known", {link(1, 1, "/h/a/x", 0, 2, 4)}, "/h/a", 100, 0},
             {"count implausibly high", {link(1, 1, "/h/a/x", UINT32_MAX, 2, 4)}, "/h/a", 100, 0},
             {"met more often than listed",
              {link(1, 1, "/h/a/x", 2, UINT32_MAX, 4), link(1, 1, "/h/b/x", 2, UINT32_MAX, 0)},
              "/h/a",
              100,
              0},
             {"count rose between listings",
              {link(1, 1, "/h/a/x", 2, 1, 0), link(1, 1, "/h/a/y", 3, 1, 0)},
              "/h/a",
              100,
              0},
             {"count fell between listings",
              {link(1, 1, "/h/a/x", 3, 1, 0), link(1, 1, "/h/a/y", 2, 1, 0)},
              "/h/a",
              100,
              0},
             {"one inode on two devices",
              {link(1, 1, "/h/a/x", 2, 2, 4), link(1, 2, "/h/b/x", 2, 1, 0)},
              "/h/a",
              100,
              100},
             {"the other device's file",
              {link(1, 1, "/h/a/x", 2, 2, 4), link(1, 2, "/h/b/x", 2, 1, 0)},
              "/h/b",
              100,
              0},
             {"a reach past the name", {link(1, 1, "/h/a/x", 2, 2, 40)}, "/h/a", 100, 100},
             {"an item smaller than its files", {link(1, 1, "/h/a/x", 2, 1, 0)}, "/h/a", 30, 0},
             {"a negative size", {link(1, 1, "/h/a/x", 2, 1, 0)}, "/h/a", -5, 0},
         }) {
        const LinkedFiles files(c.links);
        EXPECT_EQ(files.freeable(c.path, c.size), c.freed) << c.what;
    }
}

// Folders vanish and files gain links while the walk goes on: no crash, no stall, and no folder promises
// more than moving it frees once the scan has ended.
TEST(LinkedScan, ATreeChangingDuringTheWalkNeverPromisesMore) {
    TempDir tmp;
    FixtureTree tree{tmp / "home"};
    testing::makeDirs(tree.root());
    for (int k = 0; k < 12; ++k) {
        const std::string blob = "store/b" + std::to_string(k);
        tree.file(blob, 4096 * (k + 1));
        for (int p = 0; p < 6; ++p)
            if ((k + p) % 3 != 0)
                tree.hardLink(blob, "p" + std::to_string(p) + "/node_modules/f" + std::to_string(k));
    }
    ScanConfiguration config(tree.root(), std::string(kCensusHome), std::string(kCensusHome));
    config.threads = 1;
    config.minNodeSize = 1;
    config.maxChildren = 100000;
    std::mutex mutex;
    std::set<std::string> reported;
    bool changed = false;
    CancelToken cancel;
    const RawScan scan = Scanner(config).run(cancel, [&](const ScanProgress& progress) {
        std::lock_guard<std::mutex> lock(mutex);
        if (progress.phase != ScanProgress::Phase::scanning || progress.current.empty()) return;
        reported.insert(progress.current);
        if (changed) return;
        // After the first task: one folder not walked yet goes, another gains a link of every store file.
        std::vector<std::string> later;
        for (const char* name : {"store", "p0", "p1", "p2", "p3", "p4", "p5"})
            if (!reported.contains(std::string(kCensusHome) + "/" + name)) later.push_back(name);
        if (later.size() < 2) return;
        changed = true;
        std::filesystem::remove_all(tree / later[0]);
        const std::string grows = later[1] == "store" ? later.back() : later[1];
        std::filesystem::create_directories(tree / (grows + "/extra"));
        for (int k = 0; k < 12; ++k) {
            const std::string blob = tree / ("store/b" + std::to_string(k));
            ::link(blob.c_str(), (tree / (grows + "/extra/g" + std::to_string(k))).c_str());
        }
    });
    ASSERT_TRUE(changed);
    const NameCensus census(tree.root());
    for (const std::string& folder : census.folders) {
        const int64_t size = treeSizeAt(scan, folder);
        EXPECT_LE(scan.links.freeable(folder, size), census.freed(folder)) << folder;
        EXPECT_GE(scan.links.freeable(folder, size), 0) << folder;
    }
}

}  // namespace
}  // namespace corvalen
