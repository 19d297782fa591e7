// The error thrown when a folder cannot be listed: the path as given and the system error number (or 5
// for a malformed bulk record). what() is "<path>: <system text>", for logs; callers use path and code.
#pragma once

#include <string>

#include "support/error.h"

namespace corvalen {

class DirectoryReadError : public Error {
  public:
    DirectoryReadError(std::string path, int code)
        : Error(path + ": " + systemErrorText(code), code), path_(std::move(path)) {}

    const std::string& path() const noexcept { return path_; }

    friend bool operator==(const DirectoryReadError& a, const DirectoryReadError& b) {
        return a.path_ == b.path_ && a.code() == b.code();
    }

  private:
    std::string path_;
};

}  // namespace corvalen
