// Counting the frames a window draws, for the checks that an idle window draws none.
#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QtTest/QtTest>

#include "support/try_wait.h"

namespace corvalen::testing {

// The frames the window swaps during `ms` milliseconds.
inline int framesDuring(QQuickWindow* window, int ms) {
    // Counted on this thread through queued calls: a direct call from the render thread could still run
    // after this function returned. Calls still queued go with the receiver.
    int frames = 0;
    QObject receiver;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &receiver, [&frames] { ++frames; }, Qt::QueuedConnection);
    QTest::qWait(ms);
    return frames;
}

// Waits, within the generous bound, for two seconds in which the window draws one frame at most (whatever
// is still settling on a busy machine settles first), then counts the frames of the next two seconds. An
// idle window draws none (one may still be on its way); one that keeps redrawing, however slowly, shows it
// in either stretch.
inline int framesOnceSettled(QQuickWindow* window) {
    QElapsedTimer settling;
    settling.start();
    int frames = framesDuring(window, 2000);
    while (frames > 1 && settling.elapsed() < kTryTimeout) frames = framesDuring(window, 2000);
    if (frames > 1) return frames;
    return framesDuring(window, 2000);
}

}  // namespace corvalen::testing
