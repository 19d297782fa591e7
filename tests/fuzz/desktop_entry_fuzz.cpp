// Desktop entries: any text parses or is refused, and the Exec= line splits without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto entry = corvalen::DesktopEntry::parse(text)) {
        (void)entry->execWords();
        (void)entry->program();
    }
    return 0;
}
