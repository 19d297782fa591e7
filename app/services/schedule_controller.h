// The automatic scans as the window sees them: the stored choice ("schedule" setting), its state as
// systemd has it, and what is in force. Reads and changes go to the Scheduler on a pool of one thread, so
// that their answers arrive in the order they were asked for; an answer is dropped when a newer read or
// change was started meanwhile, and a read overtaken before it started does not ask systemd at all.
//
// GUI thread. Signals fire only on change.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>

#include "services/scheduler.h"
#include "support/preferences.h"

namespace corvalen {

struct Services;

class ScheduleController final : public QObject {
    Q_OBJECT
  public:
    // Reads the stored choice now; the state stays off until the first refresh.
    explicit ScheduleController(const Services& services, QObject* parent = nullptr);
    // Waits for the read or change under way.
    ~ScheduleController() override;

    const Scheduler& scheduler() const { return scheduler_; }
    const Scheduler::State& state() const { return state_; }
    // "off", "active", "needsApproval" or "failed".
    QString stateText() const;
    Preferences::Schedule schedule() const { return schedule_; }
    QString scheduleText() const;
    // The stored choice, but off where no systemd user session runs (nothing could be written); the chosen
    // one while it is being put in force.
    Preferences::Schedule inForce() const;
    QString inForceText() const;

    // Stores `schedule` and puts it in force.
    void apply(Preferences::Schedule schedule);
    // Reads the state of the stored choice from systemd again.
    void refresh();

  signals:
    void stateChanged();
    void scheduleChanged();
    void inForceChanged();

  private:
    // A new generation: the answers of older ones are dropped.
    uint64_t nextGeneration();
    void updateInForce();

    Scheduler scheduler_;
    Scheduler::State state_ = Scheduler::State::off();
    Preferences::Schedule schedule_ = Preferences::Schedule::off;
    // The generation of the change still running (0: none), and what was last told in force.
    uint64_t applying_ = 0;
    Preferences::Schedule inForce_ = Preferences::Schedule::off;
    uint64_t generation_ = 0;
    // The same, for the workers to see before they ask systemd.
    std::shared_ptr<std::atomic<uint64_t>> latest_ = std::make_shared<std::atomic<uint64_t>>(0);
    QThreadPool pool_;
};

}  // namespace corvalen
