// Where the user's folders are on Linux: the home folder and the base of the data folder.
#pragma once

#include <string>

namespace corvalen::platform {

// $HOME when it is an absolute path, else the password database's entry; resolved with realpath and
// without a trailing "/". Any thread (reads the environment).
std::string homeDirectory();

// $XDG_DATA_HOME when absolute, else home + "/.local/share"; no trailing "/".
std::string dataHome();

// The user's Trash: the freedesktop.org home trash, dataHome() + "/Trash" (with files/ and info/ inside).
// Any thread (reads the environment).
std::string trashDirectory();

}  // namespace corvalen::platform
