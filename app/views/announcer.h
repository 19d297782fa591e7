// Tells a screen reader the result of an action as it happens. Qt 6.4 has no announcement of its own, and a
// reader speaks a notification as it is shown (reading its name when it gets to it): announce() has
// `target` (an item of the role Notification whose name is the message) told as shown once, after the
// current changes have settled. Qt Quick tells an item's showing itself as it turns visible, which is then
// the announcement; a target already showing (a new message in it) is told shown again by the announcer; a
// target still hidden, or fading in, is told by Qt Quick once it shows. So each announcement is one
// "showing" to the reader, never two. Call announce() before setting a message that shows its target.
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
    // An announcement found the target hidden: Qt Quick tells it as the target shows.
    bool waiting_ = false;
    // The target turned visible since then, with the message that is being announced: Qt Quick told it.
    bool shownByQt_ = false;
};

}  // namespace corvalen
