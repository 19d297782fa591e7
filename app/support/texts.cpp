#include "support/texts.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/linux_wording.h"
#include "support/kit_texts.h"
#include "support/paths.h"
#include "support/size_text.h"

namespace corvalen {

QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString lastPathComponent(std::string_view path) {
    return utf8Text(lastComponent(withoutTrailingSlashes(path)));
}

namespace {

// A key of the "Kit" table with placeholders, split into what stands between them.
struct KitPattern {
    std::string_view key;
    std::vector<std::string_view> literals;  // one more than `numbers`; the outer ones may be empty
    std::vector<size_t> numbers;             // the placeholder's number - 1, in the order they stand
    size_t literalSize = 0;
};

struct KitKeys {
    std::unordered_set<std::string_view> keys;
    std::vector<KitPattern> patterns;
};

std::optional<KitPattern> patternOf(std::string_view key) {
    KitPattern pattern{key, {}, {}, 0};
    size_t start = 0;
    for (size_t i = 0; i + 1 < key.size(); ++i) {
        if (key[i] != '%' || key[i + 1] < '1' || key[i + 1] > '9') continue;
        pattern.literals.push_back(key.substr(start, i - start));
        pattern.numbers.push_back(static_cast<size_t>(key[i + 1] - '1'));
        start = i + 2;
        ++i;
    }
    if (pattern.numbers.empty()) return std::nullopt;
    pattern.literals.push_back(key.substr(start));
    for (std::string_view literal : pattern.literals) pattern.literalSize += literal.size();
    return pattern;
}

const KitKeys& kitKeys() {
    static const KitKeys* const kit = [] {
        auto* made = new KitKeys;
        for (const char* text : kitTexts()) {
            made->keys.insert(text);
            if (auto pattern = patternOf(text)) made->patterns.push_back(std::move(*pattern));
        }
        return made;
    }();
    return *kit;
}

// Fills `args` from `text` standing where the pattern's placeholders (from the `slot`-th on) are, the text
// before them already matched up to `at`. A placeholder takes the shortest text after which the rest
// still matches.
bool fill(const KitPattern& pattern, size_t slot, std::string_view text, size_t at,
          std::vector<std::optional<std::string_view>>& args) {
    if (slot == pattern.numbers.size()) return at == text.size();
    const std::string_view after = pattern.literals[slot + 1];
    const bool last = slot + 1 == pattern.numbers.size();
    for (size_t end = at; end <= text.size(); ++end) {
        if (last && !(text.size() - end == after.size())) continue;
        if (text.substr(end, after.size()) != after) continue;
        const std::string_view value = text.substr(at, end - at);
        std::optional<std::string_view>& arg = args[pattern.numbers[slot]];
        if (arg && *arg != value) continue;
        const std::optional<std::string_view> before = arg;
        arg = value;
        if (fill(pattern, slot + 1, text, end + after.size(), args)) return true;
        arg = before;
    }
    return false;
}

// The arguments that make `text` out of the pattern, or nothing when it does not read so.
std::optional<std::vector<std::string_view>> argumentsOf(const KitPattern& pattern, std::string_view text) {
    if (!text.starts_with(pattern.literals.front()) || !text.ends_with(pattern.literals.back()) ||
        text.size() < pattern.literalSize)
        return std::nullopt;
    size_t count = 0;
    for (size_t slot : pattern.numbers) count = std::max(count, slot + 1);
    std::vector<std::optional<std::string_view>> args(count);
    if (!fill(pattern, 0, text, pattern.literals.front().size(), args)) return std::nullopt;
    std::vector<std::string_view> found;
    for (const auto& arg : args) found.push_back(arg.value_or(std::string_view()));
    return found;
}

// The table's text for a key; without an entry (or with the English table's, which is the key itself),
// this build's words for it.
std::string lookUp(std::string_view key) {
    const std::string text(key);
    const QString shown = QCoreApplication::translate("Kit", text.c_str());
    if (shown == utf8Text(key)) return std::string(platform::wording(key));
    return shown.toStdString();
}

}  // namespace

QString kitText(std::string_view english) {
    return utf8Text(kitBytes(english));
}

std::string kitBytes(std::string_view english) {
    if (english.empty()) return {};
    const KitKeys& kit = kitKeys();
    if (kit.keys.contains(english)) return lookUp(english);
    // A text the engine filled in: the most specific pattern it reads as, with the names and figures it
    // holds put into the translation as they are.
    const KitPattern* best = nullptr;
    std::vector<std::string_view> args;
    for (const KitPattern& pattern : kit.patterns) {
        if (best && pattern.literalSize <= best->literalSize) continue;
        if (auto found = argumentsOf(pattern, english)) {
            best = &pattern;
            args = std::move(*found);
        }
    }
    if (!best) return lookUp(english);
    Phrase shown{lookUp(best->key), {}};
    for (std::string_view arg : args) shown.args.emplace_back(std::string(arg));
    return shown.filled();
}

QString kitText(const Phrase& phrase) {
    // The engine's own fill, on the translated pattern and labels.
    Phrase shown{kitText(phrase.pattern).toStdString(), {}};
    for (const Phrase::Arg& arg : phrase.args)
        shown.args.push_back({arg.isLabel ? kitText(arg.text).toStdString()
                              : arg.bytes ? bytes(*arg.bytes).toStdString()
                                          : arg.text});
    return utf8Text(shown.filled());
}

QString withCount(QString text, qint64 count) {
    return text.replace(QLatin1String("%lld"), QString::number(count));
}

QString countText(const char* key, qint64 count) {
    // Qt's plural forms are chosen by an int; counts beyond it keep the last form's choice.
    const int n = count > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                  : count < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                            : static_cast<int>(count);
    return withCount(QCoreApplication::translate("Corvalen", key, nullptr, n), count);
}

QString sharedText(qint64 freed, const std::vector<std::string>& sharedWith) {
    if (freed > 0 || sharedWith.empty()) return {};
    if (sharedWith.size() == 1)
        return Corvalen::tr("Shared with %1").arg(QString::fromStdString(sharedWith[0]));
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Shared with %lld others"),
                     static_cast<qint64>(sharedWith.size()));
}

}  // namespace corvalen
