/*
 * Turns the scanner's current report into the sidebar's disk figures, fill colours and scan age,
 * with empty or zero values when there is no report. Model signals are relayed into the changed
 * signal, and the constructor's own connection to it starts or stops the timer and rebuilds the
 * scan age. That text is kept in scanned_, so a timer tick signals only when the wording differs.
 * The timer runs only while the status is shown and a report exists.
 */
#include "pages/sidebar_status.h"

#include <algorithm>
#include <cmath>

#include "app_model.h"
#include "support/size_text.h"
#include "support/texts.h"
#include "support/view_texts.h"
#include "views/relative_date.h"

namespace corvalen {

SidebarStatus::SidebarStatus(QObject* parent) : ModelPage(parent) {
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &SidebarStatus::refreshScanned);
    // Whatever changes the report changes when it was scanned, and whether there is a report to follow.
    connect(this, &SidebarStatus::changed, this, [this] {
        updateRefresh();
        refreshScanned();
    });
}

void SidebarStatus::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    updateRefresh();
    // What was shown before may be out of date by now.
    if (shown) refreshScanned();
    emit shownChanged();
}

void SidebarStatus::setRefreshInterval(int milliseconds) {
    refresh_.setInterval(milliseconds);
}

void SidebarStatus::updateRefresh() {
    if (shown_ && hasReport()) {
        // Calling start() on a running QTimer begins its interval again, so frequent changes would
        // keep putting off the next tick.
        if (!refresh_.isActive()) refresh_.start();
    } else {
        refresh_.stop();
    }
}

void SidebarStatus::refreshScanned() {
    QString text = scannedText();
    if (text == scanned_) return;
    scanned_ = std::move(text);
    emit scannedTextChanged();
}

void SidebarStatus::attach(AppModel* model) {
    if (model) {
        watch(model->scanner(), &ScanController::reportChanged, this, &SidebarStatus::changed);
        watch(model, &AppModel::freedSinceScanChanged, this, &SidebarStatus::changed);
    }
    // Sent for a null model too, which stops the timer and empties the scan text.
    emit changed();
}

bool SidebarStatus::hasReport() const {
    return model() && model()->scanner()->hasReport();
}

QString SidebarStatus::freeText() const {
    if (!hasReport()) return {};
    return bytes(model()->scanner()->report()->disk.free);
}

double SidebarStatus::usedFraction() const {
    if (!hasReport()) return 0;
    const auto& disk = model()->scanner()->report()->disk;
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
    return scannedText(model()->scanner()->report()->date, model()->now());
}

bool SidebarStatus::showsTrashNote() const {
    return model() && model()->freedSinceScan() >= 1;
}

QString SidebarStatus::trashNote() const {
    if (!showsTrashNote()) return {};
    // Only Corvalen's moves since the report's scan are known here, not the Trash's whole content.
    return Corvalen::tr("%1 moved to the Trash since the scan").arg(bytes(model()->freedSinceScan()));
}

double SidebarStatus::usedShare(int64_t total, int64_t free) {
    // Subtracted as doubles, so extreme values can't overflow. A total of 500 with 125 free gives
    // 0.75; a total of 0 is divided by 1 instead, and more free than total comes out negative and
    // is clamped to 0.
    const double used = static_cast<double>(total) - static_cast<double>(free);
    const double share = used / static_cast<double>(std::max<int64_t>(total, 1));
    if (std::isnan(share)) return 0;
    return std::clamp(share, 0.0, 1.0);
}

QStringList SidebarStatus::fillColorsFor(double usedFraction) {
    // The higher limit is tested first, since 0.95 also passes the lower one. Both are strict:
    // exactly 0.9 still gives yellow and orange.
    if (usedFraction > 0.9) return {QStringLiteral("orange"), QStringLiteral("red")};
    if (usedFraction > 0.8) return {QStringLiteral("yellow"), QStringLiteral("orange")};
    return {QStringLiteral("teal"), QStringLiteral("blue")};
}

QString SidebarStatus::scannedText(double date, double now, const QLocale& locale) {
    return Corvalen::tr("Scanned %1").arg(RelativeDate::text(date, now, locale));
}

}  // namespace corvalen
