#include "services/scheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <mutex>

#include "platform/services.h"
#include "support/atomic_file.h"
#include "support/texts.h"

namespace corvalen {

namespace {

using Schedule = Preferences::Schedule;

constexpr Schedule kSchedules[] = {Schedule::daily, Schedule::weekly};

// Two applies at once would race on the same units; the user manager itself orders nothing for us.
std::mutex& applyMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string nativePath(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The executable as one word of a unit's command line: quoted, with specifiers (%) escaped. systemd does
// not expand variables ($) in the executable, so they stay as they are; and it refuses to run an
// executable whose name holds quotes, backslashes or control characters, so such a path (and a name that
// did not decode, U+FFFD) gives no word at all.
std::optional<QString> quotedForUnit(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter ||
            c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return std::nullopt;
        if (c == QLatin1Char('%')) {
            quoted += QStringLiteral("%%");
        } else {
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

QString cannotStartMessage(const QString& appPath) {
    return QStringLiteral("Scheduled scans can't start Corvalen from its location: ") + appPath;
}

QString firstWord(const QString& output) {
    const QString trimmed = output.trimmed();
    const qsizetype end = trimmed.indexOf(QLatin1Char('\n'));
    return (end < 0 ? trimmed : trimmed.left(end)).trimmed();
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(64 * 1024));
}

}  // namespace

Scheduler::Scheduler(std::shared_ptr<Systemctl> systemctl, QString unitFolder, QString appPath)
    : systemctl_(std::move(systemctl)), unitFolder_(std::move(unitFolder)), appPath_(std::move(appPath)) {}

Scheduler::Scheduler(const Services& services)
    : Scheduler(services.systemctl, services.userUnitFolder, services.appPath) {}

QString Scheduler::timerName(Schedule schedule) {
    return Preferences::unitName(schedule).value_or(QString()) + QStringLiteral(".timer");
}

QString Scheduler::serviceName(Schedule schedule) {
    return Preferences::unitName(schedule).value_or(QString()) + QStringLiteral(".service");
}

std::optional<QString> Scheduler::serviceText(Schedule schedule, const QString& appPath) {
    const std::optional<QString> program = quotedForUnit(appPath);
    if (!program || schedule == Schedule::off) return std::nullopt;
    return QStringLiteral(
               "[Unit]\n"
               "Description=Corvalen scheduled scan (%1)\n"
               "\n"
               "[Service]\n"
               "ExecStart=%2 --background-scan\n"
               "Nice=10\n"
               "IOSchedulingClass=idle\n")
        .arg(schedule == Schedule::daily ? QStringLiteral("every day at 10:00")
                                         : QStringLiteral("every Monday at 10:00"),
             *program);
}

QString Scheduler::timerText(Schedule schedule) {
    const bool daily = schedule == Schedule::daily;
    return QStringLiteral(
               "[Unit]\n"
               "Description=Corvalen scheduled scan (%1)\n"
               "\n"
               "[Timer]\n"
               "OnCalendar=%2\n"
               "Persistent=true\n"
               "\n"
               "[Install]\n"
               "WantedBy=timers.target\n")
        .arg(daily ? QStringLiteral("every day at 10:00") : QStringLiteral("every Monday at 10:00"),
             daily ? QStringLiteral("*-*-* 10:00:00") : QStringLiteral("Mon *-*-* 10:00:00"));
}

QString Scheduler::unitPath(const QString& name) const {
    return unitFolder_ + QLatin1Char('/') + name;
}

QString Scheduler::wantsLink(Schedule schedule) const {
    return unitFolder_ + QStringLiteral("/timers.target.wants/") + timerName(schedule);
}

QString Scheduler::needsUserSession() {
    return Corvalen::tr("Scheduled scans need a systemd user session, and none is running.");
}

Scheduler::Manager Scheduler::userManager() const {
    if (!systemctl_) return Manager::unknown;
    const Systemctl::Result result = systemctl_->run({QStringLiteral("is-system-running")});
    if (result.missing) return Manager::absent;
    // A user manager says how it is ("running", "degraded", ...) whatever its exit status; without one
    // systemctl says "offline". Anything else (a hang, a crash) tells nothing.
    const QString word = result.ran ? firstWord(result.output) : QString();
    if (word == QLatin1String("offline")) return Manager::absent;
    return word.isEmpty() ? Manager::unknown : Manager::running;
}

Scheduler::Status Scheduler::status(Schedule schedule, QString* message) const {
    // Our units live only in our folder: without the timer there, nothing of ours is registered.
    if (!QFile::exists(unitPath(timerName(schedule)))) return Status::notFound;
    const QStringList arguments{QStringLiteral("is-enabled"), timerName(schedule)};
    const Systemctl::Result result = systemctl_ ? systemctl_->run(arguments) : Systemctl::Result{};
    const QString word = result.ran ? firstWord(result.output) : QString();
    if (word == QLatin1String("enabled")) return Status::enabled;
    if (!word.isEmpty() && message) *message = word;
    if (word == QLatin1String("disabled")) return Status::notRegistered;
    if (!word.isEmpty()) return Status::other;
    if (message) *message = result.message(arguments);
    return Status::unreadable;
}

Scheduler::State Scheduler::state(Schedule schedule) const {
    if (schedule == Schedule::off) return State::off();
    // Without a user manager no timer runs, whatever the unit folder holds: say that, not what is missing.
    if (userManager() == Manager::absent) return State::withoutUserSession();
    QString message;
    switch (status(schedule, &message)) {
        case Status::enabled:
            return State::active();
        case Status::unreadable:
            return State::failed(message);
        case Status::notFound:
            // The user chose a schedule and nothing runs it: saying "off" would hide that.
            return State::failed(Corvalen::tr("Scheduled scans won't run: %1 is missing from %2.")
                                     .arg(timerName(schedule), unitFolder_));
        case Status::notRegistered:
        case Status::other:
            return State::failed(Corvalen::tr("Scheduled scans won't run: systemd reports %1 as %2.")
                                     .arg(timerName(schedule), message));
    }
    return State::off();
}

bool Scheduler::hasUnits(Schedule schedule) const {
    return QFile::exists(unitPath(timerName(schedule))) || QFile::exists(unitPath(serviceName(schedule))) ||
           QFileInfo(wantsLink(schedule)).isSymLink();
}

std::optional<QString> Scheduler::unregister(Schedule schedule) const {
    if (!QFile::exists(unitPath(timerName(schedule)))) {
        // Without its timer a service is never started: nothing to ask systemd to disable. A timer file
        // removed by hand leaves the link that enabled it: it goes too, and the manager stops the timer it
        // may still hold.
        QFile::remove(unitPath(serviceName(schedule)));
        if (QFileInfo(wantsLink(schedule)).isSymLink() && QFile::remove(wantsLink(schedule)) && systemctl_)
            systemctl_->run({QStringLiteral("stop"), timerName(schedule)});
        return std::nullopt;
    }
    const QStringList disable{QStringLiteral("disable"), QStringLiteral("--now"), timerName(schedule)};
    const Systemctl::Result result = systemctl_ ? systemctl_->run(disable) : Systemctl::Result{};
    // Keep the units while the timer may still be enabled, so that the next apply tries again.
    if (!result.succeeded()) return result.message(disable);
    QFile::remove(unitPath(timerName(schedule)));
    QFile::remove(unitPath(serviceName(schedule)));
    return std::nullopt;
}

bool Scheduler::unitsAreCurrent(Schedule schedule) const {
    const std::optional<QString> service = serviceText(schedule, appPath_);
    return service && readText(unitPath(serviceName(schedule))) == *service &&
           readText(unitPath(timerName(schedule))) == timerText(schedule);
}

std::optional<QString> Scheduler::writeUnits(Schedule schedule) const {
    const std::optional<QString> service = serviceText(schedule, appPath_);
    if (!service) return cannotStartMessage(appPath_);
    if (!QDir().mkpath(unitFolder_)) return QStringLiteral("Couldn't create the folder ") + unitFolder_;
    const std::pair<QString, QString> units[] = {{serviceName(schedule), *service},
                                                 {timerName(schedule), timerText(schedule)}};
    for (const auto& [name, text] : units) {
        const QString path = unitPath(name);
        try {
            const QByteArray bytes = text.toUtf8();
            AtomicFile::write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                              nativePath(path), 0644);
        } catch (const std::exception& failure) {
            return QStringLiteral("Couldn't write %1: %2").arg(path, QString::fromUtf8(failure.what()));
        }
    }
    return std::nullopt;
}

std::optional<QString> Scheduler::readBack(Schedule schedule) const {
    const QStringList show{QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("ExecStart"),
                           QStringLiteral("--value"), serviceName(schedule)};
    const Systemctl::Result result = systemctl_->run(show);
    if (!result.succeeded()) return result.message(show);
    // "{ path=/opt/corvalen/bin/corvalen-app ; argv[]=… }": the executable as the user manager read it.
    if (result.output.contains(QStringLiteral("path=") + appPath_ + QStringLiteral(" ;")))
        return std::nullopt;
    return cannotStartMessage(appPath_);
}

Scheduler::State Scheduler::apply(Schedule schedule) const {
    try {
        std::lock_guard<std::mutex> lock(applyMutex());

        // Without a user manager nothing could run a schedule: nothing is written, nothing taken away.
        if (schedule != Schedule::off && userManager() == Manager::absent) return State::withoutUserSession();

        const QStringList reload{QStringLiteral("daemon-reload")};
        std::optional<QString> disableError;
        bool removed = false;
        for (const Schedule other : kSchedules) {
            // Units of ours left behind (a timer that was never enabled, say) go as well: off leaves none.
            if (other == schedule || !hasUnits(other)) continue;
            const std::optional<QString> error = unregister(other);
            if (error && !disableError) disableError = error;
            removed = removed || !error;
        }
        // Errors of a reload after removing units change nothing the user could act on.
        const auto reloadIfRemoved = [&] {
            if (removed) systemctl_->run(reload);
        };

        if (schedule == Schedule::off) {
            reloadIfRemoved();
            // A timer that could not be disabled may still start scans: "off" would not be true.
            return disableError ? State::failed(*disableError) : State::off();
        }

        if (status(schedule, nullptr) == Status::enabled) {
            // Registered already. When the application moved since, its service names the old place:
            // point it at this one.
            if (unitsAreCurrent(schedule)) {
                reloadIfRemoved();
            } else {
                if (const std::optional<QString> error = writeUnits(schedule)) return State::failed(*error);
                const Systemctl::Result reloaded = systemctl_->run(reload);
                if (!reloaded.succeeded()) return State::failed(reloaded.message(reload));
                if (const std::optional<QString> error = readBack(schedule)) {
                    // A timer that starts a service which cannot run is no schedule.
                    if (!unregister(schedule)) systemctl_->run(reload);
                    return State::failed(*error);
                }
            }
            return state(schedule);
        }

        if (!systemctl_) return State::failed(Systemctl::Result{}.message(reload));
        if (const std::optional<QString> error = writeUnits(schedule)) return State::failed(*error);
        const Systemctl::Result reloaded = systemctl_->run(reload);
        if (!reloaded.succeeded()) {
            // Nothing read them: they go without asking anyone.
            QFile::remove(unitPath(timerName(schedule)));
            QFile::remove(unitPath(serviceName(schedule)));
            return State::failed(reloaded.message(reload));
        }
        // The service as the user manager read it must start this executable, or the timer is not enabled.
        if (const std::optional<QString> error = readBack(schedule)) {
            QFile::remove(unitPath(timerName(schedule)));
            QFile::remove(unitPath(serviceName(schedule)));
            systemctl_->run(reload);
            return State::failed(*error);
        }
        const QStringList enable{QStringLiteral("enable"), QStringLiteral("--now"), timerName(schedule)};
        const Systemctl::Result enabled = systemctl_->run(enable);
        if (!enabled.succeeded()) {
            // Units that no timer runs are no schedule; the next choice writes them again.
            if (!unregister(schedule)) systemctl_->run(reload);
            return State::failed(enabled.message(enable));
        }
        return state(schedule);
    } catch (const std::exception& failure) {
        return State::failed(QString::fromUtf8(failure.what()));
    }
}

}  // namespace corvalen
