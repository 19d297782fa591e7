#include <gtest/gtest.h>

#include "fixtures/projections.h"
#include "fixtures/units.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "actions/system_trasher.h"
#include "actions/trash_info.h"
#include "actions/trash_service.h"
#include "fixtures/damaged_records.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "platform/syscalls.h"
#include "platform/utf8.h"
#include "rules/cleanup_item.h"
#include "support/saturating.h"

using namespace corvalen;
using namespace corvalen::testing;
using Origin = TrashService::Origin;

namespace {

constexpr double kUndoNow = 1'765'612'345.5;
using corvalen::testing::kDay;
const std::string kFolderChanged = "Original folder moved or was replaced";
const std::string kNotAllowed = "Original location isn't allowed";

std::string everyByte() {
    std::string bytes;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

JournalEntry entry(const std::string& batch, double date, int64_t size,
                   std::optional<std::string> label = {}) {
    return JournalEntry{"/h/" + batch, "/t/" + batch, size, date, batch, 1, 2, std::move(label)};
}

std::vector<std::string> batchIds(const std::vector<TrashBatch>& batches) {
    return corvalen::testing::projected(batches, &TrashBatch::id);
}

// `count` files moved into this home's Trash, each its own batch a second after the one before: their
// journal entries as a move records them, oldest first.
std::vector<JournalEntry> trashedItems(const TrashHome& home, size_t count) {
    SystemTrasher trasher(home.trashFolder());
    std::vector<JournalEntry> entries;
    for (size_t i = 0; i < count; ++i) {
        const std::string path = home / ("f" + std::to_string(i));
        writeFile(path, "item " + std::to_string(i));
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0);
        const auto trashed = trasher.trash(path);
        EXPECT_TRUE(trashed.has_value());
        entries.push_back(JournalEntry{path, trashed.value_or(""), 1, kUndoNow - 100 + static_cast<double>(i),
                                       "b" + std::to_string(i), static_cast<int64_t>(st.st_dev),
                                       static_cast<uint64_t>(st.st_ino), std::nullopt});
    }
    return entries;
}

// `date` as a .trashinfo writes it, in UTC and without the zone.
std::string utcWallClock(double date) {
    const time_t seconds = static_cast<time_t>(date);
    struct tm utc {};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

std::string percentEscapedEveryByte(const std::string& path) {
    std::string escaped;
    for (unsigned char c : path) {
        static constexpr char kHex[] = "0123456789abcdef";
        escaped += '%';
        escaped += kHex[c >> 4];
        escaped += kHex[c & 0xF];
    }
    return escaped;
}

std::vector<std::string> entryTexts(const std::vector<JournalEntry>& entries) {
    std::vector<std::string> texts;
    for (const JournalEntry& entry : entries) texts.push_back(json::dump(Json(entry)));
    return texts;
}

}  // namespace

TEST(TrashUndo, RestoresByteForByteAndForgetsTheBatch) {
    TrashHome home;
    writeFile(home / "work/blob.bin", everyByte());
    writeFile(home / "work/tree/a/b.txt", "deep");
    writeFile(home / "work/other.txt", "other batch");
    auto service = home.service();
    auto first = service.trash({{home / "work/blob.bin", 768}, {home / "work/tree", 4}}, Origin::userChoice,
                               std::nullopt, kUndoNow);
    auto second =
        service.trash({{home / "work/other.txt", 11}}, Origin::userChoice, "AI agent", kUndoNow + 1);
    ASSERT_EQ(first.moved.size(), 2u);
    ASSERT_EQ(second.moved.size(), 1u);

    auto result = service.undo(first.batch);
    EXPECT_EQ(result.restored, (std::vector<std::string>{home / "work/blob.bin", home / "work/tree"}));
    EXPECT_EQ(result.failed, std::vector<std::string>{});
    EXPECT_EQ(readFile(home / "work/blob.bin"), everyByte());
    EXPECT_EQ(readFile(home / "work/tree/a/b.txt"), "deep");
    EXPECT_EQ(home.trashedNames(), std::vector<std::string>{"other.txt"});
    EXPECT_EQ(home.infoNames(), std::vector<std::string>{"other.txt.trashinfo"});
    EXPECT_EQ(home.journal(), second.moved);

    // Nothing of that batch is left; an unknown id changes nothing either.
    EXPECT_EQ(service.undo(first.batch), TrashService::UndoResult{});
    EXPECT_EQ(service.undo("b0-unknown"), TrashService::UndoResult{});
    EXPECT_EQ(home.journal(), second.moved);
}

TEST(TrashUndo, EmptiedTrashDropsTheEntry) {
    TrashHome home;
    writeFile(home / "work/gone.txt", "x");
    writeFile(home / "work/kept.txt", "y");
    auto service = home.service();
    auto outcome = service.trash({{home / "work/gone.txt", 1}, {home / "work/kept.txt", 1}},
                                 Origin::userChoice, std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.moved.size(), 2u);
    ASSERT_EQ(::unlink(outcome.moved[0].trashedPath.c_str()), 0);
    EXPECT_EQ(service.restoreRefusal(outcome.moved[0]), "No longer in the Trash");

    auto result = service.undo(outcome.batch);
    EXPECT_EQ(result.failed, std::vector<std::string>{home / "work/gone.txt"});
    EXPECT_EQ(result.restored, std::vector<std::string>{home / "work/kept.txt"});
    EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
    EXPECT_EQ(service.undo(outcome.batch), TrashService::UndoResult{});
}

// A process that sees another Trash (another XDG_DATA_HOME, or its Trash not resolvable at the moment)
// cannot restore the item, but must not forget it: the process that sees it puts it back later.
TEST(TrashUndo, AnItemStillInATrashIsNeverForgotten) {
    TrashHome home;
    writeFile(home / "work/a.txt", "a");
    writeFile(home / "work/b.txt", "b");
    auto service = home.service();
    auto outcome = service.trash({{home / "work/a.txt", 1}, {home / "work/b.txt", 1}}, Origin::userChoice,
                                 std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.moved.size(), 2u);

    // b is emptied from the Trash meanwhile: that one is truly gone.
    ASSERT_EQ(::unlink(outcome.moved[1].trashedPath.c_str()), 0);
    std::vector<std::string> expectedFailures = {home / "work/a.txt", home / "work/b.txt"};
    for (const std::string& otherTrash : {home / "elsewhere/Trash", home / "missing/../Trash"}) {
        TrashService other(home.home(), home.store(), nullptr, nullptr, otherTrash);
        EXPECT_EQ(other.restoreRefusal(outcome.moved[0]), "Not in your Trash");
        EXPECT_EQ(other.undo(outcome.batch).failed, expectedFailures) << otherTrash;
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{outcome.moved[0]}) << otherTrash;
        expectedFailures = {home / "work/a.txt"};
    }

    auto result = service.undo(outcome.batch);
    EXPECT_EQ(result.restored, std::vector<std::string>{home / "work/a.txt"});
    EXPECT_EQ(readFile(home / "work/a.txt"), "a");
    EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
}

TEST(TrashUndo, OccupiedPlaceIsNeverOverwrittenAndTheEntryWaits) {
    TrashHome home;
    writeFile(home / "work/report.txt", "old report");
    auto service = home.service();
    auto outcome =
        service.trash({{home / "work/report.txt", 10}}, Origin::userChoice, std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.moved.size(), 1u);

    writeFile(home / "work/report.txt", "new report");
    EXPECT_EQ(service.restoreRefusal(outcome.moved[0]), "Something already exists at the original location");
    auto blocked = service.undo(outcome.batch);
    EXPECT_EQ(blocked.failed, std::vector<std::string>{home / "work/report.txt"});
    EXPECT_EQ(readFile(home / "work/report.txt"), "new report");
    EXPECT_EQ(home.journal(), outcome.moved);

    // A link at the place counts by what it points to; a dangling one still is never replaced.
    ::unlink((home / "work/report.txt").c_str());
    ASSERT_EQ(symlink("/nonexistent-target", (home / "work/report.txt").c_str()), 0);
    EXPECT_EQ(service.undo(outcome.batch).failed, std::vector<std::string>{home / "work/report.txt"});
    EXPECT_EQ(home.journal(), outcome.moved);

    ::unlink((home / "work/report.txt").c_str());
    auto later = service.undo(outcome.batch);
    EXPECT_EQ(later.restored, std::vector<std::string>{home / "work/report.txt"});
    EXPECT_EQ(readFile(home / "work/report.txt"), "old report");
    EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
}

TEST(TrashUndo, ReplacedParentFolderIsRefused) {
    TrashHome home;
    writeFile(home / "a/b/item", "precious");
    makeDirs(home / "elsewhere/b");
    auto service = home.service();
    auto outcome = service.trash({{home / "a/b/item", 8}}, Origin::userChoice, std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.moved.size(), 1u);

    ASSERT_EQ(::rename((home / "a/b").c_str(), (home / "a/b.moved").c_str()), 0);
    ASSERT_EQ(symlink((home / "elsewhere/b").c_str(), (home / "a/b").c_str()), 0);
    EXPECT_EQ(service.restoreRefusal(outcome.moved[0]), kFolderChanged);
    EXPECT_EQ(service.undo(outcome.batch).failed, std::vector<std::string>{home / "a/b/item"});
    EXPECT_EQ(folderEntries(home / "elsewhere/b"), std::vector<std::string>{});
    EXPECT_EQ(home.journal(), outcome.moved);

    // The folder is gone altogether: still waiting.
    ::unlink((home / "a/b").c_str());
    EXPECT_EQ(service.restoreRefusal(outcome.moved[0]), kFolderChanged);

    ASSERT_EQ(::rename((home / "a/b.moved").c_str(), (home / "a/b").c_str()), 0);
    EXPECT_EQ(service.undo(outcome.batch).restored, std::vector<std::string>{home / "a/b/item"});
    EXPECT_EQ(readFile(home / "a/b/item"), "precious");
}

TEST(TrashUndo, RestoreRefusalRules) {
    TrashHome home;
    writeFile(home / "work/item", "x");
    writeFile(home / "Library/Preferences/com.vendor.app.plist", "p");
    writeFile(home / "Library/Preferences/notes.txt", "n");
    auto service = home.service();
    auto outcome = service.trash({{home / "work/item", 1}}, Origin::userChoice, std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.moved.size(), 1u);
    const JournalEntry moved = outcome.moved[0];
    EXPECT_EQ(service.restoreRefusal(moved), std::nullopt);

    writeFile(home.trashFolder() + "/files/sub/deeper", "d");
    makeDirs(home / "links");
    ASSERT_EQ(symlink(home.trashFolder().c_str(), (home / "links/Trash").c_str()), 0);

    auto with = [&](std::string path, std::string trashed) {
        JournalEntry e = moved;
        e.path = std::move(path);
        e.trashedPath = std::move(trashed);
        return e;
    };
    const std::string files = home.trashFolder() + "/files/";
    JournalEntry noIdentity = moved;
    noIdentity.inode.reset();
    JournalEntry otherInode = moved;
    *otherInode.inode += 1;
    JournalEntry otherDevice = moved;
    *otherDevice.device += 1;

    struct Case {
        JournalEntry entry;
        std::optional<std::string> expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {with(moved.path, home / "work/elsewhere"), "Not in your Trash", "outside the Trash"},
        {with(moved.path, files + "sub/deeper"), "Not in your Trash", "not directly in files/"},
        {with(moved.path, home / "links/Trash/files/item"), "Not in your Trash", "through a link"},
        {with(moved.path, files), "Not in your Trash", "the folder itself"},
        {with(moved.path, files + ".."), "Not in your Trash", "dot-dot"},
        {with(moved.path, home.trashFolder() + "/info/item.trashinfo"), "Not in your Trash", "info/"},
        {with(moved.path, files + "absent"), "No longer in the Trash", "emptied"},
        {noIdentity, "A different item has that name in the Trash", "older entry without inode"},
        {otherInode, "A different item has that name in the Trash", "another inode"},
        {otherDevice, "A different item has that name in the Trash", "another device"},
        {with("/nonexistent-corvalen/item", moved.trashedPath), kNotAllowed, "outside home"},
        {with(home / "Documents", moved.trashedPath), kNotAllowed, "protected"},
        {with(home / "work/../item", moved.trashedPath), kNotAllowed, "dot-dot"},
        {with(home / ".ssh/id_rsa", moved.trashedPath), kNotAllowed, "personal data"},
        {with(home / ".mozilla/profile", moved.trashedPath), kNotAllowed, "Linux personal data"},
        {with(home / "Library/Preferences/other.txt", moved.trashedPath), kNotAllowed,
         "a preference folder item"},
        {with(home / "Library/Preferences/com.vendor.old.plist", moved.trashedPath), std::nullopt,
         "own plist"},
        {with(home / "missing/item", moved.trashedPath), kFolderChanged, "folder gone"},
        {with(home / "work//item", moved.trashedPath), kNotAllowed, "double slash"},
    };
    // Asked with the Trash describing the item as moved from the place the entry names.
    const auto refusal = [&](const JournalEntry& e) {
        writeFile(home.trashFolder() + "/info/item.trashinfo", TrashInfo::text(e.path, kUndoNow));
        return service.restoreRefusal(e);
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(c.entry), c.expected) << c.what;

    // An app bundle may go back to a system Applications folder (the home rule does not bind it); here no
    // such folder exists, so it is its folder that is missing.
    struct stat st {};
    if (::stat("/Applications", &st) != 0) {
        EXPECT_EQ(refusal(with("/Applications/Tool.app", moved.trashedPath)), kFolderChanged);
    }
    EXPECT_EQ(refusal(with("/Applications/Tool.app/Contents", moved.trashedPath)), kNotAllowed);
}

TEST(TrashUndo, AppsAndLeftoversGoBack) {
    TrashHome home;
    writeFile(home / "Applications/Tool.app/Contents/Info.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
              "<string>com.vendor.tool</string></dict></plist>");
    writeFile(home / "Library/Preferences/com.vendor.tool.plist", "prefs");
    auto service = home.service();
    auto outcome =
        service.trash({{home / "Applications/Tool.app", 100, Origin::application},
                       {home / "Library/Preferences/com.vendor.tool.plist", 5, Origin::appLeftover}},
                      std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.failed, std::vector<TrashFailure>{});
    auto result = service.undo(outcome.batch);
    EXPECT_EQ(result.restored.size(), 2u);
    EXPECT_EQ(readFile(home / "Library/Preferences/com.vendor.tool.plist"), "prefs");
    EXPECT_TRUE(exists(home / "Applications/Tool.app/Contents/Info.plist"));
}

TEST(TrashUndo, FailuresOfTheLockAndTheWrite) {
    TrashHome home;
    writeFile(home / "work/a", "a");
    writeFile(home / "work/b", "b");
    auto service = home.service();
    auto outcome = service.trash({{home / "work/a", 1}, {home / "work/b", 1}}, Origin::userChoice,
                                 std::nullopt, kUndoNow);
    ASSERT_EQ(outcome.moved.size(), 2u);

    // The final write fails: the restores stay done and are reported; the journal still lists them.
    {
        platform::Syscalls calls = platform::realSyscalls();
        calls.rename = [](const char*, const char*) { return errno = EIO, -1; };
        platform::ScopedSyscalls scoped(calls);
        auto result = service.undo(outcome.batch);
        EXPECT_EQ(result.restored, (std::vector<std::string>{home / "work/a", home / "work/b"}));
    }
    EXPECT_EQ(readFile(home / "work/a"), "a");
    EXPECT_EQ(home.journal(), outcome.moved);
    // A later Undo finds them back in their places, answers them as put back and forgets them.
    auto later = service.undo(outcome.batch);
    EXPECT_EQ(later, (TrashService::UndoResult{{home / "work/a", home / "work/b"}, {}, {}, std::nullopt}));
    EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
    EXPECT_EQ(readFile(home / "work/a"), "a");

    // An untrusted data folder: nothing is restored.
    auto again = service.trash({{home / "work/a", 1}}, Origin::userChoice, std::nullopt, kUndoNow);
    ASSERT_EQ(again.moved.size(), 1u);
    std::string data = home.store().directory();
    ASSERT_EQ(::rename(data.c_str(), (data + ".real").c_str()), 0);
    ASSERT_EQ(symlink((data + ".real").c_str(), data.c_str()), 0);
    const auto untrusted = service.undo(again.batch);
    EXPECT_EQ(untrusted.restored, std::vector<std::string>{});
    EXPECT_EQ(untrusted.failed, std::vector<std::string>{});
    ASSERT_TRUE(untrusted.error.has_value());
    EXPECT_EQ(untrusted.error->filled(),
              "Nothing was put back \u2014 the Undo journal in " + data +
                  " can't be changed (The Corvalen data folder is a symbolic link: " + data + ")");
    EXPECT_FALSE(exists(home / "work/a"));
    EXPECT_EQ(service.batches(3650, kUndoNow), std::vector<TrashBatch>{});
}

// Nothing goes back unless the journal can then be rewritten without it: with a full data folder (ENOSPC),
// one that cannot be written to (EACCES), a read-only one (EROFS) or a lock that cannot be taken, Undo says
// why, naming the data folder, and every item stays in the Trash with its record, leaving no temporary;
// once the folder can be written again, the same Undo puts them back. Before, a full folder put the items
// back and kept their entries (the next Undo answered for them again), and a read-only one answered with
// two empty lists.
TEST(TrashUndo, NothingGoesBackUnlessTheJournalCanBeChanged) {
    enum Call { none, create, write, flush };
    static Call failing;
    static int error;
    static int journalFd;
    const auto isJournalTemporary = [](const char* path) {
        return std::string_view(path).find("trash-journal.json.tmp-") != std::string_view::npos;
    };
    static bool (*temporary)(const char*) = +isJournalTemporary;
    platform::Syscalls calls = platform::realSyscalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        if (temporary(path) && failing == create) return errno = error, -1;
        const int fd = ::open(path, flags, mode);
        if (temporary(path)) journalFd = fd;
        return fd;
    };
    calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
        if (fd == journalFd && failing == write) return errno = error, -1;
        return ::write(fd, bytes, count);
    };
    calls.fsync = [](int fd) {
        if (fd == journalFd && failing == flush) return errno = error, -1;
        return ::fsync(fd);
    };
    struct Case {
        const char* name;
        Call call;
        int error;
        bool lockInTheWay;
    };
    const std::vector<Case> cases = {
        {"a full data folder", write, ENOSPC, false},
        {"full at the flush", flush, ENOSPC, false},
        {"no write access", create, EACCES, false},
        {"a read-only data folder", create, EROFS, false},
        {"a folder where the lock file goes", none, EISDIR, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home;
        writeFile(home / "work/a", "a");
        writeFile(home / "work/b/inside", "b");
        const TrashService service = home.service();
        const auto outcome = service.trash({{home / "work/a", 1}, {home / "work/b", 1}}, Origin::userChoice,
                                           std::nullopt, kUndoNow);
        ASSERT_EQ(outcome.moved.size(), 2u);
        const std::string journal = readFile(home.store().url(Store::File::journal));
        const std::string lock = home.store().url(Store::File::journal) + ".lock";
        if (c.lockInTheWay) {
            ASSERT_EQ(::unlink(lock.c_str()), 0);
            makeDirs(lock + "/in-the-way");
        }
        const auto dataFolder = folderEntries(home.store().directory());

        failing = c.call;
        error = c.error;
        journalFd = -1;
        TrashService::UndoResult result;
        {
            platform::ScopedSyscalls scoped(calls);
            result = service.undo(outcome.batch);
        }
        failing = none;
        EXPECT_EQ(result.restored, std::vector<std::string>{});
        EXPECT_EQ(result.failed, std::vector<std::string>{});
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->filled(), "Nothing was put back \u2014 the Undo journal in " +
                                              home.store().directory() + " can't be changed (" +
                                              systemErrorText(c.error) + ")");
        EXPECT_FALSE(exists(home / "work/a"));
        EXPECT_FALSE(exists(home / "work/b"));
        EXPECT_EQ(home.trashedNames(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(readFile(home.store().url(Store::File::journal)), journal);
        EXPECT_EQ(folderEntries(home.store().directory()), dataFolder);

        if (c.lockInTheWay) {
            std::system(("rm -rf '" + lock + "'").c_str());
        }
        const auto again = service.undo(outcome.batch);
        EXPECT_EQ(again.error, std::nullopt);
        EXPECT_EQ(again.restored, (std::vector<std::string>{home / "work/a", home / "work/b"}));
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
        EXPECT_EQ(readFile(home / "work/b/inside"), "b");
    }
}

// Junk that opens an array before the first, a middle or the last entry of a journal costs no batch:
// every batch is listed, the newest first (what an Undo without a batch puts back), the junk counts as
// what it costs, and every batch undoes, before and after the journal is rewritten.
TEST(TrashUndo, JunkThatOpensAnArrayCostsNoBatch) {
    for (const OpeningJunk& junk : openingJunk()) {
        for (size_t before : {size_t{0}, size_t{6}, size_t{11}, size_t{12}}) {
            SCOPED_TRACE(std::string(junk.name) + " before entry " + std::to_string(before));
            TrashHome home;
            const std::vector<JournalEntry> entries = trashedItems(home, 12);
            writeFile(home.store().url(Store::File::journal),
                      arrayWithJunk(entryTexts(entries), before, junk.bytes));
            const TrashService service = home.service();

            const auto batches = service.batches(3650, kUndoNow);
            ASSERT_EQ(batches.size(), entries.size());
            EXPECT_EQ(batches.front().id, entries.back().batch);
            EXPECT_EQ(service.unreadableRecords(), junk.cost);
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
                EXPECT_EQ(service.undo(entry->batch).restored, std::vector<std::string>{entry->path});
            EXPECT_EQ(service.batches(3650, kUndoNow), std::vector<TrashBatch>{});
            EXPECT_EQ(service.unreadableRecords(), junk.cost);
        }
    }
}

// An Undo that puts nothing back and drops nothing (no such batch, every item refused) leaves the journal
// as it is, byte for byte: its byte-order mark, its damage in place and no side file made.
TEST(TrashUndo, ARefusalWritesNothing) {
    TrashHome home;
    const std::vector<JournalEntry> entries = trashedItems(home, 2);
    const std::string journal = home.store().url(Store::File::journal);
    const std::string bytes =
        "\xEF\xBB\xBF[" + json::dump(Json(entries[0])) + ",{cut\x01," + json::dump(Json(entries[1])) + "]";
    writeFile(journal, bytes);
    const TrashService service = home.service();

    EXPECT_EQ(service.undo("b0-nothing"), TrashService::UndoResult{});
    EXPECT_EQ(readFile(journal), bytes);
    writeFile(entries[0].path, "newer");
    EXPECT_EQ(service.undo(entries[0].batch).failed, std::vector<std::string>{entries[0].path});
    EXPECT_EQ(readFile(journal), bytes);
    EXPECT_EQ(folderEntries(home.store().directory()),
              (std::vector<std::string>{"trash-journal.json", "trash-journal.json.lock"}));

    // An Undo that puts something back rewrites it, and keeps the damage aside exactly.
    ASSERT_EQ(::unlink(entries[0].path.c_str()), 0);
    EXPECT_EQ(service.undo(entries[0].batch).restored, std::vector<std::string>{entries[0].path});
    EXPECT_EQ(home.journal(), std::vector<JournalEntry>{entries[1]});
    const Json kept = Json::parse(readFile(home.store().setAsideURL(Store::File::journal)));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(json::bytes(kept[0], "unreadable"), "{cut\x01");
}

TEST(TrashBatches, WindowGroupingAndOrder) {
    TrashHome home;
    auto service = home.service();
    EXPECT_EQ(service.batches(30, kUndoNow), std::vector<TrashBatch>{});

    std::vector<JournalEntry> journal = {
        entry("b40", kUndoNow - 40 * kDay, 1),
        entry("b10", kUndoNow - 10 * kDay, 2, "Zadiridur"),
        entry("edge", kUndoNow - 30 * kDay, 3),
        entry("early", kUndoNow - 30 * kDay - 1, 4),
        entry("b1", kUndoNow - 1 * kDay, kInt64Max, "AI agent"),
        entry("b10", kUndoNow - 10 * kDay, 5, "Zadiridur"),
        entry("b1", kUndoNow - 1 * kDay, 1, "AI agent"),
    };
    journal[5].path = "/h/b10-second";
    home.store().save(journal, Store::File::journal);

    auto month = service.batches(30, kUndoNow);
    EXPECT_EQ(batchIds(month), (std::vector<std::string>{"b1", "b10", "edge"}));
    ASSERT_EQ(month.size(), 3u);
    EXPECT_EQ(month[0].size, kInt64Max);
    EXPECT_EQ(month[0].label(), "AI agent");
    EXPECT_EQ(month[1].entries.size(), 2u);
    EXPECT_EQ(month[1].entries[1].path, "/h/b10-second");
    EXPECT_EQ(month[1].size, 7);
    EXPECT_EQ(month[1].date, kUndoNow - 10 * kDay);
    EXPECT_EQ(month[1].label(), "Zadiridur");
    EXPECT_EQ(month[2].label(), std::nullopt);
    EXPECT_EQ(batchIds(service.batches(3650, kUndoNow)),
              (std::vector<std::string>{"b1", "b10", "edge", "early", "b40"}));
    EXPECT_EQ(batchIds(service.batches(0, kUndoNow)), std::vector<std::string>{});
    EXPECT_EQ(TrashBatch{}.label(), std::nullopt);

    // An undecodable journal lists nothing.
    writeFile(home.store().url(Store::File::journal), "{");
    EXPECT_EQ(service.batches(3650, kUndoNow), std::vector<TrashBatch>{});
}

// A name that is not UTF-8 keeps its real bytes from the report through the move, the journal and Undo.
TEST(TrashUndo, NamesThatAreNotUtf8KeepTheirBytes) {
    TrashHome home;
    const std::string path = home / std::string(".cache/bad\xFFname");
    writeFile(path + "/blob", "cached");
    home.recognised->insert(path);

    CleanupItem item;
    item.path = path;
    item.project = home / std::string("code/caf\xE9");
    item.title = "Cache";
    const Json stored = json::parse(json::dump(Json(item)));
    EXPECT_EQ(stored["path"], platform::repairedUtf8(path));  // readers that want text get text
    EXPECT_EQ(stored.get<CleanupItem>(), item);
    // A report written before the bytes were kept still reads.
    Json old = stored;
    old.erase("pathBytes");
    EXPECT_EQ(old.get<CleanupItem>().path, platform::repairedUtf8(path));

    auto service = home.service();
    const TrashOutcome moved = service.trash({{path, 6}}, Origin::suggestion, std::nullopt, kUndoNow);
    ASSERT_EQ(moved.moved.size(), 1u) << (moved.failed.empty() ? "" : moved.failed[0].reason);
    EXPECT_FALSE(exists(path));
    ASSERT_EQ(home.journal().size(), 1u);
    EXPECT_EQ(home.journal()[0].path, path);
    EXPECT_EQ(service.undo(moved.batch).restored, std::vector<std::string>{path});
    EXPECT_EQ(readFile(path + "/blob"), "cached");
}

// Undo puts back only the item it moved. Once the Trash is emptied, the item's inode number is free, and the
// file system gives it to the next new file: the user's own file that another program puts in the Trash
// later has the entry's device and inode. An item whose .trashinfo names another place or an earlier date,
// or that has no trash information at all, is not the one moved: it stays in the Trash, Undo counts it as
// no longer there and forgets the entry. One the Trash describes as moved from the entry's place no earlier
// than the entry goes back, whatever time zone wrote its date and however its path is escaped.
TEST(TrashUndo, OnlyTheItemMovedFromItsPlaceGoesBack) {
    static constexpr const char* kUsersFile = "the user's new file after the Trash was emptied";
    using Plant = std::function<void(const TrashHome&, const JournalEntry&)>;
    const auto infoOf = [](const TrashHome& home) { return home.trashFolder() + "/info/blob.bin.trashinfo"; };
    const auto fitting = [](const JournalEntry& entry) {
        return "[Trash Info]\nPath=" + entry.path + "\nDeletionDate=" + utcWallClock(entry.date) + "\n";
    };
    // The Trash emptied, and the user's own new blob in Downloads put in the Trash by another program: where
    // the file system hands the freed inode number to the next new file (ext4 does at once), it has the
    // entry's device and inode.
    const Plant usersFile = [](const TrashHome& home, const JournalEntry& entry) {
        ASSERT_EQ(::unlink(entry.trashedPath.c_str()), 0);
        ASSERT_EQ(::unlink((home.trashFolder() + "/info/blob.bin.trashinfo").c_str()), 0);
        std::string made;
        for (int attempt = 0; attempt < 64 && made.empty(); ++attempt) {
            const std::string file = home / (".cache/new" + std::to_string(attempt));
            writeFile(file, "the user's");
            struct stat st {};
            if (::lstat(file.c_str(), &st) == 0 && st.st_ino == *entry.inode) made = file;
        }
        makeDirs(home / "Downloads");
        if (made.empty()) writeFile(made = home / ".cache/made", "the user's");
        ASSERT_EQ(::rename(made.c_str(), (home / "Downloads/blob.bin").c_str()), 0);
        ASSERT_EQ(SystemTrasher(home.trashFolder()).trash(home / "Downloads/blob.bin"), entry.trashedPath);
    };
    // The user put the item back into Downloads with the file manager and deleted it from there again.
    const Plant putBackElsewhere = [](const TrashHome& home, const JournalEntry& entry) {
        makeDirs(home / "Downloads");
        ASSERT_EQ(::rename(entry.trashedPath.c_str(), (home / "Downloads/blob.bin").c_str()), 0);
        ASSERT_EQ(::unlink((home.trashFolder() + "/info/blob.bin.trashinfo").c_str()), 0);
        ASSERT_EQ(SystemTrasher(home.trashFolder()).trash(home / "Downloads/blob.bin"), entry.trashedPath);
    };
    struct Case {
        const char* name;
        Plant plant;
        bool ours;
    };
    const std::vector<Case> cases = {
        {kUsersFile, usersFile, false},
        {"the item put back elsewhere and deleted from there", putBackElsewhere, false},
        {"its .trashinfo naming another place", Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), TrashInfo::text(home / "Downloads/blob.bin", entry.date + 60));
         }),
         false},
        {"its .trashinfo dated days before the move",
         Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), "[Trash Info]\nPath=" + entry.path +
                                         "\nDeletionDate=" + utcWallClock(entry.date - 3 * kDay) + "\n");
         }),
         false},
        {"a date that is none", Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home),
                       "[Trash Info]\nPath=" + entry.path + "\nDeletionDate=2026-02-30T10:00:00\n");
         }),
         false},
        {"its .trashinfo a link to one that fits",
         Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(home / "elsewhere.trashinfo", fitting(entry));
             ::unlink(infoOf(home).c_str());
             ASSERT_EQ(::symlink((home / "elsewhere.trashinfo").c_str(), infoOf(home).c_str()), 0);
         }),
         false},
        {"its .trashinfo larger than any", Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), fitting(entry) + "# " + std::string(70'000, 'x') + "\n");
         }),
         false},
        {"another group first", Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), "[Desktop Entry]\nName=x\n" + fitting(entry));
         }),
         false},
        {"no .trashinfo", Plant([=](const TrashHome& home, const JournalEntry&) {
             ASSERT_EQ(::unlink(infoOf(home).c_str()), 0);
         }),
         false},
        {"dated in a zone ten hours west of UTC",
         Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), "[Trash Info]\nPath=" + entry.path +
                                         "\nDeletionDate=" + utcWallClock(entry.date - 10 * 3600) + "\n");
         }),
         true},
        {"dated with its zone", Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), "[Trash Info]\r\nPath = " + entry.path + "\r\nDeletionDate = " +
                                         utcWallClock(entry.date + 2 * 3600) + ".25+02:00\r\n");
         }),
         true},
        {"every byte of its path escaped", Plant([=](const TrashHome& home, const JournalEntry& entry) {
             writeFile(infoOf(home), "[Trash Info]\nPath=" + percentEscapedEveryByte(entry.path) +
                                         "\nPath=/else\nDeletionDate=" + utcWallClock(entry.date) + "\n");
         }),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home;
        writeFile(home / ".cache/blob.bin", "cached");
        // Dated as moves are, by the clock: the dates the Trash writes are compared with it.
        const TrashService service = home.service();
        const auto moved = service.trash({{home / ".cache/blob.bin", 6}}, Origin::userChoice, std::nullopt,
                                         static_cast<double>(::time(nullptr)));
        ASSERT_EQ(moved.moved.size(), 1u);
        const JournalEntry entry = moved.moved[0];
        c.plant(home, entry);
        if (::testing::Test::HasFatalFailure()) return;
        const std::string inTrash = readFile(entry.trashedPath);

        const auto result = service.undo(entry.batch);
        EXPECT_EQ(result.error, std::nullopt);
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
        if (c.ours) {
            EXPECT_EQ(result.restored, std::vector<std::string>{entry.path});
            EXPECT_EQ(readFile(entry.path), "cached");
            EXPECT_EQ(home.trashedNames(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(result.restored, std::vector<std::string>{});
        EXPECT_EQ(result.failed, std::vector<std::string>{entry.path});
        EXPECT_FALSE(exists(entry.path));
        EXPECT_EQ(readFile(entry.trashedPath), inTrash);
        struct stat st {};
        if (::lstat(entry.trashedPath.c_str(), &st) != 0) continue;
        // A file system that never gives an inode number again gave the user's file another one; one that
        // does gave it another birth, where it keeps one.
        const bool anotherBirth = (entry.born || entry.generation) && c.name == std::string_view(kUsersFile);
        EXPECT_EQ(service.restoreRefusal(entry), st.st_ino != *entry.inode
                                                     ? "A different item has that name in the Trash"
                                                 : anotherBirth ? std::string(TrashService::kNotOurs)
                                                                : "No longer in the Trash");
    }
}

// A file name may hold quotes and backslashes, which the journal writes escaped; reading the journal (which
// judges an entry by its bytes before it parses it) finds every entry, and Undo puts each back.
TEST(TrashUndo, NamesWithQuotesAndBackslashesReadAndGoBack) {
    const std::vector<std::string> names = {
        "say \"hi\"", "back\\slash", "ends with \\", "\\\"", "\"", "\\\\\"x\\", "a\",\"size\":1,\"b\":\"",
    };
    TrashHome home;
    std::vector<TrashService::Item> items;
    for (size_t i = 0; i < names.size(); ++i) {
        writeFile(home / ("work/" + names[i]), std::to_string(i));
        items.push_back({home / ("work/" + names[i]), 1, Origin::userChoice});
    }
    const TrashService service = home.service();
    const auto moved = service.trash(items, std::nullopt, kUndoNow);
    ASSERT_EQ(moved.moved.size(), names.size());
    EXPECT_EQ(home.journal(), moved.moved);
    EXPECT_EQ(service.unreadableRecords(), 0u);
    const auto batches = service.batches(3650, kUndoNow);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].entries, moved.moved);

    const auto result = service.undo(moved.batch);
    EXPECT_EQ(result.failed, std::vector<std::string>{});
    EXPECT_EQ(result.restored.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(readFile(home / ("work/" + names[i])), std::to_string(i));
    EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
}

// Another process changing the journal (here the test, holding its lock through a descriptor of its own)
// makes a move and an Undo wait at most their limit and then give up, saying why: nothing moves, nothing
// goes back, the journal stays as it was. The batches are still listed. Once the lock is free, both work.
TEST(TrashService, AMoveAndAnUndoGiveUpWhileAnotherChangesTheJournal) {
    TrashHome home;
    writeFile(home / "work/a", "a");
    writeFile(home / "work/b", "b");
    const TrashService service = home.service().waitingAtMost(std::chrono::milliseconds(50));
    const auto first = service.trash({{home / "work/a", 1}}, Origin::userChoice, std::nullopt, kUndoNow);
    ASSERT_EQ(first.moved.size(), 1u);
    const std::string journal = readFile(home.store().url(Store::File::journal));

    const int held = ::open((home.store().url(Store::File::journal) + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto blocked =
        service.trash({{home / "work/b", 1}}, Origin::userChoice, std::nullopt, kUndoNow + 1);
    EXPECT_EQ(blocked.moved, std::vector<JournalEntry>{});
    EXPECT_EQ(
        blocked.failed,
        (std::vector<TrashFailure>{
            {home / "work/b",
             "Not moved \u2014 another Corvalen is changing the Undo journal. Try again in a moment."}}));
    const auto waiting = service.undo(first.batch);
    EXPECT_EQ(waiting.restored, std::vector<std::string>{});
    EXPECT_EQ(waiting.failed, std::vector<std::string>{});
    ASSERT_TRUE(waiting.error.has_value());
    EXPECT_EQ(
        waiting.error->filled(),
        "Nothing was put back \u2014 another Corvalen is changing the Undo journal. Try again in a moment.");
    EXPECT_EQ(readFile(home / "work/b"), "b");
    EXPECT_FALSE(exists(home / "work/a"));
    EXPECT_EQ(home.trashedNames(), std::vector<std::string>{"a"});
    EXPECT_EQ(readFile(home.store().url(Store::File::journal)), journal);
    EXPECT_EQ(service.batches(3650, kUndoNow + 2).size(), 1u);

    ::close(held);
    EXPECT_EQ(
        service.trash({{home / "work/b", 1}}, Origin::userChoice, std::nullopt, kUndoNow + 1).moved.size(),
        1u);
    EXPECT_EQ(service.undo(first.batch).restored, std::vector<std::string>{home / "work/a"});
}

// Emptied from the Trash, the item's inode number went to a file remade at the same place, which the user
// then deleted too: the Trash holds it under the same name, with the entry's device and inode and a
// .trashinfo that fits. The birth the move recorded (its birth time, or where the file system keeps none,
// its inode's generation; the system's answers set here through the seam) tells it from the item moved:
// Undo leaves it in the Trash and says it is no longer Corvalen's. An entry of the previous release,
// without a birth, keeps the rule of the place and the date; a birth that cannot be read now puts nothing
// back and forgets nothing.
TEST(TrashUndo, AnItemBornAfterTheMoveIsNotPutBack) {
    enum class Recorded { birthTime, generation, nothing };
    enum class Later { same, other, unreadable };
    struct Case {
        const char* name;
        Recorded recorded;
        Later later;
        bool restored;
    };
    static bool hasBirthTime;
    static int64_t birthSeconds;
    static unsigned generationNumber;
    static bool unreadable;
    platform::Syscalls calls = platform::realSyscalls();
    calls.statx = [](int folder, const char* path, int flags, unsigned mask, struct statx* status) {
        if (unreadable) return errno = EIO, -1;
        const int result = platform::realSyscalls().statx(folder, path, flags, mask, status);
        if (result != 0) return result;
        status->stx_mask &= ~unsigned{STATX_BTIME};
        if (hasBirthTime) {
            status->stx_mask |= STATX_BTIME;
            status->stx_btime = {birthSeconds, 250, 0};
        }
        return result;
    };
    calls.generation = [](int, unsigned* number) { return *number = generationNumber, 0; };
    platform::ScopedSyscalls scoped(calls);

    const std::vector<Case> cases = {
        {"its birth time", Recorded::birthTime, Later::same, true},
        {"another birth time", Recorded::birthTime, Later::other, false},
        {"its generation", Recorded::generation, Later::same, true},
        {"another generation", Recorded::generation, Later::other, false},
        {"the previous release's entry", Recorded::nothing, Later::other, true},
        {"a birth that cannot be read now", Recorded::birthTime, Later::unreadable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home;
        hasBirthTime = c.recorded == Recorded::birthTime;
        birthSeconds = 1'700'000'000;
        generationNumber = 7;
        unreadable = false;
        writeFile(home / ".cache/blob.bin", "cached");
        const TrashService service = home.service();
        const auto moved = service.trash({{home / ".cache/blob.bin", 6}}, Origin::userChoice, std::nullopt,
                                         static_cast<double>(::time(nullptr)));
        ASSERT_EQ(moved.moved.size(), 1u);
        JournalEntry entry = moved.moved[0];
        switch (c.recorded) {
            case Recorded::birthTime:
                EXPECT_EQ(entry.born, int64_t{1'700'000'000'000'000'250});
                EXPECT_EQ(entry.generation, std::nullopt);
                break;
            case Recorded::generation:
                EXPECT_EQ(entry.born, std::nullopt);
                EXPECT_EQ(entry.generation, 7u);
                break;
            case Recorded::nothing:
                entry.born.reset();
                entry.generation.reset();
                home.store().save(std::vector<JournalEntry>{entry}, Store::File::journal);
                break;
        }
        EXPECT_EQ(home.journal(), std::vector<JournalEntry>{entry});

        // The file remade at the same place, with the freed number, deleted a minute after the move.
        writeFile(entry.trashedPath, "the user's");
        writeFile(home.trashFolder() + "/info/blob.bin.trashinfo",
                  TrashInfo::text(entry.path, entry.date + 60));
        birthSeconds += c.later == Later::other ? 600 : 0;
        generationNumber += c.later == Later::other ? 1 : 0;
        unreadable = c.later == Later::unreadable;

        const auto result = service.undo(entry.batch);
        const auto refusal = service.restoreRefusal(entry);
        unreadable = false;
        EXPECT_EQ(result.error, std::nullopt);
        if (c.restored) {
            EXPECT_EQ(result, (TrashService::UndoResult{{entry.path}, {}, {}, std::nullopt}));
            EXPECT_EQ(readFile(entry.path), "the user's");
            EXPECT_EQ(home.journal(), std::vector<JournalEntry>{});
            continue;
        }
        const bool forgotten = c.later == Later::other;
        EXPECT_EQ(result.restored, std::vector<std::string>{});
        EXPECT_EQ(result.failed, std::vector<std::string>{entry.path});
        EXPECT_EQ(result.notOurs,
                  forgotten ? std::vector<std::string>{entry.path} : std::vector<std::string>{});
        EXPECT_FALSE(exists(entry.path));
        EXPECT_EQ(readFile(entry.trashedPath), "the user's");
        EXPECT_EQ(home.infoNames(), std::vector<std::string>{"blob.bin.trashinfo"});
        EXPECT_EQ(home.journal(), forgotten ? std::vector<JournalEntry>{} : std::vector<JournalEntry>{entry});
        EXPECT_EQ(refusal,
                  forgotten ? std::string(TrashService::kNotOurs)
                            : "Couldn't tell whether it's the item Corvalen moved \u2014 left in the Trash");
    }
}
