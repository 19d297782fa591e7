#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "cli/cli_path.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "notify/format.h"
#include "pipeline/scan_report.h"
#include "scan_command.h"
#include "storage/scan_lock.h"
#include "storage/store.h"
#include "support/paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::kCorvalen;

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
    EXPECT_EQ(
        r.err,
        "corvalen: A scan is already running (in Corvalen, a scheduled scan or the corvalen command). Try "
        "again in a minute.\n");
    EXPECT_EQ(r.out, "");
}

// A history that cannot be read costs no scan: the scan is saved, and the history is named with what to do.
TEST(Cli, AHistoryThatCannotBeReadIsNamedAndTheScanGoesOn) {
    CliFixture f;
    // The home alone, one file in it: a whole-disk scan is the test above's.
    f.env["CORVALEN_TEST_SCAN_ROOT"] = f.tmp / "home";
    writeFile(f.tmp / "home/notes.txt", "x");
    Store store(f.tmp / "store");
    const std::string history = store.url(Store::File::history);
    makeDirs(history + "/in-the-way");
    CommandResult r = f.run({"--store", store.directory()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "corvalen: The scan history " + history +
                  " can't be read, so scans aren't added to it. Move the file out of the data folder to "
                  "start a new history.\n");
    const auto report = store.load<ScanReport>(Store::File::report);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->fileCount, 1);
    EXPECT_TRUE(exists(history + "/in-the-way"));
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
    const std::string evil =
        "evil\x1b]0;owned\x07\xC2\x9B"
        "2J\x7Fname";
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
    // Written as JSON escapes, so the name reads as what it is.
    const std::string shown = "evil\\u001b]0;owned\\u0007\\u009b2J\\u007fname";
    EXPECT_NE(text.find("Tool cache \u00b7 " + shown + "  ~/.cache/" + shown + "\n"), std::string::npos)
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

// Huge, negative or non-finite durations are shown without reading past the number.
TEST(Cli, SummaryShowsAnyDurationHonestly) {
    ScanReport report;
    report.home = "/home/ann";
    const std::vector<std::pair<double, std::string>> cases = {
        {12.34, "12.3"},
        {0, "0.0"},
        {-5, "-5.0"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::max(), "1.8e+308"},
        {123456789012345.0, "123456789012345.0"},
        {std::numeric_limits<double>::infinity(), "?"},
        {-std::numeric_limits<double>::infinity(), "?"},
        {std::numeric_limits<double>::quiet_NaN(), "?"},
    };
    for (const auto& [duration, shown] : cases) {
        report.duration = duration;
        const std::string text = cli::summaryText(report, {});
        const std::string first = text.substr(0, text.find('\n'));
        EXPECT_EQ(first, "Scanned " + Format::bytes(0) + " in 0 files (" + shown + " s).") << duration;
    }
}

// Bidi controls and other format characters, and the line and paragraph separators, never reach the
// terminal: a name cannot reorder or break the lines around it. They are written as JSON escapes.
TEST(Cli, FormatCharactersOfNamesAreReplaced) {
    ScanReport report;
    report.home = "/home/ann";
    report.disk.volumeName = "disk\u2066x\u2069";
    CleanupItem item;
    item.path = "/home/ann/.cache/gpj.\u202Eexe";
    item.title = "a\u2028b\u2029c\u200Fd\u061Ce\u2067f\u2068g\uFEFFh";
    item.safety = Safety::safe;
    item.size = 5 * MB;
    report.items = {item};
    const std::string text = cli::summaryText(report, {});
    EXPECT_NE(
        text.find("a\\u2028b\\u2029c\\u200fd\\u061ce\\u2067f\\u2068g\\ufeffh  ~/.cache/gpj.\\u202eexe\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Disk disk?x?: "), std::string::npos) << text;
    for (const char* banned :
         {"\u202E", "\u2066", "\u2067", "\u2068", "\u2069", "\u2028", "\u2029", "\u200F"})
        EXPECT_EQ(text.find(banned), std::string::npos);
}

// Paths that are not UTF-8 are written as the JSON output writes them, so two that differ in such a byte
// never read alike.
TEST(Cli, PathsThatAreNotUtf8AreWrittenEscaped) {
    ScanReport report;
    report.home = "/home/ann";
    for (const char* path : {"/home/ann/.cache/x\xff", "/home/ann/.cache/x\xfe", "/home/ann/.cache/a\\xff"}) {
        CleanupItem item;
        item.path = path;
        item.title = "t";
        item.safety = Safety::safe;
        item.size = 5 * MB;
        report.items.push_back(item);
    }
    const std::string text = cli::summaryText(report, {});
    for (const char* shown : {"  ~/.cache/x\\xff\n", "  ~/.cache/x\\xfe\n", "  ~/.cache/a\\\\xff\n"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

// A suggestion's title holds the name of its folder: written as its path beside it is, never raw, and a
// name with a line break or a backslash never reads like another.
TEST(Cli, TitlesAndPathsOfNamesAreWrittenAlike) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"\xfft\xfe-cache", "\\xfft\\xfe-cache"},
        {"a\nb", "a\\nb"},
        {"a\\nb", "a\\\\nb"},
        {"tab\there", "tab\\there"},
        {"bell\x07", "bell\\u0007"},
        {"tag\U000E0041", "tag\\udb40\\udc41"},
        {"back\\slash", "back\\slash"},
        {"caf\u00e9 \u00b7 x", "caf\u00e9 \u00b7 x"},
    };
    for (const Case& c : cases) {
        ScanReport report;
        report.home = "/home/ann";
        CleanupItem item;
        item.path = "/home/ann/.cache/" + c.name;
        item.title = "Tool cache \u00b7 " + c.name;
        item.safety = Safety::safe;
        item.size = 5 * MB;
        report.items = {item};
        const std::string text = cli::summaryText(report, {});
        EXPECT_NE(text.find("Tool cache \u00b7 " + c.shown + "  ~/.cache/" + c.shown + "\n"),
                  std::string::npos)
            << c.shown << "\n"
            << text;
    }
}

// The saved summary says when the scan was made, and a summary mentions folders it could not read.
TEST(Cli, SavedSummarySaysWhenAndWhatCouldNotBeRead) {
    ScopedEnv zone("TZ", "UTC");
    tzset();
    const std::string scanned = "Scanned " + Format::bytes(0) + " in 0 files";
    ScanReport report;
    report.home = "/home/ann";
    report.date = 1'797'239'550.75;  // 2026-12-14 09:12:30 UTC
    report.duration = 3.26;
    const auto startsWith = [](const std::string& text, const std::string& prefix) {
        return text.rfind(prefix, 0) == 0;
    };
    EXPECT_TRUE(startsWith(cli::summaryText(report, {}, 10, true),
                           scanned + " on 2026-12-14 at 09:12 (3.3 s).\nDisk "));
    EXPECT_TRUE(startsWith(cli::summaryText(report, {}), scanned + " (3.3 s).\nDisk "));

    report.deniedCount = 1;
    EXPECT_TRUE(
        startsWith(cli::summaryText(report, {}),
                   scanned + " (3.3 s).\n1 folder could not be read; their sizes are not counted.\nDisk "));
    report.deniedCount = 7;
    EXPECT_NE(cli::summaryText(report, {}, 10, true)
                  .find("\n7 folders could not be read; their sizes are not counted.\n"),
              std::string::npos);

    // A date no calendar can show is left out rather than made up.
    report.date = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(startsWith(cli::summaryText(report, {}, 10, true), scanned + " (3.3 s).\n"));
}

// The saved summary through the command: the date of the scan is printed.
TEST(Cli, NoScanPrintsWhenTheScanWasMade) {
    CliFixture f;
    f.env["TZ"] = "UTC";
    Store store(f.tmp / "store");
    ScanReport report;
    report.home = f.tmp / "home";
    report.date = 1'797'239'550;
    report.duration = 1;
    store.save(report, Store::File::report);
    CommandResult r = f.run({"--no-scan", "--store", store.directory()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Scanned " + Format::bytes(0) + " in 0 files on 2026-12-14 at 09:12 (1.0 s).\n", 0),
              0u)
        << r.out;
}

TEST(Cli, ArgumentErrorsSayWhatIsWrong) {
    CliFixture f;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--top", "many"}, "--top: must be a number from 1 to 100000"},
        {{"--top", "1.5"}, "--top: must be a number from 1 to 100000"},
        {{"--top", "0"}, "--top: must be from 1 to 100000"},
        {{"--top", "99999999999999999999"}, "--top: must be from 1 to 100000"},
        {{"--duplicates", "--folder", "~", "--min-size", "0"}, "--min-size: must be from 1 to 10240"},
        {{"--duplicates", "--folder", "~", "--min-size", "-1"}, "--min-size: must be from 1 to 10240"},
        {{"--duplicates", "--folder", "~", "--min-size", "10241"}, "--min-size: must be from 1 to 10240"},
        {{"--duplicates", "--folder", "~", "--min-size", "1.5"},
         "--min-size: must be a number from 1 to 10240"},
        {{"--duplicates", "--folder", "~", "--min-size", "1e3"},
         "--min-size: must be a number from 1 to 10240"},
        {{"--no-scan", "mcp"}, "--no-scan doesn't apply to mcp"},
        {{"--json", "mcp"}, "--json doesn't apply to mcp"},
        {{"--top", "3", "mcp"}, "--top doesn't apply to mcp"},
        {{"--store", f.tmp / "s", "agent-guide"}, "--store doesn't apply to agent-guide"},
        {{"--no-scan", "agent-guide"}, "--no-scan doesn't apply to agent-guide"},
        {{"--duplicates", "mcp"}, "--duplicates doesn't apply to mcp"},
        {{"--json", "clients"}, "--json doesn't apply to clients"},
        {{"--store", f.tmp / "s", "connect", "claude-code"}, "--store doesn't apply to connect"},
    };
    for (const auto& [args, message] : cases) {
        CommandResult r = f.run(args);
        EXPECT_EQ(r.status, 64) << message;
        EXPECT_TRUE(r.err.starts_with("corvalen: ")) << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(exists(f.tmp / "s"));
    // The data folder does apply to the server.
    CommandResult served = f.run({"--store", f.tmp / "s", "mcp"});
    EXPECT_EQ(served.status, 0) << served.err;
}
