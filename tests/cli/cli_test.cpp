#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "notify/format.h"
#include "pipeline/scan_report.h"
#include "scan_command.h"
#include "support/paths.h"
#include "storage/scan_lock.h"
#include "storage/store.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

const std::string kCorvalen = CORVALEN_CLI_PATH;

// Every run gets a temporary home, data home and config home.
struct CliFixture {
    TempDir tmp;
    std::map<std::string, std::string> env{{"HOME", tmp / "home"},
                                           {"XDG_DATA_HOME", tmp / "data-home"},
                                           {"XDG_CONFIG_HOME", tmp / "config-home"}};
    CliFixture() { makeDirs(tmp / "home"); }

    CommandResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), kCorvalen);
        return runCommand(args, env);
    }
};

}  // namespace

TEST(Cli, BadArgumentsExit64WithUsage) {
    CliFixture f;
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--bogus"}, {"--store"}, {"stray"}, {"--store", ""}}) {
        CommandResult r = f.run(args);
        EXPECT_EQ(r.status, 64) << args[0];
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // An empty folder name is a mistake, not a wish for the standard data folder.
    EXPECT_FALSE(exists(f.tmp / "data-home/Corvalen"));
    CommandResult help = f.run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--store"), std::string::npos);
}

TEST(Cli, ScansTheWholeDiskIntoTheGivenStore) {
    CliFixture f;
    CommandResult r = f.run({"--store", f.tmp / "store"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");  // not a terminal: no progress line
    auto report = Store(f.tmp / "store").load<ScanReport>(Store::File::report);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->scannedBytes, report->tree.size);
    EXPECT_EQ(report->home, f.tmp / "home");
    EXPECT_GT(report->fileCount, 0);
    EXPECT_EQ(r.out.rfind("Scanned " + Format::bytes(report->scannedBytes) + " in " +
                              std::to_string(report->fileCount) + " files",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("Safe to clean: "), std::string::npos);
    EXPECT_NE(r.out.find(" free of " + Format::bytes(report->disk.total)), std::string::npos);
    EXPECT_FALSE(exists(f.tmp / "data-home/Corvalen/report.json"));
}

TEST(Cli, AnotherScanRunningExits2) {
    CliFixture f;
    Store store(f.tmp / "store");
    ScanLock held(store);
    CommandResult r = f.run({"--store", store.directory()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "corvalen: A scan is already running (the app or a scheduled scan). Try again in a minute.\n");
    EXPECT_EQ(r.out, "");
}

TEST(Cli, AnUnusableDataFolderExits1) {
    CliFixture f;
    writeFile(f.tmp / "a-file", "x");
    CommandResult r = f.run({"--store", f.tmp / "a-file"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "corvalen: The Corvalen data folder isn't a folder: " + f.tmp / "a-file" + "\n");
}

// Names come from the disk; their control characters must not reach the terminal that shows the summary.
TEST(Cli, NamesFromTheDiskCannotDriveTheTerminal) {
    const std::string evil = "evil\x1b]0;owned\x07\xC2\x9B" "2J\x7Fname";
    ScanReport report;
    report.home = "/home/ann";
    report.disk.volumeName = "disk\x1b[2J";
    CleanupItem item;
    item.path = "/home/ann/.cache/" + evil;
    item.title = "Tool cache \u00b7 " + evil;
    item.safety = Safety::safe;
    item.size = 5 * MB;
    report.items = {item};
    std::string text = cli::summaryText(report, {});
    EXPECT_NE(text.find("Tool cache \u00b7 evil?]0;owned??2J?name  ~/.cache/evil?]0;owned??2J?name\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Disk disk?[2J: "), std::string::npos) << text;
    EXPECT_EQ(std::count_if(text.begin(), text.end(),
                            [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; }),
              0);
    EXPECT_EQ(text.find("\x7F"), std::string::npos);
    EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos);
}

// A folder given with --store is used as it is: a shared folder stays readable to others, whatever runs.
TEST(Cli, AGivenStoreFolderIsNeverMadePrivate) {
    CliFixture f;
    makeDirs(f.tmp / "shared", 0755);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--no-scan"}, {"--no-scan", "--json"}, {"mcp"}}) {
        std::vector<std::string> withStore = {"--store", f.tmp / "shared"};
        withStore.insert(withStore.end(), args.begin(), args.end());
        CommandResult r = f.run(withStore);
        EXPECT_NE(r.status, 64) << r.err;
        EXPECT_EQ(modeOf(f.tmp / "shared"), 0755u) << args[0];
    }
    // A folder it makes is private.
    EXPECT_EQ(f.run({"--no-scan", "--store", f.tmp / "made"}).status, 3);
    EXPECT_EQ(modeOf(f.tmp / "made"), 0700u);
}

// --no-scan on a data folder that cannot be trusted says why, not that there is no report.
TEST(Cli, NoScanOnAnUntrustedFolderSaysSo) {
    CliFixture f;
    Store real(f.tmp / "real");
    ASSERT_EQ(symlink((f.tmp / "real").c_str(), (f.tmp / "link").c_str()), 0);
    CommandResult given = f.run({"--no-scan", "--store", f.tmp / "link"});
    EXPECT_EQ(given.status, 1);
    EXPECT_EQ(given.err, "corvalen: The Corvalen data folder is a symbolic link: " + f.tmp / "link" + "\n");

    // The standard data folder as a link.
    makeDirs(f.tmp / "data-home");
    ASSERT_EQ(symlink((f.tmp / "real").c_str(), (f.tmp / "data-home/Corvalen").c_str()), 0);
    CommandResult standard = f.run({"--no-scan"});
    EXPECT_EQ(standard.status, 1);
    EXPECT_EQ(standard.err, "corvalen: The Corvalen data folder is a symbolic link: " +
                                f.tmp / "data-home/Corvalen" + "\n");
    EXPECT_EQ(standard.out, "");
}
