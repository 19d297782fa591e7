// The one way Corvalen writes a date relative to now ("2 hours ago", "yesterday", "in 3 minutes"), for the
// sidebar and every page model. The caller passes `now` (its model's clock), so a test fixes it. The words
// and plural forms are the locale's; the C and POSIX locales (which have none) write English, so a process
// started with LANG=C says "1 second ago", not "1 seconds ago". Any thread.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace corvalen {

class RelativeDate {
  public:
    // The largest whole unit between the two dates (seconds up to weeks, then months of 30 days and
    // years of 365), with the named forms the language has ("now", "yesterday", "last week").
    static QString text(const QDateTime& date, const QDateTime& now, const QLocale& locale = QLocale());
    // The same for seconds since 1970, as engine records and clocks give them.
    static QString text(double date, double now, const QLocale& locale = QLocale());
};

}  // namespace corvalen
