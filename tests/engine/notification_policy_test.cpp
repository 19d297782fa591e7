/*
 * Checks which notification, if any, follows from a scan, and what state is kept for the next one.
 * The policy is called as a function of facts, state and time, so the tests pass fixed times and
 * feed the returned state back in where a sequence matters. Low space goes before growth and
 * growth before cleanup, with at most one notification per decision. Other tests cover the texts
 * and their patterns for translation, extreme numbers, and the JSON forms of settings and state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures/units.h"
#include "notify/format.h"
#include "notify/notification_policy.h"
#include "support/paths.h"
#include "support/saturating.h"

using namespace corvalen;

namespace {

using corvalen::testing::kDay;
constexpr double kPolicyT0 = 1'700'000'000;
constexpr int64_t G = GB;
constexpr int64_t kVolume = 500'000'000'000;  // 500 GB: low below 60 GB with the defaults

// Describes a scan of the 500 GB volume. Without `usedDelta` there is no earlier scan to compare
// with, which rules out a growth notification.
ScanFacts facts(int64_t free, int64_t reclaimableSafe, std::optional<int64_t> usedDelta = std::nullopt) {
    ScanFacts f;
    f.total = kVolume;
    f.free = free;
    f.usedDelta = usedDelta;
    f.reclaimableSafe = reclaimableSafe;
    f.reclaimableTotal = reclaimableSafe;
    return f;
}

// The scenarios below were written with limits of whole 2^30 bytes; the defaults are their decimal
// counterparts (25, 10, 15 and 5 GB), which the policy treats no differently.
NotificationSettings binaryLimits() {
    NotificationSettings limits;
    limits.lowSpaceBytes = 25 * G;
    limits.growthBytes = 10 * G;
    limits.reclaimableBytes = 15 * G;
    limits.reclaimableStep = 5 * G;
    return limits;
}

// Leaves both phrases empty, so a real notification has to pass through `shown` before it can
// equal this one.
Notification note(Notification::Kind kind, std::string title, std::string body) {
    return {kind, std::move(title), std::move(body)};
}

// The texts as shown in English; the patterns must give exactly those texts.
std::optional<Notification> shown(std::optional<Notification> notification) {
    if (!notification) return notification;
    EXPECT_EQ(notification->titlePhrase.filled(), notification->title);
    EXPECT_EQ(notification->bodyPhrase.filled(), notification->body);
    EXPECT_FALSE(notification->titlePhrase.pattern.empty());
    // The phrases have been checked against the texts by now and are cleared so that the
    // comparison with `note` covers kind, title and body. The argument is a copy, so the caller's
    // notification keeps its phrases.
    notification->titlePhrase = {};
    notification->bodyPhrase = {};
    return notification;
}

}  // namespace

TEST(NotificationPolicy, SequenceOfScans) {
    NotificationPolicy policy{binaryLimits()};
    using K = Notification::Kind;
    // 12 GiB of growth is over the limit of 10, while free space fell from 25 to 22 GiB, too
    // little to repeat the low-space warning within its cooldown.
    ScanFacts growing = facts(22 * G, 30 * G, 12 * G);
    growing.topGrowth = Change{"/Users/ann/Library/Caches/", 4 * G, 0, 4 * G, Change::Status::new_};
    ScanFacts cleanup = facts(11 * G, 25 * G);
    cleanup.topCategory = ScanFacts::Category{"Xcode", 12 * G};

    // `lastReclaimable` is the baseline expected after the scan, from which the next cleanup
    // notification is measured.
    struct Scan {
        const char* name;
        double at;
        ScanFacts facts;
        std::optional<Notification> expected;
        int64_t lastReclaimable;
    };
    // Each row starts from the state the row before it left, so rows cannot be moved or dropped
    // alone. With the cooldown of 6 days, low space sent on day 2 is free again on day 8, and
    // growth sent on day 1 on day 7, which the sixth row misses by one second. Percentages are
    // cut, not rounded: 26.8 GB free of 500 is 94.6% full and reads 94%. The third row offers no
    // cleanup because less than 1 GiB can be reclaimed.
    std::vector<Scan> scans = {
        {"first scan: low space", kPolicyT0, facts(25 * G, 30 * G),
         note(K::lowSpace, "Only 26.8 GB free on your Mac",
              "Your disk is 94% full. You can safely free 32.2 GB right now."),
         30 * G},
        {"low space cooling down, a drop of 3 GiB: growth instead", kPolicyT0 + kDay, growing,
         note(K::growth, "Your disk grew 12.9 GB",
              "Used space grew by 12.9 GB since the last scan. Biggest change: Caches (+4.29 GB)."),
         30 * G},
        {"a drop of more than 5 GiB repeats the warning early", kPolicyT0 + 2 * kDay, facts(16 * G, G - 1),
         note(K::lowSpace, "Only 17.2 GB free on your Mac", "Your disk is 96% full."), 30 * G},
        {"a drop of exactly 5 GiB does not; the baseline falls", kPolicyT0 + 3 * kDay,
         facts(11 * G, 20 * G, 5 * G), std::nullopt, 20 * G},
        {"Safe cleanup reaches the baseline plus the step", kPolicyT0 + 4 * kDay, cleanup,
         note(K::reclaimable, "26.8 GB of safe cleanup available",
              "Mostly Xcode (12.9 GB). Caches and build output that rebuild themselves."),
         25 * G},
        {"every kind cooling down", kPolicyT0 + 7 * kDay - 1, facts(11 * G, 100 * G, 50 * G), std::nullopt,
         25 * G},
        {"exactly the cooldown after the last warning", kPolicyT0 + 8 * kDay, facts(11 * G, 25 * G),
         note(K::lowSpace, "Only 11.8 GB free on your Mac",
              "Your disk is 97% full. You can safely free 26.8 GB right now."),
         25 * G},
    };

    NotificationState state;
    for (const Scan& scan : scans) {
        auto [notification, next] = policy.decide(scan.facts, state, scan.at);
        EXPECT_EQ(shown(notification), scan.expected) << scan.name;
        // Free space is recorded whether or not something was sent, so the next drop is measured
        // from this scan and not from the last warning.
        EXPECT_EQ(next.lastFree, scan.facts.free) << scan.name;
        EXPECT_EQ(next.lastReclaimable, scan.lastReclaimable) << scan.name;
        if (notification) {
            EXPECT_EQ(next.lastSent.at(std::string(rawValue(notification->kind))), scan.at) << scan.name;
            // Sending adds an entry for a new kind and overwrites the time of a known one, so the
            // map grows by one or not at all.
            EXPECT_EQ(
                next.lastSent.size(),
                state.lastSent.size() + !state.lastSent.contains(std::string(rawValue(notification->kind))));
        } else {
            EXPECT_EQ(next.lastSent, state.lastSent) << scan.name;
        }
        state = next;
    }
    // Low space was sent three times, and the time of the last one remains.
    EXPECT_EQ(state.lastSent, (std::map<std::string, double>{{"lowSpace", kPolicyT0 + 8 * kDay},
                                                             {"growth", kPolicyT0 + kDay},
                                                             {"reclaimable", kPolicyT0 + 4 * kDay}}));
}

TEST(NotificationPolicy, Rules) {
    using K = Notification::Kind;
    const NotificationSettings defaults = binaryLimits();
    struct Case {
        const char* name;
        ScanFacts facts;
        NotificationState state;
        std::optional<K> expected;
    };
    // Sets just total and free, leaving the other facts at their defaults, so the low-space limit
    // is tested alone.
    auto on = [](int64_t total, int64_t free) {
        ScanFacts f;
        f.total = total;
        f.free = free;
        return f;
    };
    NotificationState recentCleanup;
    recentCleanup.lastSent["reclaimable"] = kPolicyT0 - kDay;
    // The last growth notification lies 1000 seconds after the time of the decision, as after a
    // clock was set back. It counts as recent, so nothing is sent.
    NotificationState future;
    future.lastSent["growth"] = kPolicyT0 + 1000;
    NotificationState baseline12;
    baseline12.lastReclaimable = 12 * G;
    NotificationState baseline20 = baseline12;
    baseline20.lastReclaimable = 20 * G;

    // The low-space limit is the larger of 12% of the volume and the byte limit: for 200 GB that
    // is 25 GiB, as 12% is just 24 GB, and for 2 TB it is 240 GB. Cleanup needs the larger of 15
    // GiB and the baseline plus 5 GiB, so a baseline of 12 asks for 17 and one of 20 for 25.
    // Growth and cleanup count from exactly their limit, low space only below it.
    std::vector<Case> cases = {
        {"200 GB volume: 25 GiB is the threshold", on(200'000'000'000, 25 * G - 1), {}, K::lowSpace},
        {"free exactly at the threshold is not low", on(200'000'000'000, 25 * G), {}, std::nullopt},
        {"2 TB volume: low below 240 GB", on(2'000'000'000'000, 239'999'999'999), {}, K::lowSpace},
        {"2 TB volume at 240 GB", on(2'000'000'000'000, 240'000'000'000), {}, std::nullopt},
        {"growth of exactly the limit", facts(100 * G, 0, 10 * G), {}, K::growth},
        {"growth one byte short", facts(100 * G, 0, 10 * G - 1), {}, std::nullopt},
        {"no previous scan never sends growth", facts(100 * G, 0, std::nullopt), {}, std::nullopt},
        {"a growth date in the future cools down", facts(100 * G, 0, 50 * G), future, std::nullopt},
        {"cleanup below the amount", facts(100 * G, 15 * G - 1), {}, std::nullopt},
        {"cleanup at the amount", facts(100 * G, 15 * G), {}, K::reclaimable},
        {"cleanup cooling down", facts(100 * G, 90 * G), recentCleanup, std::nullopt},
        {"after a fall to 12 GiB, 17 GiB comes again", facts(100 * G, 17 * G), baseline12, K::reclaimable},
        {"but 16 GiB does not", facts(100 * G, 16 * G), baseline12, std::nullopt},
        {"after 20 GiB, 25 GiB is needed", facts(100 * G, 25 * G - 1), baseline20, std::nullopt},
    };
    NotificationPolicy policy{defaults};
    for (const Case& c : cases) {
        auto decision = policy.decide(c.facts, c.state, kPolicyT0);
        EXPECT_EQ(decision.notification ? std::optional<K>(decision.notification->kind) : std::nullopt,
                  c.expected)
            << c.name;
    }

    // The baseline is never below the configured amount: from 0, 14 GiB sends nothing.
    EXPECT_FALSE(policy.decide(facts(100 * G, 14 * G), {}, kPolicyT0).notification);

    // A growth notification raises the baseline to the current Safe amount without resetting it.
    auto raised = policy.decide(facts(100 * G, 30 * G, 20 * G), {}, kPolicyT0);
    // 30 GiB of cleanup would be enough by itself, but growth goes first. The baseline becomes 30
    // GiB all the same, so cleanup is next offered at 35 GiB and one byte less sends nothing.
    EXPECT_EQ(raised.notification->kind, K::growth);
    EXPECT_EQ(raised.state.lastReclaimable, 30 * G);
    EXPECT_FALSE(policy.decide(facts(100 * G, 35 * G - 1), raised.state, kPolicyT0 + kDay).notification);
    EXPECT_EQ(policy.decide(facts(100 * G, 35 * G), raised.state, kPolicyT0 + kDay).notification->kind,
              K::reclaimable);
}

TEST(NotificationPolicy, TextsAndOff) {
    NotificationPolicy policy{binaryLimits()};
    // A zero total counts as 1 byte for the percentage.
    ScanFacts empty;
    EXPECT_EQ(shown(policy.decide(empty, {}, kPolicyT0).notification),
              note(Notification::Kind::lowSpace, "Only 0 B free on your Mac", "Your disk is 100% full."));

    // The first figure of this top change is 0, so the text leaves out the sentence on the biggest
    // change, although the change is marked as grown.
    ScanFacts grew = facts(100 * G, 0, 11 * G);
    grew.topGrowth = Change{"/x/Shrunk", 0, 5, 5, Change::Status::grew};
    EXPECT_EQ(policy.decide(grew, {}, kPolicyT0).notification->body,
              "Used space grew by 11.8 GB since the last scan.");

    ScanFacts plain = facts(100 * G, 16 * G);
    EXPECT_EQ(shown(policy.decide(plain, {}, kPolicyT0).notification),
              note(Notification::Kind::reclaimable, "17.2 GB of safe cleanup available",
                   "Caches and build output that rebuild themselves."));

    NotificationSettings off;
    off.enabled = false;
    NotificationState state;
    state.lastSent["lowSpace"] = 1;
    state.lastReclaimable = 3;
    state.lastFree = 4;
    // These facts would meet the low-space, growth and cleanup limits at once. Switched off, the
    // policy sends nothing and hands the state back as it was; even `lastFree` stays 4 although
    // the scan found 1.
    auto decision = NotificationPolicy{off}.decide(facts(1, 100 * G, 100 * G), state, kPolicyT0);
    EXPECT_FALSE(decision.notification);
    EXPECT_EQ(decision.state, state);
}

TEST(NotificationPolicy, PatternsForTranslation) {
    NotificationPolicy policy{binaryLimits()};
    ScanFacts cleanup = facts(100 * G, 25 * G);
    cleanup.topCategory = ScanFacts::Category{"AI models", 12 * G};
    const Notification note = *policy.decide(cleanup, {}, kPolicyT0).notification;
    EXPECT_EQ(note.titlePhrase, (Phrase{"%1 of safe cleanup available", {Format::sizeArg(25 * G)}}));
    // The category's name is marked, so that it is translated like every category name; a size carries
    // its count, so that it is written in the interface language.
    EXPECT_EQ(note.bodyPhrase, (Phrase{"Mostly %1 (%2). Caches and build output that rebuild themselves.",
                                       {{"AI models", true}, Format::sizeArg(12 * G)}}));
    EXPECT_EQ(note.bodyPhrase.filled(),
              "Mostly AI models (12.9 GB). Caches and build output that rebuild themselves.");
    // The argument keeps the exact byte count next to its text, as 12.9 GB could not be turned
    // back into 12 GiB.
    EXPECT_EQ(note.bodyPhrase.args[1].bytes, 12 * G);
}

TEST(Phrase, Filled) {
    struct Case {
        Phrase phrase;
        std::string expected;
    };
    // Placeholders are replaced in one pass over the pattern. One without an argument, such as
    // `%3` with a single argument, and a percent sign without a number stay as they are.
    const std::vector<Case> cases = {
        {{"%2 before %1", {{"a"}, {"b"}}}, "b before a"},
        // A name that holds a placeholder is put in as it is, never read again.
        {{"Biggest change: %1 (+%2).", {{"%2 folder"}, {"5 B"}}}, "Biggest change: %2 folder (+5 B)."},
        {{"100% full, %3 and %", {{"x"}}}, "100% full, %3 and %"},
        {{"", {}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.phrase.filled(), c.expected) << c.phrase.pattern;
}

TEST(NotificationPolicy, DamagedSettingsAndState) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    // The least and greatest int64_t values meet here on purpose: their difference does not fit
    // into int64_t, so plain subtraction would overflow.
    NotificationState extreme;
    extreme.lastFree = kInt64Min;
    extreme.lastReclaimable = kInt64Max;
    extreme.lastSent["lowSpace"] = -inf;
    // Runs 5 x 4 x 2 = 40 combinations, each also with NaN as the current time. Converting NaN, an
    // infinity or 1e300 to an integer is undefined in C++, so such values have to be dealt with
    // before any conversion.
    for (double fraction : {nan, inf, -inf, 1e300, -1e300})
        for (double cooldown : {nan, inf, -inf, -1.0})
            for (int64_t step : {kInt64Max, kInt64Min}) {
                NotificationSettings s;
                s.lowSpaceFraction = fraction;
                s.cooldownDays = cooldown;
                s.reclaimableStep = step;
                s.lowSpaceBytes = kInt64Min;
                ScanFacts f = facts(kInt64Max, kInt64Max, kInt64Min);
                f.total = kInt64Max;
                auto decision = NotificationPolicy{s}.decide(f, extreme, nan);
                // Which notification comes out is left open; the decision has to finish and record
                // the free space.
                EXPECT_EQ(decision.state.lastFree, kInt64Max);
            }
    // An infinite fraction makes every volume low; a NaN one falls back to the byte limit.
    NotificationSettings s;
    // 400 GiB free of 500 GB is far above any usual limit, so only the infinite fraction can make
    // it low. With NaN the limit is 25 GB and nothing is sent.
    s.lowSpaceFraction = inf;
    EXPECT_TRUE(NotificationPolicy{s}.decide(facts(400 * G, 0), {}, kPolicyT0).notification);
    s.lowSpaceFraction = nan;
    EXPECT_FALSE(NotificationPolicy{s}.decide(facts(400 * G, 0), {}, kPolicyT0).notification);
}

TEST(NotificationRecords, JsonForms) {
    NotificationSettings defaults;
    // Decimal, as every size the app shows: 25 GB, 10 GB, 15 GB and 5 GB.
    EXPECT_EQ(defaults.lowSpaceBytes, 25'000'000'000);
    EXPECT_EQ(defaults.growthBytes, 10'000'000'000);
    EXPECT_EQ(defaults.reclaimableBytes, 15'000'000'000);
    EXPECT_EQ(defaults.reclaimableStep, 5'000'000'000);
    EXPECT_EQ(json::parse("{}").get<NotificationSettings>(), defaults);
    // A null reads as the default, like an absent key.
    EXPECT_EQ(json::parse(R"({"enabled":null,"cooldownDays":null})").get<NotificationSettings>(), defaults);
    Json all = defaults;
    EXPECT_EQ(all, Json::parse(R"({"enabled":true,"lowSpaceFraction":0.12,"lowSpaceBytes":25000000000,
                                   "growthBytes":10000000000,"reclaimableBytes":15000000000,
                                   "reclaimableStep":5000000000,"cooldownDays":6.0})"));
    NotificationSettings custom;
    custom.enabled = false;
    custom.cooldownDays = 1.5;
    custom.growthBytes = 7;
    EXPECT_EQ(Json(custom).get<NotificationSettings>(), custom);
    // An integer is accepted where a floating-point number is expected; the bad documents below
    // show that a fraction for a byte count is not.
    EXPECT_EQ(json::parse(R"({"cooldownDays":2})").get<NotificationSettings>().cooldownDays, 2.0);
    for (const char* bad :
         {R"({"enabled":"yes"})", R"({"growthBytes":1.5})", R"({"lowSpaceFraction":"0.1"})", "[]"})
        EXPECT_ANY_THROW(json::parse(bad).get<NotificationSettings>()) << bad;

    NotificationState initial;
    // Before any scan `lastFree` holds the greatest value, not 0, and an empty document has to
    // give that same start.
    EXPECT_EQ(initial.lastFree, kInt64Max);
    EXPECT_EQ(json::parse("{}").get<NotificationState>(), initial);
    NotificationState state;
    state.lastSent = {{"lowSpace", 1'700'000'000.5}, {"growth", 3}};
    state.lastReclaimable = 5;
    state.lastFree = 6;
    Json j = state;
    EXPECT_EQ(j,
              Json::parse(
                  R"({"lastSent":{"lowSpace":1700000000.5,"growth":3.0},"lastReclaimable":5,"lastFree":6})"));
    EXPECT_EQ(j.get<NotificationState>(), state);
    // 1e400 is beyond the range of a double, so it must be refused rather than stored as some
    // other amount.
    for (const char* bad : {R"({"lastSent":[]})", R"({"lastSent":{"growth":"x"}})", R"({"lastFree":"1"})",
                            R"({"lastReclaimable":1e400})"})
        EXPECT_ANY_THROW(json::parse(bad).get<NotificationState>()) << bad;

    EXPECT_EQ(rawValue(Notification::Kind::autopilot), "autopilot");
    EXPECT_EQ(fromRaw<Notification::Kind>("lowSpace"), Notification::Kind::lowSpace);
    // Names must match in full; the beginning of one is not enough.
    EXPECT_FALSE(fromRaw<Notification::Kind>("low"));
}
