// The way from worker threads back to an object on the GUI thread, for work that reports as it goes (a
// scan's or a search's progress). The object unhooks the relay when it goes; a call is posted under the
// lock, so the object cannot go while one is being posted, and Qt drops what was posted to it once it is
// gone. Workers hold the relay by a shared pointer.
#pragma once

#include <QMetaObject>

#include <mutex>
#include <utility>

namespace corvalen {

template <class Receiver>
class Relay {
  public:
    explicit Relay(Receiver* receiver) : receiver_(receiver) {}

    // Runs `call(receiver)` on the receiver's thread, unless the receiver is gone.
    template <class Call>
    void post(Call call) {
        std::lock_guard<std::mutex> lock(mutex_);
        Receiver* receiver = receiver_;
        if (!receiver) return;
        QMetaObject::invokeMethod(
            receiver, [receiver, call = std::move(call)] { call(receiver); }, Qt::QueuedConnection);
    }

    // From the receiver's destructor.
    void unhook() {
        std::lock_guard<std::mutex> lock(mutex_);
        receiver_ = nullptr;
    }

  private:
    std::mutex mutex_;
    Receiver* receiver_;
};

}  // namespace corvalen
