/*
 * Filters the application's Quit events and delays them while a move to the Trash runs.
 * eventFilter() asks admits(), which lets the quit pass or starts the hold; the move's end or the
 * timer then calls release(), which quits again. Events reach the filter only after install().
 */
#include "services/quit_gate.h"

#include <QCoreApplication>
#include <QEvent>

#include "services/scan_controller.h"
#include "services/trash_coordinator.h"

namespace corvalen {

QuitGate::QuitGate(ScanController* scanner, TrashCoordinator* trash, std::chrono::milliseconds limit,
                   std::function<void()> quit, QObject* parent)
    : QObject(parent),
      scanner_(scanner),
      trash_(trash),
      quit_(quit ? std::move(quit) : [] { QCoreApplication::quit(); }) {
    limit_.setSingleShot(true);
    limit_.setInterval(limit);
    connect(&limit_, &QTimer::timeout, this, &QuitGate::release);
    if (trash_)
        connect(trash_, &TrashCoordinator::isTrashingChanged, this, [this] {
            if (holding_ && !trash_->isTrashing()) release();
        });
}

void QuitGate::install() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitGate::admits() {
    if (released_) return true;
    if (scanner_ && scanner_->isScanning()) scanner_->stop();
    if (!trash_ || !trash_->isTrashing()) return true;
    // A repeated quit does not restart the timer: with a 30 s limit, asking again at 20 s still
    // releases at 30 s.
    if (!holding_) {
        holding_ = true;
        limit_.start();
        emit holdingChanged();
    }
    return false;
}

void QuitGate::release() {
    if (!holding_) return;
    limit_.stop();
    holding_ = false;
    // Lets a Quit event sent during quit_() pass admits() even if the limit ran out with the move
    // still running.
    released_ = true;
    emit holdingChanged();
    quit_();
    // A quit the application turned down (a window that refused to close) does not open the gate for good.
    released_ = false;
}

bool QuitGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && !admits()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace corvalen
