#include "views/dialog_focus.h"

#include <QQuickWindow>

namespace corvalen {

namespace {

// Shown, usable and in a window. (Its opacity does not count: a dialog opens fading in.)
bool reachable(const QQuickItem* item) {
    return item && item->window() && item->isVisible() && item->isEnabled();
}

// The popup's own item (what Qt Quick Controls puts on the overlay), above `item`.
QQuickItem* popupItemAbove(QQuickItem* item) {
    for (QQuickItem* at = item; at; at = at->parentItem())
        if (at->inherits("QQuickPopupItem")) return at;
    return nullptr;
}

}  // namespace

DialogFocus::DialogFocus(QObject* parent) : QObject(parent) {}

void DialogFocus::setDialog(QObject* dialog) {
    if (dialog == dialog_) return;
    if (dialog_) disconnect(dialog_, nullptr, this, nullptr);
    dialog_ = dialog;
    if (dialog_) {
        // By name: Popup is not public API.
        connect(dialog_, SIGNAL(aboutToShow()), this, SLOT(aboutToShow()));
        connect(dialog_, SIGNAL(visibleChanged()), this, SLOT(visibleChanged()));
        connect(dialog_, SIGNAL(closed()), this, SLOT(closed()));
    }
    emit dialogChanged();
}

void DialogFocus::setInitial(QQuickItem* initial) {
    if (initial == initial_) return;
    initial_ = initial;
    emit initialChanged();
    // A dialog open and waiting for its control: the new one (a Quit that took Move's place) is waited for.
    if (awaited_) {
        disconnect(awaited_);
        enter();
    }
}

QQuickItem* DialogFocus::popupItem() const {
    auto* content = dialog_ ? dialog_->property("contentItem").value<QQuickItem*>() : nullptr;
    return popupItemAbove(content);
}

QQuickWindow* DialogFocus::window() const {
    QQuickItem* item = popupItem();
    return item ? item->window() : nullptr;
}

void DialogFocus::aboutToShow() {
    // Before the popup takes the focus.
    QQuickWindow* window = this->window();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    QQuickItem* popup = popupItem();
    returnTo_ = focused && popup != focused && !(popup && popup->isAncestorOf(focused)) ? focused : nullptr;
}

void DialogFocus::visibleChanged() {
    if (!dialog_ || !dialog_->property("visible").toBool() || queued_) return;
    // Once the popup has taken the focus itself, and the bindings of its content have followed it.
    queued_ = true;
    QMetaObject::invokeMethod(this, &DialogFocus::enter, Qt::QueuedConnection);
}

void DialogFocus::enter() {
    queued_ = false;
    disconnect(awaited_);
    QQuickItem* popup = popupItem();
    if (!popup || !popup->isVisible() || !dialog_ || !dialog_->property("visible").toBool()) return;
    // A control inside the dialog the user already went to stays.
    QQuickItem* focused = popup->window() ? popup->window()->activeFocusItem() : nullptr;
    if (focused && focused != popup && popup->isAncestorOf(focused) && focused->activeFocusOnTab()) return;
    QQuickItem* target = reachable(initial_) && popup->isAncestorOf(initial_) ? initial_.data() : nullptr;
    // Shown but disabled for now: the dialog keeps the focus itself until the control can take it.
    if (!target && initial_ && initial_->isVisible() && popup->isAncestorOf(initial_)) {
        awaited_ = connect(initial_, &QQuickItem::enabledChanged, this, [this] {
            if (!initial_ || !initial_->isEnabled() || queued_) return;
            queued_ = true;
            QMetaObject::invokeMethod(this, &DialogFocus::enter, Qt::QueuedConnection);
        });
        return;
    }
    if (!target) {
        QQuickItem* next = popup->nextItemInFocusChain(true);
        if (next && next != popup && popup->isAncestorOf(next) && reachable(next)) target = next;
    }
    if (target) target->forceActiveFocus(Qt::OtherFocusReason);
}

void DialogFocus::closed() {
    disconnect(awaited_);
    // Once the popup has given the focus back to the window itself.
    QMetaObject::invokeMethod(this, &DialogFocus::giveBack, Qt::QueuedConnection);
}

void DialogFocus::giveBack() {
    QPointer<QQuickItem> back = returnTo_;
    returnTo_ = nullptr;
    if (!reachable(back)) return;
    QQuickWindow* window = back->window();
    QQuickItem* now = window->activeFocusItem();
    if (now == back) return;
    // Another dialog that holds the focus keeps it (this one opened over it, or it opened since).
    QQuickItem* holder = popupItemAbove(now);
    if (holder && holder->isVisible() && holder != popupItemAbove(back)) return;
    back->forceActiveFocus(Qt::OtherFocusReason);
}

}  // namespace corvalen
