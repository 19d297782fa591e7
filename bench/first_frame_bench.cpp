// first_frame_bench HOME [--runs N]: the time from a start of the application's root window to its first
// frame, over a data folder holding a saved report of HOME. One scan of HOME through the pipeline makes the
// report in a temporary data folder; then the benchmark starts itself again N times (default 7) for each
// launch (the splash skipped, as "--snapshots" or "--route" do, and with the splash), each time over a
// fresh copy of that folder, and prints one JSON line and a table of medians beside the 1 s goal.
//
// Each child builds the real window as the window tests do (the app model over fake desktop services, the
// real QML module, a fresh engine) and notes on the system's monotonic clock the start of its main(), the
// root window made, the first frame the window swaps, and the first frame swapped after the model holds the
// report. The parent notes the same clock just before it starts the child, so "from process start" includes
// exec, dynamic loading and Qt's start. HOME, the settings, data, cache and runtime folders are temporary.
#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "entry.h"
#include "home_arguments.h"
#include "platform/clock.h"
#include "support/window_fixture.h"
#include "views/theme.h"
#include "window_child.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

using namespace corvalen;
using namespace corvalen::testing;
using corvalen::bench::median;
using corvalen::bench::monotonicNs;

namespace {

constexpr const char* kChild = "--first-frame-child";
constexpr double kGoalSeconds = 1.0;

int usage() {
    std::fprintf(stderr, "usage: first_frame_bench HOME [--runs N]\n");
    return 2;
}

// The child: first_frame_bench --first-frame-child HOME DATA_FOLDER splash|skip. Prints
// "MAIN_NS FIRST_FRAME_NS REPORT_FRAME_NS" and ends without tearing down.
int runChild(int argc, char** argv, int64_t mainNs) {
    if (argc < 5) return 2;
    const std::string home = argv[2];
    const std::string data = argv[3];
    const bool splash = std::strcmp(argv[4], "splash") == 0;

    QApplication app(argc, argv);
    Entry::nameApplication();
    Entry::prepareLook();
    Shell::instance()->setSkipLaunch(!splash);

    // The window fixture's services, over the generated home and the copied data folder.
    const std::unique_ptr<AppModel> owned = bench::childModel(home, data);
    AppModel& model = *owned;

    int64_t windowMade = 0;
    std::atomic<int64_t> firstFrame = 0;
    std::atomic<int64_t> reportFrame = 0;
    std::atomic<bool> reportSynced = false;
    const auto finish = [&] {
        std::printf("%lld %lld %lld %lld\n", static_cast<long long>(mainNs),
                    static_cast<long long>(windowMade), static_cast<long long>(firstFrame.load()),
                    static_cast<long long>(reportFrame.load()));
        std::fflush(stdout);
        _exit(0);
    };

    QQmlApplicationEngine engine;
    // Before the window's first show, which comes with its creation.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window) return;
        windowMade = monotonicNs();
        // The scene is synchronised while the GUI thread waits, so the model can be read there.
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [&] {
                if (model.scanner()->hasReport()) reportSynced = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                const int64_t now = monotonicNs();
                int64_t none = 0;
                firstFrame.compare_exchange_strong(none, now);
                none = 0;
                if (reportSynced && reportFrame.compare_exchange_strong(none, now))
                    QMetaObject::invokeMethod(&app, finish, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    });
    if (!Entry::loadMainWindow(engine)) return 1;
    // Frames stop when nothing moves: one more is asked for once the report is in.
    QObject::connect(model.scanner(), &ScanController::reportChanged, &app, [&engine] {
        if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first())) window->update();
    });
    QTimer::singleShot(30'000, &app, finish);
    return app.exec();
}

struct Sample {
    double main = 0;         // process start to main()
    double window = 0;       // process start to the root window made (QML compiled and run)
    double firstFrame = 0;   // process start to the first frame
    double reportFrame = 0;  // process start to the first frame with the report loaded
};

}  // namespace

int main(int argc, char** argv) {
    const int64_t mainNs = monotonicNs();
    if (argc > 1 && std::strcmp(argv[1], kChild) == 0) return runChild(argc, argv, mainNs);

    const std::optional<bench::HomeArguments> arguments = bench::readHomeArguments(argc, argv, 7);
    if (!arguments) return usage();
    const std::string& home = arguments->home;
    const int runs = arguments->runs;
    std::error_code error;

    // Everything the application writes goes below a temporary folder; the children inherit it.
    TempDir root;
    isolateUserFolders(root.path());
    QCoreApplication app(argc, argv);

    // The saved report, as a scan by another process leaves it.
    const std::optional<std::string> savedReport = bench::saveReport(root.path(), home);
    if (!savedReport) {
        std::fprintf(stderr, "first_frame_bench: the scan left no report\n");
        return 1;
    }
    const std::string& saved = *savedReport;
    const auto reportBytes = std::filesystem::file_size(Store(saved).url(Store::File::report), error);

    const auto launch = [&](const char* mode, int run, Sample& sample) {
        const std::string data = root / ("run-" + std::string(mode) + "-" + std::to_string(run));
        std::filesystem::copy(saved, data, std::filesystem::copy_options::recursive, error);
        if (error) return false;
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kChild), QString::fromStdString(home),
                            QString::fromStdString(data), QString::fromLatin1(mode)});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const int64_t started = monotonicNs();
        child.start();
        if (!child.waitForFinished(60'000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            return false;
        long long mainAt = 0, windowAt = 0, frameAt = 0, reportAt = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %lld %lld", &mainAt, &windowAt,
                        &frameAt, &reportAt) != 4 ||
            frameAt == 0 || reportAt == 0)
            return false;
        sample.main = static_cast<double>(mainAt - started) / 1e9;
        sample.window = static_cast<double>(windowAt - started) / 1e9;
        sample.firstFrame = static_cast<double>(frameAt - started) / 1e9;
        sample.reportFrame = static_cast<double>(reportAt - started) / 1e9;
        std::filesystem::remove_all(data, error);
        return true;
    };

    struct Row {
        const char* mode;
        std::vector<double> main, window, firstFrame, reportFrame;
    };
    std::vector<Row> rows{{"skip", {}, {}, {}, {}}, {"splash", {}, {}, {}, {}}};
    // One unmeasured start of each, then the two launches take turns so that the machine's load falls on
    // both.
    for (Row& row : rows) {
        Sample warm;
        if (!launch(row.mode, -1, warm)) {
            std::fprintf(stderr, "first_frame_bench: the %s start failed\n", row.mode);
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (Row& row : rows) {
            Sample sample;
            if (!launch(row.mode, run, sample)) {
                std::fprintf(stderr, "first_frame_bench: the %s start failed\n", row.mode);
                return 1;
            }
            row.main.push_back(sample.main);
            row.window.push_back(sample.window);
            row.firstFrame.push_back(sample.firstFrame);
            row.reportFrame.push_back(sample.reportFrame);
        }
    }

    const Row& skip = rows[0];
    const Row& splash = rows[1];
    const auto json = [](const Row& row) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "{\"main\":%.4f,\"window\":%.4f,\"first_frame\":%.4f,\"report_frame\":%.4f}",
                      median(row.main), median(row.window), median(row.firstFrame), median(row.reportFrame));
        return std::string(text);
    };
    std::printf("{\"runs\":%d,\"report_bytes\":%llu,\"skip\":%s,\"splash\":%s}\n", runs,
                static_cast<unsigned long long>(reportBytes), json(skip).c_str(), json(splash).c_str());
    std::printf(
        "\nmedians of %d starts, seconds from process start      splash skipped   with splash   goal\n",
        runs);
    std::printf("  main() reached                                       %8.3f       %8.3f\n",
                median(skip.main), median(splash.main));
    std::printf("  root window made                                     %8.3f       %8.3f\n",
                median(skip.window), median(splash.window));
    std::printf("  first frame swapped                                  %8.3f       %8.3f\n",
                median(skip.firstFrame), median(splash.firstFrame));
    std::printf("  first frame with the report loaded                   %8.3f       %8.3f      < %.1f\n",
                median(skip.reportFrame), median(splash.reportFrame), kGoalSeconds);
    const auto spread = [](const std::vector<double>& values) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return std::pair(*low, *high);
    };
    const auto [skipLow, skipHigh] = spread(skip.reportFrame);
    const auto [splashLow, splashHigh] = spread(splash.reportFrame);
    std::printf("  spread of the report frame (min-max)                 %.3f-%.3f    %.3f-%.3f\n", skipLow,
                skipHigh, splashLow, splashHigh);
    std::printf("  (report.json: %.1f kB; with the splash, the report loads under it)\n",
                static_cast<double>(reportBytes) / 1e3);
    return 0;
}
