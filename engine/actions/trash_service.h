// The only part of Corvalen that moves the user's files, and only into the Trash and back. Every path
// passes one guard (refusal) that looks at the text, the live disk, the Keep list and the cleanup rules;
// accepted items move with the trasher, the move is confirmed by device and inode, and every batch is
// journaled in "trash-journal.json" under its file lock so that Undo can put it back without ever
// replacing anything. A TrashService is a value without mutable state: any thread, several calls at once,
// in one or several processes.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "actions/journal_entry.h"
#include "actions/trash_batch.h"
#include "actions/trash_outcome.h"
#include "actions/trasher.h"
#include "platform/home.h"
#include "platform/mount_info.h"
#include "rules/cleanup_item.h"
#include "storage/store.h"
#include "support/phrase.h"

namespace corvalen {

class TrashService {
  public:
    // Who asked for a move; decides which rules apply.
    enum class Origin {
        suggestion,   // an item from the cleanup suggestions
        userChoice,   // a file or folder the user picked directly
        application,  // an app bundle being uninstalled
        appLeftover,  // an app's own item in the user's Library
    };

    // What the scan saw at an item's path, where it kept that.
    enum class Kind { folder, file };

    struct Item {
        std::string path;
        int64_t size = 0;
        Origin origin = Origin::suggestion;
        // When given, the item must still be of this kind (a folder, or a regular file) to move.
        std::optional<Kind> kind = std::nullopt;
    };

    struct UndoResult {
        std::vector<std::string> restored;  // paths put back, in journal order
        std::vector<std::string> failed;    // paths of the batch not put back, in journal order
        // Of `failed`: those whose place in the Trash holds an item that is no longer the one moved (its
        // inode number given to a later item that was deleted from the same place); it stays in the Trash.
        std::vector<std::string> notOurs;
        // Why nothing was put back when the journal could not be changed (naming the data folder).
        std::optional<Phrase> error;
        bool operator==(const UndoResult&) const = default;
    };

    // The cleanup rules' trash gate for this home: whether the rule table still produces `path` as a
    // suggestion on the live disk. May be called from any thread, several at once.
    using TrashGate = std::function<bool(std::string_view path)>;

    // The mount table the guard reads on every check (nothing when it cannot be read). Any thread.
    using MountReader = std::function<std::optional<std::vector<platform::MountInfoEntry>>()>;

    // `home`: the user's home folder, absolute, without a trailing "/". `store`: the data folder (the Keep
    // list and the journal). `recognizes`: the trash gate (an empty function recognises nothing).
    // `trashFolder`: the user's Trash (with files/ and info/), the one the trasher moves into. `mounts`:
    // the mount table (/proc/self/mountinfo when empty).
    TrashService(std::string home, Store store, std::shared_ptr<Trasher> trasher, TrashGate recognizes,
                 std::string trashFolder = platform::trashDirectory(), MountReader mounts = {});

    // The service as the application and the agent server use it: the user's Trash through the system
    // trasher, and the cleanup rules of `home` as the gate.
    static TrashService standard(std::string home, Store store);

    const std::string& home() const { return home_; }
    const Store& store() const { return store_; }
    const std::shared_ptr<Trasher>& trasher() const { return trasher_; }
    const std::string& trashFolder() const { return trashFolder_; }

    // How long a move or an Undo waits for another process's change of the journal before it gives up.
    static constexpr std::chrono::milliseconds kJournalLockLimit{10'000};
    // This service waiting at most `limit` for the journal's lock instead.
    TrashService waitingAtMost(std::chrono::milliseconds limit) const;

    // --- The guard ---

    // Why `path` may not be moved for `origin`, or nothing when it may. Never throws, never changes the
    // disk; reads the path's status, its parent's real path, the name as stored and, for suggestions, the
    // Keep list and the trash gate.
    std::optional<std::string> refusal(std::string_view path, Origin origin) const;

    // Why the guard would refuse to move the suggestion at `path` whatever the Keep list holds, or nothing:
    // refusal(path, Origin::suggestion) without its Keep-list step. Reads the disk as refusal does.
    std::optional<std::string> suggestionRefusal(std::string_view path) const;

    // refusal(path, origin) of each path, in order, with the mount table read once for all of them: what
    // a move of those paths would refuse up front, asked at one moment. Reads the disk as refusal does;
    // call off the main thread.
    std::vector<std::optional<std::string>> refusals(const std::vector<std::string>& paths,
                                                     Origin origin) const;

    // `items` in their order without each one that claims a move (`trashable`) which the guard would
    // refuse now: what would never move is neither offered, preselected, recommended nor counted. Items a
    // tool's own command cleans, and kept ones, stay. Reads the disk as the guard does (the mount table
    // once); call off the main thread.
    std::vector<CleanupItem> withinReach(std::vector<CleanupItem> items) const;

    // withinReach of this service as a function of the items, as ScanPipeline::withinReach takes it.
    std::function<std::vector<CleanupItem>(std::vector<CleanupItem>)> reach() const;

    // The lower-cased absolute paths that are never moved themselves (exact match only).
    std::unordered_set<std::string> protectedPaths() const;

    // The personal-data trees: 57 home-relative rows as lower-cased absolute paths, in table order. A tree,
    // everything inside it and every folder holding one are refused.
    std::vector<std::string> sensitiveTrees() const;

    // Personal-data trees of a Linux desktop, beside sensitiveTrees() and used the same way: keyrings,
    // browser profiles, password stores, mail and chat, tools' credentials, the certificate store (see
    // rules/personal_data.h), and Corvalen's own data folder (as given and as resolved), lower-cased.
    std::vector<std::string> linuxSensitiveTrees() const;

    // Whether a file name (one component) is an environment, credential or private-key file. Pure.
    static bool isCredentialFile(std::string_view name);

    // Whether the guard refuses `path` for lying outside `home` (compared as it does, ASCII case folded):
    // every move but an application's. Pure; a page asks it before it offers a move.
    static bool outsideHome(std::string_view path, std::string_view home);

    // `path` as the file system names it: the real path of its folder, "/", and the last component as
    // stored, as bytes (names need not be UTF-8). Nothing when the folder has no real path or the item does
    // not exist.
    // Reads the disk; any thread.
    static std::optional<std::string> canonical(std::string_view path);

    // --- Moving ---

    // Moves each item that passes the guard (and is still of its kind, where given) to the Trash, checks by
    // device and inode that the very item arrived, and journals the moved ones as one batch, each with its
    // birth (JournalEntry::born, or ::generation) so that Undo never takes a later item given its inode
    // number. There is no
    // moment at which an item is in the Trash without its record: under the journal's lock, room for the
    // completed record is taken, the batch is written with each item as it is before its move (pending
    // entries), the items move, and the record is completed into the room. When the room or the first
    // write fails (a full disk, a data folder that cannot be written to), nothing moves; when the
    // completion fails, the pending entries keep the moves for Undo. A batch cut short (the process killed)
    // is settled by the next reader (settled). A request to end the process waits for the batch
    // (platform/quit_signals.h). When another process holds the journal's lock for longer than
    // kJournalLockLimit, nothing moves and each item fails with kJournalBusy. Never throws: problems are
    // in `failed`. Blocks while it moves and writes; call off the main thread.
    TrashOutcome trash(const std::vector<Item>& items, const std::optional<std::string>& label,
                       double now) const;
    static constexpr std::string_view kJournalBusy =
        "Not moved \u2014 another Corvalen is changing the Undo journal. Try again in a moment.";
    // The same for (path, size) pairs sharing one origin.
    TrashOutcome trash(const std::vector<std::pair<std::string, int64_t>>& items, Origin origin,
                       const std::optional<std::string>& label, double now) const;

    // The journal's limits: entries dated at or after now − 365 days, then at most the newest 5000, or the
    // newest `appended` when there are more of them (a batch just appended keeps a record of every move it
    // made; the next append cuts it back). Pure.
    static std::vector<JournalEntry> pruned(std::vector<JournalEntry> entries, double now,
                                            size_t appended = 0);

    // "b" + now in whole milliseconds + "-" + a secure random 32-bit number in base 36. Any thread.
    static std::string makeBatchID(double now);

    // --- Batches and Undo ---

    // The journal's batches with entries dated within the last `days` days, newest first. A batch cut
    // short by a killed process is settled first when the journal's lock is free at once; otherwise reads
    // without the lock. An absent or unreadable journal gives nothing. Never throws.
    std::vector<TrashBatch> batches(int64_t days, double now) const;

    // Why `entry` may not be put back, or nothing when it may. Reads the disk, changes nothing.
    std::optional<std::string> restoreRefusal(const JournalEntry& entry) const;
    // The refusal of an item the Trash holds at the entry's place with its device and inode but another
    // birth: a later item given the freed inode number.
    static constexpr std::string_view kNotOurs =
        "No longer Corvalen's to put back \u2014 it stays in the Trash";

    // How many journal records could not be read: entries of the journal that do not decode, and those
    // set aside in its side file by earlier changes. Never throws.
    size_t unreadableRecords() const;

    // When the journal is there but cannot be read (over the read limit, not a regular file, an I/O
    // error): what that means and what to do, naming the file. Nothing when it can be read or is absent.
    // Never throws.
    std::optional<Phrase> journalProblem() const;
    static constexpr std::string_view kJournalProblem =
        "The Undo journal %1 can't be read, so nothing can be moved to the Trash or put back. Move the file "
        "out of the data folder to start a new journal; the items it lists stay in the Trash.";

    // Puts back the entries of batch `batch` under the journal's lock and rewrites the journal. Nothing is
    // put back unless the journal can be rewritten: its room is taken first, and when the lock or the room
    // cannot be had (an untrusted, read-only or full data folder) `error` says why and nothing moves; so
    // too when another process holds the lock for longer than kJournalLockLimit (kUndoBusy). A batch cut
    // short by a killed process is settled and the journal rewritten, whichever batch is asked for; so are
    // the items an Undo of another batch put back before it was killed. An item of the batch that stands in
    // its place again, as the entry recorded it (an Undo killed before it could say so), is answered as put
    // back; one whose place in the Trash holds another item with its numbers (another birth) stays there,
    // in `notOurs`. Never throws.
    UndoResult undo(std::string_view batch) const;
    static constexpr std::string_view kUndoUnrecordable =
        "Nothing was put back \u2014 the Undo journal in %1 can't be changed (%2)";
    static constexpr std::string_view kUndoBusy =
        "Nothing was put back \u2014 another Corvalen is changing the Undo journal. Try again in a moment.";

    // The reason in the product's words for a move the system refused with `errorNumber`: a read-only
    // folder (EROFS, EACCES), another file system than the Trash (EXDEV), a mount point (EBUSY); nothing
    // for other errors, whose system text is shown. Pure.
    static std::optional<std::string> moveFailureReason(int errorNumber);

  private:
    std::optional<std::string> refusal(std::string_view path, Origin origin, bool askKeepList) const;
    // This service with the mount table it has now, read once, for many checks in a row.
    TrashService withMountsNow() const;
    // `entries` with each pending one (isPending) made the entry of the item the Trash holds for it: the
    // same device and inode, with a .trashinfo naming its original path, dated no earlier than the entry
    // and written no later than the batch's last move (which marks the journal's lock as it begins,
    // Store::stampLock); a pending entry whose item the Trash does not hold (it never got there, has left
    // it, or another program put it there since) is left out. With `tidy` (under the lock), a .trashinfo
    // that a move cut short left for an item still in its place is removed. Reads the Trash's folders only
    // when there are pending entries. Never throws but for memory.
    std::vector<JournalEntry> settled(std::vector<JournalEntry> entries, bool tidy) const;
    // Under the journal's lock when it is free at once: removes what killed writers left (temporaries,
    // a batch's pending entries, what a killed Undo put back), rewriting the journal settled. Never throws.
    void settleKilledBatch() const;
    // Under the journal's lock: the entries of the batch an Undo was putting back when it was killed (the
    // note it leaves on the journal's lock) whose items stand in their places again are left out of
    // `entries`, and the .trashinfo each left is removed; nothing for the batch `asked`, whose Undo answers
    // for them. Whether any entry was left out.
    bool settleKilledUndo(std::vector<JournalEntry>& entries, std::string_view asked) const;
    std::vector<std::string> trashFolderForms() const;
    // The personal-data trees for a move of an app's leftover or of anything else, Linux ones included.
    std::vector<std::string> treesFor(bool leftover) const;
    // Why the move itself could not work or would take more than the item: a file system mounted at or
    // below it, an item on another file system than the Trash, a read-only folder. `status` is the item's
    // lstat.
    std::optional<std::string> moveRefusal(const std::string& path, const struct stat& status) const;

    std::string home_;
    Store store_;
    std::shared_ptr<Trasher> trasher_;
    TrashGate recognizes_;
    std::string trashFolder_;
    MountReader mounts_;
    std::chrono::milliseconds lockLimit_ = kJournalLockLimit;
};

}  // namespace corvalen
