// What the benchmarks that start the real window in a child process share: the clock they note times on,
// the median of their runs, the parent's temporary folders with the saved report of a scan of HOME, and
// the child's model over that report (the window fixture's services and fakes).
#pragma once

#include <QCoreApplication>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_model.h"
#include "platform/clock.h"
#include "support/app_fixture.h"
#include "support/fakes.h"

namespace corvalen::bench {

// The system's monotonic clock, which parent and child share, in nanoseconds.
// The calling thread's processor time: what a page costs the GUI thread, steadier than the wall clock
// on a machine others load.
inline int64_t threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The report of one scan of HOME, as a scan by another process leaves it, in the data folder
// FOLDER/saved/Corvalen; returns that folder, or nothing when the scan left no report.
inline std::optional<std::string> saveReport(const std::string& folder, const std::string& home) {
    const std::string saved = folder + "/saved/Corvalen";
    const Store store(saved);
    testing::scanElsewhere(store, home, SystemClock().now());
    if (!store.load<ScanReport>(Store::File::report)) return std::nullopt;
    return saved;
}

// The child's app model over HOME and the copied data folder: the window fixture's services with the
// desktop faked below XDG_RUNTIME_DIR, scans without the developer-tool probe, the appearance left alone.
// Made the QML instance.
inline std::unique_ptr<AppModel> childModel(const std::string& home, const std::string& data) {
    const std::string tmp = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString();
    Services services = testing::fixtureServices(home, Store(data), std::make_shared<SystemClock>(), tmp);
    testing::fakeDesktop(services, tmp, std::make_shared<testing::FakeNotificationBus>(),
                         std::make_shared<testing::FakeDesktopOpener>());
    AppModel::Options options;
    options.scanSeams.run = testing::runWithoutToolProbe;
    options.applyAppearance = [](Preferences::Appearance) {};
    auto model = std::make_unique<AppModel>(services, std::move(options));
    AppModel::setQmlInstance(model.get());
    return model;
}

}  // namespace corvalen::bench
