// The arc under the pointer, one per map page and shared by all its views. The views write it on every
// pointer move; observers hear only of real changes, so a view redraws only when the hovered arc changes.
// GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace corvalen {

class MapHover {
  public:
    MapHover() = default;
    MapHover(const MapHover&) = delete;
    MapHover& operator=(const MapHover&) = delete;

    // The hovered arc; never negative and always below the arc count it was stored with.
    std::optional<int32_t> index() const { return index_; }

    // Stores `index`, or none when it is not an arc of a layout of `arcCount` arcs (-1 included). Returns
    // true and calls the observers, in the order they were added, only when the stored value changed.
    bool setIndex(std::optional<int32_t> index, int32_t arcCount);

    // Adds an observer called after each change of `index()`; it lives as long as the hover object. Not to
    // be called from inside an observer.
    void observe(std::function<void()> observer);

  private:
    std::optional<int32_t> index_;
    std::vector<std::function<void()>> observers_;
};

}  // namespace corvalen
