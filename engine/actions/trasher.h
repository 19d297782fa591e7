// The platform primitive the trash service moves items with. The system implementation is SystemTrasher;
// tests put in fakes to make a move fail or go wrong.
#pragma once

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "support/error.h"

namespace corvalen {

// An item's device and inode numbers, as lstat gives them.
struct ItemIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const ItemIdentity&) const = default;
};

// Thrown by a trasher when the item at the path was no longer the one examined, or its folder was moved
// while the item was taken out of it. `trashedPath()` is empty when nothing of it is in the Trash (it never
// left, or went back), else where it stayed because it could not be put back.
class ChangedWhileMoving : public Error {
  public:
    explicit ChangedWhileMoving(std::string trashedPath = {})
        : Error("Changed while moving", ESTALE), trashedPath_(std::move(trashedPath)) {}
    const std::string& trashedPath() const { return trashedPath_; }

  private:
    std::string trashedPath_;
};

class Trasher {
  public:
    virtual ~Trasher() = default;

    // Moves the item at `path` (absolute) to the Trash and returns its path inside the Trash, or nothing
    // when the platform moved it without saying where. Throws (a corvalen::Error whose text is the
    // platform's) when the item was not moved. Any thread.
    virtual std::optional<std::string> trash(const std::string& path) = 0;

    // trash(path) for the very item that was examined: a trasher that can check `expected` where it takes
    // the item from does, and throws ChangedWhileMoving when the item or its folder changed. The caller
    // still checks what arrived. Any thread.
    virtual std::optional<std::string> trashIfStill(const std::string& path, const ItemIdentity& expected) {
        (void)expected;
        return trash(path);
    }

    // Puts the item at `from` (inside the Trash) back at `to` without ever replacing an existing item.
    // Throws a corvalen::Error on failure. Any thread.
    virtual void restore(const std::string& from, const std::string& to) = 0;
};

}  // namespace corvalen
