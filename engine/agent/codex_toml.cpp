#include "agent/codex_toml.h"

#include <cstdio>
#include <vector>

#include "platform/utf8.h"
#include "support/unicode_spaces.h"

namespace corvalen::AgentClients {

namespace {

constexpr std::string_view kLegacyBeginPrefix = "# >>> fen-marrow";
constexpr std::string_view kLegacyEndMarker = "# <<< fen-marrow";

using KeyPath = std::vector<std::string>;
const KeyPath kServer = {"mcp_servers", "corvalen"};
const KeyPath kLegacyServer = {"mcp_servers", "fen-marrow"};

enum class LineKind { continuation, blank, comment, table, arrayTable, keyValue, other };

struct Line {
    std::string_view text;     // without its line feed
    std::string_view trimmed;  // without a final carriage return and white space at both ends
    LineKind kind = LineKind::other;
    KeyPath path;  // a header's table name, or the dotted key of a key/value line
};

bool isBareKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

void skipBlanks(std::string_view text, size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

// One quoted key of basic-string form, decoded; `at` is just after the opening quote.
std::optional<std::string> basicKey(std::string_view text, size_t& at) {
    std::string key;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') return key;
        if (c != '\\') {
            key += c;
            continue;
        }
        if (at >= text.size()) return std::nullopt;
        const char escape = text[at++];
        const size_t digits = escape == 'u' ? 4 : escape == 'U' ? 8 : 0;
        if (digits) {
            if (at + digits > text.size()) return std::nullopt;
            char32_t value = 0;
            for (size_t i = 0; i < digits; ++i) {
                const char h = text[at + i];
                const int v = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
                if (v < 0) return std::nullopt;
                value = value * 16 + static_cast<char32_t>(v);
            }
            if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
            platform::appendUtf8(key, value);
            at += digits;
            continue;
        }
        switch (escape) {
            case 'b':
                key += '\b';
                break;
            case 't':
                key += '\t';
                break;
            case 'n':
                key += '\n';
                break;
            case 'f':
                key += '\f';
                break;
            case 'r':
                key += '\r';
                break;
            case 'e':
                key += '\x1b';
                break;
            case '"':
                key += '"';
                break;
            case '\\':
                key += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// A dotted key (bare, basic and literal pieces, blanks around the dots) starting at `at`; `at` ends after it.
std::optional<KeyPath> dottedKey(std::string_view text, size_t& at) {
    KeyPath path;
    for (;;) {
        skipBlanks(text, at);
        if (at >= text.size()) return std::nullopt;
        const char c = text[at];
        if (c == '"') {
            ++at;
            auto piece = basicKey(text, at);
            if (!piece) return std::nullopt;
            path.push_back(std::move(*piece));
        } else if (c == '\'') {
            const size_t close = text.find('\'', at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            path.emplace_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else if (isBareKeyCharacter(c)) {
            const size_t start = at;
            while (at < text.size() && isBareKeyCharacter(text[at])) ++at;
            path.emplace_back(text.substr(start, at - start));
        } else {
            return std::nullopt;
        }
        skipBlanks(text, at);
        if (at >= text.size() || text[at] != '.') return path;
        ++at;
    }
}

// Classifies the lines of a TOML text, carrying open multi-line strings and open arrays or inline tables
// from one line to the next.
class Scanner {
  public:
    std::vector<Line> lines(std::string_view text) {
        std::vector<Line> result;
        size_t start = 0;
        for (;;) {
            const size_t end = text.find('\n', start);
            result.push_back(line(text.substr(start, end == std::string_view::npos ? end : end - start)));
            if (end == std::string_view::npos) return result;
            start = end + 1;
        }
    }

    // Whether a line seen so far is none of TOML's (a header with more after it, a key without a value, a
    // string left open on its line, text that is no key), or the text ended inside a string or brackets.
    bool broken(bool atEnd) const { return broken_ || (atEnd && (open_ != Open::none || depth_ > 0)); }

  private:
    enum class Open { none, basic, literal };

    Line line(std::string_view text) {
        Line l;
        l.text = text;
        std::string_view body = text;
        if (body.ends_with('\r')) body.remove_suffix(1);
        l.trimmed = Unicode::trimmed(body, Unicode::isSpaceOrTab);
        if (open_ != Open::none || depth_ > 0) {
            l.kind = LineKind::continuation;
            scanValue(body, 0);
            return l;
        }
        size_t at = 0;
        skipBlanks(body, at);
        if (l.trimmed.empty()) {
            l.kind = LineKind::blank;
        } else if (at < body.size() && body[at] == '#') {
            l.kind = LineKind::comment;
        } else if (at < body.size() && body[at] == '[') {
            const bool array = body.compare(at, 2, "[[") == 0;
            size_t after = at + (array ? 2 : 1);
            auto name = dottedKey(body, after);
            if (name && body.compare(after, array ? 2 : 1, array ? "]]" : "]") == 0) {
                l.kind = array ? LineKind::arrayTable : LineKind::table;
                l.path = std::move(*name);
                after += array ? 2 : 1;
                skipBlanks(body, after);
                if (after < body.size() && body[after] != '#') broken_ = true;
            } else {
                scanValue(body, at);
            }
        } else {
            size_t after = at;
            auto key = dottedKey(body, after);
            if (key && after < body.size() && body[after] == '=') {
                l.kind = LineKind::keyValue;
                l.path = std::move(*key);
                size_t value = after + 1;
                skipBlanks(body, value);
                // A string, an array, an inline table, a boolean, a number or a date, inf or nan.
                if (value >= body.size() ||
                    std::string_view("\"'[{0123456789+-tfin").find(body[value]) == std::string_view::npos)
                    broken_ = true;
                scanValue(body, after + 1);
            } else {
                scanValue(body, at);
            }
        }
        if (l.kind == LineKind::other) broken_ = true;
        return l;
    }

    // Follows strings, comments and brackets of a value through the rest of a line.
    void scanValue(std::string_view text, size_t at) {
        const size_t n = text.size();
        while (at < n) {
            if (open_ != Open::none) {
                const char quote = open_ == Open::basic ? '"' : '\'';
                const std::string_view delimiter = open_ == Open::basic ? "\"\"\"" : "'''";
                if (open_ == Open::basic && text[at] == '\\') {
                    at += 2;
                } else if (text.compare(at, 3, delimiter) == 0) {
                    at += 3;
                    // Up to two more quotes belong to the string's content.
                    for (int extra = 0; extra < 2 && at < n && text[at] == quote; ++extra) ++at;
                    open_ = Open::none;
                } else {
                    ++at;
                }
                continue;
            }
            const char c = text[at];
            if (c == '#') return;
            if (c == '"' || c == '\'') {
                if (text.compare(at, 3, c == '"' ? "\"\"\"" : "'''") == 0) {
                    open_ = c == '"' ? Open::basic : Open::literal;
                    at += 3;
                    continue;
                }
                // A string on one line: to its closing quote, or to the end of a broken line.
                for (++at; at < n && text[at] != c; ++at)
                    if (c == '"' && text[at] == '\\') ++at;
                if (at >= n) broken_ = true;
                ++at;
                continue;
            }
            if (c == '[' || c == '{') ++depth_;
            if ((c == ']' || c == '}') && depth_ > 0) --depth_;
            ++at;
        }
    }

    Open open_ = Open::none;
    size_t depth_ = 0;
    bool broken_ = false;
};

bool startsWith(const KeyPath& path, const KeyPath& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

bool isServerTable(const KeyPath& name) {
    return startsWith(name, kServer) || startsWith(name, kLegacyServer);
}

// Whether a key/value line under `table` sets the server, or mcp_servers as a whole, outside a header of
// its own: `mcp_servers.corvalen.command = …` at the top, `corvalen = {…}` under [mcp_servers],
// `mcp_servers = {…}` at the top.
bool setsServerInline(const KeyPath& table, const KeyPath& key) {
    if (table.size() >= kServer.size()) return false;
    KeyPath full = table;
    full.insert(full.end(), key.begin(), key.end());
    const size_t common = std::min(full.size(), kServer.size());
    return std::equal(kServer.begin(), kServer.begin() + static_cast<std::ptrdiff_t>(common), full.begin());
}

// How many headers (of a table or an array of tables) name exactly the server's table.
size_t serverHeaders(std::string_view text) {
    size_t count = 0;
    for (const Line& l : Scanner().lines(text))
        if ((l.kind == LineKind::table || l.kind == LineKind::arrayTable) && l.path == kServer) ++count;
    return count;
}

CodexEdit refused(CodexProblem problem) {
    CodexEdit edit;
    edit.problem = problem;
    return edit;
}

}  // namespace

std::string tomlString(std::string_view text) {
    std::string out = "\"";
    for (char c : platform::repairedUtf8(text)) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string codexBlock(std::string_view executable, std::string_view lineEnd) {
    std::string block(codexBeginMarker);
    block += lineEnd;
    block += "[mcp_servers.corvalen]";
    block += lineEnd;
    block += "command = " + tomlString(executable);
    block += lineEnd;
    block += "args = [\"mcp\"]";
    block += lineEnd;
    block += codexEndMarker;
    return block;
}

std::optional<std::string> tableName(std::string_view line) {
    const std::vector<Line> lines = Scanner().lines(line);
    if (lines.size() != 1 || lines[0].kind != LineKind::table) return std::nullopt;
    std::string name;
    for (const std::string& piece : lines[0].path) {
        if (!name.empty()) name += '.';
        name += piece;
    }
    return name;
}

bool looksLikeTOML(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Scanner scanner;
    (void)scanner.lines(text);
    return !scanner.broken(true);
}

bool tomlHasServer(std::string_view text) {
    KeyPath table;
    for (const Line& l : Scanner().lines(text)) {
        if (l.kind == LineKind::comment && l.trimmed == codexBeginMarker) return true;
        if (l.kind == LineKind::table || l.kind == LineKind::arrayTable) {
            if (l.kind == LineKind::table && l.path == kServer) return true;
            table = l.path;
        }
        if (l.kind == LineKind::keyValue && table.size() < kServer.size()) {
            KeyPath full = table;
            full.insert(full.end(), l.path.begin(), l.path.end());
            if (startsWith(full, kServer)) return true;
        }
    }
    return false;
}

CodexEdit removingTOMLSection(std::string_view text) {
    CodexEdit edit;
    bool inBlock = false;
    bool inServerTable = false;
    // Set when a marked block was just removed: the blank line kept before it is the one a connect put
    // there, and goes too when the block ended the file or a blank line follows it.
    bool blockRemoved = false;
    KeyPath table;
    const std::vector<Line> lines = Scanner().lines(text);
    std::vector<const Line*> kept;
    kept.reserve(lines.size());
    // Set when the gap before a block that ended the file goes: the line before it ended without a line
    // break until a connect gave it one, and a CR of that CR LF is still on it.
    bool dropFinalReturn = false;
    const auto closeGap = [&](const Line* next) {
        if (!blockRemoved) return;
        blockRemoved = false;
        const bool gapAfter = !next || next->kind == LineKind::blank;
        if (!gapAfter || kept.empty() || kept.back()->kind != LineKind::blank) return;
        const bool crlf = kept.back()->text == "\r";
        kept.pop_back();
        dropFinalReturn = !next && crlf && !kept.empty() && kept.back()->text.ends_with('\r');
    };
    for (const Line& l : lines) {
        const bool comment = l.kind == LineKind::comment;
        const bool begins =
            comment && (l.trimmed == codexBeginMarker || l.trimmed.starts_with(kLegacyBeginPrefix));
        const bool ends = comment && (l.trimmed == codexEndMarker || l.trimmed == kLegacyEndMarker);
        if (inBlock) {
            // A second begin before the end: the block was edited by hand.
            if (begins) return refused(CodexProblem::unpairedMarker);
            if (ends) inBlock = false, blockRemoved = true;
            continue;
        }
        if (begins) {
            inBlock = edit.found = true;
            continue;
        }
        if (ends) return refused(CodexProblem::unpairedMarker);
        if (l.kind == LineKind::table || l.kind == LineKind::arrayTable) {
            table = l.path;
            inServerTable = l.kind == LineKind::table && isServerTable(l.path);
            edit.found = edit.found || inServerTable;
        } else if (l.kind == LineKind::keyValue && setsServerInline(table, l.path)) {
            return refused(CodexProblem::serverOutsideHeaders);
        }
        if (inServerTable) continue;
        closeGap(&l);
        kept.push_back(&l);
    }
    // A begin marker whose end is gone: removing to the end of the file would take the user's lines along.
    if (inBlock) return refused(CodexProblem::unpairedMarker);
    closeGap(nullptr);
    for (const Line* l : kept) {
        if (l != kept.front()) edit.text += '\n';
        edit.text += l->text;
    }
    if (dropFinalReturn) edit.text.pop_back();
    return edit;
}

CodexEdit codexConnected(std::string_view oldText, std::string_view executable) {
    CodexEdit edit = removingTOMLSection(oldText);
    if (edit.problem != CodexProblem::none) return edit;
    // The line ends of the user's lines (of the old block when there are none): what a connect added must
    // not decide the next one's.
    const std::string_view rest = edit.text.empty() ? oldText : std::string_view(edit.text);
    const size_t firstBreak = rest.find('\n');
    const std::string_view lineEnd =
        firstBreak != std::string_view::npos && firstBreak > 0 && rest[firstBreak - 1] == '\r' ? "\r\n"
                                                                                               : "\n";
    // The rest stays byte for byte: a blank line, then the block, which ends the way the rest ended (with a
    // line break or without), so that a disconnect gives back exactly the bytes it had.
    std::string text = std::move(edit.text);
    const bool endsWithBreak = text.empty() || text.ends_with('\n');
    if (!text.empty()) {
        if (!endsWithBreak) text += lineEnd;
        text += lineEnd;
    }
    text += codexBlock(executable, lineEnd);
    if (endsWithBreak) text += lineEnd;
    if (serverHeaders(text) != 1) return refused(CodexProblem::tableTwice);
    edit.text = std::move(text);
    return edit;
}

}  // namespace corvalen::AgentClients
