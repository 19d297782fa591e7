/*
 * Derives the footer's figures and texts from the model's scan report and freed count. Nothing is
 * cached: a getter reads the model again on each call, so setModel only has to tie both sources to
 * the one changed signal that makes bound properties read anew. Share, colours and date come from
 * static functions that work from their arguments and need no model.
 */
#include "views/sidebar_status.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app_model.h"
#include "support/size_text.h"
#include "support/texts.h"
#include "support/view_texts.h"

namespace corvalen {

AppModel* SidebarStatus::model() const {
    return model_;
}

SidebarStatus::SidebarStatus(QObject* parent) : QObject(parent) {}

// Cuts the connections to the former model first; otherwise its scans would go on emitting changed
// here. A null model connects nothing, but both signals still go out, so the footer empties.
void SidebarStatus::setModel(AppModel* model) {
    if (model == model_) return;
    disconnect(reportConnection_);
    disconnect(freedConnection_);
    model_ = model;
    if (model) {
        reportConnection_ =
            connect(model->scanner(), &ScanController::reportChanged, this, &SidebarStatus::changed);
        freedConnection_ = connect(model, &AppModel::freedSinceScanChanged, this, &SidebarStatus::changed);
    }
    emit modelChanged();
    emit changed();
}

// Guards the getters below, which dereference report() only once this is true.
bool SidebarStatus::hasReport() const {
    return model_ && model_->scanner()->hasReport();
}

QString SidebarStatus::freeText() const {
    if (!hasReport()) return {};
    return bytes(model_->scanner()->report()->disk.free);
}

double SidebarStatus::usedFraction() const {
    if (!hasReport()) return 0;
    const auto& disk = model_->scanner()->report()->disk;
    return usedShare(disk.total, disk.free);
}

QString SidebarStatus::usedPercentText() const {
    if (!hasReport()) return {};
    return QStringLiteral("%1%").arg(percent(usedFraction()));
}

QStringList SidebarStatus::fillColors() const {
    return fillColorsFor(usedFraction());
}

QString SidebarStatus::scannedText() const {
    if (!hasReport()) return {};
    const double seconds = model_->scanner()->report()->date;
    // The report's date is in seconds since the epoch; scaling before rounding keeps the
    // milliseconds, so 12.3456 becomes 12346.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000)));
    return scannedText(date, QDateTime::currentDateTime());
}

bool SidebarStatus::showsTrashNote() const {
    return model_ && model_->freedSinceScan() >= 1;
}

QString SidebarStatus::trashNote() const {
    if (!showsTrashNote()) return {};
    return Corvalen::tr("%1 in the Trash").arg(bytes(model_->freedSinceScan()));
}

double SidebarStatus::usedShare(int64_t total, int64_t free) {
    // Subtracted as doubles, since a 64-bit difference could overflow on extreme figures. Total
    // 100 and free 25 give 0.75; free 150 gives -0.5, clamped to 0; a total of 0 is divided by 1
    // instead.
    const double used = static_cast<double>(total) - static_cast<double>(free);
    const double share = used / static_cast<double>(std::max<int64_t>(total, 1));
    if (std::isnan(share)) return 0;
    return std::clamp(share, 0.0, 1.0);
}

QStringList SidebarStatus::fillColorsFor(double usedFraction) {
    if (usedFraction > 0.9) return {QStringLiteral("orange"), QStringLiteral("red")};
    if (usedFraction > 0.8) return {QStringLiteral("yellow"), QStringLiteral("orange")};
    return {QStringLiteral("teal"), QStringLiteral("blue")};
}

QString SidebarStatus::scannedText(const QDateTime& date, const QDateTime& now, const QLocale& locale) {
    return Corvalen::tr("Scanned %1").arg(relativeDate(date, now, locale));
}

QString SidebarStatus::relativeDate(const QDateTime& date, const QDateTime& now, const QLocale& locale) {
    // The largest unit that fits, counted whole, as the calendar's components between the two dates would.
    const qint64 seconds = date.secsTo(now);
    const qint64 distance = seconds < 0 ? -seconds : seconds;
    // ICU reads a negative offset as the past, so a date before now, where seconds is positive,
    // gets -1.
    const double sign = seconds > 0 ? -1 : 1;
    constexpr qint64 kMinute = 60;
    constexpr qint64 kHour = 60 * kMinute;
    constexpr qint64 kDay = 24 * kHour;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    qint64 count = distance;
    // Units are fixed lengths and the division drops the rest: 364 days read as 12 months, 13 days
    // as 1 week.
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

    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.name().toLatin1();
    icu::RelativeDateTimeFormatter formatter(icu::Locale(name.constData()), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE, status);
    if (U_FAILURE(status)) return {};
    icu::UnicodeString text;
    formatter.format(offset, unit, text, status);
    if (U_FAILURE(status)) return {};
    // Both strings are UTF-16, so the buffer is taken as it is. The length is passed because the
    // buffer need not end in a null, and QString copies it before text goes.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace corvalen
