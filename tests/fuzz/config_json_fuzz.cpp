// The JSON assistants' files: the lenient reader and the loss check never throw, and a document the writer
// gives back exactly keeps every value through adding our entry and removing it again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "agent/config_json.h"
#include "fuzz_check.h"
#include "support/error.h"

namespace AC = corvalen::AgentClients;
using corvalen::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)AC::withoutComments(text);
    (void)AC::withoutTrailingCommas(text);
    (void)AC::parseJSONC(text);
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return 0;
    if (AC::rewritingLoses(text) != AC::JsonLoss::none) return 0;
    const bool hadServers = document.contains("mcpServers");
    if (hadServers && (!document["mcpServers"].is_object() || document["mcpServers"].contains("corvalen")))
        return 0;
    const Json before = document;
    std::string written;
    try {
        document["mcpServers"]["corvalen"] = {{"command", "/usr/bin/corvalen"}, {"args", {"mcp"}}};
        written = AC::jsonText(document);
    } catch (const corvalen::Error&) {
        return 0;  // not UTF-8 or nested too deeply: refused, never written
    }
    Json read = Json::parse(written);
    read["mcpServers"].erase("corvalen");
    if (!hadServers) read.erase("mcpServers");
    FUZZ_CHECK(read == before);
    return 0;
}
