// Brings the windowed application forward on its Cleanup page, from another process (the scheduled scan
// after a click on its notification). The running application serves org.freedesktop.Application on the
// session-bus name "com.morvex.Corvalen"; its action "review" shows the Cleanup page and raises the window.
// When it does not run, the launcher starts it and hands over the action once the name appears.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvalen {

class AppLauncher {
  public:
    virtual ~AppLauncher() = default;
    // Shows the Cleanup page of the running application, starting it first when needed. Returns at once;
    // `done` runs on the calling thread once the request was handed over or given up. Main thread.
    virtual void openCleanup(std::function<void()> done) = 0;
};

class BusAppLauncher final : public QObject, public AppLauncher {
    Q_OBJECT
  public:
    static constexpr const char* kBusName = "com.morvex.Corvalen";
    static constexpr const char* kObjectPath = "/com/morvex/Corvalen";
    static constexpr const char* kInterface = "org.freedesktop.Application";
    static constexpr const char* kReviewAction = "review";
    // How long a started application may take to appear on the bus.
    static constexpr int kStartWaitMs = 30'000;

    // `appPath`: the application executable to start when it does not run.
    explicit BusAppLauncher(QString appPath, QObject* parent = nullptr);

    void openCleanup(std::function<void()> done) override;
    void setStartWait(int milliseconds) { startWaitMs_ = milliseconds; }

    struct Command {
        QString program;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };
    // How to start the application so that it outlives this process. Inside a systemd unit (which ends
    // every process of the unit when its main process exits) the application goes into a scope of its own
    // through `systemdRun`, when there is one; otherwise it is started directly. Pure.
    static Command startCommand(const QString& appPath, bool insideUnit, const QString& systemdRun);

  private:
    void activate(std::function<void()> done);

    QString appPath_;
    int startWaitMs_ = kStartWaitMs;
};

}  // namespace corvalen
