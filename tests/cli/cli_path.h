// The front end under test, as built beside the application.
#pragma once

#include <string>

namespace corvalen::testing {

inline const std::string kCorvalen = CORVALEN_CLI_PATH;

}  // namespace corvalen::testing
