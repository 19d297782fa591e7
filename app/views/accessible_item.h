// What assistive technology reads of one item of a Qt Quick window, or of the window itself: Qt Quick's own
// interface, with what Qt 6.4 leaves out put in.
// - State follows `enabled`: a control drawn greyed reports disabled (over the bus: neither enabled nor
//   sensitive), and its actions do nothing while it is.
// - Plain `Text` items are read: Qt 6.4 exposes only the items that carry an `Accessible` object, so a page's
//   titles, figures and explanations were not in the tree at all. Before the children of an item are counted
//   (or one is looked for at a point), each shown, non-empty `Text` below it that no other element stands
//   for becomes static text (a chart's axis labels among them). An element stands for what it draws when it
//   is a control, a list row, a static text or heading, or a notification; an item with an `Accessible`
//   object of its own is left as the QML made it, with what it holds, except that an ignored one that stands
//   for nothing is a frame the tree passes through (as Qt passes through it), and an ignored text (a symbol)
//   stays out.
// - A static text or heading without a name of its own is named with the text it shows (rich text read as
//   plain text), so a heading is never read as an empty one.
// - The first action, which a client runs as the element's default, is its press or toggle, never the focus.
// - A popup menu is named by its title, else as the control it was opened from.
// - A box's pop-up list is a list named as the box (Qt Quick calls it a dialog), and the option highlighted
//   in it reads as focused while the box keeps the keyboard (spoken_focus.h).
// - An item that is not shown names as its parent the one it has when shown: hidden items are out of the
//   tree, and Qt passes over them, so a hidden control of a dialog would name the window, or nothing at all
//   in a dialog that has never been opened (Qt Quick puts a popup in its window on the first opening). A
//   screen reader that met it then (a text changed while the dialog was closed) keeps that parent, and
//   took the control for gone, silent, when the focus landed on it.
// The factory in accessible_actions.cpp makes one for every Qt Quick item and window that assistive
// technology meets. GUI thread only.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

class QQuickItem;

namespace corvalen {

// The `Accessible` object of an item as Qt Quick reads it, or null; made when missing and `make` holds
// (making one puts the item in the tree).
QObject* accessibleAttached(QObject* item, bool make);

class AccessibleItem : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // `inner` is Qt Quick's interface of the same object; the accessibility cache owns it and deletes it with
    // the object, as it deletes this one.
    explicit AccessibleItem(QAccessibleInterface* inner);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& action) const override;
    QString localizedActionDescription(const QString& action) const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    // What a text item shows, as plain text: its `text`, with the markup of rich, styled or Markdown text
    // taken out.
    static QString shownText(const QObject* text);
    // Whether an element of this role stands for the texts it draws (a button for its label).
    static bool speaksForContent(QAccessible::Role role);
    // Makes each shown, non-empty text below `root` that nothing stands for into static text (see above).
    static void exposeTextsBelow(QQuickItem* root);

  private:
    QQuickItem* rootItem() const;
    QAccessibleActionInterface* innerActions() const;

    QAccessibleInterface* inner_;
    QPointer<QObject> object_;
};

}  // namespace corvalen
