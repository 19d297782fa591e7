// Keeps what the keyboard is on in sight inside a scrolling view (a Flickable, or a ScrollView's): when the
// focus moves to an item inside the view's content by the keyboard (Tab, Backtab, a shortcut), the view
// scrolls the least that shows the item with `margin` around it (its top first when it is taller than the
// view). A click's focus is left alone: what was clicked is in sight. `current`, when set (the sidebar's row
// of the page shown), is kept in sight the same way whenever it, the content or the view's size changes.
//   ScrollFollower { flickable: scroll }
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace corvalen {

class ScrollFollower : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(QQuickItem* current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged)

  public:
    explicit ScrollFollower(QObject* parent = nullptr);

    QQuickItem* flickable() const { return flickable_; }
    void setFlickable(QQuickItem* flickable);
    QQuickItem* current() const { return current_; }
    void setCurrent(QQuickItem* current);
    double margin() const { return margin_; }
    void setMargin(double margin);

    // How far a view `height` high must scroll (positive: down) so that a span from `top` to `bottom` (in
    // the view's coordinates) shows with `margin` around it: 0 when it shows already; the span's top
    // when it is taller than the view. The margin shrinks to what the view can spare.
    static double scrollToShow(double top, double bottom, double height, double margin);

    // Scrolls the view so that `item`, inside its content, is in sight; nothing for an item outside it.
    Q_INVOKABLE void show(QQuickItem* item);

  signals:
    void flickableChanged();
    void currentChanged();
    void marginChanged();

  private slots:
    void showCurrentLater();

  private:
    void followWindow();
    void focusMoved();
    void showCurrent();
    QQuickItem* contentItem() const;

    QPointer<QQuickItem> flickable_;
    QPointer<QQuickItem> current_;
    double margin_ = 12;
    QMetaObject::Connection focusConnection_;
    QList<QMetaObject::Connection> currentConnections_;
    bool showQueued_ = false;
};

}  // namespace corvalen
