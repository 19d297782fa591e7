// The platform primitive the trash service moves items with. The system implementation is SystemTrasher;
// tests put in fakes to make a move fail or go wrong.
#pragma once

#include <optional>
#include <string>

namespace corvalen {

class Trasher {
  public:
    virtual ~Trasher() = default;

    // Moves the item at `path` (absolute) to the Trash and returns its path inside the Trash, or nothing
    // when the platform moved it without saying where. Throws (a corvalen::Error whose text is the
    // platform's) when the item was not moved. Any thread.
    virtual std::optional<std::string> trash(const std::string& path) = 0;

    // Puts the item at `from` (inside the Trash) back at `to` without ever replacing an existing item.
    // Throws a corvalen::Error on failure. Any thread.
    virtual void restore(const std::string& from, const std::string& to) = 0;
};

}  // namespace corvalen
