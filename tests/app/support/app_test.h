// The registry of the application's Qt Test classes: each test file registers its class with
// CORVALEN_APP_TEST, and `app_tests CLASS [Qt Test options]` runs one of them (ctest runs each on its own,
// under its own session bus).
#pragma once

#include <QObject>
#include <QString>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "support/try_wait.h"

namespace corvalen::testing {

using AppTestFactory = std::function<std::unique_ptr<QObject>()>;

std::map<std::string, AppTestFactory>& appTests();

struct AppTestRegistration {
    AppTestRegistration(const char* name, AppTestFactory factory) { appTests()[name] = std::move(factory); }
};

// A connection of its own to the session bus, for a fake that must serve on another unique name than the
// code under test; closed when the object goes.
class PeerBus {
  public:
    PeerBus()
        : name_(QStringLiteral("peer-%1").arg(++count_)),
          connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_)) {}
    ~PeerBus() { QDBusConnection::disconnectFromBus(name_); }
    PeerBus(const PeerBus&) = delete;
    PeerBus& operator=(const PeerBus&) = delete;
    const QDBusConnection& connection() const { return connection_; }

  private:
    static inline int count_ = 0;
    QString name_;
    QDBusConnection connection_;
};

// Runs `work` on another thread and returns its future: for code that blocks on the session bus while a
// fake it talks to is served by this thread's event loop.
template <class Work>
auto onWorker(Work work) {
    return QtConcurrent::run(std::move(work));
}

}  // namespace corvalen::testing

#define CORVALEN_APP_TEST(Class)                                             \
    static const corvalen::testing::AppTestRegistration registration##Class( \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
