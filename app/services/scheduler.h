// The automatic scans: the user's Preferences::Schedule put in force as a pair of systemd user units in
// the user's unit folder ($XDG_CONFIG_HOME/systemd/user), and the state of that schedule read back.
// `com.morvex.Corvalen.daily` and `.weekly` are each a .service that starts this application with
// "--background-scan" (at nice 10 and idle I/O) and a .timer that starts the service at 10:00 every day or
// every Monday, catching up on a run missed while the computer was off.
//
// The Scheduler keeps no state: the user manager holds what is registered. It never stores the choice
// itself; the app model writes the "schedule" setting first and then calls apply(). Both operations talk
// to systemctl and block: run them off the GUI thread. Any thread; applies in one process run one at a
// time.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <utility>

#include "platform/systemctl.h"
#include "support/preferences.h"

namespace corvalen {

struct Services;

class Scheduler {
  public:
    struct State {
        enum class Case { failed, off, active, needsApproval };
        Case which = Case::off;
        QString message;  // what failed, for `failed`
        // Failed because no systemd user manager runs: nothing was written, and no schedule is in force.
        bool noUserSession = false;

        static State failed(QString message) { return {Case::failed, std::move(message)}; }
        static State withoutUserSession() { return {Case::failed, needsUserSession(), true}; }
        static State off() { return {Case::off, {}}; }
        static State active() { return {Case::active, {}}; }
        bool operator==(const State&) const = default;
    };

    // `unitFolder`: where the units are written; `appPath`: the absolute path of the executable the
    // services start.
    Scheduler(std::shared_ptr<Systemctl> systemctl, QString unitFolder, QString appPath);
    explicit Scheduler(const Services& services);

    // The state of `schedule` as systemd has it: off for `off` (whatever is still registered); failed with
    // needsUserSession() where no systemd user manager runs (nothing would start the scans); active when its
    // timer is enabled; failed with a message when its timer is not there or not enabled (the user chose a
    // schedule that will not run), and with systemctl's message when the user manager cannot be asked.
    // Never throws.
    State state(Preferences::Schedule schedule) const;

    // Puts `schedule` in force: the timer of the other schedule (of both, for `off`) is disabled and its
    // units removed, whatever state they were left in (a link that enabled a timer whose file is gone
    // too), then the chosen one's units are written, the service read back from the user manager, and its
    // timer enabled and started. Returns the resulting state: failed with needsUserSession(), having changed
    // nothing, where no systemd user manager runs; failed with the message when the chosen timer could not
    // be enabled or its service would not start this application (then nothing of it stays registered),
    // and for `off` also when a timer could not be disabled (it may still run; its units stay for the next
    // try). Never throws.
    State apply(Preferences::Schedule schedule) const;

    // What a schedule other than off says where no systemd user manager runs, whenever it is looked at.
    static QString needsUserSession();

    const QString& unitFolder() const { return unitFolder_; }

    // The unit files' names ("com.morvex.Corvalen.daily.timer") and exact texts. The service text is none
    // when the path cannot be the executable of a unit (not absolute; quotes, backslashes or control
    // characters, which systemd refuses to run).
    static QString timerName(Preferences::Schedule schedule);
    static QString serviceName(Preferences::Schedule schedule);
    static std::optional<QString> serviceText(Preferences::Schedule schedule, const QString& appPath);
    static QString timerText(Preferences::Schedule schedule);

  private:
    // Whether a systemd user manager answers for this user: `systemctl --user is-system-running` says
    // "offline" (or there is no systemctl) when none runs; unknown when systemctl could not say.
    enum class Manager { running, absent, unknown };
    Manager userManager() const;
    enum class Status { notFound, notRegistered, enabled, other, unreadable };
    // `message`: systemctl's failure when unreadable, else its answer ("disabled", "masked", ...).
    Status status(Preferences::Schedule schedule, QString* message) const;
    // Whether a unit file of `schedule`, or the link that enables its timer, is in our folder.
    bool hasUnits(Preferences::Schedule schedule) const;
    // Disables the timer and removes the units; the error when the timer could not be disabled.
    std::optional<QString> unregister(Preferences::Schedule schedule) const;
    // The link in timers.target.wants that enables the timer of `schedule`.
    QString wantsLink(Preferences::Schedule schedule) const;
    // Writes both units of `schedule`; the error when one could not be written.
    std::optional<QString> writeUnits(Preferences::Schedule schedule) const;
    bool unitsAreCurrent(Preferences::Schedule schedule) const;
    // Asks the user manager for the service's executable after a reload; the failure when it is not this
    // application's path (systemd read the unit otherwise, or refused it).
    std::optional<QString> readBack(Preferences::Schedule schedule) const;
    QString unitPath(const QString& name) const;

    std::shared_ptr<Systemctl> systemctl_;
    QString unitFolder_;
    QString appPath_;
};

}  // namespace corvalen
