// A JSON array read element by element from bytes that may be damaged: an element cut short, one without
// its closing brace, a byte that is not UTF-8, junk between elements or around the array cost only the
// bytes they spoil; every element before and after them is read. For the data folder's record files,
// which are arrays of objects written by this system. Pure; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/json_coding.h"

namespace corvalen {

struct SalvagedArray {
    // The elements that parse, in file order.
    std::vector<Json> elements;
    // The runs of bytes between them that do not, exactly as they are in the file (without the
    // whitespace, commas and brackets around them). A run holding nothing but those is no loss and is left
    // out.
    std::vector<std::string> damaged;

    // Never throws but for memory. Linear in the size of `bytes`, however they are damaged.
    static SalvagedArray read(std::string_view bytes);

    // A damaged run as a JSON value that keeps its exact bytes (an object with the key "unreadable", see
    // json::putBytes), so that it can be kept in a JSON file and read again.
    static Json keep(const std::string& run);
};

}  // namespace corvalen
