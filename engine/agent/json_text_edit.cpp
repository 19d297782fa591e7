#include "agent/json_text_edit.h"

#include <optional>
#include <vector>

#include "agent/config_json.h"
#include "support/error.h"

namespace corvalen::AgentClients {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipSpace(std::string_view text, size_t at) {
    return jsonSpaceEnd(text, at);
}

size_t stringEnd(std::string_view text, size_t at) {
    return jsonStringEnd(text, at);
}

// The end of the value that starts at `at`: a string, a container with all it holds, or a bare word.
// Iterative, so a deep value cannot exhaust the stack.
size_t valueEnd(std::string_view text, size_t at) {
    if (at >= text.size()) return at;
    if (text[at] == '"') return stringEnd(text, at);
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && !isSpace(text[at]) && text[at] != ',' && text[at] != '}' &&
               text[at] != ']')
            ++at;
        return at;
    }
    size_t depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = stringEnd(text, at);
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
        ++at;
    }
    return at;
}

struct Member {
    std::string key;  // decoded
    size_t keyStart = 0;
    size_t keyEnd = 0;
    size_t valueStart = 0;
    size_t valueEnd = 0;
};

// An object in the text: where its brackets are, and its members in order.
struct ObjectText {
    size_t open = 0;
    size_t close = 0;
    std::vector<Member> members;

    std::optional<size_t> find(std::string_view key) const {
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].key == key) return i;
        return std::nullopt;
    }
};

// The object whose "{" is at `open`; nothing for another value.
std::optional<ObjectText> objectAt(std::string_view text, size_t open) {
    if (open >= text.size() || text[open] != '{') return std::nullopt;
    ObjectText object{open, 0, {}};
    size_t at = skipSpace(text, open + 1);
    while (at < text.size() && text[at] != '}') {
        if (text[at] != '"') return std::nullopt;
        Member member;
        member.keyStart = at;
        member.keyEnd = stringEnd(text, at);
        const Json key =
            Json::parse(text.substr(member.keyStart, member.keyEnd - member.keyStart), nullptr, false);
        if (!key.is_string()) return std::nullopt;
        member.key = key.get<std::string>();
        at = skipSpace(text, member.keyEnd);
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        member.valueStart = skipSpace(text, at + 1);
        member.valueEnd = valueEnd(text, member.valueStart);
        object.members.push_back(std::move(member));
        at = skipSpace(text, object.members.back().valueEnd);
        // A comma before the closing bracket is taken like any other.
        if (at < text.size() && text[at] == ',') at = skipSpace(text, at + 1);
    }
    if (at >= text.size()) return std::nullopt;
    object.close = at;
    return object;
}

std::optional<ObjectText> topObject(std::string_view text) {
    return objectAt(text, skipSpace(text, text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

// The servers object and the top-level member that holds it; nothing when there is no such member, and an
// empty `servers` when its value is no object.
struct Servers {
    ObjectText top;
    std::optional<size_t> member;
    std::optional<ObjectText> servers;
};

std::optional<Servers> serversIn(std::string_view text, std::string_view serversKey) {
    auto top = topObject(text);
    if (!top) return std::nullopt;
    Servers found{std::move(*top), std::nullopt, std::nullopt};
    found.member = found.top.find(serversKey);
    if (found.member) found.servers = objectAt(text, found.top.members[*found.member].valueStart);
    return found;
}

std::string_view lineBreakOf(std::string_view text) {
    const size_t at = text.find('\n');
    return at != std::string_view::npos && at > 0 && text[at - 1] == '\r' ? "\r\n" : "\n";
}

// The spaces and tabs that begin the line holding `at`.
std::string_view lineIndent(std::string_view text, size_t at) {
    size_t begin = std::min(at, text.size());
    while (begin > 0 && text[begin - 1] != '\n') --begin;
    size_t end = begin;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
    return text.substr(begin, end - begin);
}

// The white space right before `at`.
std::string_view spaceBefore(std::string_view text, size_t at) {
    size_t begin = at;
    while (begin > 0 && isSpace(text[begin - 1])) --begin;
    return text.substr(begin, at - begin);
}

bool breaksLine(std::string_view space) {
    return space.find('\n') != std::string_view::npos;
}

// What follows the last line break of white space before a member: its indentation.
std::string_view afterLastBreak(std::string_view space) {
    return space.substr(space.rfind('\n') + 1);
}

bool onLinesOfTheirOwn(std::string_view text, const ObjectText& object) {
    return !object.members.empty() && breaksLine(spaceBefore(text, object.members.back().keyStart));
}

// One level of indentation, as the object's members stand in from the line of its "{".
std::optional<std::string> unitOf(std::string_view text, const ObjectText& object) {
    if (!onLinesOfTheirOwn(text, object)) return std::nullopt;
    const std::string_view members = afterLastBreak(spaceBefore(text, object.members.back().keyStart));
    const std::string_view outer = lineIndent(text, object.open);
    if (members.size() <= outer.size() || !members.starts_with(outer)) return std::nullopt;
    return std::string(members.substr(outer.size()));
}

// What stands between the last two members of an object on one line: the comma and its spaces.
std::optional<std::string> commaOf(std::string_view text, const ObjectText& object) {
    const size_t n = object.members.size();
    if (n < 2) return std::nullopt;
    const std::string_view between = text.substr(
        object.members[n - 2].valueEnd, object.members[n - 1].keyStart - object.members[n - 2].valueEnd);
    if (breaksLine(between)) return std::nullopt;
    return std::string(between);
}

std::optional<std::string> colonOf(std::string_view text, const ObjectText& object) {
    for (const Member& member : object.members) {
        const std::string_view between = text.substr(member.keyEnd, member.valueStart - member.keyEnd);
        if (between.find_first_of("\r\n") == std::string_view::npos) return std::string(between);
    }
    return std::nullopt;
}

// How a member put into `object` (the top-level object `top`, or an object in it) is written, and the
// indentation of its first line when the object's members are on lines of their own.
struct Style {
    JsonLayout layout;
    std::string indent;
};

Style styleFor(std::string_view text, const ObjectText& top, const ObjectText& object) {
    Style style;
    JsonLayout& layout = style.layout;
    layout.lineBreak = lineBreakOf(text);
    if (auto colon = colonOf(text, object).value_or(colonOf(text, top).value_or("")); !colon.empty())
        layout.colon = colon;
    if (auto unit = unitOf(text, object)) {
        layout.unit = *unit;
    } else if (auto topUnit = unitOf(text, top)) {
        layout.unit = *topUnit;
    }
    if (!object.members.empty()) {
        layout.multiLine = onLinesOfTheirOwn(text, object);
    } else {
        const std::string_view inside = text.substr(object.open + 1, object.close - object.open - 1);
        // An empty object of no layout of its own is written as the one it stands in.
        if (!inside.empty())
            layout.multiLine = breaksLine(inside);
        else if (object.open != top.open && !top.members.empty())
            layout.multiLine = onLinesOfTheirOwn(text, top);
    }
    layout.comma =
        commaOf(text, object).value_or(commaOf(text, top).value_or(layout.colon.ends_with(' ') ? ", " : ","));
    if (layout.multiLine)
        style.indent = object.members.empty()
                           ? std::string(lineIndent(text, object.open)) + layout.unit
                           : std::string(afterLastBreak(spaceBefore(text, object.members.back().keyStart)));
    return style;
}

// `text` with `member` (written for `style`) after the object's last member, or as its only one.
std::string inserted(std::string_view text, const ObjectText& object, const std::string& member,
                     const Style& style) {
    std::string out(text);
    const JsonLayout& layout = style.layout;
    if (!object.members.empty()) {
        const std::string separator = layout.multiLine ? "," + layout.lineBreak + style.indent : layout.comma;
        out.insert(object.members.back().valueEnd, separator + member);
        return out;
    }
    const std::string inside(text.substr(object.open + 1, object.close - object.open - 1));
    std::string filled;
    if (layout.multiLine) {
        filled = layout.lineBreak + style.indent + member +
                 (inside.empty() ? layout.lineBreak + std::string(lineIndent(text, object.open)) : inside);
    } else {
        filled = inside + member + inside;
    }
    out.replace(object.open + 1, inside.size(), filled);
    return out;
}

// `text` without the object's member `index`: the inverse of inserted() for a member put in last. Where the
// member was the only one and a line break and the indentation of the "{" followed it, the object may have
// been "{}" or held those before the member went in: the text gives "{}", and `kept` (when given) receives
// the text with the object's inside kept; otherwise `kept` is left alone.
std::string removed(std::string_view text, const ObjectText& object, size_t index,
                    std::optional<std::string>* kept = nullptr) {
    const std::vector<Member>& members = object.members;
    std::string out(text);
    if (index > 0) {
        out.erase(members[index - 1].valueEnd, members[index].valueEnd - members[index - 1].valueEnd);
    } else if (members.size() > 1) {
        out.erase(members[0].keyStart, members[1].keyStart - members[0].keyStart);
    } else {
        std::string rest(text.substr(members[0].valueEnd, object.close - members[0].valueEnd));
        if (const size_t comma = rest.find(','); comma != std::string::npos) rest.erase(comma, 1);
        // The closing line an insertion into "{}" made goes with the member.
        if (rest == std::string(lineBreakOf(text)) + std::string(lineIndent(text, object.open))) {
            if (kept) *kept = std::string(out).replace(object.open + 1, object.close - object.open - 1, rest);
            rest.clear();
        }
        out.replace(object.open + 1, object.close - object.open - 1, rest);
    }
    return out;
}

std::string memberText(std::string_view key, const Json& value, const Style& style) {
    return Json(std::string(key)).dump() + style.layout.colon + jsonText(value, style.layout, style.indent);
}

}  // namespace

JsonTextEdit jsonWithEntry(std::string_view text, std::string_view serversKey, std::string_view name,
                           const Json& entry, std::string_view former) {
    JsonTextEdit edit;
    edit.text = std::string(text);
    for (;;) {
        auto found = serversIn(edit.text, serversKey);
        if (!found) return edit;
        if (found->member && !found->servers) {
            edit.serversNotAnObject = true;
            edit.text = std::string(text);
            return edit;
        }
        if (!found->servers) {
            // No servers object: one holding the entry goes after the last member.
            Style style = styleFor(edit.text, found->top, found->top);
            Json servers = Json::object();
            servers[std::string(name)] = entry;
            edit.text = inserted(edit.text, found->top, memberText(serversKey, servers, style), style);
            return edit;
        }
        const ObjectText& servers = *found->servers;
        if (auto earlier = servers.find(former)) {
            edit.found = true;
            edit.text = removed(edit.text, servers, *earlier);
            continue;
        }
        Style style = styleFor(edit.text, found->top, servers);
        if (auto index = servers.find(name)) {
            edit.found = true;
            const Member& member = servers.members[*index];
            // An entry on a line of its own is written from its own indentation.
            if (breaksLine(spaceBefore(edit.text, member.keyStart)))
                style.indent = std::string(lineIndent(edit.text, member.keyStart));
            const std::string value = jsonText(entry, style.layout, style.indent);
            edit.text.replace(member.valueStart, member.valueEnd - member.valueStart, value);
            return edit;
        }
        edit.text = inserted(edit.text, servers, memberText(name, entry, style), style);
        return edit;
    }
}

JsonTextEdit jsonWithoutEntries(std::string_view text, std::string_view serversKey, std::string_view name,
                                std::string_view former) {
    JsonTextEdit edit;
    edit.text = std::string(text);
    std::optional<std::string> emptiedInside;
    for (;;) {
        auto found = serversIn(edit.text, serversKey);
        if (!found || !found->servers) break;
        const ObjectText& servers = *found->servers;
        auto index = servers.find(name);
        if (!index) index = servers.find(former);
        if (!index) break;
        edit.found = true;
        emptiedInside.reset();
        edit.text = removed(edit.text, servers, *index, &emptiedInside);
    }
    if (!edit.found) return edit;

    // A servers object left empty may be the user's, or the one a connect put in with the entry: the
    // texts of both readings, for the caller who knows which it was.
    if (emptiedInside) edit.alternatives.push_back(*emptiedInside);
    if (auto found = serversIn(edit.text, serversKey);
        found && found->servers && found->servers->members.empty()) {
        std::optional<std::string> topInside;
        edit.alternatives.push_back(removed(edit.text, found->top, *found->member, &topInside));
        if (topInside) edit.alternatives.push_back(*topInside);
    }
    return edit;
}

size_t jsonStringEnd(std::string_view text, size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

size_t jsonSpaceEnd(std::string_view text, size_t at) {
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

}  // namespace corvalen::AgentClients
