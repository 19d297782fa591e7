#include "accessible_actions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaType>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqml.h>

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
    // Connects the actions of the button's `Accessible` object. Queued: the interface is first asked for
    // while that object may still be in the making, and making it from here would ask again.
    void attach() {
        static const QMetaObject* attachedType = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
        if (!attachedType) return;
        QObject* accessible =
            qmlAttachedPropertiesObject(button_, qmlAttachedPropertiesFunction(button_, attachedType), true);
        if (!accessible) return;
        if (ReceiverCount::of(accessible, SIGNAL(pressAction())) == 0)
            connect(accessible, SIGNAL(pressAction()), this, SLOT(press()));
        if (button_->property("checkable").toBool() && ReceiverCount::of(accessible, SIGNAL(toggleAction())) == 0)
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
