// What the desktop asks of the windowed application as a whole, and the tray extra. It decides whether
// closing the last window quits (only while the tray extra is off or the desktop has no tray), brings the
// main window forward when another start or the desktop asks (or when the tray goes away while no window
// is open), and turns a click on one of Corvalen's notifications (or its "Review cleanup" action) into the
// Cleanup page.
//
// The app model is held weakly: the main window hands it over each time it comes on screen; until then a
// notification click only brings the window forward. There is no Dock on Linux, so the Dock rules of the
// Mac have nothing to act on ("menuBar.hideDock" is stored and has no effect). GUI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <memory>

#include "platform/desktop_opener.h"
#include "platform/notification_bus.h"
#include "platform/tray_icon.h"
#include "route.h"

class QWindow;

namespace corvalen {

class AppModel;

class AppDelegate final : public QObject {
    Q_OBJECT
  public:
    // `bus`: where clicks on notifications arrive; none for no notifications. `memoryFile`: the notifier's
    // memory of its notifications' ids (Notifier::standardMemoryFile() in the application). `desktop`:
    // where the Trash is shown.
    AppDelegate(std::shared_ptr<NotificationBus> bus, QString memoryFile,
                std::shared_ptr<DesktopOpener> desktop, QObject* parent = nullptr);
    ~AppDelegate() override;

    AppModel* model() const;
    // The main window's model; also starts following its tray settings.
    void setModel(AppModel* model);
    // The main window, found again each time by its object name otherwise.
    void setMainWindow(QWindow* window);

    // Whether closing the last window ends the application.
    static bool quitsAfterLastWindow(bool showMenuBar, bool trayShown);
    bool quitsAfterLastWindow() const;

    // Shows `route` (when a model is there and it is not shown already) and brings the window forward.
    void open(Route route);
    // Brings the main window forward: shown again when it was closed, restored when minimised.
    void activate();
    // Shows the desktop's Trash in the file manager (it deletes nothing); says so in the app's notice
    // when nothing could be opened.
    void openTrashFolder();
    // An action of one of the desktop's notifications; one of ours opens Cleanup.
    void notificationAction(uint id, const QString& key);

    TrayIcon& tray() { return tray_; }

  signals:
    // The tray icon was clicked.
    void trayClicked();
    // A notification of ours was clicked and Cleanup is being shown (for tests).
    void openedFromNotification();
    // A click on a notification, ours or not, has been looked at (for tests).
    void notificationActionHandled();

  private:
    // The app model asks for the application to come forward (after it opened Settings, say).
    void comeForward();
    // Whether any window of the application is on screen.
    static bool anyWindowShown();
    void updateTray();

    std::shared_ptr<NotificationBus> bus_;
    QString memoryFile_;
    std::shared_ptr<DesktopOpener> desktop_;
    QPointer<AppModel> model_;
    QPointer<QWindow> window_;
    TrayIcon tray_;
    QList<QMetaObject::Connection> modelConnections_;
    QThreadPool pool_;
};

}  // namespace corvalen
