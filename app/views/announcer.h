// Tells a screen reader the result of an action as it happens. Qt 6.4 has no announcement of its own, and a
// notification is spoken when it is shown: announce() shows `target` (an item of the role Notification whose
// name is the message) to assistive technology anew, after the current changes have settled (a target
// still hidden, or fading in, is told once it shows), so that a second result reads even while the first is
// still up.
//   Item { id: note; Accessible.role: Accessible.Notification; Accessible.name: message
//          Announcer { id: announcer; target: note } }
//   … announcer.announce()
// Costs nothing while no assistive technology is listening. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace corvalen {

class Announcer : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

  public:
    explicit Announcer(QObject* parent = nullptr);

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);

    Q_INVOKABLE void announce();

  signals:
    void targetChanged();

  private:
    void tell();

    QPointer<QQuickItem> target_;
    bool queued_ = false;
    bool waiting_ = false;
};

}  // namespace corvalen
