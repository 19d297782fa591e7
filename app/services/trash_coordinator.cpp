#include "services/trash_coordinator.h"

#include "services/trash_coordinator_seam.h"

#include <QThread>

#include <limits>
#include <unordered_set>

#include "actions/moved_inside.h"
#include "scanning/cancel_token.h"
#include "support/run_in_pool.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/duplicate_finder.h"

namespace corvalen {

namespace {

const char* const kCopiesNotMoved = QT_TRANSLATE_N_NOOP(
    "Corvalen", "%lld copies weren't moved: on a full byte check they differed from the kept file.");
const char* const kItemsPutBack = QT_TRANSLATE_N_NOOP("Corvalen", "Put back %lld items from the Trash.");

// The tests' hold after an Undo (setAfterUndo); read and written on the GUI thread only.
std::function<void(const std::string&)>& afterUndo() {
    static std::function<void(const std::string&)> hold;
    return hold;
}

// What a fully successful Undo brought back: the item's name when it was one, else how many.
QString putBackText(const std::vector<std::string>& restored) {
    // A name that is not UTF-8 written with "\xhh", as every other place writes it, not with U+FFFD.
    if (restored.size() == 1)
        return Corvalen::tr("Put back %1 from the Trash.").arg(spokenLastComponent(restored.front()));
    return countText(kItemsPutBack, qint64(restored.size()));
}

std::vector<std::string> movedPaths(const TrashOutcome& outcome) {
    std::vector<std::string> paths;
    paths.reserve(outcome.moved.size());
    for (const JournalEntry& entry : outcome.moved) paths.push_back(entry.path);
    return paths;
}

}  // namespace

void setAfterUndo(std::function<void(const std::string& batch)> hold) {
    afterUndo() = std::move(hold);
}

TrashCoordinator::TrashCoordinator(Services services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      service_(std::make_shared<const TrashService>(services_.trashService())) {
    reportDate_ = [] { return std::optional<double>(); };
    // Moves keep their order: one at a time.
    moves_.setMaxThreadCount(1);
    reads_.setMaxThreadCount(2);
    reads_.setThreadPriority(QThread::LowPriority);
    undos_.setMaxThreadCount(2);
}

TrashCoordinator::~TrashCoordinator() = default;

void TrashCoordinator::setReportDate(ReportDate reportDate) {
    reportDate_ = reportDate ? std::move(reportDate) : [] { return std::optional<double>(); };
}

TrashOutcomeValue TrashCoordinator::lastOutcomeValue() const {
    return lastOutcome_ ? TrashOutcomeValue(*lastOutcome_) : TrashOutcomeValue();
}

const TrashBatch* TrashCoordinator::lastUndoable() const {
    for (const TrashBatch& batch : batches_)
        if (!undoing_.contains(batch.id)) return &batch;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Batches

void TrashCoordinator::apply(const std::vector<TrashBatch>& batches) {
    if (allBatches_ != batches) {
        allBatches_ = batches;
        emit allBatchesChanged();
    }

    const double recentFrom = services_.clock->now() - kRecentSeconds;
    std::vector<TrashBatch> recent;
    for (const TrashBatch& batch : batches)
        if (batch.date >= recentFrom) recent.push_back(batch);
    if (batches_ != recent) {
        batches_ = std::move(recent);
        emit batchesChanged();
    }

    // Without a report nothing counts as removed; a batch made at the report's very date does.
    const double cutoff = reportDate_().value_or(std::numeric_limits<double>::infinity());
    std::map<std::string, int64_t> removed = MovedInside::since(batches, cutoff);
    if (removedSizes_ != removed) setRemoved(std::move(removed));
    updateCanUndoLast();
}

void TrashCoordinator::refresh() {
    refreshThen({});
}

void TrashCoordinator::refreshThen(std::function<void()> after) {
    const uint64_t generation = ++generation_;
    if (after) afterRefresh_.emplace_back(generation, std::move(after));
    if (!std::exchange(refreshing_, true)) emit refreshingChanged();
    runInPool(
        &reads_, this,
        [service = service_, now = services_.clock->now(), afterRead = afterRead_] {
            auto batches = service->batches(kAllBatchDays, now);
            if (afterRead) afterRead();
            return batches;
        },
        [this, generation](const std::vector<TrashBatch>& batches) {
            // A read started later holds at least as much; it publishes instead.
            if (generation != generation_) return;
            apply(batches);
            std::vector<std::function<void()>> due;
            std::erase_if(afterRefresh_, [&](auto& waiting) {
                if (waiting.first > generation) return false;
                due.push_back(std::move(waiting.second));
                return true;
            });
            for (auto& run : due) run();
            // Unless one of them asked for another read.
            if (generation == generation_ && std::exchange(refreshing_, false)) emit refreshingChanged();
        });
}

void TrashCoordinator::clearRemoved() {
    setRemoved({});
}

void TrashCoordinator::clearLastOutcome() {
    setLastOutcome(std::nullopt);
}

// ---------------------------------------------------------------------------------------------------------
// Moving

void TrashCoordinator::trash(std::vector<Item> items, Completion done) {
    if (items.empty()) return;
    Move move{std::move(items), std::move(done)};
    // Never dropped: it runs after the moves asked for before it.
    if (isTrashing_) {
        waiting_.push_back(std::move(move));
        return;
    }
    startMove(std::move(move));
}

void TrashCoordinator::trash(const std::vector<std::pair<std::string, int64_t>>& items,
                             TrashService::Origin origin, Completion done) {
    std::vector<Item> tagged;
    tagged.reserve(items.size());
    for (const auto& [path, size] : items) tagged.push_back(Item{path, size, origin});
    trash(std::move(tagged), std::move(done));
}

void TrashCoordinator::trashPrepared(std::function<std::vector<Item>()> items, Completion done) {
    runInPool(&reads_, this, std::move(items),
              [this, done = std::move(done)](const std::vector<Item>& prepared) mutable {
                  trash(prepared, std::move(done));
              });
}

void TrashCoordinator::trashFiles(const std::vector<LargeFile>& files, Completion done) {
    std::vector<Item> items;
    items.reserve(files.size());
    // Each with what its move frees (a file whose other hard links stay, nothing), as the outcome and the
    // journal count it. The scan listed regular files: anything else there now (a link) is not what it
    // measured.
    const std::vector<int64_t> shares = largeFileShares(files);
    for (size_t i = 0; i < files.size(); ++i)
        items.push_back(
            Item{files[i].path, shares[i], TrashService::Origin::userChoice, TrashService::Kind::file});
    trash(std::move(items), std::move(done));
}

void TrashCoordinator::startMove(Move move) {
    setTrashing(true);
    runInPool(
        &moves_, this,
        [service = service_, items = std::move(move.items), now = services_.clock->now()] {
            return service->trash(items, std::nullopt, now);
        },
        [this, done = std::move(move.done)](const TrashOutcome& outcome) { finishMove(done, outcome); });
}

void TrashCoordinator::finishMove(Completion done, const TrashOutcome& outcome) {
    const std::vector<std::string> paths = movedPaths(outcome);
    std::map<std::string, int64_t> removed = removedSizes_;
    for (const JournalEntry& entry : outcome.moved) removed[entry.path] = entry.size;
    setRemoved(std::move(removed));
    emit moved(paths);
    setLastOutcome(outcome);
    if (done) done(outcome);
    if (!waiting_.empty()) {
        Move next = std::move(waiting_.front());
        waiting_.pop_front();
        startMove(std::move(next));
    } else {
        setTrashing(false);
    }
    refresh();
}

void TrashCoordinator::trashDuplicates(std::vector<DuplicateMove> groups, Completion done) {
    size_t requested = 0;
    for (const DuplicateMove& group : groups) requested += group.extras.size();
    auto work = [groups = std::move(groups)] {
        // Nobody stops a check that runs right before a move the user asked for.
        CancelToken never;
        std::vector<Item> confirmed;
        for (const DuplicateMove& group : groups) {
            std::vector<std::string> paths;
            paths.reserve(group.extras.size());
            for (const auto& extra : group.extras) paths.push_back(extra.first);
            const std::vector<std::string> same = DuplicateFinder::confirmed(group.keeper, paths, never);
            const std::unordered_set<std::string> identical(same.begin(), same.end());
            for (const auto& [path, size] : group.extras)
                if (identical.contains(path))
                    confirmed.push_back(
                        Item{path, size, TrashService::Origin::userChoice, TrashService::Kind::file});
        }
        return confirmed;
    };
    runInPool(&reads_, this, std::move(work),
              [this, requested, done = std::move(done)](const std::vector<Item>& confirmed) mutable {
                  const size_t skipped = requested - confirmed.size();
                  const auto tellSkipped = [this, skipped] {
                      if (skipped >= 1) emit notice(countText(kCopiesNotMoved, static_cast<qint64>(skipped)));
                  };
                  if (confirmed.empty()) {
                      tellSkipped();
                      if (done) done(TrashOutcome{});
                      return;
                  }
                  // Told once the move's outcome is up, so that the outcome does not cut the notice short
                  // before anyone could read it: it waits its turn behind the outcome.
                  trash(confirmed, [tellSkipped, done = std::move(done)](const TrashOutcome& outcome) {
                      tellSkipped();
                      if (done) done(outcome);
                  });
              });
}

// ---------------------------------------------------------------------------------------------------------
// Undo

void TrashCoordinator::undo(const QString& batch) {
    undo(batch.toStdString());
}

void TrashCoordinator::undo(const std::string& batch) {
    // A second press while the first runs would only find nothing left to put back.
    if (undoing_.contains(batch)) return;
    undoing_.insert(batch);
    emit undoingChanged();
    updateCanUndoLast();
    runInPool(
        &undos_, this,
        [service = service_, batch, hold = afterUndo()] {
            auto result = service->undo(batch);
            if (hold) hold(batch);
            return result;
        },
        [this, batch](const TrashService::UndoResult& result) { finishUndo(batch, result); });
}

void TrashCoordinator::undoLast() {
    // A copy: undo() changes what the batches hold.
    if (const TrashBatch* batch = lastUndoable()) undo(std::string(batch->id));
}

void TrashCoordinator::finishUndo(const std::string& batch, const TrashService::UndoResult& result) {
    std::map<std::string, int64_t> removed = removedSizes_;
    for (const std::string& path : result.restored) removed.erase(path);
    setRemoved(std::move(removed));
    // Also when nothing was put back because the journal could not be changed: its notice says why at
    // once, which the outcome would stand over until its wait ran out. The batch stays in the journal, for
    // an Undo once the data folder can be written (the Edit menu's, Cleanup's or History's).
    if (lastOutcome_ && lastOutcome_->batch == batch) setLastOutcome(std::nullopt);
    if (!result.restored.empty()) emit restored(result.restored);

    if (result.error) {
        // Why, naming the data folder.
        emit notice(kitText(*result.error));
    } else if (result.failed.empty() && !result.notOurs.empty()) {
        // What stands in the Trash at the moved item's place was born after the move: not ours to take.
        if (!result.restored.empty()) {
            emit notice(
                Corvalen::tr("Restored %1. %2 stay in the Trash: they're no longer the items Corvalen "
                             "moved, so they aren't Corvalen's to put back.")
                    .arg(result.restored.size())
                    .arg(result.notOurs.size()));
        } else if (result.notOurs.size() == 1) {
            emit notice(
                Corvalen::tr("It stays in the Trash: it's no longer the item Corvalen moved, so it "
                             "isn't Corvalen's to put back."));
        } else {
            emit notice(
                Corvalen::tr("They stay in the Trash: they're no longer the items Corvalen moved, so "
                             "they aren't Corvalen's to put back."));
        }
    } else if (result.failed.empty()) {
        if (!result.restored.empty()) emit putBack(putBackText(result.restored));
    } else {
        if (!result.restored.empty()) {
            emit notice(
                Corvalen::tr("Restored %1, but %2 couldn't be put back. Use Finder's Put Back for those.")
                    .arg(result.restored.size())
                    .arg(result.failed.size()));
        } else if (result.failed.size() == 1) {
            emit notice(Corvalen::tr(
                "Couldn't restore it — the Trash was emptied, or something is in the original place now."));
        } else {
            emit notice(Corvalen::tr(
                "Couldn't restore them — the Trash was emptied, or something is in the original place now."));
        }
    }
    // The batch counts as being undone until the journal read after it is shown, so that undoLast() does
    // not pick it again from the list that still holds it.
    refreshThen([this, batch] {
        undoing_.erase(batch);
        emit undoingChanged();
        updateCanUndoLast();
    });
}

// ---------------------------------------------------------------------------------------------------------
// Small setters

void TrashCoordinator::setRemoved(std::map<std::string, int64_t> removed) {
    removedSizes_ = std::move(removed);
    removed_.clear();
    for (const auto& entry : removedSizes_) removed_.insert(removed_.end(), entry.first);
    // Every assignment, also of an equal set.
    emit removedChanged();
}

void TrashCoordinator::setLastOutcome(std::optional<TrashOutcome> outcome) {
    if (lastOutcome_ == outcome) return;
    lastOutcome_ = std::move(outcome);
    emit lastOutcomeChanged();
}

void TrashCoordinator::setTrashing(bool trashing) {
    if (isTrashing_ == trashing) return;
    isTrashing_ = trashing;
    emit isTrashingChanged();
}

void TrashCoordinator::updateCanUndoLast() {
    const bool can = canUndoLast();
    if (canUndoLast_ == can) return;
    canUndoLast_ = can;
    emit canUndoLastChanged();
}

}  // namespace corvalen
