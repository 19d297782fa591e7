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
// whose lookup takes no object); made when it is missing.
QObject* accessibleObject(QObject* item) {
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!type) return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(nullptr, type), true);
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

// Asked first for every object that assistive technology meets; answers nothing itself (Qt Quick makes
// the interface), but gives each button its actions once.
QAccessibleInterface* buttonActionsFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QQuickItem*>(object);
    if (!button || !button->inherits("QQuickAbstractButton")) return nullptr;
    if (button->findChild<ButtonActions*>(QString(), Qt::FindDirectChildrenOnly)) return nullptr;
    QMetaObject::invokeMethod(new ButtonActions(button), "attach", Qt::QueuedConnection);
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
