// route_switch_bench HOME [--runs N] [--pages WORDS] [--json]: what the application costs over a saved
// report of HOME. One
// scan of HOME through the pipeline (as the scan controller runs it, without the developer-tool probe)
// leaves the report in a temporary data folder; the parent times that scan and its peak memory, the size
// of report.json and its decoding. Then it starts itself again N times (default 3), each time over a fresh
// copy of the data folder: the child opens the real main window as the window tests do (the splash
// skipped), notes the first frame with the report loaded and its memory, and then chooses every page in
// turn, twice (a first visit, which compiles the page's QML, and a second one), the Disk Map once in each
// mode.
//
// For each choice it notes, from the moment the route changes: the first frame the window swaps, the last
// frame before the window has been still for 250 ms with no frame being drawn (the page done building,
// capped at 5 s), the longest
// stall of the GUI thread (a 1 ms timer's lateness), the GUI thread's processor time until the first frame
// and the resident memory once the page is done. It prints a table of medians over the runs (first visit,
// second visit) and, with --json, one JSON line.
// --pages chooses only the pages whose name or route holds one of the comma-separated words (any case),
// and Overview after them, which the window opens on: `--pages projects,city` to profile two pages.
//
// route_switch_bench --make-apps N DIR writes a home of N installed apps into DIR (N AppImages in
// ~/Applications, each with the desktop entry its integration writes and an icon of its own) and ends: the
// HOME for timing the Apps page with many apps (`--pages apps`).
//
// HOME, the settings, data, cache and runtime folders are temporary; the window is drawn where
// scripts/with-display.sh puts it.
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "entry.h"
#include "home_arguments.h"
#include "map/map_mode.h"
#include "platform/clock.h"
#include "support/json_coding.h"
#include "support/preferences.h"
#include "support/window_fixture.h"
#include "window_child.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::bench::median;
using corvalen::bench::monotonicNs;
using corvalen::bench::threadCpuNs;

namespace {

constexpr const char* kChild = "--route-switch-child";
constexpr int64_t kStillNs = 250'000'000;  // a page is done when no frame came for this long
constexpr int64_t kCapNs = 5'000'000'000;  // or at the latest after this long
// A frame synchronised this long ago without a swap since is taken as one that drew nothing.
constexpr int64_t kDrawingNs = 2'000'000'000;
constexpr int64_t kFirstFrameCapNs = 30'000'000'000;

// Resident memory of this process now, in bytes (VmRSS); 0 when /proc does not say.
int64_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::atoll(line.c_str() + 6) * 1024;
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: route_switch_bench HOME [--runs N] [--pages WORDS] [--json]\n"
                 "       route_switch_bench --make-apps N DIR\n");
    return 2;
}

// N AppImages in DIR/Applications, each with its desktop entry in ~/.local/share/applications and its own
// 128 x 128 PNG icon (a colour of its own, so no two icons are the same file) named by an absolute path.
int makeApps(int count, const std::string& home) {
    namespace fs = std::filesystem;
    const std::string apps = home + "/Applications";
    const std::string entries = home + "/.local/share/applications";
    const std::string icons = home + "/.local/share/icons";
    std::error_code error;
    for (const std::string& folder : {apps, entries, icons}) fs::create_directories(folder, error);
    if (error) return 1;
    QImage icon(128, 128, QImage::Format_ARGB32);
    const std::string padding(64 * 1024, '\0');
    for (int i = 0; i < count; ++i) {
        const std::string name = "Tool" + std::to_string(i);
        const std::string app = apps + "/" + name + "-1." + std::to_string(i) + "-x86_64.AppImage";
        const std::string image = icons + "/org.example." + name + ".png";
        icon.fill(QColor::fromHsv((i * 37) % 360, 120 + i % 120, 160 + i % 90));
        if (!icon.save(QString::fromStdString(image))) return 1;
        std::ofstream(app, std::ios::binary) << padding;
        std::ofstream(entries + "/org.example." + name + ".desktop")
            << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=\"" << app
            << "\" %U\nIcon=" << image << "\nX-AppImage-Version=1." << i << "\n";
    }
    std::printf("%d apps in %s\n", count, home.c_str());
    return 0;
}

// One choice of a page: the route and, for the Disk Map, its mode.
struct Visit {
    const char* label;
    const char* route;
    const char* mapMode;  // nullptr: not the map
};

// Every page, the Disk Map in each mode; consecutive choices differ, so each one makes its page afresh.
// The window opens on Overview, which is therefore chosen last.
const std::vector<Visit>& allVisits() {
    static const std::vector<Visit> all = {
        {"Cleanup", "cleanup", nullptr},        {"Disk Map: rings", "map", "rings"},
        {"Large Files", "largeFiles", nullptr}, {"Disk Map: blocks", "map", "blocks"},
        {"History", "history", nullptr},        {"Disk Map: city", "map", "city"},
        {"Duplicates", "duplicates", nullptr},  {"AI Models", "aiModels", nullptr},
        {"Projects", "projects", nullptr},      {"Apps", "apps", nullptr},
        {"Docker", "docker", nullptr},          {"System Data", "systemData", nullptr},
        {"Agents", "agents", nullptr},          {"Help", "help", nullptr},
        {"What's New", "whatsNew", nullptr},    {"Profile", "profile", nullptr},
        {"Overview", "overview", nullptr},
    };
    return all;
}

// The visits whose label or route holds one of the comma-separated words (all of them for an empty text),
// Overview always last.
std::vector<Visit> chosenVisits(const std::string& words) {
    const QStringList wanted = QString::fromStdString(words).split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<Visit> chosen;
    for (const Visit& visit : allVisits()) {
        bool match = wanted.isEmpty() || std::strcmp(visit.route, "overview") == 0;
        for (const QString& word : wanted)
            match = match || QString::fromUtf8(visit.label).contains(word.trimmed(), Qt::CaseInsensitive) ||
                    QString::fromLatin1(visit.route).contains(word.trimmed(), Qt::CaseInsensitive);
        if (match) chosen.push_back(visit);
    }
    return chosen;
}

struct Measure {
    double firstFrame = 0;  // seconds from the choice to the first frame
    double done = 0;        // seconds from the choice to the last frame before the window was still
    double stall = 0;       // longest lateness of the GUI thread's 1 ms timer, seconds
    double guiCpu = 0;      // the GUI thread's processor time from the choice to the first frame, seconds
    int64_t rss = 0;        // resident bytes once done
};

// The child: route_switch_bench --route-switch-child HOME DATA_FOLDER PAGES. Prints one JSON line and ends
// without tearing down.
int runChild(int argc, char** argv, int64_t mainNs) {
    if (argc < 5) return 2;
    const std::string home = argv[2];
    const std::string data = argv[3];
    const std::vector<Visit> visits = chosenVisits(argv[4]);

    QApplication app(argc, argv);
    Entry::nameApplication();
    Entry::prepareLook();
    Shell::instance()->setSkipLaunch(true);

    const std::unique_ptr<AppModel> owned = bench::childModel(home, data);
    AppModel& model = *owned;

    std::atomic<int64_t> lastFrame = 0;
    std::atomic<int64_t> lastSync = 0;
    std::atomic<bool> reportSynced = false;
    std::atomic<int64_t> reportFrame = 0;
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window) return;
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [&] {
                lastSync = monotonicNs();
                if (model.scanner()->hasReport()) reportSynced = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                const int64_t now = monotonicNs();
                lastFrame = now;
                int64_t none = 0;
                if (reportSynced) reportFrame.compare_exchange_strong(none, now);
            },
            Qt::DirectConnection);
    });
    if (!Entry::loadMainWindow(engine)) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QObject::connect(model.scanner(), &ScanController::reportChanged, &app, [window] { window->update(); });

    // Runs the event loop until `done` says so, noting the longest lateness of a 1 ms timer meanwhile.
    const auto runUntil = [&](const std::function<bool()>& done, double& stall) {
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        int64_t previous = monotonicNs();
        int64_t longest = 0;
        QEventLoop loop;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const int64_t now = monotonicNs();
            longest = std::max(longest, now - previous - 1'000'000);
            previous = now;
            if (done()) loop.quit();
        });
        tick.start();
        loop.exec();
        stall = static_cast<double>(longest) / 1e9;
    };
    // Done when no frame came for kStillNs since `since` (or the last frame after it) and none is being
    // drawn (synchronised, not yet swapped; a long one is still the window's work), or at the cap.
    const auto still = [&](int64_t since) {
        const int64_t now = monotonicNs();
        const int64_t last = std::max(lastFrame.load(), since);
        const bool drawing = lastSync.load() > lastFrame.load() && now - lastSync.load() < kDrawingNs;
        return (now - last >= kStillNs && !drawing) || now - since >= kCapNs;
    };

    double ignored = 0;
    runUntil([&] { return reportFrame.load() != 0 || monotonicNs() - mainNs >= kFirstFrameCapNs; }, ignored);
    if (reportFrame.load() == 0) {
        std::fprintf(stderr, "route_switch_bench: the report never showed\n");
        _exit(1);
    }
    const int64_t loadedAt = monotonicNs();
    runUntil([&] { return still(loadedAt); }, ignored);
    Json out = {{"report_frame", static_cast<double>(reportFrame.load() - mainNs) / 1e9},
                {"rss_loaded", residentBytes()}};

    Json rows = Json::array();
    for (int pass = 0; pass < 2; ++pass) {
        for (const Visit& visit : visits) {
            if (visit.mapMode)
                Preferences().setValue(
                    QString::fromUtf8(kMapModeSettingKey.data(), kMapModeSettingKey.size()),
                    QString::fromLatin1(visit.mapMode));
            const int64_t chosen = monotonicNs();
            const int64_t chosenCpu = threadCpuNs();
            lastFrame = 0;
            model.setRouteId(QString::fromLatin1(visit.route));
            Measure m;
            double firstStall = 0, restStall = 0;
            runUntil([&] { return lastFrame.load() > chosen || monotonicNs() - chosen >= kCapNs; },
                     firstStall);
            const int64_t first = lastFrame.load();
            m.guiCpu = static_cast<double>(threadCpuNs() - chosenCpu) / 1e9;
            runUntil([&] { return still(chosen); }, restStall);
            const int64_t last = std::max(lastFrame.load(), first);
            m.firstFrame = first > chosen ? static_cast<double>(first - chosen) / 1e9 : -1;
            m.done = last > chosen ? static_cast<double>(last - chosen) / 1e9 : -1;
            m.stall = std::max(firstStall, restStall);
            m.rss = residentBytes();
            rows.push_back({{"page", visit.label},
                            {"pass", pass},
                            {"first_frame", m.firstFrame},
                            {"done", m.done},
                            {"stall", m.stall},
                            {"gui_cpu", m.guiCpu},
                            {"rss", m.rss}});
        }
    }
    out["visits"] = rows;
    out["rss_end"] = residentBytes();
    std::printf("%s\n", json::dump(out).c_str());
    std::fflush(stdout);
    _exit(0);
}

double secondsSince(int64_t startNs) {
    return static_cast<double>(monotonicNs() - startNs) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t mainNs = monotonicNs();
    if (argc > 1 && std::strcmp(argv[1], kChild) == 0) return runChild(argc, argv, mainNs);
    if (argc > 1 && std::strcmp(argv[1], "--make-apps") == 0)
        return argc == 4 ? makeApps(std::clamp(std::atoi(argv[2]), 1, 100'000), argv[3]) : usage();

    bool asJson = false;
    std::string pages;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0)
            asJson = true;
        else if (std::strcmp(argv[i], "--pages") == 0 && i + 1 < argc)
            pages = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    const std::vector<Visit> visits = chosenVisits(pages);
    const std::optional<bench::HomeArguments> arguments =
        bench::readHomeArguments(static_cast<int>(rest.size()), rest.data(), 3);
    if (!arguments) return usage();
    const std::string& home = arguments->home;
    const int runs = arguments->runs;
    std::error_code error;

    TempDir root;
    isolateUserFolders(root.path());
    QCoreApplication app(argc, argv);

    // The saved report, as a scan by another process leaves it; timed with its peak memory.
    const int64_t scanStart = monotonicNs();
    const std::optional<std::string> savedReport = bench::saveReport(root.path(), home);
    const double scanSeconds = secondsSince(scanStart);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const int64_t scanPeak = static_cast<int64_t>(usage.ru_maxrss) * 1024;
    if (!savedReport) {
        std::fprintf(stderr, "route_switch_bench: the scan left no report\n");
        return 1;
    }
    const std::string& saved = *savedReport;
    const Store store(saved);
    std::optional<ScanReport> report = store.load<ScanReport>(Store::File::report);
    const int64_t files = report->tree.files;
    report.reset();
    const auto reportBytes =
        static_cast<int64_t>(std::filesystem::file_size(store.url(Store::File::report), error));
    std::vector<double> loads;
    for (int k = 0; k < 5; ++k) {
        const int64_t start = monotonicNs();
        auto loaded = store.load<ScanReport>(Store::File::report);
        loads.push_back(secondsSince(start));
    }

    std::vector<Json> children;
    for (int run = 0; run < runs; ++run) {
        const std::string data = root / ("run-" + std::to_string(run));
        std::filesystem::copy(saved, data, std::filesystem::copy_options::recursive, error);
        if (error) return 1;
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kChild), QString::fromStdString(home),
                            QString::fromStdString(data), QString::fromStdString(pages)});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        if (!child.waitForFinished(600'000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            std::fprintf(stderr, "route_switch_bench: run %d failed\n", run);
            return 1;
        }
        try {
            children.push_back(json::parse(child.readAllStandardOutput().toStdString()));
        } catch (const std::exception&) {
            std::fprintf(stderr, "route_switch_bench: run %d printed no result\n", run);
            return 1;
        }
        std::filesystem::remove_all(data, error);
    }

    // Medians over the runs, by page and pass.
    struct Cell {
        std::vector<double> first, done, stall, guiCpu, rss;
    };
    std::map<std::pair<std::string, int>, Cell> cells;
    std::vector<double> reportFrames, loadedRss, endRss;
    for (const Json& child : children) {
        reportFrames.push_back(child.at("report_frame").get<double>());
        loadedRss.push_back(static_cast<double>(child.at("rss_loaded").get<int64_t>()));
        endRss.push_back(static_cast<double>(child.at("rss_end").get<int64_t>()));
        for (const Json& row : child.at("visits")) {
            Cell& cell = cells[{row.at("page").get<std::string>(), row.at("pass").get<int>()}];
            cell.first.push_back(row.at("first_frame").get<double>());
            cell.done.push_back(row.at("done").get<double>());
            cell.stall.push_back(row.at("stall").get<double>());
            cell.guiCpu.push_back(row.contains("gui_cpu") ? row.at("gui_cpu").get<double>() : 0.0);
            cell.rss.push_back(static_cast<double>(row.at("rss").get<int64_t>()));
        }
    }
    const auto mb = [](double bytes) { return bytes / 1048576.0; };
    const auto ms = [](double seconds) { return seconds * 1000.0; };

    std::printf("home: %s   files: %lld   runs: %d   load: %.1f\n", home.c_str(),
                static_cast<long long>(files), runs, [] {
                    double load[1] = {0};
                    return getloadavg(load, 1) == 1 ? load[0] : 0.0;
                }());
    std::printf("scan through the pipeline: %.2f s, peak memory %.0f MiB\n", scanSeconds, mb(scanPeak));
    std::printf("report.json: %.1f kB, decoded in %.1f ms (median of 5)\n",
                static_cast<double>(reportBytes) / 1e3, ms(median(loads)));
    std::printf(
        "first frame with the report, from process start: %.0f ms; memory then %.0f MiB, after every page "
        "%.0f MiB\n",
        ms(median(reportFrames)), mb(median(loadedRss)), mb(median(endRss)));
    std::printf(
        "\nmedians, ms from choosing the page        first frame     done      stall   GUI cpu     RSS "
        "MiB\n");
    std::printf(
        "                                           1st    2nd    1st    2nd   1st    1st   2nd   after "
        "1st\n");
    Json pageRows = Json::array();
    for (const Visit& visit : visits) {
        const Cell& a = cells[{visit.label, 0}];
        const Cell& b = cells[{visit.label, 1}];
        std::printf("  %-38s %6.0f %6.0f %6.0f %6.0f %5.0f %6.0f %5.0f %8.0f\n", visit.label,
                    ms(median(a.first)), ms(median(b.first)), ms(median(a.done)), ms(median(b.done)),
                    ms(median(a.stall)), ms(median(a.guiCpu)), ms(median(b.guiCpu)), mb(median(a.rss)));
        pageRows.push_back({{"page", visit.label},
                            {"first_frame", median(a.first)},
                            {"first_frame_again", median(b.first)},
                            {"done", median(a.done)},
                            {"done_again", median(b.done)},
                            {"stall", median(a.stall)},
                            {"gui_cpu", median(a.guiCpu)},
                            {"gui_cpu_again", median(b.guiCpu)},
                            {"rss", median(a.rss)}});
    }
    if (asJson) {
        Json line = {{"home", home},
                     {"files", files},
                     {"runs", runs},
                     {"scan_seconds", scanSeconds},
                     {"scan_peak_rss", scanPeak},
                     {"report_bytes", reportBytes},
                     {"report_decode", median(loads)},
                     {"report_frame", median(reportFrames)},
                     {"rss_loaded", median(loadedRss)},
                     {"rss_end", median(endRss)},
                     {"pages", pageRows}};
        std::printf("%s\n", json::dump(line).c_str());
    }
    return 0;
}
