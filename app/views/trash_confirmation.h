// The confirmation before a move to the Trash, one for each place that asks (a page, the Uninstall sheet):
// whether it is up, its title, and whether the move can go now. `canMove` follows the trash coordinator:
// while a move runs no other can be confirmed, so a confirmation opened meanwhile waits with its button
// disabled. The owner says what the title reads and what a confirmed move does, and opens it with ask();
// TrashConfirmDialog (QML) shows it while it is up and answers with confirm() or cancel(). An owner that
// gives the names of what will move has them listed under the title. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvalen {

class TrashCoordinator;

class TrashConfirmation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page makes its own confirmation")

    Q_PROPERTY(bool confirming READ confirming NOTIFY confirmingChanged)
    // The owner's title while it is up, else "".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool canMove READ canMove NOTIFY canMoveChanged)
    // What will move, as listing() writes the owner's names while it is up; "" without names.
    Q_PROPERTY(QString listing READ listing NOTIFY titleChanged)
    // The same as a screen reader reads it, after "What moves:": each byte of a name that is not text told
    // apart (spokenName).
    Q_PROPERTY(QString spokenListing READ spokenListing NOTIFY titleChanged)

  public:
    // What a confirmed move does; true when the confirmation is over with it, false to keep it up (a move
    // that must wait, or one the owner finishes later and then ends with cancel()).
    using Move = std::function<bool()>;

    TrashConfirmation(QObject* owner, std::function<QString()> title, Move move);

    // The names of what a confirmed move takes, in order, read whenever the title is; each as spokenName
    // writes it, so that the listing shows them as the window does and reads them apart.
    void setNames(std::function<QStringList()> names);

    // The first `kListed` names one a line, as they are (they are the user's own), then "…and 3 more" for
    // the rest in the interface's language.
    static constexpr int kListed = 4;
    static QString listing(const QStringList& names);

    // The coordinator whose running move holds every confirmation back; without one nothing can move.
    void setTrash(TrashCoordinator* trash);

    bool confirming() const { return confirming_; }
    QString title() const;
    QString listing() const;
    QString spokenListing() const;
    bool canMove() const;

    // Opens it; when it is up already, only its title is read again.
    void ask();
    // The title's inputs changed: it is read again (nothing while it is down).
    void retitle();
    // The answers. confirm() runs the owner's move (nothing while it is down); cancel() closes it without
    // moving (nothing while it is down).
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

  signals:
    void confirmingChanged();
    void titleChanged();
    void canMoveChanged();

  private:
    void setConfirming(bool confirming);

    std::function<QString()> title_;
    std::function<QStringList()> names_;
    Move move_;
    QPointer<TrashCoordinator> trash_;
    QMetaObject::Connection trashing_;
    bool confirming_ = false;
};

}  // namespace corvalen
