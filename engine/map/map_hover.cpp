/*
 * Holds the hovered arc and tells the observers when it changes.
 */
#include "map/map_hover.h"

#include <utility>

namespace corvalen {

bool MapHover::setIndex(std::optional<int32_t> index, int32_t arcCount) {
    // Done before the comparison, so going from none to -1 is no change.
    if (index && (*index < 0 || *index >= arcCount)) index.reset();
    if (index == index_) return false;
    // Stored first, so observers already read the new value.
    index_ = index;
    for (const auto& observer : observers_) observer();
    return true;
}

void MapHover::observe(std::function<void()> observer) {
    observers_.push_back(std::move(observer));
}

}  // namespace corvalen
