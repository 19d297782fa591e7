// The requests to end a process (SIGTERM, SIGINT, SIGHUP) wait while a move to the Trash or an Undo runs,
// so that the change ends with its journal written, and end the process right after it. Without a change
// under way, and at a second request, the process ends at once as it would without these handlers.
#pragma once

namespace corvalen::platform {

// Handles the three requests, except those the process ignores (a command run under nohup keeps ignoring
// SIGHUP). Call once, early in main(), before threads start. Handlers another part sets later for its
// own time (the command line's interrupt of a scan) take over while they are in place.
void deferQuitDuringChanges();

// While one lives, a request handled by deferQuitDuringChanges() waits; when the last one ends, the
// waiting request ends the process (by its signal, as if it had not waited). Without the handlers it
// changes nothing. Any thread, several at once.
class QuitDeferral {
  public:
    QuitDeferral();
    ~QuitDeferral();
    QuitDeferral(const QuitDeferral&) = delete;
    QuitDeferral& operator=(const QuitDeferral&) = delete;
};

}  // namespace corvalen::platform
