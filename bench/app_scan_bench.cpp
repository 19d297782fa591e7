// app_scan_bench HOME [--runs N]: the application's scan controller over HOME (a generated home, see
// make_scan_tree.sh), scanned as if it were the whole disk, with a data folder, settings and Trash in a
// temporary folder. It measures, with a 1 ms timer on the GUI thread whose lateness shows every stall:
//   - a full scan through the controller (twice: a first scan, then one that replaces a held report), with
//     the longest stall of the GUI thread, the progress updates that reached it per second, and the
//     progress reports the scanner sent per second;
//   - the disk map's layout built for the report, with the longest stall meanwhile;
//   - N loads of the saved report, from load() to the loaded state, beside the time the bare decoding of
//     report.json takes on one thread (the least a load can cost);
//   - the same timer's lateness while the application is idle, as the machine's own jitter.
// Prints one JSON line, then a small table.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "entry.h"
#include "fixtures/temp_dir.h"
#include "home_arguments.h"
#include "pipeline/scan_report.h"
#include "platform/clock.h"
#include "services/scan_controller.h"
#include "support/app_fixture.h"
#include "support/json_coding.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// Nanoseconds this thread has spent waiting for a CPU while runnable (the second field of its schedstat).
int64_t runQueueWait() {
    std::ifstream in("/proc/thread-self/schedstat");
    int64_t running = 0;
    int64_t waiting = 0;
    in >> running >> waiting;
    return waiting;
}

// The longest gap between ticks of a 1 ms timer, less the 1 ms, while it runs, and how much of that gap the
// GUI thread spent runnable but waiting for a CPU (a stall of the machine, not of the application).
class StallMeter {
  public:
    struct Stall {
        double ms = 0;
        double waitingMs = 0;
    };

    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            const int64_t wait = runQueueWait();
            if (last_ >= 0 && now - last_ > worst_) {
                worst_ = now - last_;
                worstWait_ = wait - lastWait_;
            }
            last_ = now;
            lastWait_ = wait;
        });
    }
    void start() {
        worst_ = 0;
        worstWait_ = 0;
        last_ = -1;
        clock_.start();
        timer_.start();
    }
    Stall stop() {
        timer_.stop();
        return {std::max<double>(0, static_cast<double>(worst_) / 1e6 - 1.0),
                static_cast<double>(worstWait_) / 1e6};
    }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    qint64 worst_ = 0;
    int64_t lastWait_ = 0;
    int64_t worstWait_ = 0;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs the event loop until `done` holds.
template <class Done>
void spinUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

struct ScanFigures {
    double seconds = 0;
    StallMeter::Stall stall;
    int64_t updates = 0;
    int64_t reports = 0;
};

int usage() {
    std::fprintf(stderr, "usage: app_scan_bench HOME [--runs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<bench::HomeArguments> arguments = bench::readHomeArguments(argc, argv, 9);
    if (!arguments) return usage();
    const std::string& home = arguments->home;
    const int runs = arguments->runs;
    std::error_code error;

    // Everything the application writes goes below a temporary folder.
    const TempDir tmp;
    isolateUserFolders(tmp.path());

    QCoreApplication app(argc, argv);
    Entry::nameApplication();

    const Store store(tmp / "data/Corvalen");
    const Services services = fixtureServices(home, store, std::make_shared<SystemClock>(), tmp / "data");

    std::atomic<int64_t> reports = 0;
    ScanController::Seams seams;
    seams.run = [&reports](ScanPipeline& pipeline, CancelToken& cancel, double now,
                           const ScanPipeline::ProgressHandler& progress) {
        // The developer-tool probe waits on other programs, which says nothing about the GUI thread.
        return runWithoutToolProbe(pipeline, cancel, now, [&reports, &progress](const ScanProgress& p) {
            ++reports;
            progress(p);
        });
    };
    ScanController controller(services, seams);
    StallMeter meter;

    int64_t updates = 0;
    QObject::connect(&controller, &ScanController::progressChanged, [&] {
        if (controller.progress()) ++updates;
    });
    auto measureScan = [&]() {
        ScanFigures figures;
        reports = 0;
        updates = 0;
        QElapsedTimer clock;
        meter.start();
        clock.start();
        controller.scan();
        spinUntil([&] { return !controller.isScanning(); });
        figures.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        figures.stall = meter.stop();
        figures.updates = updates;
        figures.reports = reports;
        return figures;
    };

    const ScanFigures first = measureScan();
    if (controller.hasScanError()) {
        std::fprintf(stderr, "scan failed: %s\n", controller.scanErrorText().toUtf8().constData());
        return 1;
    }
    const ScanFigures second = measureScan();

    meter.start();
    QElapsedTimer layoutClock;
    layoutClock.start();
    controller.buildMapLayout();
    spinUntil([&] { return controller.hasMapLayout(); });
    const double layoutMs = static_cast<double>(layoutClock.nsecsElapsed()) / 1e6;
    const StallMeter::Stall layoutStall = meter.stop();
    const int64_t arcs = controller.mapLayout()->count();

    int loadedEvents = 0;
    QObject::connect(&controller, &ScanController::scanEvent, [&](const ScanEvent& event) {
        if (event.kind == ScanEvent::Kind::loaded) ++loadedEvents;
    });
    std::vector<double> loads;
    StallMeter::Stall loadStall;
    for (int i = 0; i < runs; ++i) {
        const int before = loadedEvents;
        QElapsedTimer clock;
        meter.start();
        clock.start();
        controller.load();
        spinUntil([&] { return loadedEvents > before; });
        loads.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        const StallMeter::Stall stall = meter.stop();
        if (stall.ms > loadStall.ms) loadStall = stall;
    }
    std::vector<double> decodes;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const auto report = store.load<ScanReport>(Store::File::report);
        decodes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (!report) return 1;
    }

    meter.start();
    QElapsedTimer idle;
    idle.start();
    spinUntil([&] { return idle.elapsed() >= 2000; });
    const StallMeter::Stall idleStall = meter.stop();

    const auto reportBytes = std::filesystem::file_size(store.url(Store::File::report), error);
    const int64_t files = controller.report()->fileCount;
    auto perSecond = [](int64_t count, double seconds) { return seconds > 0 ? count / seconds : 0; };

    auto stallJson = [](const StallMeter::Stall& stall) {
        return Json{{"ms", stall.ms}, {"waiting_for_cpu_ms", stall.waitingMs}};
    };
    Json line = {
        {"files", files},
        {"report_bytes", static_cast<int64_t>(reportBytes)},
        {"first_scan_seconds", first.seconds},
        {"first_scan_max_stall", stallJson(first.stall)},
        {"first_scan_updates_per_second", perSecond(first.updates, first.seconds)},
        {"first_scan_reports_per_second", perSecond(first.reports, first.seconds)},
        {"second_scan_seconds", second.seconds},
        {"second_scan_max_stall", stallJson(second.stall)},
        {"second_scan_updates_per_second", perSecond(second.updates, second.seconds)},
        {"second_scan_reports_per_second", perSecond(second.reports, second.seconds)},
        {"layout_arcs", arcs},
        {"layout_ms", layoutMs},
        {"layout_max_stall", stallJson(layoutStall)},
        {"load_median_ms", median(loads)},
        {"load_max_stall", stallJson(loadStall)},
        {"decode_median_ms", median(decodes)},
        {"idle_max_stall", stallJson(idleStall)},
    };
    std::printf("%s\n", json::dump(line).c_str());
    std::printf("\n%-32s %12s %12s\n", "", "measured", "beside");
    std::printf("%-32s %9.1f ms %9.1f ms  (bare decode of report.json: ratio %.1f)\n",
                "load() to loaded, median", median(loads), median(decodes),
                median(decodes) > 0 ? median(loads) / median(decodes) : 0);
    auto stallRow = [&](const char* what, const StallMeter::Stall& stall) {
        std::printf("%-32s %9.1f ms %9.1f ms  (idle; of the stall %.1f ms waiting for a CPU)\n", what,
                    stall.ms, idleStall.ms, stall.waitingMs);
    };
    stallRow("longest GUI stall, first scan", first.stall);
    stallRow("longest GUI stall, second scan", second.stall);
    stallRow("longest GUI stall, loads", loadStall);
    stallRow("longest GUI stall, layout", layoutStall);
    std::printf("%-32s %9.1f /s %9.1f /s  (progress reports of the scanner)\n",
                "progress updates, first scan", perSecond(first.updates, first.seconds),
                perSecond(first.reports, first.seconds));
    std::printf("%-32s %9.1f /s %9.1f /s  (progress reports of the scanner)\n",
                "progress updates, second scan", perSecond(second.updates, second.seconds),
                perSecond(second.reports, second.seconds));
    std::printf("(%lld files, report.json %lld bytes, layout of %lld arcs built in %.1f ms)\n",
                static_cast<long long>(files), static_cast<long long>(reportBytes),
                static_cast<long long>(arcs), layoutMs);
    return 0;
}
