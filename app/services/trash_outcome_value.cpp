/*
 * Turns a move's result into the plain value that the views read.
 */
#include "services/trash_outcome_value.h"

#include <algorithm>

namespace corvalen {

// Testing for an empty list comes first, because front() on one is undefined; without a failure
// the reason stays an empty text.
TrashOutcomeValue::TrashOutcomeValue(const TrashOutcome& outcome)
    : valid_(true),
      batch_(QString::fromStdString(outcome.batch)),
      moved_(static_cast<qint64>(outcome.moved.size())),
      failed_(static_cast<qint64>(outcome.failed.size())),
      firstFailure_(outcome.failed.empty() ? QString()
                                           : QString::fromStdString(outcome.failed.front().reason)),
      freedBytes_(outcome.freedBytes()) {}

// Negative figures are raised to 0, so a moved count of -3 is kept as 0.
TrashOutcomeValue::TrashOutcomeValue(QString batch, qint64 moved, qint64 freedBytes, qint64 failed,
                                     QString firstFailure)
    : valid_(true),
      batch_(std::move(batch)),
      moved_(std::max<qint64>(moved, 0)),
      failed_(std::max<qint64>(failed, 0)),
      firstFailure_(std::move(firstFailure)),
      freedBytes_(std::max<qint64>(freedBytes, 0)) {}

}  // namespace corvalen
