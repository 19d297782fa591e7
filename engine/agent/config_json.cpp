#include "agent/config_json.h"

#include <vector>

#include "agent/unicode_spaces.h"
#include "platform/utf8.h"

namespace corvalen::AgentClients {

namespace {

// Each level indents by two more spaces, so output grows with the square of the depth: a hand-written
// configuration never comes near this, a hostile one is refused instead of filling the memory.
constexpr size_t kMaxDepth = 512;

std::optional<Json> strictObject(std::string_view bytes) {
    Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::string dumped(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::exception& error) {
        throw Error(error.what());
    }
}

}  // namespace

std::string withoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < n) {
                out += text[i + 1];
                i += 2;
                continue;
            }
            if (c == '"') inString = false;
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            const size_t lineEnd = text.find_first_of("\n\r", i + 2);
            i = lineEnd == std::string_view::npos ? n : lineEnd;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            // Searching from after the asterisk, so "/*/" does not close itself.
            const size_t close = text.find("*/", i + 2);
            i = close == std::string_view::npos ? n : close + 2;
            continue;
        }
        if (c == '"') inString = true;
        out += c;
        ++i;
    }
    return out;
}

std::string withoutTrailingCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < n) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '}' || c == ']') {
            size_t end = out.size(), length = 0;
            while (end > 0 && isWhiteSpace(scalarBefore(out, end, length))) end -= length;
            if (end > 0 && out[end - 1] == ',') out.erase(end - 1, 1);
        }
        out += c;
    }
    return out;
}

std::optional<Json> parseJSONC(std::string_view bytes) {
    if (auto object = strictObject(bytes)) return object;
    const std::string lenient = withoutTrailingCommas(withoutComments(platform::repairedUtf8(bytes)));
    return strictObject(lenient);
}

std::string jsonText(const Json& value) {
    struct Level {
        const Json* container;
        Json::const_iterator next;
    };
    std::string out;
    std::vector<Level> open;
    const auto newLine = [&](size_t depth) {
        out += '\n';
        out.append(2 * depth, ' ');
    };
    // Writes a scalar or an empty container whole, or the opening bracket of another level.
    const auto begin = [&](const Json& item) {
        if (!item.is_structured()) {
            out += dumped(item);
        } else if (item.empty()) {
            out += item.is_object() ? "{}" : "[]";
        } else {
            if (open.size() >= kMaxDepth) throw Error("The JSON is nested too deeply to be written.");
            out += item.is_object() ? '{' : '[';
            open.push_back({&item, item.cbegin()});
        }
    };
    // Iterative, so a deep document cannot exhaust the stack.
    begin(value);
    while (!open.empty()) {
        Level& level = open.back();
        const size_t depth = open.size();
        if (level.next == level.container->cend()) {
            newLine(depth - 1);
            out += level.container->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (level.next != level.container->cbegin()) out += ',';
        newLine(depth);
        if (level.container->is_object()) {
            out += dumped(Json(level.next.key()));
            out += " : ";
        }
        const Json& item = *level.next;
        ++level.next;
        begin(item);  // may grow `open`, so `level` is not used after this
    }
    return out;
}

}  // namespace corvalen::AgentClients
