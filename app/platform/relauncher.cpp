#include "platform/relauncher.h"

#include <QCoreApplication>
#include <QProcess>

#include "support/settings_writer.h"

namespace corvalen {

Relauncher::Steps& Relauncher::steps() {
    static Steps steps{
        {},
        [](const QString& program) { return QProcess::startDetached(program, {}); },
        [] { QCoreApplication::quit(); },
    };
    return steps;
}

bool Relauncher::relaunch() {
    Steps& current = steps();
    // The new process reads the settings at its start: what this one chose must be in the file by then.
    flushSettings();
    if (current.release) current.release();
    const bool started = current.start && current.start(QCoreApplication::applicationFilePath());
    if (current.quit) current.quit();
    return started;
}

}  // namespace corvalen
