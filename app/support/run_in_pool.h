// The one way app objects run blocking work: `work` runs on a thread of `pool`, and its result comes back
// to `done` on the receiver's thread by a queued call that is dropped when the receiver is gone. `work`
// must capture values only (a Store copy, paths, shared tokens), never the receiver.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

namespace corvalen {

template <class Work, class Done>
void runInPool(QThreadPool* pool, QObject* receiver, Work work, Done done) {
    using Result = std::invoke_result_t<Work>;
    // The watcher belongs to the receiver: when the receiver goes, so does the watcher and its delivery.
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         if constexpr (std::is_void_v<Result>) {
                             done();
                         } else {
                             done(watcher->result());
                         }
                     });
    watcher->setFuture(QtConcurrent::run(pool, std::move(work)));
}

}  // namespace corvalen
