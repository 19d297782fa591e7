/*
 * Finds the application's main window and brings it to the front. present() sets the route, reads
 * the window's state once, picks restore, raise or open from it, and activates last. Each
 * QtWindowSystem method looks the window up again through find(), so a window that goes away
 * between two steps turns the next step into a no-op.
 */
#include "pages/main_window_present.h"

#include <QGuiApplication>
#include <QWindow>

#include "app_model.h"

namespace corvalen {

QWindow* QtWindowSystem::find(bool shownOnly) const {
    // A known window is the only candidate: while it is hidden, a shownOnly search gives null
    // without trying the names. Once it is destroyed the QPointer reads null and the search by
    // name takes over.
    if (main_) return !shownOnly || main_->isVisible() ? main_.data() : nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->objectName().startsWith(QLatin1String("main"))) continue;
        if (shownOnly && !window->isVisible()) continue;
        return window;
    }
    return nullptr;
}

WindowSystem::MainWindow QtWindowSystem::mainWindow() const {
    QWindow* window = find(true);
    if (!window) return MainWindow::none;
    return window->windowStates() & Qt::WindowMinimized ? MainWindow::minimised : MainWindow::shown;
}

void QtWindowSystem::restore() {
    if (QWindow* window = find(true)) window->showNormal();
}

void QtWindowSystem::raise() {
    if (QWindow* window = find(true)) {
        window->raise();
        window->requestActivate();
    }
}

void QtWindowSystem::open() {
    // Closing the main window only hides it: the one window is shown again rather than a second made.
    if (QWindow* window = find(false)) {
        window->show();
        window->raise();
    }
}

void QtWindowSystem::activate() {
    if (QWindow* window = find(true)) window->requestActivate();
}

void present(WindowSystem& windows, AppModel* model, std::optional<Route> route) {
    if (model && route) model->setRoute(*route);
    switch (windows.mainWindow()) {
        case WindowSystem::MainWindow::minimised:
            windows.restore();
            windows.raise();
            break;
        case WindowSystem::MainWindow::shown:
            windows.raise();
            break;
        case WindowSystem::MainWindow::none:
            windows.open();
            break;
    }
    // Has to come last: activate() looks only among visible windows, and a hidden one becomes
    // visible in open().
    windows.activate();
}

}  // namespace corvalen
