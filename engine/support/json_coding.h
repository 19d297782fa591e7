// Strict JSON reading for stored records: a required key that is missing or of the wrong type makes the
// whole decode fail (a DecodeError), integers must be integers within range, and optional keys read as
// absent when missing or null. Writing leaves optional members out when they are absent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/error.h"

namespace corvalen {

using Json = nlohmann::json;

class DecodeError : public Error {
  public:
    explicit DecodeError(const std::string& message) : Error(message, 0) {}
};

namespace json {

// The member `key` of object `j`; DecodeError when `j` is no object or the key is missing.
const Json& member(const Json& j, std::string_view key);
// The member or nullptr when it is missing or null.
const Json* optionalMember(const Json& j, std::string_view key);

int64_t toInt64(const Json& value, std::string_view what);
double toDouble(const Json& value, std::string_view what);
bool toBool(const Json& value, std::string_view what);
std::string toString(const Json& value, std::string_view what);

// A JSON number of any kind as an integer: saturating for values beyond the range, NaN-free.
int64_t saturatingInt64(const Json& value);

inline int64_t int64(const Json& j, std::string_view key) {
    return toInt64(member(j, key), key);
}
inline double number(const Json& j, std::string_view key) {
    return toDouble(member(j, key), key);
}
inline bool boolean(const Json& j, std::string_view key) {
    return toBool(member(j, key), key);
}
inline std::string string(const Json& j, std::string_view key) {
    return toString(member(j, key), key);
}

std::optional<int64_t> optionalInt64(const Json& j, std::string_view key);
// A non-negative integer up to the largest unsigned 64-bit value; DecodeError for anything else.
std::optional<uint64_t> optionalUInt64(const Json& j, std::string_view key);
std::optional<double> optionalNumber(const Json& j, std::string_view key);
std::optional<bool> optionalBoolean(const Json& j, std::string_view key);
std::optional<std::string> optionalString(const Json& j, std::string_view key);

// A required member decoded as T through its from_json; errors of nlohmann's reader propagate.
template <class T>
T get(const Json& j, std::string_view key) {
    return member(j, key).get<T>();
}

template <class T>
std::optional<T> getOptional(const Json& j, std::string_view key) {
    const Json* m = optionalMember(j, key);
    if (!m) return std::nullopt;
    return m->get<T>();
}

// File names are bytes, and not every name is UTF-8. Writes `text` under `key`, and when it is not valid
// UTF-8 also its exact bytes, as lowercase hexadecimal digits, under `key` + "Bytes"; the text itself is
// then written with U+FFFD in place of what does not decode (dump), for readers that want text.
void putBytes(Json& j, const std::string& key, const std::string& text);
// The text under `key`, or the exact bytes under `key` + "Bytes" when they are there and decode (older
// files have none). DecodeError as string() gives.
std::string bytes(const Json& j, std::string_view key);
std::optional<std::string> optionalBytes(const Json& j, std::string_view key);

// A path where it stands alone as one text (an element of a list, the key of an object), with no room for
// a "Bytes" companion: valid UTF-8 as it is, other bytes as "bytes:" and their lowercase hexadecimal digits.
// No absolute path begins so (one that did is written in that form too), and an older reader takes such a
// text for a path that is not there.
std::string pathText(std::string_view path);
// The path a text of pathText stands for; any other text is itself.
std::string pathOfText(std::string_view text);

// An object of path -> value with the keys through pathText.
template <class Map>
Json pathKeyed(const Map& map) {
    Json object = Json::object();
    for (const auto& [path, value] : map) object[pathText(path)] = value;
    return object;
}

// Sets j[key] only when the value is present.
template <class T>
void putOptional(Json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}

// Serialises compactly; text that is not valid UTF-8 is repaired with U+FFFD instead of failing.
std::string dump(const Json& j);

// Parses bytes; a DecodeError on malformed input. Depth is bounded by the reader's own iterative parser.
Json parse(std::string_view bytes);

// The same without an exception: nothing on malformed input.
std::optional<Json> parsed(std::string_view bytes);

// What a member of a record holds, for a look at a value's shape before it is decoded.
enum class Holds { text, number, object };
struct Member {
    std::string_view key;
    Holds holds;
};

// Whether `j` is an object holding each of `members` with a value of its kind: what a record needs to
// decode at all, found without the cost of a decoding that fails (decoding still decides).
bool hasMembers(const Json& j, std::span<const Member> members);

}  // namespace json
}  // namespace corvalen
