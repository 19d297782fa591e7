#include "views/field_undo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace corvalen {

FieldUndo::FieldUndo(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool FieldUndo::hasNothingToUndo(const QObject* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
           !item->property("readOnly").toBool() && !item->property("canUndo").toBool();
}

bool FieldUndo::eventFilter(QObject* watched, QEvent* event) {
    // A field answers the question whether a key is its own before the window's shortcuts are tried.
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Undo) || !hasNothingToUndo(watched)) return false;
    // Told once per key, once the key's delivery is over, however often the question is asked.
    if (!queued_) {
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                queued_ = false;
                emit passed();
            },
            Qt::QueuedConnection);
    }
    return true;
}

}  // namespace corvalen
