// The process entry of corvalen-app and its two lives: "--background-scan" runs one headless scheduled
// scan and ends the process; any other start is the windowed application.
#pragma once

#include <QStringList>

#include <optional>

class QCommandLineParser;
class QQmlApplicationEngine;

namespace corvalen::Entry {

inline constexpr const char* kBackgroundScan = "--background-scan";
// The exit status of a start with options it does not know (EX_USAGE).
inline constexpr int kUsageError = 64;

// Whether one of the arguments after the program name is exactly "--background-scan". Looks at the raw
// arguments, before Qt takes out its own options.
bool isBackgroundScan(int argc, char** argv);

// The options of corvalen-app, for --help and for telling an unknown one: -h/--help, -v/--version,
// --background-scan, and (left out of the help) --snapshots and --route.
void describeOptions(QCommandLineParser& parser);

// What a start that is not a background scan asks before anything else: the text to print on standard
// output (the help or the version) when `arguments` (the program name first) ask for one. Qt's own
// options and unknown ones are no obstacle here.
std::optional<QString> informationAsked(const QStringList& arguments);

// The complaint about `arguments` of the windowed life (the program name first, Qt's own options already
// taken out), such as an unknown option; nothing when they are fine.
std::optional<QString> usageError(const QStringList& arguments);

// With "--background-scan" the headless life; otherwise prints the help or the version when asked and
// ends, or copies the settings of the earlier product name once and runs the windowed life, which ends
// at once with status 64 on an option it does not know. Returns the process's exit status (always 0 for
// the background life).
int main(int argc, char** argv);

// The organisation and application names that settings and the data folders are found by.
void nameApplication();

// The look windows are made with: the palette and the symbol font, then the Fusion style. After the
// application object, before the first window; first of all, while the application's palette is still the
// platform's, which "Automatic" falls back on.
void prepareLook();

// Loads the main window (Main.qml of the Corvalen module) into `engine`; false when it could not be made.
bool loadMainWindow(QQmlApplicationEngine& engine);

// The two lives, each creating its own application object.
int runBackgroundScan(int argc, char** argv);
int runWindowed(int argc, char** argv);

}  // namespace corvalen::Entry
