#include "agent/agent_text.h"

#include <optional>
#include <vector>

#include "platform/utf8.h"
#include "support/clean_text.h"
#include "support/hex_digits.h"

namespace corvalen::AgentText {

namespace {

// What an escaped form stands for, or nothing when the text is no escaped form: every backslash begins
// "\\" or "\x" with two hexadecimal digits of 80 to ff (the only bytes that can fail to decode).
std::optional<std::string> decoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
            continue;
        }
        if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
        const int high = hexValue(text[i + 2]), low = hexValue(text[i + 3]);
        if (high < 8 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return bytes;
}

// Whether `unescaped` would take the text for an escaped form: it decodes to bytes that are not UTF-8, or
// to a text that would itself be taken for one. Each round is shorter than the last (every backslash
// takes at least one byte with it), so the loop ends.
bool readsAsEscaped(std::string_view text) {
    std::string current(text);
    while (current.find('\\') != std::string::npos) {
        auto bytes = decoded(current);
        if (!bytes) return false;
        if (!platform::isValidUtf8(*bytes)) return true;
        current = std::move(*bytes);
    }
    return false;
}

}  // namespace

std::string escaped(std::string_view bytes) {
    if (platform::isValidUtf8(bytes) && !readsAsEscaped(bytes)) return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (size_t i = 0; i < bytes.size();) {
        const size_t start = i;
        if (nextUtf8Scalar(bytes, i)) {
            for (size_t k = start; k < i; ++k) {
                if (bytes[k] == '\\') text += '\\';
                text += bytes[k];
            }
            continue;
        }
        text += "\\x";
        text += lowerHex(bytes.substr(start, 1));
    }
    return text;
}

std::string unescaped(std::string_view text) {
    if (!readsAsEscaped(text)) return std::string(text);
    return *decoded(text);
}

std::string shortened(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    const auto continues = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    // Each cut moves to the start of the sequence it falls in (at most three bytes back).
    size_t head = limit / 2;
    for (int k = 0; k < 3 && head > 0 && continues(head); ++k) --head;
    size_t tail = text.size() - limit / 2;
    for (int k = 0; k < 3 && tail < text.size() && continues(tail); ++k) ++tail;
    return std::string(text.substr(0, head)) + "\u2026" + std::string(text.substr(tail));
}

void escapeStrings(Json& value) {
    // A loop over a list of pending values, not recursion: a deep value must not exhaust the stack.
    std::vector<Json*> pending = {&value};
    while (!pending.empty()) {
        Json* node = pending.back();
        pending.pop_back();
        if (node->is_string()) {
            std::string& text = node->get_ref<std::string&>();
            if (!platform::isValidUtf8(text) || text.find('\\') != std::string::npos) text = escaped(text);
        } else if (node->is_structured()) {
            for (Json& child : *node) pending.push_back(&child);
        }
    }
}

}  // namespace corvalen::AgentText
