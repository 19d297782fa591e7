// Places of the installed application: the command-line front end lives beside the application
// executable (bin/corvalen next to bin/corvalen-app), and the release notes in share/corvalen/release-notes
// beside the bin folder, in the build folder as in an installation.
#pragma once

#include <QString>

namespace corvalen::AppPaths {

// The application executable's folder + "/corvalen". Needs the application object.
QString cliPath();

// Whether `path` is an executable regular file for the current user (following links).
bool isExecutableFile(const QString& path);

// Whether the front end beside the application is there and executable.
bool hasCLI();

// The release notes' folder for the application executable at `appPath`:
// <bin>/../share/corvalen/release-notes.
QString releaseNotesFolder(const QString& appPath);

}  // namespace corvalen::AppPaths
