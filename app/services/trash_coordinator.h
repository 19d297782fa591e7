// The application's one door to the Trash: every move a page asks for and every Undo goes through here.
// It runs the guarded move of the trash service off the GUI thread, publishes the outcome for the toast,
// keeps the set of paths gone since the report shown (so every page can hide them), keeps the journal's
// batches for the pages that list them and for Undo, and reports journal problems and failed restores as
// notices.
//
// Lives on the GUI thread, where all its state changes. Moves run one at a time, in the order asked for: a
// move asked for while one runs waits in a queue (never dropped), and `isTrashing` stays true until the
// queue is empty. A batch being undone is never undone a second time meanwhile. Batch reads carry a
// generation number, so an older read never overwrites a newer list. Workers capture values only and
// hand back their result by a queued call.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actions/trash_batch.h"
#include "actions/trash_outcome.h"
#include "actions/trash_service.h"
#include "model/report_rows.h"
#include "platform/services.h"
#include "services/trash_outcome_value.h"

namespace corvalen {

class TrashCoordinator final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isTrashing READ isTrashing NOTIFY isTrashingChanged)
    Q_PROPERTY(corvalen::TrashOutcomeValue lastOutcome READ lastOutcomeValue NOTIFY lastOutcomeChanged)
    Q_PROPERTY(bool hasLastOutcome READ hasLastOutcome NOTIFY lastOutcomeChanged)
    Q_PROPERTY(int removedCount READ removedCount NOTIFY removedChanged)
    Q_PROPERTY(int batchCount READ batchCount NOTIFY batchesChanged)
    Q_PROPERTY(bool canUndoLast READ canUndoLast NOTIFY canUndoLastChanged)
    // A read of the journal is on its way (after every move and Undo): the lists made from the batches are
    // made once more when it is shown.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

  public:
    // How far back the batch lists reach: every batch the journal keeps, and the recent ones.
    static constexpr int64_t kAllBatchDays = 3650;
    static constexpr double kRecentSeconds = 2'592'000;  // 30 days

    // One item to move: path, size and the origin that picks the guard's rules.
    using Item = TrashService::Item;
    // Called when a move has ended, with its outcome (the paths that really moved are `outcome.moved`).
    using Completion = std::function<void(const TrashOutcome& outcome)>;
    // The date of the report shown (seconds since 1970), or nothing without a report.
    using ReportDate = std::function<std::optional<double>()>;

    // Duplicate copies to move: the copy that stays and the extra copies (path, size).
    struct DuplicateMove {
        std::string keeper;
        std::vector<std::pair<std::string, int64_t>> extras;
    };

    // Moves and Undo go through the trash service over the home folder, data folder and trasher of
    // `services` (the cleanup rules of that home as the suggestions' gate).
    explicit TrashCoordinator(Services services, QObject* parent = nullptr);
    // Waits for the pools' work to end.
    ~TrashCoordinator() override;

    // --- Wiring (set by the app model right after creation) ---

    void setReportDate(ReportDate reportDate);
    // For tests: runs on the pool thread after each journal read, before the read is handed back.
    void setAfterRead(std::function<void()> afterRead) { afterRead_ = std::move(afterRead); }

    // --- State (GUI thread) ---

    // Every batch of the journal that apply() received, newest first.
    const std::vector<TrashBatch>& allBatches() const { return allBatches_; }
    // Those dated within the last 30 days, newest first.
    const std::vector<TrashBatch>& batches() const { return batches_; }
    // The paths moved to the Trash since the report shown.
    const std::set<std::string>& removed() const { return removed_; }
    // The same with the bytes each took along (as its move recorded them), for the pages whose figures
    // hold what was moved from inside them.
    const std::map<std::string, int64_t>& removedSizes() const { return removedSizes_; }
    // The outcome of the latest move; nothing once cleared or undone.
    const std::optional<TrashOutcome>& lastOutcome() const { return lastOutcome_; }
    TrashOutcomeValue lastOutcomeValue() const;
    bool hasLastOutcome() const { return lastOutcome_.has_value(); }
    // True while a move runs or waits.
    bool isTrashing() const { return isTrashing_; }
    int removedCount() const { return static_cast<int>(removed_.size()); }
    int batchCount() const { return static_cast<int>(batches_.size()); }
    // Whether undoLast() has a batch to undo: a recent batch not being undone already.
    bool canUndoLast() const { return lastUndoable() != nullptr; }
    bool refreshing() const { return refreshing_; }
    // The newest recent batch not being undone: what `undoLast` would put back.
    const TrashBatch* lastUndoable() const;
    // Whether the batch with this id is being undone now.
    bool isUndoing(const std::string& batch) const { return undoing_.contains(batch); }
    bool isUndoingAny() const { return !undoing_.empty(); }
    const TrashService& service() const { return *service_; }

    // --- Operations (GUI thread) ---

    // Publishes a fresh list of batches (as the scan controller loaded them, newest first) and recomputes
    // `removed` from those dated at or after the report's date, and the moves since then that the journal
    // could not record.
    void apply(const std::vector<TrashBatch>& batches);
    // Re-reads the journal off the GUI thread and applies it.
    Q_INVOKABLE void refresh();
    // Empties `removed` (a new report or a data wipe), the unrecorded moves included.
    void clearRemoved();
    // Forgets the last outcome (the toast was dismissed).
    Q_INVOKABLE void clearLastOutcome();

    // The one move: moves `items` as one batch, after any move already running or waiting. An empty list
    // does nothing and `done` is not called.
    void trash(std::vector<Item> items, Completion done = {});
    // The same with one origin for every (path, size) pair.
    void trash(const std::vector<std::pair<std::string, int64_t>>& items, TrashService::Origin origin,
               Completion done = {});
    // The same for items that need the disk to be worked out (an app's companions and sizes): `items` runs
    // off the GUI thread, then its result moves as trash() moves it.
    void trashPrepared(std::function<std::vector<Item>()> items, Completion done = {});
    // Large files, as the user's own choice, each sized by what moving them together frees (largeFileShares).
    void trashFiles(const std::vector<LargeFile>& files, Completion done = {});
    // Moves the extras that are still byte-identical to their keeper (checked off the GUI thread, right
    // before the move); the others stay and are counted in a notice. `done` receives the move's outcome,
    // or an empty outcome when no copy passed the check.
    void trashDuplicates(std::vector<DuplicateMove> groups, Completion done = {});

    // Puts back the batch with this id; nothing while that batch is being undone.
    Q_INVOKABLE void undo(const QString& batch);
    void undo(const std::string& batch);
    // Undoes the newest recent batch that is not being undone already.
    Q_INVOKABLE void undoLast();

  signals:
    void isTrashingChanged();
    void lastOutcomeChanged();
    void batchesChanged();
    void allBatchesChanged();
    void canUndoLastChanged();
    void refreshingChanged();
    // A batch started or finished being undone (see isUndoing).
    void undoingChanged();
    // After every assignment to `removed`, also of an equal set.
    void removedChanged();
    // After a move, with the paths that really moved (possibly none).
    void moved(const std::vector<std::string>& paths);
    // After an Undo that put something back, with the paths put back.
    void restored(const std::vector<std::string>& paths);
    // A problem to show on the notice line.
    void notice(const QString& text);
    // An Undo put back every item of its batch; `text` says what came back. (A failure comes as a notice.)
    void putBack(const QString& text);

  private:
    struct Move {
        std::vector<Item> items;
        Completion done;
    };

    void startMove(Move move);
    void finishMove(Completion done, const TrashOutcome& outcome);
    // Refreshes, and runs `after` once a read started now or later has been applied.
    void refreshThen(std::function<void()> after);
    void finishUndo(const std::string& batch, const TrashService::UndoResult& result);
    void setRemoved(std::map<std::string, int64_t> removed);
    void setLastOutcome(std::optional<TrashOutcome> outcome);
    void setTrashing(bool trashing);
    void updateCanUndoLast();

    Services services_;
    // Shared with the workers; a value without mutable state.
    std::shared_ptr<const TrashService> service_;
    ReportDate reportDate_;
    std::function<void()> afterRead_;

    std::vector<TrashBatch> allBatches_;
    std::vector<TrashBatch> batches_;
    std::set<std::string> removed_;
    std::map<std::string, int64_t> removedSizes_;
    std::optional<TrashOutcome> lastOutcome_;
    bool isTrashing_ = false;
    bool canUndoLast_ = false;
    std::deque<Move> waiting_;
    std::set<std::string> undoing_;
    // Journal reads: the newest started wins; what waits for a read of at least a given number.
    uint64_t generation_ = 0;
    bool refreshing_ = false;
    std::vector<std::pair<uint64_t, std::function<void()>>> afterRefresh_;

    // Declared last: destroyed first, so their work ends while everything it reports to still exists.
    QThreadPool moves_;  // user-initiated: the moves, one at a time
    QThreadPool reads_;  // utility: journal reads and byte checks
    QThreadPool undos_;  // default: restores
};

}  // namespace corvalen
