/*
 * Turns what QML can pass, doubles and raw strings, into the types the shared functions take,
 * calls them and hands the result back. Counts go through byteCount() and phases through
 * phaseOf(), so bad input is settled before the call. The members keep no state.
 */
#include "views/view_format.h"

#include <QDir>

#include <cmath>
#include <limits>

#include "analysis/disk_health.h"
#include "notify/format.h"
#include "support/preferences.h"
#include "support/product.h"
#include "support/raw_values.h"
#include "support/size_text.h"
#include "support/view_texts.h"
#include "views/bar_shape.h"

namespace corvalen {

namespace {

// A raw value that names no phase counts as planning, so callers always have a phase to show.
ScanProgress::Phase phaseOf(const QString& raw) {
    return fromRaw<ScanProgress::Phase>(raw.toStdString()).value_or(ScanProgress::Phase::planning);
}

// An unknown raw value counts as the system appearance.
Preferences::Appearance appearanceOf(const QString& raw) {
    return fromRaw<Preferences::Appearance>(raw.toStdString()).value_or(Preferences::Appearance::system);
}

}  // namespace

// Casting a double outside the target's range is undefined in C++, so not-a-number and both ends
// are dealt with before the cast. Infinities fall under the two range checks.
qint64 byteCount(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double beyond the range.
    if (value >= 9223372036854775808.0) return std::numeric_limits<qint64>::max();
    // -2^63 is itself the smallest qint64, so equality gives the same figure either way.
    if (value <= -9223372036854775808.0) return std::numeric_limits<qint64>::min();
    // Rounds toward zero: 1.9 gives 1 and -1.9 gives -1.
    return static_cast<qint64>(std::trunc(value));
}

ViewFormat::ViewFormat(QObject* parent) : QObject(parent) {}

QString ViewFormat::version() const {
    return QString::fromStdString(Product::version());
}

QString ViewFormat::bytes(double count) const {
    // The namespace is needed: a plain bytes() would find this member first and call itself
    // without end. The same holds for the other members that share a name with a free function.
    return corvalen::bytes(byteCount(count));
}

QString ViewFormat::friendlyName(const QString& path) const {
    return corvalen::friendlyName(path).value_or(QString());
}

QString ViewFormat::safetyLabel(const QString& raw) const {
    // An unknown raw value is labelled as review, so this label never reports an unknown rating as
    // a different one.
    return label(fromRaw<Safety>(raw.toStdString()).value_or(Safety::review));
}

QString ViewFormat::healthLabel(const QString& raw) const {
    const auto health = fromRaw<DiskHealth>(raw.toStdString());
    return health ? label(*health) : QString();
}

QString ViewFormat::healthDetail(const QString& raw) const {
    const auto health = fromRaw<DiskHealth>(raw.toStdString());
    return health ? detail(*health) : QString();
}

QString ViewFormat::initials(const QString& name) const {
    return corvalen::initials(name);
}

double ViewFormat::avatarRim(double size) const {
    return corvalen::avatarRim(size);
}

double ViewFormat::avatarInitialsSize(double size) const {
    return corvalen::avatarInitialsSize(size);
}

QString ViewFormat::appearanceLabel(const QString& raw) const {
    return Preferences::label(appearanceOf(raw));
}

QString ViewFormat::appearanceShortLabel(const QString& raw) const {
    return Preferences::shortLabel(appearanceOf(raw));
}

int ViewFormat::percent(double fraction) const {
    return corvalen::percent(fraction);
}

double ViewFormat::ringArc(double fraction) const {
    return corvalen::ringArc(fraction);
}

double ViewFormat::stripShare(double fraction) const {
    return corvalen::stripShare(fraction);
}

QString ViewFormat::heroTitle(const QString& phase) const {
    return corvalen::heroTitle(phaseOf(phase));
}

QString ViewFormat::toolbarText(const QString& phase, double fraction) const {
    return corvalen::toolbarText(phaseOf(phase), fraction);
}

QString ViewFormat::bannerTitle(double fraction) const {
    return corvalen::bannerTitle(fraction);
}

QString ViewFormat::elapsedText(double seconds) const {
    // byteCount() serves here only to make whole seconds: 61.9 becomes 61.
    return corvalen::elapsedText(byteCount(seconds));
}

QString ViewFormat::shortPath(const QString& path) const {
    // Returns early so that an empty path never reaches the shortening.
    if (path.isEmpty()) return {};
    return QString::fromStdString(Format::shortPath(path.toStdString(), QDir::homePath().toStdString()));
}

QList<double> ViewFormat::segmentWidths(const QList<double>& sizes, double total, double width) const {
    QList<qint64> counts;
    counts.reserve(sizes.size());
    // Each size is cut to a whole number on its own, and the total separately, so sizes 1.5 and
    // 1.5 with total 3 arrive as 1, 1 and 3.
    for (double size : sizes) counts.append(byteCount(size));
    return corvalen::segmentWidths(counts, byteCount(total), width);
}

QString ViewFormat::segmentOutline(double x, double width, double barWidth, double height) const {
    return BarShape::svg(BarShape::segment(x, width, barWidth, height));
}

// Builds the value from plain QML arguments; an unknown phase becomes planning and fractions of
// the counts are dropped.
ScanProgressValue ViewFormat::scanProgress(const QString& phase, double done, double total,
                                           const QString& current) const {
    ScanProgress progress;
    progress.phase = phaseOf(phase);
    progress.done = byteCount(done);
    progress.total = byteCount(total);
    progress.current = current.toStdString();
    return ScanProgressValue(std::move(progress));
}

TrashOutcomeValue ViewFormat::trashOutcome(const QString& batch, double moved, double freedBytes,
                                           double failed, const QString& firstFailure) const {
    // The three figures are converted one by one, in the order moved, freed, failed. All are plain
    // counts by then, so the compiler would not notice two of them swapped.
    return TrashOutcomeValue(batch, byteCount(moved), byteCount(freedBytes), byteCount(failed), firstFailure);
}

}  // namespace corvalen
