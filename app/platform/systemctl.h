// systemd's user manager, as the schedules use it: `systemctl --user ARGUMENTS`, run to its end within a
// time limit. ProcessSystemctl is the real one (the `systemctl` found on PATH); tests put a fake script on
// PATH or a fake object in its place.
#pragma once

#include <QString>
#include <QStringList>

namespace corvalen {

class Systemctl {
  public:
    // What one call gave. `ran` is true only when systemctl started and exited by itself within the time
    // limit; then `exitStatus` is its status.
    struct Result {
        bool ran = false;
        int exitStatus = -1;
        QString output;        // standard output
        QString error;         // standard error, or why systemctl did not run
        bool missing = false;  // there is no systemctl to run

        bool succeeded() const { return ran && exitStatus == 0; }
        // A one-paragraph text of what went wrong, for the user: systemctl's own message when it gave one.
        QString message(const QStringList& arguments) const;
    };

    virtual ~Systemctl() = default;
    // Runs `systemctl --user` with `arguments`. Blocks until it ends or the time limit passes: call off the
    // GUI thread. Any thread; never throws.
    virtual Result run(const QStringList& arguments) = 0;

    // The user's unit folder: $XDG_CONFIG_HOME/systemd/user when XDG_CONFIG_HOME is absolute, else
    // ~/.config/systemd/user.
    static QString standardUnitFolder();
};

class ProcessSystemctl final : public Systemctl {
  public:
    static constexpr int kTimeoutMs = 20'000;

    explicit ProcessSystemctl(int timeoutMs = kTimeoutMs) : timeoutMs_(timeoutMs) {}
    Result run(const QStringList& arguments) override;

  private:
    int timeoutMs_;
};

}  // namespace corvalen
