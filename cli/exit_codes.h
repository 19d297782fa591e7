// Exit statuses of the command-line front end, as its users and the agent guide rely on them.
#pragma once

namespace corvalen::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitScanRunning = 2;
inline constexpr int kExitNoReport = 3;
inline constexpr int kExitUsage = 64;

}  // namespace corvalen::cli
