/*
 * Fills both patterns into the exact texts first, because the moves afterwards give up the
 * phrases.
 */
#include "notify/notification.h"

namespace corvalen {

Notification Notification::fromPhrases(Kind kind, Phrase title, Phrase body) {
    Notification note(kind, title.filled(), body.filled());
    note.titlePhrase = std::move(title);
    note.bodyPhrase = std::move(body);
    return note;
}

}  // namespace corvalen
