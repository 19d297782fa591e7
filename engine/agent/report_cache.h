// The last saved scan report as the agent tools read it: decoded once and reused until "report.json" is
// replaced (by the application, a scheduled scan or the server's own scan). The cache is keyed by the
// file's identity and modification time together, because the file system's clock is coarse enough for two
// quick rewrites to share a modification time; the atomic writer always makes a new file, so a rewrite
// always changes the identity. Readers share one immutable report. Any thread.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pipeline/scan_report.h"
#include "storage/store.h"
#include "support/locked.h"

namespace corvalen {

// The error of a failed report read; its text is one of ReportCache's messages.
class ReportUnavailable : public Error {
  public:
    explicit ReportUnavailable(std::string_view message) : Error(std::string(message), 0) {}
};

class ReportCache {
  public:
    static constexpr std::string_view kNoScan = "No scan yet. Call scan_disk first (takes 15\u201360 s).";
    static constexpr std::string_view kOtherHome =
        "The saved scan belongs to another home folder. Call scan_disk.";

    // The saved report of `home` from `store`, from the cache when the file has not changed since it was
    // cached. Throws ReportUnavailable with kNoScan when there is no readable report, and with kOtherHome
    // when it was made for another home folder (then nothing is cached). The file is read outside the lock.
    std::shared_ptr<const ScanReport> report(const Store& store, const std::string& home);

  private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        int64_t size = 0;
        int64_t seconds = 0;
        int64_t nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const ScanReport> report;
    };

    static std::optional<Stamp> stampOf(const std::string& path);

    Locked<std::optional<Entry>> cache_;
};

}  // namespace corvalen
