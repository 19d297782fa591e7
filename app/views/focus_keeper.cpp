#include "views/focus_keeper.h"

#include <QQuickWindow>

#include <algorithm>
#include <optional>

#include "views/accessible_item.h"

namespace corvalen {

namespace {

// Shown and usable: not hidden, faded out or greyed.
bool usable(const QQuickItem* item) {
    if (!item || !item->isVisible() || !item->isEnabled()) return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (qFuzzyIsNull(at->opacity())) return false;
    return true;
}

// What a screen reader reads when the item takes the focus: an item with an `Accessible` object of its own.
bool readable(QQuickItem* item) {
    return usable(item) && accessibleAttached(item, false);
}

// The item that takes the active focus when `scope` does: down the chain of focus scopes.
QQuickItem* focusedBelow(QQuickItem* scope) {
    QQuickItem* item = scope;
    for (int depth = 0; depth < 64 && item && item->isFocusScope(); ++depth) {
        QQuickItem* next = item->scopedFocusItem();
        if (!next) break;
        item = next;
    }
    return item;
}

}  // namespace

FocusKeeper::FocusKeeper(QObject* parent) : QObject(parent) {}

void FocusKeeper::setArea(QQuickItem* area) {
    if (area == area_) return;
    if (area_) disconnect(area_, nullptr, this, nullptr);
    area_ = area;
    if (area_) connect(area_, &QQuickItem::windowChanged, this, &FocusKeeper::followWindow);
    followWindow();
    emit areaChanged();
}

void FocusKeeper::setHeading(QQuickItem* heading) {
    if (heading == heading_) return;
    heading_ = heading;
    emit headingChanged();
}

void FocusKeeper::followWindow() {
    disconnect(focusConnection_);
    QQuickWindow* window = area_ ? area_->window() : nullptr;
    if (window)
        focusConnection_ =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved);
}

void FocusKeeper::enter() {
    // Made anew, the page starts with nothing lost.
    tracking_ = false;
    QQuickItem* page = this->page();
    seen_ = page;
    // The page's own choice, when a screen reader can read it; the heading otherwise (and for a page whose
    // choice is not made yet, as the map's that comes in later).
    if (page && area_->isFocusScope()) {
        QQuickItem* chosen = focusedBelow(area_);
        if (chosen != area_ && page->isAncestorOf(chosen) && readable(chosen)) {
            area_->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
    focusHeading();
}

QQuickItem* FocusKeeper::successor(QQuickItem* home, std::optional<double> lostTop) {
    if (!home) return nullptr;
    // The controls Tab reaches below `home`: the window's chain passes through them from `home` on, in the
    // order of the items (a list's rows in the order they were made), so they are put in the order they
    // stand in.
    QList<QQuickItem*> controls;
    QQuickItem* item = home;
    for (int step = 0; step < 10'000; ++step) {
        item = item->nextItemInFocusChain(true);
        if (!item || item == home || !home->isAncestorOf(item) || controls.contains(item)) break;
        if (usable(item)) controls << item;
    }
    if (controls.isEmpty()) return nullptr;
    const auto place = [](QQuickItem* control) { return control->mapToScene(QPointF(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](QQuickItem* a, QQuickItem* b) {
        const QPointF at = place(a);
        const QPointF bt = place(b);
        return at.y() < bt.y() - 0.5 || (at.y() <= bt.y() + 0.5 && at.x() < bt.x() - 0.5);
    });
    // From outside: the first one in sight (a list's first row may be made above its edge).
    if (!lostTop) {
        const double top = home->mapToScene(QPointF(0, 0)).y();
        const auto shown = std::find_if(controls.begin(), controls.end(),
                                        [&](QQuickItem* control) { return place(control).y() >= top - 0.5; });
        return shown != controls.end() ? *shown : controls.first();
    }
    const auto below = std::find_if(controls.begin(), controls.end(), [&](QQuickItem* control) {
        return place(control).y() >= *lostTop - 0.5;
    });
    return below != controls.end() ? *below : controls.last();
}

void FocusKeeper::focusMoved() {
    if (queued_) return;
    queued_ = true;
    // Once the change is over: a control being destroyed tells while it still stands.
    QMetaObject::invokeMethod(this, &FocusKeeper::settle, Qt::QueuedConnection);
}

void FocusKeeper::settle() {
    queued_ = false;
    QQuickWindow* window = area_ ? area_->window() : nullptr;
    QQuickItem* now = window ? window->activeFocusItem() : nullptr;
    QQuickItem* page = this->page();
    // A page made since is entered by enter().
    const bool samePage = page && page == seen_;
    seen_ = page;
    if (samePage && tracking_ && page_ == page && fell(now)) {
        recover();
        return;
    }
    // Given back to what held a control that went away meanwhile (a popup or a dialog closed after the
    // control it came from was removed), or to the control itself while it is hidden.
    if (samePage && now && (now == area_ || now == page)) {
        recover();
        return;
    }
    track(now);
    if (samePage && tracking_ && !now->isVisible()) recover();
}

QQuickItem* FocusKeeper::page() const {
    return area_ ? area_->property("item").value<QQuickItem*>() : nullptr;
}

QQuickItem* FocusKeeper::home(QQuickItem* page) const {
    auto* home = page ? page->property("focusHome").value<QQuickItem*>() : nullptr;
    return home && page->isAncestorOf(home) ? home : page;
}

bool FocusKeeper::fell(QQuickItem* now) const {
    // Still there: the user moved the focus, or it went into a popup of the page. (A row a list let go of
    // leaves the window at once but is deleted later, and reads as visible meanwhile.)
    if (last_ && last_->isVisible() && last_->window()) return false;
    if (!now) return true;
    if (now == now->window()->contentItem()) return true;
    // Up to what held the lost control, as Qt puts it when a control goes, or onto what a reader cannot
    // read: a list made anew hands its focus to its current row's frame.
    return !readable(now) || std::any_of(holders_.begin(), holders_.end(),
                                         [&](const QPointer<QQuickItem>& holder) { return holder == now; });
}

void FocusKeeper::track(QQuickItem* now) {
    QQuickItem* page = this->page();
    tracking_ = now && page && page->isAncestorOf(now);
    holders_.clear();
    // Where the last control stood is kept while the focus is elsewhere (in a menu or a dialog it opened).
    if (!tracking_) {
        last_ = nullptr;
        page_ = nullptr;
        return;
    }
    last_ = now;
    page_ = page;
    for (QQuickItem* at = now->parentItem(); at; at = at->parentItem()) holders_ << at;
    QQuickItem* home = this->home(page);
    top_ = home->isAncestorOf(now) ? std::optional(now->mapToScene(QPointF(0, 0)).y()) : std::nullopt;
}

void FocusKeeper::recover() {
    tracking_ = false;
    QQuickItem* page = this->page();
    if (!page) return;
    QQuickItem* home = this->home(page);
    QQuickItem* target = usable(home) ? successor(home, top_) : nullptr;
    if (!target && home != page && readable(home)) target = home;
    if (target)
        target->forceActiveFocus(Qt::OtherFocusReason);
    else
        focusHeading();
    // Until the next check meets where it went, a fall is still one: the list may be made anew again first
    // (a move's outcome, then the journal read after it) and take the row the focus was put on.
    if (queued_) {
        tracking_ = true;
        last_ = nullptr;
        page_ = page;
    }
}

bool FocusKeeper::focusHeading() {
    // Shown with a title (it may still be fading in with the window's content).
    if (!heading_ || !heading_->isVisible() || heading_->property("text").toString().trimmed().isEmpty())
        return false;
    heading_->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace corvalen
