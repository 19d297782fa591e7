// The one thread the GUI's settings changes are written on, so that the GUI thread never waits on the
// settings file and the changes land in the order they were made. Any thread may queue; flushSettings()
// waits for what was queued so far (tests, and the end of the process).
#pragma once

#include <functional>

#include "support/preferences.h"

namespace corvalen {

// Runs `write` on the settings writer's thread with a Preferences of its own.
void writeSettings(std::function<void(Preferences&)> write);

// Blocks until every write queued so far has reached the file.
void flushSettings();

}  // namespace corvalen
