// The one gateway to the data folder: named JSON files written atomically with mode 0600, read only when
// they are regular files up to 256 MiB, moved aside when they do not decode, and locked between processes
// through companion ".lock" files. Used only while the folder is a real directory owned by the user.
// A Store holds no open files; any thread.
#pragma once

#include <sys/types.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/atomic_file.h"
#include "support/error.h"
#include "support/json_coding.h"
#include "support/raw_values.h"
#include "support/salvaged_array.h"

namespace corvalen {

// A data folder that cannot be used; what() says why and names the folder.
class DataFolderError final : public Error {
  public:
    using Error::Error;
};

// Another holder kept a file's lock for longer than the caller would wait (Store::withLockWithin).
class LockBusy final : public Error {
  public:
    LockBusy() : Error(systemErrorText(EWOULDBLOCK), EWOULDBLOCK) {}
};

class Store {
  public:
    enum class File { report, history, snapshot, keep, journal, timings, notifications, folderHistory, lock };

    static constexpr int64_t kMaxReadBytes = 268'435'456;

    // Makes the folder (mode 0700, with intermediate folders) and tightens a folder of ours that others
    // may read. Never fails. For the standard data folder and folders of tests.
    explicit Store(std::string directory);

    // The data folder of this user ($XDG_DATA_HOME/Corvalen), after moving the earlier product's folder
    // into place.
    static Store standard();
    // A data folder the user named: a missing one is made (mode 0700, with the folders on its way); an
    // existing one is used as it is and never changed. Throws DataFolderError when it cannot be made or is
    // not a folder of the user's own.
    static Store given(std::string directory);
    // Renames base/Velomire to `to` when `to` does not exist and the old folder is a real directory of ours.
    static void migrateLegacyFolder(const std::string& base, const std::string& to);

    const std::string& directory() const { return directory_; }
    // The most bytes a read of the folder's files takes in, and so the most a write may leave: kMaxReadBytes,
    // or less where a test reaches the limit with small files.
    int64_t readLimit() const { return readLimit_; }
    void setReadLimit(int64_t bytes) { readLimit_ = bytes; }
    // The folder is a directory (not a link) owned by the current user; checked on every use.
    bool isTrusted() const;
    // Why the folder is not trusted, in the user's words and naming the folder (a symbolic link, not a
    // folder, not made, not owned by the user), or nothing when it is trusted. Reads the folder's status.
    std::optional<std::string> trustProblem() const;
    // Why nothing can be written into the folder now (no write access, a read-only file system), naming
    // the folder, or nothing when it can be.
    std::optional<std::string> writeProblem() const;
    std::string url(File file) const;

    // The files that other parts write into the data folder themselves: the duplicate search's hash cache
    // and the profile photo.
    static constexpr std::array<std::string_view, 2> kOtherFiles = {"duplicate-hashes.plist",
                                                                    "profile-photo.png"};

    // Removes the temporaries that writes of the folder's files (the store's own, their side files and
    // kOtherFiles) left behind when their writer was killed mid-write (AtomicFile::removeStaleTemporaries).
    // Never fails; for a trusted folder only.
    void removeStaleTemporaries() const;

    // Encodes and writes atomically. Throws WritePermissionError when untrusted, PosixError on I/O.
    template <class T>
    void save(const T& value, File file) const {
        saveBytes(json::dump(Json(value)), file);
    }
    void saveBytes(std::string_view bytes, File file) const;

    // The decoded file, or nothing when untrusted, missing, not regular, too large, unreadable or not
    // decodable (the last is moved aside to NAME.corrupt-SECONDS). Never throws.
    template <class T>
    std::optional<T> load(File file) const {
        return loadWith<T>(file, [](const Json& j) { return j.template get<T>(); });
    }

    // Like load, with a decoder of one's own (for records whose decoding needs extra rules).
    template <class T, class Decode>
    std::optional<T> loadWith(File file, Decode&& decode) const {
        FileIdentity identity;
        auto bytes = readBytes(file, identity);
        if (!bytes) return std::nullopt;
        try {
            return std::optional<T>(decode(json::parse(*bytes)));
        } catch (const Json::exception&) {
        } catch (const DecodeError&) {
        }
        moveAside(file, identity);
        return std::nullopt;
    }

    // A record file: a JSON array of entries, read entry by entry. `decoded` holds the entries that decode,
    // in order; `unreadable` what does not, each with its exact bytes: elements that parse but do not
    // decode, and runs of damaged bytes.
    template <class T>
    struct Entries {
        std::vector<T> decoded;
        UnreadableRecords unreadable;
    };

    // The record file's entries: damage inside it (a byte that is not UTF-8, an entry cut short or
    // without its closing brace, junk between entries) costs only the entries it spoils. Nothing when the
    // file is untrusted, missing, not regular, too large or unreadable. Reading never moves or rewrites the
    // file. Never throws but for memory.
    template <class T>
    std::optional<Entries<T>> loadEntries(File file) const {
        FileIdentity identity;
        auto bytes = readBytes(file, identity);
        if (!bytes) return std::nullopt;
        auto shared = std::make_shared<const std::string>(std::move(*bytes));
        return decodeEntries<T>(*shared, shared);
    }

    // The same of a record file's bytes (held by `owner`, when given; copied when some record cannot be
    // read, when not). Pure.
    template <class T>
    static Entries<T> decodeEntries(std::string_view bytes,
                                    std::shared_ptr<const std::string> owner = nullptr) {
        Entries<T> entries;
        Decoder<T> decoder(bytes, std::move(owner), entries);
        if constexpr (requires { T::kShape; }) {
            // Junk that has not what a record needs to decode at all is not even parsed.
            SalvagedArray::readShaped(bytes, T::kShape, decoder);
        } else {
            SalvagedArray salvaged = SalvagedArray::read(bytes);
            for (size_t k = 0; k < salvaged.elements.size(); ++k)
                decoder.parsed(salvaged.elements[k], salvaged.spans[k]);
            for (const SalvagedArray::Span& run : salvaged.damagedSpans) decoder.damaged(run);
        }
        return entries;
    }

    // How many records of a record file could not be read: what did not decode of `loaded` (the file as
    // loadEntries gave it), and what its side file holds. Never throws.
    template <class T>
    size_t unreadableCount(const std::optional<Entries<T>>& loaded, File file) const {
        return (loaded ? loaded->unreadable.size() : 0) + setAsideCount(file);
    }

    // For a rewrite of a record file, under its lock where it has one: its entries that decode, and in
    // `unreadable` what does not and the side file could not take (setAside), for saveEntries to write
    // back with the entries rather than lose it. An absent file gives nothing; one that is there but cannot
    // be read now throws PosixError(EIO), since rewriting it would lose it.
    template <class T>
    Entries<T> entriesForRewrite(File file) const {
        auto entries = loadEntries<T>(file);
        if (!entries) {
            if (presentButUnreadable(file)) throw PosixError(EIO);
            return {};
        }
        entries->unreadable = keptForRewrite(file, std::move(entries->unreadable));
        return std::move(*entries);
    }

    // What a rewrite of the record file writes back of `unreadable` (what of it could not be read, as
    // loadEntries gave it): nothing once its side file took them (setAside), else all of them.
    std::vector<Json> keptForRewrite(File file, std::vector<Json> unreadable) const {
        if (!unreadable.empty() && setAside(file, unreadable)) unreadable.clear();
        return unreadable;
    }

    // Writes the record file: the elements `kept` (what could not be read and had nowhere else to go), then
    // `entries`. Throws as save does, and PosixError(EFBIG) when the file would be too large to be read
    // again.
    template <class T>
    void saveEntries(const std::vector<T>& entries, const std::vector<Json>& kept, File file) const {
        std::string bytes = entriesBytes(entries, kept);
        if (bytes.size() > static_cast<size_t>(readLimit_)) throw PosixError(EFBIG);
        saveBytes(bytes, file);
    }

    // The same into the room reserveRewrite took for the file (which it names).
    template <class T>
    void saveEntries(const std::vector<T>& entries, const std::vector<Json>& kept,
                     AtomicFile::Reservation& room) const {
        std::string bytes = entriesBytes(entries, kept);
        if (bytes.size() > static_cast<size_t>(readLimit_)) throw PosixError(EFBIG);
        if (!isTrusted()) throw WritePermissionError();
        room.commit(bytes);
    }

    // Room in the data folder for a rewrite of the record file that adds about `addingBytes` to it, taken
    // now, before whatever the rewrite will record is done: a temporary file as large as the rewrite, with
    // its bytes written and flushed (AtomicFile::Reservation). Throws PosixError(EIO) when the file is
    // there but cannot be read, PosixError(EFBIG) when with what its side file cannot take it would be too
    // large to read, WritePermissionError when the folder is untrusted, and the write's PosixError (a full
    // file system, a folder that cannot be written to). Writes nothing else; call under the file's lock.
    template <class T>
    AtomicFile::Reservation reserveRewrite(File file, size_t addingBytes) const {
        if (!isTrusted()) throw WritePermissionError();
        auto entries = loadEntries<T>(file);
        if (!entries && presentButUnreadable(file)) throw PosixError(EIO);
        return reserveRewrite(file, entries ? *entries : Entries<T>{}, addingBytes);
    }

    // The same for a rewrite of `current` (the file as loadEntries gave it, its entries as they will be
    // written) that adds about `addingBytes`, without reading the file again.
    template <class T>
    AtomicFile::Reservation reserveRewrite(File file, const Entries<T>& current, size_t addingBytes) const {
        if (!isTrusted()) throw WritePermissionError();
        std::vector<Json> kept = current.unreadable.elements();
        if (!kept.empty() && sideFileWith(file, kept)) kept.clear();
        const std::string bytes = entriesBytes(current.decoded, kept);
        if (bytes.size() > static_cast<size_t>(readLimit_) ||
            addingBytes > static_cast<size_t>(readLimit_) - bytes.size())
            throw PosixError(EFBIG);
        return AtomicFile::Reservation(url(file), bytes, bytes.size() + addingBytes, 0600, durability(file));
    }

    // Removes the temporaries of the file and of its side file: for a record file that is only written
    // under its lock, and only by a caller holding it, so that what is there is a killed writer's.
    void removeTemporariesUnderLock(File file) const;

    // Adds `elements` to the file's side file, NAME.unreadable (a JSON array, mode 0600), where what could
    // not be read is kept for inspection before the file is rewritten without it; elements it holds already
    // are not added twice. False, changing nothing, when the side file cannot take them: it is there but
    // cannot be read or is no clean JSON array, it would grow too large to read, or the write fails.
    bool setAside(File file, const std::vector<Json>& elements) const;
    // The side file's path, and how many records it holds (0 when absent; 1 when it is there but cannot
    // be read). Never throws.
    std::string setAsideURL(File file) const { return url(file) + ".unreadable"; }
    size_t setAsideCount(File file) const;
    // The file is there (a regular file or anything else) but its bytes cannot be read under the rules
    // of load. Never throws.
    bool presentButUnreadable(File file) const;

    // Runs body() while holding the exclusive lock of `file` (its ".lock" companion) and returns its
    // result. Throws WritePermissionError, PosixError, or what the body throws. Blocks while another holder
    // has the lock; the body must not take the same file's lock.
    template <class Body>
    decltype(auto) withLock(File file, Body&& body) const {
        LockHandle handle(lockFile(file, std::nullopt));
        return std::forward<Body>(body)();
    }

    // withLock, waiting at most `limit` for another holder to let go (a zero limit tries once): throws
    // LockBusy when it did not, and the body does not run.
    template <class Body>
    decltype(auto) withLockWithin(File file, std::chrono::milliseconds limit, Body&& body) const {
        LockHandle handle(lockFile(file, limit));
        return std::forward<Body>(body)();
    }

    // Sets the modification time of the file's lock file to now: a holder of the lock marks how far it
    // got, for the next holder to read with lockStamp() when it was killed on the way. Nothing reads the
    // lock file's bytes. Best effort; call under the lock.
    void stampLock(File file) const;
    // Takes the mark away (the lock file's modification time goes to the start of 1970). Best effort;
    // call under the lock.
    void clearLockStamp(File file) const;
    // When the lock file was last marked, in seconds since 1970; nothing when it has no mark or cannot be
    // read.
    std::optional<double> lockStamp(File file) const;

    // A holder of the file's lock notes what it is in the middle of in a small file beside it (NAME.note),
    // for the next holder to find when it was killed on the way; clearing takes the note away. Best effort;
    // call under the lock.
    void setLockNote(File file, std::string_view text) const;
    void clearLockNote(File file) const;
    // The note a holder left, or nothing.
    std::optional<std::string> lockNote(File file) const;

    // Deletes the file and its side file of elements set aside. True when the file is gone afterwards (a
    // missing file counts), false when the folder is untrusted or the delete failed.
    bool remove(File file) const;

    // The file's modification time in seconds since 1970, or nothing.
    std::optional<double> modificationDate(File file) const;

    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
    };

    // The file's bytes and identity, under the read rules of load.
    std::optional<std::string> readBytes(File file, FileIdentity& identity) const;

  private:
    // Decodes the elements of a record file as they are found; keeps what does not decode.
    template <class T>
    class Decoder final : public SalvagedArray::Finds {
      public:
        Decoder(std::string_view bytes, std::shared_ptr<const std::string> owner, Entries<T>& entries)
            : bytes_(bytes), owner_(std::move(owner)), entries_(entries) {}
        void parsed(Json& element, SalvagedArray::Span span) override {
            try {
                entries_.decoded.push_back(element.template get<T>());
                return;
            } catch (const Json::exception&) {
            } catch (const DecodeError&) {
            }
            other(span);
        }
        void other(SalvagedArray::Span span) override { unreadable().addElement(span); }
        void damaged(SalvagedArray::Span span) override { unreadable().addDamage(span); }

      private:
        UnreadableRecords& unreadable() {
            if (!entries_.unreadable.standsInBytes())
                entries_.unreadable.standIn(owner_ ? owner_ : std::make_shared<const std::string>(bytes_));
            return entries_.unreadable;
        }
        std::string_view bytes_;
        std::shared_ptr<const std::string> owner_;
        Entries<T>& entries_;
    };

    class LockHandle {
      public:
        explicit LockHandle(int fd) : fd_(fd) {}
        ~LockHandle();
        LockHandle(const LockHandle&) = delete;
        LockHandle& operator=(const LockHandle&) = delete;

      private:
        int fd_;
    };

    struct Adopted {};
    Store(std::string directory, Adopted);

    int lockFile(File file, std::optional<std::chrono::milliseconds> limit) const;
    static AtomicFile::Durability durability(File file);
    std::optional<std::string> readPath(const std::string& path, FileIdentity& identity) const;
    void moveAside(File file, const FileIdentity& identity) const;
    // The side file's new bytes with `elements` added, or nothing when it cannot take them.
    std::optional<std::string> sideFileWith(File file, const std::vector<Json>& elements) const;

    template <class T>
    static std::string entriesBytes(const std::vector<T>& entries, const std::vector<Json>& kept) {
        Json all = Json::array();
        for (const Json& element : kept) all.push_back(element);
        for (const T& entry : entries) all.push_back(Json(entry));
        return json::dump(all);
    }

    std::string directory_;
    int createError_ = 0;  // why making the folder failed, when it did
    int64_t readLimit_ = kMaxReadBytes;
};

template <>
struct RawValues<Store::File> {
    static constexpr std::array<std::pair<Store::File, std::string_view>, 9> table = {{
        {Store::File::report, "report.json"},
        {Store::File::history, "history.json"},
        {Store::File::snapshot, "snapshot.json"},
        {Store::File::keep, "keep.json"},
        {Store::File::journal, "trash-journal.json"},
        {Store::File::timings, "timings.json"},
        {Store::File::notifications, "notification-state.json"},
        {Store::File::folderHistory, "folder-history.json"},
        {Store::File::lock, "scan.lock"},
    }};
};

}  // namespace corvalen
