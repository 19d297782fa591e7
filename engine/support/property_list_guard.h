// libplist parses nesting recursively and copies every reference of a binary list out whole, so a crafted
// property list of a few bytes per level can overflow the stack, or of a few hundred bytes can expand into
// more nodes than memory holds. These checks read the bytes the way libplist will, without recursion, and
// say whether handing them to it is safe. Pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvalen::PropertyListGuard {

struct Limits {
    size_t depth;            // arrays and dictionaries nested at most this deep
    uint64_t objects;        // objects a binary list may hold
    uint64_t expandedNodes;  // values a binary list may become once every reference is copied out; an XML
                             // list may hold twice as many elements
};

// Whether an XML property list is plain enough that the nesting read here is the nesting libplist will
// build, nests its arrays and dictionaries at most `limits.depth` deep and holds at most twice
// `limits.expandedNodes` elements (a value and a key for each): a flat list of a few MiB of tiny elements
// costs libplist seconds and over a hundred MiB. Plain means: every tag closes the element it opened;
// comments, CDATA sections and other "<!" declarations are refused, as are processing instructions after the
// first element and a DOCTYPE with an internal subset (markup libplist skips by rules of its own, which
// could hide tags from this count or show it tags libplist never sees); quoted attribute values hold no
// "<", ">" or quote of the other kind. No property list any program writes is refused.
bool xmlIsTame(std::string_view text, const Limits& limits);

// Whether a binary property list is acyclic and within the limits; anything malformed counts as not tame
// (libplist would refuse it too).
bool binaryIsTame(std::string_view bytes, const Limits& limits);

// binaryIsTame for bytes that start with "bplist00" (as libplist tells the formats apart), else xmlIsTame.
bool isTame(std::string_view bytes, const Limits& limits);

}  // namespace corvalen::PropertyListGuard
