// The Edit menu's Undo: the batch that Undo would restore (the newest batch of the last 30 days that is
// not being undone already, as TrashCoordinator::undoLast() picks it), its item count and the menu title.
// GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace corvalen {

class TrashCoordinator;

class UndoCommand : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::TrashCoordinator* trash READ trash WRITE setTrash NOTIFY trashChanged)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(int items READ items NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)

  public:
    explicit UndoCommand(QObject* parent = nullptr);

    TrashCoordinator* trash() const;
    void setTrash(TrashCoordinator* trash);

    bool available() const;
    // The number of journal entries of the batch Undo restores; 0 without one.
    int items() const;
    // "Undo Move to Trash (3 items)", or "Undo" without a batch.
    QString title() const;
    static QString title(int items);

  signals:
    void trashChanged();
    void changed();

  private:
    QPointer<TrashCoordinator> trash_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace corvalen
