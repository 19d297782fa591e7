/*
 * Keeps the chosen schedule and the last state systemd reported, and combines both into the
 * schedule shown as in force. A refresh only reads, while an apply stores the choice, shows it at
 * once and then changes the units. Both take a number from one shared counter, run on the pool and
 * check that number again before their answer touches any member. The in-force value is recomputed
 * after each step that can alter it.
 */
#include "services/schedule_controller.h"

#include <optional>

#include "platform/services.h"
#include "support/raw_values.h"
#include "support/run_in_pool.h"
#include "support/settings_writer.h"
#include "support/texts.h"

namespace corvalen {

ScheduleController::ScheduleController(const Services& services, QObject* parent)
    : QObject(parent), scheduler_(services) {
    schedule_ = Preferences().schedule();
    // The state is still off here, so inForce() would give this same value, and the first signal
    // marks a real change.
    inForce_ = schedule_;
    pool_.setMaxThreadCount(1);
}

ScheduleController::~ScheduleController() {
    pool_.waitForDone();
}

QString ScheduleController::stateText() const {
    switch (state_.which) {
        case Scheduler::State::Case::failed:
            return QStringLiteral("failed");
        case Scheduler::State::Case::off:
            return QStringLiteral("off");
        case Scheduler::State::Case::active:
            return QStringLiteral("active");
        case Scheduler::State::Case::needsApproval:
            return QStringLiteral("needsApproval");
    }
    return QStringLiteral("off");
}

QString ScheduleController::scheduleText() const {
    return utf8Text(rawValue(schedule_));
}

Preferences::Schedule ScheduleController::inForce() const {
    // Where no systemd user session runs, nothing was written and no schedule runs, whatever is stored; while
    // a choice is being put in force, it stands. (Other failures keep showing the choice beside their
    // message: picking it again is the way to try again.)
    if (applying_ == 0 && state_.which == Scheduler::State::Case::failed && state_.noUserSession)
        return Preferences::Schedule::off;
    return schedule_;
}

QString ScheduleController::inForceText() const {
    return utf8Text(rawValue(inForce()));
}

void ScheduleController::updateInForce() {
    const Preferences::Schedule now = inForce();
    if (now == inForce_) return;
    inForce_ = now;
    emit inForceChanged();
}

uint64_t ScheduleController::nextGeneration() {
    const uint64_t generation = ++generation_;
    // Workers hold their own reference to this atomic and compare against it, so they need not
    // read generation_, which belongs to the GUI thread.
    latest_->store(generation);
    return generation;
}

void ScheduleController::refresh() {
    const uint64_t generation = nextGeneration();
    const Preferences::Schedule schedule = schedule_;
    runInPool(
        &pool_, this,
        [scheduler = scheduler_, schedule, generation,
         latest = latest_]() -> std::optional<Scheduler::State> {
            // Activations come in bursts; only the newest read is worth a call of systemctl.
            if (latest->load() != generation) return std::nullopt;
            return scheduler.state(schedule);
        },
        [this, generation](const std::optional<Scheduler::State>& state) {
            if (!state || generation != generation_) return;
            if (*state == state_) return;
            state_ = *state;
            emit stateChanged();
            updateInForce();
        });
}

void ScheduleController::apply(Preferences::Schedule schedule) {
    writeSettings([schedule](Preferences& preferences) { preferences.setSchedule(schedule); });
    if (schedule != schedule_) {
        schedule_ = schedule;
        emit scheduleChanged();
    }
    const uint64_t generation = nextGeneration();
    // Must be set before updateInForce(): a leftover "no user session" state would otherwise still
    // turn the new choice into off.
    applying_ = generation;
    updateInForce();
    // Unlike a read, an overtaken change still runs, so the last one queued decides which units
    // remain.
    runInPool(
        &pool_, this, [scheduler = scheduler_, schedule] { return scheduler.apply(schedule); },
        [this, generation](const Scheduler::State& state) {
            // Cleared even when a later refresh took over: with change 5 and refresh 6, answer 5
            // ends the applying phase but its state is dropped.
            if (generation == applying_) applying_ = 0;
            if (generation == generation_ && state != state_) {
                state_ = state;
                emit stateChanged();
            }
            // Needed even if the state is equal: when daily fails again for lack of a session,
            // only applying_ changes, and the value in force falls from daily to off.
            updateInForce();
        });
}

}  // namespace corvalen
