// The labels the model readers take from names: format, quantization and parameter count.
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <climits>
#include <memory>

#include "platform/file_names.h"
#include "tools/ai_model_scanner.h"

namespace corvalen::AIModelScanner {

namespace {

// Compiled once, on first use (a thread-safe static); a compiled pattern may serve many matchers at once.
struct Patterns {
    std::array<std::unique_ptr<icu::RegexPattern>, quantPatterns.size()> quant;
    std::unique_ptr<icu::RegexPattern> param;

    static const Patterns& shared() {
        static const Patterns patterns;
        return patterns;
    }

  private:
    Patterns() {
        for (size_t i = 0; i < quantPatterns.size(); ++i) quant[i] = compile(quantPatterns[i]);
        param = compile(paramPattern);
    }

    static std::unique_ptr<icu::RegexPattern> compile(std::string_view source) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError error{};
        const auto text = icu::UnicodeString::fromUTF8(
            icu::StringPiece(source.data(), static_cast<int32_t>(source.size())));
        std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(text, 0, error, status));
        if (U_FAILURE(status)) return nullptr;
        return pattern;
    }
};

// The text as UTF-16 for ICU; ill-formed bytes of a file name become U+FFFD.
std::optional<icu::UnicodeString> unicode(std::string_view text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string upper(icu::UnicodeString text) {
    return utf8(text.toUpper(icu::Locale::getRoot()));
}

// The groups of the leftmost match of `pattern` in `text`, or nothing without a match.
std::optional<std::vector<icu::UnicodeString>> leftmostMatch(const icu::RegexPattern* pattern,
                                                             const icu::UnicodeString& text, int groups) {
    if (!pattern) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status) || !matcher || !matcher->find(status) || U_FAILURE(status)) return std::nullopt;
    std::vector<icu::UnicodeString> result;
    for (int g = 1; g <= groups; ++g) {
        result.push_back(matcher->group(g, status));
        if (U_FAILURE(status)) return std::nullopt;
    }
    return result;
}

}  // namespace

std::string formatOf(const std::vector<std::string>& names, std::string_view dir) {
    std::string joined;
    for (const auto& name : names) {
        if (!joined.empty()) joined += ' ';
        joined += name;
    }
    joined += ' ';
    joined += dir;
    const std::string text = platform::asciiLowercased(joined);
    if (text.find(".gguf") != std::string::npos) return "GGUF";
    if (text.find("mlx") != std::string::npos) return "MLX";
    if (text.find(".safetensors") != std::string::npos) return "Safetensors";
    if (text.find(".onnx") != std::string::npos) return "ONNX";
    return "Weights";
}

std::optional<std::string> quantization(std::string_view text) {
    const auto input = unicode(text);
    if (!input) return std::nullopt;
    const auto& patterns = Patterns::shared();
    for (size_t i = 0; i < patterns.quant.size(); ++i) {
        const auto match = leftmostMatch(patterns.quant[i].get(), *input, 1);
        if (!match) continue;
        // The second pattern finds a bit width, written "4-bit" whatever separator the name used.
        if (i == 1) return utf8((*match)[0]) + "-bit";
        return upper((*match)[0]);
    }
    return std::nullopt;
}

std::optional<std::string> parameters(std::string_view text) {
    const auto input = unicode(text);
    if (!input) return std::nullopt;
    const auto match = leftmostMatch(Patterns::shared().param.get(), *input, 2);
    if (!match) return std::nullopt;
    return utf8((*match)[0]) + upper((*match)[1]);
}

}  // namespace corvalen::AIModelScanner
