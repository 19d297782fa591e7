#include "support/size_text.h"

namespace corvalen {

QString bytes(qint64 count, const QLocale& locale) {
    if (count < 1) return QStringLiteral("0 B");
    // Plain ASCII digits on purpose: byte counts are never localised.
    if (count < 1000) return QString::number(count) + QStringLiteral(" B");
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(count) / 1000.0;
    int unit = 0;
    // 999.5 rather than 1000: a quotient that would round to "1000" moves up a unit instead.
    while (value >= 999.5 && unit < 3) {
        value /= 1000.0;
        ++unit;
    }
    const int decimals = value >= 100 ? 0 : (value >= 10 ? 1 : 2);
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

}  // namespace corvalen
