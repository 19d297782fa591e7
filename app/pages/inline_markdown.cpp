/*
 * Renders a small part of inline Markdown (backslash escapes, code spans and "**" bold) as HTML or
 * as plain text. pieces() splits the input in one pass from left to right, and paired() then
 * decides which "**" marks form bold pairs. Both public functions walk that same result, so they
 * agree on what is markup. Anything else, such as links or single asterisks, comes out as literal
 * text, and malformed input is never rejected.
 */
#include "pages/inline_markdown.h"

#include <vector>

#include "agent/unicode_spaces.h"

namespace corvalen {

namespace {

// The four ranges are the ASCII punctuation before, between and after the digits and letters.
// Bytes of multi-byte UTF-8 characters fall in none of them, whether char is signed or not.
bool isAsciiPunctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

// Working byte by byte is sound for UTF-8, because the five escaped characters never occur inside
// a multi-byte sequence.
void appendEscaped(std::string& html, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += c;
        }
    }
}

// The two flags and the role matter only for `strong` pieces, whose `text` stays empty. pieces()
// sets the flags; the role stays `none` until paired() finds a partner.
struct Piece {
    enum class Kind { text, code, strong };
    Kind kind = Kind::text;
    std::string text;  // text: literal; code: the span's content
    bool canOpen = false;
    bool canClose = false;
    enum class Role { none, opens, closes } role = Role::none;
};

// The length of the run of `c` that starts at `at`.
size_t runLength(std::string_view text, size_t at, char c) {
    size_t end = at;
    while (end < text.size() && text[end] == c) ++end;
    return end - at;
}

// Where the run of exactly `length` backticks that closes a code span opened before `from` starts, or npos.
size_t closingBackticks(std::string_view text, size_t from, size_t length) {
    for (size_t at = text.find('`', from); at != std::string_view::npos; at = text.find('`', at)) {
        const size_t run = runLength(text, at, '`');
        if (run == length) return at;
        // Skips the whole run, since stepping by one would take the tail of a longer run for a
        // shorter one. Looking for one backtick in "a``b`" passes the pair at 1 and returns 4.
        at += run;
    }
    return std::string_view::npos;
}

std::vector<Piece> pieces(std::string_view markdown) {
    std::vector<Piece> result;
    // Appends to the previous piece when that is text, so characters fed in one byte at a time end
    // up in a single piece, with multi-byte characters whole again.
    const auto literal = [&](std::string_view text) {
        if (result.empty() || result.back().kind != Piece::Kind::text) result.push_back({});
        result.back().text.append(text);
    };
    size_t at = 0;
    while (at < markdown.size()) {
        const char c = markdown[at];
        // Tested first, so an escaped backtick or asterisk goes straight into text and cannot
        // start markup. A backslash before any other character, or at the end, is kept as text.
        if (c == '\\' && at + 1 < markdown.size() && isAsciiPunctuation(markdown[at + 1])) {
            literal(markdown.substr(at + 1, 1));
            at += 2;
        } else if (c == '`') {
            const size_t run = runLength(markdown, at, '`');
            const size_t closing = closingBackticks(markdown, at + run, run);
            if (closing == std::string_view::npos) {
                // An unclosed run becomes text as a whole; moving on by one byte would try its
                // shorter remainder as a new opener.
                literal(markdown.substr(at, run));
                at += run;
                continue;
            }
            std::string content(markdown.substr(at + run, closing - at - run));
            // Drops one space from each side, which lets a span begin or end with a backtick: "``
            // `a` ``" yields "`a`". Content of spaces alone is left as it is.
            if (content.size() >= 2 && content.front() == ' ' && content.back() == ' ' &&
                content.find_first_not_of(' ') != std::string::npos)
                content = content.substr(1, content.size() - 2);
            Piece code;
            code.kind = Piece::Kind::code;
            code.text = std::move(content);
            result.push_back(std::move(code));
            at = closing + run;
        } else if (c == '*' && at + 1 < markdown.size() && markdown[at + 1] == '*') {
            // Opens before text, closes after text, as a delimiter run does.
            size_t length = 0;
            Piece strong;
            strong.kind = Piece::Kind::strong;
            // The marks in "a**b" can both open and close, those in "a ** b" can do neither.
            // `length` is there only because the calls take it; its value is not read here.
            strong.canOpen = at + 2 < markdown.size() &&
                             !AgentClients::isWhiteSpace(AgentClients::scalarAt(markdown, at + 2, length));
            strong.canClose =
                at > 0 && !AgentClients::isWhiteSpace(AgentClients::scalarBefore(markdown, at, length));
            result.push_back(std::move(strong));
            at += 2;
        } else {
            literal(markdown.substr(at, 1));
            ++at;
        }
    }
    return result;
}

// The pieces with each "**" that pairs with another marked as opening or closing bold.
std::vector<Piece> paired(std::string_view markdown) {
    std::vector<Piece> parts = pieces(markdown);
    // Each closer takes the nearest opener still open; an empty pair ("****") stays text.
    std::vector<size_t> open;
    for (size_t i = 0; i < parts.size(); ++i) {
        Piece& part = parts[i];
        if (part.kind != Piece::Kind::strong) continue;
        // The last condition requires a piece between the two marks. In "****a**" the second mark
        // therefore cannot close the first and opens instead, so "a" becomes bold and the first
        // "**" stays text. Taking the latest opener keeps pairs properly nested.
        if (part.canClose && !open.empty() && open.back() + 1 < i) {
            parts[open.back()].role = Piece::Role::opens;
            part.role = Piece::Role::closes;
            open.pop_back();
        } else if (part.canOpen) {
            open.push_back(i);
        }
    }
    return parts;
}

}  // namespace

std::string inlineMarkdownToHtml(std::string_view markdown) {
    std::string html;
    for (const Piece& part : paired(markdown)) {
        switch (part.kind) {
            case Piece::Kind::text:
                appendEscaped(html, part.text);
                break;
            case Piece::Kind::code:
                html += "<code>";
                appendEscaped(html, part.text);
                html += "</code>";
                break;
            case Piece::Kind::strong:
                // A mark left without a partner is written back as the two asterisks it was read
                // from, so no bold tag is left open.
                html += part.role == Piece::Role::opens    ? "<b>"
                        : part.role == Piece::Role::closes ? "</b>"
                                                           : "**";
                break;
        }
    }
    return html;
}

// Nothing is escaped here, so the result is plain text and not HTML: "**a** `b`" becomes "a b",
// and an ampersand stays as it is.
std::string inlineMarkdownToText(std::string_view markdown) {
    std::string text;
    for (const Piece& part : paired(markdown)) {
        if (part.kind != Piece::Kind::strong) text += part.text;
        else if (part.role == Piece::Role::none) text += "**";
    }
    return text;
}

}  // namespace corvalen
