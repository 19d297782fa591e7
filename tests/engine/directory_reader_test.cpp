/*
 * Checks DirectoryReader by building real trees in temporary folders, listing them and comparing
 * the entries with what lstat says. Faults that a real kernel does not produce on demand come from
 * small functions passed to the reader as its bulk call; they write hand-made records into its
 * buffer or fail with a chosen errno. Those functions share the counter `calls`, which has to be
 * zero before each reader that uses them. The later tests take the helpers on their own: the
 * record walk, the mount table and its text parser, and the UTF-8 repair.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <stdexcept>

#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/temp_dir.h"
#include "platform/dirents.h"
#include "platform/mount_info.h"
#include "platform/utf8.h"
#include "scanning/directory_reader.h"
#include "scanning/mount_table.h"

namespace corvalen {
namespace {

using testing::FixtureTree;
using testing::TempDir;

// The pointer leads into `entries`, so it holds only while that vector lives and is not changed. A
// name that is absent gives nullptr, which callers assert on before using it.
const DirEntry* find(const std::vector<DirEntry>& entries, const std::string& name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const DirEntry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

// The entry `name`; the test fails (by an exception, never a null dereference) when there is none.
const DirEntry& found(const std::vector<DirEntry>& entries, const std::string& name) {
    // The reference is still one into the caller's vector. Calling this on a temporary list is
    // fine within one expression, but keeping the reference past that expression would leave it
    // dangling.
    return testing::found(find(entries, name), "entry " + name);
}

// Uses lstat rather than stat so that a symbolic link yields its own size and blocks. A failure is
// recorded without ending the test, and the caller then gets an all-zero struct.
struct stat lstatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Writes one getdents64 record into `out` and returns its length.
size_t record(char* out, uint64_t inode, unsigned char type, const std::string& name, uint16_t length) {
    // Zeroing first supplies the NUL after a short name, the padding, and the offset field at
    // bytes 8 to 15, which is not set below.
    std::memset(out, 0, length);
    std::memcpy(out, &inode, 8);
    std::memcpy(out + 16, &length, 2);
    out[18] = static_cast<char>(type);
    // The name starts at byte 19 and is cut to what the record can hold: a length of 24 leaves 5
    // bytes, and a name that fills them gets no NUL. `length` must be at least 19, or the unsigned
    // subtraction wraps around.
    std::memcpy(out + 19, name.data(), std::min<size_t>(name.size(), length - 19u));
    return length;
}

TEST(DirectoryReaderTest, EmptyFolderListsNothing) {
    TempDir dir;
    DirectoryReader reader;
    EXPECT_TRUE(reader.list(dir.path()).empty());
}

TEST(DirectoryReaderTest, EntriesCarryTheirOwnAttributes) {
    TempDir dir;
    FixtureTree tree(dir.path());
    tree.file("data.bin", 100000)
        .folder("sub")
        .file("sub/inner", 10)
        .symlink("data.bin", "link")
        .sparse("holes", 1 << 30);
    DirectoryReader reader;
    auto entries = reader.list(dir.path());
    // Four entries, not five: `sub/inner` lies one level down, and a listing covers a single
    // folder. The "." and ".." records are left out as well.
    ASSERT_EQ(entries.size(), 4u);

    const DirEntry* data = find(entries, "data.bin");
    ASSERT_NE(data, nullptr);
    struct stat st = lstatOf(tree / "data.bin");
    EXPECT_FALSE(data->isDirectory);
    EXPECT_EQ(data->logicalSize, 100000);
    // st_blocks counts units of 512 bytes whatever block size the file system uses, hence the
    // fixed factor.
    EXPECT_EQ(data->allocatedSize, static_cast<int64_t>(st.st_blocks) * 512);
    EXPECT_EQ(data->inode, st.st_ino);
    EXPECT_EQ(data->device, static_cast<int64_t>(st.st_dev));
    EXPECT_EQ(data->modified, st.st_mtim.tv_sec);
    EXPECT_EQ(data->linkCount, 1u);
    EXPECT_EQ(data->rawName, "data.bin");

    // Listed in bulk, a directory has link count 1 and no sizes.
    const DirEntry* sub = find(entries, "sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isDirectory);
    EXPECT_EQ(sub->linkCount, 1u);
    EXPECT_EQ(sub->logicalSize, 0);
    EXPECT_EQ(sub->allocatedSize, 0);

    // A symbolic link is a non-directory with the link's own sizes.
    const DirEntry* link = find(entries, "link");
    ASSERT_NE(link, nullptr);
    struct stat ls = lstatOf(tree / "link");
    EXPECT_FALSE(link->isDirectory);
    EXPECT_EQ(link->logicalSize, ls.st_size);
    EXPECT_EQ(link->allocatedSize, static_cast<int64_t>(ls.st_blocks) * 512);

    const DirEntry* holes = find(entries, "holes");
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->logicalSize, 1 << 30);
    // Only an upper bound is checked, because how much a file system allocates for a file made of
    // holes is its own affair.
    EXPECT_LT(holes->allocatedSize, 1 << 20);
}

TEST(DirectoryReaderTest, SymbolicLinkGivenAsThePathFails) {
    TempDir dir;
    FixtureTree tree(dir.path());
    tree.folder("real").symlink("real", "alias");
    DirectoryReader reader;
    try {
        reader.list(tree / "alias");
        FAIL() << "listing a symbolic link must fail";
    } catch (const DirectoryReadError& error) {
        EXPECT_EQ(error.path(), tree / "alias");
        // Opening a link without following it can report ELOOP, or ENOTDIR when a directory is
        // demanded as well, so both are accepted.
        EXPECT_TRUE(error.code() == ELOOP || error.code() == ENOTDIR) << error.code();
    }
    try {
        reader.list(tree / "missing");
        FAIL();
    } catch (const DirectoryReadError& error) {
        EXPECT_EQ(error, DirectoryReadError(tree / "missing", ENOENT));
    }
}

TEST(DirectoryReaderTest, NameThatIsNotUtf8IsMeasuredNotLost) {
    TempDir dir;
    FixtureTree tree(dir.path());
    tree.file("caf\xE9.txt", 5000).folder("\xFF\xFE");
    DirectoryReader reader;
    auto entries = reader.list(dir.path());
    // The lone byte E9 appears in `name` as U+FFFD (EF BF BD), while `rawName` keeps the byte that
    // is on disk.
    const DirEntry* file = find(entries, "caf\xEF\xBF\xBD.txt");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->rawName, "caf\xE9.txt");
    EXPECT_GT(file->allocatedSize, 0);
    // Two invalid bytes become two replacement characters. Different raw names can therefore share
    // one repaired name, and only the raw one can serve as a path.
    const DirEntry* folder = find(entries, "\xEF\xBF\xBD\xEF\xBF\xBD");
    ASSERT_NE(folder, nullptr);
    // The raw bytes open the folder again.
    EXPECT_NO_THROW(reader.list(dir.path() + "/" + folder->rawName));
}

TEST(DirectoryReaderTest, PathsLongerThanPathMaxAreListed) {
    TempDir dir;
    FixtureTree tree(dir.path());
    std::string deep = tree.chain("deep", 50, 100);
    std::string path = tree / deep;
    // Guards the test itself: with a shorter path, a single open of the whole string would succeed
    // and nothing would be proved.
    ASSERT_GT(path.size(), static_cast<size_t>(PATH_MAX));
    tree.file(deep + "/bottom", 10);  // FixtureTree works relative to open folders
    DirectoryReader reader;
    auto entries = reader.list(path);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "bottom");
}

TEST(DirectoryReaderTest, MountPointsAreMarked) {
    TempDir dir;
    FixtureTree tree(dir.path());
    tree.folder("Volumes/Backup").folder("Volumes/Other").file("Elsewhere/Backup", 10);
    // One mount path names a folder and the other a regular file, so the checks below can tell a
    // match by path from a match that also needs a directory.
    PathSet mounts{tree / "Volumes/Backup", tree / "Elsewhere/Backup"};
    DirectoryReader reader(mounts);
    // The trailing slash matters because the entry's path is matched against the set: a naive join
    // would give "Volumes//Backup", which is not in it.
    for (const std::string& path : {tree / "Volumes", tree / "Volumes/"}) {
        auto entries = reader.list(path);
        ASSERT_NE(find(entries, "Backup"), nullptr);
        EXPECT_EQ(found(entries, "Backup").device, -1) << path;
        EXPECT_NE(found(entries, "Other").device, -1);
    }
    // Only directories are marked.
    auto files = reader.list(tree / "Elsewhere");
    EXPECT_NE(found(files, "Backup").device, -1);
    // An empty set marks nothing.
    DirectoryReader unmarked;
    EXPECT_NE(found(unmarked.list(tree / "Volumes"), "Backup").device, -1);
}

// Test seams standing in for getdents64.
int calls = 0;
long lengthPastRead(int, void* buffer, size_t) {
    // The second call reports the end of the folder, so a reader that missed the bad record would
    // finish normally and trip the FAIL in the test.
    if (calls++) return 0;
    char* out = static_cast<char*>(buffer);
    record(out, 7, DT_REG, "x", 24);
    uint16_t lie = 64;  // the record says it runs past the 24 bytes read
    std::memcpy(out + 16, &lie, 2);
    return 24;
}
long nameWithoutNul(int, void* buffer, size_t) {
    if (calls++) return 0;
    char* out = static_cast<char*>(buffer);
    record(out, 7, DT_REG, "abcdefgh", 24);  // the name fills the record: no NUL inside it
    return 24;
}
long goodThenMalformed(int, void* buffer, size_t) {
    char* out = static_cast<char*>(buffer);
    // The first batch is well formed and holds just ".", the second claims 400 bytes where 24 were
    // read. This shows that a bad record in a later batch still fails the whole listing.
    if (calls++ == 0) return static_cast<long>(record(out, 7, DT_REG, ".", 24));
    uint16_t tooLong = 400;
    record(out, 8, DT_REG, "y", 24);
    std::memcpy(out + 16, &tooLong, 2);
    return 24;
}
long refused(int, void*, size_t) {
    // EINVAL is the refusal that makes the reader switch to its portable path, whereas the EIO
    // below has to reach the caller.
    errno = EINVAL;
    return -1;
}
long failing(int, void*, size_t) {
    errno = EIO;
    return -1;
}

TEST(DirectoryReaderTest, MalformedBulkRecordsThrowCodeFive) {
    TempDir dir;
    FixtureTree(dir.path()).file("x", 10);
    for (DirectoryReader::BulkCall call : {&lengthPastRead, &nameWithoutNul, &goodThenMalformed}) {
        // Without this reset the second function would see a non-zero counter, report an empty
        // folder at once and never deliver its record.
        calls = 0;
        DirectoryReader reader(PathSet{}, call);
        try {
            reader.list(dir.path());
            FAIL() << "a malformed record must fail the listing";
        } catch (const DirectoryReadError& error) {
            EXPECT_EQ(error.code(), DirectoryReader::kMalformedRecord);
            EXPECT_EQ(error.path(), dir.path());
        }
    }
}

TEST(DirectoryReaderTest, OtherBulkErrorsAreThrownWithTheirNumber) {
    TempDir dir;
    DirectoryReader reader(PathSet{}, &failing);
    try {
        reader.list(dir.path());
        FAIL();
    } catch (const DirectoryReadError& error) {
        EXPECT_EQ(error.code(), EIO);
    }
}

TEST(DirectoryReaderTest, RefusedBulkListingFallsBackToThePortableReader) {
    TempDir dir;
    FixtureTree tree(dir.path());
    tree.file("a.txt", 3000).folder("sub/inner").symlink("a.txt", "link");
    DirectoryReader bulk;
    DirectoryReader portable(PathSet{}, &refused);
    auto fromBulk = bulk.list(dir.path());
    auto fromPortable = portable.list(dir.path());
    // The loop below looks up only the bulk entries, so equal sizes are what rules out extra ones
    // from the portable reader.
    ASSERT_EQ(fromPortable.size(), fromBulk.size());
    for (const DirEntry& entry : fromBulk) {
        const DirEntry* other = find(fromPortable, entry.name);
        ASSERT_NE(other, nullptr) << entry.name;
        // Every other field must agree between the two readers; the link count of directories is
        // the one difference patched into the copy.
        DirEntry expected = entry;
        // The portable reader reports a directory's own link count (here 3: ., .. of inner, and sub).
        if (entry.isDirectory)
            expected.linkCount = static_cast<uint32_t>(lstatOf(tree / entry.name).st_nlink);
        EXPECT_EQ(*other, expected) << entry.name;
    }
    EXPECT_EQ(found(fromPortable, "sub").linkCount, 3u);
}

TEST(DirentsTest, RecordsAreWalkedAndCheckedAgainstTheBytesRead) {
    char buffer[96];
    size_t n = record(buffer, 1, DT_DIR, "one", 24);
    n += record(buffer + n, 2, DT_REG, "second-name", 32);
    std::vector<std::string> names;
    EXPECT_TRUE(platform::forEachDirent(buffer, n,
                                        [&](const platform::RawDirent& d) { names.emplace_back(d.name); }));
    EXPECT_EQ(names, (std::vector<std::string>{"one", "second-name"}));
    // Cut short: the second record runs past the bytes read.
    names.clear();
    // With 55 of the 56 bytes, the second record claims 32 where 31 remain. The first has already
    // been handed to the callback by then, so a false result does not mean that nothing was
    // delivered.
    EXPECT_FALSE(platform::forEachDirent(buffer, n - 1,
                                         [&](const platform::RawDirent& d) { names.emplace_back(d.name); }));
    EXPECT_EQ(names, std::vector<std::string>{"one"});
    // A length too short to hold a name.
    uint16_t tiny = 8;
    // Overwrites the length field of the first record with 8, less than the 19 bytes that come
    // before a name.
    std::memcpy(buffer + 16, &tiny, 2);
    EXPECT_FALSE(platform::forEachDirent(buffer, n, [](const platform::RawDirent&) {}));
}

TEST(MountTableTest, NormalizeDropsTheRootOnly) {
    auto set = MountTable::normalize({"/", "/proc", "/home/ann", "/media/usb stick"});
    EXPECT_EQ(set, (PathSet{"/proc", "/home/ann", "/media/usb stick"}));
    EXPECT_EQ(MountTable::dataVolume, "/");
}

TEST(MountTableTest, MountInfoParserDecodesEscapedNames) {
    std::string text =
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "40 28 8:17 / /media/My\\040Disk rw - vfat /dev/sdb1 rw\n"
        "41 28 8:18 / /mnt/back\\134slash\\011tab\\012line rw - ext4 /dev/sdb2 rw\n"
        "garbage line\n"
        "42 28 x:y / /bad rw - ext4 /dev/sdc rw\n"
        "\n";
    auto entries = platform::parseMountInfo(text);
    // Seven lines give four entries: the garbage line, the one whose device is not numeric and the
    // blank one are skipped without failing the rest.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].mountPoint, "/proc");
    EXPECT_EQ(entries[1].mountPoint, "/");
    EXPECT_EQ(entries[1].device, makedev(254, 0));
    EXPECT_EQ(entries[2].mountPoint, "/media/My Disk");
    // The escapes are three octal digits: 134 is a backslash, 011 a tab and 012 a newline. Octal
    // 777 is 511, too large for a byte, so it is left alone further down.
    EXPECT_EQ(entries[3].mountPoint, "/mnt/back\\slash\ttab\nline");
    EXPECT_EQ(platform::decodeMountEscapes("a\\04"), "a\\04");    // cut short: kept as it is
    EXPECT_EQ(platform::decodeMountEscapes("\\777x"), "\\777x");  // beyond a byte: kept
}

TEST(MountTableTest, CurrentTableNeverHoldsTheRoot) {
    auto set = MountTable::current();
    // The mounts depend on the machine running the test, so the missing root is the one thing that
    // can be checked.
    EXPECT_FALSE(set.contains("/"));
}

TEST(Utf8Test, InvalidSequencesAreReplacedOneByOne) {
    struct Case {
        std::string bytes, repaired;
    };
    // The number of replacements follows how far a sequence could still be valid. E2 82 is a
    // proper start, so it is replaced once; after ED, A0 is not allowed, so ED A0 80 is replaced
    // byte by byte, three times.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE2\x82", "\xEF\xBF\xBD"},                              // a cut sequence is one replacement
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::repairedUtf8(c.bytes), c.repaired);
        // Ties the two functions together: text is valid exactly when repairing it changes
        // nothing.
        EXPECT_EQ(platform::isValidUtf8(c.bytes), c.bytes == c.repaired);
    }
}

}  // namespace
}  // namespace corvalen
