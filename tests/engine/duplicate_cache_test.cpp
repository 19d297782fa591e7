#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

#include "fixtures/content_files.h"
#include "fixtures/processes.h"
#include "fixtures/run_command.h"
#include "fixtures/temp_dir.h"
#include "fixtures/units.h"
#include "support/atomic_file.h"
#include "support/json_coding.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/duplicate_cache.h"
#include "tools/duplicate_search.h"
#include "tools/file_facts.h"

using namespace corvalen;
using namespace corvalen::testing;
using Kind = DuplicateCache::Kind;

namespace {

const std::string kHashA(64, 'a');
const std::string kHashB(64, 'b');
const std::string kHashC(64, 'c');

// A compute closure that counts its calls.
struct Computer {
    int calls = 0;
    std::function<std::optional<std::string>()> gives(std::string text) {
        return [this, text] {
            ++calls;
            return std::optional<std::string>(text);
        };
    }
};

void writeSaved(const std::string& path, const DuplicateCache::Saved& saved) {
    auto bytes = DuplicateCache::encode(saved);
    ASSERT_TRUE(bytes);
    AtomicFile::write(*bytes, path, 0600);
}

DuplicateCache::Saved readSaved(const std::string& path) {
    auto saved = DuplicateCache::decode(readFile(path));
    EXPECT_TRUE(saved);
    return saved.value_or(DuplicateCache::Saved{});
}

struct FileStamp {
    ino_t inode = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const {
        return inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};
FileStamp stampOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return {st.st_ino, st.st_mtim};
}

}  // namespace

TEST(DuplicateCache, WritesABinaryPropertyListThatPythonReadsBack) {
    auto python = findPython();
    if (!python) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    writeFile(dir / "one", "1");
    writeFile(dir / "two", "22");
    const std::string cacheFile = dir / "duplicate-hashes.plist";
    {
        DuplicateCache cache(cacheFile);
        Computer computer;
        EXPECT_EQ(cache.run(), 1);
        EXPECT_EQ(cache.hash(Kind::fingerprint, dir / "one", computer.gives(kHashA)), kHashA);
        EXPECT_EQ(cache.hash(Kind::sampled, dir / "one", computer.gives(kHashB)), kHashB);
        EXPECT_EQ(cache.hash(Kind::full, dir / "two", computer.gives(kHashC)), kHashC);
        EXPECT_EQ(cache.hash(Kind::fingerprint, dir / "one", computer.gives("other")), kHashA);
        EXPECT_EQ(computer.calls, 3);
        cache.save();
    }
    EXPECT_EQ(modeOf(cacheFile), 0600u);
    auto read = runCommand({*python, "-c", R"(
import json, plistlib, sys
data = open(sys.argv[1], 'rb').read()
assert data.startswith(b'bplist00'), 'not a binary property list'
print(json.dumps(plistlib.loads(data)))
)",
                            cacheFile});
    ASSERT_EQ(read.status, 0) << read.err;
    const Json saved = Json::parse(read.out);
    EXPECT_EQ(saved["run"], 1);
    ASSERT_EQ(saved["entries"].size(), 2u);
    const Json& one = saved["entries"][*FileFacts::identity(dir / "one")];
    EXPECT_EQ(one["used"], 1);
    // The hashes alternate kind letter and hash text, one pair per kind, in any order of pairs.
    std::map<std::string, std::string> pairs;
    ASSERT_EQ(one["hashes"].size(), 4u);
    for (size_t i = 0; i < 4; i += 2) pairs[one["hashes"][i]] = one["hashes"][i + 1];
    EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"f", kHashA}, {"s", kHashB}}));
    EXPECT_EQ(saved["entries"][*FileFacts::identity(dir / "two")]["hashes"], Json::array({"h", kHashC}));
}

// The writer is our own: every size of reference and offset, numbers of every width and sign, counts past
// the short form, shared hash texts and text beyond ASCII must come back the same through libplist and
// through Python's plistlib. An entry whose text is not UTF-8 cannot be written and is left out.
TEST(DuplicateCache, WritesWhatLibplistAndPythonReadBack) {
    auto python = findPython();
    if (!python) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    const int64_t numbers[] = {0,  1,         255,      256, 65'535, 65'536, 4'294'967'295, 4'294'967'296,
                               -1, kInt64Max, kInt64Min};
    for (size_t count : {size_t{3}, size_t{100}, size_t{20'000}}) {
        SCOPED_TRACE(count);
        DuplicateCache::Saved saved;
        saved.run = static_cast<int64_t>(count) * 1'000'003;
        for (size_t i = 0; i < count; ++i) {
            DuplicateCache::Entry entry;
            entry.used = numbers[i % std::size(numbers)];
            if (i % 4 != 3)
                entry.hashes[Kind::fingerprint] = i % 2 ? kHashA : std::string(64, "0123456789"[i % 10]);
            if (i % 3 == 0) entry.hashes[Kind::sampled] = kHashB + std::to_string(i);
            if (i % 5 == 0) entry.hashes[Kind::full] = kHashC;
            saved.entries["66305:" + std::to_string(i * 7919) + ":12:1700000000.5:1700000001.999999999"] =
                entry;
        }
        saved.entries["r\u00e9sum\u00e9 \U0001F600 \u65e5\u672c"] = {{{Kind::full, "h\u00e9"}}, 7};
        DuplicateCache::Saved written = saved;
        saved.entries[std::string("bad \xff\xfe key")] = {{{Kind::full, kHashA}}, 1};
        saved.entries["bad text"] = {{{Kind::full, std::string("\xc0\xaf")}}, 1};

        auto bytes = DuplicateCache::encode(saved);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(DuplicateCache::decode(*bytes), written);
        EXPECT_EQ(DuplicateCache::decodeThroughLibplist(*bytes), written);

        const std::string path = dir / ("cache" + std::to_string(count));
        AtomicFile::write(*bytes, path, 0600);
        auto read = runCommand({*python, "-c", R"(
import json, plistlib, sys
print(json.dumps(plistlib.loads(open(sys.argv[1], 'rb').read()), ensure_ascii=False))
)",
                                path});
        ASSERT_EQ(read.status, 0) << read.err;
        Json expected = {{"run", written.run}, {"entries", Json::object()}};
        for (const auto& [key, entry] : written.entries) {
            Json hashes = Json::array();
            for (const auto& [kind, text] : entry.hashes) {
                hashes.push_back(std::string(rawValue(kind)));
                hashes.push_back(text);
            }
            expected["entries"][key] = {{"hashes", hashes}, {"used", entry.used}};
        }
        EXPECT_EQ(Json::parse(read.out), expected);
    }
}

// Our reader and libplist agree on every file: what we write, and the same bytes damaged anywhere (each
// byte in turn set to values that move offsets, counts, markers and text), so that a damaged file never
// gives another cache than it did through libplist alone.
TEST(DuplicateCache, ReadsDamagedFilesAsLibplistDoes) {
    DuplicateCache::Saved saved;
    saved.run = 300;
    saved.entries["1:2:3:4.5:6.7"] = {{{Kind::fingerprint, kHashA}, {Kind::full, kHashB}}, 299};
    saved.entries["1:9:3:4.5:6.7"] = {{{Kind::sampled, kHashA}}, 300};
    saved.entries["caf\u00e9 \U0001F600"] = {{{Kind::full, kHashC}}, 1};
    const auto bytes = DuplicateCache::encode(saved);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(DuplicateCache::decode(*bytes), saved);
    int decoded = 0;
    for (size_t at = 0; at < bytes->size(); ++at) {
        for (unsigned value : {0x00u, 0x01u, 0x02u, 0x0Fu, 0x10u, 0x13u, 0x14u, 0x1Fu, 0x5Fu, 0x61u, 0x7Fu,
                               0x80u, 0xA2u, 0xD1u, 0xD3u, 0xDCu, 0xFFu}) {
            std::string damaged = *bytes;
            damaged[at] = static_cast<char>(value);
            const auto ours = DuplicateCache::decode(damaged);
            ASSERT_EQ(ours, DuplicateCache::decodeThroughLibplist(damaged))
                << "byte " << at << " = " << value;
            decoded += ours.has_value();
        }
    }
    EXPECT_GT(decoded, 0);
    for (size_t size = 0; size < bytes->size(); size += 7)
        EXPECT_EQ(DuplicateCache::decode(bytes->substr(0, size)), std::nullopt) << size;
}

TEST(DuplicateCache, EachLoadCountsOneMoreRun) {
    TempDir dir;
    writeFile(dir / "known", "known");
    writeFile(dir / "new", "new");
    const std::string cacheFile = dir / "cache.plist";
    DuplicateCache::Saved start{7,
                                {{*FileFacts::identity(dir / "known"), {{{Kind::fingerprint, kHashA}}, 3}}}};
    writeSaved(cacheFile, start);

    DuplicateCache cache(cacheFile);
    EXPECT_EQ(cache.run(), 8);
    Computer computer;
    EXPECT_EQ(cache.hash(Kind::fingerprint, dir / "known", computer.gives(kHashB)), kHashA);
    EXPECT_EQ(cache.hash(Kind::full, dir / "new", computer.gives(kHashC)), kHashC);
    EXPECT_EQ(computer.calls, 1);
    cache.save();
    const auto saved = readSaved(cacheFile);
    EXPECT_EQ(saved.run, 8);
    ASSERT_EQ(saved.entries.size(), 2u);
    for (const auto& [key, entry] : saved.entries) EXPECT_EQ(entry.used, 8) << key;
}

TEST(DuplicateCache, KeepsTheMostRecentlyUsedEntries) {
    TempDir dir;
    writeFile(dir / "new", "new");
    const std::string cacheFile = dir / "cache.plist";
    DuplicateCache::Saved start;
    start.run = 9;
    for (int i = 0; i < 60'000; ++i)
        start.entries["key" + std::to_string(i)] = {{{Kind::sampled, kHashA}}, i == 123 ? 1 : 2 + i % 7};
    writeSaved(cacheFile, start);

    DuplicateCache cache(cacheFile);
    Computer computer;
    cache.hash(Kind::fingerprint, dir / "new", computer.gives(kHashB));
    EXPECT_EQ(cache.count(), 60'001u);
    cache.save();
    const auto saved = readSaved(cacheFile);
    EXPECT_EQ(saved.entries.size(), 60'000u);
    EXPECT_FALSE(saved.entries.contains("key123"));
    EXPECT_TRUE(saved.entries.contains(*FileFacts::identity(dir / "new")));
}

TEST(DuplicateCache, WritesOnlyWhenSomethingNewWasStored) {
    TempDir dir;
    writeFile(dir / "f", "content");
    const std::string cacheFile = dir / "cache.plist";
    {
        DuplicateCache cache(cacheFile);
        Computer computer;
        cache.hash(Kind::fingerprint, dir / "f", computer.gives(kHashA));
        cache.save();
    }
    const FileStamp before = stampOf(cacheFile);
    {
        DuplicateCache cache(cacheFile);
        EXPECT_EQ(cache.run(), 2);
        Computer computer;
        EXPECT_EQ(cache.hash(Kind::fingerprint, dir / "f", computer.gives(kHashB)), kHashA);
        EXPECT_EQ(computer.calls, 0);
        cache.save();
    }
    EXPECT_EQ(stampOf(cacheFile), before);
    EXPECT_EQ(DuplicateCache(cacheFile).run(), 2);

    // Without a path nothing is ever written.
    DuplicateCache memory(std::nullopt);
    Computer computer;
    memory.hash(Kind::full, dir / "f", computer.gives(kHashC));
    memory.save();
    EXPECT_EQ(memory.count(), 1u);
}

// Past the limit a repeated search computes again the hashes the cache had no room for, and they lose to the
// same held entries again: the save then writes nothing. It writes when something new stays (a new hash
// that spares more, a held entry given another kind, a held entry that no search needed any more) or when
// the trim drops an entry the file held; storing a hash the file already holds is nothing new.
TEST(DuplicateCache, ARepeatPastTheLimitWritesOnlyWhatChanged) {
    using Key = FileFacts::IdentityKey;
    constexpr uint64_t kLimit = DuplicateCache::kMaxEntries;
    const auto key = [](uint64_t inode, int64_t size) { return Key{1, inode, size, 2, 3, 4, 5}; };
    const auto digestA = *DuplicateCache::digest(kHashA);
    const auto digestB = *DuplicateCache::digest(kHashB);
    // The held entries: files of 1 MiB and up; the ones without room: 100 bytes.
    const auto held = [&](uint64_t i) { return key(i, MiB + static_cast<int64_t>(i)); };
    const auto small = [&](uint64_t i) { return key(1'000'000 + i, 100); };
    struct Case {
        const char* what;
        std::function<void(DuplicateCache&)> repeat;  // after every held entry was found
        bool written;
    };
    const std::vector<Case> cases = {
        {"the small files again",
         [&](DuplicateCache& cache) {
             for (uint64_t i = 0; i < 2'000; ++i) cache.store(Kind::full, small(i), digestA);
         },
         false},
        {"a held hash stored again",
         [&](DuplicateCache& cache) {
             cache.store(Kind::full, held(7), digestA);
             cache.store(Kind::full, held(7).text(), kHashA);
         },
         false},
        {"a new file that spares more",
         [&](DuplicateCache& cache) {
             cache.store(Kind::full, small(0), digestA);
             cache.store(Kind::full, key(2'000'000, 64 * MiB), digestA);
         },
         true},
        {"a held entry given another kind",
         [&](DuplicateCache& cache) { cache.store(Kind::fingerprint, held(7), digestB); }, true},
        {"a held hash that changed",
         [&](DuplicateCache& cache) { cache.store(Kind::full, held(7), digestB); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string cacheFile = dir / "cache.plist";
        {
            // A first search of more files than the cache holds: the small ones are left out.
            DuplicateCache cache(cacheFile);
            for (uint64_t i = 0; i < kLimit; ++i) cache.store(Kind::full, held(i), digestA);
            for (uint64_t i = 0; i < 2'000; ++i) cache.store(Kind::full, small(i), digestA);
            cache.save();
        }
        const FileStamp before = stampOf(cacheFile);
        for (int round = 0; round < 2; ++round) {
            DuplicateCache cache(cacheFile);
            EXPECT_EQ(cache.run(), 2);
            for (uint64_t i = 0; i < kLimit; ++i) ASSERT_EQ(cache.stored(Kind::full, held(i)), digestA);
            if (round == 0)
                c.repeat(cache);
            else
                for (uint64_t i = 0; i < 2'000; ++i) cache.store(Kind::full, small(i), digestA);
            cache.save();
            if (c.written) break;
            EXPECT_EQ(stampOf(cacheFile), before);
        }
        if (!c.written) continue;
        EXPECT_NE(stampOf(cacheFile), before);
        const auto saved = readSaved(cacheFile);
        EXPECT_EQ(saved.run, 2);
        EXPECT_EQ(saved.entries.size(), static_cast<size_t>(kLimit));
    }

    // A held entry no search needed any more gives way to one of this run, and the file drops it.
    TempDir dir;
    const std::string cacheFile = dir / "cache.plist";
    {
        DuplicateCache cache(cacheFile);
        for (uint64_t i = 0; i < kLimit; ++i) cache.store(Kind::full, held(i), digestA);
        cache.save();
    }
    const FileStamp before = stampOf(cacheFile);
    DuplicateCache cache(cacheFile);
    for (uint64_t i = 1; i < kLimit; ++i) ASSERT_TRUE(cache.stored(Kind::full, held(i)));
    cache.store(Kind::full, small(0), digestA);
    cache.save();
    EXPECT_NE(stampOf(cacheFile), before);
    const auto saved = readSaved(cacheFile);
    EXPECT_FALSE(saved.entries.contains(held(0).text()));
    EXPECT_TRUE(saved.entries.contains(small(0).text()));

    // A file past the limit (another program's, or an older one's) is trimmed when something new is stored,
    // even when the new hash does not stay.
    DuplicateCache::Saved over;
    over.run = 4;
    for (uint64_t i = 0; i < kLimit + 10; ++i) over.entries[held(i).text()] = {{{Kind::full, kHashA}}, 4};
    writeSaved(cacheFile, over);
    DuplicateCache large(cacheFile);
    for (uint64_t i = 0; i < kLimit + 10; ++i) ASSERT_TRUE(large.stored(Kind::full, held(i)));
    large.store(Kind::full, small(0), digestA);
    large.save();
    EXPECT_EQ(readSaved(cacheFile).entries.size(), static_cast<size_t>(kLimit));
}

TEST(DuplicateCache, UndecodableFilesGiveAnEmptyCacheAndStayInPlace) {
    TempDir dir;
    const auto entryWith = [](const std::string& hashes, const std::string& used) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>run</key><integer>4</integer>"
               "<key>entries</key><dict><key>k</key><dict>" +
               hashes + used + "</dict></dict></dict></plist>";
    };
    const std::string pair = "<string>f</string><string>" + kHashA + "</string>";
    const std::string used = "<key>used</key><integer>3</integer>";
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    const std::string cases[] = {
        entryWith("<key>hashes</key><array>" + pair + "</array>", used),  // decodable: the control
        entryWith("<key>hashes</key><array>" + pair + "<string>s</string></array>", used),
        entryWith("<key>hashes</key><array><string>x</string><string>" + kHashA + "</string></array>", used),
        entryWith("<key>hashes</key><array>" + pair + "</array>", ""),
        entryWith("", used),
        "not a property list",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>",
        "<?xml version=\"1.0\"?><plist version=\"1.0\">" + deep + "</plist>",
        "",
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const std::string path = dir / ("cache" + std::to_string(i));
        writeFile(path, cases[i]);
        DuplicateCache cache(path);
        EXPECT_EQ(cache.run(), i == 0 ? 5 : 1);
        EXPECT_EQ(cache.count(), i == 0 ? 1u : 0u);
        cache.save();
        EXPECT_EQ(readFile(path), cases[i]);
    }
}

TEST(DuplicateCache, FilesThatChangeOrCannotBeIdentifiedAreNotStored) {
    TempDir dir;
    const std::string path = dir / "f";
    writeFile(path, "before");
    DuplicateCache cache(std::nullopt);
    int calls = 0;
    const auto rewrites = [&]() -> std::optional<std::string> {
        ++calls;
        writeFile(path, "after, longer");
        return kHashA;
    };
    EXPECT_EQ(cache.hash(Kind::full, path, rewrites), kHashA);
    EXPECT_EQ(cache.count(), 0u);
    Computer computer;
    EXPECT_EQ(cache.hash(Kind::full, dir / "missing", computer.gives(kHashB)), kHashB);
    EXPECT_EQ(cache.hash(Kind::full, dir / "missing", computer.gives(kHashB)), kHashB);
    EXPECT_EQ(computer.calls, 2);
    EXPECT_EQ(cache.count(), 0u);
    // A failed computation stores nothing either.
    EXPECT_EQ(cache.hash(Kind::sampled, path, [] { return std::optional<std::string>(); }), std::nullopt);
    EXPECT_EQ(cache.count(), 0u);
}

// The cache is read and written only through a data folder that is the user's own and no link: through
// another, someone else could hand the search hashes of their choosing or have it write where they like.
TEST(DuplicateCache, NeverThroughADataFolderThatIsALinkOrSomeoneElses) {
    TempDir tmp;
    const DuplicateCache::Saved saved{4, {{"k", {{{Kind::full, kHashA}}, 3}}}};
    writeFile(tmp / "f", "contents");
    std::vector<std::string> folders = {tmp / "linked"};
    makeDirs(tmp / "real");
    writeSaved(tmp / "real/duplicate-hashes.plist", saved);
    ASSERT_EQ(::symlink((tmp / "real").c_str(), (tmp / "linked").c_str()), 0);
    if (::getuid() == 0) {
        makeDirs(tmp / "foreign");
        writeSaved(tmp / "foreign/duplicate-hashes.plist", saved);
        ASSERT_EQ(::chown((tmp / "foreign").c_str(), 65534, 65534), 0);
        folders.push_back(tmp / "foreign");
    }
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder);
        const std::string file = folder + "/duplicate-hashes.plist";
        const std::string before = readFile(file);
        const FileStamp stamp = stampOf(file);
        const Store store(folder);
        DuplicateCache cache(store);
        EXPECT_EQ(cache.count(), 0u);
        EXPECT_EQ(cache.run(), 1);
        Computer computer;
        EXPECT_EQ(cache.hash(Kind::full, tmp / "f", computer.gives(kHashB)), kHashB);
        cache.save();
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(stampOf(file), stamp);
    }
    // The control: the real folder reads.
    DuplicateCache real{Store(tmp / "real")};
    EXPECT_EQ(real.count(), 1u);
    EXPECT_EQ(real.run(), 5);
    if (::getuid() != 0) GTEST_SKIP() << "needs root to make a folder owned by someone else";
}

// Keys are held as their numbers: only the exact text identity() writes stands for them, so that a key read
// back is written again the same, and texts that merely read as the same numbers are other keys.
TEST(DuplicateCache, IdentityKeysAsNumbersAndText) {
    const FileFacts::IdentityKey key{66305,      18'446'744'073'709'551'615u, 12, -5, 5, 1'700'000'000,
                                     999'999'999};
    EXPECT_EQ(key.text(), "66305:18446744073709551615:12:-5.5:1700000000.999999999");
    EXPECT_EQ(FileFacts::IdentityKey::parse(key.text()), key);
    TempDir dir;
    writeFile(dir / "f", "f");
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "f").c_str(), &st), 0);
    EXPECT_EQ(FileFacts::identityKey(st)->text(), FileFacts::identity(dir / "f"));
    for (const char* text : {"", "1:2:3:4.5:6", "1:2:3:4.5:6.7:8", "01:2:3:4.5:6.7", "1:2:3:4.05:6.7",
                             "-0:2:3:4.5:6.7", "+1:2:3:4.5:6.7", "1:-2:3:4.5:6.7", "1:2:3:4.5:6.7 ",
                             "1:2:3:4:5:6:7", "key", "1:2:3:4.5:6.99999999999999999999"})
        EXPECT_EQ(FileFacts::IdentityKey::parse(text), std::nullopt) << text;
}

// The cache's own round trip through its file: hashes stored by key numbers and digests, and entries that
// are no identity key or hold other text (another writer's, or a damaged file's), all come back the same.
TEST(DuplicateCache, EveryEntryComesBackThroughTheFile) {
    TempDir dir;
    const std::string cacheFile = dir / "cache.plist";
    DuplicateCache::Saved start;
    start.run = 41;
    start.entries["1:2:3:4.5:6.7"] = {{{Kind::fingerprint, kHashA}, {Kind::full, kHashB}}, 40};
    start.entries["1:2:3:4.5:6.8"] = {{{Kind::sampled, "not a digest"}, {Kind::full, std::string(64, 'F')}},
                                      39};
    start.entries["not a key"] = {{{Kind::full, kHashC}}, 38};
    start.entries["9:9:9:9.9:9.9"] = {{}, 37};
    writeSaved(cacheFile, start);
    const FileFacts::IdentityKey key{1, 2, 3, 4, 5, 6, 7};
    DuplicateCache::Digest digestC = *DuplicateCache::digest(kHashC);
    {
        DuplicateCache cache(cacheFile);
        EXPECT_EQ(cache.run(), 42);
        EXPECT_EQ(cache.count(), 4u);
        auto expected = start;
        expected.run = 42;
        EXPECT_EQ(cache.saved(), expected);
        EXPECT_EQ(cache.stored(Kind::full, key), DuplicateCache::digest(kHashB));
        EXPECT_EQ(cache.stored(Kind::full, "1:2:3:4.5:6.7"), kHashB);
        EXPECT_EQ(cache.stored(Kind::sampled, key), std::nullopt);
        // Texts that are no digest are found by their text only.
        EXPECT_EQ(cache.stored(Kind::sampled, "1:2:3:4.5:6.8"), "not a digest");
        EXPECT_EQ(cache.stored(Kind::sampled, FileFacts::IdentityKey{1, 2, 3, 4, 5, 6, 8}), std::nullopt);
        EXPECT_EQ(cache.stored(Kind::full, "not a key"), kHashC);
        cache.store(Kind::sampled, key, digestC);
        cache.save();
    }
    auto expected = start;
    expected.run = 42;
    expected.entries["1:2:3:4.5:6.7"] = {
        {{Kind::fingerprint, kHashA}, {Kind::full, kHashB}, {Kind::sampled, kHashC}}, 42};
    expected.entries["1:2:3:4.5:6.8"].used = 42;
    expected.entries["not a key"].used = 42;
    EXPECT_EQ(readSaved(cacheFile), expected);
    EXPECT_EQ(DuplicateCache::text(digestC), kHashC);
    EXPECT_EQ(DuplicateCache::digest("0123"), std::nullopt);
}

// A file that changed since its hash was stored is a new key: its old hash is never served again.
TEST(DuplicateCache, AChangedFileIsNotServedItsOldHash) {
    TempDir dir;
    const std::string path = dir / "f";
    const std::string cacheFile = dir / "cache.plist";
    writeFile(path, "before");
    {
        DuplicateCache cache(cacheFile);
        Computer computer;
        EXPECT_EQ(cache.hash(Kind::full, path, computer.gives(kHashA)), kHashA);
        cache.save();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    const auto before = *FileFacts::identityKey(st);
    // The same size and contents, only touched: the time differs.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec - 100, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    DuplicateCache cache(cacheFile);
    EXPECT_EQ(cache.stored(Kind::full, before), DuplicateCache::digest(kHashA));
    EXPECT_EQ(cache.stored(Kind::full, *FileFacts::identityKey(st)), std::nullopt);
    Computer computer;
    EXPECT_EQ(cache.hash(Kind::full, path, computer.gives(kHashB)), kHashB);
    EXPECT_EQ(computer.calls, 1);
}

// A cache file cut short or damaged, read from the disk, gives an empty cache of run 1 and stays in place
// until the next save replaces it.
TEST(DuplicateCache, ATruncatedOrDamagedFileStartsEmpty) {
    TempDir dir;
    DuplicateCache::Saved saved;
    saved.run = 3;
    for (int i = 0; i < 200; ++i)
        saved.entries["1:" + std::to_string(i) + ":3:4.5:6.7"] = {{{Kind::full, kHashA}}, 3};
    const std::string bytes = *DuplicateCache::encode(saved);
    writeFile(dir / "f", "f");
    for (size_t cut : {size_t{0}, size_t{1}, size_t{8}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        const std::string path = dir / ("cut" + std::to_string(cut));
        writeFile(path, bytes.substr(0, cut));
        {
            DuplicateCache cache(path);
            EXPECT_EQ(cache.run(), 1);
            EXPECT_EQ(cache.count(), 0u);
            cache.save();
            EXPECT_EQ(readFile(path), bytes.substr(0, cut));
            Computer computer;
            cache.hash(Kind::full, dir / "f", computer.gives(kHashB));
            cache.save();
        }
        EXPECT_EQ(DuplicateCache(path).count(), 1u);
    }
    std::string damaged = bytes;
    damaged[damaged.size() - 10] = '\x7f';  // the trailer's object count
    writeFile(dir / "damaged", damaged);
    EXPECT_EQ(DuplicateCache(dir / "damaged").count(), 0u);
    writeFile(dir / "whole", bytes);
    EXPECT_EQ(DuplicateCache(dir / "whole").count(), 200u);
}

// A save clears away the temporary a search killed while it saved left behind, as large as the cache;
// one whose writer still runs, or that changed within the hour, stays.
TEST(DuplicateCache, ASaveRemovesTheTemporaryOfAKilledSave) {
    TempDir dir;
    writeFile(dir / "f", "content");
    const std::string cacheFile = dir / "cache.plist";
    const std::string stale = cacheFile + ".tmp-" + std::to_string(endedProcess()) + "-17";
    const std::string recent = cacheFile + ".tmp-" + std::to_string(endedProcess()) + "-18";
    const std::string living = cacheFile + ".tmp-" + std::to_string(getpid()) + "-19";
    const timespec hoursAgo[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    for (const auto& path : {stale, recent, living}) writeFile(path, "half a cache");
    for (const auto& path : {stale, living}) ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), hoursAgo, 0), 0);

    DuplicateCache cache(cacheFile);
    Computer computer;
    cache.hash(Kind::fingerprint, dir / "f", computer.gives(kHashA));
    cache.save();
    EXPECT_FALSE(exists(stale));
    EXPECT_TRUE(exists(recent));
    EXPECT_TRUE(exists(living));
    EXPECT_EQ(readSaved(cacheFile).entries.size(), 1u);
}

// Another program (a sync or backup tool) cutting the file short in place while it loads: each load gives
// the whole cache, or an empty one from the part it read; none faults. In a child, so that a fault fails
// the test instead of ending the run.
TEST(DuplicateCache, AFileCutShortWhileItLoadsStartsEmpty) {
    TempDir dir;
    DuplicateCache::Saved saved;
    saved.run = 6;
    for (int i = 0; i < 20'000; ++i)
        saved.entries["1:" + std::to_string(i) + ":3:4.5:6.7"] = {{{Kind::full, kHashA}}, 6};
    const std::string bytes = *DuplicateCache::encode(saved);
    const std::string path = dir / "duplicate-hashes.plist";
    writeFile(path, bytes);
    const int status = runInChild([&] {
        std::atomic<bool> done{false};
        std::thread cutter([&] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            while (fd >= 0 && !done) {
                if (::ftruncate(fd, static_cast<off_t>(bytes.size() / 3)) != 0 ||
                    ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
                    break;
            }
            if (fd >= 0) ::close(fd);
        });
        int wrong = 0;
        for (int i = 0; i < 150; ++i) {
            DuplicateCache cache(path);
            const bool whole = cache.count() == saved.entries.size() && cache.run() == 7;
            const bool empty = cache.count() == 0 && cache.run() == 1;
            wrong += !whole && !empty;
        }
        done = true;
        cutter.join();
        return wrong == 0 ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << (status < 0 ? "the load crashed" : "a load gave a partial cache");
}

// What cannot be a cache file at the cache's path (something another program or a person put there) is an
// empty cache: the search runs at once and finds its sets; nothing waits for a writer or reads without end.
// Each in a child that an alarm ends should it hang.
TEST(DuplicateCache, WhatCannotBeACacheFileAtItsPathIsAnEmptyCache) {
    TempDir tmp;
    const std::string home = tmp / "home";
    const std::string content = pseudoRandomBytes(2 * MiB, 9);
    writeFile(home + "/Downloads/a.bin", content);
    writeFile(home + "/Downloads/b.bin", content);
    // A good cache file elsewhere, for the link that leads to one.
    writeSaved(tmp / "elsewhere.plist", {41, {{"1:2:3:4.5:6.7", {{{Kind::full, kHashA}}, 40}}}});
    const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> places = {
        {"a named pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }},
        {"a link to the zero device",
         [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
        {"a link to a cache file",
         [&](const std::string& path) {
             return ::symlink((tmp / "elsewhere.plist").c_str(), path.c_str()) == 0;
         }},
        {"the zero device itself", [](const std::string& path) { return makeCharDevice(path, 1, 5); }},
        {"a file beyond the read limit",
         [](const std::string& path) {
             writeSparseFile(path, Store::kMaxReadBytes + 1);
             return true;
         }},
    };
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& [name, make] = places[i];
        SCOPED_TRACE(name);
        const Store store(tmp / ("data" + std::to_string(i)));
        const std::string cacheFile = joinPath(store.directory(), DuplicateCache::kFileName);
        if (!make(cacheFile)) {
            EXPECT_EQ(::getuid() == 0, false) << "could not make it";
            continue;
        }
        const int status = runInChild([&] {
            ::alarm(30);
            if (DuplicateCache(store).count() != 0 || DuplicateCache(store).run() != 1) return 1;
            DuplicateSearch::Request request{home + "/Downloads", MiB, DuplicateSearch::Folders::userOwn};
            const auto result = DuplicateSearch::search(
                request, store, home, [] { return std::vector<DuplicateFinder::ListedFile>{}; });
            return result.groups.size() == 1 && result.groups[0].files.size() == 2 ? 0 : 2;
        });
        EXPECT_EQ(status, 0) << (status < 0 ? "the search hung or crashed" : "not an empty cache, or no set");
    }
}

// Past the limit the entries kept are those that spare the next search the most: of the latest runs, and
// within one run the largest reads. A first search of many files then keeps its largest, not whichever
// happened to come first.
TEST(DuplicateCache, PastTheLimitKeepsWhatSparesTheMostReading) {
    using Key = FileFacts::IdentityKey;
    constexpr int64_t GiB = 1'024 * MiB;
    const auto key = [](uint64_t inode, int64_t size) { return Key{1, inode, size, 2, 3, 4, 5}; };
    const auto digest = *DuplicateCache::digest(kHashA);
    constexpr int64_t kLimit = DuplicateCache::kMaxEntries;
    TempDir dir;

    // One search over more files than the cache holds, stored in an order of no meaning: the largest stay.
    {
        const std::string cacheFile = dir / "first.plist";
        DuplicateCache cache(cacheFile);
        constexpr uint64_t kExtra = 5'000;
        for (uint64_t i = 0; i < kLimit + kExtra; ++i) {
            const uint64_t inode = (i * 7'919) % (kLimit + kExtra);  // every inode once
            cache.store(Kind::full, key(inode, static_cast<int64_t>(1'000 + inode)), digest);
        }
        cache.save();
        EXPECT_EQ(cache.count(), static_cast<size_t>(kLimit));
        const auto saved = readSaved(cacheFile);
        ASSERT_EQ(saved.entries.size(), static_cast<size_t>(kLimit));
        for (uint64_t inode : {uint64_t{0}, kExtra - 1})
            EXPECT_FALSE(saved.entries.contains(key(inode, static_cast<int64_t>(1'000 + inode)).text()))
                << inode;
        for (uint64_t inode : {kExtra, kLimit + kExtra - 1})
            EXPECT_TRUE(saved.entries.contains(key(inode, static_cast<int64_t>(1'000 + inode)).text()))
                << inode;
        // What stays is served again, by the loaded file as by the trimmed cache.
        EXPECT_EQ(DuplicateCache(cacheFile).stored(Kind::full, key(kExtra, 1'000 + kExtra)), digest);
        EXPECT_EQ(cache.stored(Kind::full, key(kExtra, 1'000 + kExtra)), digest);
        EXPECT_EQ(cache.stored(Kind::full, key(0, 1'000)), std::nullopt);
    }

    // Entries of earlier runs go before any of the latest, however large; what a hash reads is by its kind:
    // a sampled hash of a large file spares 5 MiB, a full hash of a 6 MiB file 6 MiB.
    {
        const std::string cacheFile = dir / "runs.plist";
        DuplicateCache::Saved start;
        start.run = 3;
        for (uint64_t i = 0; i < kLimit - 2; ++i)
            start.entries[key(i, static_cast<int64_t>(10 + i)).text()] = {{{Kind::full, kHashA}}, 3};
        start.entries[key(900'001, 50 * GiB).text()] = {{{Kind::full, kHashB}}, 2};
        start.entries[key(900'002, 50 * GiB).text()] = {{{Kind::sampled, kHashB}}, 3};
        start.entries[key(900'003, 6 * MiB).text()] = {{{Kind::full, kHashB}}, 3};
        writeSaved(cacheFile, start);
        DuplicateCache cache(cacheFile);
        for (uint64_t i = 0; i < kLimit - 2; ++i)
            ASSERT_TRUE(cache.stored(Kind::full, key(i, static_cast<int64_t>(10 + i))));
        cache.stored(Kind::sampled, key(900'002, 50 * GiB));
        cache.stored(Kind::full, key(900'003, 6 * MiB));
        cache.store(Kind::full, key(900'004, MiB), digest);
        cache.save();
        const auto saved = readSaved(cacheFile);
        EXPECT_EQ(saved.entries.size(), static_cast<size_t>(kLimit));
        EXPECT_FALSE(saved.entries.contains(key(900'001, 50 * GiB).text()));  // an earlier run's
        EXPECT_FALSE(saved.entries.contains(key(0, 10).text()));              // the smallest of this run
        for (const auto& kept :
             {key(900'002, 50 * GiB), key(900'003, 6 * MiB), key(900'004, MiB), key(1, 11)})
            EXPECT_TRUE(saved.entries.contains(kept.text())) << kept.text();
    }
    EXPECT_EQ(DuplicateCache::spared(Kind::fingerprint, 100 * MiB), 3 * MiB);
    EXPECT_EQ(DuplicateCache::spared(Kind::sampled, 8 * MiB), 8 * MiB);
    EXPECT_EQ(DuplicateCache::spared(Kind::sampled, 8 * MiB + 1), 5 * MiB);
    EXPECT_EQ(DuplicateCache::spared(Kind::full, 100 * MiB), 100 * MiB);
}
