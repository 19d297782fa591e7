#include "platform/tray_icon.h"

#include <QIcon>
#include <QSystemTrayIcon>

namespace corvalen {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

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
    return freeText_.isEmpty() ? QStringLiteral("Corvalen") : freeText_;
}

}  // namespace corvalen
