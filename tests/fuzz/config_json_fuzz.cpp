// The JSON assistants' files: the lenient reader and the loss check never throw, and a document the edit
// takes gets our entry and loses it again as text, coming back byte for byte (where the text cannot tell,
// as one of the readings the record of the connect chooses from).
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

namespace {

const Json kEntry = {{"command", "/usr/bin/corvalen"}, {"args", {"mcp"}}};

// The disconnect of `connected` can give `original` back: it is the removal's text or one of its other
// readings (an empty file among them where the servers object could go), which the record of the connect
// picks. The removal's own text never holds our entry.
void checkComesBack(const std::string& connected, const std::string& original) {
    const AC::JsonTextEdit disconnected =
        AC::jsonWithoutEntries(connected, "mcpServers", "corvalen", "fen-marrow");
    FUZZ_CHECK(disconnected.found);
    const auto read = AC::parseJSONC(disconnected.text);
    FUZZ_CHECK(read && !(*read)["mcpServers"].contains("corvalen"));
    bool back = disconnected.text == original;
    for (const std::string& reading : disconnected.alternatives) back = back || reading == original;
    back = back || (original.empty() && !disconnected.alternatives.empty());
    FUZZ_CHECK(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)AC::withoutComments(text);
    (void)AC::withoutTrailingCommas(text);
    (void)AC::parseJSONC(text);
    // An empty file gets the whole document.
    if (text.empty()) {
        checkComesBack(AC::jsonText(Json{{"mcpServers", {{"corvalen", kEntry}}}}), text);
        return 0;
    }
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
    // A file that holds our entry already cannot come back without it.
    const auto servers = document.find("mcpServers");
    const bool hadServers = servers != document.end();
    if (hadServers &&
        (!servers->is_object() || servers->contains("corvalen") || servers->contains("fen-marrow")))
        return 0;
    // An empty object that holds only a comma ("{,}") is read leniently, but a member put into it would
    // follow the comma: the edit's own read-back refuses that file, and there is no round trip to check.
    if ((document.empty() || (hadServers && servers->empty())) && plain != text) return 0;

    AC::JsonTextEdit connected;
    try {
        connected = AC::jsonWithEntry(text, "mcpServers", "corvalen", kEntry, "fen-marrow");
    } catch (const corvalen::Error&) {
        return 0;
    }
    FUZZ_CHECK(!connected.serversNotAnObject);
    auto read = AC::parseJSONC(connected.text);
    FUZZ_CHECK(read && (*read)["mcpServers"]["corvalen"] == kEntry);
    (*read)["mcpServers"].erase("corvalen");
    if (!hadServers) read->erase("mcpServers");
    FUZZ_CHECK(*read == document);
    checkComesBack(connected.text, text);
    return 0;
}
