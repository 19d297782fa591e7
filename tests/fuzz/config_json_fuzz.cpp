// The JSON assistants' files: the lenient reader and the loss check never throw, and a document the edit
// takes gets our entry and loses it again as text, coming back byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "agent/config_json.h"
#include "agent/json_text_edit.h"
#include "fuzz_check.h"
#include "platform/utf8.h"
#include "support/error.h"

namespace AC = corvalen::AgentClients;
using corvalen::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)AC::withoutComments(text);
    (void)AC::withoutTrailingCommas(text);
    (void)AC::parseJSONC(text);
    // What the settings edit takes: UTF-8, an object read strictly or without commas before a closing
    // bracket, no key held twice, nothing after a NUL.
    if (!corvalen::platform::isValidUtf8(text)) return 0;
    std::string plain = text;
    Json document = Json::parse(plain.begin(), plain.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        if (AC::withoutComments(text) != text) return 0;
        plain = AC::withoutTrailingCommas(text);
        document = Json::parse(plain.begin(), plain.end(), nullptr, false);
        if (document.is_discarded() || !document.is_object()) return 0;
    }
    if (AC::rewritingLoses(plain) != AC::JsonLoss::none) return 0;
    // Where the text cannot tell an empty servers object of the user's from one a connect made, or holds
    // ours already, the round trip is not asked for.
    const auto servers = document.find("mcpServers");
    const bool hadServers = servers != document.end();
    if (document.empty() ||
        (hadServers && (!servers->is_object() || servers->empty() || servers->contains("corvalen") ||
                        servers->contains("fen-marrow"))))
        return 0;

    const Json entry = {{"command", "/usr/bin/corvalen"}, {"args", {"mcp"}}};
    AC::JsonTextEdit connected;
    try {
        connected = AC::jsonWithEntry(text, "mcpServers", "corvalen", entry, "fen-marrow");
    } catch (const corvalen::Error&) {
        return 0;
    }
    FUZZ_CHECK(!connected.serversNotAnObject);
    auto read = AC::parseJSONC(connected.text);
    FUZZ_CHECK(read && (*read)["mcpServers"]["corvalen"] == entry);
    (*read)["mcpServers"].erase("corvalen");
    if (!hadServers) read->erase("mcpServers");
    FUZZ_CHECK(*read == document);

    const AC::JsonTextEdit disconnected = AC::jsonWithoutEntries(
        connected.text, "mcpServers", "corvalen", "fen-marrow", [](const std::string& command) {
            return Json{{"command", command}, {"args", {"mcp"}}};
        });
    FUZZ_CHECK(disconnected.found);
    FUZZ_CHECK(disconnected.text == text);
    return 0;
}
