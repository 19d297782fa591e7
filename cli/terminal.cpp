/*
 * Routes SIGINT and SIGTERM to one cancel token through a global pointer while an InterruptCancels
 * lives, and hands text cleaning to the shared helpers.
 */
#include "terminal.h"

#include <atomic>

#include "support/clean_text.h"

namespace corvalen::cli {

namespace {

std::atomic<CancelToken*> gCancel{nullptr};

void onInterrupt(int) {
    if (CancelToken* token = gCancel.load()) token->cancel();
}

}  // namespace

InterruptCancels::InterruptCancels(CancelToken& cancel) {
    // Published before the handlers go in, so the first signal they catch already finds its token.
    gCancel = &cancel;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &savedInt_);
    sigaction(SIGTERM, &action, &savedTerm_);
}

InterruptCancels::~InterruptCancels() {
    sigaction(SIGINT, &savedInt_, nullptr);
    sigaction(SIGTERM, &savedTerm_, nullptr);
    gCancel = nullptr;
}

std::string printable(std::string_view text) {
    return printableText(text);
}

std::string printableName(std::string_view name) {
    return escapedName(name);
}

}  // namespace corvalen::cli
