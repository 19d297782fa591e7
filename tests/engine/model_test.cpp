/*
 * Pins the JSON form, path lookup and file kinds of the disk tree, and the arithmetic of the
 * report rows. Trees go from value to text and back through json::dump and decode and must come
 * out equal; other documents are written by hand, so that a changed key, default or number breaks
 * a test. The kind and link tests run over tables with a row per rule. The tests share no state,
 * just a seeded tree generator and the decoder.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "fixtures/found.h"
#include "model/disk_node.h"
#include "model/file_kind.h"
#include "model/report_rows.h"

using namespace corvalen;
using corvalen::testing::found;

namespace {

// Builds one node and then its subtree depth first, drawing from the single generator passed by
// reference. At depth 0 the child count is drawn from 0 to 0, which ends the recursion. From depth
// 4 a tree has at most 1 + 4 + 16 + 64 + 256 = 341 nodes.
DiskNode randomModelTree(std::mt19937_64& rng, int depth) {
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<int> count(0, depth > 0 ? 4 : 0);
    std::uniform_int_distribution<int64_t> value(-5, 1'000'000);
    // Zeros are left out of the JSON, and a plain draw from about a million values would hardly
    // ever give one, so two of the fields are forced to zero in 40% of the draws.
    std::bernoulli_distribution zero(0.4);
    DiskNode node("n" + std::to_string(rng() % 1000), value(rng), zero(rng) ? 0 : value(rng),
                  zero(rng) ? 0 : value(rng), static_cast<DiskNode::Kind>(kind(rng)), {});
    int children = count(rng);
    for (int i = 0; i < children; ++i) node.children.push_back(randomModelTree(rng, depth - 1));
    return node;
}

DiskNode decode(const std::string& text) {
    return json::parse(text).get<DiskNode>();
}

}  // namespace

TEST(DiskNodeJson, RandomTreesRoundTrip) {
    // The fixed seed brings the same trees on each run of a build, so a failing tree can be met
    // again.
    std::mt19937_64 rng(42);
    for (int i = 0; i < 200; ++i) {
        DiskNode tree = randomModelTree(rng, 4);
        std::string text = json::dump(Json(tree));
        DiskNode back = decode(text);
        EXPECT_EQ(back, tree);
        // Equal trees must hash alike, or a hash taken before saving would not match the one taken
        // after loading.
        EXPECT_EQ(hashValue(back), hashValue(tree));
    }
}

TEST(DiskNodeJson, MinimalAndDefaultsAreOmitted) {
    // Name and size are written even for an empty name, while a zero `f`, a zero `m`, the kind
    // folder and an empty child list leave no key behind.
    DiskNode folder("x", 5, 0, 0, DiskNode::Kind::folder, {});
    EXPECT_EQ(Json(folder), Json::parse(R"({"n":"x","s":5})"));
    EXPECT_EQ(decode(R"({"n":"x","s":5})"), folder);

    DiskNode file("a.txt", 10, 1, 100, DiskNode::Kind::file, {});
    EXPECT_EQ(Json(file), Json::parse(R"({"n":"a.txt","s":10,"f":1,"m":100,"k":1})"));

    DiskNode smaller("", 3, 2, 0, DiskNode::Kind::smaller, {});
    EXPECT_EQ(Json(smaller), Json::parse(R"({"n":"","s":3,"f":2,"k":3})"));

    DiskNode negative("neg", -7, 0, 0, DiskNode::Kind::folder, {});
    EXPECT_EQ(decode(json::dump(Json(negative))), negative);
}

TEST(DiskNodeJson, NullsReadAsDefaults) {
    // A null reads like an absent key, and an unknown key such as `extra` is skipped.
    DiskNode node = decode(R"({"n":"x","s":1,"f":null,"m":null,"k":null,"c":null,"extra":true})");
    EXPECT_EQ(node, DiskNode("x", 1, 0, 0, DiskNode::Kind::folder, {}));
}

TEST(DiskNodeJson, BadDocumentsFailWhole) {
    // The rows cover a missing name or size, a size that is text, a fraction or 2^64 - 1 (too
    // large for int64_t), kinds outside the enum, children that are no array, and a document that
    // is no object. The bad kind in a child must fail the whole tree, not just drop that child.
    for (const char* text : {
             R"({"s":1})",
             R"({"n":"x"})",
             R"({"n":"x","s":"1"})",
             R"({"n":"x","s":1.5})",
             R"({"n":"x","s":1,"k":7})",
             R"({"n":"x","s":1,"k":-1})",
             R"({"n":"x","s":1,"c":[{"n":"y","s":1,"k":9}]})",
             R"({"n":"x","s":1,"c":{}})",
             R"({"n":"x","s":18446744073709551615})",
             R"([])",
         }) {
        EXPECT_THROW(decode(text), std::exception) << text;
    }
}

TEST(DiskNodeJson, HostileNestingFailsInsteadOfCrashing) {
    std::string text;
    // Each round opens an object and an array, and the loop below closes both, so the text is well
    // formed with 10,001 nested containers. The depth alone must cause the DecodeError; unbounded
    // recursion could exhaust the stack instead.
    for (int i = 0; i < 5000; ++i) text += R"({"n":"x","s":1,"c":[)";
    text += R"({"n":"x","s":1})";
    for (int i = 0; i < 5000; ++i) text += "]}";
    EXPECT_THROW(decode(text), DecodeError);
}

TEST(DiskNode, NodeAtPath) {
    DiskNode b1("b", 1, 0, 0, DiskNode::Kind::folder, {});
    DiskNode b2("b", 2, 0, 0, DiskNode::Kind::folder, {});
    DiskNode smaller("", 9, 0, 0, DiskNode::Kind::smaller,
                     {DiskNode("c", 1, 0, 0, DiskNode::Kind::folder, {})});
    DiskNode a("a", 3, 0, 0, DiskNode::Kind::folder, {smaller, b1, b2});
    DiskNode root("/", 3, 0, 0, DiskNode::Kind::folder, {a});

    // Empty path parts are skipped, so a path of slashes alone gives the root itself. Pointers are
    // compared, so an equal copy would not pass.
    for (const char* self : {"", "/", "//"}) EXPECT_EQ(root.node(self), &root) << self;
    EXPECT_EQ(root.node("a//b/"), root.node("a/b"));
    ASSERT_NE(root.node("a/b"), nullptr);
    EXPECT_EQ(root.node("a/b")->size, 1);  // first of two equal names
    EXPECT_EQ(root.node("a/c"), nullptr);  // only reachable through the smaller node
    EXPECT_EQ(root.node("a/missing"), nullptr);
    // The smaller node below `a` has an empty name, yet asking for an empty name must not return
    // it.
    EXPECT_EQ(root.child(""), nullptr);
    EXPECT_EQ(found(root.node("a"), "a").child(""), nullptr);
}

TEST(FileKind, ClassificationTable) {
    // The last extension decides, without regard to case: `archive.tar.gz` goes by `gz`. A leading
    // dot, as in `.gitignore`, starts no extension, and a trailing dot leaves none.
    struct Case {
        const char* name;
        FileKind kind;
    } cases[] = {
        {"movie.MOV", FileKind::video},
        {"archive.tar.gz", FileKind::archives},
        {"Makefile", FileKind::other},
        {".gitignore", FileKind::other},
        {"ends.", FileKind::other},
        {"model.safetensors", FileKind::models},
        {"notes.key", FileKind::documents},
        {"Photo.JPG", FileKind::images},
        {"data.sqlite3", FileKind::databases},
        {"disk.qcow2", FileKind::diskImages},
        {"song.opus", FileKind::audio},
        {"lib.so", FileKind::dev},
        {"weird.sparsebundle", FileKind::diskImages},
        {"x.unknownextension", FileKind::other},
        {"x.verylongextensionthatdoesnotexist", FileKind::other},
        {"", FileKind::other},
    };
    for (const auto& c : cases) EXPECT_EQ(fileKindOf(c.name), c.kind) << c.name;
}

TEST(FileKind, OverrideTable) {
    // The path is judged part by part from the left. A kind once found stays, except that caches
    // gives way to a more specific kind further down: `Caches/huggingface` becomes models, while
    // `node_modules/x/Caches` stays dev. Case matters here, so `caches` matches nothing.
    struct Case {
        const char* path;
        std::optional<FileKind> kind;
    } cases[] = {
        {"/Users/a/project/node_modules/x/Caches", FileKind::dev},
        {"/Users/a/Library/Caches/huggingface", FileKind::models},
        {"/Users/a/.ollama/Cache", FileKind::models},
        {"/Users/a/Library/Caches/Foo.app", FileKind::apps},
        {"/Users/a/Library/Developer/CoreSimulator/Devices", FileKind::simulators},
        {"/Users/a/Documents", std::nullopt},
        {"/Users/a/Library/caches", std::nullopt},
        {"/Users/a/Library/Caches", FileKind::caches},
        {"/x/Foo.app/Contents/node_modules", FileKind::apps},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(fileKindOverride(std::string_view(c.path)), c.kind) << c.path;
    // This form takes the kind found so far and one more name, so walking a tree gives the same
    // answers as judging the full path.
    EXPECT_EQ(fileKindOverride(FileKind::caches, "plain"), FileKind::caches);
    EXPECT_EQ(fileKindOverride(FileKind::models, "Caches"), FileKind::models);
}

TEST(FileKind, LabelsAndRawValues) {
    EXPECT_EQ(kAllFileKinds.size(), 13u);
    // Raw values are the positions 0 to 12 and are what the JSON stores, so reordering the enum
    // would change the meaning of saved reports.
    for (size_t i = 0; i < kAllFileKinds.size(); ++i) EXPECT_EQ(static_cast<int>(kAllFileKinds[i]), (int)i);
    EXPECT_EQ(label(FileKind::dev), "Code, dependencies & builds");
    EXPECT_EQ(label(FileKind::images), "Photos & images");
    EXPECT_FALSE(fileKindFromRaw(13));
    EXPECT_FALSE(fileKindFromRaw(-1));
}

TEST(ReportRows, JsonAndDerivedValues) {
    TypeTotal total{FileKind::dev, 10, 2};
    EXPECT_EQ(Json(total), Json::parse(R"({"kind":9,"size":10,"files":2})"));
    EXPECT_THROW(Json::parse(R"({"kind":13,"size":10,"files":2})").get<TypeTotal>(), DecodeError);
    EXPECT_THROW(Json::parse(R"({"kind":1,"size":10})").get<TypeTotal>(), DecodeError);

    LargeFile file{"/a", 1, 2, 3};
    EXPECT_EQ(Json(file).get<LargeFile>(), file);
    // The `links` key is left out for a file of one link, which keeps ordinary rows short.
    EXPECT_FALSE(Json(file).contains("links"));
    // A file of several links keeps which file it is; a row written without them reads as one link.
    LargeFile linked{"/b", 4, 5, 6, 3, 7, 0xFFFF'FFFF'FFFF'FFF0ULL};
    EXPECT_EQ(Json(linked).get<LargeFile>(), linked);
    // Removing `links` alone must give a row equal to one built without link count, device or
    // inode.
    Json oneLink = Json(linked);
    oneLink.erase("links");
    EXPECT_EQ(oneLink.get<LargeFile>(), (LargeFile{"/b", 4, 5, 6}));
    Hotspot hotspot{"/b", 5, true};
    EXPECT_EQ(Json(hotspot).get<Hotspot>(), hotspot);
    Bucket bucket{"apps", "Apps", 3};
    EXPECT_EQ(Json(bucket).get<Bucket>(), bucket);

    DiskInfo info{"Disk", 100, 40, 30, 50, true, 7};
    EXPECT_EQ(Json(info).get<DiskInfo>(), info);
    // Reports saved before the reserve was recorded still read, with no reserve; a reserve that is no
    // number is refused like any other figure.
    Json older = Json(info);
    older.erase("reservedForRoot");
    EXPECT_EQ(older.get<DiskInfo>().reservedForRoot, 0);
    Json wrong = Json(info);
    wrong["reservedForRoot"] = "7";
    EXPECT_THROW(wrong.get<DiskInfo>(), DecodeError);
    // Used space is 100 - 40 = 60. Purgeable space is what is available for important use less
    // what is free, and not below 0: 30 - 40 gives 0, and 55 - 40 gives 15.
    EXPECT_EQ(info.used(), 60);
    EXPECT_EQ(info.purgeable(), 0);
    info.availableForImportant = 55;
    EXPECT_EQ(info.purgeable(), 15);
}

// What moving a set of large files frees: a file of several links only with every link among them, once.
TEST(ReportRows, LargeFilesFreeALinkedFileOnlyWithEveryLink) {
    // Takes the inode before the device, unlike LargeFile, so that rows on the default device 1
    // can leave the device out.
    const auto linked = [](std::string path, int64_t size, uint32_t links, uint64_t inode,
                           int64_t device = 1) {
        return LargeFile{std::move(path), size, 0, 0, links, device, inode};
    };
    // Expected shares stand in the order of the files. The first row of a complete set carries the
    // size and its other links carry 0; `keptByLinks` counts the rows that free nothing because a
    // link is absent from the set. The same path given twice is one link, and an equal inode on
    // another device is another file.
    struct Case {
        const char* what;
        std::vector<LargeFile> files;
        std::vector<int64_t> shares;
        size_t keptByLinks;
    };
    const std::vector<Case> cases = {
        {"one link", {LargeFile{"/a", 10, 0, 0}}, {10}, 0},
        {"both links", {linked("/a", 10, 2, 9), linked("/b", 10, 2, 9)}, {10, 0}, 0},
        {"one of two", {linked("/a", 10, 2, 9)}, {0}, 1},
        {"two of three",
         {linked("/a", 10, 3, 9), LargeFile{"/x", 5, 0, 0}, linked("/b", 10, 3, 9)},
         {0, 5, 0},
         2},
        {"one path twice", {linked("/a", 10, 2, 9), linked("/a", 10, 2, 9)}, {0, 0}, 2},
        {"another device", {linked("/a", 10, 2, 9), linked("/b", 10, 2, 9, 2)}, {0, 0}, 2},
        {"no size below 0", {LargeFile{"/a", -4, 0, 0}}, {0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(largeFileShares(c.files), c.shares) << c.what;
        // The int64_t start value sets the type of the sum; a plain 0 would add up in int.
        EXPECT_EQ(largeFilesFreed(c.files), std::accumulate(c.shares.begin(), c.shares.end(), int64_t{0}))
            << c.what;
        EXPECT_EQ(largeFilesKeptByLinks(c.files), c.keptByLinks) << c.what;
    }
    // Two sizes of INT64_MAX must stop at INT64_MAX instead of overflowing. This stands apart from
    // the table because std::accumulate would overflow on the same shares.
    const std::vector<LargeFile> huge = {LargeFile{"/a", INT64_MAX, 0, 0}, LargeFile{"/b", INT64_MAX, 0, 0}};
    EXPECT_EQ(largeFilesFreed(huge), INT64_MAX);
}
