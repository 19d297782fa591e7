// What the outcome toast shows and when it goes away by itself. The toast is handed the last move's
// outcome and the app's notice; an outcome wins over a notice. Each shown item gets one wait, keyed on the
// outcome's batch or the notice's text: 10 s for an outcome (20 s when something failed), 12 s for a
// notice. When the wait ends, or is cut short because another item is shown or nothing is, the item is
// dismissed if it is still the one the model holds. While `held` (the toast's controls have the keyboard)
// no wait runs; the item shown gets its whole wait again once it is let go. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include "services/trash_outcome_value.h"

namespace corvalen {

class ToastState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // A trashOutcome, or null/undefined for none.
    Q_PROPERTY(QVariant outcome READ outcome WRITE setOutcome NOTIFY inputChanged)
    // A text, or null/undefined for none.
    Q_PROPERTY(QVariant notice READ notice WRITE setNotice NOTIFY inputChanged)
    Q_PROPERTY(bool noticeIsSuccess READ noticeIsSuccess WRITE setNoticeIsSuccess NOTIFY inputChanged)
    // Multiplies every wait; tests shorten them with it.
    Q_PROPERTY(double durationScale READ durationScale WRITE setDurationScale NOTIFY inputChanged)
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY inputChanged)

    // "outcome", "notice" or "" when nothing is shown.
    Q_PROPERTY(QString kind READ kind NOTIFY shownChanged)
    Q_PROPERTY(bool success READ success NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    // Undo and Open Trash: only for an outcome that moved something.
    Q_PROPERTY(bool undoable READ undoable NOTIFY shownChanged)
    Q_PROPERTY(QString batch READ batch NOTIFY shownChanged)
    // The running wait in milliseconds, 0 when nothing is shown.
    Q_PROPERTY(int duration READ duration NOTIFY shownChanged)

  public:
    explicit ToastState(QObject* parent = nullptr);

    QVariant outcome() const { return outcome_; }
    void setOutcome(const QVariant& outcome);
    QVariant notice() const { return notice_; }
    void setNotice(const QVariant& notice);
    bool noticeIsSuccess() const { return noticeIsSuccess_; }
    void setNoticeIsSuccess(bool success);
    double durationScale() const { return durationScale_; }
    void setDurationScale(double scale);
    bool held() const { return held_; }
    void setHeld(bool held);

    QString kind() const;
    bool success() const;
    QString title() const;
    QString subtitle() const;
    bool undoable() const;
    QString batch() const;
    int duration() const;

    static constexpr int kOutcomeMs = 10'000;
    static constexpr int kFailedOutcomeMs = 20'000;
    static constexpr int kNoticeMs = 12'000;

  signals:
    void inputChanged();
    void shownChanged();
    // The wait for this batch (or text) ended while the model still holds it: the host clears it.
    void dismissOutcome(const QString& batch);
    void dismissNotice(const QString& text);
    // Another outcome (batch) or notice (text) has come on screen, once the change has settled: what a
    // screen reader is told.
    void appeared();

  private:
    enum class Kind { none, outcome, notice };
    struct Shown {
        Kind kind = Kind::none;
        QString key;  // the batch or the notice text
        bool operator==(const Shown&) const = default;
    };

    std::optional<TrashOutcomeValue> currentOutcome() const;
    std::optional<QString> currentNotice() const;
    Shown shown() const;
    void refresh();
    void refreshWaits();
    // The end of a wait, run or cut short: dismisses `waited` when it is still what the model holds.
    void finish(const Shown& waited);

    QVariant outcome_;
    QVariant notice_;
    bool noticeIsSuccess_ = false;
    double durationScale_ = 1;
    bool held_ = false;
    Shown running_;
    bool refreshQueued_ = false;
    QTimer timer_;
};

}  // namespace corvalen
