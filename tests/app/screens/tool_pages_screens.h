// The tool pages' pictures for window_screenshots: each page in its states, saved as
// page-<route>-<state>-<scheme>.png in `folder`. Returns how many pictures could not be made.
#pragma once

#include <QString>

namespace corvalen::testing {

int shootToolPages(const QString& folder, const QString& scheme);

}  // namespace corvalen::testing
