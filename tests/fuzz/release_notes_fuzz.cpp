// Release notes: any HTML and version text parses without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/release_notes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first line serves as the version while the whole text, that line included, is still
    // parsed as notes: "1.2.3\n<p>" gives version "1.2.3". Without a line break, the whole input
    // is both.
    const size_t split = text.find('\n');
    const std::string_view version = split == std::string_view::npos ? text : text.substr(0, split);
    (void)corvalen::ReleaseNotes::parse(text, std::string(version));
    (void)corvalen::ReleaseNotes::components(version);
    (void)corvalen::ReleaseNotes::isNewer(version, "1.2.3");
    (void)corvalen::ReleaseNotes::markdown(text);
    return 0;
}
