// What moving a folder frees when files in it have other hard links: a package store linked into two
// projects, a document with a second name in a cache, links twice in one folder, nested suggestions.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/cleanup_summary.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/temp_dir.h"
#include "pipeline/scan_pipeline.h"
#include "scanning/linked_files.h"
#include "tools/project_scanner.h"

namespace corvalen {
namespace {

using testing::FixtureTree;
using testing::TempDir;

int64_t allocatedOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : -1;
}

// Files 1 (10 bytes, 2 links), 2 (100 bytes, 3 links), 3 (1000 bytes, 2 links) and 4 (50 bytes, 2 links)
// as the tasks of a scan recorded them: each task once per file, at the link it counted, with the links of
// it met and the folder that holds them.
LinkedFiles sample() {
    const auto link = [](uint64_t inode, int64_t size, std::string path, uint32_t links, uint32_t met,
                         std::string_view shared) {
        Link record{inode, size, std::move(path), 7, FileKind::other, links, met};
        record.reach = static_cast<uint32_t>(shared.size());
        return record;
    };
    return LinkedFiles({
        link(1, 10, "/h/a/one", 2, 2, "/h/a"),     // with "/h/a/one-again", met by the same task
        link(2, 100, "/h/b/inner/two", 3, 1, ""),  // the tree keeps it here (first by path)
        link(2, 100, "/h/b/two", 3, 1, ""),        // another task counted it too
        link(2, 100, "/h/c/two", 3, 1, ""),        // and a third
        link(3, 1000, "/h/d/three", 2, 1, ""),     // its other link lies outside the scan
        link(4, 50, "/h/e/x/four", 2, 2, "/h/e"),  // with "/h/e/y/four"
    });
}

TEST(LinkedFiles, AMoveFreesAFileOnlyWithEveryLinkInside) {
    const LinkedFiles links = sample();
    struct Case {
        std::string path;
        int64_t keptElsewhere;
        int64_t countedAgain;
    };
    for (const Case& c : std::vector<Case>{
             {"/h/a", 0, 0},            // both links inside: freed once
             {"/h/a/one", 10, 0},       // a name of a file that keeps another
             {"/h/a/one-again", 0, 0},  // counted in the tree at the other name
             {"/h/b", 100, 100},        // two of three links
             {"/h/b/inner", 100, 0},
             {"/h/c", 0, 100},  // not in the tree here: nothing to take off, the walk counted it again
             {"/h", 1000, 200},
             {"/h/e/x", 50, 0},  // the other link met lies beside it
             {"/h/e", 0, 0},
             {"/h/d", 1000, 0},  // a link the scan never met keeps it
             {"/h/a-b", 0, 0},   // a name that merely begins like a folder's is not inside it
             {"/elsewhere", 0, 0},
         }) {
        EXPECT_EQ(links.keptElsewhere(c.path), c.keptElsewhere) << c.path;
        EXPECT_EQ(links.countedAgain(c.path), c.countedAgain) << c.path;
    }
    EXPECT_EQ(links.freeable("/h/b", 150), 50);
    EXPECT_EQ(links.freeable("/h/d", 400), 0);
    EXPECT_EQ(LinkedFiles().freeable("/h/d", 400), 400);
}

// A home laid out as many are: a pnpm store whose files are hard-linked into the node_modules of two
// projects, a document with a second name in a cache, and a project whose node_modules links one file
// twice within itself.
struct LinkedHome {
    TempDir tmp;
    FixtureTree tree{tmp / "root"};
    std::string home = tmp / "root/home/ann";
    Store store{tmp / "data"};
    std::string web1 = home + "/code/web1/node_modules", web2 = home + "/code/web2/node_modules",
                web3 = home + "/code/web3/node_modules", thumbs = home + "/.cache/thumbs";
    int64_t own = 0;  // what web3/node_modules frees

    LinkedHome() {
        testing::makeDirs(tree.root());
        const std::string store = "home/ann/.local/share/pnpm/store/v3/files/";
        tree.file("home/ann/code/web1/package.json", 100).file("home/ann/code/web2/package.json", 100);
        tree.file("home/ann/code/web3/package.json", 100);
        for (int k = 0; k < 4; ++k) {
            const std::string name = "pkg" + std::to_string(k);
            const std::string blob = store + "0" + std::to_string(k) + "/" + name;
            tree.file(blob, 600 * 1024);
            for (const char* project : {"web1", "web2"})
                tree.hardLink(blob, std::string("home/ann/code/") + project + "/node_modules/.pnpm/" + name +
                                        "/node_modules/" + name + "/index.js");
        }
        tree.file("home/ann/code/web1/node_modules/.modules.yaml", 4096);
        tree.file("home/ann/Documents/report.pdf", 3 * MB)
            .hardLink("home/ann/Documents/report.pdf", "home/ann/.cache/thumbs/report.pdf");
        tree.file("home/ann/.cache/thumbs/small.png", 8192);
        tree.file("home/ann/code/web3/node_modules/lib/a.js", 2 * MB)
            .hardLink("home/ann/code/web3/node_modules/lib/a.js", "home/ann/code/web3/node_modules/lib/b.js");
        own = allocatedOf(web3 + "/lib/a.js");
    }

    ScanReport scan(int threads, double splitSeconds) const {
        ScanConfiguration config(tree.root(), std::nullopt, home);
        config.threads = threads;
        config.splitSeconds = splitSeconds;
        config.minNodeSize = 1;
        ScanPipeline pipeline(store, config, NotificationSettings{}, false, ScanTrigger::manual);
        CancelToken cancel;
        return pipeline.run(cancel, 1'800'000'000).report;
    }
};

TEST(LinkedFiles, ASuggestionPromisesOnlyWhatItsMoveFrees) {
    LinkedHome f;
    const auto expected = f.tree.expected();
    // One thread and four; walked whole, or with every folder planned (links counted at each).
    for (const auto& [threads, split] : std::vector<std::pair<int, double>>{{1, 2.0}, {4, 2.0}, {1, 0.0}}) {
        const std::string run = std::to_string(threads) + " threads, split " + std::to_string(split);
        const ScanReport report = f.scan(threads, split);
        std::map<std::string, int64_t> sizes;
        for (const CleanupItem& item : report.items) sizes[item.path] = item.size;
        // The store's files stay while the other project links them, the document while its own name does.
        EXPECT_FALSE(sizes.contains(f.web1)) << run;
        EXPECT_FALSE(sizes.contains(f.web2)) << run;
        EXPECT_FALSE(sizes.contains(f.thumbs)) << run;
        // A file linked twice within the folder goes with it, once.
        EXPECT_EQ(sizes, (std::map<std::string, int64_t>{{f.web3, f.own}})) << run;
        EXPECT_EQ(CleanupSummary(report.items, std::set<std::string>{}).safe, f.own) << run;
        // The projects' clutter is what moving it frees: web1 and web2 have none to offer.
        std::map<std::string, int64_t> clutter;
        for (const DevProject& project : ProjectScanner::projects(report.items))
            clutter[project.path] = project.clutterSize;
        EXPECT_EQ(clutter, (std::map<std::string, int64_t>{{f.home + "/code/web3", f.own}})) << run;
        // The tree still counts every file once, and no folder in it is smaller than its suggestion.
        EXPECT_EQ(report.scannedBytes, expected.bytes) << run;
        for (const CleanupItem& item : report.items)
            EXPECT_LE(item.size, testing::found(report.tree.node(item.path), item.path).size) << run;
    }
}

}  // namespace
}  // namespace corvalen
