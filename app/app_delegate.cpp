#include "app_delegate.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include "app_model.h"
#include "notify/format.h"
#include "pages/main_window_present.h"
#include "services/notifier.h"
#include "shell.h"
#include "support/run_in_pool.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

AppModel* AppDelegate::model() const {
    return model_;
}

AppDelegate::AppDelegate(std::shared_ptr<NotificationBus> bus, QString memoryFile,
                         std::shared_ptr<DesktopOpener> desktop, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      memoryFile_(std::move(memoryFile)),
      desktop_(std::move(desktop)) {
    pool_.setMaxThreadCount(1);
    if (bus_) connect(bus_.get(), &NotificationBus::actionInvoked, this, &AppDelegate::notificationAction);
    connect(&tray_, &TrayIcon::clicked, this, &AppDelegate::trayClicked);
    connect(&tray_, &TrayIcon::openRequested, this, &AppDelegate::activate);
    connect(&tray_, &TrayIcon::scanRequested, this, [this] {
        if (model_) model_->scanner()->scan();
    });
    connect(&tray_, &TrayIcon::quitRequested, this, [] { QCoreApplication::quit(); });
    // A tray that appears later (the panel started after Corvalen) gets the icon, and closing the window
    // then keeps Corvalen there. One that goes while no window of ours is open would leave Corvalen
    // running with nothing to reach it by: the main window comes back.
    connect(&tray_, &TrayIcon::availableChanged, this, [this] {
        updateTray();
        if (!tray_.available() && model_ && model_->showMenuBar() && !anyWindowShown()) activate();
    });
    updateTray();
}

AppDelegate::~AppDelegate() {
    pool_.waitForDone();
}

void AppDelegate::setModel(AppModel* model) {
    if (model == model_) return;
    for (const auto& connection : modelConnections_) disconnect(connection);
    modelConnections_.clear();
    model_ = model;
    if (model) {
        modelConnections_ = {
            connect(model, &AppModel::showMenuBarChanged, this, &AppDelegate::updateTray),
            connect(model, &AppModel::menuBarShowsFreeChanged, this, &AppDelegate::updateTray),
            connect(model->scanner(), &ScanController::reportChanged, this, &AppDelegate::updateTray),
            connect(model, &AppModel::activationRequested, this, &AppDelegate::comeForward),
        };
    }
    updateTray();
}

void AppDelegate::setMainWindow(QWindow* window) {
    window_ = window;
}

bool AppDelegate::anyWindowShown() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* window) { return window->isVisible(); });
}

bool AppDelegate::quitsAfterLastWindow(bool showMenuBar, bool trayShown) {
    return !(showMenuBar && trayShown);
}

bool AppDelegate::quitsAfterLastWindow() const {
    return quitsAfterLastWindow(model_ && model_->showMenuBar(), tray_.isShown());
}

void AppDelegate::updateTray() {
    tray_.setShown(model_ && model_->showMenuBar());
    QString free;
    if (model_ && model_->menuBarShowsFree() && model_->scanner()->hasReport())
        free = bytes(model_->scanner()->report()->disk.free);
    tray_.setFreeText(free);
    Shell::instance()->setTrayAvailable(tray_.available());
    Shell::instance()->setTrayShown(tray_.isShown());
    QGuiApplication::setQuitOnLastWindowClosed(quitsAfterLastWindow());
}

void AppDelegate::open(Route route) {
    QtWindowSystem windows(window_);
    present(windows, model_, route);
}

void AppDelegate::activate() {
    QtWindowSystem windows(window_);
    present(windows);
}

void AppDelegate::comeForward() {
    // While one of our windows has the focus the application is in front already; raising the main window
    // then would cover the window just brought up for the user.
    if (QGuiApplication::focusWindow()) return;
    activate();
}

void AppDelegate::openTrashFolder() {
    if (!model_) return;
    const std::string folder = model_->trash()->service().trashFolder();
    QPointer<AppModel> model = model_;
    auto done = [model, folder](bool opened) {
        if (opened || !model) return;
        const QString where = QString::fromStdString(Format::shortPath(folder, model->home()));
        // The toast's outcome would stand over the notice until it went: the failure shows (and is heard) at
        // once instead. Undo stays in the Edit menu and in Cleanup.
        model->trash()->clearLastOutcome();
        model->setNoticeIsSuccess(false);
        model->setNotice(Corvalen::tr("Couldn't open the Trash. Open %1 in your file manager.").arg(where));
    };
    if (desktop_) {
        desktop_->openTrash(QString::fromStdString(folder), std::move(done));
    } else {
        done(false);
    }
}

void AppDelegate::notificationAction(uint id, const QString& key) {
    if (!Notifier::opensCleanup(key) || !bus_) return;
    // The server tells every listener about every notification: only ours count. Finding out reads the
    // notifier's memory and asks the bus, so it runs off the GUI thread.
    runInPool(
        &pool_, this, [bus = bus_, file = memoryFile_, id] { return Notifier(bus, file).posted(id); },
        [this](bool ours) {
            if (ours) {
                open(Route::cleanup);
                emit openedFromNotification();
            }
            emit notificationActionHandled();
        });
}

}  // namespace corvalen
