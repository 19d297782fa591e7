#include "views/relative_date.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace corvalen {

namespace {

// ICU formatters are costly to make and not safe to share between threads: one per thread, made again
// only when the locale changes.
struct CachedFormatter {
    QByteArray locale;
    std::unique_ptr<icu::RelativeDateTimeFormatter> formatter;
};

icu::RelativeDateTimeFormatter* formatterFor(const QLocale& locale) {
    thread_local CachedFormatter cached;
    // ICU's root locale, which "C" names for it, has no plural rules: English stands in.
    const QByteArray name =
        locale.language() == QLocale::C ? QByteArrayLiteral("en") : locale.name().toLatin1();
    if (cached.formatter && cached.locale == name) return cached.formatter.get();
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(
        icu::Locale(name.constData()), nullptr, UDAT_STYLE_LONG,
        UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE, status);
    if (U_FAILURE(status)) return nullptr;
    cached.locale = name;
    cached.formatter = std::move(formatter);
    return cached.formatter.get();
}

qint64 wholeSeconds(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    // Far beyond any date a file or a scan has; keeps the conversion defined.
    constexpr double kLimit = 1e15;
    return static_cast<qint64>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, seconds))));
}

QString formatted(qint64 seconds, const QLocale& locale) {
    // The largest unit that fits, counted whole, as the calendar's components between the two dates would.
    const qint64 distance = seconds < 0 ? -seconds : seconds;
    const double sign = seconds > 0 ? -1 : 1;
    constexpr qint64 kMinute = 60;
    constexpr qint64 kHour = 60 * kMinute;
    constexpr qint64 kDay = 24 * kHour;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    qint64 count = distance;
    if (distance >= 365 * kDay) {
        unit = UDAT_REL_UNIT_YEAR;
        count = distance / (365 * kDay);
    } else if (distance >= 30 * kDay) {
        unit = UDAT_REL_UNIT_MONTH;
        count = distance / (30 * kDay);
    } else if (distance >= 7 * kDay) {
        unit = UDAT_REL_UNIT_WEEK;
        count = distance / (7 * kDay);
    } else if (distance >= kDay) {
        unit = UDAT_REL_UNIT_DAY;
        count = distance / kDay;
    } else if (distance >= kHour) {
        unit = UDAT_REL_UNIT_HOUR;
        count = distance / kHour;
    } else if (distance >= kMinute) {
        unit = UDAT_REL_UNIT_MINUTE;
        count = distance / kMinute;
    }
    const double offset = count == 0 ? 0 : sign * static_cast<double>(count);

    icu::RelativeDateTimeFormatter* formatter = formatterFor(locale);
    if (!formatter) return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    formatter->format(offset, unit, text, status);
    if (U_FAILURE(status)) return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace

QString RelativeDate::text(const QDateTime& date, const QDateTime& now, const QLocale& locale) {
    return formatted(date.secsTo(now), locale);
}

QString RelativeDate::text(double date, double now, const QLocale& locale) {
    return formatted(wholeSeconds(now - date), locale);
}

}  // namespace corvalen
