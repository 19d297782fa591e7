#include "support/salvaged_array.h"

#include <algorithm>
#include <optional>

namespace corvalen {

namespace {

constexpr size_t kNone = std::string_view::npos;
// Records are flat; anything nested deeper is damage, and the scan keeps no deeper stack.
constexpr size_t kMaxDepth = 64;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipSpace(std::string_view bytes, size_t i) {
    while (i < bytes.size() && isSpace(bytes[i])) ++i;
    return i;
}

enum class Expect { value, valueOrClose, keyOrClose, key, colon, commaOrClose };

// One past the end of the JSON value that starts at `begin` when its brackets, strings, colons and commas
// are in order (numbers and words are left to the parser), else kNone. Looks at no more than `budget`
// bytes and takes what it looked at from it, so that damaged bytes cannot make the salvage quadratic.
size_t valueEnd(std::string_view bytes, size_t begin, size_t& budget) {
    const size_t limit = std::min(bytes.size(), begin + std::min(budget, bytes.size()));
    std::vector<char> open;
    Expect expect = Expect::value;
    size_t i = begin;
    auto fail = [&] {
        budget -= std::min(budget, i - begin + 1);
        return kNone;
    };
    while (i < limit) {
        const char c = bytes[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        const bool wantsValue = expect == Expect::value || expect == Expect::valueOrClose;
        switch (c) {
            case '{':
            case '[':
                if (!wantsValue || open.size() == kMaxDepth) return fail();
                open.push_back(c);
                expect = c == '{' ? Expect::keyOrClose : Expect::valueOrClose;
                ++i;
                continue;
            case '}':
            case ']': {
                const char opener = c == '}' ? '{' : '[';
                const Expect empty = c == '}' ? Expect::keyOrClose : Expect::valueOrClose;
                if (open.empty() || open.back() != opener ||
                    (expect != empty && expect != Expect::commaOrClose))
                    return fail();
                open.pop_back();
                ++i;
                break;
            }
            case ',':
                if (expect != Expect::commaOrClose) return fail();
                expect = open.back() == '{' ? Expect::key : Expect::value;
                ++i;
                continue;
            case ':':
                if (expect != Expect::colon) return fail();
                expect = Expect::value;
                ++i;
                continue;
            case '"': {
                const bool isKey = expect == Expect::keyOrClose || expect == Expect::key;
                if (!isKey && !wantsValue) return fail();
                size_t j = i + 1;
                while (j < limit && bytes[j] != '"') {
                    if (static_cast<unsigned char>(bytes[j]) < 0x20) {
                        i = j;
                        return fail();
                    }
                    j += bytes[j] == '\\' ? 2 : 1;
                }
                if (j >= limit) {
                    i = limit;
                    return fail();
                }
                i = j + 1;
                if (isKey) {
                    expect = Expect::colon;
                    continue;
                }
                break;
            }
            default: {
                // A number or a word; the parser judges its letters.
                if (!wantsValue) return fail();
                while (i < limit && !isSpace(bytes[i]) &&
                       std::string_view(",:[]{}\"").find(bytes[i]) == kNone)
                    ++i;
                break;
            }
        }
        // A value is complete.
        if (open.empty()) {
            budget -= std::min(budget, i - begin);
            return i;
        }
        expect = Expect::commaOrClose;
    }
    i = limit;
    return fail();
}

// A run without the separators around it, and the array's closing bracket when it ends the file.
std::string_view trimmed(std::string_view run, bool endsFile) {
    auto separator = [](char c) { return isSpace(c) || c == ','; };
    while (!run.empty() && separator(run.front())) run.remove_prefix(1);
    while (!run.empty() && separator(run.back())) run.remove_suffix(1);
    if (endsFile && !run.empty() && run.back() == ']') {
        run.remove_suffix(1);
        while (!run.empty() && separator(run.back())) run.remove_suffix(1);
    }
    return run;
}

bool onlySeparators(std::string_view run) {
    return std::all_of(run.begin(), run.end(),
                       [](char c) { return isSpace(c) || c == ',' || c == '[' || c == ']'; });
}

std::optional<Json> parsed(std::string_view bytes) {
    try {
        return json::parse(bytes);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

SalvagedArray SalvagedArray::read(std::string_view bytes) {
    SalvagedArray out;
    const size_t n = bytes.size();
    // Enough to look at every byte a few times over; only damage draws on more than one pass.
    size_t budget = 4 * n + 65536;
    size_t i = 0;
    if (bytes.starts_with("\xEF\xBB\xBF")) i = 3;
    i = skipSpace(bytes, i);
    if (i < n && bytes[i] == '[') ++i;

    auto keepRun = [&](size_t from, size_t to) {
        std::string_view run = trimmed(bytes.substr(from, to - from), to == n);
        if (!onlySeparators(run)) out.damaged.emplace_back(run);
    };

    while (true) {
        while (i < n && (isSpace(bytes[i]) || bytes[i] == ',')) ++i;
        if (i >= n) break;
        if (bytes[i] == ']' && skipSpace(bytes, i + 1) == n) break;
        if (const size_t end = valueEnd(bytes, i, budget); end != kNone) {
            if (auto value = parsed(bytes.substr(i, end - i))) {
                out.elements.push_back(std::move(*value));
                i = end;
                continue;
            }
        }
        // Damaged from here: read on at the next whole object. An object starts with "{" and a key, which
        // cannot stand inside a string this system wrote (its quotes are escaped there).
        std::optional<size_t> resume;
        for (size_t c = i + 1; c < n && budget > 0; ++c) {
            if (bytes[c] != '{') continue;
            const size_t key = skipSpace(bytes, c + 1);
            if (key >= n || bytes[key] != '"') continue;
            const size_t end = valueEnd(bytes, c, budget);
            if (end == kNone) continue;
            if (auto value = parsed(bytes.substr(c, end - c))) {
                keepRun(i, c);
                out.elements.push_back(std::move(*value));
                resume = end;
                break;
            }
        }
        if (!resume) {
            keepRun(i, n);
            break;
        }
        i = *resume;
    }
    return out;
}

Json SalvagedArray::keep(const std::string& run) {
    Json kept = Json::object();
    json::putBytes(kept, "unreadable", run);
    return kept;
}

}  // namespace corvalen
