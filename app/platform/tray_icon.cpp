#include "platform/tray_icon.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "support/texts.h"

namespace corvalen {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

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

TrayIcon::~TrayIcon() = default;

bool TrayIcon::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setShown(bool shown) {
    if (shown == isShown()) return;
    if (!shown) {
        icon_.reset();
        return;
    }
    if (!available()) return;
    icon_ = std::make_unique<QSystemTrayIcon>(QIcon(QString::fromLatin1(kIconResource)));
    icon_->setToolTip(toolTip());
    makeMenu();
    if (menu_) icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) emit clicked();
    });
    icon_->show();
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
