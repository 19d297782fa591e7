/*
 * Turns a folder of HTML files named by version into release notes, newest first. load lists and
 * filters the files, parse cuts each one up with elements, and markdown turns every piece into one
 * line of text with bold and code marks. The tag search is plain text matching, not an HTML
 * parser, so it suits only simple pages. components decides which file names count as versions,
 * and isNewer orders the notes by the same reading. The load that takes a language lays translated
 * notes over the untranslated ones.
 */
#include "support/release_notes.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/file_names.h"
#include "platform/small_files.h"
#include "platform/utf8.h"
#include "support/product.h"
#include "support/unicode_spaces.h"

namespace corvalen::ReleaseNotes {

namespace {

constexpr std::string_view kSuffix = ".html";

// Decoded in this order, the ampersand last: an escaped entity ("&amp;lt;") is decoded once and stays
// visible as the entity.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"},         {"&gt;", ">"},         {"&quot;", "\""},      {"&#39;", "'"},
    {"&apos;", "'"},       {"&nbsp;", " "},       {"&mdash;", "\u2014"}, {"&ndash;", "\u2013"},
    {"&rsquo;", "\u2019"}, {"&lsquo;", "\u2018"}, {"&ldquo;", "\u201C"}, {"&rdquo;", "\u201D"},
    {"&amp;", "&"},
};

// Builds the result in one pass and never searches the replacement, so a replacement containing
// `from` cannot loop. `from` must not be empty.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    // `start` moves only past a match, so zero means nothing was found and the text stays
    // untouched.
    if (start == 0) return;
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

// The first place at or after `from` where `needle` stands, ASCII case ignored.
size_t findCaseless(std::string_view text, std::string_view needle, size_t from) {
    if (needle.size() > text.size()) return std::string_view::npos;
    for (size_t at = from; at + needle.size() <= text.size(); ++at)
        if (platform::asciiEqualIgnoringCase(text.substr(at, needle.size()), needle)) return at;
    return std::string_view::npos;
}

// The pieces between runs of Unicode white space, joined by single spaces.
std::string collapsedWhiteSpace(std::string_view text) {
    std::string result;
    bool gap = false;
    size_t length = 0;
    for (size_t at = 0; at < text.size(); at += length) {
        if (Unicode::isWhiteSpace(Unicode::scalarAt(text, at, length))) {
            gap = true;
            continue;
        }
        // The space is written only when more text follows, which trims both ends: " a \n b "
        // becomes "a b".
        if (gap && !result.empty()) result += ' ';
        gap = false;
        result.append(text, at, length);
    }
    return result;
}

// A version piece: digits with an optional sign, within 64 bits. Negative values come back as none, as
// they are refused anyway; "-0" is zero.
std::optional<int64_t> nonNegativePiece(std::string_view piece) {
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty()) return std::nullopt;
    uint64_t value = 0;
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so the next line cannot pass the largest signed value: after
        // 922337203685477580 a digit 7 still fits and an 8 is refused.
        if (value > (kMax - digit) / 10) {
            // Past the largest value; only -2^63 still fits, and it is negative.
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (negative && value != 0) return std::nullopt;
    return static_cast<int64_t>(value);
}

}  // namespace

std::optional<std::array<int64_t, 3>> components(std::string_view version) {
    std::array<int64_t, 3> numbers{};
    size_t count = 0;
    size_t start = 0;
    while (start <= version.size()) {
        size_t end = version.find('.', start);
        if (end == std::string_view::npos) end = version.size();
        const std::string_view piece = version.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (count == numbers.size()) return std::nullopt;
        const std::optional<int64_t> number = nonNegativePiece(piece);
        if (!number) return std::nullopt;
        numbers[count++] = *number;
    }
    if (count != numbers.size()) return std::nullopt;
    return numbers;
}

// Compares as numbers, so "1.10.0" is newer than "1.9.5". A version that does not read is never
// newer and is older than one that does, which keeps this a consistent order for sorting.
bool isNewer(std::string_view a, std::string_view b) {
    const auto first = components(a);
    if (!first) return false;
    const auto second = components(b);
    if (!second) return true;
    return *second < *first;
}

// The insides of each `tag` element in document order, as views into `html`, which must outlive
// them. Only a bare opening tag matches, so "<p class=...>" is passed over, and an element ends at
// the first closing tag, even when one of the same name is nested in it.
std::vector<std::string_view> elements(std::string_view html, std::string_view tag) {
    const std::string name = platform::asciiLowercased(tag);
    const std::string open = std::string("<").append(name).append(">");
    const std::string close = std::string("</").append(name).append(">");
    std::vector<std::string_view> found;
    size_t from = 0;
    for (;;) {
        const size_t opening = findCaseless(html, open, from);
        if (opening == std::string_view::npos) break;
        const size_t inner = opening + open.size();
        const size_t closing = findCaseless(html, close, inner);
        // No closing tag after this one means none after any later one either.
        if (closing == std::string_view::npos) break;
        found.push_back(html.substr(inner, closing - inner));
        from = closing + close.size();
    }
    return found;
}

std::string markdown(std::string_view fragment) {
    std::string out;
    bool code = false;
    // Entities are decoded only after the text has been split at its tags, so "&lt;b&gt;" ends up
    // as visible "<b>" and not as bold. Escaping comes after decoding and is left out inside code,
    // where a backslash would show.
    const auto appendText = [&](std::string_view raw) {
        std::string text(raw);
        for (const auto& [entity, replacement] : kEntities) replaceAll(text, entity, replacement);
        for (char c : text) {
            if (!code && (c == '*' || c == '_')) out += '\\';
            out += c;
        }
    };
    size_t rest = 0;
    while (rest < fragment.size()) {
        const size_t lt = fragment.find('<', rest);
        if (lt == std::string_view::npos) break;
        appendText(fragment.substr(rest, lt - rest));
        const size_t gt = fragment.find('>', lt);
        if (gt == std::string_view::npos) {
            // An unmatched "<" and all after it stay text.
            rest = lt;
            break;
        }
        const std::string tag = platform::asciiLowercased(fragment.substr(lt + 1, gt - lt - 1));
        // Other tags vanish and their text stays. For example "<b>a_b</b> <code>x_y</code>" gives
        // "**a\_b** `x_y`".
        if (tag == "b" || tag == "/b" || tag == "strong" || tag == "/strong") {
            out += "**";
        } else if (tag == "code" || tag == "/code") {
            out += '`';
            code = tag == "code";
        }
        rest = gt + 1;
    }
    // What follows the last tag, or starts at an unmatched "<", has not been written yet.
    if (rest < fragment.size()) appendText(fragment.substr(rest));
    return collapsedWhiteSpace(out);
}

ReleaseNote parse(std::string_view html, std::string version) {
    ReleaseNote note;
    const std::vector<std::string_view> headlines = elements(html, "h2");
    if (!headlines.empty()) {
        note.headline = markdown(headlines.front());
        // The headline is plain text, so the marks go again. They must go before the backslashes
        // do: a literal "**" stands here as "\*\*", and unescaping first would turn it into a mark
        // to be deleted.
        replaceAll(note.headline, "**", "");
        replaceAll(note.headline, "`", "");
        replaceAll(note.headline, "\\*", "*");
        replaceAll(note.headline, "\\_", "_");
    } else {
        note.headline = std::string(Product::name) + " " + version;
    }
    // Only the first paragraph becomes the intro; without one it keeps its default.
    const std::vector<std::string_view> paragraphs = elements(html, "p");
    if (!paragraphs.empty()) note.intro = markdown(paragraphs.front());
    for (std::string_view item : elements(html, "li")) note.items.push_back(markdown(item));
    // Moved last because the fallback headline above still reads `version`.
    note.version = std::move(version);
    return note;
}

namespace {

// Equal versions keep the order they come in.
void sortNewestFirst(std::vector<ReleaseNote>& notes) {
    std::stable_sort(notes.begin(), notes.end(), [](const ReleaseNote& a, const ReleaseNote& b) {
        return isNewer(a.version, b.version);
    });
}

}  // namespace

std::vector<ReleaseNote> load(const std::string& folder) {
    std::vector<std::string> names = platform::entryNames(folder);
    // The listing's order is the file system's; byte order makes equal versions come out the same
    // everywhere.
    std::sort(names.begin(), names.end());
    std::vector<ReleaseNote> notes;
    for (const std::string& name : names) {
        // The size test refuses a file named just ".html", which would leave an empty version.
        if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
        std::string version = name.substr(0, name.size() - kSuffix.size());
        // Only names that read as versions pass, so "index.html" is skipped before it is opened.
        if (!components(version)) continue;
        const std::optional<std::string> text =
            platform::readSmallFile(folder + "/" + name, kMaxFileBytes, platform::Links::follow);
        // A file that gives no text or is not UTF-8 is left out, and the other notes still load.
        if (!text || !platform::isValidUtf8(*text)) continue;
        notes.push_back(parse(*text, std::move(version)));
    }
    // Being stable, this keeps the byte order of names for equal versions: "01.2.0" stays ahead of
    // "1.2.0".
    sortNewestFirst(notes);
    return notes;
}

std::vector<ReleaseNote> load(const std::string& folder, std::string_view language) {
    std::vector<ReleaseNote> notes = load(folder);
    // The language becomes a folder name below, so only letters, digits, "_" and "-" are let
    // through; a "/" or ".." could lead out of `folder`. Any other text gives the untranslated
    // notes.
    const bool plain =
        !language.empty() && language.size() <= 32 && std::ranges::all_of(language, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-';
        });
    if (!plain) return notes;
    std::vector<ReleaseNote> translated = load(folder + "/" + std::string(language));
    if (translated.empty()) return notes;
    for (ReleaseNote& note : translated) {
        // Matched by the version's exact text, not its numbers, so a translated "01.2.0" does not
        // replace "1.2.0" but is added beside it. The search is repeated for each note because
        // push_back may invalidate iterators.
        auto original = std::ranges::find(notes, note.version, &ReleaseNote::version);
        if (original != notes.end())
            *original = std::move(note);
        else
            notes.push_back(std::move(note));
    }
    // Notes that exist only in translation were appended at the end and need their place by
    // version.
    sortNewestFirst(notes);
    return notes;
}

}  // namespace corvalen::ReleaseNotes
