/*
 * Holds the two inputs, an outcome and a notice, and derives what the toast shows from them each
 * time a getter is called. Setting either one announces shownChanged at once and queues a single
 * refreshWaits(). That pass compares shown() with running_, the item last taken up for a wait, and
 * moves the timer over when they differ. A timeout and a replaced item both end in finish(), which
 * only emits a dismiss signal, so the inputs stay as they are until the host sets them.
 */
#include "views/toast_state.h"

#include <QtGlobal>

#include <cmath>

#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The count goes in first, through countText(), and %1 afterwards through arg().
const char* const kMovedTitle = QT_TRANSLATE_N_NOOP("Corvalen", "Moved %lld items to the Trash · %1");
const char* const kNotMoved = QT_TRANSLATE_N_NOOP("Corvalen", "%lld not moved: %1");

}  // namespace

ToastState::ToastState(QObject* parent) : QObject(parent) {
    // A child by name, so that a test can see the running wait and end it without waiting it out.
    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("toastWait"));
    timer_.setSingleShot(true);
    // running_ is read when the timer fires, so this one connection serves every later item.
    connect(&timer_, &QTimer::timeout, this, [this] { finish(running_); });
    // Tests that drive the whole application from outside, where a loaded machine can take longer than a
    // toast's time to reach it, lengthen its waits.
    bool given = false;
    const double scale = qEnvironmentVariable("CORVALEN_TEST_TOAST_SCALE").toDouble(&given);
    // An unset or unreadable variable leaves `given` false and the scale at 1. Zero is refused
    // here, though setDurationScale() takes it.
    if (given && std::isfinite(scale) && scale > 0) durationScale_ = scale;
}

// There is no equality check: setting an equal outcome signals again, but its wait goes on,
// because refreshWaits() compares batches.
void ToastState::setOutcome(const QVariant& outcome) {
    outcome_ = outcome;
    emit inputChanged();
    refresh();
}

void ToastState::setNotice(const QVariant& notice) {
    notice_ = notice;
    emit inputChanged();
    refresh();
}

// No refresh() is needed, as this flag is not part of Shown and so cannot change whose wait runs.
void ToastState::setNoticeIsSuccess(bool success) {
    if (success == noticeIsSuccess_) return;
    noticeIsSuccess_ = success;
    emit inputChanged();
    emit shownChanged();
}

void ToastState::setDurationScale(double scale) {
    // Zero is let through and makes each wait 0 ms. A wait already running keeps its old length.
    if (!std::isfinite(scale) || scale < 0 || scale == durationScale_) return;
    durationScale_ = scale;
    emit inputChanged();
}

void ToastState::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    emit inputChanged();
    // Only the timer stops. running_ stays, which is how letting go knows there is an item to
    // start a whole wait for.
    if (held_)
        timer_.stop();
    else if (running_.kind != Kind::none)
        timer_.start(duration());
}

std::optional<TrashOutcomeValue> ToastState::currentOutcome() const {
    if (!outcome_.canConvert<TrashOutcomeValue>()) return std::nullopt;
    TrashOutcomeValue value = outcome_.value<TrashOutcomeValue>();
    if (!value.valid()) return std::nullopt;
    return value;
}

std::optional<QString> ToastState::currentNotice() const {
    // The type must be exactly QString, so a number, which QVariant could turn into text, is no
    // notice.
    if (notice_.isNull() || !notice_.isValid() || notice_.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return notice_.toString();
}

ToastState::Shown ToastState::shown() const {
    if (const auto outcome = currentOutcome()) return {Kind::outcome, outcome->batch()};
    if (const auto notice = currentNotice()) return {Kind::notice, *notice};
    return {};
}

void ToastState::refresh() {
    emit shownChanged();
    // The waits follow what is on screen, which settles once the current changes are done: a notice
    // replaced by an outcome in the same turn was never shown and has no wait to cut short.
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { refreshWaits(); }, Qt::QueuedConnection);
}

void ToastState::refreshWaits() {
    // Cleared first, so that an input changed by a slot called from here can queue another pass.
    refreshQueued_ = false;
    const Shown now = shown();
    const bool changed = now != running_;
    if (changed) {
        // Copied before running_ is overwritten, since the queued finish() needs the old item.
        // With notice "x" on screen and outcome "b1" arriving, running_ becomes b1, then finish()
        // finds "x" still held and emits dismissNotice("x").
        const Shown waited = running_;
        timer_.stop();
        running_ = now;
        // The cut-short wait still checks, after the current change has settled.
        if (waited.kind != Kind::none)
            QMetaObject::invokeMethod(
                this, [this, waited] { finish(waited); }, Qt::QueuedConnection);
        if (now.kind != Kind::none && !held_) timer_.start(duration());
    }
    emit shownChanged();
    if (changed && now.kind != Kind::none) emit appeared();
}

// Asks for the held outcome or notice and not shown(), so a notice now hidden behind an outcome is
// still dismissed. An item already replaced by another of its kind no longer matches its key, and
// nothing is emitted.
void ToastState::finish(const Shown& waited) {
    if (waited.kind == Kind::outcome) {
        const auto outcome = currentOutcome();
        if (outcome && outcome->batch() == waited.key) emit dismissOutcome(waited.key);
    } else if (waited.kind == Kind::notice) {
        const auto notice = currentNotice();
        if (notice && *notice == waited.key) emit dismissNotice(waited.key);
    }
}

QString ToastState::kind() const {
    switch (shown().kind) {
        case Kind::outcome:
            return QStringLiteral("outcome");
        case Kind::notice:
            return QStringLiteral("notice");
        case Kind::none:
            break;
    }
    return {};
}

bool ToastState::success() const {
    if (const auto outcome = currentOutcome()) return outcome->failedCount() == 0;
    return noticeIsSuccess_;
}

QString ToastState::title() const {
    if (const auto outcome = currentOutcome()) {
        if (outcome->movedCount() == 0) return Corvalen::tr("Nothing was moved");
        return countText(kMovedTitle, outcome->movedCount()).arg(bytes(outcome->freedBytes()));
    }
    return currentNotice().value_or(QString());
}

QString ToastState::subtitle() const {
    const auto outcome = currentOutcome();
    if (!outcome) return {};
    // A failure takes the line before the Trash hint, even when other items did move.
    if (outcome->failedCount() > 0)
        return countText(kNotMoved, outcome->failedCount())
            .arg(kitText(outcome->firstFailure().toStdString()));
    return Corvalen::tr("Empty the Trash to get the space back.");
}

bool ToastState::undoable() const {
    const auto outcome = currentOutcome();
    return outcome && outcome->movedCount() > 0;
}

QString ToastState::batch() const {
    const auto outcome = currentOutcome();
    return outcome ? outcome->batch() : QString();
}

int ToastState::duration() const {
    int ms = 0;
    if (const auto outcome = currentOutcome())
        ms = outcome->failedCount() > 0 ? kFailedOutcomeMs : kOutcomeMs;
    else if (currentNotice())
        ms = kNoticeMs;
    // With a failed outcome and a scale of 0.05, 20000 becomes 1000 ms.
    return static_cast<int>(std::lround(ms * durationScale_));
}

}  // namespace corvalen
