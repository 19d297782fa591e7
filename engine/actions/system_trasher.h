// The Trash of a Linux desktop: the freedesktop.org home trash ($XDG_DATA_HOME/Trash with files/ and
// info/). A move first creates info/NAME.trashinfo exclusively (a free NAME is chosen on collision), then
// renames the item into files/NAME without replacing anything; it never copies, so an item on another file
// system is refused with the rename's error. The item is taken out of its folder as opened without
// following any link (the folder Undo puts it back into is opened so too), never through its path, so a
// folder above it swapped for a link meanwhile cannot send another item. Every system call goes through
// platform::syscalls().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "actions/trasher.h"

namespace corvalen {

class SystemTrasher final : public Trasher {
  public:
    // The user's Trash (platform::trashDirectory(), read now).
    SystemTrasher();
    explicit SystemTrasher(std::string trashFolder);

    const std::string& trashFolder() const { return trashFolder_; }

    // Moves `path` into files/ and returns its new path there (through the folder's real path). Makes the
    // Trash folders (mode 0700) when missing. The item is renamed out of its folder opened with
    // platform::openFolderWithoutLinks; when what arrived is not what was there, or that folder is no
    // longer named so afterwards, it goes back into that folder and ChangedWhileMoving is thrown (with
    // its place in the Trash when it could not go back). Throws PosixError; then the item has not moved and
    // no .trashinfo of this call is left. Any thread, several at once.
    std::optional<std::string> trash(const std::string& path) override;

    // trash(path), checking `expected` on the item in the opened folder before it is renamed: another
    // item there, or a link on the way to it, throws ChangedWhileMoving and nothing moves.
    std::optional<std::string> trashIfStill(const std::string& path, const ItemIdentity& expected) override;

    // Renames `from` to `to` through `to`'s folder, opened with platform::openFolderWithoutLinks (no link
    // anywhere on its way, and still named so), never replacing an item; then removes the item's .trashinfo
    // when `from` lies in this Trash's files/. Throws PosixError (ENOTDIR for a folder that changed). Any
    // thread.
    void restore(const std::string& from, const std::string& to) override;

    // Whether a move of an item named `itemName` may have given it the name `trashName` in files/ (its own
    // name, cut to fit, or a numbered one). Pure.
    static bool mayName(std::string_view trashName, std::string_view itemName);

  private:
    std::optional<std::string> move(const std::string& path, const std::optional<ItemIdentity>& expected);

    std::string trashFolder_;
};

}  // namespace corvalen
