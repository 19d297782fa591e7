// The one size text of the interface: decimal units, about three significant digits, the locale's decimal
// separator and digits, never digit grouping. Every view formats byte counts through it, so two sizes
// anywhere read alike. Pure; any thread.
#pragma once

#include <QLocale>
#include <QString>

namespace corvalen {

// "0 B" for 0 and below, "999 B", "1.00 KB" ... "9223372 TB"; the unit steps up at a quotient of 999.5.
QString bytes(qint64 count, const QLocale& locale = QLocale());

}  // namespace corvalen
