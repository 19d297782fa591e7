/*
 * Keeps a system tray icon in step with two inputs: whether a tray is there and whether the caller
 * wants the icon. News of a tray comes from the session bus through askBus(), whose answer arrives
 * later and lands in busTray_, or from Qt's X11 platform plugin, which is queried afresh each
 * time. Both routes end in update(), which recomputes available_, makes or drops the icon and
 * reports a change. setShown() records the wish even while there is no tray, and update() fulfils
 * it later.
 */
#include "platform/tray_icon.h"

#include <qpa/qplatformnativeinterface.h>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>

#include "support/texts.h"

namespace corvalen {

namespace {

// This name serves as both the service and the interface, in the signal subscription and in the
// property read.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        busWatch_ = new QDBusServiceWatcher(
            kWatcherService, bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
        connect(busWatch_, &QDBusServiceWatcher::serviceRegistered, this, &TrayIcon::askBus);
        connect(busWatch_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            // Outdates a question still on its way. If question 3 is pending, the counter becomes
            // 4 and a late "yes" to 3 cannot bring back a watcher that has gone.
            ++busQuestion_;
            busTray_ = false;
            update();
        });
        // A watcher that starts before its host says so when the host comes.
        bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(askBus()));
        // A watcher already running sends no registration signal, so its state has to be asked for
        // once at the start.
        askBus();
    }
    if (onX11()) {
        // Qt's X11 connection follows the tray selection's owner and says when it changes.
        if (QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface())
            connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(update()));
        update();
    }
}

// Defined here because the header only forward-declares QMenu and QSystemTrayIcon, which
// unique_ptr needs complete to delete.
TrayIcon::~TrayIcon() = default;

// Builds the menu once and keeps it across icons. QSystemTrayIcon does not own its context menu,
// and menu_ is declared before icon_, so the icon is destroyed first.
void TrayIcon::makeMenu() {
    // Widgets need the widget application object; without it the icon has no menu.
    if (menu_ || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    menu_ = std::make_unique<QMenu>();
    connect(menu_->addAction(Corvalen::tr("Open Corvalen")), &QAction::triggered, this,
            &TrayIcon::openRequested);
    connect(menu_->addAction(Corvalen::tr("Scan Now")), &QAction::triggered, this, &TrayIcon::scanRequested);
    menu_->addSeparator();
    connect(menu_->addAction(Corvalen::tr("Quit Corvalen")), &QAction::triggered, this,
            &TrayIcon::quitRequested);
}

void TrayIcon::askBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Each call takes a new number, and only the reply carrying the latest one is used, so answers
    // arriving out of order do no harm.
    const quint64 question = ++busQuestion_;
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (question != busQuestion_) return;
        const QDBusPendingReply<QDBusVariant> reply(*w);
        // An error reply, as when no watcher runs, counts as no tray.
        busTray_ = !reply.isError() && reply.value().variant().toBool();
        update();
    });
}

bool TrayIcon::x11TrayThere() const {
    if (!onX11() || !QGuiApplication::primaryScreen()) return false;
    // The plugin's "traywindow" resource is null while no X11 tray exists.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native && native->nativeResourceForScreen(QByteArrayLiteral("traywindow"),
                                                     QGuiApplication::primaryScreen()) != nullptr;
}

void TrayIcon::update() {
    // Qt is asked only once a tray is known to be there: it keeps its first answer about the bus.
    const bool there = (busTray_ || x11TrayThere()) && QSystemTrayIcon::isSystemTrayAvailable();
    // Compared before available_ is overwritten, but signalled only at the end, so that listeners
    // already find the icon made or dropped.
    const bool changed = there != available_;
    available_ = there;
    if (!available_) {
        // wanted_ is left alone here, so the icon returns when a tray does.
        icon_.reset();
    } else if (wanted_ && !icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>(QIcon(QString::fromLatin1(kIconResource)));
        // A new icon starts without a tooltip; this applies text set while there was no icon.
        icon_->setToolTip(toolTip());
        makeMenu();
        if (menu_) icon_->setContextMenu(menu_.get());
        connect(icon_.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                        emit clicked();
                });
        icon_->show();
    }
    if (changed) emit availableChanged();
}

void TrayIcon::setShown(bool shown) {
    if (shown == wanted_) return;
    wanted_ = shown;
    if (!shown) {
        icon_.reset();
        return;
    }
    update();
}

bool TrayIcon::isShown() const {
    return icon_ != nullptr;
}

void TrayIcon::setFreeText(const QString& text) {
    freeText_ = text;
    if (icon_) icon_->setToolTip(toolTip());
}

QString TrayIcon::toolTip() const {
    // A tooltip stands alone, unlike the macOS label beside the icon: it says what the size is.
    return freeText_.isEmpty() ? QStringLiteral("Corvalen") : Corvalen::tr("%1 free").arg(freeText_);
}

}  // namespace corvalen
