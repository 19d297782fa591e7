/*
 * Ties controls inside a Qt Quick item view to the rows they stand in, and rows to keys that
 * outlast a reordering of the model. Going up, the parents of a control lead to its delegate and
 * row; going down, a row number leads to its delegate, scrolled into view first if wanted. Keys
 * are read from the model, not from delegates, so rows without a delegate have them too. The view
 * is reached only through its properties and invokable methods, by name.
 */
#include "views/list_rows.h"

#include <QAbstractItemModel>
#include <QMetaEnum>
#include <QQmlContext>
#include <QSet>

#include <algorithm>

namespace corvalen::list_rows {

namespace {

bool isList(const QQuickItem* item) {
    return item && item->inherits("QQuickItemView");
}

// "key" wins over "path" when a model has both; -1 means no model or neither role, and callers
// then give no keys.
int keyRole(const QAbstractItemModel* model) {
    if (!model) return -1;
    const QHash<int, QByteArray> roles = model->roleNames();
    for (const char* name : {"key", "path"}) {
        const int role = roles.key(QByteArray(name), -1);
        if (role >= 0) return role;
    }
    return -1;
}

QString keyText(const QAbstractItemModel* model, int role, int row) {
    return model->data(model->index(row, 0), role).toString();
}

// The index of the row `delegate` shows: by where it stands, else by its context (a row of no height).
int rowOfDelegate(QQuickItem* view, QQuickItem* delegate) {
    int row = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row),
                              Q_ARG(qreal, delegate->x() + delegate->width() / 2),
                              Q_ARG(qreal, delegate->y() + delegate->height() / 2));
    // The position is only a guess until the view confirms that this very delegate is the one made
    // for the row.
    if (row >= 0 && madeRow(view, row) == delegate) return row;
    const QQmlContext* context = qmlContext(delegate);
    const QVariant index = context ? context->contextProperty(QStringLiteral("index")) : QVariant();
    bool ok = false;
    row = index.toInt(&ok);
    return ok && row >= 0 && madeRow(view, row) == delegate ? row : -1;
}

}  // namespace

Spot spotOf(QQuickItem* control, const QQuickItem* home) {
    if (!control || !home) return {};
    // A delegate is a child of the view's content item, so the view is looked for two parents
    // above each step.
    for (QQuickItem* at = control; at && at != home; at = at->parentItem()) {
        QQuickItem* content = at->parentItem();
        QQuickItem* view = content ? content->parentItem() : nullptr;
        if (!isList(view) || view->property("contentItem").value<QQuickItem*>() != content) continue;
        if (view != home && !home->isAncestorOf(view)) break;
        // The list's header and footer stand there too, in no row.
        const int row = rowOfDelegate(view, at);
        if (row >= 0) return Spot{view, at, row};
    }
    return {};
}

QAbstractItemModel* modelOf(const QQuickItem* view) {
    return view ? qobject_cast<QAbstractItemModel*>(view->property("model").value<QObject*>()) : nullptr;
}

int count(const QQuickItem* view) {
    return view ? view->property("count").toInt() : 0;
}

QVariant keyAt(const QQuickItem* view, int row) {
    const QVariantList keys = keysBetween(view, row, row);
    return keys.isEmpty() ? QVariant() : keys.first();
}

QVariantList keysBetween(const QQuickItem* view, int first, int last) {
    QVariantList keys;
    const QAbstractItemModel* model = view ? modelOf(view) : nullptr;
    const int role = keyRole(model);
    if (role < 0) return keys;
    // With 4 rows, -2 to 9 becomes 0 to 3, while 7 to 7 becomes 7 to 3 and yields nothing.
    first = std::max(first, 0);
    last = std::min(last, model->rowCount() - 1);
    for (int row = first; row <= last; ++row) {
        const QString key = keyText(model, role, row);
        // An empty key keeps its place as an invalid value, so entry i still belongs to row first
        // + i.
        keys << (key.isEmpty() ? QVariant() : QVariant(key));
    }
    return keys;
}

Keys::Keys(const QQuickItem* view) {
    const QAbstractItemModel* model = view ? modelOf(view) : nullptr;
    const int role = keyRole(model);
    if (role < 0) return;
    QSet<QString> twice;
    for (int row = 0, rows = model->rowCount(); row < rows; ++row) {
        const QString key = keyText(model, role, row);
        if (key.isEmpty()) continue;
        if (rows_.contains(key))
            twice.insert(key);
        else
            rows_.insert(key, row);
    }
    // A key in rows 2 and 5 names neither, so it is dropped. Dropping it only after the loop keeps
    // a third occurrence from entering as new.
    for (const QString& key : twice) rows_.remove(key);
}

int Keys::rowOf(const QVariant& key) const {
    return key.isValid() ? rows_.value(key.toString(), -1) : -1;
}

QQuickItem* madeRow(QQuickItem* view, int row) {
    QQuickItem* item = nullptr;
    if (view && row >= 0)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

QQuickItem* bringRow(QQuickItem* view, int row) {
    if (!view || row < 0 || row >= count(view)) return nullptr;
    const QMetaObject* meta = view->metaObject();
    const int modes = meta->indexOfEnumerator("PositionMode");
    bool known = false;
    const int contain = modes >= 0 ? meta->enumerator(modes).keyToValue("Contain", &known) : -1;
    if (known) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
        // Lays out at once, so that the delegate of a row just scrolled to can be found below.
        QMetaObject::invokeMethod(view, "forceLayout");
    }
    return madeRow(view, row);
}

}  // namespace corvalen::list_rows
