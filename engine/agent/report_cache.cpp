/*
 * Serves the decoded scan report from memory while stat gives the same stamp for its file, and
 * loads it again otherwise.
 */
#include "agent/report_cache.h"

#include <sys/stat.h>

namespace corvalen {

std::optional<ReportCache::Stamp> ReportCache::stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, static_cast<int64_t>(st.st_size),
                 static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

std::shared_ptr<const ScanReport> ReportCache::report(const Store& store, const std::string& home) {
    // The stamp is taken before the load. If the file is replaced in between, the new report is
    // kept under the old stamp and the next call merely loads again; the reverse order could keep
    // an old report under the new stamp.
    const auto stamp = stampOf(store.url(Store::File::report));
    if (stamp) {
        auto cached = cache_.withLock([](const std::optional<Entry>& entry) { return entry; });
        if (cached && cached->stamp == *stamp) return cached->report;
    }
    auto loaded = store.load<ScanReport>(Store::File::report);
    if (!loaded) throw ReportUnavailable(kNoScan);
    if (loaded->home != home) throw ReportUnavailable(kOtherHome);
    auto report = std::make_shared<const ScanReport>(std::move(*loaded));
    if (stamp) cache_.withLock([&](std::optional<Entry>& entry) { entry = Entry{*stamp, report}; });
    return report;
}

}  // namespace corvalen
