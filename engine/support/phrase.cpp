/*
 * Fills "%1" to "%9" from args in one left-to-right scan.
 */
#include "support/phrase.h"

namespace corvalen {

std::string Phrase::filled() const {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A number without an argument stays as written; "%12" is argument 1 followed by "2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < args.size()) {
            out += args[static_cast<size_t>(next - '1')].text;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace corvalen
