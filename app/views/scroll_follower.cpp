/*
 * Scrolls a view just enough to show an item, for two causes: the window's focus moving, which is
 * handled at once, and a change to `current` or the layout, which is queued. Both end in show(),
 * which measures the item in the view's coordinates, gets the distance from scrollToShow() and
 * writes contentY. The view and the current item are held by QPointer, so either may be destroyed
 * at any time.
 */
#include "views/scroll_follower.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace corvalen {

ScrollFollower::ScrollFollower(QObject* parent) : QObject(parent) {}

void ScrollFollower::setFlickable(QQuickItem* flickable) {
    if (flickable == flickable_) return;
    if (flickable_) disconnect(flickable_, nullptr, this, nullptr);
    flickable_ = flickable;
    if (flickable_) {
        connect(flickable_, &QQuickItem::windowChanged, this, &ScrollFollower::followWindow);
        connect(flickable_, &QQuickItem::heightChanged, this, &ScrollFollower::showCurrentLater);
        // Connected by name, because contentHeight belongs to the flickable's own type and
        // QQuickItem has no such signal. This is why showCurrentLater() must stay a declared slot.
        connect(flickable_, SIGNAL(contentHeightChanged()), this, SLOT(showCurrentLater()));
    }
    followWindow();
    showCurrentLater();
    emit flickableChanged();
}

void ScrollFollower::setCurrent(QQuickItem* current) {
    if (current == current_) return;
    // Only these connections are cut: the same item may also be connected here as the flickable.
    for (const QMetaObject::Connection& connection : currentConnections_) disconnect(connection);
    currentConnections_.clear();
    current_ = current;
    if (current_) {
        currentConnections_ << connect(current_, &QQuickItem::yChanged, this,
                                       &ScrollFollower::showCurrentLater)
                            << connect(current_, &QQuickItem::heightChanged, this,
                                       &ScrollFollower::showCurrentLater);
    }
    showCurrentLater();
    emit currentChanged();
}

void ScrollFollower::setMargin(double margin) {
    // A negative margin would turn the bounds of the clamp in scrollToShow() around.
    if (!std::isfinite(margin) || margin < 0 || margin == margin_) return;
    margin_ = margin;
    emit marginChanged();
}

double ScrollFollower::scrollToShow(double top, double bottom, double height, double margin) {
    if (!(height > 0) || !std::isfinite(top) || !std::isfinite(bottom)) return 0;
    const double span = std::max(0.0, bottom - top);
    // In a view 100 high, a span of 90 leaves 5 on each side instead of a margin of 12; a span of
    // 150 leaves 0, and its top is aligned.
    const double room = std::clamp((height - span) / 2, 0.0, margin);
    if (span + 2 * room >= height) return top - room;
    if (top < room) return top - room;
    // With height 300 and margin 12, a span from 290 to 330 gives 42, which brings its bottom to
    // 288.
    if (bottom > height - room) return bottom - (height - room);
    return 0;
}

void ScrollFollower::show(QQuickItem* item) {
    QQuickItem* content = contentItem();
    if (!item || !content || !content->isAncestorOf(item)) return;
    const QRectF box = item->mapRectToItem(flickable_, QRectF(0, 0, item->width(), item->height()));
    const double height = flickable_->height();
    const double by = scrollToShow(box.top(), box.bottom(), height, margin_);
    if (by == 0) return;
    const double originY = flickable_->property("originY").toDouble();
    const double lowest = originY - flickable_->property("topMargin").toDouble();
    // Content 1000 high in a view of 300, with origin and margins at 0, scrolls from 0 to 700.
    // Content shorter than the view leaves `lowest` as the one position.
    const double highest = std::max(lowest, originY + flickable_->property("contentHeight").toDouble() +
                                                flickable_->property("bottomMargin").toDouble() - height);
    const double contentY = flickable_->property("contentY").toDouble();
    const double wanted = std::clamp(contentY + by, lowest, highest);
    if (wanted != contentY) flickable_->setProperty("contentY", wanted);
}

void ScrollFollower::followWindow() {
    // Drops the former window first, or its focus changes would still arrive after the view has
    // moved to another.
    disconnect(focusConnection_);
    QQuickWindow* window = flickable_ ? flickable_->window() : nullptr;
    if (window)
        focusConnection_ =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &ScrollFollower::focusMoved);
}

void ScrollFollower::focusMoved() {
    QQuickWindow* window = flickable_ ? flickable_->window() : nullptr;
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (!focused) return;
    // Controls say how they got the focus; a click leaves the view where the pointer left it.
    const QVariant reason = focused->property("focusReason");
    // An item without this property gives an invalid value and is shown.
    if (reason.isValid() && reason.toInt() == Qt::MouseFocusReason) return;
    show(focused);
}

void ScrollFollower::showCurrent() {
    // Cleared before scrolling, so a change that show() causes can queue another pass.
    showQueued_ = false;
    if (current_ && current_->isVisible()) show(current_);
}

void ScrollFollower::showCurrentLater() {
    // Once the layout has settled: the content's height and the row's place change in steps.
    if (showQueued_ || !current_) return;
    // Several changes before the event loop runs again share this one call.
    showQueued_ = true;
    QMetaObject::invokeMethod(this, &ScrollFollower::showCurrent, Qt::QueuedConnection);
}

QQuickItem* ScrollFollower::contentItem() const {
    return flickable_ ? flickable_->property("contentItem").value<QQuickItem*>() : nullptr;
}

}  // namespace corvalen
