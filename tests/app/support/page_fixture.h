// The data every page is tested and drawn over: a temporary home of real files, and a data folder with a
// report from a real scan of that home, the Keep list with a kept suggestion, three months of history and
// folder history, a snapshot with its changes, and a trash journal of several batches whose items lie in a
// Trash of its own (so Undo really puts them back). The clock is fixed; every date is relative to it.
//
// The home's files are small: the report counts each byte on disk as kScale bytes (the scan's pruning and
// large-file limits are scaled down to match), so the pages show the figures of a real disk while a fixture
// is made in a moment. Moves to the Trash and Undo work on the real files.
//
// A page adds what it needs without changing this file: its own files through Options::home (laid out
// before the scan), its own figures through Options::report (applied before the report is saved), its
// inventories' engine calls through `toolsSeams` before open(). Those that would ask this machine answer
// the same everywhere by default: no Docker found, no snapshots, 2 GiB of swap in use.
#pragma once

#include <QQuickWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pipeline/scan_report.h"
#include "support/window_fixture.h"

namespace corvalen::testing {

struct PageFixture : WindowFixture {
    // Thursday 12 June 2025, 10:00 UTC: the clock of every page fixture.
    static constexpr double kNow = 1'749'722'400;
    // When the saved report's scan ran.
    static constexpr double kScanned = kNow - 2 * 3600;
    static constexpr double kDay = 86'400;
    // Bytes in the report for each byte on disk.
    static constexpr int64_t kScale = 1024;
    static constexpr int64_t kDiskTotal = 994'662'584'320;
    static constexpr int64_t kDiskFree = 112'400'000'000;

    // Paths in the home (relative) that pages and their tests name.
    static constexpr const char* kKeptItem = ".cache/torch";  // a Review suggestion on the Keep list
    static constexpr const char* kLongNameItem =
        ".cache/com.example.AVeryLongApplicationNameThatKeepsGoingAndGoingUntilTheRowRunsOutOfRoom";
    static constexpr const char* kNpmCache = ".npm/_cacache";  // Safe, with a command
    static constexpr const char* kColima = ".colima";          // Review, a command only
    static constexpr const char* kWorktree = "code/site/.claude/worktrees/feature-login";  // holds an item
    static constexpr const char* kNestedItem = "code/site/.claude/worktrees/feature-login/node_modules";
    static constexpr const char* kProject = "code/site";

    struct Options {
        // Lays out a page's own files after the standard home and before the scan (f.tree, f.setAge).
        std::function<void(PageFixture&)> home;
        // Changes the report after the scan, before it is saved (figures a page needs, an emptied list).
        std::function<void(ScanReport&)> report;
        // False: the home is laid out, the data folder stays empty (the first start).
        bool data = true;

        // A home with these projects (folders relative to it), each with 1 MiB of dependencies: a
        // suggestion on Cleanup and a large file each.
        static Options withProjects(std::vector<std::string> projects) {
            Options options;
            options.home = [projects = std::move(projects)](PageFixture& f) {
                for (const std::string& project : projects)
                    f.tree.file(project + "/package.json", 100)
                        .file(project + "/node_modules/x/index.js", 1024 * 1024);
            };
            return options;
        }
    };

    PageFixture() : PageFixture(Options{}) {}
    explicit PageFixture(Options options);

    std::string path(const std::string& relative) const { return home + "/" + relative; }
    QString qpath(const std::string& relative) const { return QString::fromStdString(path(relative)); }
    std::string trashFolder() const { return tmp / "Trash"; }

    // Dates a file or folder of the home, and everything inside it, `days` before kNow (others are 30 days
    // old). For Options::home: ages are applied once everything is laid out, before the scan.
    void setAge(const std::string& relative, double days) { ages_[relative] = days; }

    // The report as saved; empty when there is none.
    ScanReport savedReport() const;

    // The model alone (no window) with the saved report loaded: for page model tests.
    bool openModel(ScanController::Seams seams = {});

    // Shows `route` in the open window, the splash finished, and waits until its page is shown and drawn.
    // A page without a report shows only for the routes that open before the first scan.
    bool showPage(const QString& route);
    // Resizes the window and waits until the new size is laid out and drawn (`frames` frames: the first may
    // still carry the layout of the old size).
    bool resizeTo(QSize size, int frames = 2);
    // Waits until `window` has drawn a new frame.
    static bool waitForFrame(QQuickWindow* window, int ms = kTryTimeout);
    // Clicks the centre of `item` once it is laid out (a frame drawn), well apart from an earlier click so
    // that the two are not taken for a double click; or, when a view made it anew meanwhile, the same control
    // of the row made in its place. False when the centre is outside the window.
    bool click(QQuickItem* item);

    // The Settings window and the tray's panel, shown and drawn, or nullptr.
    QQuickWindow* openSettings();
    QQuickWindow* openTrayPanel();

  private:
    void layOutHome();
    void moveEarlierBatches() const;
    void applyAges() const;
    void writeData(const Options& options) const;

    std::map<std::string, double> ages_;
};

}  // namespace corvalen::testing
