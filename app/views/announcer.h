// Tells a screen reader the result of an action. Qt 6.4 has no announcement of its own, and a reader speaks
// a notification as it is told it shows, reading its name when it gets to it: announce() has `target` (an
// item of the role Notification whose name is the message) told as shown once.
// - A reader that runs behind still reads the words: the QML keeps them in the target's name until the next
//   announcement replaces them (hidden from the tree meanwhile, when they were about a page left).
// - The telling comes after the window has settled, so that a move of the focus that follows the result
//   (a list made anew, a page entered, a dialog that closes and gives the focus back) comes first: a reader
//   speaks a change of focus over what it was saying, and one that is behind drops a notification queued
//   before a focus change in a flood of events. It waits while `hold` is set (the Trash's journal being read
//   again, after which the lists are made anew), then until the window's focus has stood still for a
//   moment, then for the events already queued (the focus keeper's among them). Announcements are told in
//   the order they were made.
// - Just before it tells, `telling()` is emitted: the QML shows the target then, and Qt Quick tells an item
//   that turns visible as shown itself, which is then the announcement; a target already shown is told
//   shown again by the announcer; a target that shows later (fading in) is told by Qt Quick as it shows. So
//   each announcement is one "showing" to the reader, never two.
//   Item { id: note; visible: shown; Accessible.role: Accessible.Notification; Accessible.name: message
//          Announcer { id: announcer; target: note; onTelling: note.shown = true } }
//   … note.message = words; announcer.announce()
// Costs nothing while no assistive technology is listening. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace corvalen {

class Announcer : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool hold READ hold WRITE setHold NOTIFY holdChanged)

  public:
    explicit Announcer(QObject* parent = nullptr);
    ~Announcer() override;

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    bool hold() const { return hold_; }
    void setHold(bool hold);

    Q_INVOKABLE void announce();

    // How long the window's focus stands still before an announcement is told.
    static constexpr int kQuietMs = 250;

  signals:
    void targetChanged();
    void holdChanged();
    void telling();

  protected:
    void customEvent(QEvent* event) override;

  private:
    void arm();
    void post();
    void tell();

    QPointer<QQuickItem> target_;
    bool hold_ = false;
    // An announcement waits to be told, and a telling is posted.
    bool pending_ = false;
    bool posted_ = false;
    // Runs while the window's focus has to stand still, restarted as it moves.
    QTimer quiet_;
    QMetaObject::Connection focusMoves_;
    // Told while the target was hidden: Qt Quick tells it as the target shows.
    bool waiting_ = false;
    // The target turned visible while being told: Qt Quick told it.
    bool shownByQt_ = false;
};

}  // namespace corvalen
