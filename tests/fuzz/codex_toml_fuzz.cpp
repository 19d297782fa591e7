// Codex's config.toml: the line edit never throws, and on a file without our server, connecting and then
// disconnecting gives back the very same bytes (no value, blank line or line end changed).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "agent/codex_toml.h"
#include "fuzz_check.h"
#include "platform/utf8.h"

namespace AC = corvalen::AgentClients;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)AC::tomlHasServer(text);
    const AC::CodexEdit removed = AC::removingTOMLSection(text);
    const AC::CodexEdit connected = AC::codexConnected(text, "/usr/bin/corvalen");
    if (!corvalen::platform::isValidUtf8(text) || removed.problem != AC::CodexProblem::none || removed.found)
        return 0;
    FUZZ_CHECK(removed.text == text);
    if (connected.problem != AC::CodexProblem::none) return 0;
    FUZZ_CHECK(AC::tomlHasServer(connected.text));
    const AC::CodexEdit again = AC::codexConnected(connected.text, "/usr/bin/corvalen");
    FUZZ_CHECK(again.problem == AC::CodexProblem::none && again.text == connected.text);
    const AC::CodexEdit back = AC::removingTOMLSection(connected.text);
    FUZZ_CHECK(back.problem == AC::CodexProblem::none && back.found);
    FUZZ_CHECK(back.text == text);
    return 0;
}
