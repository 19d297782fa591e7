/*
 * Checks the JSON form of the records a scan leaves behind: snapshots, changes, change summaries
 * and history entries. The main test of a record compares it with literal JSON or single keys,
 * sends it through roundTrip, and gives its good JSON to expectStrict, which breaks one key at a
 * time. The path tests cover json::pathText and json::pathOfText, the pair that carries arbitrary
 * path bytes through UTF-8 text. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <random>

#include "analysis/change_summary.h"
#include "analysis/history_entry.h"
#include "analysis/snapshot.h"
#include "fixtures/found.h"
#include "platform/utf8.h"
#include "support/paths.h"

using namespace corvalen;
using corvalen::testing::found;

namespace {

template <class T>
T decode(const std::string& text) {
    return json::parse(text).get<T>();
}

// Goes through text and not just through a Json value, so a loss in dump or parse, such as a
// rounded date or a changed path byte, shows as an unequal result.
template <class T>
T roundTrip(const T& value) {
    return json::parse(json::dump(Json(value))).get<T>();
}

// Every required key, one at a time, is removed or given a wrong type: the decode fails.
template <class T>
void expectStrict(const Json& good, std::initializer_list<std::pair<const char*, Json>> wrongTypes) {
    // Each key present in good is taken as required, so callers must pass JSON without optional
    // keys: erasing one of those would not make the decode fail.
    for (const auto& [key, value] : good.items()) {
        Json missing = good;
        missing.erase(key);
        EXPECT_ANY_THROW(missing.get<T>()) << "without " << key;
    }
    // A list of pairs and not a map, so the same key can come up several times with different bad
    // values.
    for (const auto& [key, value] : wrongTypes) {
        Json bad = good;
        bad[key] = value;
        EXPECT_ANY_THROW(bad.get<T>()) << key << " = " << value.dump();
    }
}

}  // namespace

TEST(SnapshotRecord, JsonForm) {
    // A quarter of a second is exact in binary, so the date can be compared for equality after its
    // trip through decimal text.
    Snapshot snapshot{1'700'000'000.25, 123, {{"/", 500}, {"/Users", 400}}, {"/private/var/db"}};
    Json j = snapshot;
    EXPECT_EQ(j, Json::parse(R"({"date":1700000000.25,"used":123,"sizes":{"/":500,"/Users":400},
                                 "unreadable":["/private/var/db"]})"));
    EXPECT_EQ(roundTrip(snapshot), snapshot);
    // A fraction for a byte count must fail rather than be cut to 1. For sizes, both a wrong
    // container and a wrong value inside the right container are tried.
    expectStrict<Snapshot>(j, {{"date", "x"},
                               {"used", 1.5},
                               {"sizes", Json::array()},
                               {"sizes", {{"/", "big"}}},
                               {"unreadable", "/x"},
                               {"unreadable", {1}}});
}

// Paths stand alone in snapshot.json (keys, list elements): one that is not UTF-8 must come back as its
// bytes, or the next scan compares it with nothing and counts its folder as new every time.
TEST(SnapshotRecord, PathsThatAreNotUtf8KeepTheirBytes) {
    // The first two names differ only in a byte that is not UTF-8. If such bytes were replaced by
    // a common mark, both would become one key and one of the sizes would be lost.
    Snapshot snapshot{
        1, 2, {{"/h/caf\xE9", 500}, {"/h/caf\xE8", 400}, {"/h/ok", 300}}, {"/h/no\xFF", "/h/x"}};
    const Json j = snapshot;
    EXPECT_EQ(roundTrip(snapshot), snapshot);
    // Valid UTF-8 is written as before, so older files read the same and older readers read these.
    EXPECT_EQ(j["sizes"]["/h/ok"], 300);
    EXPECT_EQ(j["unreadable"][1], "/h/x");
}

// Any bytes come back whole from the text that stands for them, and what was written before (any valid UTF-8
// that does not begin "bytes:") is read as it is.
TEST(PathText, EveryByteStringComesBack) {
    struct Case {
        std::string path;
        std::string text;
    };
    // The whole path is written in lower-case hex, not just the odd byte: /h/caf and E9 give 2f 68
    // 2f 63 61 66 e9. A real path that begins "bytes:" is encoded too, or "bytes:2f" would come
    // back as "/".
    const Case cases[] = {
        {"/h/plain", "/h/plain"},
        {"/h/caf\xC3\xA9", "/h/caf\xC3\xA9"},
        {"/h/\xEF\xBF\xBD", "/h/\xEF\xBF\xBD"},
        {"", ""},
        {"/h/caf\xE9", "bytes:2f682f636166e9"},
        {"\xFF", "bytes:ff"},
        {"bytes:", "bytes:62797465733a"},
        {"bytes:2f", "bytes:62797465733a3266"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json::pathText(c.path), c.text) << c.path;
        EXPECT_EQ(json::pathOfText(c.text), c.path) << c.text;
    }
    // These look like encoded paths but are none that pathText writes: zz is not hex, F0 is upper
    // case, abc has an odd number of digits, and the last has no colon. They are read as plain
    // names.
    for (const char* text : {"/a", "bytes:zz", "bytes:F0", "bytes:abc", "bytes/ff"})
        EXPECT_EQ(json::pathOfText(text), text) << text;

    // The fixed seed gives the same strings on each run, so a failure can be repeated.
    std::mt19937 random(11);
    // The letters of "bytes:" let the prefix turn up by chance. The high bytes can form valid
    // characters, as C3 A9 does, or stand alone as broken ones.
    const char alphabet[] = {'a', '/', ':', 'b', 'y', 't', 'e', 's', '\x80', '\xC3', '\xA9', '\xFF', '\xE6'};
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 11, so the empty path is among them.
        std::string bytes(random() % 12, '\0');
        for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
        const std::string text = json::pathText(bytes);
        ASSERT_TRUE(platform::isValidUtf8(text)) << bytes;
        ASSERT_EQ(json::pathOfText(text), bytes) << bytes;
    }
}

TEST(ChangeRecord, JsonFormAndStatus) {
    // The delta is after minus before: 5 - 10 = -5.
    Change change{"/Users/ann/work", -5, 10, 5, Change::Status::shrank};
    Json j = change;
    EXPECT_EQ(
        j, Json::parse(R"({"path":"/Users/ann/work","delta":-5,"before":10,"after":5,"status":"shrank"})"));
    EXPECT_EQ(roundTrip(change), change);
    for (auto status : allCases<Change::Status>()) {
        change.status = status;
        EXPECT_EQ(roundTrip(change), change);
    }
    // new is a C++ keyword, so the enumerator needs the underscore; the stored text does not have
    // it.
    EXPECT_EQ(rawValue(Change::Status::new_), "new");
    // j still holds the form made before the loop. Status texts must match exactly, so "New" fails
    // just as an unknown word does.
    expectStrict<Change>(j, {{"status", "New"}, {"status", "moved"}, {"delta", "1"}, {"path", 1}});

    ChangeSummary summary{1'699'000'000.5, -7, {change}};
    Json s = summary;
    EXPECT_EQ(s["since"], 1'699'000'000.5);
    EXPECT_EQ(roundTrip(summary), summary);
    expectStrict<ChangeSummary>(s, {{"items", Json::object()}, {"usedDelta", 2.5}});
}

// topChange goes by absolute size, so the loss of 5 GB beats both gains of 3 GB. topGrowth looks
// at gains only; /b and /c tie at 3 GB and /b, the earlier one, is taken. Without a gain it is
// empty.
TEST(ChangeSummary, TopChangeAndTopGrowth) {
    const int64_t G = GB;
    ChangeSummary summary{0,
                          0,
                          {{"/a", -5 * G, 5 * G, 0, Change::Status::gone},
                           {"/b", 3 * G, 0, 3 * G, Change::Status::new_},
                           {"/c", 3 * G, 1, 3 * G + 1, Change::Status::grew}}};
    EXPECT_EQ(found(summary.topChange(), "the top change").path, "/a");
    EXPECT_EQ(found(summary.topGrowth(), "the top growth").path, "/b");

    ChangeSummary shrinking{0, 0, {{"/a", -1, 1, 0, Change::Status::shrank}}};
    EXPECT_EQ(found(shrinking.topChange(), "the top change").path, "/a");
    EXPECT_FALSE(shrinking.topGrowth());
    EXPECT_FALSE(ChangeSummary{}.topChange());
}

TEST(HistoryEntryRecord, JsonForm) {
    HistoryEntry full{1'700'000'000.5, 100, 50, 30, 20, ScanTrigger::scheduled, "/Users/ann/x", -4};
    Json j = full;
    EXPECT_EQ(j, Json::parse(R"({"date":1700000000.5,"used":100,"free":50,"reclaimableSafe":30,
                                 "reclaimableReview":20,"trigger":"scheduled","topChangePath":"/Users/ann/x",
                                 "topChangeDelta":-4})"));
    EXPECT_EQ(roundTrip(full), full);
    // The date doubles as the entry's id, so two entries with the same date would share one.
    EXPECT_EQ(full.id(), full.date);
    // A top change whose name is not UTF-8 comes back with its bytes, not as another name shown alike.
    HistoryEntry odd = full;
    odd.topChangePath = "/Users/ann/r\xe9sum\xe9";
    EXPECT_EQ(roundTrip(odd), odd);

    // Unset optional fields are left out when writing, not written as null. Reading takes a
    // missing key and a null as the same thing.
    HistoryEntry bare{1, 2, 3, 4, 5, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(Json(bare),
              Json::parse(R"({"date":1.0,"used":2,"free":3,"reclaimableSafe":4,"reclaimableReview":5})"));
    EXPECT_EQ(decode<HistoryEntry>(R"({"date":1,"used":2,"free":3,"reclaimableSafe":4,"reclaimableReview":5,
                                       "trigger":null,"topChangePath":null,"topChangeDelta":null})"),
              bare);
    EXPECT_EQ(roundTrip(bare), bare);

    Json required = Json(bare);
    // 1e30 is far above the int64_t limit of about 9.2e18, and must fail instead of turning into
    // some other number.
    expectStrict<HistoryEntry>(required, {{"free", "3"}, {"used", 1e30}});
    // Optional keys may be missing, but a value that is there must be valid. Each one is added to
    // JSON that decodes well without it, so only the added value can cause the failure.
    for (auto [key, value] : std::initializer_list<std::pair<const char*, Json>>{
             {"trigger", "weekly"}, {"trigger", 1}, {"topChangePath", 5}, {"topChangeDelta", "x"}}) {
        Json bad = required;
        bad[key] = value;
        EXPECT_ANY_THROW(bad.get<HistoryEntry>()) << key;
    }

    // A whole history file decodes as a list, oldest first.
    auto list = decode<std::vector<HistoryEntry>>(json::dump(Json(std::vector<HistoryEntry>{bare, full})));
    EXPECT_EQ(list, (std::vector<HistoryEntry>{bare, full}));
    EXPECT_EQ(fromRaw<ScanTrigger>("manual"), ScanTrigger::manual);
    EXPECT_FALSE(fromRaw<ScanTrigger>("Manual"));
}
