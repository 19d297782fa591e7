// Counting the frames a window draws, for the checks that an idle window draws none.
#pragma once

#include <QtCore/private/qabstractanimation_p.h>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStringList>
#include <QtTest/QtTest>

#include <algorithm>
#include <optional>

#include "support/try_wait.h"
#include "views/kept_item.h"

namespace corvalen::testing {

// What Qt Quick marked for drawing again (its "qt.quick.dirty" log: what changed, of which item) while one
// lives: the culprits of frames an idle window should not draw.
class DirtiedItems {
  public:
    DirtiedItems() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.quick.dirty.debug=true"));
        current() = this;
        previous_ = qInstallMessageHandler(&DirtiedItems::handle);
    }
    ~DirtiedItems() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    DirtiedItems(const DirtiedItems&) = delete;
    DirtiedItems& operator=(const DirtiedItems&) = delete;

    // The first few distinct ones, in the order they came.
    QStringList seen;

  private:
    static DirtiedItems*& current() {
        static DirtiedItems* items = nullptr;
        return items;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        DirtiedItems* items = current();
        if (items && context.category && qstrcmp(context.category, "qt.quick.dirty") == 0) {
            if (items->seen.size() < 12 && !items->seen.contains(message)) items->seen << message;
            return;
        }
        if (items && items->previous_) items->previous_(type, context, message);
    }
    QtMessageHandler previous_ = nullptr;
};

// The frames the window swaps during `ms` milliseconds; with `dirtied`, also what was marked for drawing
// meanwhile.
inline int framesDuring(QQuickWindow* window, int ms, QStringList* dirtied = nullptr) {
    // Counted on this thread through queued calls: a direct call from the render thread could still run
    // after this function returned. Calls still queued go with the receiver.
    int frames = 0;
    QObject receiver;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &receiver, [&frames] { ++frames; }, Qt::QueuedConnection);
    std::optional<DirtiedItems> items;
    if (dirtied) items.emplace();
    QTest::qWait(ms);
    if (dirtied) *dirtied = items->seen;
    return frames;
}

// Whether an animation runs on this thread: Qt Quick's too, which the unified timer drives.
inline bool animating() {
    return QUnifiedTimer::instance()->runningAnimationCount() > 0;
}

// Whether the window draws something out of sight once, at a still moment (the 3D city's warm-up): a kept
// item that warms up and has not yet. Searched from the window: the objects of the window's own QML are
// its children, not its content item's.
inline bool warmingUp(QQuickWindow* window) {
    const QList<KeptItem*> items = window->findChildren<KeptItem*>();
    return std::any_of(items.begin(), items.end(),
                       [](const KeptItem* item) { return item->warmUp() && !item->warmed(); });
}

// Whether a warm-up host is in the window and has drawn what it warms up.
inline bool warmedUp(QQuickWindow* window) {
    const QList<KeptItem*> items = window->findChildren<KeptItem*>();
    return std::any_of(items.begin(), items.end(),
                       [](const KeptItem* item) { return item->warmUp() && item->warmed(); });
}

// Waits, within the generous bound, until no animation runs (an animation starved of the processor on a
// busy machine can draw nothing for seconds and then go on) and no warm-up is to come (on a busy machine
// the still moment it waits for, and its drawing, can take seconds), and then for two seconds in which the
// window draws nothing (a frame of the motion's end may still come), then counts the frames of the next
// two seconds. An idle window draws none; one that keeps redrawing, however slowly, never settles, or
// shows it after.
// `dirtied` receives what was marked for drawing during the frames counted.
inline int framesOnceSettled(QQuickWindow* window, QStringList* dirtied = nullptr) {
    QElapsedTimer settling;
    settling.start();
    (void)QTest::qWaitFor([window] { return !animating() && !warmingUp(window); }, kTryTimeout);
    int frames = framesDuring(window, 2000, dirtied);
    while (frames > 0 && settling.elapsed() < kTryTimeout) frames = framesDuring(window, 2000, dirtied);
    if (frames > 0) return std::max(frames, 2);
    return framesDuring(window, 2000, dirtied);
}

}  // namespace corvalen::testing
