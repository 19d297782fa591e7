// idle_cpu_bench [--seconds N] [--runs R] [--scan]: the processor time the main window takes while nothing
// happens.
// The real window opens as the window tests make it (a small fixture home with a saved report, fake desktop
// services, the real QML module); the splash runs its course and the window is left alone for 2 s to
// settle; then for N seconds (default 10) it measures the process's CPU time (every thread: the GUI thread,
// the render thread, the pools) and counts the frames the window swaps. Prints one JSON line per run and a
// table beside the goal of 1 % of one core. HOME, settings, data, cache and runtime folders are temporary.
//
// With --typing the window is left with a text field focused (Help's search, a letter typed into it) and
// measured once the field's cursor has stopped blinking (views/cursor_blink.h), as after any pause.
//
// With --scan it measures the same while a scan runs instead, the frames the window swaps beside the
// progress updates that reach the window: the first scan (the full-page progress, no report yet) and a
// rescan (the banner, the toolbar's and the sidebar's progress over the report). The scan is one that
// reports progress as the scanner does (every 10 ms, the fraction rising, the folder changing) for N + 2
// seconds and then scans the fixture home, so that its length does not depend on the machine.
// Run it under a display: dbus-run-session -- scripts/with-display.sh build/bench/idle_cpu_bench
#include <QApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "entry.h"
#include "shell.h"
#include "support/window_fixture.h"
#include "views/cursor_blink.h"
#include "views/theme.h"

Q_IMPORT_QML_PLUGIN(CorvalenPlugin)

using namespace corvalen;
using namespace corvalen::testing;

namespace {

constexpr double kGoalPercent = 1.0;

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Run {
    double cpuPercent = 0;
    int frames = 0;
    int updates = 0;  // progress updates that reached the window (scan runs only)
};

// A scan that reports progress as the scanner does, every 10 ms, for `seconds`, then scans the home.
ScanController::Seams longScan(double seconds) {
    ScanController::Seams seams;
    seams.run = [seconds](ScanPipeline& pipeline, CancelToken& cancel, double now,
                          const ScanPipeline::ProgressHandler& progress) {
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
        ScanProgress report;
        report.phase = ScanProgress::Phase::scanning;
        report.total = 100'000;
        for (int step = 0; std::chrono::steady_clock::now() < end && !cancel.isCancelled(); ++step) {
            report.done = std::min<int64_t>(report.total - 1, step * 30);
            report.current = "/home/ada/code/project-" + std::to_string(step / 25) + "/node_modules";
            progress(report);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return runWithoutToolProbe(pipeline, cancel, now, progress);
    };
    return seams;
}

// While a scan runs: `rescan` over a saved report (else the first scan), measured for `measureSeconds`
// from its first progress on screen.
bool measureScan(int measureSeconds, bool rescan, Run& run) {
    WindowFixture f;
    if ((rescan && !f.saveReport()) || !f.open(longScan(measureSeconds + 2.0))) return false;
    QElapsedTimer waited;
    waited.start();
    while (!f.model->launched() && waited.elapsed() < 10'000) settle(50);
    if (!f.model->launched()) return false;
    settle(1000);

    std::atomic<int> frames = 0;
    int updates = 0;
    QObject::connect(
        f.window, &QQuickWindow::frameSwapped, f.window, [&frames] { ++frames; }, Qt::DirectConnection);
    QObject::connect(f.model->scanner(), &ScanController::progressChanged, f.window,
                     [&updates] { ++updates; });
    f.model->scanner()->scan();
    waited.restart();
    while (!f.model->scanner()->progress() && waited.elapsed() < 10'000) settle(10);
    if (!f.model->scanner()->progress()) return false;
    settle(500);
    frames = 0;
    updates = 0;
    const double wallStart = seconds(CLOCK_MONOTONIC);
    const double cpuStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
    settle(measureSeconds * 1000);
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const double wall = seconds(CLOCK_MONOTONIC) - wallStart;
    run.cpuPercent = 100.0 * cpu / wall;
    run.frames = frames;
    run.updates = updates;
    // Still scanning all along, or the figures mix in the idle window after it.
    const bool whole = f.model->scanner()->isScanning();
    f.model->scanner()->stop();
    waited.restart();
    while (f.model->scanner()->isScanning() && waited.elapsed() < 30'000) settle(50);
    return whole;
}

bool measure(int measureSeconds, bool typing, Run& run) {
    WindowFixture f;
    if (!f.saveReport() || !f.open()) return false;
    // The splash as a user sees it: it finishes by itself after about three seconds.
    QElapsedTimer waited;
    waited.start();
    while (!f.model->launched() && waited.elapsed() < 10'000) settle(50);
    if (!f.model->launched()) return false;
    settle(2000);
    if (typing) {
        // F1: Help, its search taking the typing.
        f.key(Qt::Key_F1);
        settle(1000);
        f.key(Qt::Key_T);
        settle(200);
        if (!Shell::instance()->isTextInput(f.window->activeFocusItem())) return false;
        settle(CursorBlink::kTimeoutMs);
    }

    std::atomic<int> frames = 0;
    QObject::connect(
        f.window, &QQuickWindow::frameSwapped, f.window, [&frames] { ++frames; }, Qt::DirectConnection);
    const double wallStart = seconds(CLOCK_MONOTONIC);
    const double cpuStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
    settle(measureSeconds * 1000);
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const double wall = seconds(CLOCK_MONOTONIC) - wallStart;
    run.cpuPercent = 100.0 * cpu / wall;
    run.frames = frames;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int measureSeconds = 10;
    int runs = 3;
    bool scan = false;
    bool typing = false;
    for (int i = 1; i < argc; i += 2) {
        if (std::strcmp(argv[i], "--scan") == 0) {
            scan = true;
            --i;
        } else if (std::strcmp(argv[i], "--typing") == 0) {
            typing = true;
            --i;
        } else if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: idle_cpu_bench [--seconds N] [--runs R] [--scan | --typing]\n");
            return 2;
        } else if (std::strcmp(argv[i], "--seconds") == 0)
            measureSeconds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: idle_cpu_bench [--seconds N] [--runs R] [--scan | --typing]\n");
            return 2;
        }
    }
    TempDir root;
    isolateUserFolders(root.path());
    QApplication app(argc, argv);
    Entry::nameApplication();
    Entry::prepareLook();
    Theme::instance();

    if (scan) {
        std::printf("%-34s %8s %8s %10s %10s\n", "while a scan runs (median)", "frames/s", "updates/s", "CPU",
                    "runs");
        for (const bool rescan : {false, true}) {
            std::vector<Run> scanRuns;
            for (int i = 0; i < runs; ++i) {
                Run run;
                if (!measureScan(measureSeconds, rescan, run)) {
                    std::fprintf(stderr, "idle_cpu_bench: the scan did not run for the whole measure\n");
                    return 1;
                }
                std::fprintf(stderr,
                             "{\"bench\": \"scan_frames\", \"rescan\": %s, \"seconds\": %d, \"frames\": %d, "
                             "\"updates\": %d, \"cpu_percent\": %.3f}\n",
                             rescan ? "true" : "false", measureSeconds, run.frames, run.updates,
                             run.cpuPercent);
                scanRuns.push_back(run);
            }
            const auto middle = [&](auto value) {
                std::vector<double> values;
                for (const Run& run : scanRuns) values.push_back(value(run));
                std::sort(values.begin(), values.end());
                return values[values.size() / 2];
            };
            std::printf("%-34s %8.1f %8.1f %9.1f%% %10d\n",
                        rescan ? "rescan (banner, toolbar, sidebar)" : "first scan (full page)",
                        middle([&](const Run& r) { return r.frames / double(measureSeconds); }),
                        middle([&](const Run& r) { return r.updates / double(measureSeconds); }),
                        middle([](const Run& r) { return r.cpuPercent; }), runs);
        }
        Theme::flushSettings();
        return 0;
    }

    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!measure(measureSeconds, typing, run)) {
            std::fprintf(stderr, "idle_cpu_bench: the window did not open, or Help's search took no focus\n");
            return 1;
        }
        std::printf(
            "{\"bench\": \"idle_cpu\", \"typing\": %s, \"seconds\": %d, \"cpu_percent\": %.3f, \"frames\": "
            "%d}\n",
            typing ? "true" : "false", measureSeconds, run.cpuPercent, run.frames);
        results.push_back(run);
    }
    std::sort(results.begin(), results.end(),
              [](const Run& a, const Run& b) { return a.cpuPercent < b.cpuPercent; });
    const Run& median = results[results.size() / 2];
    std::printf("\n%-28s %10s %10s\n", typing ? "idle, a text field focused" : "idle window, after splash",
                "median", "goal");
    std::printf("%-28s %9.2f%% %9.2f%%\n", "CPU of one core", median.cpuPercent, kGoalPercent);
    std::printf("%-28s %10d %10s\n", "frames swapped", median.frames, "-");
    Theme::flushSettings();
    return 0;
}
