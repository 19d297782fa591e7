#include "support/settings_writer.h"

#include <QThreadPool>

namespace corvalen {

namespace {

QThreadPool& writer() {
    // Never destroyed: writes queued at the very end still run when the process flushes.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

}  // namespace

void writeSettings(std::function<void(Preferences&)> write) {
    writer().start([write = std::move(write)] {
        Preferences preferences;
        write(preferences);
    });
}

void flushSettings() {
    writer().waitForDone();
}

}  // namespace corvalen
