// idle_cpu_bench [--seconds N] [--runs R]: the processor time the main window takes while nothing happens.
// The real window opens as the window tests make it (a small fixture home with a saved report, fake desktop
// services, the real QML module); the splash runs its course and the window is left alone for 2 s to
// settle; then for N seconds (default 10) it measures the process's CPU time (every thread: the GUI thread,
// the render thread, the pools) and counts the frames the window swaps. Prints one JSON line per run and a
// table beside the goal of 1 % of one core. HOME, settings, data, cache and runtime folders are temporary.
// Run it under a display: dbus-run-session -- scripts/with-display.sh build/bench/idle_cpu_bench
#include <QApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry.h"
#include "support/window_fixture.h"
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
};

bool measure(int measureSeconds, Run& run) {
    WindowFixture f;
    if (!f.saveReport() || !f.open()) return false;
    // The splash as a user sees it: it finishes by itself after about three seconds.
    QElapsedTimer waited;
    waited.start();
    while (!f.model->launched() && waited.elapsed() < 10'000) settle(50);
    if (!f.model->launched()) return false;
    settle(2000);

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
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            measureSeconds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: idle_cpu_bench [--seconds N] [--runs R]\n");
            return 2;
        }
    }
    TempDir root;
    isolateUserFolders(root.path());
    QApplication app(argc, argv);
    Entry::nameApplication();
    Entry::prepareLook();
    Theme::instance();

    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!measure(measureSeconds, run)) {
            std::fprintf(stderr, "idle_cpu_bench: the window did not open\n");
            return 1;
        }
        std::printf("{\"bench\": \"idle_cpu\", \"seconds\": %d, \"cpu_percent\": %.3f, \"frames\": %d}\n",
                    measureSeconds, run.cpuPercent, run.frames);
        results.push_back(run);
    }
    std::sort(results.begin(), results.end(),
              [](const Run& a, const Run& b) { return a.cpuPercent < b.cpuPercent; });
    const Run& median = results[results.size() / 2];
    std::printf("\n%-28s %10s %10s\n", "idle window, after splash", "median", "goal");
    std::printf("%-28s %9.2f%% %9.2f%%\n", "CPU of one core", median.cpuPercent, kGoalPercent);
    std::printf("%-28s %10d %10s\n", "frames swapped", median.frames, "-");
    Theme::flushSettings();
    return 0;
}
