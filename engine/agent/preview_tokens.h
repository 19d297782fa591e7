// Preview tokens of the two-step destructive tools: "EXPIRY.HEX", where HEX is HMAC-SHA256 under a key
// that lives only in this object over the expiry and the sorted paths of a preview (and, where given, the
// sorted subset of them the preview accepted). The token ties a confirmation to the previewed paths and a
// deadline; a redeemed token is remembered until its deadline, so that it confirms only once. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen {

class PreviewTokens final {
  public:
    using Key = std::array<unsigned char, 32>;

    // A fresh 256-bit key from the system's secure random source. Throws corvalen::Error when the source
    // gives nothing (a server without a secret key must not start).
    PreviewTokens();
    // A fixed key, for tests.
    explicit PreviewTokens(const Key& key);
    ~PreviewTokens();
    PreviewTokens(const PreviewTokens&) = delete;
    PreviewTokens& operator=(const PreviewTokens&) = delete;

    // The token for `paths` (in any order; duplicates count) valid until `expires` (seconds since 1970,
    // cut toward zero). With `accepted`, the token also binds which of the paths the preview accepted.
    // Never fails.
    std::string token(const std::vector<std::string>& paths, double expires,
                      const std::optional<std::vector<std::string>>& accepted = std::nullopt) const;

    // True when `token` is exactly what token() gives for these paths (and accepted set) and its expiry,
    // and `now` lies strictly before the expiry. The comparison takes the same time wherever the first
    // difference is. Never fails.
    bool isValid(std::string_view token, const std::vector<std::string>& paths, double now,
                 const std::optional<std::vector<std::string>>& accepted = std::nullopt) const;

    // A token as token() gives it, for a new preview: when that very token was redeemed already (the same
    // paths previewed again within the same second), its expiry moves on by a second until it was not.
    // Never fails.
    std::string fresh(const std::vector<std::string>& paths, double expires,
                      const std::optional<std::vector<std::string>>& accepted = std::nullopt) const;

    // isValid, and the token was not redeemed before; the token is then remembered as redeemed until its
    // expiry. Never fails.
    bool redeem(std::string_view token, const std::vector<std::string>& paths, double now,
                const std::optional<std::vector<std::string>>& accepted = std::nullopt) const;

  private:
    std::string tokenForExpiry(int64_t expiry, const std::vector<std::string>& paths,
                               const std::optional<std::vector<std::string>>& accepted) const;

    Key key_{};
    mutable std::mutex mutex_;
    mutable std::map<std::string, int64_t, std::less<>> redeemed_;  // token -> its expiry
};

// Bytes as lowercase hexadecimal digits, two per byte, without separators.
std::string hex(const unsigned char* bytes, size_t count);

}  // namespace corvalen
