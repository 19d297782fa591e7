// Points every QSettings this process makes at a fresh temporary folder, for the user scope and the
// system-wide fallbacks alike, while the object lives. Settings files can be written as raw INI text, as
// another process (or an earlier version) would have left them. Writes queued on the settings writer land
// in the folder that was current when they were made: the writer is drained at every switch.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include "fixtures/temp_dir.h"
#include "support/settings_writer.h"

namespace corvalen::testing {

class SettingsFolder {
  public:
    SettingsFolder() {
        flushSettings();
        makeDirs(tmp_ / "user");
        makeDirs(tmp_ / "system");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QString::fromStdString(tmp_ / "system"));
    }
    ~SettingsFolder() {
        flushSettings();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
    }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    QString user() const { return QString::fromStdString(tmp_ / "user"); }
    // The application's file, the earlier product's file, and the organisation-wide fallback.
    QString appFile() const { return user() + "/morvex/Corvalen.conf"; }
    QString legacyFile() const { return user() + "/tarnwick/Velomire.conf"; }
    QString organizationFile() const { return user() + "/morvex.conf"; }

    static void write(const QString& path, const QString& ini) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(ini.toUtf8());
    }
    static QString read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

  private:
    TempDir tmp_;
};

}  // namespace corvalen::testing
