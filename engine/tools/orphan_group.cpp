/*
 * Sums the sizes of a group's leftovers and guesses an app name from its identifier. The
 * identifier is split at its dots and the third part preferred; a platform ending is cut from it,
 * and a word too general to name an app gives way to the vendor's part. The parts are views into
 * the group's own string, and only the capitalized result is a new one.
 */
#include "tools/orphan_group.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "platform/file_names.h"
#include "platform/utf8.h"
#include "support/hashing.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// Endings that say which platform a build is for rather than what the app is; at most one is cut.
constexpr std::array<std::string_view, 8> kPlatformSuffixes = {"macgap", "-mac", "mac",   "desktop",
                                                               "-osx",   "osx",  "macos", "app"};
// Third parts that name no app; the vendor says more.
constexpr std::array<std::string_view, 9> kGenericWords = {"client", "app", "mac",   "desktop", "application",
                                                           "main",   "osx", "macos", "electron"};

// The text with its first character in upper case and the rest unchanged.
std::string capitalized(std::string_view text) {
    if (text.empty()) return {};
    // Four bytes hold the longest UTF-8 character, so U8_NEXT needs no more of the text.
    int32_t length = static_cast<int32_t>(std::min<size_t>(text.size(), 4));
    int32_t end = 0;
    UChar32 first = 0;
    U8_NEXT(text.data(), end, length, first);
    // Bytes that are not valid UTF-8 leave the text as it is.
    if (first < 0) return std::string(text);
    std::string upper;
    // The root locale keeps the result independent of the user's language; Turkish rules would
    // turn "i" into a dotted capital.
    icu::UnicodeString(first).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    upper.append(text.substr(static_cast<size_t>(end)));
    return upper;
}

}  // namespace

int64_t OrphanGroup::size() const {
    return saturatedSum(leftovers, [](const AppLeftover& leftover) { return leftover.size; });
}

std::string OrphanGroup::displayName() const {
    const std::string& bundleID = shownID();
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= bundleID.size()) {
        size_t dot = bundleID.find('.', start);
        if (dot == std::string::npos) dot = bundleID.size();
        // Empty parts are dropped, so "com..writer" has two parts and gives "Writer".
        if (dot > start) parts.push_back(std::string_view(bundleID).substr(start, dot - start));
        start = dot + 1;
    }
    if (parts.empty()) return bundleID;
    if (parts.size() < 3) return capitalized(parts.back());

    std::string_view name = parts[2];
    std::string lowered = platform::asciiLowercased(name);
    for (std::string_view suffix : kPlatformSuffixes) {
        // At least three characters must remain: "bigmac" becomes "big", while "imac" stays whole.
        if (lowered.ends_with(suffix) && platform::scalarCount(name) > platform::scalarCount(suffix) + 2) {
            name.remove_suffix(suffix.size());
            break;
        }
    }
    // Compared after the cut, so "com.vendor.client-mac" is first reduced to "client" and then
    // gives "Vendor".
    std::string word = platform::asciiLowercased(name);
    for (std::string_view generic : kGenericWords) {
        if (word == generic) {
            name = parts[1];
            break;
        }
    }
    return capitalized(name);
}

size_t hashValue(const OrphanGroup& group) {
    size_t seed = hashFields(group.bundleID, group.lastModified, group.spelledID);
    for (const auto& leftover : group.leftovers) hashCombine(seed, hashValue(leftover));
    return seed;
}

}  // namespace corvalen
