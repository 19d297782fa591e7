// The headless scheduled scan that the schedule's timer starts ("corvalen-app --background-scan"): one
// whole-disk scan through the pipeline, Zadiridur when it is on, at most one desktop notification, and
// its log lines. After posting it waits a while for a click on the notification, which opens the
// application on its Cleanup page. The process always ends with status 0.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

#include "notify/notification.h"
#include "pipeline/scan_report.h"
#include "platform/services.h"

namespace corvalen {

class BackgroundAgent final : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* kLogCategory = "background";
    static constexpr int kClickWaitMs = 5 * 60 * 1000;

    explicit BackgroundAgent(Services services, QObject* parent = nullptr);

    // Runs scanAndNotify() on a worker thread; then, when a notification was posted, waits at most the
    // click wait for the user to click it (which opens the Cleanup page) or dismiss it; then emits
    // finished(). Main thread; call once.
    void start();
    void setClickWait(int milliseconds) { clickWaitMs_ = milliseconds; }

    // One scheduled scan with its follow-ups; nothing at all while the stored schedule is off. Blocks for
    // the whole scan: call off the main thread. Never throws. Returns the server's id of the notification
    // it posted, if any.
    static std::optional<uint> scanAndNotify(const Services& services);

    // Moves Zadiridur's picks among the report's suggestions to the Trash and returns the notification
    // about what moved, or nothing (Zadiridur off, nothing old enough, nothing moved). Blocks.
    static std::optional<Notification> runAutopilot(const Services& services, const ScanReport& report);

  signals:
    void finished();

  private:
    // A signal of the notification server: an action chosen, or (without one) the notification closed.
    struct Event {
        uint id = 0;
        std::optional<QString> action;
    };

    void waitForClick(uint id);
    void onEvent(const Event& event);
    void finish();

    Services services_;
    int clickWaitMs_ = kClickWaitMs;
    QTimer* clickWait_ = nullptr;
    std::optional<uint> posted_;
    // What the server said before the scan thread reported which notification is ours.
    std::vector<Event> early_;
    bool clicked_ = false;
    bool finished_ = false;
};

}  // namespace corvalen
