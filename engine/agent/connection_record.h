// What a connect found in a JSON settings file, kept beside the file while Corvalen's entry is in it, so
// that the disconnect gives back the very text the connect began from where the text alone cannot tell
// (an empty servers object of the user's, or one the connect put in). It holds digests, not the text: the
// file may hold keys. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen::AgentClients {

// path + ".corvalen-connected"
std::string connectionRecordPath(const std::string& path);

// After a connect wrote `after` over `before` at `path`: keeps the digests of both. A connect over the
// text an earlier connect wrote keeps that one's `before`. Never throws; a record that cannot be written
// only leaves the disconnect without it.
void recordConnect(const std::string& path, std::string_view before, std::string_view after);

// The text a disconnect of `current` at `path` writes: the one of `readings` (the removal's text first,
// then its other readings) the connect began from when the record says `current` is the text it wrote,
// else the first. Never throws but for memory.
std::string textBeforeConnect(const std::string& path, std::string_view current,
                              const std::vector<std::string>& readings);

// Removes the record, once nothing of ours is in the file. Never throws.
void forgetConnect(const std::string& path);

}  // namespace corvalen::AgentClients
