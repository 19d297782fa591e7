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

// Waits, within the generous bound, for two seconds in which the window draws a few frames at most
// (whatever is still settling on a busy machine settles first); the frames of the last two seconds.
// One that keeps drawing never gets there.
inline int framesOnceSettled(QQuickWindow* window) {
    QElapsedTimer settling;
    settling.start();
    int frames = framesDuring(window, 2000);
    while (frames > 4 && settling.elapsed() < kTryTimeout) frames = framesDuring(window, 2000);
    return frames;
}

}  // namespace corvalen::testing
