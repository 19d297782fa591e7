// Steps of the tool pages' window tests and screenshot scenes over a WindowFixture: letting the event loop
// run, waiting for a state, passing the splash, opening a page, clicking an item once it is laid out, and
// saving what the window shows.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "support/window_fixture.h"

namespace corvalen::testing::steps {

// Lets the event loop run for `ms` milliseconds (animations, the first frames).
inline void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `condition` holds; false when it did not within `ms` milliseconds.
inline bool waitFor(const std::function<bool()>& condition, int ms = 30'000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        settle(20);
    }
    return true;
}

// Finishes the splash and waits until it has faded out: until then it takes every click.
inline bool passSplash(const WindowFixture& f) {
    f.finishSplash();
    QObject* gate = f.find<QObject>(QStringLiteral("launchGate"));
    return gate && waitFor([gate] { return !gate->property("active").toBool(); }, 10'000);
}

// The window over a saved report of the fixture home, past the splash, on the page of `route`.
inline bool openPage(WindowFixture& f, const QString& route) {
    if (!f.saveReport() || !f.open()) return false;
    if (!waitFor([&f] { return f.model->scanner()->hasReport(); })) return false;
    if (!passSplash(f)) return false;
    f.model->setRouteId(route);
    return true;
}

// Clicks the item's centre once it is laid out (two frames drawn), well apart from an earlier click so that
// the two are not taken for a double click. False when the centre is not in the window.
inline bool click(const WindowFixture& f, QQuickItem* item) {
    QQuickWindow* window = f.window;
    if (!item || !window) return false;
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    if (!waitFor([&] { return frames.count() >= 2 || (window->update(), false); }, 10'000)) return false;
    settle(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (centre.x() < 0 || centre.y() < 0 || centre.x() >= window->width() || centre.y() >= window->height())
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// Saves what `window` shows as a PNG at `path` and prints the path; false, with a message, when it could not.
inline bool savePicture(QQuickWindow* window, const QString& path) {
    const QImage picture = window ? window->grabWindow() : QImage();
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace corvalen::testing::steps
