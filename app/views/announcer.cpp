#include "views/announcer.h"

#include <QAccessible>

namespace corvalen {

Announcer::Announcer(QObject* parent) : QObject(parent) {}

void Announcer::setTarget(QQuickItem* target) {
    if (target == target_) return;
    if (target_) disconnect(target_, nullptr, this, nullptr);
    target_ = target;
    // A target that fades in is told once it shows.
    if (target_)
        connect(
            target_, &QQuickItem::visibleChanged, this,
            [this] {
                if (waiting_ && target_ && target_->isVisible()) announce();
            },
            Qt::QueuedConnection);
    emit targetChanged();
}

void Announcer::announce() {
    // Once the bindings of the message (the name, the item's visibility) have followed it.
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
}

void Announcer::tell() {
    queued_ = false;
    if (!target_) return;
    waiting_ = !target_->isVisible();
    if (waiting_) return;
    if (QAccessible::isActive()) {
        QAccessibleEvent named(target_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(target_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace corvalen
