#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <regex>
#include <utility>

#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/processes.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "fixtures/units.h"
#include "tools/file_facts.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

using corvalen::testing::MiB;

// An independent reference of the sampled hash and the fingerprint, written from their description.
constexpr const char* kReference = R"(
import hashlib, struct, sys
def pieces(path, size, offsets):
    h = hashlib.sha256(struct.pack('<q', size))
    with open(path, 'rb') as f:
        for offset, length in offsets:
            f.seek(offset)
            h.update(f.read(length))
    return h.hexdigest()
for path, size in zip(sys.argv[1::2], map(int, sys.argv[2::2])):
    fingerprint = pieces(path, size, [(0, 1048576), (max(size // 2, 524288) - 524288, 1048576),
                                      (max(size - 1048576, 0), 1048576)])
    whole = hashlib.sha256(open(path, 'rb').read()).hexdigest()
    if size <= 8388608:
        sampled = whole
    else:
        sampled = pieces(path, size, [(0, 1048576), (size - 1048576, 1048576)] +
                         [(1048576 + (size - 2162688) * i // 47, 65536) for i in range(48)])
    print(fingerprint, sampled, whole)
)";

std::string flippedAt(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    return bytes;
}

std::string sha256sum(const std::string& path) {
    auto result = runCommand({"/usr/bin/sha256sum", path});
    return result.status == 0 ? result.out.substr(0, 64) : "sha256sum failed";
}

}  // namespace

TEST(FileFacts, HashesAgreeWithSha256sum) {
    TempDir dir;
    for (int64_t size : {int64_t{0}, int64_t{1000}, MiB + MiB / 2, 3 * MiB, 8 * MiB, 8 * MiB + 1}) {
        SCOPED_TRACE(size);
        const std::string path = dir / ("f" + std::to_string(size));
        writeFile(path, pseudoRandomBytes(size, static_cast<uint64_t>(size) + 1));
        CancelToken never;
        int64_t reported = 0;
        auto full = FileFacts::sha256(path, never, [&](int64_t n) { reported += n; });
        ASSERT_TRUE(full);
        EXPECT_EQ(*full, sha256sum(path));
        EXPECT_EQ(reported, size);
        auto sampled = FileFacts::sampledHash(path, size);
        ASSERT_TRUE(sampled);
        // Up to 8 MiB the sampled hash covers every byte; one byte more switches to samples.
        EXPECT_EQ(*sampled == *full, size <= 8 * MiB);
    }
    EXPECT_EQ(FileFacts::hex(std::string_view("\x00\xab\xff", 3)), "00abff");
}

TEST(FileFacts, SampledHashAndFingerprintAgreeWithAnIndependentReference) {
    auto python = findPython();
    if (!python) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    // (bytes on disk, size the caller lists): the last one lists more than the file holds.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0},
        {1000, 1000},
        {MiB + MiB / 2, MiB + MiB / 2},
        {3 * MiB, 3 * MiB},
        {8 * MiB + 1, 8 * MiB + 1},
        {20 * MiB + 12345, 20 * MiB + 12345},
        {9 * MiB, 12 * MiB},
    };
    std::vector<std::string> command = {*python, "-c", kReference};
    std::string ours;
    for (const auto& [bytes, size] : cases) {
        const std::string path = dir / ("f" + std::to_string(bytes));
        writeFile(path, pseudoRandomBytes(bytes, static_cast<uint64_t>(bytes) * 7 + 3));
        command.push_back(path);
        command.push_back(std::to_string(size));
        CancelToken never;
        ours += FileFacts::fingerprint(path, size).value_or("none") + " " +
                FileFacts::sampledHash(path, size).value_or("none") + " " +
                FileFacts::sha256(path, never).value_or("none") + "\n";
    }
    auto reference = runCommand(command);
    ASSERT_EQ(reference.status, 0) << reference.err;
    EXPECT_EQ(ours, reference.out);
}

// Hashed together, every file still gets exactly its own hash: copies, files that part at their first
// byte, inside a step or at their last byte, one file the start of another, two families that part from a
// third at the same step, empty and missing files, files of two listed sizes mixed, more files than are
// open at once, and listed sizes beyond a file's end.
TEST(FileFacts, FilesHashedTogetherEachGetTheirOwnHash) {
    auto python = findPython();
    if (!python) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    std::vector<std::vector<FileFacts::SizedPath>> families;
    // Copies of the small files fill the batches past the number open at once; the large ones (sampled
    // rather than read whole) need but one.
    for (const auto& [name, size, seed, copies] :
         {std::tuple{"small", 2 * MiB + 77, 1, 6}, std::tuple{"large", 9 * MiB + 5, 3, 1}}) {
        const std::string base = pseudoRandomBytes(size, seed);
        const std::string other = pseudoRandomBytes(size, seed + 1);
        std::vector<std::pair<std::string, std::string>> contents = {
            {"base", base},
            {"first", flippedAt(base, 0)},
            {"inside", flippedAt(base, 300'001)},
            {"last", flippedAt(base, base.size() - 1)},
            {"shorter", base.substr(0, base.size() - 1000 * 1000)},
            {"longer", base + "tail"},
            {"other", other},
            {"empty", ""},
            {"inside2", flippedAt(base, 300'001)},
            {"other2", other},
        };
        for (int i = 0; i < copies; ++i) contents.emplace_back("copy" + std::to_string(i), base);
        std::vector<FileFacts::SizedPath>& files = families.emplace_back();
        for (const auto& [file, bytes] : contents) {
            files.push_back({dir / (std::string(name) + "-" + file), size});
            writeFile(files.back().path, bytes);
        }
        files.push_back({dir / (std::string(name) + "-missing"), size});
    }
    // Interleaved, so that the files read together come from both sizes.
    std::vector<FileFacts::SizedPath> mixed;
    for (size_t i = 0; i < std::max(families[0].size(), families[1].size()); ++i)
        for (const auto& files : families)
            if (i < files.size()) mixed.push_back(files[i]);
    ASSERT_GT(mixed.size(), FileFacts::kHashedTogether);

    CancelToken never;
    std::vector<int64_t> reported(mixed.size(), 0);
    const auto whole = FileFacts::sha256Each(mixed, never, [&](size_t i, int64_t n) { reported[i] += n; });
    const auto fingerprints = FileFacts::fingerprintEach(mixed, never);
    const auto sampled = FileFacts::sampledHashEach(mixed, never);
    ASSERT_EQ(whole.size(), mixed.size());
    std::vector<std::string> command = {*python, "-c", kReference};
    std::string ours;
    for (size_t i = 0; i < mixed.size(); ++i) {
        const std::string& path = mixed[i].path;
        const int64_t size = mixed[i].size;
        SCOPED_TRACE(path);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            EXPECT_FALSE(whole[i] || fingerprints[i] || sampled[i]);
            continue;
        }
        ASSERT_TRUE(whole[i] && fingerprints[i] && sampled[i]);
        EXPECT_EQ(reported[i], st.st_size);
        command.push_back(path);
        command.push_back(std::to_string(size));
        ours += *fingerprints[i] + " " + *sampled[i] + " " + *whole[i] + "\n";
    }
    auto reference = runCommand(command);
    ASSERT_EQ(reference.status, 0) << reference.err;
    EXPECT_EQ(ours, reference.out);

    CancelToken cancelled;
    cancelled.cancel();
    for (const auto& result :
         {FileFacts::sha256Each(mixed, cancelled), FileFacts::fingerprintEach(mixed, cancelled),
          FileFacts::sampledHashEach(mixed, cancelled)})
        EXPECT_EQ(std::count(result.begin(), result.end(), std::nullopt),
                  static_cast<ptrdiff_t>(mixed.size()));
}

// Files hashed together are each read once, however many of them differ from one another at a step: bytes
// read again would be work for nothing (the process's rchar counts every byte a read returned).
TEST(FileFacts, FilesHashedTogetherAreReadOnce) {
    const auto bytesRead = [] {
        std::ifstream io("/proc/self/io");
        std::string key;
        int64_t value = -1;
        while (io >> key >> value)
            if (key == "rchar:") return value;
        return int64_t{-1};
    };
    if (bytesRead() < 0) GTEST_SKIP() << "/proc/self/io cannot be read here";
    TempDir dir;
    const int64_t size = 400'005;  // a few steps of reading
    const std::string base = pseudoRandomBytes(size, 5);
    std::vector<FileFacts::SizedPath> files;
    // More sets of agreeing files at one step than are hashed at once, copies among them, and files that
    // part at later steps.
    for (size_t i = 0; i < FileFacts::kHashedTogether; ++i) {
        std::string bytes = base;
        if (i % 4 == 1) bytes = flippedAt(base, i);
        if (i % 4 == 2) bytes = flippedAt(base, static_cast<size_t>(size) - 1 - i * 20'000);
        if (i % 4 == 3) bytes = pseudoRandomBytes(size, 100 + i);
        files.push_back({dir / ("f" + std::to_string(i)), size});
        writeFile(files.back().path, bytes);
    }
    CancelToken never;
    const int64_t before = bytesRead();
    const auto hashes = FileFacts::sha256Each(files, never);
    const int64_t read = bytesRead() - before;
    EXPECT_GE(read, size * static_cast<int64_t>(files.size()));
    EXPECT_LT(read, size * static_cast<int64_t>(files.size()) + 4096);  // and this process's own line
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(hashes[i], sha256sum(files[i].path)) << i;
}

TEST(FileFacts, ComparisonAndCancellation) {
    TempDir dir;
    const std::string content = pseudoRandomBytes(2 * MiB + 17, 5);
    std::string lastByte = content;
    lastByte.back() = static_cast<char>(lastByte.back() ^ 1);
    writeFile(dir / "a", content);
    writeFile(dir / "b", content);
    writeFile(dir / "last", lastByte);
    writeFile(dir / "shorter", content.substr(0, content.size() - 1));
    writeFile(dir / "empty1", "");
    writeFile(dir / "empty2", "");
    CancelToken never;
    EXPECT_TRUE(FileFacts::identical(dir / "a", dir / "b", never));
    EXPECT_FALSE(FileFacts::identical(dir / "a", dir / "last", never));
    EXPECT_FALSE(FileFacts::identical(dir / "a", dir / "shorter", never));
    EXPECT_FALSE(FileFacts::identical(dir / "a", dir / "missing", never));

    CancelToken cancelled;
    cancelled.cancel();
    EXPECT_FALSE(FileFacts::sha256(dir / "a", cancelled));
    EXPECT_FALSE(FileFacts::identical(dir / "a", dir / "b", cancelled));
    EXPECT_TRUE(FileFacts::identical(dir / "empty1", dir / "empty2", cancelled));
    // The hashes without a token always run to their end.
    EXPECT_TRUE(FileFacts::sampledHash(dir / "a", 2 * MiB + 17));
    EXPECT_TRUE(FileFacts::fingerprint(dir / "a", 2 * MiB + 17));
}

TEST(FileFacts, OneFileIsNeverACopyOfItself) {
    TempDir dir;
    writeFile(dir / "real/a", pseudoRandomBytes(100'000, 9));
    ASSERT_EQ(::link((dir / "real/a").c_str(), (dir / "real/hard").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "linked").c_str()), 0);
    writeFile(dir / "copy", pseudoRandomBytes(100'000, 9));
    CancelToken never;
    for (const char* other : {"real/hard", "linked/a"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(FileFacts::identical(dir / "real/a", dir / other, never));
        EXPECT_FALSE(FileFacts::identicalCopies(dir / "real/a", dir / other, never));
    }
    EXPECT_TRUE(FileFacts::identicalCopies(dir / "real/a", dir / "copy", never));
}

TEST(FileFacts, RefusesLinksPipesAndFolders) {
    TempDir dir;
    writeFile(dir / "file", pseudoRandomBytes(5000, 1));
    ASSERT_EQ(::symlink((dir / "file").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    makeDirs(dir / "folder");
    CancelToken never;
    for (const char* name : {"link", "pipe", "folder", "missing"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        // A pipe without a writer would block a plain open for ever: the child is killed if it hangs.
        const int status = runInChild([&] {
            ::alarm(20);
            const bool refused = !FileFacts::sha256(path, never) && !FileFacts::sampledHash(path, 5000) &&
                                 !FileFacts::fingerprint(path, 5000) && !FileFacts::identity(path) &&
                                 !FileFacts::privateSize(path) &&
                                 !FileFacts::identical(path, dir / "file", never) &&
                                 !FileFacts::identical(dir / "file", path, never);
            // Listed as a regular file a moment ago, and something else by now: the open still refuses it.
            const std::vector<FileFacts::SizedPath> listed = {{path, 5000, true}};
            const bool listedRefused = !FileFacts::sha256Each(listed, never).front() &&
                                       !FileFacts::sampledHashEach(listed, never).front() &&
                                       !FileFacts::fingerprintEach(listed, never).front() &&
                                       !FileFacts::freeable(path, true);
            return refused && listedRefused ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
    }
    EXPECT_FALSE(FileFacts::isDataless(dir / "file"));
}

// A file deeper than PATH_MAX, which a listing reaches through its folders, is read by its whole path like
// any other: every hash, the comparison, its identity key and what moving it frees. Only the file expected
// there is read, and a link at the end is refused as anywhere.
TEST(FileFacts, AFileDeeperThanPathMaxIsRead) {
    TempDir dir;
    makeDirs(dir / "t");
    FixtureTree tree(dir / "t");
    const std::string deepest = tree.chain("deep", 20, 250, 0);
    const int64_t size = 5 * MiB + 7;
    tree.file(deepest + "/copy", size).file("copy", size).symlink(tree / "copy", deepest + "/link");
    const std::string deep = tree / (deepest + "/copy");
    const std::string shallow = tree / "copy";
    ASSERT_GT(deep.size(), size_t{PATH_MAX});
    const CancelToken never;

    const auto whole = FileFacts::sha256(shallow, never);
    ASSERT_TRUE(whole);
    EXPECT_EQ(FileFacts::sha256(deep, never), whole);
    EXPECT_EQ(FileFacts::sampledHash(deep, size), FileFacts::sampledHash(shallow, size));
    const auto fingerprint = FileFacts::fingerprint(deep, size);
    ASSERT_TRUE(fingerprint);
    EXPECT_EQ(fingerprint, FileFacts::fingerprint(shallow, size));
    EXPECT_TRUE(FileFacts::identicalCopies(shallow, deep, never));
    EXPECT_TRUE(FileFacts::privateSize(deep));
    EXPECT_TRUE(FileFacts::freeable(deep));

    const auto key = FileFacts::identity(deep);
    ASSERT_TRUE(key);
    const auto parsed = FileFacts::IdentityKey::parse(*key);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size, size);
    const FileFacts::FileId id{static_cast<uint64_t>(parsed->device), parsed->inode};
    std::vector<std::optional<std::string>> read;
    EXPECT_EQ(FileFacts::sha256Each({{deep, size, true, id}}, never, nullptr, &read).front(), whole);
    EXPECT_EQ(read.front(), key);
    EXPECT_EQ(
        FileFacts::fingerprintEach({{deep, size, true, FileFacts::FileId{id.device, id.inode + 1}}}, never)
            .front(),
        std::nullopt);

    const std::string link = tree / (deepest + "/link");
    EXPECT_FALSE(FileFacts::sha256(link, never));
    EXPECT_FALSE(FileFacts::identity(link));
}

TEST(FileFacts, IdentityKeyChangesWithTheFile) {
    TempDir dir;
    const std::string path = dir / "f";
    writeFile(path, "first");
    timespec times[2] = {{1'700'000'000, 0}, {1'700'000'000, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    auto key = FileFacts::identity(path);
    ASSERT_TRUE(key);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    const std::string expected = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) +
                                 ":5:1700000000.5:" + std::to_string(st.st_ctim.tv_sec) + "." +
                                 std::to_string(st.st_ctim.tv_nsec);
    EXPECT_EQ(*key, expected);

    // Status changes are stamped with the kernel's coarse clock: it has to move past this stamp first.
    ASSERT_TRUE(eventually([&st] {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        return std::pair(now.tv_sec, now.tv_nsec) > std::pair(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    }));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    auto afterChmod = FileFacts::identity(path);
    EXPECT_NE(afterChmod, key);

    timespec touched[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), touched, 0), 0);
    EXPECT_NE(FileFacts::identity(path), afterChmod);
}

TEST(FileFacts, PrivateSize) {
    TempDir dir;
    writeSynced(dir / "dense", pseudoRandomBytes(3 * MiB + 5, 2));
    writeSparseFile(dir / "sparse", 64 * MiB);
    writeFile(dir / "empty", "");
    auto dense = FileFacts::privateSize(dir / "dense");
    ASSERT_TRUE(dense);
    EXPECT_GE(*dense, 3 * MiB + 5);
    EXPECT_LT(*dense, 3 * MiB + 5 + MiB);
    EXPECT_EQ(FileFacts::privateSize(dir / "empty"), 0);
    auto sparse = FileFacts::privateSize(dir / "sparse");
    ASSERT_TRUE(sparse);
    EXPECT_LT(*sparse, MiB);

    // A reflink clone shares every block with its original, where the file system can clone.
    int from = ::open((dir / "dense").c_str(), O_RDONLY | O_CLOEXEC);
    int to = ::open((dir / "clone").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const bool cloned = ::ioctl(to, FICLONE, from) == 0;
    ::close(from);
    ::close(to);
    if (!cloned) GTEST_SKIP() << "this file system cannot clone files";
    EXPECT_EQ(FileFacts::privateSize(dir / "clone"), 0);
    EXPECT_EQ(FileFacts::privateSize(dir / "dense"), 0);
}

// Where the file system keeps no extent maps (tmpfs here; NFS and others alike), a file holds its allocated
// blocks: a sparse file frees next to nothing, however long it is.
TEST(FileFacts, PrivateSizeWithoutExtentMaps) {
    TempDir dir;
    const int status = runInChildOnTmpfs(dir.path(), [&] {
        writeSparseFile(dir / "sparse", 64 * MiB);
        writeFile(dir / "dense", pseudoRandomBytes(MiB + 5, 2));
        struct stat sparse {};
        struct stat dense {};
        if (::lstat((dir / "sparse").c_str(), &sparse) != 0 || ::lstat((dir / "dense").c_str(), &dense) != 0)
            return 1;
        const int64_t sparseBlocks = static_cast<int64_t>(sparse.st_blocks) * 512;
        const int64_t denseBlocks = static_cast<int64_t>(dense.st_blocks) * 512;
        if (sparseBlocks >= MiB || denseBlocks < MiB + 5) return 2;
        if (FileFacts::privateSize(dir / "sparse") != sparseBlocks) return 3;
        if (FileFacts::privateSize(dir / "dense") != denseBlocks) return 4;
        if (FileFacts::freeable(dir / "sparse") != FileFacts::Freeable{sparseBlocks, false}) return 5;
        return 0;
    });
    if (status == kNoMountHere) GTEST_SKIP() << "no private tmpfs mount here";
    EXPECT_EQ(status, 0);
}

// The extent accounting behind privateSize, over records as FIEMAP gives them: ext4 and tmpfs cannot make
// the clones whose shared extents it must leave out.
TEST(FileFacts, ExtentTallyLeavesOutSharedExtents) {
    const auto extent = [](uint64_t logical, uint64_t length, uint32_t flags) {
        struct fiemap_extent e {};
        e.fe_logical = logical;
        e.fe_length = length;
        e.fe_flags = flags;
        return e;
    };
    constexpr uint32_t kShared = FIEMAP_EXTENT_SHARED, kLast = FIEMAP_EXTENT_LAST;
    const uint64_t half = UINT64_MAX / 2;
    struct Case {
        const char* what;
        std::vector<struct fiemap_extent> extents;
        FileFacts::ExtentTally tally;
    };
    const std::vector<Case> cases = {
        {"own extents", {extent(0, 4096, 0), extent(4096, 8192, kLast)}, {12'288, true, 12'288}},
        {"one shared with a clone",
         {extent(0, 4096, 0), extent(4096, 8192, kShared), extent(12'288, 4096, kLast)},
         {8192, true, 16'384}},
        {"a whole clone", {extent(0, MiB, kShared | kLast)}, {0, true, MiB}},
        {"more to ask for", {extent(0, 4096, kShared), extent(8192, 4096, 0)}, {4096, false, 12'288}},
        {"nothing after the last", {extent(0, 4096, kLast), extent(4096, 4096, 0)}, {4096, true, 4096}},
        {"lengths beyond the range",
         {extent(0, half, 0), extent(half, half, 0)},
         {kInt64Max, false, 2 * half}},
        {"none", {}, {0, false, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(FileFacts::tallyExtents(c.extents), c.tally) << c.what;
}

// A file with other hard links frees nothing when one of its paths goes.
TEST(FileFacts, FreeableSize) {
    TempDir dir;
    writeSynced(dir / "file", pseudoRandomBytes(MiB, 6));
    const auto own = FileFacts::privateSize(dir / "file");
    ASSERT_TRUE(own);
    EXPECT_EQ(FileFacts::freeable(dir / "file"), (FileFacts::Freeable{*own, false}));
    ASSERT_EQ(::link((dir / "file").c_str(), (dir / "link").c_str()), 0);
    EXPECT_EQ(FileFacts::freeable(dir / "file"), (FileFacts::Freeable{0, true}));
    EXPECT_EQ(FileFacts::freeable(dir / "missing"), std::nullopt);
    // Only the file expected there counts; another one found at the path gives nothing.
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "file").c_str(), &st), 0);
    const FileFacts::FileId id{st.st_dev, st.st_ino};
    EXPECT_EQ(FileFacts::freeable(dir / "link", true, id), (FileFacts::Freeable{0, true}));
    EXPECT_EQ(FileFacts::freeable(dir / "link", true, FileFacts::FileId{id.device, id.inode + 1}),
              std::nullopt);
}

// The kernel may reclaim clean pages at any moment, so one round can see a page go
// that our reads never touched. A fault in the reads shows in every round; a round
// spoiled by reclaim is tried again.
TEST(FileFacts, ReadsLeaveThePageCacheAsTheyFoundIt) {
    TempDir dir;
    // Past the size whose sampled hash reads the whole file, so that every kind of read has gaps.
    const int64_t size = 16 * MiB + 3;
    const std::string content = pseudoRandomBytes(size, 11);
    writeSynced(dir / "warm", content);
    writeSynced(dir / "cold", content);
    writeSynced(dir / "cold2", content);
    CancelToken never;
    const auto everyRead = [&](const std::string& path, const std::string& other) {
        return FileFacts::sha256(path, never) && FileFacts::sampledHash(path, size) &&
               FileFacts::fingerprint(path, size) && FileFacts::identical(path, other, never);
    };
    const auto resident = [&](const char* name) { return residency(dir / name).resident; };
    // The kernel may reclaim clean pages at any time, even with memory to spare (seen on a virtual machine's
    // kernel: a few pages here and there of any recently read file). Pages it took before the reads looked
    // are not the reads' to keep, so a loss is the reads' fault only when the kernel reclaimed nothing
    // meanwhile: a witness file, cached before the others and never read again, kept all of its pages, no
    // file page was read back after reclaim anywhere (the kernel's refault count stood still) and none was
    // reclaimed (its count of file pages taken stood still; under memory pressure it never does, and such
    // rounds tell nothing of a loss). Pages gained are never the kernel's doing.
    writeSynced(dir / "witness", content);
    const auto reclaimCounts = [] {
        std::ifstream vmstat("/proc/vmstat");
        std::string key;
        long long value = 0;
        std::pair<long long, long long> counts{-1, -1};  // not counted here: the witness alone tells
        while (vmstat >> key >> value) {
            if (key == "workingset_refault_file") counts.first = value;
            if (key == "pgsteal_file") counts.second = value;
        }
        return counts;
    };
    enum class Outcome { passed, spoiled, failed };
    struct Round {
        Outcome outcome;
        std::string why;
    };
    const auto round = [&]() -> Round {
        if (!warmInCache(dir / "witness") || !warmInCache(dir / "warm") || !evictFromCache(dir / "cold") ||
            !evictFromCache(dir / "cold2"))
            return {Outcome::spoiled, "the cache could not be set up"};
        const int64_t witnessPages = residency(dir / "witness").pages;
        const std::pair<long long, long long> reclaimedBefore = reclaimCounts();
        const auto lost = [&](std::string why) -> Round {
            if (resident("witness") != witnessPages || reclaimCounts() != reclaimedBefore)
                return {Outcome::spoiled, "the kernel reclaimed pages"};
            return {Outcome::failed, std::move(why)};
        };
        const auto gained = [](std::string why) -> Round { return {Outcome::failed, std::move(why)}; };

        if (!everyRead(dir / "warm", dir / "cold")) return gained("a read of a warm file failed");
        if (resident("warm") != residency(dir / "warm").pages) return lost("the warm file lost pages");
        if (resident("cold") != 0) return gained("the cold file was left in the cache");

        if (!everyRead(dir / "cold", dir / "cold2")) return gained("a read of a cold file failed");
        if (resident("cold") != 0 || resident("cold2") != 0)
            return gained("cold files were left in the cache");

        // Half cached: the cached half stays, the other half is given back.
        int fd = ::open((dir / "cold").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return gained("cannot open the cold file");
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);  // exactly the half, no read-ahead
        std::string half(static_cast<size_t>(size / 2), '\0');
        const bool readHalf = ::pread(fd, half.data(), half.size(), 0) == static_cast<ssize_t>(half.size());
        ::close(fd);
        if (!readHalf) return gained("cannot read half of the cold file");
        const int64_t cachedHalf = resident("cold");
        if (cachedHalf < size / 2 / 4096 || cachedHalf >= size / 4096)
            return {Outcome::spoiled, "the half read was not cached as read"};
        if (!everyRead(dir / "cold", dir / "cold2")) return gained("a read of a half-cached file failed");
        const int64_t after = resident("cold");
        const std::string change = "the half-cached file went from " + std::to_string(cachedHalf) + " to " +
                                   std::to_string(after) + " resident pages";
        if (after < cachedHalf) return lost(change);
        if (after > cachedHalf) return gained(change);
        return {Outcome::passed, {}};
    };
    // Only rounds the kernel spoiled are tried again; a round that fails fails the test.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const Round result = round();
        if (result.outcome == Outcome::passed) return;
        if (result.outcome == Outcome::failed) FAIL() << result.why;
    }
    GTEST_SKIP() << "the page cache cannot be observed here: every round was spoiled by reclaim";
}
