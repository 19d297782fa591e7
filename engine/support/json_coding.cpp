/*
 * Reads typed values out of parsed JSON and reports a missing member or wrong type as a
 * DecodeError that begins with the key. The optional readers go through optionalMember, so absent
 * and null both mean nothing, while a present value of the wrong type still throws. Strings that
 * are not UTF-8 are carried as lowercase hex, in a companion member or behind a prefix, and so
 * come back byte for byte.
 */
#include "support/json_coding.h"

#include "platform/utf8.h"

#include "support/hex_digits.h"
#include "support/saturating.h"

namespace corvalen::json {

namespace {
// Being noreturn lets toInt64 end in a call to this without a return value.
[[noreturn]] void fail(std::string_view what, std::string_view problem) {
    throw DecodeError(std::string(what) + ": " + std::string(problem));
}
}  // namespace

// The reference points into `j` and lives no longer than it. A null member counts as present here,
// unlike in optionalMember.
const Json& member(const Json& j, std::string_view key) {
    if (!j.is_object()) fail(key, "expected an object");
    auto it = j.find(key);
    if (it == j.end()) fail(key, "missing");
    return *it;
}

const Json* optionalMember(const Json& j, std::string_view key) {
    if (!j.is_object()) fail(key, "expected an object");
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

int64_t toInt64(const Json& value, std::string_view what) {
    // Unsigned comes first because is_number_integer is true for unsigned values too, and reading
    // 2^63 as int64_t would turn it negative. A float is refused, even 1.0.
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(kInt64Max)) fail(what, "integer out of range");
        return static_cast<int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    fail(what, "expected an integer");
}

double toDouble(const Json& value, std::string_view what) {
    if (!value.is_number()) fail(what, "expected a number");
    return value.get<double>();
}

bool toBool(const Json& value, std::string_view what) {
    if (!value.is_boolean()) fail(what, "expected a boolean");
    return value.get<bool>();
}

std::string toString(const Json& value, std::string_view what) {
    if (!value.is_string()) fail(what, "expected a text");
    return value.get<std::string>();
}

// Does not throw on a wrong type or range: integers too large stop at kInt64Max, and anything that
// is not a number, null included, counts as 0.
int64_t saturatingInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        return v > static_cast<uint64_t>(kInt64Max) ? kInt64Max : static_cast<int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return clampedInt64(value.get<double>());
    return 0;
}

std::optional<int64_t> optionalInt64(const Json& j, std::string_view key) {
    const Json* m = optionalMember(j, key);
    if (!m) return std::nullopt;
    return toInt64(*m, key);
}

std::optional<uint64_t> optionalUInt64(const Json& j, std::string_view key) {
    const Json* m = optionalMember(j, key);
    if (!m) return std::nullopt;
    if (m->is_number_unsigned()) return m->get<uint64_t>();
    // The parser stores non-negative integers as unsigned, but a value set in code from a signed
    // integer stays signed, so it is accepted here when not negative.
    if (m->is_number_integer() && m->get<int64_t>() >= 0) return static_cast<uint64_t>(m->get<int64_t>());
    throw DecodeError(std::string(key) + ": expected an unsigned integer");
}

std::optional<double> optionalNumber(const Json& j, std::string_view key) {
    const Json* m = optionalMember(j, key);
    if (!m) return std::nullopt;
    return toDouble(*m, key);
}

std::optional<bool> optionalBoolean(const Json& j, std::string_view key) {
    const Json* m = optionalMember(j, key);
    if (!m) return std::nullopt;
    return toBool(*m, key);
}

std::optional<std::string> optionalString(const Json& j, std::string_view key) {
    const Json* m = optionalMember(j, key);
    if (!m) return std::nullopt;
    return toString(*m, key);
}

namespace {

constexpr std::string_view kBytesPrefix = "bytes:";

// Odd lengths and uppercase digits give nothing; "ff" gives 15 * 16 + 15 = 255. Empty input gives
// an empty string, which is not the same as nothing.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = lowerHexValue(hex[i]), low = lowerHexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// Accepts null so that the result of optionalMember can be passed straight in.
std::optional<std::string> fromHex(const Json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    return fromHex(std::string_view(value->get_ref<const std::string&>()));
}

}  // namespace

// The readable member is written in either case; the hex one is added only when the text is not
// valid UTF-8. Under the key "name", the bytes 78 FF also give "nameBytes": "78ff".
void putBytes(Json& j, const std::string& key, const std::string& text) {
    j[key] = text;
    if (platform::isValidUtf8(text)) return;
    j[key + "Bytes"] = lowerHex(text);
}

// The plain member must be there even when the hex one is. Hex that decodes wins; hex that is
// missing or malformed falls back to the plain text.
std::string bytes(const Json& j, std::string_view key) {
    std::string text = string(j, key);
    if (auto exact = fromHex(optionalMember(j, std::string(key) + "Bytes"))) return std::move(*exact);
    return text;
}

// A valid path that itself starts with the prefix is encoded too, or pathOfText would take its
// rest for hex: "bytes:a" becomes "bytes:62797465733a61".
std::string pathText(std::string_view path) {
    if (platform::isValidUtf8(path) && !path.starts_with(kBytesPrefix)) return std::string(path);
    return std::string(kBytesPrefix) + lowerHex(path);
}

std::string pathOfText(std::string_view text) {
    // When what follows the prefix is not hex, the whole text, prefix included, is taken as the
    // path.
    if (text.starts_with(kBytesPrefix))
        if (auto exact = fromHex(text.substr(kBytesPrefix.size()))) return std::move(*exact);
    return std::string(text);
}

std::optional<std::string> optionalBytes(const Json& j, std::string_view key) {
    if (!optionalMember(j, key)) return std::nullopt;
    return bytes(j, key);
}

std::string dump(const Json& j) {
    // -1 keeps the output on one line. Invalid UTF-8 is written as U+FFFD where the default
    // handler would throw, which lets putBytes store raw text in the readable member.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json parse(std::string_view bytes) {
    // No JSON text holds a raw NUL byte, but the parser takes one for the end and passes over the rest.
    if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        throw DecodeError("syntax error: a NUL byte at " + std::to_string(nul));
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        throw DecodeError(e.what());
    }
}

std::optional<Json> parsed(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    // The false turns exceptions off, so a syntax error comes back as a discarded value, which
    // must not reach the caller as data.
    Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Members not listed are ignored, and an empty list accepts any object. A null member fails each
// of the three kinds.
bool hasMembers(const Json& j, std::span<const Member> members) {
    if (!j.is_object()) return false;
    for (const Member& member : members) {
        const auto found = j.find(member.key);
        if (found == j.end()) return false;
        switch (member.holds) {
            case Holds::text:
                if (!found->is_string()) return false;
                break;
            case Holds::number:
                if (!found->is_number()) return false;
                break;
            case Holds::object:
                if (!found->is_object()) return false;
                break;
        }
    }
    return true;
}

}  // namespace corvalen::json
