/*
 * Pins the text of preview tokens and the rules for accepting them. A token is the deadline in
 * whole seconds, a dot and the lowercase hex of an HMAC that covers the deadline and the paths.
 * The refusal tests make one token, then change the path list, the time, the text or the accepted
 * set, so a failure points at that one input.
 */
#include <gtest/gtest.h>

#include "agent/preview_tokens.h"

using namespace corvalen;

namespace {

// The bytes count up from 0 so that the MACs written out below can be reproduced; another fill
// would change both expected strings.
PreviewTokens::Key countingKey() {
    PreviewTokens::Key key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(i);
    return key;
}

constexpr double kExpiry = 1'700'000'000;

}  // namespace

// The 0.9 is dropped from the deadline, and "/b", "/a" is authenticated in sorted order, so the
// order given by the caller leaves the token unchanged.
TEST(PreviewTokens, KnownAnswerUnderAFixedKey) {
    PreviewTokens tokens(countingKey());
    // HMAC-SHA256 of "1700000000\0/a\0/b" under the key 00 01 .. 1f, computed independently.
    EXPECT_EQ(tokens.token({"/b", "/a"}, kExpiry + 0.9),
              "1700000000.d8669b8809aaa55fdde1304218b3b673430492f4a4688d1bc60d061c8e0443a2");
    EXPECT_EQ(tokens.token({}, kExpiry),
              "1700000000.227b1e2d26eb294a1ac4aa2232fc8509d4d32b88bf9549ad059e685dd8c94ad1");
}

TEST(PreviewTokens, BindsTheExactMultisetOfPaths) {
    PreviewTokens tokens(countingKey());
    const std::string token = tokens.token({"/b", "/a"}, kExpiry);
    const double now = kExpiry - 100;
    EXPECT_TRUE(tokens.isValid(token, {"/a", "/b"}, now));
    EXPECT_TRUE(tokens.isValid(token, {"/b", "/a"}, now));
    EXPECT_FALSE(tokens.isValid(token, {"/a"}, now));
    EXPECT_FALSE(tokens.isValid(token, {"/a", "/b", "/c"}, now));
    // A repeated path counts: two "/a" entries do not collapse into the one that was signed.
    EXPECT_FALSE(tokens.isValid(token, {"/a", "/a", "/b"}, now));
    EXPECT_FALSE(tokens.isValid(token, {}, now));

    const std::string empty = tokens.token({}, kExpiry);
    EXPECT_TRUE(tokens.isValid(empty, {}, now));
    EXPECT_EQ(empty.substr(0, empty.find('.')), "1700000000");
}

TEST(PreviewTokens, DeadlineIsExclusive) {
    PreviewTokens tokens(countingKey());
    const std::string token = tokens.token({"/a"}, kExpiry);
    EXPECT_TRUE(tokens.isValid(token, {"/a"}, kExpiry - 1));
    EXPECT_TRUE(tokens.isValid(token, {"/a"}, kExpiry - 0.001));
    EXPECT_FALSE(tokens.isValid(token, {"/a"}, kExpiry));
    EXPECT_FALSE(tokens.isValid(token, {"/a"}, kExpiry + 1));
    // A deadline before 1970 is written with its sign and still works.
    const std::string old = tokens.token({"/a"}, -5.5);
    // -5.5 is cut toward zero to -5, not floored to -6, so now = -6 in the next check still falls
    // before the deadline.
    EXPECT_EQ(old.substr(0, 3), "-5.");
    EXPECT_TRUE(tokens.isValid(old, {"/a"}, -6));
}

TEST(PreviewTokens, TamperedOrMalformedTextsAreInvalid) {
    PreviewTokens tokens(countingKey());
    const std::string token = tokens.token({"/a", "/b"}, kExpiry);
    const std::vector<std::string> paths = {"/a", "/b"};
    const double now = kExpiry - 10;

    std::string flipped = token;
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    std::string upper = token;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Uppercasing changes nothing if the MAC has no letters a to f; the loop would then expect a
    // genuine token to be refused.
    ASSERT_NE(upper, token);
    std::string laterExpiry = token;
    // 1700000000 becomes 2700000000, still in the future, so the deadline alone cannot refuse it;
    // the MAC must.
    laterExpiry[0] = '2';

    // A leading "0", "+" or blank leaves the number the same for a lenient parser, so these cases
    // demand the exact text that token() writes.
    for (const std::string& bad :
         {flipped, upper, "0" + token, "+" + token, laterExpiry, std::string(), std::string("1700000000"),
          "." + token.substr(token.find('.') + 1), std::string("abc.") + token.substr(token.find('.') + 1),
          token + "0", token.substr(0, token.size() - 1), std::string(" ") + token})
        EXPECT_FALSE(tokens.isValid(bad, paths, now)) << bad;
    EXPECT_TRUE(tokens.isValid(token, paths, now));
}

TEST(PreviewTokens, EveryServerHasItsOwnKey) {
    PreviewTokens first;
    PreviewTokens second;
    const std::string token = first.token({"/a"}, kExpiry);
    EXPECT_TRUE(first.isValid(token, {"/a"}, kExpiry - 1));
    EXPECT_FALSE(second.isValid(token, {"/a"}, kExpiry - 1));
    EXPECT_NE(token, second.token({"/a"}, kExpiry));
}

TEST(PreviewTokens, AcceptedSetIsBoundWhenGiven) {
    PreviewTokens tokens(countingKey());
    const std::vector<std::string> paths = {"/a", "/b"};
    const std::string token = tokens.token(paths, kExpiry, std::vector<std::string>{"/a"});
    const double now = kExpiry - 1;
    EXPECT_TRUE(tokens.isValid(token, {"/b", "/a"}, now, std::vector<std::string>{"/a"}));
    EXPECT_FALSE(tokens.isValid(token, paths, now, std::vector<std::string>{"/a", "/b"}));
    EXPECT_FALSE(tokens.isValid(token, paths, now, std::vector<std::string>{}));
    // Leaving the set out is no wildcard: a token made with a set needs the same set again.
    EXPECT_FALSE(tokens.isValid(token, paths, now));
    // Nothing accepted differs from no accepted set at all.
    EXPECT_NE(tokens.token(paths, kExpiry, std::vector<std::string>{}), tokens.token(paths, kExpiry));
}

TEST(PreviewTokens, PathsHoldingSeparatorsCannotStandForOtherLists) {
    PreviewTokens tokens(countingKey());
    using std::string_literals::operator""s;
    const double now = kExpiry - 1;
    // Without escaping, ["/x\0/y"] and ["/x", "/y"] would authenticate the same bytes.
    const std::string joined = tokens.token({"/x\0/y"s}, kExpiry);
    EXPECT_FALSE(tokens.isValid(joined, {"/x", "/y"}, now));
    // The s suffix keeps the NUL and what follows it; a plain literal would end at "/x".
    EXPECT_TRUE(tokens.isValid(joined, {"/x\0/y"s}, now));
}

TEST(PreviewTokens, HexWritesLowercasePairs) {
    const unsigned char bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(hex(bytes, 4), "000fa0ff");
    EXPECT_EQ(hex(bytes, 0), "");
}
