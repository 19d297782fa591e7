// Waiting for the answers an object is waiting on, for checks that an answer changed nothing. Work an app
// object runs in a pool (support/run_in_pool.h) answers through a QFutureWatcher, and a call on the bus
// through a QDBusPendingCallWatcher; the object owns the watcher until the answer has been handed over.
#pragma once

#include <QFutureWatcherBase>
#include <QObject>
#include <QtTest/QtTest>

#include <initializer_list>

#include "support/try_wait.h"

namespace corvalen::testing {

// How many answers of that kind `object` is still waiting for.
template <class Watcher = QFutureWatcherBase>
qsizetype pendingAnswers(const QObject& object) {
    return object.findChildren<Watcher*>(Qt::FindDirectChildrenOnly).size();
}

// Returns once none of `objects` waits for an answer of that kind any more, at one and the same moment: the
// work they started, and whatever its answers started in turn, has answered, and what it would change has
// changed. False after the generous bound.
template <class Watcher = QFutureWatcherBase>
[[nodiscard]] bool waitForAnswers(std::initializer_list<const QObject*> objects) {
    return QTest::qWaitFor(
        [&] {
            for (const QObject* object : objects)
                if (pendingAnswers<Watcher>(*object) > 0) return false;
            return true;
        },
        kTryTimeout);
}

}  // namespace corvalen::testing
