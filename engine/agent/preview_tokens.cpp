/*
 * Builds and verifies tokens that carry their expiry in the clear, followed by an HMAC over that
 * expiry and a list of paths. tokenForExpiry forms each token; isValid reads the expiry out of a
 * given token, forms the token again and compares, so an issued token need not be stored. redeem
 * records a valid token in redeemed_, which fresh consults to step past spent ones. mutex_ guards
 * redeemed_ alone, as key_ stays unchanged from construction to destruction.
 */
#include "agent/preview_tokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "support/error.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// Paths are joined with NUL, so a path that itself holds NUL (possible in JSON text) could make two
// different lists give one message. Escaping keeps the join unambiguous; ordinary paths are unchanged.
void appendEscaped(std::string& message, const std::string& path) {
    for (char c : path) {
        // The backslash must be doubled too: otherwise a path with a backslash followed by the
        // digit 0 would read the same as one with a NUL byte.
        if (c == '\\') {
            message += "\\\\";
        } else if (c == '\0') {
            message += "\\0";
        } else {
            message += c;
        }
    }
}

// Sorts its own copy, so the caller's order neither changes nor matters. The NUL goes before each
// path, the first included: expiry 100 with /b and /a gives 100, NUL, /a, NUL, /b.
void appendSorted(std::string& message, std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        message += '\0';
        appendEscaped(message, path);
    }
}

std::optional<int64_t> parseExpiry(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // from_chars takes "-" but not "+"; a "+" form can never match a token we wrote anyway.
    std::string_view number = text.front() == '+' ? text.substr(1) : text;
    int64_t value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits beyond the int64 range give an error here, so such an expiry is refused and not
    // wrapped.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace

PreviewTokens::PreviewTokens() {
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1)
        throw Error("Could not draw a random key for preview tokens.");
}

PreviewTokens::PreviewTokens(const Key& key) : key_(key) {}

PreviewTokens::~PreviewTokens() {
    // A plain memset on a dying object may be optimized away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(key_.data(), key_.size());
}

std::string PreviewTokens::tokenForExpiry(int64_t expiry, const std::vector<std::string>& paths,
                                          const std::optional<std::vector<std::string>>& accepted) const {
    std::string expiryText = std::to_string(expiry);
    std::string message = expiryText;
    appendSorted(message, paths);
    // An empty accepted list still writes the marker, so "none accepted" and "no accepted list
    // given" have different tokens.
    if (accepted) {
        // "\\A" cannot begin an escaped path, so the accepted section never reads as another path.
        message += '\0';
        message += "\\A";
        appendSorted(message, *accepted);
    }
    unsigned char code[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), code, &length);
    return expiryText + "." + hex(code, length);
}

std::string PreviewTokens::token(const std::vector<std::string>& paths, double expires,
                                 const std::optional<std::vector<std::string>>& accepted) const {
    return tokenForExpiry(clampedInt64(expires), paths, accepted);
}

bool PreviewTokens::isValid(std::string_view token, const std::vector<std::string>& paths, double now,
                            const std::optional<std::vector<std::string>>& accepted) const {
    auto dot = token.find('.');
    if (dot == std::string_view::npos) return false;
    auto expiry = parseExpiry(token.substr(0, dot));
    if (!expiry) return false;
    // Written as a negated less-than so that a NaN time counts as expired.
    if (!(now < static_cast<double>(*expiry))) return false;
    std::string expected = tokenForExpiry(*expiry, paths, accepted);
    // CRYPTO_memcmp reads the same count from both buffers, so the sizes must agree first. An
    // expiry spelled 0100 ends here, because it is written back as 100.
    if (expected.size() != token.size()) return false;
    return CRYPTO_memcmp(expected.data(), token.data(), expected.size()) == 0;
}

std::string PreviewTokens::fresh(const std::vector<std::string>& paths, double expires,
                                 const std::optional<std::vector<std::string>>& accepted) const {
    int64_t expiry = clampedInt64(expires);
    std::string token = tokenForExpiry(expiry, paths, accepted);
    std::lock_guard lock(mutex_);
    // If the token for 1000 is spent, the one for 1001 is tried, and so on; the bound keeps
    // ++expiry from overflowing. Only redeemed tokens are skipped, so two equal previews before a
    // redemption share one token.
    while (redeemed_.contains(token) && expiry < std::numeric_limits<int64_t>::max())
        token = tokenForExpiry(++expiry, paths, accepted);
    return token;
}

bool PreviewTokens::redeem(std::string_view token, const std::vector<std::string>& paths, double now,
                           const std::optional<std::vector<std::string>>& accepted) const {
    if (!isValid(token, paths, now, accepted)) return false;
    std::lock_guard lock(mutex_);
    // Tokens past their expiry are worthless anyway: forget them.
    std::erase_if(redeemed_, [now](const auto& entry) { return !(now < static_cast<double>(entry.second)); });
    const int64_t expiry = parseExpiry(token.substr(0, token.find('.'))).value_or(0);
    // emplace inserts only when the token is absent, so lookup and recording are one step under
    // the lock: of two threads redeeming the same token, one gets true.
    return redeemed_.emplace(std::string(token), expiry).second;
}

std::string hex(const unsigned char* bytes, size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first: 0xa7 becomes "a7". isValid compares the text byte by byte, so the
        // letter case is part of the token format.
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace corvalen
