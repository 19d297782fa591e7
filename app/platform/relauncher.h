// Starting Corvalen again, for what applies only at start (the interface language). The running process
// first writes out the settings still queued and gives up its single-instance claim, so that the new start
// becomes the first instance instead of handing itself back to this one; then it starts its own executable
// detached, without a shell in between, and quits — also when the start failed (the change then applies at
// the next start by hand). GUI thread.
#pragma once

#include <QString>

#include <functional>

namespace corvalen {

class Relauncher {
  public:
    struct Steps {
        // Gives up the single-instance claim; set by the windowed process (nothing otherwise).
        std::function<void()> release;
        // Starts the program detached; QProcess::startDetached by default.
        std::function<bool(const QString& program)> start;
        // Ends this process's event loop; QCoreApplication::quit by default.
        std::function<void()> quit;
    };

    // The process's steps; tests replace them.
    static Steps& steps();
    // Whether the new start began.
    static bool relaunch();
};

}  // namespace corvalen
