// Waiting for the window system itself, for checks that something it would do has not happened.
#pragma once

#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>
#include <QCoreApplication>

namespace corvalen::testing {

// Returns once the display server has handled every request made so far (an activation, a raise) and
// the events it sent back for them have been delivered: what a window request would change has changed.
inline void syncWindowSystem() {
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
        integration->sync();
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QWindowSystemInterface::flushWindowSystemEvents();
    }
}

}  // namespace corvalen::testing
