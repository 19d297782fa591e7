#include "accessible_actions.h"

#include <QtQml/qqml.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaType>
#include <QObject>
#include <QQuickItem>

namespace corvalen {

namespace {

// How many receivers a signal of `object` has, QML handlers included (QObject keeps the count protected;
// the member is named through a class of our own, which is allowed).
struct ReceiverCount : QObject {
    static int of(const QObject* object, const char* signal) {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

// The `Accessible` object of an item as Qt Quick Controls make and read it (qmlAttachedPropertiesObject<T>,
// whose lookup takes no object); made when it is missing and `make` holds (making one exposes the item).
QObject* accessibleObject(QObject* item, bool make = true) {
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!type) return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(nullptr, type), make);
}

// Lives as a child of one button and does its actions.
class ButtonActions : public QObject {
    Q_OBJECT

  public:
    explicit ButtonActions(QQuickItem* button) : QObject(button), button_(button) {}

  public slots:
    // Connects the actions of the button's `Accessible` object: the one the control keeps its role and
    // states in, and Qt asks for the actions (QML may hold another of its own). Queued: the interface is
    // first asked for while that object may still be in the making, and before the QML's own handlers are
    // connected.
    void attach() {
        QObject* accessible = accessibleObject(button_);
        if (!accessible) return;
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
};

// Lives as a child of one item and keeps it out of the accessibility tree while it is not shown: Qt 6.4
// lists hidden items (a closed banner's Stop, a collapsed row's Copy) among their parent's children, marked
// invisible only. The item is ignored while hidden, as its `Accessible.ignored` does; what was ignored by
// the QML itself stays so.
class HiddenFollower : public QObject {
    Q_OBJECT

  public:
    explicit HiddenFollower(QQuickItem* item) : QObject(item), item_(item) {
        connect(item, &QQuickItem::visibleChanged, this, &HiddenFollower::follow, Qt::QueuedConnection);
    }

  public slots:
    void follow() {
        QObject* accessible = accessibleObject(item_, false);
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

  private:
    QQuickItem* item_;
    bool hidden_ = false;
};

// Asked first for every object that assistive technology meets; answers nothing itself (Qt Quick makes
// the interface), but has each item followed while hidden, and gives each button its actions, once.
// Queued: the interface is asked for while the tree is being listed, which must not change under it.
QAccessibleInterface* buttonActionsFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || item->findChild<HiddenFollower*>(QString(), Qt::FindDirectChildrenOnly)) return nullptr;
    QMetaObject::invokeMethod(new HiddenFollower(item), "follow", Qt::QueuedConnection);
    if (item->inherits("QQuickAbstractButton"))
        QMetaObject::invokeMethod(new ButtonActions(item), "attach", Qt::QueuedConnection);
    return nullptr;
}

}  // namespace

void installAccessibleActions() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(buttonActionsFactory);
}

}  // namespace corvalen

#include "accessible_actions.moc"
