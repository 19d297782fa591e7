// When a copy of a file counts as a clone: it shares its blocks with another copy, so moving it frees
// close to nothing. The AI Models page and the Duplicates page mark such copies alike. Pure; any thread.
#pragma once

#include <cstdint>

namespace corvalen {

// The copy's own bytes below a tenth of the file's size (whole-number division).
inline bool sharesStorage(int64_t privateSize, int64_t fileSize) {
    return privateSize < fileSize / 10;
}

}  // namespace corvalen
