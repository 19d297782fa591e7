// An assistant's JSON settings file edited as text, never re-serialised: one entry of the object that lists
// the servers is put in or taken out, and every other byte stays where it was, key order, layout, line ends
// and final line break included. New text follows the file's own layout (its line ends, indentation,
// spacing around ":" and ",", one line or several). Putting an entry in and taking it out again gives the
// file back byte for byte, where the text tells what the connect made; where it cannot (an empty servers
// object the user had, or one the connect put in; "{}" or the same object over two lines), the removal
// also gives the other readings, for a caller that knows which text the connect began from.
//
// The text must be a JSON object that the strict parser reads, or reads once commas before a closing
// bracket are dropped (those commas stay); comments, keys held twice and bytes after a NUL are the caller's
// to refuse. Pure functions on UTF-8 text; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/json_coding.h"

namespace corvalen::AgentClients {

struct JsonTextEdit {
    bool serversNotAnObject = false;  // the servers member holds another kind of value: nothing was done
    std::string text;                 // the new text (the old one when nothing changed)
    bool found = false;               // the old text held the entry or the former one
    // A removal that left the servers object empty: the other texts a connect may have begun from, as the
    // object stood before ("{" and "}" on lines of their own) and without the object (in the top object's
    // readings). `text` keeps the object, as "{}".
    std::vector<std::string> alternatives;
};

// The text with `name` = `entry` in the object `serversKey` of the top-level object, and without `former`
// there: an entry of that name gets `entry` as its value in place; a missing one is put after the object's
// last member; a missing object is put after the top-level object's last member. Throws Error when `entry`
// cannot be written (a string that is not UTF-8).
JsonTextEdit jsonWithEntry(std::string_view text, std::string_view serversKey, std::string_view name,
                           const Json& entry, std::string_view former);

// The text without the members `name` and `former` of the object `serversKey`; the servers object stays,
// with the readings of a connect that put it in as `alternatives`. Never throws but for memory.
JsonTextEdit jsonWithoutEntries(std::string_view text, std::string_view serversKey, std::string_view name,
                                std::string_view former);

// The end of the JSON string whose opening quote is at `at` (the text's end when it is cut), and the first
// byte from `at` that is not JSON white space. Pure.
size_t jsonStringEnd(std::string_view text, size_t at);
size_t jsonSpaceEnd(std::string_view text, size_t at);

}  // namespace corvalen::AgentClients
