/*
 * Runs systemctl for the user's manager, one blocking process per call, and turns the outcome into
 * a Result and a text for the user. A path that ends before a normal exit returns with ran still
 * false and a reason in error, so a command that answered with a failure status can be told from
 * one that never completed. message() words its fallbacks by that same flag.
 */
#include "platform/systemctl.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace corvalen {

namespace {

// systemctl's messages are a line or two; anything longer is not worth showing whole.
constexpr qsizetype kMessageLimit = 500;

}  // namespace

QString Systemctl::standardUnitFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Unset, empty and relative values all fail this test: "conf" gives ~/.config/systemd/user.
    if (!base.startsWith(QLatin1Char('/'))) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/systemd/user");
}

QString Systemctl::Result::message(const QStringList& arguments) const {
    // Folds line breaks and runs of spaces into single spaces, so several lines of error output
    // become one.
    QString text = error.simplified();
    if (text.isEmpty() && ran) {
        text = QStringLiteral("systemctl --user %1 exited with status %2")
                   .arg(arguments.join(QLatin1Char(' ')))
                   .arg(exitStatus);
    }
    if (text.isEmpty())
        text = QStringLiteral("systemctl --user %1 failed").arg(arguments.join(QLatin1Char(' ')));
    // The ellipsis comes on top of the limit: 600 characters become 501.
    if (text.size() > kMessageLimit) text = text.left(kMessageLimit) + QStringLiteral("…");
    return text;
}

Systemctl::Result ProcessSystemctl::run(const QStringList& arguments) {
    Result result;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (program.isEmpty()) {
        result.missing = true;
        result.error = QStringLiteral("systemctl was not found, so scheduled scans can't be set up here.");
        return result;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(QStringList{QStringLiteral("--user")} + arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Plain text, never a pager or colours.
    environment.insert(QStringLiteral("SYSTEMD_PAGER"), QString());
    environment.insert(QStringLiteral("SYSTEMD_COLORS"), QStringLiteral("0"));
    process.setProcessEnvironment(environment);
    process.start();
    // Starting and finishing each get the full limit, so the whole call may block for longer than
    // timeoutMs_.
    if (!process.waitForStarted(timeoutMs_)) {
        result.error = QStringLiteral("systemctl could not be started: ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs_)) {
        process.kill();
        process.waitForFinished(2'000);
        result.error = QStringLiteral("systemctl did not answer within %1 seconds.").arg(timeoutMs_ / 1000);
        return result;
    }
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.error = QString::fromUtf8(process.readAllStandardError());
    // A crash leaves ran false and exitStatus at -1, but keeps whatever the process had written.
    if (process.exitStatus() != QProcess::NormalExit) {
        if (result.error.trimmed().isEmpty()) result.error = QStringLiteral("systemctl crashed.");
        return result;
    }
    result.ran = true;
    result.exitStatus = process.exitCode();
    return result;
}

}  // namespace corvalen
