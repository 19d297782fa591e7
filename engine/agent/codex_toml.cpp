#include "agent/codex_toml.h"

#include <cstdio>
#include <vector>

#include "agent/unicode_spaces.h"
#include "platform/utf8.h"

namespace corvalen::AgentClients {

namespace {

constexpr std::string_view kLegacyBeginPrefix = "# >>> fen-marrow";
constexpr std::string_view kLegacyEndMarker = "# <<< fen-marrow";
constexpr std::string_view kServerTable = "mcp_servers.corvalen";
constexpr std::string_view kLegacyServerTable = "mcp_servers.fen-marrow";

std::string_view trimmedLine(std::string_view line) {
    return trimmed(line, isSpaceOrTab);
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            result.push_back(text.substr(start));
            return result;
        }
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool hasOddCount(std::string_view text, std::string_view delimiter) {
    size_t count = 0;
    for (size_t at = text.find(delimiter); at != std::string_view::npos;
         at = text.find(delimiter, at + delimiter.size()))
        ++count;
    return count % 2 == 1;
}

bool isServerTable(std::string_view name) {
    for (std::string_view table : {kServerTable, kLegacyServerTable}) {
        if (name == table) return true;
        if (name.size() > table.size() && name.starts_with(table) && name[table.size()] == '.') return true;
    }
    return false;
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

std::string codexBlock(std::string_view executable) {
    std::string block(codexBeginMarker);
    block += "\n[";
    block += kServerTable;
    block += "]\ncommand = ";
    block += tomlString(executable);
    block += "\nargs = [\"mcp\"]\n";
    block += codexEndMarker;
    return block;
}

std::optional<std::string> tableName(std::string_view line) {
    if (!line.starts_with('[') || line.starts_with("[[")) return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inside = line.substr(1, close - 1);
    std::string name;
    bool first = true;
    size_t start = 0;
    while (start <= inside.size()) {
        size_t dot = inside.find('.', start);
        if (dot == std::string_view::npos) dot = inside.size();
        if (dot > start) {
            std::string_view piece = trimmedLine(inside.substr(start, dot - start));
            piece = trimmed(piece, [](char32_t c) { return c == '"' || c == '\''; });
            if (!first) name += '.';
            name += piece;
            first = false;
        }
        start = dot + 1;
    }
    return name;
}

bool tomlHasServer(std::string_view text) {
    for (std::string_view line : lines(text)) {
        if (line.empty()) continue;
        const std::string_view t = trimmedLine(line);
        if (t == codexBeginMarker) return true;
        if (t.starts_with('[') && tableName(t) == kServerTable) return true;
    }
    return false;
}

std::string removingTOMLSection(std::string_view text) {
    bool inBlock = false;
    bool inServerTable = false;
    std::string_view openDelimiter;  // empty when no multi-line string is open
    std::string kept;
    kept.reserve(text.size());
    bool firstKept = true;
    const auto keep = [&](std::string_view line) {
        if (!firstKept) kept += '\n';
        kept += line;
        firstKept = false;
    };
    for (std::string_view line : lines(text)) {
        const std::string_view t = trimmedLine(line);
        if (!openDelimiter.empty()) {
            if (hasOddCount(t, openDelimiter)) openDelimiter = {};
            if (!inServerTable) keep(line);
            continue;
        }
        if (t == codexBeginMarker || t.starts_with(kLegacyBeginPrefix)) {
            inBlock = true;
            continue;
        }
        if (inBlock) {
            if (t == codexEndMarker || t == kLegacyEndMarker) inBlock = false;
            continue;
        }
        if (t.starts_with("[[")) {
            inServerTable = false;
        } else if (t.starts_with('[')) {
            if (auto name = tableName(t)) inServerTable = isServerTable(*name);
        }
        openDelimiter = hasOddCount(t, "\"\"\"") ? std::string_view("\"\"\"") : std::string_view();
        if (hasOddCount(t, "'''")) openDelimiter = "'''";
        if (!inServerTable) keep(line);
    }
    // Closes the gap a removed block leaves: each run of three line feeds becomes two, left to right.
    std::string result;
    result.reserve(kept.size());
    for (size_t i = 0; i < kept.size();) {
        if (kept.compare(i, 3, "\n\n\n") == 0) {
            result += "\n\n";
            i += 3;
        } else {
            result += kept[i++];
        }
    }
    return result;
}

std::string codexConnected(std::string_view oldText, std::string_view executable) {
    const std::string removed = removingTOMLSection(oldText);
    const std::string_view rest = trimmed(removed, isLineBreak);
    std::string text;
    if (!rest.empty()) {
        text += rest;
        text += "\n\n";
    }
    text += codexBlock(executable);
    text += '\n';
    return text;
}

}  // namespace corvalen::AgentClients
