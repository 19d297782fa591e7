// The lock that lets only one scan run at a time on the machine, whichever process runs it: an exclusive
// advisory lock on "scan.lock", held while the object lives.
#pragma once

#include <string>

#include "storage/store.h"

namespace corvalen {

class ScanLock final {
  public:
    class Failure : public Error {
      public:
        enum class Case { unavailable, busy };
        Failure(Case which, const std::string& message) : Error(message), which_(which) {}
        Case which() const { return which_; }
        bool operator==(const Failure& other) const {
            return which_ == other.which_ && std::string(what()) == other.what();
        }

      private:
        Case which_;
    };

    // Takes the lock without waiting. Throws Failure: `busy` when another holder has it, `unavailable`
    // with a message when the folder is untrusted or the lock file cannot be opened or locked.
    explicit ScanLock(const Store& store);
    ~ScanLock();
    ScanLock(const ScanLock&) = delete;
    ScanLock& operator=(const ScanLock&) = delete;

  private:
    int fd_;
};

}  // namespace corvalen
