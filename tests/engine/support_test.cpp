/*
 * Checks the small helpers under the engine: 64-bit arithmetic that stops at its limits, a value
 * guarded by a lock, the product's constants, and the text made from byte counts and paths. The
 * tests do not depend on each other and call the helpers directly with literal inputs. Two tests
 * share one table of byte counts, the second under a German process locale, so the text has to be
 * the same in both.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "fixtures/process_locale.h"
#include "notify/format.h"
#include "support/locked.h"
#include "support/product.h"
#include "support/saturating.h"

using namespace corvalen;
using namespace corvalen::testing;

TEST(Saturating, EdgeCases) {
    EXPECT_EQ(addingSaturated(kInt64Max, 1), kInt64Max);
    EXPECT_EQ(addingSaturated(kInt64Min, -1), kInt64Min);
    EXPECT_EQ(subtractingSaturated(kInt64Min, 1), kInt64Min);
    // The exact result is 2^63, one more than int64_t can hold, so it stops at the maximum.
    EXPECT_EQ(subtractingSaturated(0, kInt64Min), kInt64Max);
    EXPECT_EQ(subtractingSaturated(5, 7), -2);
    EXPECT_EQ(magnitudeSaturated(kInt64Min), kInt64Max);
    EXPECT_EQ(magnitudeSaturated(-5), 5);
    auto id = [](int64_t v) { return v; };
    EXPECT_EQ(saturatedSum(std::vector<int64_t>{}, id), 0);
    EXPECT_EQ(saturatedSum(std::vector<int64_t>{kInt64Max, kInt64Max}, id), kInt64Max);
    // The sum is clamped after each step from left to right, so order matters: here the 1 is lost
    // at the limit and the -1 then takes one off, while -1 before 1 gets back to the maximum.
    EXPECT_EQ(saturatedSum(std::vector<int64_t>{kInt64Max, 1, -1}, id), kInt64Max - 1);
    EXPECT_EQ(saturatedSum(std::vector<int64_t>{kInt64Max, -1, 1}, id), kInt64Max);
    EXPECT_EQ(clampedInt64(1e300), kInt64Max);
    EXPECT_EQ(clampedInt64(-1e300), kInt64Min);
    EXPECT_EQ(clampedInt64(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(multipliedSaturated(kInt64Max, 2), kInt64Max);
    EXPECT_EQ(multipliedSaturated(kInt64Max, -2), kInt64Min);
}

TEST(Locked, SharedCounter) {
    Locked<int64_t> counter(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Without the lock two threads could read the same value and write the same result,
            // and the total would fall short of 4 * 10000.
            for (int i = 0; i < 10000; ++i) counter.withLock([](int64_t& v) { ++v; });
        });
    // All threads must end before the count is read; destroying a std::thread that is still
    // joinable ends the program.
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter.withLock([](int64_t& v) { return v; }), 40000);
}

TEST(Product, Constants) {
    EXPECT_EQ(Product::name, "Corvalen");
    EXPECT_EQ(Product::bundleID, "com.morvex.Corvalen");
    EXPECT_FALSE(Product::version().empty());
}

namespace {
// Units step by 1000 and negative counts read as zero. The rows around each step pin the rounding:
// 99'950 keeps its one decimal and reads 100.0 KB, 999'500 moves up to 1.00 MB instead of reading
// 1000 KB, and TB is the last unit, however large the number gets.
const std::pair<int64_t, const char*> kByteTexts[] = {
    {0, "0 B"},
    {-5, "0 B"},
    {kInt64Min, "0 B"},
    {512, "512 B"},
    {999, "999 B"},
    {1000, "1.00 KB"},
    {1234, "1.23 KB"},
    {9995, "9.99 KB"},
    {99'949, "99.9 KB"},
    {99'950, "100.0 KB"},
    {999'499, "999 KB"},
    {999'500, "1.00 MB"},
    {1'234'567, "1.23 MB"},
    {1'073'741'824, "1.07 GB"},
    {5'368'709'120, "5.37 GB"},
    {10'737'418'240, "10.7 GB"},
    {16'106'127'360, "16.1 GB"},
    {26'843'545'600, "26.8 GB"},
    {536'870'912'000, "537 GB"},
    {1'500'000'000'000'000, "1500 TB"},
    {kInt64Max, "9223372 TB"},
};
}  // namespace

TEST(Format, BytesWorkedValues) {
    for (const auto& [count, text] : kByteTexts) EXPECT_EQ(Format::bytes(count), text) << count;
}

TEST(Format, BytesIgnoreTheProcessLocale) {
    const ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 is neither in " CORVALEN_TEST_LOCALES " nor installed";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);
    EXPECT_STREQ(probe, "1,50");  // the locale really writes ","
    for (const auto& [count, text] : kByteTexts) EXPECT_EQ(Format::bytes(count), text) << count;
}

// Only whole components match: /Users/anna is not inside /Users/ann. A home given with a slash at
// its end shortens nothing.
TEST(Format, ShortPath) {
    struct Case {
        const char* path;
        const char* home;
        const char* text;
    } cases[] = {
        {"/Users/ann", "/Users/ann", "~"},  {"/Users/ann/Library/Caches", "/Users/ann", "~/Library/Caches"},
        {"/Users", "/Users/ann", "/Users"}, {"/Users/anna/x", "/Users/ann", "/Users/anna/x"},
        {"/opt/x", "/Users/ann", "/opt/x"}, {"/Users/ann/x", "/Users/ann/", "/Users/ann/x"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::shortPath(c.path, c.home), c.text) << c.path;
}

#include "support/paths.h"

TEST(Paths, ComponentsParentsAndJoins) {
    // A slash at the end leaves no name ("/"), unless the slashes are taken off first.
    const std::tuple<std::string_view, std::string_view, std::string_view> last[] = {
        {"/Users/a/x", "x", "x"},
        {"x", "x", "x"},
        {"/Users/a/", "/", "a"},
        {"/Users/a//", "/", "a"},
        {"/", "/", "/"},
        {"//", "/", "/"},
        {"", "", ""},
        {"a/", "/", "a"},
        {"/x", "x", "x"},
        {"ollama://llama3", "llama3", "llama3"},
    };
    for (const auto& [path, name, folderName] : last) {
        EXPECT_EQ(lastComponent(path), name) << path;
        EXPECT_EQ(lastComponent(withoutTrailingSlashes(path)), folderName) << path;
    }
    EXPECT_EQ(withoutTrailingSlashes("/a/b//"), "/a/b");
    EXPECT_EQ(joinPath("/", "Users"), "/Users");
    EXPECT_EQ(joinPath("/Users", "a"), "/Users/a");
    EXPECT_EQ(parentPath("/Users/a/x"), "/Users/a");
    EXPECT_EQ(parentPath("/x"), "/");
    EXPECT_EQ(parentPath("x"), "");
    EXPECT_EQ(pathComponents("/Users//a/"), (std::vector<std::string_view>{"Users", "a"}));
    EXPECT_TRUE(isSameOrInside("/a/b", "/a"));
    EXPECT_TRUE(isSameOrInside("/a", "/a"));
    // A shared text prefix is not enough; the match has to end at a slash or at the end of the
    // path.
    EXPECT_FALSE(isSameOrInside("/ab", "/a"));
    EXPECT_TRUE(isSameOrInside("/a", "/"));
}
