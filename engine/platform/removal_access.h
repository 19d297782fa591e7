// Whether this process's user could take an entry out of its folder at all, by any means (the file
// manager, `rm`, a move): what the kernel would allow, asked before anything is tried. Any thread.
#pragma once

#include <string>

namespace corvalen::platform {

// True when the folder that holds `path` lets this user change its entries (write and search), a sticky
// folder (as /tmp is) also makes the user the owner of the entry or of the folder, and a folder at `path`
// lets the user change its own entries, so its contents can go first. Judged with the effective ids, as
// the kernel judges them; a read-only file system allows nothing. False when the entry is not there.
// Never throws.
bool mayRemove(const std::string& path);

}  // namespace corvalen::platform
