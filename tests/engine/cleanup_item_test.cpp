/*
 * Pins the saved form and the value semantics of CleanupItem. Each test starts from one small
 * item, changes a copy or its JSON, and checks the round trip, the rejected values or the
 * comparison. Text that is not UTF-8 must survive saving, and the enum raw values are fixed
 * because the saved JSON is read back through them.
 */
#include <gtest/gtest.h>

#include "rules/cleanup_item.h"
#include "support/json_coding.h"

using namespace corvalen;

namespace {
// The initializer is positional: the nullopts are lastUsed, modified and command, then project
// after trashable, and the braces are the two sharing lists.
CleanupItem plainItem() {
    return CleanupItem{
        "/Users/a/x", "X",  CleanupCategory::xcode, Safety::safe, 10, "d", std::nullopt, std::nullopt,
        std::nullopt, true, std::nullopt,           {},           {}};
}
}  // namespace

TEST(CleanupItem, JsonForm) {
    CleanupItem item = plainItem();
    Json j = item;
    // The whole object is compared, so unset optionals and empty lists must be left out, not
    // written as null.
    EXPECT_EQ(j, Json::parse(R"({"path":"/Users/a/x","title":"X","category":"xcode","safety":"safe","size":10,
                                 "detail":"d","trashable":true})"));
    EXPECT_EQ(j.get<CleanupItem>(), item);

    CleanupItem full = item;
    full.lastUsed = 1;
    full.modified = 2;
    full.command = "npm cache clean --force";
    full.project = "/Users/a";
    EXPECT_EQ(Json(full).get<CleanupItem>(), full);

    // An explicit null must read the same as an absent key.
    Json nulls = j;
    for (const char* key : {"lastUsed", "modified", "command", "project"}) nulls[key] = nullptr;
    EXPECT_EQ(nulls.get<CleanupItem>(), item);

    // Raw values are case-sensitive, and a quoted number or a 1 for a boolean is refused, not
    // converted.
    for (auto [key, value] : std::initializer_list<std::pair<const char*, Json>>{{"category", "Xcode"},
                                                                                 {"safety", "Safe"},
                                                                                 {"size", "10"},
                                                                                 {"trashable", 1},
                                                                                 {"lastUsed", "x"}}) {
        Json bad = j;
        bad[key] = value;
        EXPECT_THROW(bad.get<CleanupItem>(), std::exception) << key;
    }
    Json missing = j;
    missing.erase("trashable");
    EXPECT_THROW(missing.get<CleanupItem>(), DecodeError);
}

// A title made of a name that is not UTF-8 (an installer's, a project's) comes back with its bytes from the
// saved text, as the path does; the text itself shows it with U+FFFD.
TEST(CleanupItem, ANameThatIsNotUtf8SurvivesTheSavedText) {
    CleanupItem item = plainItem();
    item.path = "/Users/a/Downloads/setup-\xFF.dmg";
    item.title = "setup-\xFF.dmg";
    const Json saved = json::parse(json::dump(Json(item)));
    // The shown title has lost the byte FF, so the equality below holds only if the saved text
    // carries the original bytes elsewhere.
    EXPECT_EQ(saved.at("title"), "setup-\xEF\xBF\xBD.dmg");
    EXPECT_EQ(saved.get<CleanupItem>(), item);

    // So does the name of a tag it shares a blob with, and the blob's path.
    item.shared = {{"/Users/a/.ollama/models/blobs/sha256-\xFF", 4096, 2}};
    item.sharedWith = {"coder-\xFF:7b"};
    const Json sharing = json::parse(json::dump(Json(item)));
    EXPECT_EQ(sharing.get<CleanupItem>(), item);
    EXPECT_NE(hashValue(sharing.get<CleanupItem>()), hashValue(plainItem()));
}

TEST(CleanupItem, EqualityIdentityAndRawValues) {
    CleanupItem a = plainItem(), b = plainItem();
    EXPECT_EQ(a, b);
    EXPECT_EQ(hashValue(a), hashValue(b));
    b.detail = "other";
    EXPECT_NE(a, b);
    // Starting again from plainItem leaves size as the only difference, which must not change the
    // id.
    b = plainItem();
    b.size = 11;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id(), b.id());

    EXPECT_EQ(fromRaw<CleanupCategory>("aiModels"), CleanupCategory::aiModels);
    EXPECT_FALSE(fromRaw<CleanupCategory>("aimodels"));
    EXPECT_EQ(allCases<CleanupCategory>().size(), 13u);
    EXPECT_EQ(allCases<CleanupCategory>().back(), CleanupCategory::other);
    EXPECT_EQ(label(CleanupCategory::containers), "Docker, VMs & emulators");
    EXPECT_EQ(symbol(CleanupCategory::agents), "point.3.connected.trianglepath.dotted");
}
