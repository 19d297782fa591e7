#include "support/app_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvalen::AppPaths {

QString cliPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/corvalen");
}

bool isExecutableFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (native.isEmpty() || stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // access() says yes to root for any file with one execute bit; none at all is still a no.
    return (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 && access(native.constData(), X_OK) == 0;
}

bool hasCLI() {
    return isExecutableFile(cliPath());
}

QString releaseNotesFolder(const QString& appPath) {
    return QDir::cleanPath(QFileInfo(appPath).absolutePath() +
                           QStringLiteral("/../share/corvalen/release-notes"));
}

}  // namespace corvalen::AppPaths
