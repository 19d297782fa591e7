#include "views/spoken_focus.h"

#include <QAccessible>
#include <QSet>

#include <utility>

namespace corvalen {

namespace {

// The items told as focused now, each by the one SpokenFocus that told it.
QSet<const QObject*>& held() {
    static QSet<const QObject*> items;
    return items;
}

void tellFocus(QObject* item) {
    if (!item || !QAccessible::isActive()) return;
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace

SpokenFocus::SpokenFocus(QObject* parent) : QObject(parent) {}

SpokenFocus::~SpokenFocus() {
    release();
}

void SpokenFocus::release() {
    if (!toldItem_) return;
    held().remove(toldItem_);
    disconnect(toldGone_);
    toldItem_ = nullptr;
}

void SpokenFocus::setOwner(QQuickItem* owner) {
    if (owner == owner_) return;
    owner_ = owner;
    emit ownerChanged();
}

void SpokenFocus::setTarget(QQuickItem* target) {
    if (target == target_) return;
    target_ = target;
    emit targetChanged();
    // Once the change has settled: a list closed and opened again in one turn, or a highlight that passes
    // over rows on its way, is told once, where it ends.
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &SpokenFocus::settle, Qt::QueuedConnection);
}

bool SpokenFocus::holds(const QObject* item) {
    return item && held().contains(item);
}

void SpokenFocus::settle() {
    queued_ = false;
    QQuickItem* now = owner_ && owner_->hasActiveFocus() ? target_.data() : nullptr;
    if (now && now == toldItem_) return;
    release();
    if (now) {
        away_ = true;
        toldItem_ = now;
        held().insert(now);
        // A row of the list let go of (the list closed) is told no more.
        toldGone_ = connect(now, &QObject::destroyed, this, [this] { release(); });
        tellFocus(now);
    } else if (std::exchange(away_, false) && owner_ && owner_->hasActiveFocus()) {
        // Back on the control that kept the keyboard all along.
        tellFocus(owner_);
    }
}

}  // namespace corvalen
