// Counting the frames a window draws, for the checks that an idle window draws none.
#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QtTest/QtTest>

#include <algorithm>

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

// Waits, within the generous bound, for two seconds in which the window draws nothing (whatever is still
// settling on a busy machine, where an animation starved of the processor can draw its last frames seconds
// apart, settles first), then counts the frames of the next two seconds. An idle window draws none (one may
// still be on its way); one that keeps redrawing, however slowly, never settles, or shows it after.
inline int framesOnceSettled(QQuickWindow* window) {
    QElapsedTimer settling;
    settling.start();
    int frames = framesDuring(window, 2000);
    while (frames > 0 && settling.elapsed() < kTryTimeout) frames = framesDuring(window, 2000);
    if (frames > 0) return std::max(frames, 2);
    return framesDuring(window, 2000);
}

}  // namespace corvalen::testing
