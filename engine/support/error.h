// Errors thrown by engine operations: the message is the user-facing text, the code is the system error
// number (or a code the throwing subsystem defines) for callers that map errors to statuses.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace corvalen {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message, int code = 0)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)), code_(code) {}
    int code() const noexcept { return code_; }
    // The whole message: what() ends at the first NUL byte, which a path from outside may hold.
    const std::string& message() const noexcept { return *message_; }

  private:
    std::shared_ptr<const std::string> message_;  // shared, so copying the error cannot throw
    int code_;
};

// A failed system call. `what()` is the system's text for the error number.
class PosixError : public Error {
  public:
    explicit PosixError(int errorNumber);
    PosixError(int errorNumber, const std::string& message) : Error(message, errorNumber) {}
};

// The store refuses to touch a data folder it does not trust (not a real directory of ours).
class WritePermissionError : public Error {
  public:
    WritePermissionError();
};

// Text of a system error number that does not depend on the process locale.
std::string systemErrorText(int errorNumber);

}  // namespace corvalen
