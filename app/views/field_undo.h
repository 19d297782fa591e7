// Ctrl+Z in a text field undoes the typing; in a field with nothing of its own to undo it is the window's
// Undo (the last move to the Trash): a field takes the key for itself whatever its history, so the window's
// shortcut would never hear it, and a move made from a filtered list could not be undone from there.
// While it exists, such a key is told as `passed` instead (the owner triggers its Undo); the field then
// does nothing with it. GUI thread.
//   FieldUndo { onPassed: if (undo.enabled) undo.trigger() }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace corvalen {

class FieldUndo : public QObject {
    Q_OBJECT
    QML_ELEMENT

  public:
    explicit FieldUndo(QObject* parent = nullptr);

    // A text input or edit without anything of its own to undo.
    static bool hasNothingToUndo(const QObject* item);

  signals:
    void passed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvalen
