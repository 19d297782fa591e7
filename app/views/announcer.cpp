#include "views/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace corvalen {

namespace {

const QEvent::Type kTell = static_cast<QEvent::Type>(QEvent::registerEventType());

// The announcements waiting to be told, in the order they were made.
std::vector<Announcer*>& waitingInOrder() {
    static std::vector<Announcer*> waiting;
    return waiting;
}

void leaveOrder(Announcer* announcer) {
    auto& waiting = waitingInOrder();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), announcer), waiting.end());
}

}  // namespace

Announcer::Announcer(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &Announcer::post);
}

Announcer::~Announcer() {
    leaveOrder(this);
}

void Announcer::setTarget(QQuickItem* target) {
    if (target == target_) return;
    if (target_) disconnect(target_, nullptr, this, nullptr);
    target_ = target;
    waiting_ = shownByQt_ = false;
    // At once, as Qt Quick tells the change.
    if (target_)
        connect(target_, &QQuickItem::visibleChanged, this, [this] {
            if (!target_ || !target_->isVisible()) return;
            shownByQt_ = true;
            waiting_ = false;
        });
    emit targetChanged();
}

void Announcer::setHold(bool hold) {
    if (hold == hold_) return;
    hold_ = hold;
    emit holdChanged();
    if (!hold_ && pending_) arm();
}

void Announcer::announce() {
    // A new message: one that still waited for its target to show is over, or the new one's showing would
    // be taken for it and told again.
    waiting_ = false;
    pending_ = true;
    leaveOrder(this);
    waitingInOrder().push_back(this);
    arm();
}

void Announcer::arm() {
    if (hold_) return;
    quiet_.start();
    QQuickWindow* window = target_ ? target_->window() : nullptr;
    disconnect(focusMoves_);
    if (window)
        focusMoves_ = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this] {
            if (pending_ && !hold_) quiet_.start();
        });
}

void Announcer::post() {
    if (posted_) return;
    posted_ = true;
    // Behind what is queued now at a normal priority, and what that queues in turn: the bindings of the
    // message, a focus lost with a list made anew and put back by the focus keeper.
    QCoreApplication::postEvent(this, new QEvent(kTell), Qt::LowEventPriority);
}

void Announcer::customEvent(QEvent* event) {
    if (event->type() != kTell) return QObject::customEvent(event);
    posted_ = false;
    if (!pending_ || hold_ || quiet_.isActive()) return;
    // In the order they were made: one made earlier whose wait ended later (a hold let go of in another
    // order) is told first, the window having settled for this one.
    auto& waiting = waitingInOrder();
    const auto at = std::find(waiting.begin(), waiting.end(), this);
    std::vector<QPointer<Announcer>> due(waiting.begin(), at);
    due.emplace_back(this);
    for (const QPointer<Announcer>& announcer : due) {
        if (!announcer || !announcer->pending_ || (announcer->hold_ && announcer != this)) continue;
        announcer->pending_ = false;
        announcer->quiet_.stop();
        disconnect(announcer->focusMoves_);
        leaveOrder(announcer);
        announcer->tell();
    }
}

void Announcer::tell() {
    shownByQt_ = false;
    emit telling();
    if (!target_) return;
    // Hidden still (fading in): Qt Quick tells it as it shows. Shown by the telling: Qt Quick told it.
    waiting_ = !target_->isVisible();
    if (waiting_ || std::exchange(shownByQt_, false)) return;
    // The name changed already told itself; a reader speaks a notification when told it shows.
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(target_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace corvalen
