// What the front end's commands share about the terminal: interrupts that cancel long work instead of
// ending the process, and names from the disk made safe to print.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

#include "scanning/cancel_token.h"

namespace corvalen::cli {

// Ctrl-C and SIGTERM cancel `cancel` instead of ending the process, while the object lives. One at a time.
class InterruptCancels {
  public:
    explicit InterruptCancels(CancelToken& cancel);
    ~InterruptCancels();
    InterruptCancels(const InterruptCancels&) = delete;
    InterruptCancels& operator=(const InterruptCancels&) = delete;

  private:
    struct sigaction savedInt_ {};
    struct sigaction savedTerm_ {};
};

// Names come from the disk: control and format characters (C0, DEL, C1, bidi controls and the other
// Unicode Cf characters) and the line and paragraph separators would drive or reorder the terminal that
// shows them, so each is written as "?"; bytes that are not UTF-8 become U+FFFD.
std::string printable(std::string_view text);

// A name or path from the disk (or a text that holds one) as the JSON output writes it, made printable:
// each byte that is not UTF-8 as "\xhh", control and format characters as JSON escapes ("\n"), and then a
// backslash that would read as an escape doubled (escapedName). Two names never print alike.
std::string printableName(std::string_view name);

}  // namespace corvalen::cli
