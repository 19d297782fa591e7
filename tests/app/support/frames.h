// Counting the frames a window draws, for the checks that an idle window draws none.
#pragma once

#include <QtCore/private/qabstractanimation_p.h>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QtTest/QtTest>

#include <algorithm>

#include "support/try_wait.h"
#include "views/kept_item.h"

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

// Whether an animation runs on this thread: Qt Quick's too, which the unified timer drives.
inline bool animating() {
    return QUnifiedTimer::instance()->runningAnimationCount() > 0;
}

// Whether the window draws something out of sight once, at a still moment (the 3D city's warm-up): a kept
// item that warms up and has not yet.
inline bool warmingUp(QQuickWindow* window) {
    const QList<KeptItem*> items = window->contentItem()->findChildren<KeptItem*>();
    return std::any_of(items.begin(), items.end(),
                       [](const KeptItem* item) { return item->warmUp() && !item->warmed(); });
}

// Waits, within the generous bound, until no animation runs (an animation starved of the processor on a
// busy machine can draw nothing for seconds and then go on) and no warm-up is to come (on a busy machine
// the still moment it waits for, and its drawing, can take seconds), and then for two seconds in which the
// window draws nothing (a frame of the motion's end may still come), then counts the frames of the next
// two seconds. An idle window draws none; one that keeps redrawing, however slowly, never settles, or
// shows it after.
inline int framesOnceSettled(QQuickWindow* window) {
    QElapsedTimer settling;
    settling.start();
    (void)QTest::qWaitFor([window] { return !animating() && !warmingUp(window); }, kTryTimeout);
    int frames = framesDuring(window, 2000);
    while (frames > 0 && settling.elapsed() < kTryTimeout) frames = framesDuring(window, 2000);
    if (frames > 0) return std::max(frames, 2);
    return framesDuring(window, 2000);
}

}  // namespace corvalen::testing
