// Thrown by Scanner::run when its cancel token was cancelled during the run. No message; code ECANCELED.
#pragma once

#include <cerrno>

#include "support/error.h"

namespace corvalen {

class ScanCancelled : public Error {
  public:
    ScanCancelled() : Error("", ECANCELED) {}
};

}  // namespace corvalen
