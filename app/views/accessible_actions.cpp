#include "accessible_actions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

#include "accessible_item.h"

namespace corvalen {

namespace {

// How many receivers a signal of `object` has, QML handlers included (QObject keeps the count protected;
// the member is named through a class of our own, which is allowed).
struct ReceiverCount : QObject {
    static int of(const QObject* object, const char* signal) {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

// Lives as a child of one button and does its actions.
class ButtonActions : public QObject {
    Q_OBJECT

  public:
    explicit ButtonActions(QQuickItem* button) : QObject(button), button_(button) {}

  public slots:
    // Connects the actions of the button's `Accessible` object: the one the control keeps its role and
    // states in, and Qt asks for the actions (QML may hold another of its own). Queued: the interface is
    // first asked for while that object may still be in the making, and before the QML's own handlers are
    // connected. Done at once, too, when an action comes first: a reader may act on a control in the turn
    // it met it (a row made anew), and the press would be lost, or the toggle flip `checked` unbound.
    void attach() {
        if (attached_) return;
        QObject* accessible = accessibleAttached(button_, true);
        if (!accessible) return;
        attached_ = true;
        if (ReceiverCount::of(accessible, SIGNAL(pressAction())) == 0)
            connect(accessible, SIGNAL(pressAction()), this, SLOT(press()));
        if (button_->property("checkable").toBool() &&
            ReceiverCount::of(accessible, SIGNAL(toggleAction())) == 0)
            connect(accessible, SIGNAL(toggleAction()), this, SLOT(press()));
    }

    // The click of Space: pressed and released on the button itself, wherever the focus is.
    void press() {
        if (!button_->isEnabled() || !button_->isVisible()) return;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button_, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button_, &up);
    }

  private:
    QQuickItem* button_;
    bool attached_ = false;
};

// Lives as a child of one item and keeps it out of the accessibility tree while it is not shown: Qt 6.4
// lists hidden items (a closed banner's Stop, a collapsed row's Copy) among their parent's children, marked
// invisible only. The item is ignored while hidden, as its `Accessible.ignored` does; what was ignored by
// the QML itself stays so. It also tells assistive technology what Qt 6.4 leaves untold: a change of
// `enabled`, and a new text of a text item that is read by its text (AccessibleItem).
class HiddenFollower : public QObject {
    Q_OBJECT

  public:
    explicit HiddenFollower(QQuickItem* item) : QObject(item), item_(item) {
        connect(item, &QQuickItem::visibleChanged, this, &HiddenFollower::follow, Qt::QueuedConnection);
        connect(item, &QQuickItem::enabledChanged, this, &HiddenFollower::enabledChanged);
        if (item->inherits("QQuickText"))
            connect(item, SIGNAL(textChanged(QString)), this, SLOT(textChanged()));
    }

  public slots:
    void follow() {
        QObject* accessible = accessibleAttached(item_, false);
        if (!accessible) return;
        const bool shown = item_->isVisible();
        if (!shown && !hidden_ && !accessible->property("ignored").toBool()) {
            hidden_ = true;
            accessible->setProperty("ignored", true);
        } else if (shown && hidden_) {
            hidden_ = false;
            accessible->setProperty("ignored", false);
            // Qt told nobody while it was ignored.
            QAccessibleEvent event(item_, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
    }

    void enabledChanged() {
        if (!QAccessible::isActive()) return;
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(item_, changed);
        QAccessible::updateAccessibility(&event);
    }

    void textChanged() {
        QObject* accessible = accessibleAttached(item_, false);
        if (!QAccessible::isActive() || !accessible || !accessible->property("name").toString().isEmpty())
            return;
        QAccessibleEvent event(item_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

    bool hidden() const { return hidden_; }

  private:
    QQuickItem* item_;
    bool hidden_ = false;
};

// The objects whose interface Qt Quick is being asked for on behalf of the factory below, which stands
// aside for them.
std::vector<QObject*>& standingAside() {
    static std::vector<QObject*> objects;
    return objects;
}

// Asked first for every object that assistive technology meets. For a Qt Quick item or window it has Qt
// Quick make its interface (standing aside for that nested ask) and answers with an AccessibleItem around
// it; the accessibility cache then keeps both with the object and deletes both with it. (This relies on
// the cache answering for an object with the interface stored last, as Qt 6's does.) It also has each item
// followed while hidden, and gives each button its actions, once. Queued: the interface is asked for while
// the tree is being listed, which must not change under it.
QAccessibleInterface* itemFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item && !qobject_cast<QQuickWindow*>(object)) return nullptr;
    std::vector<QObject*>& aside = standingAside();
    if (std::find(aside.begin(), aside.end(), object) != aside.end()) return nullptr;
    aside.push_back(object);
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    aside.pop_back();
    if (!inner) return nullptr;

    if (item && !item->findChild<HiddenFollower*>(QString(), Qt::FindDirectChildrenOnly)) {
        QMetaObject::invokeMethod(new HiddenFollower(item), "follow", Qt::QueuedConnection);
        if (item->inherits("QQuickAbstractButton"))
            QMetaObject::invokeMethod(new ButtonActions(item), "attach", Qt::QueuedConnection);
    }
    return new AccessibleItem(inner);
}

}  // namespace

void readyActions(QObject* object) {
    if (auto* actions =
            object ? object->findChild<ButtonActions*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        actions->attach();
}

bool ignoredWhileHidden(const QObject* item) {
    const auto* follower =
        item ? item->findChild<HiddenFollower*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return follower && follower->hidden();
}

void installAccessibleActions() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(itemFactory);
}

}  // namespace corvalen

#include "accessible_actions.moc"
