// The one gateway to the data folder: named JSON files written atomically with mode 0600, read only when
// they are regular files up to 256 MiB, moved aside when they do not decode, and locked between processes
// through companion ".lock" files. Used only while the folder is a real directory owned by the user.
// A Store holds no open files; any thread.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/atomic_file.h"
#include "support/error.h"
#include "support/json_coding.h"
#include "support/raw_values.h"

namespace corvalen {

// A data folder that cannot be used; what() says why and names the folder.
class DataFolderError final : public Error {
  public:
    using Error::Error;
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
    // The folder is a directory (not a link) owned by the current user; checked on every use.
    bool isTrusted() const;
    // Why the folder is not trusted, in the user's words and naming the folder (a symbolic link, not a
    // folder, not made, not owned by the user), or nothing when it is trusted. Reads the folder's status.
    std::optional<std::string> trustProblem() const;
    // Why nothing can be written into the folder now (no write access, a read-only file system), naming
    // the folder, or nothing when it can be.
    std::optional<std::string> writeProblem() const;
    std::string url(File file) const;

    // Removes the temporary files (NAME.tmp-PID-RANDOM of the store's own files) that writers which no
    // longer run left behind when they were killed mid-write. Never fails; for a trusted folder only.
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

    // A file holding a JSON array, decoded element by element: the elements that decode, in order, and the
    // raw elements that do not. Nothing when the file is untrusted, missing, not regular, too large,
    // unreadable or not a JSON array (the last is moved aside, as by load). Never throws.
    template <class T>
    struct Entries {
        std::vector<T> decoded;
        std::vector<Json> unreadable;
    };
    template <class T>
    std::optional<Entries<T>> loadEntries(File file) const {
        FileIdentity identity;
        auto bytes = readBytes(file, identity);
        if (!bytes) return std::nullopt;
        try {
            Json all = json::parse(*bytes);
            if (all.is_array()) {
                Entries<T> entries;
                entries.decoded.reserve(all.size());
                for (Json& element : all) {
                    try {
                        entries.decoded.push_back(element.template get<T>());
                    } catch (const Json::exception&) {
                        entries.unreadable.push_back(std::move(element));
                    } catch (const DecodeError&) {
                        entries.unreadable.push_back(std::move(element));
                    }
                }
                return entries;
            }
        } catch (const Json::exception&) {
        } catch (const DecodeError&) {
        }
        moveAside(file, identity);
        return std::nullopt;
    }

    // For a rewrite of an array file: its decodable elements, after the others have been added to its
    // side file (setAside). An absent file or one moved aside gives nothing to keep; one that is there
    // but cannot be read now (an I/O error, over the limit) throws PosixError(EIO), since rewriting it
    // would lose it. Call under the file's lock where it has one.
    template <class T>
    std::vector<T> entriesForRewrite(File file) const {
        if (auto entries = loadEntries<T>(file)) {
            if (!entries->unreadable.empty()) setAside(file, entries->unreadable);
            return std::move(entries->decoded);
        }
        if (presentButUnreadable(file)) throw PosixError(EIO);
        return {};
    }

    // Adds `elements` to the file's side file, NAME.unreadable (a JSON array, mode 0600), where elements
    // that did not decode are kept for inspection before the file is rewritten without them. Throws as
    // save does.
    void setAside(File file, const std::vector<Json>& elements) const;
    // The side file's path, and how many elements it holds (0 when absent or unreadable; never throws).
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
        LockHandle handle(lockFile(file));
        return std::forward<Body>(body)();
    }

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

    int lockFile(File file) const;
    std::optional<std::string> readPath(const std::string& path, FileIdentity& identity) const;
    void moveAside(File file, const FileIdentity& identity) const;

    std::string directory_;
    int createError_ = 0;  // why making the folder failed, when it did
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
