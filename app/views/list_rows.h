// The rows of a list view (a ListView or GridView) as the keyboard's focus meets them: which model row a
// control stands in, what names that row across a list made anew, and the row's delegate made on demand (a
// list makes only the rows in and near its sight, and a list made anew starts again from its top).
// A row is known by its model's `key` role, else its `path` role; a model with neither, or a list whose
// model is no item model, knows its rows by their place alone. GUI thread only.
#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class QAbstractItemModel;

namespace corvalen::list_rows {

// A control's row: the list and the row's index in it, and the row's delegate.
struct Spot {
    QPointer<QQuickItem> view;
    QQuickItem* delegate = nullptr;
    int row = -1;
};

// The row of the nearest list at or below `home` that `control` stands in; no view when it stands in none
// (a list's header, or outside any list).
Spot spotOf(QQuickItem* control, const QQuickItem* home);

int count(const QQuickItem* view);
// The list's model when it is an item model, else null.
QAbstractItemModel* modelOf(const QQuickItem* view);

// What names `row` of `view` across a list made anew; invalid when its rows are known by their place alone.
QVariant keyAt(const QQuickItem* view, int row);
// The keys of the rows from `first` to `last` of the list's, each as keyAt gives it.
QVariantList keysBetween(const QQuickItem* view, int first, int last);

// The rows of a list by their keys as they are now, read once.
class Keys {
  public:
    explicit Keys(const QQuickItem* view);
    // The row now named `key`, or -1 (gone, or named by several).
    int rowOf(const QVariant& key) const;

  private:
    QHash<QString, int> rows_;
};

// The delegate of `row` as made now, or null.
QQuickItem* madeRow(QQuickItem* view, int row);
// The delegate of `row`, the list scrolled the least that shows it wholly (made and laid out at once).
QQuickItem* bringRow(QQuickItem* view, int row);

}  // namespace corvalen::list_rows
