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
    // Acted on at the key press the field receives, not at the question whether the key is its own: that
    // question may be asked more than once per press (a press held back while a screen reader listens is
    // sent again later, and asked about again), while the press itself reaches the field once. The field
    // keeps saying the key is its own, so the window's shortcut stays quiet meanwhile.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Undo) || !hasNothingToUndo(watched)) return false;
    // Told once the key's delivery is over.
    QMetaObject::invokeMethod(this, &FieldUndo::passed, Qt::QueuedConnection);
    return true;
}

}  // namespace corvalen
