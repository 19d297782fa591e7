/*
 * Keeps one flag, confirming_, and calls the owner's functions for the title, the names and the
 * move whenever they are needed, storing none of their results. Texts are empty while the flag is
 * down, and titleChanged tells views to read them again.
 */
#include "views/trash_confirmation.h"

#include <utility>

#include "services/trash_coordinator.h"
#include "support/spoken_name.h"
#include "support/texts.h"

namespace corvalen {

TrashConfirmation::TrashConfirmation(QObject* owner, std::function<QString()> title, Move move)
    : QObject(owner), title_(std::move(title)), move_(std::move(move)) {}

void TrashConfirmation::setTrash(TrashCoordinator* trash) {
    if (trash == trash_) return;
    // The old coordinator's signal is dropped by its stored handle, so it can no longer announce
    // canMoveChanged here.
    disconnect(trashing_);
    trash_ = trash;
    if (trash)
        trashing_ =
            connect(trash, &TrashCoordinator::isTrashingChanged, this, &TrashConfirmation::canMoveChanged);
    emit canMoveChanged();
}

QString TrashConfirmation::title() const {
    return confirming_ ? title_() : QString();
}

void TrashConfirmation::setNames(std::function<QStringList()> names) {
    names_ = std::move(names);
    retitle();
}

// Six names give four lines and then a fifth for the remaining 2; four or fewer give no extra
// line.
QString TrashConfirmation::listing(const QStringList& names) {
    QString text = names.mid(0, kListed).join(QLatin1Char('\n'));
    if (names.size() > kListed)
        text += QLatin1Char('\n') +
                countText(QT_TRANSLATE_N_NOOP("Corvalen", "…and %lld more"), names.size() - kListed);
    return text;
}

QString TrashConfirmation::listing() const {
    if (!confirming_ || !names_) return {};
    QStringList shown;
    for (const QString& name : names_()) shown << utf8Text(keyedPath(name));
    return listing(shown);
}

QString TrashConfirmation::spokenListing() const {
    if (!confirming_ || !names_) return {};
    const QStringList names = names_();
    // Said as a sentence: a screen reader reads a dialog's texts of a word or two (one short name) as a
    // control's label, and passes over them.
    return names.isEmpty() ? QString() : Corvalen::tr("What moves: %1").arg(listing(names));
}

bool TrashConfirmation::canMove() const {
    // The QPointer turns null when the coordinator is destroyed, and the answer is then false.
    return trash_ && !trash_->isTrashing();
}

void TrashConfirmation::ask() {
    if (confirming_) {
        emit titleChanged();
        return;
    }
    setConfirming(true);
}

void TrashConfirmation::retitle() {
    if (confirming_) emit titleChanged();
}

void TrashConfirmation::confirm() {
    // The move runs while the confirmation is still up, so a false result leaves it open with
    // nothing to restore.
    if (confirming_ && move_()) setConfirming(false);
}

void TrashConfirmation::cancel() {
    setConfirming(false);
}

void TrashConfirmation::setConfirming(bool confirming) {
    if (confirming == confirming_) return;
    // Set before the signals, because title() and both listings read it when their slots ask.
    confirming_ = confirming;
    emit confirmingChanged();
    emit titleChanged();
}

}  // namespace corvalen
