// The focus as a screen reader is told it when the keyboard stays on one control while the user moves
// through what it opened: the option highlighted in an open pop-up list whose keys the box keeps. While
// `target` is set (and `owner` has the keyboard), the target reads as focused and each new target is told as
// a change of focus onto it; as the target goes (the list closed), the focus is told back on `owner`, which
// is then read with what it now holds. Qt Quick tells nothing of a highlight that moves, so a list opened
// and walked with the arrow keys was silent, and a choice was made blind.
//   SpokenFocus { owner: box; target: box.popup.opened ? list.currentItem : null }
// Costs nothing while no assistive technology is listening. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace corvalen {

class SpokenFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

  public:
    explicit SpokenFocus(QObject* parent = nullptr);
    ~SpokenFocus() override;

    QQuickItem* owner() const { return owner_; }
    void setOwner(QQuickItem* owner);
    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);

    // Whether `item` reads as focused for the control that keeps the keyboard.
    static bool holds(const QObject* item);

  signals:
    void ownerChanged();
    void targetChanged();

  private:
    void settle();
    void release();

    QPointer<QQuickItem> owner_;
    QPointer<QQuickItem> target_;
    // The target told last, held until another is told or it goes; whether a telling is queued.
    const QObject* toldItem_ = nullptr;
    QMetaObject::Connection toldGone_;
    // A target was told last, not the owner.
    bool away_ = false;
    bool queued_ = false;
};

}  // namespace corvalen
