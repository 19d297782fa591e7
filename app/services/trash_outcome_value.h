// The outcome of a move to the Trash as the views read it: a QML value type made from the engine's value,
// which the trash coordinator keeps and the outcome toast shows. Plain value; any thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QString>

#include "actions/trash_outcome.h"

namespace corvalen {

// What the outcome toast shows of a move: the batch, how many moved and failed, the first failure's
// reason (an engine text) and the space freed. `valid` is false for the empty value that stands for none.
class TrashOutcomeValue {
    Q_GADGET
    QML_VALUE_TYPE(trashOutcome)

    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString batch READ batch CONSTANT)
    Q_PROPERTY(double movedCount READ movedCountNumber CONSTANT)
    Q_PROPERTY(double failedCount READ failedCountNumber CONSTANT)
    Q_PROPERTY(QString firstFailure READ firstFailure CONSTANT)
    Q_PROPERTY(double freedBytes READ freedBytesNumber CONSTANT)

  public:
    TrashOutcomeValue() = default;
    explicit TrashOutcomeValue(const TrashOutcome& outcome);
    TrashOutcomeValue(QString batch, qint64 moved, qint64 freedBytes, qint64 failed, QString firstFailure);

    bool valid() const { return valid_; }
    QString batch() const { return batch_; }
    qint64 movedCount() const { return moved_; }
    qint64 failedCount() const { return failed_; }
    QString firstFailure() const { return firstFailure_; }
    qint64 freedBytes() const { return freedBytes_; }

    bool operator==(const TrashOutcomeValue&) const = default;

  private:
    double movedCountNumber() const { return static_cast<double>(moved_); }
    double failedCountNumber() const { return static_cast<double>(failed_); }
    double freedBytesNumber() const { return static_cast<double>(freedBytes_); }

    bool valid_ = false;
    QString batch_;
    qint64 moved_ = 0;
    qint64 failed_ = 0;
    QString firstFailure_;
    qint64 freedBytes_ = 0;
};

}  // namespace corvalen
