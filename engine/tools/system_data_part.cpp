/*
 * Combines a part's fields into one hash; notePhrase is left out, so parts differing only there
 * hash alike.
 */
#include "tools/system_data_part.h"

#include "support/hashing.h"

namespace corvalen {

size_t hashValue(const SystemDataPart& part) {
    return hashFields(part.id, part.title, part.detail, part.symbol, part.size, part.note, part.action.kind,
                      part.action.text, part.action.category, part.apart);
}

}  // namespace corvalen
