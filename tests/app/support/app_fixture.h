// What the app's tests and benchmarks build the model over: the services for a home, its data folder and
// a clock, the desktop around them faked, and the scan's run without the developer-tool probe.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "actions/journal_entry.h"
#include "actions/system_trasher.h"
#include "pipeline/scan_pipeline.h"
#include "platform/services.h"
#include "platform/systemctl.h"
#include "platform/update_feed.h"
#include "support/fakes.h"

namespace corvalen::testing {

// The scan's run without the developer-tool probe, which waits on other programs and would only make the
// tests wait.
inline PipelineResult runWithoutToolProbe(ScanPipeline& pipeline, CancelToken& cancel, double now,
                                          const ScanPipeline::ProgressHandler& progress = {}) {
    pipeline.probeTools = false;
    return pipeline.run(cancel, now, progress);
}

// A journal entry of a move of `path` in batch `batch` at `date` (1000 bytes).
inline JournalEntry journalEntry(const std::string& path, double date, const std::string& batch) {
    JournalEntry entry;
    entry.path = path;
    entry.trashedPath = "/nowhere/" + batch;
    entry.size = 1000;
    entry.date = date;
    entry.batch = batch;
    return entry;
}

// A scan of `home` as another process (a scheduled scan, the command line) makes it, dated `now`, saved
// into `store`.
inline void scanElsewhere(const Store& store, const std::string& home, double now) {
    ScanPipeline pipeline(store, ScanConfiguration(home, std::nullopt, home), NotificationSettings{}, false,
                          ScanTrigger::scheduled);
    CancelToken cancel;
    runWithoutToolProbe(pipeline, cancel, now);
}

// The services over `home` (which a whole-disk scan covers), its data folder and a clock, with a Trash of
// their own in `folder`.
inline Services fixtureServices(const std::string& home, const Store& store, std::shared_ptr<Clock> clock,
                                const std::string& folder) {
    Services services;
    services.home = [home] { return home; };
    services.store = [store] { return store; };
    services.clock = std::move(clock);
    services.scanConfiguration = [home](const std::string& forHome) {
        return ScanConfiguration(home, std::nullopt, forHome);
    };
    services.trasher = std::make_shared<SystemTrasher>(folder + "/Trash");
    return services;
}

// Every unit is disabled; nothing runs.
class IdleSystemctl final : public Systemctl {
  public:
    Result run(const QStringList&) override { return {true, 1, QStringLiteral("disabled\n"), QString()}; }
};

// The desktop around the model faked: the notifications, systemd (nothing scheduled), the file manager and
// the account's name; scheduled-scan units go to `folder`.
inline void fakeDesktop(Services& services, const std::string& folder,
                        std::shared_ptr<FakeNotificationBus> notifications,
                        std::shared_ptr<FakeDesktopOpener> desktop) {
    services.notificationBus = std::move(notifications);
    services.systemctl = std::make_shared<IdleSystemctl>();
    services.userUnitFolder = QString::fromStdString(folder + "/units");
    services.desktop = std::move(desktop);
    services.accountFullName = [] { return QStringLiteral("Ada Lovelace"); };
}

// An update feed that answers every fetch, after the call returns, with the document (or the failure) it
// holds at that moment.
class FakeUpdateFeed final : public UpdateFeed {
  public:
    UpdateFeed::Fetched answer{
        QByteArray("{\"version\": \"1.0\", \"build\": \"0\", \"page\": \"https://example.org/r\"}"), {}};
    int fetches = 0;

    bool accepts(const QUrl& url) const override { return url.scheme() == QLatin1String("https"); }
    void fetch(const QUrl&, QObject* receiver, std::function<void(Fetched)> done) override {
        ++fetches;
        QMetaObject::invokeMethod(
            receiver, [done = std::move(done), answer = answer] { done(answer); }, Qt::QueuedConnection);
    }
    // The feed offers this release.
    void offer(const char* version, const char* build) {
        const QString json =
            QStringLiteral("{'version': '%1', 'build': '%2', 'page': 'https://example.org/releases/%1'}");
        answer = {json.arg(QLatin1String(version), QLatin1String(build))
                      .replace(QLatin1Char('\''), QLatin1Char('"'))
                      .toUtf8(),
                  {}};
    }
    void fail(const QString& error) { answer = {std::nullopt, error}; }
};

}  // namespace corvalen::testing
