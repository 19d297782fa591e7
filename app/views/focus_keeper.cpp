#include "views/focus_keeper.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <map>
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

QPointF place(const QQuickItem* control) {
    return control->mapToScene(QPointF(0, 0));
}

// The controls Tab reaches below `home`, shown and usable, in the order Tab reaches them.
QList<QQuickItem*> chainIn(QQuickItem* home) {
    QList<QQuickItem*> controls;
    if (!home) return controls;
    QSet<QQuickItem*> met;
    QQuickItem* item = home;
    for (int step = 0; step < 10'000; ++step) {
        item = item->nextItemInFocusChain(true);
        if (!item || item == home || !home->isAncestorOf(item) || met.contains(item)) break;
        met.insert(item);
        if (usable(item)) controls << item;
    }
    return controls;
}

bool standsBefore(const QQuickItem* a, const QQuickItem* b) {
    const QPointF at = place(a);
    const QPointF bt = place(b);
    return at.y() < bt.y() - 0.5 || (at.y() <= bt.y() + 0.5 && at.x() < bt.x() - 0.5);
}

// The same in the order they stand in.
QList<QQuickItem*> controlsIn(QQuickItem* home) {
    // The window's chain passes through them from `home` on, in the order of the items (a list's rows in
    // the order they were made), so they are put in the order they stand in.
    QList<QQuickItem*> controls = chainIn(home);
    std::stable_sort(controls.begin(), controls.end(), standsBefore);
    return controls;
}

// In a popup (a dialog, a menu), which gives the focus back itself as it closes.
bool inPopup(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->inherits("QQuickPopupItem") || at->inherits("QQuickOverlay")) return true;
    return false;
}

// Moves files to the Trash or puts them back (ThemedButton's `changesFiles`).
bool changesFiles(const QQuickItem* control) {
    return control->property("changesFiles").toBool();
}

// Never given the focus for a control that went: one that moves files (one key from moving what the user
// did not choose), or a text field (where the keys that follow, Ctrl+Z among them, would edit its text).
bool notInPlaceOfALostOne(const QQuickItem* control) {
    return changesFiles(control) || control->inherits("QQuickTextInput") ||
           control->inherits("QQuickTextEdit");
}

// How many rows of a list beyond those made are kept in mind, and looked through for a lost row's place.
constexpr int kRowsAround = 16;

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
    QList<QQuickItem*> controls = controlsIn(home);
    controls.removeIf(notInPlaceOfALostOne);
    if (controls.isEmpty()) return nullptr;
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

QString FocusKeeper::nameOf(const QQuickItem* control, const QQuickItem* home, bool detailed) {
    QStringList parts;
    for (const QQuickItem* at = control; at && at != home; at = at->parentItem())
        if (!at->objectName().isEmpty()) parts.prepend(at->objectName());
    // Read as a reader reads it.
    const QObject* attached = accessibleAttached(const_cast<QQuickItem*>(control), false);
    if (control->objectName().isEmpty()) {
        const QString name = attached ? attached->property("name").toString() : QString();
        if (name.isEmpty()) return {};
        parts << name + QLatin1Char('|') + attached->property("description").toString();
    } else if (detailed && attached) {
        parts << QLatin1Char('|') + attached->property("description").toString();
    }
    return parts.join(QLatin1Char('/'));
}

QStringList FocusKeeper::namesOf(const QList<QQuickItem*>& controls, const QQuickItem* home) {
    QStringList names;
    QHash<QString, int> counts;
    for (const QQuickItem* control : controls) ++counts[names.emplaceBack(nameOf(control, home, false))];
    // Object names that name several (paths shown alike, with U+FFFD) are told apart as a reader does.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty() && counts.value(names[i]) > 1) names[i] = nameOf(controls[i], home, true);
    return names;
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
    disconnect(hiddenConnection_);
    if (now) hiddenConnection_ = connect(now, &QQuickItem::visibleChanged, this, &FocusKeeper::focusMoved);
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
    // On a control outside the page hidden under the focus (the toolbar's Scan as a scan starts, a banner's
    // button as it goes): into the page, as after a change of page. (A window that lost the keyboard keeps
    // its focus for its return; a popup gives it back itself.)
    if (page && samePage && window && window->isActive() && now && !now->isVisible() &&
        !page->isAncestorOf(now) && !inPopup(now)) {
        enter();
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
    const bool inHome = home->isAncestorOf(now);
    top_ = inHome ? std::optional(now->mapToScene(QPointF(0, 0)).y()) : std::nullopt;
    // Put there by its place while nothing had gone: the order from before stays.
    if (interim_ && now == interim_) return;
    interim_ = nullptr;
    interimName_.clear();
    // On a control outside the home (the bottom bar's Move), the order from when the focus was last in the
    // home stays: the rows the bar acts on are gone by the time the focus comes back to it from a dialog.
    if (!inHome && orderPage_ == page && !order_.isEmpty()) {
        lastAt_ = -1;
        lastName_.clear();
        return;
    }
    orderPage_ = page;
    remember(home, inHome ? now : nullptr);
}

void FocusKeeper::remember(QQuickItem* home, QQuickItem* last) {
    const QList<QQuickItem*> chain = chainIn(home);
    QList<QQuickItem*> controls = chain;
    std::stable_sort(controls.begin(), controls.end(), standsBefore);
    order_ = namesOf(controls, home);
    lastAt_ = last ? controls.indexOf(last) : -1;
    lastName_ = lastAt_ >= 0 ? order_[lastAt_] : QString();
    places_.clear();
    around_.clear();
    places_.reserve(controls.size());
    for (const QMetaObject::Connection& connection : std::as_const(listConnections_)) disconnect(connection);
    listConnections_.clear();
    listsChanged_ = false;
    // The rows made of each list, first and last.
    std::map<QQuickItem*, std::pair<int, int>> made;
    QHash<const QQuickItem*, int> reach;
    reach.reserve(chain.size());
    for (int at = 0; at < chain.size(); ++at) reach.insert(chain[at], at);
    for (QQuickItem* control : controls) {
        Placed placed;
        placed.reach = reach.value(control, -1);
        const list_rows::Spot spot = list_rows::spotOf(control, home);
        if (spot.view) {
            placed.view = spot.view;
            placed.row = spot.row;
            placed.name = nameOf(control, spot.delegate);
            const auto [span, added] = made.try_emplace(spot.view, spot.row, spot.row);
            span->second.first = std::min(span->second.first, spot.row);
            span->second.second = std::max(span->second.second, spot.row);
        }
        places_ << placed;
    }
    for (const auto& [view, span] : made) {
        // A list made anew, or with rows put in or taken out, may have let go of the rows it showed; one
        // only scrolled has not.
        const int signal = view->metaObject()->indexOfSignal("modelChanged()");
        if (signal >= 0)
            listConnections_ << connect(view, view->metaObject()->method(signal), this,
                                        metaObject()->method(metaObject()->indexOfSlot("listChanged()")));
        if (QAbstractItemModel* model = list_rows::modelOf(view)) {
            listConnections_
                << connect(model, &QAbstractItemModel::modelReset, this, &FocusKeeper::listChanged)
                << connect(model, &QAbstractItemModel::rowsRemoved, this, &FocusKeeper::listChanged)
                << connect(model, &QAbstractItemModel::rowsInserted, this, &FocusKeeper::listChanged)
                << connect(model, &QAbstractItemModel::rowsMoved, this, &FocusKeeper::listChanged)
                << connect(model, &QAbstractItemModel::layoutChanged, this, &FocusKeeper::listChanged);
        }
        Around around;
        around.view = view;
        around.first = std::max(0, span.first - kRowsAround);
        around.keys = list_rows::keysBetween(view, around.first, span.second + kRowsAround);
        if (!around.keys.isEmpty()) around_ << around;
    }
    // Each placed control's key, from the keys just read.
    for (Placed& placed : places_) {
        if (!placed.view) continue;
        for (const Around& around : std::as_const(around_)) {
            const qsizetype at = placed.row - around.first;
            if (around.view == placed.view && at >= 0 && at < around.keys.size())
                placed.key = around.keys[at];
        }
    }
}

void FocusKeeper::recover() {
    tracking_ = false;
    QQuickItem* page = this->page();
    if (!page) return;
    QQuickItem* home = this->home(page);
    bool interim = false;
    QQuickItem* target = usable(home) ? byName(home, interim) : nullptr;
    if (!target && usable(home)) {
        target = successor(home, top_);
        // Lost outside the home with nothing of it gone yet: the rows to go may go later (a bar hidden
        // before the list is made without the rows moved).
        interim = target && lastAt_ < 0;
    }
    if (!target && home != page && readable(home)) target = home;
    // A list left with nothing to act on but an Undo (the one row a search showed, moved): the page's
    // first control in sight that is not its search (successor passes over text fields).
    if (!target && home != page && usable(page)) target = successor(page, std::nullopt);
    interim_ = interim ? target : nullptr;
    interimName_.clear();
    if (interim) {
        const QList<QQuickItem*> controls = controlsIn(home);
        const qsizetype at = controls.indexOf(target);
        if (at >= 0) interimName_ = namesOf(controls, home)[at];
    }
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
        // Then the control it was put on is the one lost.
        if (target && home->isAncestorOf(target) && !interim) {
            orderPage_ = page;
            remember(home, target);
            top_ = place(target).y();
        }
    }
}

QQuickItem* FocusKeeper::byName(QQuickItem* home, bool& interim) const {
    // The controls that stand now, by the names that name one alone.
    QHash<QString, QQuickItem*> standing;
    QSet<QString> twice;
    const auto survey = [&] {
        standing.clear();
        twice.clear();
        const QList<QQuickItem*> controls = controlsIn(home);
        const QStringList names = namesOf(controls, home);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QString& name = names[i];
            QQuickItem* control = controls[i];
            if (name.isEmpty()) continue;
            if (standing.contains(name)) twice.insert(name);
            standing.insert(name, control);
        }
        for (const QString& name : twice) standing.remove(name);
    };
    survey();
    QHash<QString, int> kept;
    for (const QString& name : order_) ++kept[name];
    if (!lastName_.isEmpty() && kept.value(lastName_) == 1 && standing.contains(lastName_))
        return standing.value(lastName_);
    // Where the row of a control that stood in a list's row is now: -1 when it left the list, -2 when the
    // list knows its rows by their place alone.
    std::map<const QQuickItem*, list_rows::Keys> keys;
    const auto listedAt = [&](qsizetype at) {
        const Placed& placed = places_.value(at);
        if (!placed.view || !placed.key.isValid()) return -2;
        return keys.try_emplace(placed.view.data(), placed.view.data()).first->second.rowOf(placed.key);
    };
    // Still listed, in a row the list has not made (out of its sight).
    const auto unmade = [&](qsizetype at) {
        const int row = listedAt(at);
        return row >= 0 && !list_rows::madeRow(places_.value(at).view, row);
    };
    const auto present = [&](qsizetype at) { return standing.contains(order_[at]) || unmade(at); };
    const auto gone = [&](qsizetype at) {
        if (listedAt(at) == -1) return true;
        const QString& name = order_[at];
        return !name.isEmpty() && !present(at) && !twice.contains(name);
    };
    // The first control that went with one after it that stands: those at the end may only have been
    // pushed out of sight (a list that lets go of the rows it scrolls past, rows put in above them). A row
    // its list no longer has went for sure.
    qsizetype firstGone = order_.size();
    for (qsizetype at = order_.size() - 1, after = 0; at >= 0; --at) {
        if (gone(at) && (after > 0 || listedAt(at) == -1)) firstGone = at;
        if (present(at)) ++after;
    }
    // Put by its place before: where the first control went once one has, else there still.
    if (!interimName_.isEmpty() && firstGone >= order_.size()) {
        interim = standing.contains(interimName_);
        return standing.value(interimName_);
    }
    // Where the controls went: at the lost one, or at the first of the home's that went.
    qsizetype from = lastAt_;
    if (from < 0 || from >= order_.size()) from = firstGone;
    if (from >= order_.size()) return nullptr;
    bool scrolled = false;
    if (QQuickItem* control = inRows(from, scrolled, keys)) return control;
    // The rows looked through were made anew.
    if (scrolled) survey();
    const auto stands = [&](qsizetype at) -> QQuickItem* {
        const QString& name = order_[at];
        if (name.isEmpty() || kept.value(name) != 1) return nullptr;
        QQuickItem* control = standing.value(name);
        return control && !notInPlaceOfALostOne(control) ? control : nullptr;
    };
    for (qsizetype at = from + 1; at < order_.size(); ++at)
        if (QQuickItem* control = stands(at)) return control;
    for (qsizetype at = from - 1; at >= 0; --at)
        if (QQuickItem* control = stands(at)) return control;
    return nullptr;
}

void FocusKeeper::listChanged() {
    listsChanged_ = true;
}

QQuickItem* FocusKeeper::inRows(qsizetype from, bool& scrolled,
                                std::map<const QQuickItem*, list_rows::Keys>& read) const {
    Placed lost = places_.value(from);
    QQuickItem* view = lost.view;
    // Rows let go of as the list scrolled are the user's doing: the list is not scrolled back to them.
    if (!view || !usable(view) || !listsChanged_) return nullptr;
    // Lost from outside the home: the row's control Tab reaches first.
    if (lastAt_ < 0)
        for (const Placed& placed : places_)
            if (placed.view == view && placed.row == lost.row && placed.reach < lost.reach) lost = placed;
    const int rows = list_rows::count(view);
    // The rows to look at, as they are now: the one in the lost one's place first.
    QVector<int> candidates;
    const auto add = [&](int row) {
        if (row >= 0 && row < rows && !candidates.contains(row)) candidates << row;
    };
    if (lost.key.isValid()) {
        // The keys of the list's rows as this look already read them, or now.
        const list_rows::Keys& keys = read.try_emplace(view, view).first->second;
        add(keys.rowOf(lost.key));
        for (const Around& around : around_) {
            if (around.view != view) continue;
            const qsizetype at = lost.row - around.first;
            for (qsizetype i = at + 1; i < around.keys.size(); ++i) add(keys.rowOf(around.keys[i]));
            for (qsizetype i = std::min(at, around.keys.size()) - 1; i >= 0; --i)
                add(keys.rowOf(around.keys[i]));
        }
    } else {
        const int in = std::min(lost.row, rows - 1);
        for (int row = in; row < rows && row <= in + kRowsAround; ++row) add(row);
        for (int row = in - 1; row >= 0 && row >= in - kRowsAround; --row) add(row);
    }
    // Named as the lost one, a key in the names read as the other row's.
    const QString lostKey = lost.key.toString();
    const auto named = [&](const QString& name, const QString& key) {
        if (name == lost.name) return true;
        if (lostKey.isEmpty() || key.isEmpty()) return false;
        QString was = lost.name;
        QString is = name;
        return was.replace(lostKey, QChar(0)) == is.replace(key, QChar(0));
    };
    // A row may be a control itself.
    const auto controlsOf = [](QQuickItem* row) {
        QList<QQuickItem*> controls = chainIn(row);
        if (row->activeFocusOnTab() && usable(row)) controls.prepend(row);
        controls.removeIf(notInPlaceOfALostOne);
        return controls;
    };
    const QPointF was(view->property("contentX").toReal(), view->property("contentY").toReal());
    scrolled = !candidates.isEmpty();
    int first = -1;
    for (int row : std::as_const(candidates)) {
        QQuickItem* delegate = list_rows::bringRow(view, row);
        if (!delegate) continue;
        const QList<QQuickItem*> controls = controlsOf(delegate);
        if (controls.isEmpty()) continue;
        if (first < 0) first = row;
        const QString key = list_rows::keyAt(view, row).toString();
        for (QQuickItem* control : controls)
            if (named(nameOf(control, delegate), key)) return control;
    }
    QQuickItem* delegate = first >= 0 ? list_rows::bringRow(view, first) : nullptr;
    const QList<QQuickItem*> controls = delegate ? controlsOf(delegate) : QList<QQuickItem*>();
    if (!controls.isEmpty()) return controls.first();
    // Nothing there to take the focus: the list as it was.
    view->setProperty("contentX", was.x());
    view->setProperty("contentY", was.y());
    QMetaObject::invokeMethod(view, "forceLayout");
    return nullptr;
}

bool FocusKeeper::focusHeading() {
    // Shown with a title (it may still be fading in with the window's content).
    if (!heading_ || !heading_->isVisible() || heading_->property("text").toString().trimmed().isEmpty())
        return false;
    heading_->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace corvalen
