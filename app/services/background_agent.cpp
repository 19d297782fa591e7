/*
 * Runs a scheduled scan on a pool thread and then, on the main thread, waits for the user's answer
 * to the notification it posted. scanAndNotify() does the blocking work in order: scan, Zadiridur,
 * choice of one note, posting, saving of the policy's state. Its result decides whether start()
 * goes on to waitForClick() or straight to finish(). Bus signals pass through onEvent(), which
 * holds them back until the posted id is known. Timeout, dismissal, a completed launch and a run
 * without a notification all end in finish().
 */
#include "services/background_agent.h"

#include <QThreadPool>
#include <QTimer>

#include <charconv>
#include <exception>

#include "actions/trash_service.h"
#include "actions/zadiridur.h"
#include "notify/format.h"
#include "pipeline/scan_pipeline.h"
#include "services/notifier.h"
#include "storage/keep_list.h"
#include "support/preferences.h"
#include "support/raw_values.h"
#include "support/run_in_pool.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// Signals of other notifications may arrive while the scan runs; only a few are worth keeping.
constexpr size_t kEarlyEventsKept = 256;

// Only marks the text for translation; runAutopilot() looks it up with the count through
// countText().
const char* const kMovedBody = QT_TRANSLATE_N_NOOP(
    "Corvalen", "Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.");

// The log sink is optional: without one the message is dropped.
void info(const Services& services, const std::string& message) {
    if (services.log) services.log->write(LogSink::Level::info, BackgroundAgent::kLogCategory, message);
}

void error(const Services& services, const std::string& message) {
    if (services.log) services.log->write(LogSink::Level::error, BackgroundAgent::kLogCategory, message);
}

// "%f" of the log lines: six decimals, a "." whatever the locale.
std::string seconds(double value) {
    // A value of 12.5 gives "12.500000". Fixed notation of a huge double can need over 300 digits;
    // to_chars then reports an error instead of overrunning the 64 bytes, and the fallback text is
    // used.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc()) return "0.000000";
    return std::string(buffer, result.ptr);
}

}  // namespace

BackgroundAgent::BackgroundAgent(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

std::optional<uint> BackgroundAgent::scanAndNotify(const Services& services) {
    try {
        // A timer left behind after the user chose Off (one that could not be disabled) must neither scan
        // nor let Zadiridur move anything.
        if (Preferences().schedule() == Preferences::Schedule::off) {
            info(services, "Skipped: scheduled scans are off");
            return std::nullopt;
        }
        const NotificationSettings settings = Preferences().notifications();
        const std::string home = services.home();
        ScanPipeline pipeline(services.store(), services.scanConfiguration(home), settings, true,
                              ScanTrigger::scheduled);
        pipeline.withinReach = services.trashService().reach();
        const double started = services.clock->now();

        PipelineResult result;
        try {
            // Nobody cancels a scheduled scan.
            CancelToken cancel;
            result = pipeline.run(cancel, services.clock->now());
        } catch (const PipelineError& failure) {
            // A scan already under way is an expected outcome, so it is logged as information and
            // not as an error.
            if (failure.which() == PipelineError::Case::alreadyScanning) {
                info(services, "Skipped: a scan is already running");
            } else {
                error(services, std::string("Scheduled scan failed: ") + failure.what());
            }
            // Without a result there is no report for Zadiridur to pick from and no note to post,
            // so the run ends here.
            return std::nullopt;
        } catch (const std::exception& failure) {
            error(services, std::string("Scheduled scan failed: ") + failure.what());
            return std::nullopt;
        }
        info(services, "Scheduled scan finished in " + seconds(services.clock->now() - started) + " s");
        // A history problem is only logged; the report is still used for the steps below.
        if (result.historyProblem) error(services, result.historyProblem->filled());

        // Zadiridur runs whatever the permission, and its note takes the place of the policy's.
        const std::optional<Notification> autopilotNote = runAutopilot(services, result.report);
        const std::optional<Notification> note = autopilotNote ? autopilotNote : result.notification;
        if (!note) {
            // With no note to show, the state does not depend on a successful post and can be
            // saved at once.
            if (result.notificationState) pipeline.commitNotificationState(*result.notificationState);
            return std::nullopt;
        }

        const Notifier notifier(services.notificationBus);
        // Without permission the state stays as it was, so the next run decides against it again.
        if (!notifier.isAllowed()) return std::nullopt;
        const std::optional<uint> id = notifier.post(*note);
        // A server the bus could not start, or one that refused: nothing was shown, so nothing counts as
        // posted and the policy's state stays for the next run to decide again.
        if (!id) {
            error(services, "Couldn't post " + std::string(rawValue(note->kind)) + " notification");
            return std::nullopt;
        }
        info(services, "Posted " + std::string(rawValue(note->kind)) + " notification");
        // When Zadiridur's note was posted, the policy's own note was never shown. Its state is
        // left uncommitted, so that note does not count as posted.
        if (result.notificationState && !autopilotNote)
            pipeline.commitNotificationState(*result.notificationState);
        return id;
    } catch (const std::exception& failure) {
        // Catches what the steps outside pipeline.run() throw, such as reading the stores,
        // Zadiridur's moves or posting, so that no exception reaches the pool's thread.
        error(services, std::string("Scheduled scan failed: ") + failure.what());
    } catch (...) {
        error(services, "Scheduled scan failed: unknown error");
    }
    return std::nullopt;
}

std::optional<Notification> BackgroundAgent::runAutopilot(const Services& services,
                                                          const ScanReport& report) {
    const AutopilotSettings settings = Preferences().autopilot();
    const Store store = services.store();
    const double now = services.clock->now();
    // The Keep list is read from the store here, after the scan, so a path the user kept while the
    // scan ran is already in what select() gets.
    const std::vector<CleanupItem> picks =
        Zadiridur::select(report.items, KeepList(store).paths(), settings, now);
    if (picks.empty()) return std::nullopt;

    const TrashService trash = services.trashService();
    std::vector<std::pair<std::string, int64_t>> moves;
    moves.reserve(picks.size());
    for (const CleanupItem& item : picks) moves.emplace_back(item.path, item.size);
    const TrashOutcome outcome =
        trash.trash(moves, TrashService::Origin::suggestion, std::string(Zadiridur::label), now);

    // The count is of what really moved, not of what was picked: with 5 picks and 3 moved, the log
    // and the note both say 3. With none moved there is no note, and the policy's own may be
    // posted instead.
    const auto moved = static_cast<qint64>(outcome.moved.size());
    info(services, "Zadiridur moved " + std::to_string(moved) + " items");
    if (moved == 0) return std::nullopt;

    const QString body = countText(kMovedBody, moved);
    const QByteArray bodyUtf8 = body.toUtf8();
    return Notification{Notification::Kind::autopilot,
                        "Zadiridur freed " + Format::bytes(outcome.freedBytes()),
                        std::string(bodyUtf8.constData(), static_cast<size_t>(bodyUtf8.size()))};
}

void BackgroundAgent::start() {
    // Connected before the scan is started, so that an answer arriving before the posted id is
    // known still reaches onEvent(). Without a bus there is nothing to listen to, but the scan and
    // Zadiridur still run.
    if (services_.notificationBus) {
        NotificationBus* bus = services_.notificationBus.get();
        connect(bus, &NotificationBus::actionInvoked, this, [this](uint id, const QString& key) {
            onEvent({id, key});
        });
        // The closing reason is ignored: whatever it is, the notification can no longer be
        // clicked.
        connect(bus, &NotificationBus::notificationClosed, this, [this](uint id, uint) {
            onEvent({id, std::nullopt});
        });
    }
    // The worker gets its own copy of the services and touches no member of this object; the id
    // comes back to the second function, which may use them.
    runInPool(
        QThreadPool::globalInstance(), this, [services = services_] { return scanAndNotify(services); },
        [this](std::optional<uint> id) {
            if (id) {
                waitForClick(*id);
            } else {
                finish();
            }
        });
}

void BackgroundAgent::waitForClick(uint id) {
    // Must be set before the early events are replayed, or onEvent() would store them again. The
    // timer must exist by then too, since a replayed click stops it.
    posted_ = id;
    clickWait_ = new QTimer(this);
    clickWait_->setSingleShot(true);
    connect(clickWait_, &QTimer::timeout, this, &BackgroundAgent::finish);
    // The wait is read here, so setClickWait() has an effect only before this point.
    clickWait_->start(clickWaitMs_);
    // The server may have answered before the scan thread told us which notification is ours.
    const std::vector<Event> early = std::move(early_);
    // A moved-from vector is only guaranteed to be valid, not empty; clearing makes it so.
    early_.clear();
    for (const Event& event : early) onEvent(event);
}

// Handles one server signal, live or replayed. With 7 as the posted id, a closing of 5 is ignored,
// a closing of 7 finishes, and a "default" action on 7 opens the Cleanup page.
void BackgroundAgent::onEvent(const Event& event) {
    if (finished_ || clicked_) return;
    if (!posted_) {
        // Once the list is full, later events are dropped and the earliest stay.
        if (early_.size() < kEarlyEventsKept) early_.push_back(event);
        return;
    }
    if (event.id != *posted_) return;
    if (!event.action) {
        // Dismissed or expired: no click can come any more.
        finish();
        return;
    }
    // An action with another key leaves the timer running, so a later click still counts.
    if (!Notifier::opensCleanup(*event.action)) return;
    // A server may close the notification right after the click. The flag makes onEvent() ignore
    // that closing, which would otherwise finish the agent before the launcher has called back.
    clicked_ = true;
    clickWait_->stop();
    if (services_.appLauncher) {
        services_.appLauncher->openCleanup([this] { finish(); });
    } else {
        finish();
    }
}

// Several paths lead here, and more than one can be taken in a run; the flag lets the signal go
// out only once.
void BackgroundAgent::finish() {
    if (finished_) return;
    finished_ = true;
    emit finished();
}

}  // namespace corvalen
