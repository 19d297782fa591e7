#include "support/json_coding.h"

#include "support/saturating.h"

namespace corvalen::json {

namespace {
[[noreturn]] void fail(std::string_view what, std::string_view problem) {
    throw DecodeError(std::string(what) + ": " + std::string(problem));
}
}  // namespace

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

std::string dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json parse(std::string_view bytes) {
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        throw DecodeError(e.what());
    }
}

}  // namespace corvalen::json
