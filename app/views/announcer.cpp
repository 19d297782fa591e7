#include "views/announcer.h"

#include <QAccessible>

#include <utility>

namespace corvalen {

Announcer::Announcer(QObject* parent) : QObject(parent) {}

void Announcer::setTarget(QQuickItem* target) {
    if (target == target_) return;
    if (target_) disconnect(target_, nullptr, this, nullptr);
    target_ = target;
    waiting_ = shownByQt_ = false;
    // At once, as Qt Quick tells the change. A message set shows its target in the turn it is announced; a
    // target that shows later tells the announcement that waited for it.
    if (target_)
        connect(target_, &QQuickItem::visibleChanged, this, [this] {
            if (!target_ || !target_->isVisible())
                shownByQt_ = false;
            else
                shownByQt_ = !std::exchange(waiting_, false);
        });
    emit targetChanged();
}

void Announcer::announce() {
    // A new message: one that still waited for its target to show (it never did: forgotten in its turn)
    // is over, or the new one's showing would be taken for it and told again.
    waiting_ = false;
    // Once the bindings of the message (the name, the item's visibility) have followed it.
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
}

void Announcer::tell() {
    queued_ = false;
    const bool shownByQt = std::exchange(shownByQt_, false);
    if (!target_) return;
    // Hidden: Qt Quick tells it as it shows. Shown meanwhile: Qt Quick told it.
    waiting_ = !target_->isVisible();
    if (waiting_ || shownByQt) return;
    // The name changed already told itself; a reader speaks a notification when told it shows.
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(target_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace corvalen
