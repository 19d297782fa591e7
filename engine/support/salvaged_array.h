// A JSON array read element by element from bytes that may be damaged: an element cut short, one without
// its closing brace, a byte that is not UTF-8, junk between elements or around the array, brackets that
// open an array or an object and never close cost only the bytes they spoil; every element before, after
// and inside them is read. For the data folder's record files, which are arrays of objects written by this
// system. Pure; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

struct SalvagedArray {
    // Where an element stands in the bytes read: from `begin` to one before `end`.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        bool operator==(const Span&) const = default;
    };

    // The elements that parse, in file order, wherever they stand: an array among them gives its own
    // elements instead (records are never arrays), and so does one that never closes; an object that never
    // closes, or does not parse, gives the objects and arrays inside it.
    std::vector<Json> elements;
    // Where each of `elements` stands, so that it can be kept exactly as it was.
    std::vector<Span> spans;
    // The runs of bytes between them that do not parse, exactly as they are in the file (without the
    // whitespace, commas and brackets around them). A run holding nothing but those is no loss and is left
    // out.
    std::vector<std::string> damaged;

    // Never throws but for memory. Linear in the size of `bytes`, however they are damaged: each byte is
    // looked at a bounded number of times, and nothing is given up for lack of time.
    static SalvagedArray read(std::string_view bytes);

    // A damaged run, or an element that could not be used, as a JSON value that keeps its exact bytes (an
    // object with the key "unreadable", see json::putBytes), so that it can be kept in a JSON file and read
    // again.
    static Json keep(const std::string& run);
    // Whether `element` is such a value (keep's form, nothing else).
    static bool isKept(const Json& element);
};

}  // namespace corvalen
