/*
 * Reads the batch to undo from the coordinator on each call and keeps no copy, so its own work is
 * to pass the coordinator's two signals on as changed().
 */
#include "views/undo_command.h"

#include "services/trash_coordinator.h"
#include "support/texts.h"

namespace corvalen {

TrashCoordinator* UndoCommand::trash() const {
    return trash_;
}

UndoCommand::UndoCommand(QObject* parent) : QObject(parent) {}

void UndoCommand::setTrash(TrashCoordinator* trash) {
    if (trash == trash_) return;
    // Without this, changes in the former coordinator would still emit changed() here.
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    trash_ = trash;
    if (trash) {
        connections_ = {connect(trash, &TrashCoordinator::batchesChanged, this, &UndoCommand::changed),
                        connect(trash, &TrashCoordinator::canUndoLastChanged, this, &UndoCommand::changed)};
    }
    emit trashChanged();
    emit changed();
}

bool UndoCommand::available() const {
    return trash_ && trash_->canUndoLast();
}

int UndoCommand::items() const {
    // A null pointer, from having no coordinator or no batch, counts as 0 items, and title() then
    // falls back to the plain "Undo".
    const TrashBatch* batch = trash_ ? trash_->lastUndoable() : nullptr;
    return batch ? static_cast<int>(batch->entries.size()) : 0;
}

QString UndoCommand::title() const {
    return title(items());
}

QString UndoCommand::title(int items) {
    if (items <= 0) return Corvalen::tr("Undo");
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Undo Move to Trash (%lld items)"), items);
}

}  // namespace corvalen
