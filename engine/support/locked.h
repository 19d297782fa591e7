// A value behind a non-reentrant mutex, for the few small pieces of state that parallel work shares.
// The value is reachable only inside withLock; bodies must be short and must not lock the same box again.
#pragma once

#include <mutex>
#include <utility>

namespace corvalen {

template <class Value>
class Locked final {
  public:
    explicit Locked(Value initial = Value{}) : value_(std::move(initial)) {}
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    // Runs body(Value&) while holding the mutex and returns its result; any thread.
    template <class Body>
    decltype(auto) withLock(Body&& body) {
        std::lock_guard<std::mutex> guard(mutex_);
        return std::forward<Body>(body)(value_);
    }

  private:
    std::mutex mutex_;
    Value value_;
};

}  // namespace corvalen
