// The process entry of corvalen-app and its two lives: "--background-scan" runs one headless scheduled
// scan and ends the process; any other start is the windowed application.
#pragma once

class QQmlApplicationEngine;

namespace corvalen::Entry {

inline constexpr const char* kBackgroundScan = "--background-scan";

// Whether one of the arguments after the program name is exactly "--background-scan". Looks at the raw
// arguments, before Qt takes out its own options.
bool isBackgroundScan(int argc, char** argv);

// Copies the settings of the earlier product name once, then runs the life the arguments choose. Returns
// the process's exit status (always 0 for the background life).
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
