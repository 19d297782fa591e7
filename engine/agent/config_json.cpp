#include "agent/config_json.h"

#include <set>
#include <vector>

#include "platform/utf8.h"
#include "support/unicode_spaces.h"

namespace corvalen::AgentClients {

namespace {

// Each level indents by two more spaces, so output grows with the square of the depth: a hand-written
// configuration never comes near this, a hostile one is refused instead of filling the memory.
constexpr size_t kMaxDepth = 512;

std::optional<Json> strictObject(std::string_view bytes) {
    // The parser takes a NUL byte for the end: what follows it would be lost by a rewrite.
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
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

// Follows a parse and stops at the first key an object holds twice.
class LossFinder final : public nlohmann::json_sax<Json> {
  public:
    JsonLoss loss = JsonLoss::none;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        keys_.emplace_back(std::set<std::string>());
        return true;
    }
    bool key(string_t& key) override {
        if (keys_.back() && keys_.back()->insert(key).second) return true;
        loss = JsonLoss::duplicateKey;
        return false;
    }
    bool end_object() override {
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        keys_.emplace_back(std::nullopt);
        return true;
    }
    bool end_array() override {
        keys_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // The keys met so far in each open object; nothing for an open array.
    std::vector<std::optional<std::set<std::string>>> keys_;
};

}  // namespace

JsonLoss rewritingLoses(std::string_view text) {
    // The parser ends its input at a NUL byte, so a text it read whole can hold one only after its value
    // (with anything at all behind it), which a rewrite would leave out.
    if (text.find('\0') != std::string_view::npos) return JsonLoss::afterNul;
    LossFinder finder;
    Json::sax_parse(text.begin(), text.end(), &finder);
    return finder.loss;
}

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
            while (end > 0 && Unicode::isWhiteSpace(Unicode::scalarBefore(out, end, length))) end -= length;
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

std::string jsonText(const Json& value, const JsonLayout& layout, std::string_view indent) {
    struct Level {
        const Json* container;
        Json::const_iterator next;
    };
    std::string out;
    std::vector<Level> open;
    const auto newLine = [&](size_t depth) {
        if (!layout.multiLine) return;
        out += layout.lineBreak;
        out += indent;
        for (size_t level = 0; level < depth; ++level) out += layout.unit;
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
        if (level.next != level.container->cbegin())
            out += layout.multiLine ? std::string(",") : layout.comma;
        newLine(depth);
        if (level.container->is_object()) {
            out += dumped(Json(level.next.key()));
            out += layout.colon;
        }
        const Json& item = *level.next;
        ++level.next;
        begin(item);  // may grow `open`, so `level` is not used after this
    }
    return out;
}

}  // namespace corvalen::AgentClients
